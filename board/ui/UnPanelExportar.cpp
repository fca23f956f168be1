/*
 * Draws and handles the result-selection window: two tabs (points, links), each a scroll area
 * holding a header strip and a grid strip. Both strips are TRejillaSeleccion widgets painted
 * through a TLienzo from the panel's TSeleccionResultados and TGeometriaSeleccion. Presses, drags
 * and releases in a strip go back to the panel, which maps the pixel to a column, slot and row
 * through the geometry and hands them to the selection. The selection's outcome decides whether
 * the grid repaints, whether the colour picker opens, and which hook is called. AjustarGeometria
 * measures titles, names and link texts with the drawing fonts, stores widths and row height in
 * the geometry, and resizes every strip. It runs at construction, on each show and when the
 * selection's rows change.
 */
#include "UnPanelExportar.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "UnDatosFuncion.h"
#include "UnPaletaColores.h"
#include "UnPanelColores.h"
#include "UnServicioFormularios.h"
#include "UnTEntidadMecanica.h"
#include "UnTLienzoQt.h"

namespace {

constexpr TColor ColorCabecera = 0xF0F0F0;
constexpr TColor ColorBlanco = 0xFFFFFF;
constexpr TColor ColorPlata = 0xC0C0C0;
constexpr TColor ColorMarco = 0xE0E0E0;
constexpr TColor ColorMarca = 0x008000;  // the tick
constexpr TColor ColorAzulMarino = 0x800000;
// Where the texts stand in a cell, in pixels: a title and a name in from
// their left edge (a name after the swatch's image), the joint's other entity
// after the four slots; each keeps as much free on its right.
constexpr int MargenTitulo = 2, MargenNombre = 2, MargenEnlace = 1;
// A row is this much taller than its texts.
constexpr int HolguraFila = 2;

// Maps the one button of a press; the middle and any other button give brNinguno.
TBotonRaton BotonDe(Qt::MouseButton B) {
  if (B == Qt::LeftButton) return brIzquierdo;
  if (B == Qt::RightButton) return brDerecho;
  return brNinguno;
}

// A move reports the set of held buttons; the left button wins when both are held.
TBotonRaton BotonesDe(Qt::MouseButtons B) {
  if (B & Qt::LeftButton) return brIzquierdo;
  if (B & Qt::RightButton) return brDerecho;
  return brNinguno;
}

// The toggle image of a selected slot: a tick in a 16 x 16 square.
void DibujarMarca(TLienzo& L, int X, int Y, int Lado) {
  L.Pluma = TPluma{ColorMarca, 2, TEstiloPluma::epSolida};
  const int k = Lado;
  // Points in sixteenths of Lado: for Lado 16 they are (3,8), (6,11), (12,4) from X,Y.
  const TPuntoEntero P[] = {{X + 3 * k / 16, Y + 8 * k / 16},
                            {X + 6 * k / 16, Y + 11 * k / 16},
                            {X + 12 * k / 16, Y + 4 * k / 16}};
  L.Polilinea(P);
}

// The slot frames of a result cell.
void DibujarHuecos(TLienzo& L, int X, int Y, int Huecos, int Lado) {
  // The frames are outlines only: the brush is set empty for them and back to solid afterwards, so
  // later fills are not left hollow.
  L.Pluma = TPluma{ColorMarco, 1, TEstiloPluma::epSolida};
  L.Brocha.Estilo = TEstiloBrocha::ebVacia;
  for (int k = 0; k < Huecos; ++k) L.Rectangulo(TRectangulo{X + k * Lado, Y, X + (k + 1) * Lado, Y + Lado});
  L.Brocha.Estilo = TEstiloBrocha::ebSolida;
}

void Rellenar(TLienzo& L, const TRectangulo& R, TColor Color) {
  L.Brocha = TBrocha{Color, TEstiloBrocha::ebSolida};
  L.LlenarRectangulo(R);
}

void Fuente(TLienzo& L, int Puntos, bool Negrita, TColor Color,
            const char* Cara = "MS Sans Serif") {
  L.Fuente = TFuente{};
  L.Fuente.Nombre = Cara;
  L.Fuente.EstablecerPuntos(Puntos);
  L.Fuente.Negrita = Negrita;
  L.Fuente.Color = Color;
  L.FondoTexto = TFondoTexto::ftTransparente;
}

void Texto(TLienzo& L, int X, int Y, const std::string& T, int Puntos, bool Negrita, TColor Color,
           const char* Cara = "MS Sans Serif") {
  Fuente(L, Puntos, Negrita, Color, Cara);
  L.EscribirTexto(TPuntoEntero{X, Y}, T);
}

std::string TituloColumna(TPaginaResultados Pagina, int Columna) {
  return Pagina == pagPuntos ? TituloColumnaPunto(Columna) : TituloColumnaEslabon(Columna);
}

// Header marks: a scalar link column's magnitude and the components'.
struct TMarcaCabecera {
  const char* Texto;
  bool Griega;
};
// A single-slot column's header mark: columns 2 to 4 get a letter in the symbol font, any other
// column "m" in the normal font.
TMarcaCabecera MarcaEscalar(int Columna) {
  switch (Columna) {
    case 2: return {"q", true};
    case 3: return {"w", true};
    case 4: return {"a", true};
    default: return {"m", false};
  }
}
// The marks over the four slots, in slot order; the first two use the symbol font.
constexpr TMarcaCabecera MarcasComponente[4] = {{"r", true}, {"q", true}, {"X", false}, {"Y", false}};

}  // namespace

