// The main window's views: the view tab change and what each view shows
// (toolbar, layer pages, panels), the scale tabs with their layer switching,
// and the cycle form of the cycle views.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QSignalBlocker>
#include <QToolButton>
#include <array>
#include <string_view>
#include <utility>

#include "UnBarraDiagramas.h"
#include "UnEdicionGuardada.h"
#include "UnEnganchesVentana.h"
#include "UnEnlaceDiagramas.h"
#include "UnFiltrosGraficos.h"
#include "UnFormularios.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnParametrosPizarra.h"
#include "UnServicioFormularios.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiagrama.h"
#include "UnTEntidadMotora.h"
#include "UnTablaCapas.h"
#include "UnVentanaPrincipal.h"

namespace {

using V = TVistaPizarra;

constexpr std::uint8_t Vista(V Valor) { return static_cast<std::uint8_t>(Valor); }

// Scale tab captions per view, one tab per line.
constexpr const char* EscalasGenerales = "Todo\r Posición \r Velocidad \r  Aceleración \r Fuerza ";
constexpr const char* EscalasDiagramas = "Todo\r  Eje X\r  Eje Y";
constexpr const char* EscalasPoligonos = " Posición \r Velocidad \r  Aceleración \r Fuerza ";

const char* TextoEscalas(std::uint8_t Vista) {
  switch (static_cast<V>(Vista)) {
    case V::vistaDiagramas: return EscalasDiagramas;
    case V::vistaPoligonos: return EscalasPoligonos;
    default: return EscalasGenerales;
  }
}

// The toolbar each view docks in the left panel; Polígonos and Función none.
struct TBarraVista {
  TFormulario Barra;
  V Vista;
};
constexpr std::array<TBarraVista, 4> BarrasVistas = {{
    {frmBarraEditorMecanismo, V::vistaEditor},
    {frmBarraCicloCinematico, V::vistaCiclo},
    {frmBarraDiagramas, V::vistaDiagramas},
    {frmBarraSintesis, V::vistaSintesis},
}};

TFiltrosGraficos* Capas() {
  auto* P = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  return P ? &P->Modelo() : nullptr;
}

// A layer by its file key; the keys are the table's own, so a miss is a typo.
TCapaGrafica CapaNombrada(std::string_view Clave) {
  for (std::size_t i = 0; i < ClavesCapas.size(); ++i)
    if (ClavesCapas[i] == Clave) return static_cast<TCapaGrafica>(i);
  return static_cast<TCapaGrafica>(0);
}

void Encender(TFiltrosGraficos& F, std::string_view Clave, bool Visible = true) {
  F.EstablecerVisibilidadCapa(CapaNombrada(Clave), Visible);
}

// A scale tab's layers, which the file keeps, set as the user's edit.
void CapasMagnitudGuardadas(TVentanaPrincipal& Ventana, std::uint8_t M, bool Alternar) {
  AplicarGuardado(
      &Ventana, [&] { Ventana.EstablecerCapasMagnitud(M, Alternar); }, TAlcanceCambio::acPresentacion);
}

}  // namespace

void TVentanaPrincipal::ConectarVistas() {
  SolapasVisualizacion->MecanismoAbierto = [this] { return MecanismoAbierto; };
  SolapasEscalas->MecanismoAbierto = [this] { return MecanismoAbierto; };
  SolapasEscalas->Vista = [this] { return static_cast<V>(GetVistaActual()); };
  // The file keeps the view it reopens in, and the layers a view turns on.
  // The tab has already moved: the view left is selected again (in code, so
  // no handler runs) for the file's text before the change.
  connect(SolapasVisualizacion, &QTabBar::currentChanged, this, [this] {
    const std::uint8_t Nueva = GetVistaActual();
    SetVistaActual(vistaAplicada);
    AplicarGuardado(
        this,
        [this, Nueva] {
          SetVistaActual(Nueva);
          SolapasVisualizacionChanging();
          SolapasVisualizacionChange();
        },
        TAlcanceCambio::acPresentacion);
  });
  connect(SolapasEscalas, &QTabBar::currentChanged, this, &TVentanaPrincipal::SolapasEscalaChange);
  connect(SolapasEscalas, &TSolapasVentana::PulsadaSeleccionada, this,
          &TVentanaPrincipal::SolapasEscalasMouseDown);
  EnganchesVentana().AplicarVista = [this] { AplicarVista(); };
}

