/*
 * Draws the diagrams toolbar's six images with QPainter and builds the toolbar's buttons from
 * them. CargarImagenesDiagramas fills the ImagenesCicloDiagramas list of the buttons' data module,
 * or a local list when there is no module, before the constructor turns each slot into an icon.
 * Each of the four check buttons toggles one flag of the diagram returned by Diagrama() through
 * Alternar. Alternar redraws the main window at its current position and re-reads every flag
 * through ActualizarBotones, so the buttons follow the diagram. The framing button frames through
 * AplicarGuardado, then redraws and calls the zoom-text hook when it is set.
 */
#include "UnBarraDiagramas.h"

#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnTDiagrama.h"
#include "UnVentanaPrincipal.h"

namespace {
// The drawing functions below use fixed coordinates up to 37 and never scale by Lado, so changing
// LadoImagen resizes the canvas but not the pictures.
constexpr int Lado = TModuloRecursosImagenesBotones::LadoImagen;  // pixels

const QColor Tinta(0x1f, 0x3a, 0x73);    // axes and frames
const QColor Papel(0xfd, 0xfd, 0xf6);    // sheets
const QColor Rejilla(0x4a, 0x62, 0x94);  // grid lines
const QColor Curva(0xc2, 0x3b, 0x22);    // the plotted curve
const QColor Marca(0x1b, 0x8a, 0x3a);    // ticks and the origin mark

// The two axes from the origin (8, 32): X to the right, Y up.
void DibujarEjes(QPainter& p) {
  // Pixmap y grows downward, so "up" means a smaller y: the X axis runs from (8, 32) to (35, 32)
  // and the Y axis from (8, 32) to (8, 5).
  p.setPen(QPen(Tinta, 2, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPointF(8, 32), QPointF(35, 32));
  p.drawLine(QPointF(8, 32), QPointF(8, 5));
  p.setPen(QPen(Tinta, 1.2));
  // Three 3-pixel ticks 7 pixels apart on each axis: x = 15, 22, 29 on X and y = 25, 18, 11 on Y.
  for (int k = 1; k <= 3; ++k) {
    p.drawLine(QPointF(8 + 7 * k, 32), QPointF(8 + 7 * k, 29));
    p.drawLine(QPointF(8, 32 - 7 * k), QPointF(11, 32 - 7 * k));
  }
}

// Built anew on each call, so DibujarCurva and the point that DibujarMarcaCurvas places on the
// curve always use the same shape, from (9, 26) to (35, 14) in two cubic segments.
QPainterPath CaminoCurva() {
  QPainterPath c;
  c.moveTo(9, 26);
  c.cubicTo(15, 6, 22, 8, 26, 20);
  c.cubicTo(29, 28, 32, 26, 35, 14);
  return c;
}

// NoBrush keeps the open path unfilled; the curve-mark image passes 1.5 so its dot stands out
// against a thinner line.
void DibujarCurva(QPainter& p, qreal Ancho = 2) {
  p.setPen(QPen(Curva, Ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(CaminoCurva());
}

// The configuration window: a sheet with a caption bar and rows of ticks.
void DibujarVisibilidad(QPainter& p) {
  p.setPen(QPen(Tinta, 1.5));
  p.setBrush(Papel);
  // The sheet spans x 4.5 to 35.5 and y 5.5 to 34.5; the .5 offsets put the 1-pixel edges on pixel
  // centres so antialiasing keeps them sharp.
  p.drawRect(QRectF(4.5, 5.5, 31, 29));
  p.setBrush(Tinta);
  // The caption bar shares the sheet's top-left corner and is 5 pixels high, filled with the frame
  // colour.
  p.drawRect(QRectF(4.5, 5.5, 31, 5));
  p.setPen(QPen(Tinta, 1));
  // Three rows 6.5 apart, at y = 15, 21.5 and 28, each with an 11-wide label box and three 4-pixel
  // boxes at x = 21.5, 26 and 30.5.
  for (int f = 0; f < 3; ++f) {
    const qreal y = 15 + f * 6.5;
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, y, 11, 4));
    for (int c = 0; c < 3; ++c) {
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(21.5 + c * 4.5, y, 4, 4));
    }
  }
  p.setPen(QPen(Marca, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // One tick per row, each in a different column: (21.5, 15) is row 0, column 0; (30.5, 21.5) is
  // row 1, column 2; (26, 28) is row 2, column 1.
  for (QPointF o : {QPointF(21.5, 15), QPointF(30.5, 21.5), QPointF(26, 28)})
    p.drawPolyline(QPolygonF{o + QPointF(0.5, 2), o + QPointF(1.8, 3.6), o + QPointF(4, 0.4)});
}

// Verticales true draws the X grid as vertical dashes at x = 15, 22, 29; false draws the Y grid as
// horizontal dashes at y = 25, 18, 11, matching the axis ticks.
void DibujarRejilla(QPainter& p, bool Verticales) {
  QPen Punteada(Rejilla, 1.4);
  Punteada.setDashPattern({1.5, 1.5});
  p.setPen(Punteada);
  for (int k = 1; k <= 3; ++k) {
    if (Verticales)
      p.drawLine(QPointF(8 + 7 * k, 31), QPointF(8 + 7 * k, 5));
    else
      p.drawLine(QPointF(9, 32 - 7 * k), QPointF(35, 32 - 7 * k));
  }
  // The axes are drawn after the grid so they lie over the dashes' ends.
  DibujarEjes(p);
  // The axis whose grid it is, named.
  QFont f = p.font();
  // A pixel size rather than a point size keeps the 10-pixel letter inside its small box whatever
  // the screen's resolution.
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Curva);
  if (Verticales)
    p.drawText(QRectF(26, 33, 12, 7), Qt::AlignCenter, "X");
  else
    p.drawText(QRectF(0, 1, 8, 10), Qt::AlignCenter, "Y");
}

// The curve with its current-value mark and the two values above it.
void DibujarMarcaCurvas(QPainter& p) {
  DibujarEjes(p);
  DibujarCurva(p, 1.5);
  // The mark sits 62 % of the way along the curve's length; three dots 8 pixels above it, at x
  // offsets -4, 0 and +4, stand for the values.
  const QPointF punto = CaminoCurva().pointAtPercent(0.62);
  p.setPen(Qt::NoPen);
  p.setBrush(Curva);
  p.drawEllipse(punto, 3, 3);
  p.setPen(QPen(Curva, 1.2));
  for (int k = 0; k < 3; ++k) p.drawPoint(punto + QPointF(-4 + 4 * k, -8));
}

// A wide cross through the origin of the values.
void DibujarMarcaOrigen(QPainter& p) {
  DibujarEjes(p);
  // Flat caps end the cross exactly at its endpoints; the Papel-filled circle drawn next hides the
  // crossing at (20, 18).
  p.setPen(QPen(Marca, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(9, 18), QPointF(37, 18));
  p.drawLine(QPointF(20, 31), QPointF(20, 3));
  p.setPen(QPen(Marca, 1.5));
  p.setBrush(Papel);
  p.drawEllipse(QPointF(20, 18), 3, 3);
}

// The curve inside the four corners of the frame.
void DibujarEncuadre(QPainter& p) {
  DibujarCurva(p);
  p.setPen(QPen(Tinta, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  // Corners at a = 3 and b = 37 with 8-pixel arms: the top-left polyline runs (3, 11) to (3, 3) to
  // (11, 3). The curve is drawn first so the corners lie over it.
  const qreal a = 3, b = 37, l = 8;
  p.drawPolyline(QPolygonF{QPointF(a, a + l), QPointF(a, a), QPointF(a + l, a)});
  p.drawPolyline(QPolygonF{QPointF(b - l, a), QPointF(b, a), QPointF(b, a + l)});
  p.drawPolyline(QPolygonF{QPointF(b, b - l), QPointF(b, b), QPointF(b - l, b)});
  p.drawPolyline(QPolygonF{QPointF(a + l, b), QPointF(a, b), QPointF(a, b - l)});
}

// The slots CargarImagenesDiagramas fills, and the only indices it asks DibujarImagenDiagramas to
// draw.
constexpr int Imagenes[] = {
    TBarraDiagramas::ImagenVisibilidadDiagramas, TBarraDiagramas::ImagenGridX,
    TBarraDiagramas::ImagenGridY,                TBarraDiagramas::ImagenMarcaCurvas,
    TBarraDiagramas::ImagenMarcaOrigen,          TBarraDiagramas::ImagenEncuadre,
};
}  // namespace

// Each call paints a new pixmap. The transparent fill keeps the area outside the drawing
// see-through in the icon.
QPixmap DibujarImagenDiagramas(int Indice) {
  QPixmap imagen(Lado, Lado);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  switch (Indice) {
    case TBarraDiagramas::ImagenVisibilidadDiagramas: DibujarVisibilidad(p); break;
    case TBarraDiagramas::ImagenGridX: DibujarRejilla(p, true); break;
    case TBarraDiagramas::ImagenGridY: DibujarRejilla(p, false); break;
    case TBarraDiagramas::ImagenMarcaCurvas: DibujarMarcaCurvas(p); break;
    case TBarraDiagramas::ImagenMarcaOrigen: DibujarMarcaOrigen(p); break;
    case TBarraDiagramas::ImagenEncuadre: DibujarEncuadre(p); break;
    // An unknown index ends the painter and returns a null pixmap.
    default: p.end(); return {};
  }
  return imagen;
}

void CargarImagenesDiagramas(TListaImagenes& Lista) {
  // Slots are created one index at a time. On an empty list, i = 0 grows it to 1 slot and i = 5 to
  // 6; a list that already holds slot 10 never shrinks. New slots are null pixmaps, so only they
  // get drawn, and a second call draws nothing.
  for (int i : Imagenes) {
    const auto indice = static_cast<std::size_t>(i);
    if (Lista.Imagenes.size() <= indice) Lista.Imagenes.resize(indice + 1);
    if (Lista.Imagenes[indice].isNull()) Lista.Imagenes[indice] = DibujarImagenDiagramas(i);
  }
}

TBarraDiagramas::TBarraDiagramas(QWidget* Padre) : QWidget(Padre) {
  setObjectName("BarraDiagramas");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

  // The images come from the buttons' data module when it is there.
  TListaImagenes propias;
  // The local list lives only for the constructor. The imagen lambda captures it by reference, and
  // every icon is made from it before the constructor returns.
  TListaImagenes& imagenes = ModuloRecursosImagenesBotones
                                  ? ModuloRecursosImagenesBotones->ImagenesCicloDiagramas
                                  : propias;
  CargarImagenesDiagramas(imagenes);
  auto imagen = [&imagenes](int Indice) {
    // Unchecked index: CargarImagenesDiagramas has just made slots 0 to 5 exist.
    return QIcon(imagenes.Imagenes[static_cast<std::size_t>(Indice)]);
  };

  BarraBotonesDiagramas = new QToolBar(this);
  BarraBotonesDiagramas->setObjectName("BarraBotonesDiagramas");
  BarraBotonesDiagramas->setOrientation(Qt::Vertical);
  BarraBotonesDiagramas->setMovable(false);
  BarraBotonesDiagramas->setFloatable(false);
  BarraBotonesDiagramas->setIconSize(QSize(Lado, Lado));
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(BarraBotonesDiagramas);

  // A flat, icon-only, 46 x 47 button added to the toolbar as a widget; Marcable makes it a check
  // button.
  auto nuevoBoton = [this, &imagen](const char* Nombre, int Indice, bool Marcable) {
    auto* b = new QToolButton(BarraBotonesDiagramas);
    b->setObjectName(Nombre);
    b->setAutoRaise(true);
    b->setFixedSize(AnchoBoton, AltoBoton);
    b->setIconSize(QSize(Lado, Lado));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIcon(imagen(Indice));
    b->setCheckable(Marcable);
    BarraBotonesDiagramas->addWidget(b);
    return b;
  };
  TVentanaPrincipal* v = VentanaPrincipal;

  BarraBotonesDiagramas->addSeparator();
  BotonVisibilidadDiagramas =
      nuevoBoton("BotonVisibilidadDiagramas", ImagenVisibilidadDiagramas, true);
  // The configuration window's check button is the main window's action.
  if (v && v->AccionVisibilidadDiagramas) {
    // setDefaultAction copies the action's icon onto the button, so the icon goes on the action
    // first. Without a main window or its action, the button keeps its own icon and has no
    // handler.
    v->AccionVisibilidadDiagramas->setIcon(imagen(ImagenVisibilidadDiagramas));
    BotonVisibilidadDiagramas->setDefaultAction(v->AccionVisibilidadDiagramas);
  }
  BarraBotonesDiagramas->addSeparator();
  BotonGridX = nuevoBoton("BotonGridX", ImagenGridX, true);
  BotonGridY = nuevoBoton("BotonGridY", ImagenGridY, true);
  BarraBotonesDiagramas->addSeparator();
  BotonMarcaCurvas = nuevoBoton("BotonMarcaCurvas", ImagenMarcaCurvas, true);
  BotonMarcaOrigen = nuevoBoton("BotonMarcaOrigen", ImagenMarcaOrigen, true);
  BarraBotonesDiagramas->addSeparator();
  // Framing is a one-shot command, so its button does not check.
  BotonEncuadre = nuevoBoton("BotonEncuadre", ImagenEncuadre, false);
  // When clicked fires, Qt has already toggled the button. The handler inverts the flag and
  // ActualizarBotones then sets the checked state from it, so the button follows the diagram
  // rather than the click.
  connect(BotonGridX, &QToolButton::clicked, this, &TBarraDiagramas::BotonGridXClick);
  connect(BotonGridY, &QToolButton::clicked, this, &TBarraDiagramas::BotonGridYClick);
  connect(BotonMarcaCurvas, &QToolButton::clicked, this, &TBarraDiagramas::BotonMarcaCurvasClick);
  connect(BotonMarcaOrigen, &QToolButton::clicked, this, &TBarraDiagramas::BotonMarcaOrigenClick);
  connect(BotonEncuadre, &QToolButton::clicked, this, &TBarraDiagramas::BotonEncuadreClick);

  // Docked in the main window's left panel, filling it; hidden until the view asks.
  if (v && v->PanelBotoneras) {
    // Reparenting makes the toolbar a child of the panel, and it joins the panel's layout only
    // when the panel has one.
    setParent(v->PanelBotoneras);
    if (QLayout* l = v->PanelBotoneras->layout()) l->addWidget(this);
  }
  hide();
  // Needs all four check buttons built; they start from the diagram's current flags.
  ActualizarBotones();
}

TBarraDiagramas::~TBarraDiagramas() = default;

void TBarraDiagramas::ActualizarBotones() {
  // Ejes[0] is the X grid and Ejes[1] the Y grid, as in the handlers. setChecked does not emit
  // clicked, so this never re-enters them.
  const TDiagrama& d = Diagrama();
  BotonGridX->setChecked(d.Ejes[0].Rejilla);
  BotonGridY->setChecked(d.Ejes[1].Rejilla);
  BotonMarcaCurvas->setChecked(d.MarcaCurvas);
  BotonMarcaOrigen->setChecked(d.MarcaOrigen);
}

void TBarraDiagramas::Alternar(bool& Bandera) {
  // Bandera refers into Diagrama() itself, so the new value is in place before the redraw reads
  // it.
  Bandera = !Bandera;
  if (VentanaPrincipal) VentanaPrincipal->Redibujar(VentanaPrincipal->PosicionActual);
  ActualizarBotones();
}

void TBarraDiagramas::BotonGridXClick() { Alternar(Diagrama().Ejes[0].Rejilla); }
void TBarraDiagramas::BotonGridYClick() { Alternar(Diagrama().Ejes[1].Rejilla); }
void TBarraDiagramas::BotonMarcaCurvasClick() { Alternar(Diagrama().MarcaCurvas); }
void TBarraDiagramas::BotonMarcaOrigenClick() { Alternar(Diagrama().MarcaOrigen); }

void TBarraDiagramas::BotonEncuadreClick() {
  // The file keeps the view's focus, zoom and scales that the framing sets.
  AplicarGuardado(VentanaPrincipal, [] { Diagrama().Encuadrar(); }, TAlcanceCambio::acPresentacion);
  // AplicarGuardado is passed VentanaPrincipal even when it is null; the redraw is still guarded
  // here.
  if (VentanaPrincipal) VentanaPrincipal->Redibujar(VentanaPrincipal->PosicionActual);
  // The zoom text refreshes only when the hook has been installed.
  if (const auto& h = EnganchesVentana().ActualizarTextoZoom) h();
}
