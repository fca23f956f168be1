/*
 * Keeps the points and links chosen for plotting and draws one curve per entity against the cycle
 * positions: the X axis reads one function data set (DatosEjeX) and the Y axis reads one result
 * column and component from either the points page or the links page. Encuadrar fits both axes to
 * the gathered values by writing each axis's scale and the view focus into the board parameters,
 * and the pixel mapping reads them back. The selection grid (Celda, EfectoRejilla, PulsarRejilla)
 * both shows and changes which entities, columns and components feed the Y axis. One instance
 * lives in Diagrama(), and its constructor installs the board and generator hooks that reach it.
 */
#include "UnTDiagrama.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnDimensiones.h"
#include "UnPizarraNucleo.h"
#include "UnRegistroDatosFuncion.h"
#include "UnResultadosInstantaneos.h"
#include "UnSeleccionResultados.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMecanica.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTGeneradorCiclo.h"
#include "UnTPunto.h"
#include "UnTablaResultadosCiclo.h"

namespace {

constexpr int EjeX = TDiagrama::EjeX;
constexpr int EjeY = TDiagrama::EjeY;
// Result column that both axes read by default; the magnitude tables map it to position.
constexpr int ColumnaPosicion = 2;
// Image slots per grid cell; Bit and Celda never go past this many components.
constexpr int Componentes = 4;

// Column magnitudes of the two pages (column 0 is the names).
constexpr TMagnitudEscala P = TMagnitudEscala::magnitudPosicion;
constexpr TMagnitudEscala V = TMagnitudEscala::magnitudVelocidad;
constexpr TMagnitudEscala A = TMagnitudEscala::magnitudAceleracion;
constexpr TMagnitudEscala F = TMagnitudEscala::magnitudFuerza;
// Indexed by result column (points page: nine, links page: eleven); ObtenerMagnitudColumna falls
// back to position for any column outside them.
constexpr TMagnitudEscala MagnitudesPunto[ColumnasResultadoPunto] = {P, P, P, V, A, A, A, F, F};
constexpr TMagnitudEscala MagnitudesEslabon[ColumnasResultadoEslabon] = {P, P, P, V, A, F,
                                                                         F, F, F, F, F};

// Accessors reject any other axis code and return a neutral value (false, 0 or no change).
bool EjeValido(int Eje) { return Eje == EjeX || Eje == EjeY; }

// Components 0..3 only: a stray code sets no bit.
TConjuntoComponentes Bit(int Componente) {
  // Example: component 2 gives bit 0b100; -1 or 4 gives 0, so the tests that use it never match.
  return Componente >= 0 && Componente < Componentes ? static_cast<TConjuntoComponentes>(1u << Componente)
                                                     : 0;
}

}  // namespace

// Registers the X-axis data with the function-data registry, then sets the defaults, then points
// the board and generator hooks at this object.
TDiagrama::TDiagrama() {
  RegistroDatosFuncion().Registrar(DatosEjeX);
  Inicializar();
  Instalar();
}

// Undoes the registration and clears both hooks, because their lambdas capture this.
TDiagrama::~TDiagrama() {
  RegistroDatosFuncion().Desregistrar(DatosEjeX);
  EnganchesPizarra().EjeEscala = nullptr;
  EnganchesGenerador().EncuadrarDiagramas = nullptr;
}

void TDiagrama::Instalar() {
  // The board asks which axis its scale bar follows; the generator reframes the diagrams through
  // Encuadrar.
  EnganchesPizarra().EjeEscala = [this] { return static_cast<int>(EjeEscala); };
  EnganchesGenerador().EncuadrarDiagramas = [this] { Encuadrar(); };
}

// Defaults: X reads link 1 and Y reads point entries, both the position column's modulus, with no
// grids; curves and the origin are marked.
void TDiagrama::Inicializar() {
  TEjeDiagrama& X = Ejes[EjeX];
  X.DeEslabones = true;
  X.IndiceEntidad = 1;
  X.Variable = ColumnaPosicion;
  X.Componente = compModulo;
  TEjeDiagrama& Y = Ejes[EjeY];
  Y.DeEslabones = false;
  Y.IndiceEntidad = 0;
  Y.Variable = ColumnaPosicion;
  Y.Componente = compModulo;
  X.Rejilla = Y.Rejilla = false;
  const TNodoArbol* Motor = EntidadMotora().GetNodo();
  // Without a motor node the X data has no entity, so TextoEjeX returns an empty string.
  DatosEjeX = TDatosFuncion{Motor ? Motor->GetDatos() : nullptr, catCinematica, 0, compModulo};
  MarcaCurvas = MarcaOrigen = true;
  EjeEscala = EjeY;
}