void TVentanaPrincipal::SolapasVisualizacionChanging() {
  // The view being left is the one last applied; the tab already moved.
  if (vistaAplicada == Vista(V::vistaPoligonos))
    ParametrosPizarra().SolapaPoligonos = EscalaActual;
}

void TVentanaPrincipal::SolapasVisualizacionChange() {
  const std::uint8_t Nueva = GetVistaActual();
  if ((Nueva == Vista(V::vistaCiclo) || Nueva == Vista(V::vistaDiagramas)) && !CicloCalculado) {
    bool Aceptado = false;
    if (auto* F = Formularios().Obtener<TPanelCicloEntidadMotora>(frmPanelCicloEntidadMotora)) {
      const TConsultaMotorCiclo Motor = EntidadMotora().ConsultarCiclo();
      if (Motor.TieneMotor && !Motor.EsRotativo() && Motor.CarreraLimitada) {
        DefinicionCiclo().SetValor(TEditCiclo::editPosicionIni, Motor.CarreraInferior);
        DefinicionCiclo().SetValor(TEditCiclo::editPosicionFin, Motor.CarreraSuperior);
        F->MostrarValores(DefinicionCiclo().GetValores());
      }
      Aceptado = MostrarModal(*F) == QDialog::Accepted && DefinicionCiclo().ValidacionCorrecta;
    }
    if (!Aceptado) SetVistaActual(Vista(V::vistaEditor));
  }
  AplicarVista();
}