// --- Grid and header -----------------------------------------------------------------

TRejillaSeleccion::TRejillaSeleccion(TPanelExportar& Panel, TPaginaResultados Pagina,
                                     bool Cabecera, QWidget* Padre)
    : QWidget(Padre), panel(Panel), pagina(Pagina), cabecera(Cabecera) {
  // Tells Qt that paintEvent paints the widget's own background, so Qt does not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  AjustarTamano();
}

QSize TRejillaSeleccion::sizeHint() const {
  const TGeometriaSeleccion& G = panel.Geometria();
  // The header is always two rows tall; the grid has one row per NumeroFilas. Three rows of
  // AltoFila 18 make it 54 px.
  const int Alto = (cabecera ? 2 : panel.Seleccion().NumeroFilas(pagina)) * G.AltoFila();
  return QSize(G.AnchoTotal(pagina), Alto);
}

// A fixed size makes the scroll area's content, and with it the scrollbars, follow the strip.
void TRejillaSeleccion::AjustarTamano() { setFixedSize(sizeHint()); }

void TRejillaSeleccion::paintEvent(QPaintEvent*) {
  QPainter P(this);
  TLienzoQt L(P, TTamano{width(), height()});
  const TGeometriaSeleccion& G = panel.Geometria();
  const TSeleccionResultados& S = panel.Seleccion();
  const int Lado = G.LadoImagen, Alto = G.AltoFila();
  const int Columnas = NumeroColumnasPagina(pagina);
  // For each column the header clips to the column, draws its marks, then draws a silver separator
  // on the column's last pixel.
  if (cabecera) {
    Rellenar(L, TRectangulo{0, 0, width(), height()}, ColorCabecera);
    int x = 0;
    for (int c = 0; c < Columnas; ++c) {
      const int Ancho = G.AnchoColumna(pagina, c);
      const int Huecos = NumeroComponentesColumna(pagina, c);
      L.EstablecerRecorte(TRectangulo{x, 0, x + Ancho, height()});
      // A single-slot column gets only its mark, on the second line at y = Alto. A multi-slot
      // column gets its title on the first line and one mark per slot, Lado apart and 4 px in. A
      // column with no slots gets only the separator.
      if (Huecos == 1) {
        const TMarcaCabecera M = MarcaEscalar(c);
        Texto(L, x + 3, Alto, M.Texto, 8, true, 0, M.Griega ? FuenteSimbolo : "MS Sans Serif");
      } else if (Huecos > 1) {
        Texto(L, x + MargenTitulo, 1, TituloColumna(pagina, c), 8, true, 0);
        for (int k = 0; k < Huecos; ++k)
          Texto(L, x + k * Lado + 4, Alto, MarcasComponente[k].Texto, 8, false, 0,
                MarcasComponente[k].Griega ? FuenteSimbolo : "MS Sans Serif");
      }
      L.QuitarRecorte();
      L.Pluma = TPluma{ColorPlata, 1, TEstiloPluma::epSolida};
      L.MoverA({x + Ancho - 1, 0});
      L.LineaA({x + Ancho - 1, height()});
      x += Ancho;
    }
    return;
  }
  // With no entities the grid is only filled white.
  if (S.NumeroEntidades(pagina) == 0) {
    Rellenar(L, TRectangulo{0, 0, width(), height()}, ColorBlanco);
    return;
  }
  // Fetched once per paint; a cell whose result does not exist is filled silver instead of white.
  const TMotorResultados Motor = panel.Motor();
  for (int f = 0; f < S.NumeroEntidades(pagina); ++f) {
    const TEntidad* E = S.Entidad(pagina, f);
    const int y = f * Alto;
    int x = 0;
    for (int c = 0; c < Columnas; ++c) {
      const int Ancho = G.AnchoColumna(pagina, c);
      const TRectangulo Celda{x, y, x + Ancho, y + Alto};
      // Column 0 shows a header-coloured background, a swatch of the entity's curve colour (0 for
      // a non-mechanical entity), and the clipped name after the image.
      if (c == 0) {
        Rellenar(L, Celda, ColorCabecera);
        const auto* M = dynamic_cast<const TEntidadMecanica*>(E);
        DibujarMuestra(L, CalcularRectanguloMuestra(TRectangulo{x, y, x + Lado, y + Lado}),
                       M ? M->ColorCurva : 0);
        L.EstablecerRecorte(Celda);
        Texto(L, x + Lado + MargenNombre, y + 1, E->GetNombreCompleto(), 8, true, 0);
        L.QuitarRecorte();
      } else {
        Rellenar(L, Celda, ExisteResultado(pagina, c, E, Motor) ? ColorBlanco : ColorPlata);
        const int Huecos = NumeroComponentesColumna(pagina, c);
        DibujarHuecos(L, x, y, Huecos, Lado);
        // Columns 5 and 6 of the links page also name the joint's other entity, after the four
        // slots.
        if (pagina == pagEslabones && (c == 5 || c == 6)) {
          L.EstablecerRecorte(Celda);
          Texto(L, x + 4 * Lado + MargenEnlace, y + 2, NombreOtroLadoEnlace(E, c), 6, false,
                ColorAzulMarino);
          L.QuitarRecorte();
        }
        // Ticks are drawn last, so they sit over the frames and the link text.
        for (int k = 0; k < Huecos; ++k)
          if (S.Seleccionado(pagina, f, c, k)) DibujarMarca(L, x + k * Lado, y, Lado);
      }
      x += Ancho;
    }
  }
}