// --- Lists ----------------------------------------------------------------------------

void TDiagrama::AgregarPunto(TEntidad* Punto) {
  // A non-point or an entity already listed leaves the list unchanged and raises no row-change
  // notice; false names the points page.
  TEntidadMecanica* M = Como<TPunto>(Punto);
  if (!M || std::find(puntos.begin(), puntos.end(), M) != puntos.end()) return;
  puntos.push_back(M);
  if (Enganches.AlCambiarFilas) Enganches.AlCambiarFilas(false);
}

void TDiagrama::AgregarEslabon(TEntidad* Eslabon) {
  // Same rule as AgregarPunto for links; true tells the listener the links page changed.
  TEntidadMecanica* M = Como<TEslabon>(Eslabon);
  if (!M || std::find(eslabones.begin(), eslabones.end(), M) != eslabones.end()) return;
  eslabones.push_back(M);
  if (Enganches.AlCambiarFilas) Enganches.AlCambiarFilas(true);
}

void TDiagrama::EliminarPunto(const TEntidad* Punto) {
  // erase_if returns how many were removed, so the listener hears only of a real removal.
  const auto n = std::erase_if(puntos, [Punto](const TEntidadMecanica* E) { return E == Punto; });
  if (n && Enganches.AlCambiarFilas) Enganches.AlCambiarFilas(false);
}

void TDiagrama::EliminarEslabon(const TEntidad* Eslabon) {
  const auto n = std::erase_if(eslabones, [Eslabon](const TEntidadMecanica* E) { return E == Eslabon; });
  if (n && Enganches.AlCambiarFilas) Enganches.AlCambiarFilas(true);
}

// Indices are 1-based, matching grid rows whose row 0 is the header: 1 gives the first entry, 0 or
// past the end gives null.
TEntidadMecanica* TDiagrama::Entidad(bool DeEslabones, int Indice) const {
  const auto& L = Lista(DeEslabones);
  if (Indice < 1 || Indice > static_cast<int>(L.size())) return nullptr;
  return L[static_cast<std::size_t>(Indice - 1)];
}

// Header plus the entries, with at least one data row: an empty list gives 2 rows, three points
// give 4.
int TDiagrama::NumeroFilas(bool DeEslabones) const {
  return std::max(1, static_cast<int>(Lista(DeEslabones).size())) + 1;
}

// --- Axes -----------------------------------------------------------------------------

bool TDiagrama::DiagramaVacio() const {
  // Empty when no entity in the Y axis's list has the Y component bit set for the Y variable.
  for (const TEntidadMecanica* E : Lista(Ejes[EjeY].DeEslabones))
    if (EnEjeY(*E)) return false;
  return true;
}

bool TDiagrama::EnEjeY(const TEntidadMecanica& Entidad) const {
  const TEjeDiagrama& Y = Ejes[EjeY];
  return (Entidad.GetComponentesDiagrama(Y.Variable) & Bit(Y.Componente)) != 0;
}

bool TDiagrama::EjeDeEslabones(int Eje) const {
  return EjeValido(Eje) && Ejes[static_cast<std::size_t>(Eje)].DeEslabones;
}

int TDiagrama::ObtenerVariableEje(int Eje) const {
  return EjeValido(Eje) ? Ejes[static_cast<std::size_t>(Eje)].Variable : 0;
}

// Example: links page column 3 gives velocity; a column outside the page gives position.
TMagnitudEscala TDiagrama::ObtenerMagnitudColumna(bool DeEslabones, int Columna) {
  if (DeEslabones)
    return Columna >= 0 && Columna < ColumnasResultadoEslabon ? MagnitudesEslabon[Columna] : P;
  return Columna >= 0 && Columna < ColumnasResultadoPunto ? MagnitudesPunto[Columna] : P;
}

TMagnitudEscala TDiagrama::MagnitudEje(int Eje) const {
  return ObtenerMagnitudColumna(EjeDeEslabones(Eje), ObtenerVariableEje(Eje));
}