void TVentanaPrincipal::AplicarVista() {
  const TEnganchesVentana& h = EnganchesVentana();
  const std::uint8_t Actual = GetVistaActual();
  // 1. The position of the view; a cycle view without a cycle generates it.
  if (EsVistaCiclo()) {
    AccionCancelarExecute();
    if (!CicloCalculado && MecanismoAbierto) {
      const bool Generado = DefinicionCiclo().GenerarCiclo();
      if (!Generado || PararCalculo) {
        // A stopped or refused generation leaves no cycle to show: back to Editor, once.
        PararCalculo = false;
        SetVistaActual(Vista(V::vistaEditor));
        AplicarVista();
        return;
      }
    }
    if (EncuadrePendiente) {
      Diagrama().Encuadrar();
      EncuadrePendiente = false;
    }
    SetPosicionActual(PosicionActual == 0 ? 1 : PosicionActual);
  } else if (Actual == Vista(V::vistaEditor) || Actual == Vista(V::vistaPoligonos)) {
    SetPosicionActual(0);
  }
  vistaAplicada = Actual;
  // 2. The layer pages offered in this view.
  if (TFiltrosGraficos* F = Capas()) F->AplicarSolapasVista(static_cast<V>(Actual), CicloCalculado);
  // 3. The view's toolbar, the others hidden.
  for (const TBarraVista& B : BarrasVistas)
    if (auto* W = Formularios().Obtener<QWidget>(B.Barra))
      W->setVisible(MecanismoAbierto && Vista(B.Vista) == Actual);
  if (h.ActualizarControlesMovimientoRelativo) h.ActualizarControlesMovimientoRelativo();
  // 4. Scale tabs, motor combo, cycle results, the tool windows of the view.
  SolapasEscalas->setEnabled(MecanismoAbierto);
  SolapasEscalas->Llenar(TextoEscalas(Actual));
  ComboEslabonesMotorizables->setVisible(MecanismoAbierto && Actual == Vista(V::vistaEditor));
  AccionVisibilidadResultadosCiclo->setEnabled(CicloCalculado && EsVistaCiclo());
  MostrarVentanasVista();
  // The synthesis windows show (by their flags) only in the synthesis view.
  const bool EnSintesis = Actual == Vista(V::vistaSintesis);
  const std::pair<TFormulario, bool> VentanasSintesis[] = {
      {frmPanelSintesisProblema, VisibleProblemaSintesis},
      {frmPanelSintesisConfiguracionAlgoritmoGenetico, VisibleConfiguracionSintesis},
      {frmModuloTablasGenetico, VisibleTablasSintesis},
      {frmPanelVisualizacionTabla, VisibleVisualizacionTablas},
      {frmPanelSintesisVariables, VisibleVariablesIndividuo},
  };
  for (const auto& [Formulario, Visible] : VentanasSintesis)
    MostrarVentana(Formulario, EnSintesis && Visible, nullptr);
  // 5. Per view.
  const auto EscalaDeSolapa = [this] {
    const int i = SolapasEscalas->currentIndex();
    if (i > 0) EscalaActual = static_cast<std::uint8_t>(i - 1);
  };
  switch (static_cast<V>(Actual)) {
    case V::vistaEditor:
    case V::vistaSintesis:
      SetVisibilidadSelectorResultadosCiclo(VisibleSelectorResultadosCiclo);
      EscalaDeSolapa();
      break;
    case V::vistaCiclo:
      EscalaDeSolapa();
      break;
    case V::vistaDiagramas:
      if (MecanismoAbierto && Diagrama().DiagramaVacio() &&
          !VentanaMostrada(frmPanelDiagramas, VisibleDiagramas))
        if (auto* B = Formularios().Obtener<TBarraDiagramas>(frmBarraDiagramas))
          B->BotonVisibilidadDiagramas->click();
      break;
    case V::vistaPoligonos: {
      SetVisibilidadSelectorResultadosCiclo(VisibleSelectorResultadosCiclo);
      const std::uint8_t M = ParametrosPizarra().SolapaPoligonos;
      EscalaActual = M;
      {
        const QSignalBlocker Bloqueo(SolapasEscalas);
        if (M < SolapasEscalas->count()) SolapasEscalas->setCurrentIndex(M);
      }
      EstablecerCapasMagnitud(M, false);
      break;
    }
    case V::vistaFuncion:
      break;
  }
  // 6.
  Refrescar();
  if (Actual == Vista(V::vistaPoligonos)) ParametrosPizarra().SolapaPoligonos = GetEscalaActual();
  if (h.ActualizarTextoZoom) h.ActualizarTextoZoom();
  if (h.ActualizarAcciones) h.ActualizarAcciones();
  SolapasVisualizacion->update();
  SolapasEscalas->update();
}

void TVentanaPrincipal::SolapasEscalaChange() {
  const int Indice = SolapasEscalas->currentIndex();
  if (Indice < 0) return;
  const TEnganchesVentana& h = EnganchesVentana();
  const std::uint8_t Actual = GetVistaActual();
  if (Actual == Vista(V::vistaDiagramas)) {
    const int Eje = EjeSolapaEscala(SolapasEscalas->tabText(Indice).toStdString());
    if (Eje >= 0) Diagrama().EjeEscala = static_cast<std::uint8_t>(Eje);
    if (h.ActualizarTextoZoom) h.ActualizarTextoZoom();
    SolapasEscalas->update();
    return;
  }
  if (Actual == Vista(V::vistaPoligonos)) {
    EscalaActual = static_cast<std::uint8_t>(Indice);
    ParametrosPizarra().SolapaPoligonos = EscalaActual;
    CapasMagnitudGuardadas(*this, EscalaActual, false);
  } else if (Indice > 0) {
    // "Todo" edits the zoom and keeps the last magnitude.
    EscalaActual = static_cast<std::uint8_t>(Indice - 1);
    CapasMagnitudGuardadas(*this, EscalaActual, false);
  }
  if (h.ActualizarTextoZoom) h.ActualizarTextoZoom();
  Redibujar(PosicionActual);
  SolapasEscalas->update();
}