// A header press passes only x; a grid press passes the whole point plus the global position for
// the picker.
void TRejillaSeleccion::mousePressEvent(QMouseEvent* Evento) {
  const QPoint P = Evento->position().toPoint();
  if (cabecera)
    panel.PulsarCabecera(pagina, P.x(), BotonDe(Evento->button()));
  else
    panel.PulsarRejilla(pagina, P, BotonDe(Evento->button()), Evento->globalPosition().toPoint());
}

void TRejillaSeleccion::mouseMoveEvent(QMouseEvent* Evento) {
  if (!cabecera) panel.ArrastrarRejilla(pagina, Evento->position().toPoint(), BotonesDe(Evento->buttons()));
}

// Any release, in either strip, ends the selection's drag.
void TRejillaSeleccion::mouseReleaseEvent(QMouseEvent*) { panel.Seleccion().Soltar(); }

// --- The window -----------------------------------------------------------------------

TPanelExportar::TPanelExportar(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelExportar");
  setWindowTitle(QString::fromUtf8("Selección de Resultados"));
  auto* Capa = new QVBoxLayout(this);
  Capa->setContentsMargins(0, 0, 0, 0);
  Paginas = new QTabWidget(this);
  Capa->addWidget(Paginas);
  const char* Titulos[2] = {"&Puntos", "&Eslabones"};
  for (int p = 0; p < 2; ++p) {
    const auto Pagina = static_cast<TPaginaResultados>(p);
    auto* Desplazable = new QScrollArea(Paginas);
    auto* Contenido = new QWidget(Desplazable);
    auto* V = new QVBoxLayout(Contenido);
    V->setContentsMargins(0, 0, 0, 0);
    V->setSpacing(0);
    // The header and the grid share one scroll content, with the header stacked above the grid.
    Cabeceras[p] = new TRejillaSeleccion(*this, Pagina, true, Contenido);
    Rejillas[p] = new TRejillaSeleccion(*this, Pagina, false, Contenido);
    V->addWidget(Cabeceras[p]);
    V->addWidget(Rejillas[p]);
    // The stretch keeps both strips at the top when the area is taller than them.
    V->addStretch(1);
    Desplazable->setWidget(Contenido);
    Desplazable->setWidgetResizable(true);
    Paginas->addTab(Desplazable, QString::fromUtf8(Titulos[p]));
  }
  seleccion.AlCambiarFilas = [this](TPaginaResultados Pagina) { FilasCambiadas(Pagina); };
  AjustarGeometria();
  resize(geometria.AnchoTotal(pagEslabones) + 24, 240);
}