// Each axis has its own scale slot, counted from 5 by its axis code; any code other than EjeY
// takes the X slot.
int TDiagrama::RanuraEje(int Eje) { return 5 + (Eje == EjeY ? EjeY : EjeX); }

// In the diagrams view each slot keeps a scale per magnitude, so changing the Y column can change
// the Y scale; the function view always uses position and other views use 1.
Real TDiagrama::EscalaEje(int Eje) const {
  const TParametrosPizarra& Parametros = ParametrosPizarra();
  switch (VistaActual()) {
    case TVistaPizarra::vistaDiagramas:
      return Parametros.ObtenerEscalaRanura(RanuraEje(Eje), MagnitudEje(Eje));
    case TVistaPizarra::vistaFuncion:
      return Parametros.ObtenerEscalaRanura(RanuraEje(Eje), TMagnitudEscala::magnitudPosicion);
    default:
      return 1;
  }
}

// Writes under the axis's current magnitude whatever view is showing.
void TDiagrama::SetEscalaEje(int Eje, Real Escala) {
  ParametrosPizarra().EstablecerEscalaRanura(RanuraEje(Eje), MagnitudEje(Eje), Escala);
}

void TDiagrama::AlternarRejilla(int Eje) {
  if (EjeValido(Eje)) Ejes[static_cast<std::size_t>(Eje)].Rejilla = !Ejes[static_cast<std::size_t>(Eje)].Rejilla;
}

// --- Values ---------------------------------------------------------------------------

bool TDiagrama::ColumnaY(int Indice, TColumnaCiclo& Columna) const {
  // Indice is 1-based in the Y list; false when no entity sits there.
  const TEjeDiagrama& Y = Ejes[EjeY];
  TEntidadMecanica* E = Entidad(Y.DeEslabones, Indice);
  if (!E) return false;
  Columna = ColumnaCiclo(Pagina(Y.DeEslabones), E, Y.Variable, Y.Componente, MotorResultados());
  return true;
}

Real TDiagrama::ValorEje(int Eje, int Posicion, int Indice) const {
  // The X value ignores Indice: every curve shares the same X data.
  if (Eje == EjeX) return ValorDatosFuncion(DatosEjeX, Posicion);
  TColumnaCiclo C;
  return Eje == EjeY && ColumnaY(Indice, C) ? ValorColumnaCiclo(C, Posicion) : 0;
}

bool TDiagrama::ValorEjeValido(int Eje, int Posicion, int Indice) const {
  if (Eje == EjeX) return DatosFuncionValido(DatosEjeX, Posicion);
  TColumnaCiclo C;
  return Eje == EjeY && ColumnaY(Indice, C) && CeldaCicloValida(C, Posicion);
}

// --- Framing --------------------------------------------------------------------------

void TDiagrama::Encuadrar() {
  // Acts only in the diagrams view. The scales are computed for zoom 1, so the zoom is reset to
  // match them.
  if (VistaActual() != TVistaPizarra::vistaDiagramas) return;
  EncuadrarRango(EjeX);
  EncuadrarRango(EjeY);
  ParametrosPizarra().EstablecerZoom(TVistaPizarra::vistaDiagramas, 1);
  // Once, with the zoom it now shows.
  if (Enganches.ActualizarTextoZoom) Enganches.ActualizarTextoZoom();
}

// Pixels between the origin and the drawing edge: rightwards for X, upwards for Y (origin row
// minus 0). Without a board this is 0 and EncuadrarRango leaves scale and focus alone.
Real TDiagrama::LongitudDisponible(int Eje) const {
  const TPizarraNucleo* Board = PizarraInstalada();
  if (!Board) return 0;
  const TRectangulo R = Board->ObtenerRectanguloDibujo();
  const TPuntoEntero O = PixelOrigen();
  return Eje == EjeX ? R.Ancho() - O.X : O.Y;
}

void TDiagrama::EncuadrarEje(int Eje) {
  EncuadrarRango(Eje);
  if (Enganches.ActualizarTextoZoom) Enganches.ActualizarTextoZoom();
}

