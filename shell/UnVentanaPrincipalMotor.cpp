// The main window's zoom box, motor controls, motor combo and animation.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnAuxiliarQt.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnImagenesArbol.h"
#include "UnManipulacionPizarra.h"
#include "UnMatematicas.h"
#include "UnMotorVentana.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTDiagrama.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTPizarra.h"
#include "UnTextoPropiedades.h"
#include "UnTextoZoom.h"
#include "UnVentanaPrincipal.h"

namespace {
constexpr auto Diagramas = static_cast<std::uint8_t>(TVistaPizarra::vistaDiagramas);

// Runs a callback when its object takes or loses the focus. A box losing
// the focus while the window goes (its members already gone) runs nothing.
class TFiltroFoco final : public QObject {
public:
  TFiltroFoco(QObject& Objeto, std::function<void()> Entrar, std::function<void()> Salir)
      : QObject(&Objeto), entrar(std::move(Entrar)), salir(std::move(Salir)) {
    Objeto.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* Evento) override {
    if (!VentanaPrincipal) return false;
    if (Evento->type() == QEvent::FocusIn && entrar) entrar();
    if (Evento->type() == QEvent::FocusOut && salir) salir();
    return false;
  }

private:
  std::function<void()> entrar;
  std::function<void()> salir;
};

// An editable combo keeps the focus itself and hands the keys to its line
// edit directly, past the edit's filters: the keys that type, confirm, undo
// or erase go to the edit as events, so that its numeric filter sees them.
// A key the edit leaves (Enter, after the filter's Enter action) comes back
// up through the combo and goes on to the window, past the combo; the
// combo's signals are held meanwhile, or Enter would also choose the item
// of the text just applied and apply it a second time.
class TReenvioTeclas final : public QObject {
public:
  TReenvioTeclas(QObject& Origen, QObject& Destino)
      : QObject(&Origen), origen(Origen), destino(Destino) {
    Origen.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* Evento) override {
    if (Evento->type() != QEvent::KeyPress) return false;
    if (reenviando) {
      Evento->ignore();
      return true;
    }
    const auto& tecla = static_cast<const QKeyEvent&>(*Evento);
    const int k = tecla.key();
    const bool propia = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape ||
                        k == Qt::Key_Backspace ||
                        (!tecla.text().isEmpty() && tecla.text().at(0).isPrint() &&
                         !(tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (!propia) return false;
    QKeyEvent copia(tecla.type(), tecla.key(), tecla.modifiers(), tecla.text());
    const QSignalBlocker bloqueo(origen);
    reenviando = true;
    QCoreApplication::sendEvent(&destino, &copia);
    reenviando = false;
    return true;
  }

private:
  QObject& origen;
  QObject& destino;
  bool reenviando = false;
};

// The motor combo's items: the tree image of the link's node, then its full
// name centred in the room right of the image; blue behind the item the
// open list selects, white behind every other.
class TDelegadoMotorizables final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override {
    const bool seleccionado = (Opcion.state & QStyle::State_Selected) != 0;
    Pintor->save();
    Pintor->fillRect(Opcion.rect, seleccionado ? QColor(Qt::blue) : QColor(Qt::white));
    const TListaMotorizables& lista = EntidadMotora().GetMotorizables();
    const int i = Indice.row();
    int izquierda = Opcion.rect.left();
    if (i >= 0 && i < lista.GetNumero())
      if (const TNodoArbol* nodo = lista.GetEslabon(i)->GetNodo()) {
        const QIcon& icono = IconoArbol(nodo->GetCodigo());
        const QRect caja(izquierda + 2, Opcion.rect.top() + (Opcion.rect.height() - 16) / 2, 16, 16);
        if (!icono.isNull()) icono.paint(Pintor, caja);
        izquierda = caja.right() + 1;
      }
    Pintor->setPen(seleccionado ? Qt::white : Qt::black);
    Pintor->drawText(QRect(izquierda, Opcion.rect.top(), Opcion.rect.right() - izquierda + 1,
                           Opcion.rect.height()),
                     Qt::AlignCenter, Indice.data(Qt::DisplayRole).toString());
    Pintor->restore();
  }
};

// The scale tab "Todo" edits the view's zoom rather than a scale.
bool SolapaTodoSeleccionada(const QTabBar& Solapas) {
  const int i = Solapas.currentIndex();
  return i >= 0 && Solapas.tabText(i).trimmed() == "Todo";
}

// The number typed in a motor box, as the property editor takes a signed
// number. The text the box shows for the value it holds (Mostrado, in the
// box's units, written with Decimales) stands for that value itself, which
// the box may show rounded: false then, as for a refused text, so that Enter
// on an untouched box applies nothing.
bool NumeroTecleado(const QLineEdit& Edit, int Decimales, Real Mostrado, Real& Valor) {
  const std::string Texto = Edit.text().trimmed().toStdString();
  return Texto != RealATexto(Decimales, Mostrado) && LeerValorEditado(Texto, false, Valor);
}

// A change of the motor, marked by what the file then stores: the driving
// link's state at position 0, which the solve sets.
template <class TCambio>
void AplicarMotor(TVentanaPrincipal& Ventana, TCambio&& Cambio) {
  AplicarGuardado(&Ventana, [&] {
    Cambio();
    Ventana.CalcularInstante(0, true, true);
  });
}
}  // namespace

void TVentanaPrincipal::ConectarMotor() {
  // Leaving a box applies its text only when it was edited: the box shows
  // the value rounded, and a visit must not round the value itself.
  const auto Editado = [this](const QString& Texto) {
    return Texto.toStdString() != TextoEdicion;
  };
  EnganchesVentana().ActualizarTextoZoom = [this] { ActualizarTextoZoom(); };
  Conectar(AccionAnimacionMecanismo, &TVentanaPrincipal::AccionAnimacionMecanismoExecute);
  Conectar(AccionEslabonMotorMas, &TVentanaPrincipal::AccionEslabonMotorMasExecute);
  Conectar(AccionEslabonMotorMenos, &TVentanaPrincipal::AccionEslabonMotorMenosExecute);

  // The zoom box: what LeerPorcentajeZoom reads, key by key as pasted;
  // Enter and leaving apply it, so does choosing an item.
  ComboZoom->setInsertPolicy(QComboBox::NoInsert);
  // No completion from the items: "200" typed must not become "2000 %".
  ComboZoom->setCompleter(nullptr);
  QLineEdit& zoom = *ComboZoom->lineEdit();
  TFiltroTeclaNumerica* filtroZoom = InstalarFiltroNumerico(zoom, {}, true, true);
  filtroZoom->Admite = [](const std::string& Texto) { return ComienzoPorcentajeZoom(Texto); };
  new TReenvioTeclas(*ComboZoom, zoom);
  new TFiltroFoco(
      *ComboZoom,
      [this, filtroZoom] {
        ActualizarTextoZoom();
        TextoEdicion = ComboZoom->currentText().toStdString();
        filtroZoom->TextoEscape = TextoEdicion;
      },
      [this, Editado] {
        if (Editado(ComboZoom->currentText()))
          ComboZoomClick();
        else
          ActualizarTextoZoom();
      });
  connect(filtroZoom, &TFiltroTeclaNumerica::Enter, this, [this] {
    ComboZoomClick();
    DarFoco();
  });
  connect(ComboZoom, &QComboBox::activated, this, [this] { ComboZoomClick(); });

  // The motor box: position 0 in degrees or length units.
  TFiltroTeclaNumerica* filtroMotor = InstalarFiltroNumerico(*EditMotor);
  new TFiltroFoco(
      *EditMotor,
      [this, filtroMotor] {
        MostrarPosicionMotor();
        TextoEdicion = EditMotor->text().toStdString();
        filtroMotor->TextoEscape = TextoEdicion;
      },
      [this, Editado] {
        if (Editado(EditMotor->text())) EditMotorIntro();
        MostrarPosicionMotor();
      });
  connect(filtroMotor, &TFiltroTeclaNumerica::Enter, this, &TVentanaPrincipal::EditMotorIntro);

  // Step, velocity and acceleration: the same filter, Enter or leaving applies.
  const auto cinematica = [this, Editado](QLineEdit& Edit, void (TVentanaPrincipal::*Intro)()) {
    TFiltroTeclaNumerica* filtro = InstalarFiltroNumerico(Edit);
    new TFiltroFoco(
        Edit,
        [this, &Edit, filtro] {
          TextoEdicion = Edit.text().toStdString();
          filtro->TextoEscape = TextoEdicion;
        },
        [this, &Edit, Intro, Editado] {
          if (Editado(Edit.text())) (this->*Intro)();
        });
    connect(filtro, &TFiltroTeclaNumerica::Enter, this, Intro);
  };
  cinematica(*EditPasoMotor, &TVentanaPrincipal::EditPasoMotorIntro);
  cinematica(*EditVelocidadMotor, &TVentanaPrincipal::EditVelocidadMotorIntro);
  cinematica(*EditAceleracionMotor, &TVentanaPrincipal::EditAceleracionMotorIntro);

  ComboEslabonesMotorizables->setItemDelegate(new TDelegadoMotorizables(ComboEslabonesMotorizables));
  connect(ComboEslabonesMotorizables, &QComboBox::activated, this,
          &TVentanaPrincipal::ComboEslabonesMotorizablesClick);
}

// --- Zoom box ---------------------------------------------------------------------------

Real TVentanaPrincipal::GetValorZoom() const {
  const auto V = static_cast<TVistaPizarra>(GetVistaActual());
  const TParametrosPizarra& p = ParametrosPizarra();
  if (SolapaTodoSeleccionada(*SolapasEscalas)) return p.ObtenerZoom(V);
  if (GetVistaActual() == Diagramas) return Diagrama().EscalaEje(Diagrama().EjeEscala);
  return p.ObtenerEscala(V, static_cast<TMagnitudEscala>(GetEscalaActual()));
}

void TVentanaPrincipal::SetValorZoom(Real Nuevo, Real Inicial, TVector Foco, TVector Punto) {
  TParametrosPizarra& p = ParametrosPizarra();
  const auto V = static_cast<TVistaPizarra>(GetVistaActual());
  const auto M = static_cast<TMagnitudEscala>(GetEscalaActual());
  const bool todo = SolapaTodoSeleccionada(*SolapasEscalas);
  // The zoom, the focus and the board's scales are stored in the file.
  AplicarGuardado(
      this,
      [&] {
        if (todo)
          p.EstablecerZoom(V, Nuevo);
        else if (GetVistaActual() == Diagramas)
          Diagrama().SetEscalaEje(Diagrama().EjeEscala, Nuevo);
        else
          p.EstablecerEscala(V, M, Nuevo);
        if (todo || (GetVistaActual() != Diagramas && M == TMagnitudEscala::magnitudPosicion))
          p.EstablecerFoco(V, AjustarFocoZoom(Foco, Punto, Nuevo, Inicial));
      },
      TAlcanceCambio::acPresentacion);
}

void TVentanaPrincipal::ActualizarTextoZoom() {
  const bool foco = ComboZoom->hasFocus();
  ComboZoom->setEditText(QString::fromStdString(TextoPorcentajeZoom(GetValorZoom(), !foco)));
}

void TVentanaPrincipal::ComboZoomClick() {
  Real nuevo = 0;
  if (LeerPorcentajeZoom(ComboZoom->currentText().toStdString(), nuevo)) {
    // The world point under the board's centre keeps its pixel.
    const auto V = static_cast<TVistaPizarra>(GetVistaActual());
    const TVector centro = VectorPixelAMundo({Pizarra->width() / 2, Pizarra->height() / 2});
    SetValorZoom(nuevo, GetValorZoom(), ParametrosPizarra().ObtenerFoco(V), centro);
  }
  ActualizarTextoZoom();
  Redibujar(PosicionActual);
}

// --- Motor controls ---------------------------------------------------------------------

Real TVentanaPrincipal::PosicionMotorMostrada() const {
  const TMotorVentana& motor = MotorVentana();
  const Real posicion = motor.GetPosicion(PosicionActual);
  return motor.EsRotativo() ? RadianesAGrados(posicion) : posicion;
}

void TVentanaPrincipal::EditMotorIntro() {
  TMotorVentana& motor = MotorVentana();
  Real valor = 0;
  if (!motor.TieneMotor() ||
      !NumeroTecleado(*EditMotor, DecimalesPosicionMotor, PosicionMotorMostrada(), valor)) {
    MostrarPosicionMotor();
    return;
  }
  const Real nuevo = motor.EsRotativo() ? NormalizarAngulo(GradosARadianes(valor)) : valor;
  AplicarMotor(*this, [&motor, nuevo] { motor.SetPosicion(0, nuevo); });
  Refrescar();
}

void TVentanaPrincipal::EditPasoMotorIntro() {
  TMotorVentana& motor = MotorVentana();
  Real valor = 0;
  if (motor.TieneMotor() && NumeroTecleado(*EditPasoMotor, MaxInt, motor.GetIncremento(), valor))
    AplicarGuardado(this, [&motor, valor] { motor.SetIncremento(valor); });
  ActualizarControlesMotor();
}

void TVentanaPrincipal::EditVelocidadMotorIntro() {
  TMotorVentana& motor = MotorVentana();
  Real valor = 0;
  if (motor.TieneMotor() &&
      NumeroTecleado(*EditVelocidadMotor, MaxInt, motor.GetVelocidad(0), valor)) {
    AplicarMotor(*this, [&motor, valor] { motor.SetVelocidad(0, valor); });
    Refrescar();
  }
  ActualizarControlesMotor();
}

void TVentanaPrincipal::EditAceleracionMotorIntro() {
  TMotorVentana& motor = MotorVentana();
  Real valor = 0;
  if (motor.TieneMotor() &&
      NumeroTecleado(*EditAceleracionMotor, MaxInt, motor.GetAceleracion(0), valor)) {
    AplicarMotor(*this, [&motor, valor] { motor.SetAceleracion(0, valor); });
    Refrescar();
  }
  ActualizarControlesMotor();
}

void TVentanaPrincipal::ComboEslabonesMotorizablesClick(int Indice) {
  const TListaMotorizables& lista = EntidadMotora().GetMotorizables();
  TNodoArbol* nodo =
      Indice >= 0 && Indice < lista.GetNumero() ? lista.GetEslabon(Indice)->GetNodo() : nullptr;
  if (!EsNodoMotorizable(nodo)) {
    MostrarMotorizables();
    return;
  }
  // The link chosen again keeps its position; its velocity and acceleration
  // go back to the kind's defaults, which may change them.
  const bool otro = nodo != MotorVentana().GetNodo();
  AplicarMotor(*this, [this, nodo] { SetNodoMotor(nodo); });
  if (otro) {
    SetCicloCalculado(false);
    if (auto* ciclo = Formularios().Obtener<TPanelCicloEntidadMotora>(frmPanelCicloEntidadMotora))
      ciclo->PrepararSegunMotor();
  }
  Refrescar();
  MostrarMotorizables();
}

// --- Animation and steps ----------------------------------------------------------------

void TVentanaPrincipal::AccionAnimacionMecanismoExecute() {
  SetEstadoAnimacion(EstadoAnimacion == 0 ? 1 : 0);
  if (const auto& h = EnganchesVentana().ActualizarAcciones) h();
}

void TVentanaPrincipal::AccionEslabonMotorMasExecute() { PulsarBotonMotor(true); }

void TVentanaPrincipal::AccionEslabonMotorMenosExecute() { PulsarBotonMotor(false); }

void TVentanaPrincipal::PulsarBotonMotor(bool Mas) {
  QAction* boton = Mas ? AccionEslabonMotorMas : AccionEslabonMotorMenos;
  QAction* otro = Mas ? AccionEslabonMotorMenos : AccionEslabonMotorMas;
  DarFoco();
  PasoAnimacion = Mas ? std::function<void()>([this] { AvanzarPaso(); })
                      : std::function<void()>([this] { RetrocederPaso(); });
  if (EstadoAnimacion != 0) {
    const bool abajo = boton->isChecked();
    if (abajo)
      if (auto* editor = Formularios().Obtener<QWidget>(frmPanelEditorEntidades);
          editor && editor->isVisible())
        editor->hide();
    SetEstadoAnimacion(abajo ? 2 : 1);
    otro->setChecked(false);
    if (abajo)
      Temporizador->start();
    else
      Temporizador->stop();
  } else {
    boton->setChecked(false);
    EjecutarPaso();
    SetEstadoAnimacion(EstadoAnimacion);
  }
  if (const auto& h = EnganchesVentana().ActualizarAcciones) h();
}

void TVentanaPrincipal::AvanzarPaso() {
  if (EsVistaCiclo())
    SetPosicionActual(PosicionActual + 1);
  else
    MoverMotor(+1);
}

void TVentanaPrincipal::RetrocederPaso() {
  if (EsVistaCiclo())
    SetPosicionActual(PosicionActual - 1);
  else
    MoverMotor(-1);
}

void TVentanaPrincipal::MoverMotor(int Sentido) {
  TMotorVentana& motor = MotorVentana();
  if (!motor.TieneMotor()) return;
  const Real paso = Sentido * motor.GetIncremento();
  const Real actual = motor.GetPosicion(0);
  if (motor.EsRotativo()) {
    motor.SetPosicion(0, NormalizarAngulo(GradosARadianes(RadianesAGrados(actual) + paso)));
    return;
  }
  Real inferior = 0, superior = 0;
  Real nuevo = actual + paso;
  if (motor.Carrera(inferior, superior)) {
    if (EstadoAnimacion == 2) {
      // A running animation goes round the stroke.
      if (nuevo < inferior)
        nuevo = superior;
      else if (nuevo > superior)
        nuevo = inferior;
    } else {
      nuevo = std::clamp(nuevo, inferior, superior);
    }
  }
  motor.SetPosicion(0, nuevo);
}