TPanelExportar::~TPanelExportar() = default;

void TPanelExportar::showEvent(QShowEvent* Evento) {
  TVentanaHerramienta::showEvent(Evento);
  // Re-measured on every show, since the entities and fonts may have changed since the last
  // measurement.
  AjustarGeometria();
}

void TPanelExportar::AjustarGeometria(const QPaintDevice* Medida) {
  // Measures on an image made from the given device, or from the points grid by default, so text
  // sizes match where the strips paint.
  QImage Superficie = SuperficieDeMedida(Medida ? *Medida : *Rejillas[pagPuntos]);
  {
    TLienzoQt L(Superficie);
    const int Lado = geometria.LadoImagen;
    int Alto = 0;
    for (const TPaginaResultados Pagina : {pagPuntos, pagEslabones}) {
      auto& Anchos = geometria.AnchosTextos[Pagina == pagEslabones ? 1 : 0];
      // Widths restart at 0; a single-slot column with no link text stays 0 here.
      Anchos.fill(0);
      for (int c = 0; c < NumeroColumnasPagina(Pagina); ++c) {
        int& Ancho = Anchos[static_cast<std::size_t>(c)];
        Fuente(L, 8, true, 0);
        if (NumeroComponentesColumna(Pagina, c) > 1) {
          const TTamano T = L.ExtensionTexto(TituloColumna(Pagina, c));
          // Title width plus both margins: a 40 px title gives 44.
          Ancho = 2 * MargenTitulo + T.Ancho;
          Alto = std::max(Alto, T.Alto);
        }
        for (const TEntidad* E : seleccion.Entidades(Pagina)) {
          if (c == 0) {
            Fuente(L, 8, true, 0);
            const TTamano T = L.ExtensionTexto(E->GetNombreCompleto());
            // Image, both margins and name: a 60 px name with Lado 16 gives 80.
            Ancho = std::max(Ancho, Lado + 2 * MargenNombre + T.Ancho);
            Alto = std::max(Alto, T.Alto);
          } else if (Pagina == pagEslabones && (c == 5 || c == 6)) {
            Fuente(L, 6, false, 0);
            const TTamano T = L.ExtensionTexto(NombreOtroLadoEnlace(E, c));
            // Four slots, both margins and the 6-point text; that text's height does not enter
            // Alto.
            Ancho = std::max(Ancho, 4 * Lado + 2 * MargenEnlace + T.Ancho);
          }
        }
      }
    }
    // The tallest 8-point text plus HolguraFila: 13 px text gives 15-px-high rows. The canvas's
    // scope ends before the strips are resized.
    geometria.AltoTextos = Alto + HolguraFila;
  }
  for (int p = 0; p < 2; ++p) {
    Cabeceras[p]->AjustarTamano();
    Rejillas[p]->AjustarTamano();
    Cabeceras[p]->update();
    Rejillas[p]->update();
  }
}