// Gathers finite, valid values over positions 1..LongitudCiclo: X from its function data, Y from
// each listed entity marked for the Y axis. If nothing is gathered Maximo stays below Minimo and
// neither scale nor focus changes.
void TDiagrama::EncuadrarRango(int Eje) {
  if (!EjeValido(Eje)) return;
  TEjeDiagrama& E = Ejes[static_cast<std::size_t>(Eje)];
  // The minimum starts at the largest finite value and the maximum at minus infinity, so the first
  // value gathered sets both.
  E.Minimo = std::numeric_limits<Real>::max();
  E.Maximo = -std::numeric_limits<Real>::infinity();
  auto Reunir = [&E](Real Valor) {
    if (!std::isfinite(Valor)) return;
    E.Minimo = std::min(E.Minimo, Valor);
    E.Maximo = std::max(E.Maximo, Valor);
  };
  const int Longitud = DefinicionCiclo().LongitudCiclo;
  if (Eje == EjeX) {
    for (int i = 1; i <= Longitud; ++i)
      if (DatosFuncionValido(DatosEjeX, i)) Reunir(ValorDatosFuncion(DatosEjeX, i));
  } else if (DiagramaVacio()) {
    E.Minimo = E.Maximo = 0;
  } else {
    const TMotorResultados Motor = MotorResultados();
    for (TEntidadMecanica* Ent : Lista(E.DeEslabones)) {
      if (!EnEjeY(*Ent)) continue;
      const TColumnaCiclo C = ColumnaCiclo(Pagina(E.DeEslabones), Ent, E.Variable, E.Componente, Motor);
      for (int i = 1; i <= Longitud; ++i)
        if (CeldaCicloValida(C, i)) Reunir(ValorColumnaCiclo(C, i));
    }
  }
  // A flat range is widened so it has a span: all values 3 become the range 2..5.
  if (std::fabs(E.Minimo - E.Maximo) < Tolerancia) {
    E.Minimo -= 1;
    E.Maximo += 2;
  }
  if (E.Maximo > E.Minimo) {
    const Real Disponible = LongitudDisponible(Eje);
    const Real Rango = E.Maximo - E.Minimo;
    if (Disponible > 0 && std::isfinite(Rango)) {
      // Leaves 5% of the range free at each end. Example: 660 px for a range of 10 gives a scale
      // of 60 px per unit; the focus is 0.5 below the minimum, so the minimum lands 30 px from the
      // origin and the maximum 630 px from it.
      SetEscalaEje(Eje, Disponible / (Rango * 1.1L));
      const TVistaPizarra Vista = TVistaPizarra::vistaDiagramas;
      TVector Foco = ParametrosPizarra().ObtenerFoco(Vista);
      (Eje == EjeX ? Foco.X : Foco.Y) = E.Minimo - 0.05L * Rango;
      ParametrosPizarra().EstablecerFoco(Vista, Foco);
    }
  }
}

// --- Mapping --------------------------------------------------------------------------

TPuntoEntero TDiagrama::PixelOrigen() const {
  const TPizarraNucleo* Board = PizarraInstalada();
  const int Alto = Board ? Board->ObtenerRectanguloDibujo().Alto() : 0;
  // Margins are scaled by DimensionEscalada; the row is measured up from the bottom of the drawing
  // rectangle.
  return TPuntoEntero{DimensionEscalada(MargenIzquierdo), Alto - DimensionEscalada(MargenInferior)};
}

// Pixel offset = axis scale × zoom × (value − focus), so the focus value sits on the origin pixel.
// Non-finite values return false and leave Punto untouched.
bool TDiagrama::ValorAPixel(Real X, Real Y, TPuntoEntero& Punto) const {
  if (!std::isfinite(X) || !std::isfinite(Y)) return false;
  const TVistaPizarra Vista = VistaActual();
  const TParametrosPizarra& Parametros = ParametrosPizarra();
  const Real Zoom = Parametros.ObtenerZoom(Vista);
  const TVector Foco = Parametros.ObtenerFoco(Vista);
  const TPuntoEntero D = VectorAPunto(
      Vector(EscalaEje(EjeX) * Zoom * (X - Foco.X), EscalaEje(EjeY) * Zoom * (Y - Foco.Y)));
  const TPuntoEntero O = PixelOrigen();
  // Y is subtracted because pixel rows grow downwards.
  Punto = TPuntoEntero{O.X + D.X, O.Y - D.Y};
  return true;
}