void TVentanaPrincipal::SolapasEscalasMouseDown(int Indice) {
  const std::uint8_t Actual = GetVistaActual();
  if (Actual == Vista(V::vistaDiagramas) || Actual == Vista(V::vistaSintesis) ||
      Actual == Vista(V::vistaFuncion))
    return;
  const int M = Actual == Vista(V::vistaPoligonos) ? Indice : Indice - 1;
  if (M < 0) return;  // "Todo"
  CapasMagnitudGuardadas(*this, static_cast<std::uint8_t>(M), true);
  Redibujar(PosicionActual);
}

void TVentanaPrincipal::EstablecerCapasMagnitud(std::uint8_t M, bool Alternar) {
  TFiltrosGraficos* F = Capas();
  if (!F || M > 3) return;
  static constexpr std::array<std::string_view, 4> Barras = {
      "SubFG.EscalaPosiciones", "SubFG.EscalaVelocidades", "SubFG.EscalaAceleraciones",
      "SubFG.EscalaFuerzas"};
  const auto Poner = [&](std::string_view Clave) {
    const TCapaGrafica C = CapaNombrada(Clave);
    F->EstablecerVisibilidadCapa(C, Alternar ? !F->ObtenerVisibilidadCapa(C) : true);
  };
  const bool Poligonos = GetVistaActual() == Vista(V::vistaPoligonos);
  Poner(Barras[M]);
  if (!Poligonos) {
    static constexpr std::array<std::string_view, 4> Vectores = {"", "FG.Velocidades",
                                                                 "FG.Aceleraciones", "FG.Fuerzas"};
    if (!Vectores[M].empty()) Poner(Vectores[M]);
    return;
  }
  // Polígonos: the other bars go off, but velocity and acceleration keep
  // each other's bar and polygon.
  const bool Cinematica = M == 1 || M == 2;
  for (std::uint8_t i = 0; i < 4; ++i)
    if (i != M && !(Cinematica && (i == 1 || i == 2))) Encender(*F, Barras[i], false);
  Encender(*F, "FG.CadenaCinematica", M == 0);
  if (!Cinematica) {
    Encender(*F, "FG.PoligonosVelocidades", false);
    Encender(*F, "FG.PoligonosAceleraciones", false);
  }
  Encender(*F, "FG.PoligonosFuerzas", M == 3);
  switch (M) {
    case 1:
      Encender(*F, "FG.PoligonosVelocidades");
      Encender(*F, "SubFG.VectoresAbsolutosVelocidades");
      break;
    case 2: {
      Encender(*F, "FG.PoligonosAceleraciones");
      Encender(*F, "SubFG.VectoresAbsolutosAceleraciones");
      Encender(*F, "SubFG.VectoresRelativosAceleraciones");
      // Totals unless the components are the ones shown.
      for (const auto& [Totales, Componentes] :
           {std::pair{"SubFG.VectoresAbsolutosAceleracionesTotales",
                      "SubFG.VectoresAbsolutosAceleracionesComponentes"},
            std::pair{"SubFG.VectoresRelativosAceleracionesTotales",
                      "SubFG.VectoresRelativosAceleracionesComponentes"}})
        if (!F->ObtenerVisibilidadCapa(CapaNombrada(Componentes))) Encender(*F, Totales);
      break;
    }
    case 3:
      Encender(*F, "SubFG.PoligonosFuerzasPuntos");
      Encender(*F, "SubFG.PoligonosFuerzasEslabones");
      break;
    default: break;
  }
}

void TVentanaPrincipal::EditarCicloMotor() {
  if (!EsVistaCiclo()) return;
  auto* F = Formularios().Obtener<TPanelCicloEntidadMotora>(frmPanelCicloEntidadMotora);
  if (!F || MostrarModal(*F) != QDialog::Accepted) return;
  // The new cycle frames the diagrams again, whose focus, zoom and scales
  // the file keeps; a stopped one goes back to the Editor view.
  AplicarGuardado(
      this,
      [this] {
        DefinicionCiclo().GenerarCicloConfirmando(CicloCalculado);
        if (PararCalculo) {
          PararCalculo = false;
          SetVistaActual(Vista(V::vistaEditor));
          AplicarVista();
        }
      },
      TAlcanceCambio::acPresentacion);
}