void TPanelExportar::FilasCambiadas(TPaginaResultados Pagina) {
  AjustarGeometria();
  // The program's hook is called last, after the strips have their new sizes.
  Rejillas[Pagina]->update();
  if (AlCambiarFilas) AlCambiarFilas();
}

TPaginaResultados TPanelExportar::PaginaActual() const {
  return Paginas->currentIndex() == 1 ? pagEslabones : pagPuntos;
}

// Tab p was created for TPaginaResultados p, so the page value is the tab index.
void TPanelExportar::MostrarPagina(TPaginaResultados Pagina) { Paginas->setCurrentIndex(Pagina); }

void TPanelExportar::Repintar() {
  for (TRejillaSeleccion* R : Rejillas) R->update();
}

TMotorResultados TPanelExportar::Motor() const {
  // Without the hook, the program-wide MotorResultados() is used.
  return ObtenerMotor ? ObtenerMotor() : MotorResultados();
}

// The program's picker is preferred. The window's own picker is created once, on first need, and
// is owned by panelColoresPropio.
TPanelColores& TPanelExportar::PanelColores() {
  if (ObtenerPanelColores)
    if (TPanelColores* P = ObtenerPanelColores()) return *P;
  if (!panelColoresPropio) panelColoresPropio = std::make_unique<TPanelColores>();
  return *panelColoresPropio;
}

void TPanelExportar::PulsarRejilla(TPaginaResultados Pagina, QPoint Punto, TBotonRaton Boton,
                                   QPoint Global) {
  int Slot;
  const int Columna = geometria.ColumnaEnX(Pagina, Punto.x(), Slot);
  const int Fila = geometria.FilaEnY(Punto.y());
  const TEfectoPulsacion Efecto = seleccion.Pulsar(Pagina, Fila, Columna, Slot, Boton, Motor());
  if (Efecto == epColor) {
    seleccion.Soltar();  // the picker takes the release
    auto* M = dynamic_cast<TEntidadMecanica*>(seleccion.Entidad(Pagina, Fila));
    // A non-mechanical entity has no curve colour, so no picker opens.
    if (!M) return;
    TPanelColores& P = PanelColores();
    P.SeleccionarColor(M->ColorCurva);
    P.move(Global);
    // Modal: the colour is written and the grid repainted only on Accept. This path calls
    // AlCambiarColor, never AlCambiarSeleccion.
    if (MostrarModal(P) == QDialog::Accepted) {
      M->ColorCurva = static_cast<TColores>(P.ColorSeleccionado());
      Rejillas[Pagina]->update();
      if (AlCambiarColor) AlCambiarColor();
    }
    return;
  }
  Rejillas[Pagina]->update();
  if (AlCambiarSeleccion) AlCambiarSeleccion();
}

void TPanelExportar::ArrastrarRejilla(TPaginaResultados Pagina, QPoint Punto, TBotonRaton Boton) {
  int Slot;
  const int Columna = geometria.ColumnaEnX(Pagina, Punto.x(), Slot);
  const int Fila = geometria.FilaEnY(Punto.y());
  // A drag repaints and notifies only when the selection reports epCambio, unlike a press, which
  // always does.
  if (seleccion.Arrastrar(Pagina, Fila, Columna, Slot, Boton, Motor()) != epCambio) return;
  Rejillas[Pagina]->update();
  if (AlCambiarSeleccion) AlCambiarSeleccion();
}

void TPanelExportar::PulsarCabecera(TPaginaResultados Pagina, int X, TBotonRaton Boton) {
  int Slot;
  const int Columna = geometria.ColumnaEnX(Pagina, X, Slot);
  // The header click always repaints the grid and notifies, whatever the selection did.
  seleccion.PulsarCabecera(Pagina, Columna, Slot, Boton);
  Rejillas[Pagina]->update();
  if (AlCambiarSeleccion) AlCambiarSeleccion();
}