// Inverse of ValorAPixel without the focus term: the value offset from the origin pixel.
TVector TDiagrama::PixelAValorOrigen(int X, int Y) const {
  const Real Zoom = ParametrosPizarra().ObtenerZoom(VistaActual());
  const TPuntoEntero O = PixelOrigen();
  return Vector((X - O.X) / (EscalaEje(EjeX) * Zoom), (O.Y - Y) / (EscalaEje(EjeY) * Zoom));
}

TVector TDiagrama::PixelAValor(int X, int Y) const {
  return SumarVectores(PixelAValorOrigen(X, Y), ParametrosPizarra().ObtenerFoco(VistaActual()));
}

// --- Position line --------------------------------------------------------------------

bool TDiagrama::XLineaPosicion(int Posicion, int& X) const {
  // Y is passed as 0 because only the pixel column is used.
  if (!DatosFuncionValido(DatosEjeX, Posicion)) return false;
  TPuntoEntero P{};
  if (!ValorAPixel(ValorDatosFuncion(DatosEjeX, Posicion), 0, P)) return false;
  X = P.X;
  return true;
}

bool TDiagrama::SobreLineaPosicion(int X) const {
  int Linea = 0;
  // True within DistanciaLineaPosicion pixels of the current position's line, either side.
  return XLineaPosicion(PosicionActual(), Linea) && std::abs(X - Linea) <= DistanciaLineaPosicion;
}

bool TDiagrama::PulsarRaton(int X) { return SobreLineaPosicion(X); }

// Returns the position whose line is nearest X, scanning lines left to right. Example: lines at
// 100 and 120 with X 109 give the first, X 110 (a tie) gives the second. Left of every line gives
// the first valid position, right of them all gives the last, none valid gives 0.
int TDiagrama::PosicionEnX(int X) const {
  const int Longitud = DefinicionCiclo().LongitudCiclo;
  int Anterior = 0, XAnterior = 0;
  for (int i = 1; i <= Longitud; ++i) {
    int Xi = 0;
    if (!XLineaPosicion(i, Xi)) continue;
    if (Xi > X) {
      if (Anterior == 0) return i;
      return X - XAnterior < Xi - X ? Anterior : i;
    }
    Anterior = i;
    XAnterior = Xi;
  }
  return Anterior;
}

void TDiagrama::SeleccionarPosicion(int X) {
  const int Posicion = PosicionEnX(X);
  // 0 means no position has a valid X value, so nothing is selected.
  if (Posicion == 0) return;
  if (Enganches.SetPosicionActual) Enganches.SetPosicionActual(Posicion);
  if (Enganches.Refrescar) Enganches.Refrescar();
}

// --- Texts ----------------------------------------------------------------------------

int TDiagrama::Decimales() const {
  // Falls back to the instantaneous results' default when no hook supplies a count.
  return Enganches.ObtenerDecimales ? Enganches.ObtenerDecimales()
                                    : TResultadosInstantaneos::DecimalesDefecto;
}

std::string TDiagrama::TextoValor(Real Valor) const { return RealATexto(Decimales(), Valor); }

std::string TDiagrama::TextoEjeX() const {
  if (!DatosEjeX.Entidad) return {};
  // Shaped as "entity - data ( component )".
  return DatosEjeX.Entidad->GetNombreCompleto() + " - " + NombreDatosFuncion(DatosEjeX) + " ( " +
         NombreComponente(DatosEjeX.Componente) + " )";
}

// --- Grids ----------------------------------------------------------------------------

