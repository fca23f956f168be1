/*
 * Draws the images of the kinematic-cycle toolbar with QPainter and builds that toolbar as a
 * hidden vertical bar of three buttons. The two visibility buttons show main-window actions when a
 * main window exists, and otherwise stand alone as checkable buttons. The motor button opens the
 * window's motor-cycle editor. The constructor publishes the bar in BarraCicloCinematico and
 * installs a window hook that sets both check states. The destructor removes that hook and the
 * pointer.
 */
#include "UnBarraCicloCinematico.h"

#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>
#include <cmath>
#include <utility>

#include "UnEnganchesVentana.h"
#include "UnImagenDibujada.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnVentanaPrincipal.h"

// Set by the constructor. The destructor clears it only while it still points at the bar being
// destroyed.
TBarraCicloCinematico* BarraCicloCinematico = nullptr;

namespace {
constexpr int Lado = TModuloRecursosImagenesBotones::LadoImagen;  // pixels

const QColor Tinta(0x1f, 0x3a, 0x73);     // strokes
const QColor Papel(0xfd, 0xfd, 0xf6);     // sheets and cells
const QColor Cabecera(0xb8, 0xcc, 0xe4);  // header cells
const QColor Marca(0x1b, 0x8a, 0x3a);     // check marks
const QColor Acento(0xc2, 0x3b, 0x22);    // the motor's turning arrow

// The result selection: a sheet with ticked and unticked rows.
void DibujarSelector(QPainter& p) {
  p.setPen(QPen(Tinta, 1.5));
  p.setBrush(Papel);
  p.drawRoundedRect(QRectF(6.5, 3.5, 27, 33), 2, 2);
  for (int fila = 0; fila < 4; ++fila) {
    // Rows are 7 apart, at y = 8.5, 15.5, 22.5 and 29.5, and each has a 5-pixel box.
    const qreal y = 8.5 + fila * 7;
    p.setPen(QPen(Tinta, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10.5, y, 5, 5));
    p.setPen(QPen(Tinta, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Odd rows end their line at x 26 instead of 30, so the text lines look uneven.
    p.drawLine(QPointF(19, y + 2.5), QPointF(fila % 2 ? 26 : 30, y + 2.5));
    // Row 2 stays unticked. Each tick starts inside its box and rises past the box's top, to y -
    // 1.
    if (fila != 2) {
      p.setPen(QPen(Marca, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF{QPointF(11, y + 2.5), QPointF(13, y + 5), QPointF(17, y - 1)});
    }
  }
}

// The cycle results: a table with a header row and a first column.
void DibujarTabla(QPainter& p) {
  const QRectF marco(4.5, 6.5, 31, 27);
  p.setPen(Qt::NoPen);
  p.setBrush(Papel);
  p.drawRect(marco);
  p.setBrush(Cabecera);
  // The header row is 7 high and the first column 8 wide. Both are painted before the grid lines,
  // which then cross them.
  p.drawRect(QRectF(marco.left(), marco.top(), marco.width(), 7));
  p.drawRect(QRectF(marco.left(), marco.top(), 8, marco.height()));
  p.setPen(QPen(Tinta, 1));
  // Starting below the header every 6.67, this gives lines at y = 13.5, 20.17 and 26.84. The next,
  // 33.51, lies past the bottom at 33.5.
  for (qreal y = marco.top() + 7; y < marco.bottom(); y += 6.67)
    p.drawLine(QPointF(marco.left(), y), QPointF(marco.right(), y));
  // Columns fall at x = 12.5, 20.17 and 27.84. The next, 35.51, lies past the right edge at 35.5.
  for (qreal x = marco.left() + 8; x < marco.right(); x += 7.67)
    p.drawLine(QPointF(x, marco.top()), QPointF(x, marco.bottom()));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Tinta, 1.5));
  // The border is drawn last, over the ends of the grid lines.
  p.drawRect(marco);
}

// The driving link's cycle: a crank on its fixed pivot and the arrow of its turn.
void DibujarEntidadMotora(QPainter& p) {
  const QPointF O(16, 22);
  const QPointF A(29, 12);
  // The frame under the pivot.
  p.setPen(QPen(Tinta, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 31), QPointF(23, 31));
  // Four slanted hatch strokes, at x = 10, 14, 18 and 22, each running down and to the left from
  // the ground line.
  for (qreal x = 10; x <= 22; x += 4) p.drawLine(QPointF(x, 31), QPointF(x - 3, 35));
  p.setBrush(Papel);
  // The support triangle is drawn after the hatch, so its fill covers the hatch from the pivot
  // down to the ground.
  p.drawPolygon(QPolygonF{O, QPointF(11.5, 31), QPointF(20.5, 31)});
  // The crank.
  p.setPen(QPen(Tinta, 4, Qt::SolidLine, Qt::RoundCap));
  // The crank goes before the two joint circles, so the white circles cover its rounded ends.
  p.drawLine(O, A);
  p.setPen(QPen(Tinta, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(O, 3, 3);
  p.drawEllipse(A, 3, 3);
  // The turn: an arc round the pivot ending in an arrow head.
  const QRectF giro(O.x() - 13, O.y() - 13, 26, 26);
  p.setPen(QPen(Acento, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt takes arc angles in sixteenths of a degree.
  p.drawArc(giro, 70 * 16, 160 * 16);  // from 70 to 230 degrees, counter-clockwise
  QPainterPath punta;
  // The arc's start point at 70 degrees on the 13-pixel circle, about (20.45, 9.78). Its y is
  // subtracted because screen y grows downward.
  const QPointF extremo(O.x() + 13 * std::cos(qDegreesToRadians(70.0)),
                        O.y() - 13 * std::sin(qDegreesToRadians(70.0)));
  // A small filled triangle placed around the arc's start.
  punta.moveTo(extremo + QPointF(5, -1));
  punta.lineTo(extremo + QPointF(-2, -4));
  punta.lineTo(extremo + QPointF(0, 4));
  punta.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Acento);
  p.drawPath(punta);
}
}  // namespace

QPixmap DibujarImagenCicloCinematico(int Indice) {
  // Any index other than the three images returns an empty pixmap.
  void (*dibujar)(QPainter&) = nullptr;
  switch (Indice) {
    case TBarraCicloCinematico::ImagenSelectorResultadosCiclo: dibujar = DibujarSelector; break;
    case TBarraCicloCinematico::ImagenResultadosCiclo: dibujar = DibujarTabla; break;
    case TBarraCicloCinematico::ImagenEntidadMotora: dibujar = DibujarEntidadMotora; break;
    default: return {};
  }
  return DibujarImagen(Lado, dibujar);
}

void CargarImagenesCicloCinematico(TListaImagenes& Lista) {
  for (int i : {TBarraCicloCinematico::ImagenSelectorResultadosCiclo,
                TBarraCicloCinematico::ImagenResultadosCiclo,
                TBarraCicloCinematico::ImagenEntidadMotora}) {
    const auto indice = static_cast<std::size_t>(i);
    // The list grows to hold the highest index. Only null entries are drawn, so images already in
    // a shared list are kept.
    if (Lista.Imagenes.size() <= indice) Lista.Imagenes.resize(indice + 1);
    if (Lista.Imagenes[indice].isNull()) Lista.Imagenes[indice] = DibujarImagenCicloCinematico(i);
  }
}

TBarraCicloCinematico::TBarraCicloCinematico(QWidget* Padre) : QWidget(Padre) {
  setObjectName("BarraCicloCinematico");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

  // The images come from the buttons' data module when it is there.
  TListaImagenes propias;
  // With no buttons' data module, the images live in a local list used only while this constructor
  // makes the icons.
  TListaImagenes& imagenes = ModuloRecursosImagenesBotones
                                  ? ModuloRecursosImagenesBotones->ImagenesCicloDiagramas
                                  : propias;
  CargarImagenesCicloCinematico(imagenes);
  auto imagen = [&imagenes](int Indice) {
    return QIcon(imagenes.Imagenes[static_cast<std::size_t>(Indice)]);
  };

  BarraBotonesCicloCinematico = new QToolBar(this);
  BarraBotonesCicloCinematico->setObjectName("BarraBotonesCicloCinematico");
  BarraBotonesCicloCinematico->setOrientation(Qt::Vertical);
  BarraBotonesCicloCinematico->setMovable(false);
  BarraBotonesCicloCinematico->setFloatable(false);
  BarraBotonesCicloCinematico->setIconSize(QSize(Lado, Lado));
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(BarraBotonesCicloCinematico);

  auto nuevoBoton = [this](const char* Nombre) {
    auto* b = new QToolButton(BarraBotonesCicloCinematico);
    b->setObjectName(Nombre);
    b->setAutoRaise(true);
    b->setFixedSize(AnchoBoton, AltoBoton);
    b->setIconSize(QSize(Lado, Lado));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
  };
  // A check button of a main-window action shows the action's image and
  // follows its checked state.
  auto enlazar = [&imagen](QToolButton* Boton, QAction* Accion, int Indice) {
    // With no action, the button itself is checkable, and the hook sets its state directly.
    if (!Accion) {
      Boton->setIcon(imagen(Indice));
      Boton->setCheckable(true);
      return;
    }
    // With an action, the image goes on the action and the button takes it as its default action,
    // so clicking and the checked state follow the action.
    Accion->setIcon(imagen(Indice));
    Boton->setDefaultAction(Accion);
  };
  // May be null. Then both visibility buttons stand alone and the bar stays under Padre.
  TVentanaPrincipal* v = VentanaPrincipal;

  BarraBotonesCicloCinematico->addSeparator();
  BotonVisibilidadSelectorResultadosCiclo = nuevoBoton("BotonVisibilidadSelectorResultadosCiclo");
  enlazar(BotonVisibilidadSelectorResultadosCiclo,
          v ? v->AccionVisibilidadSelectorResultadosCiclo : nullptr, ImagenSelectorResultadosCiclo);
  BarraBotonesCicloCinematico->addWidget(BotonVisibilidadSelectorResultadosCiclo);
  BotonVisibilidadResultadosCiclo = nuevoBoton("BotonVisibilidadResultadosCiclo");
  enlazar(BotonVisibilidadResultadosCiclo, v ? v->AccionVisibilidadResultadosCiclo : nullptr,
          ImagenResultadosCiclo);
  BarraBotonesCicloCinematico->addWidget(BotonVisibilidadResultadosCiclo);
  BarraBotonesCicloCinematico->addSeparator();
  BotonEntidadMotora = nuevoBoton("BotonEntidadMotora");
  // Not linked to an action and not checkable. A click only calls BotonEntidadMotoraClick.
  BotonEntidadMotora->setIcon(imagen(ImagenEntidadMotora));
  BarraBotonesCicloCinematico->addWidget(BotonEntidadMotora);
  connect(BotonEntidadMotora, &QToolButton::clicked, this,
          &TBarraCicloCinematico::BotonEntidadMotoraClick);

  // Docked in the main window's left panel, filling it; hidden until the view asks.
  if (v && v->PanelBotoneras) {
    // Moved into the main window's left panel, and added to its layout when the panel has one.
    setParent(v->PanelBotoneras);
    if (QLayout* l = v->PanelBotoneras->layout()) l->addWidget(this);
  }
  hide();

  BarraCicloCinematico = this;
  // The two check buttons follow the visibility flags of their windows.
  EnganchesVentana().BotonesBarraCiclo = [this](bool Selector, bool Resultados) {
    for (auto [boton, marcado] : {std::pair{BotonVisibilidadSelectorResultadosCiclo, Selector},
                                  std::pair{BotonVisibilidadResultadosCiclo, Resultados}}) {
      // The state goes where enlazar put it: to the default action when the button has one,
      // otherwise to the button itself.
      if (QAction* a = boton->defaultAction())
        a->setChecked(marcado);
      else
        boton->setChecked(marcado);
    }
  };
}

TBarraCicloCinematico::~TBarraCicloCinematico() {
  // The hook captures this bar, so it is removed before the bar goes away.
  EnganchesVentana().BotonesBarraCiclo = nullptr;
  if (BarraCicloCinematico == this) BarraCicloCinematico = nullptr;
}

void TBarraCicloCinematico::BotonEntidadMotoraClick() {
  // Does nothing while no main window exists.
  if (VentanaPrincipal) VentanaPrincipal->EditarCicloMotor();
}