TCeldaDiagrama TDiagrama::Celda(bool DeEslabones, int Fila, int Columna) const {
  TCeldaDiagrama C;
  const TPaginaResultados Pag = Pagina(DeEslabones);
  if (Lista(DeEslabones).empty() || Columna < 0 || Columna >= NumeroColumnasPagina(Pag)) return C;
  const TEjeDiagrama& Y = Ejes[EjeY];
  // The Y axis's own column: same page, same column, not the names column, and a component the
  // column has.
  const bool ColumnaEjeY = Y.DeEslabones == DeEslabones && Y.Variable == Columna && Columna > 0 &&
                           Y.Componente < NumeroComponentesColumna(Pag, Columna);
  if (Fila == 0) {
    if (Columna == 0) {
      C.Texto = "Nombre \\ Eje Y";
      C.AlineadoDerecha = true;
    } else if (ColumnaEjeY) {
      C.Imagenes[Y.Componente] = icEjeY;
    }
    return C;
  }
  const TEntidadMecanica* E = Entidad(DeEslabones, Fila);
  if (!E) return C;
  if (Columna == 0) {
    C.Fondo = TFondoCeldaDiagrama::Info;
    C.Texto = E->GetNombreCompleto();
    C.Muestra = C.Elipse = true;
    C.ColorMuestra = E->ColorCurva;
    C.ElipseLlena = E->MarcarCurva;
    return C;
  }
  // Silver when the engine has no result for this column and entity.
  if (!ExisteResultado(Pag, Columna, E, MotorResultados())) C.Fondo = TFondoCeldaDiagrama::Plata;
  if (DeEslabones && (Columna == 5 || Columna == 6)) C.Enlace = NombreOtroLadoEnlace(E, Columna);
  const TConjuntoComponentes Marcados = E->GetComponentesDiagrama(Columna);
  // Only as many slots as the column has components, capped at four.
  for (int k = 0; k < std::min(Componentes, NumeroComponentesColumna(Pag, Columna)); ++k)
    if (Marcados & Bit(k))
      C.Imagenes[static_cast<std::size_t>(k)] = ColumnaEjeY && k == Y.Componente ? icEjeY : icMarcada;
  return C;
}

// Hit-tests a click inside a cell. In the names column the first image-wide strip is the colour
// sample and the last one the mark. Elsewhere the component is XEnCelda / LadoImagen clamped to
// the images that fit: 64 px wide with 16 px images, x 37 gives 2 and x 70 gives 3.
TEfectoRejillaDiagrama TDiagrama::EfectoRejilla(bool DeEslabones, int Fila, int Columna, int XEnCelda,
                                                int LadoImagen) const {
  TEfectoRejillaDiagrama R;
  const TPaginaResultados Pag = Pagina(DeEslabones);
  if (Fila < 0 || Columna < 0 || Columna >= NumeroColumnasPagina(Pag) || LadoImagen <= 0) return R;
  const int Ancho = TGeometriaSeleccion{LadoImagen}.AnchoColumna(Pag, Columna);
  R.DeEslabones = DeEslabones;
  R.Columna = Columna;
  R.Entidad = Fila > 0 ? Entidad(DeEslabones, Fila) : nullptr;
  if (Columna == 0) {
    if (!R.Entidad) return R;
    R.Muestra = XEnCelda >= 0 && XEnCelda < LadoImagen;
    R.Marca = XEnCelda >= Ancho - LadoImagen && XEnCelda < Ancho;
    return R;
  }
  const int Imagenes = std::max(1, Ancho / LadoImagen);
  const int Componente = std::clamp(XEnCelda / LadoImagen, 0, Imagenes - 1);
  if (Componente >= Componentes) return R;
  R.Componente = Componente;
  // Also set on the header row or a row past the list, where there is no entity: the click then
  // only moves the Y axis, because Alternado needs an entity with a result.
  R.EjeY = true;
  R.Alternado = R.Entidad && ExisteResultado(Pag, Columna, R.Entidad, MotorResultados());
  return R;
}

// Applies EfectoRejilla. The Y axis is moved to the clicked page, column and component before the
// entity's bit is toggled, so the reframing that follows reads the new axis.
TEfectoRejillaDiagrama TDiagrama::PulsarRejilla(bool DeEslabones, int Fila, int Columna, int XEnCelda,
                                                int LadoImagen) {
  const TEfectoRejillaDiagrama R = EfectoRejilla(DeEslabones, Fila, Columna, XEnCelda, LadoImagen);
  // Marca is set only when the row has an entity.
  if (R.Marca) R.Entidad->MarcarCurva = !R.Entidad->MarcarCurva;
  if (!R.EjeY) return R;
  TEjeDiagrama& Y = Ejes[EjeY];
  Y.DeEslabones = R.DeEslabones;
  Y.Variable = R.Columna;
  Y.Componente = static_cast<std::uint8_t>(R.Componente);
  if (R.Alternado)
    R.Entidad->SetComponentesDiagrama(R.Columna, R.Entidad->GetComponentesDiagrama(R.Columna) ^ Bit(R.Componente));
  Encuadrar();
  return R;
}

// Built on first call; that is when the hooks are installed.
TDiagrama& Diagrama() {
  static TDiagrama D;
  return D;
}
