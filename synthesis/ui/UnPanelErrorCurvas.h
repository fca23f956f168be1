#pragma once
// "Comparación de Curvas": the window that compares curve A with curve B
// (the comparison managers hold the state). It shows each slot's vertex
// tables and user transformation, the error of the current vertex pairing in
// the chosen view, the table over every pairing of start vertices, and the
// picture with its error layers; it loads curve files, exports errors,
// tables and curves, and takes curves from another program of the user over
// the transfer socket. Created hidden with the default curves; the synthesis
// problem window shows it maximised.
//
// Edits follow textChanged: a text set from code that differs fires the
// handler, and the displays rely on that to apply values (the default scale
// of 20 arrives so). A handler that is running blocks the handlers its own
// display fires, and never rewrites the edit the user is typing in.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Parser10.h"
#include "UnComparacionCurvas.h"
#include "UnGuardarFichero.h"
#include "UnDibujoComparacion.h"
#include "UnTGestorComunicaciones.h"
#include "UnVentanaHerramienta.h"
#include "UnVistaComparacion.h"
#include "UnVistaComparacionRaton.h"

class TBarraAngulo;
class TModeloErroresActuales;
class TModeloTablaErrores;
class TModeloVertices;
class TPinturaComparacion;
class TServidorCurvas;

class TPanelErrorCurvas final : public TVentanaHerramienta {
  Q_OBJECT

public:
  explicit TPanelErrorCurvas(QWidget* Padre = nullptr);
  ~TPanelErrorCurvas() override;

  // --- Operations other windows call ---
  void SeleccionarVista(int Vista);
  int GetVista() const;
  // The slot's curve updates its perimeter, centroid and bounds, then its
  // transformed copy.
  void ActualizarCurva(int A);
  // The slot's base and current turning functions.
  void CalcularTurning(int A);
  // For A then B: transformation reset, curve, turning and vertex tables.
  void ActualizarTurning();
  // Mode shown, tables (when a curve changed since they were computed) and
  // current errors, label, error tables, repaint.
  void RecalcularErrores();
  // 0-based start vertices of A and B; both angles 0. In view 4 the arc
  // offsets are cleared and A's angle is the pairing's mean difference; in
  // view 3 B's angle is the pairing's optimal rotation (degrees).
  void SetVerticesInicio(int A, int B);
  void MostrarCurva(int A);
  void ActualizarTablasCurva(int A);
  void ConstruirTablasErrores();
  void MostrarErrorActual();
  void MostrarVisibilidad();
  void MostrarModo();
  void AplicarVisibilidad();
  void CurvasPorDefecto();
  // The picture's view mapping from the view state.
  void ActualizarVista();

  // A frame of the transfer; the reply for the sender (always 0).
  std::int32_t RecibirTrama(std::uint32_t DwData, const std::uint8_t* Datos, std::size_t N);
  void ConexionCerrada();

  // The transfer's state machine and its socket (null when the endpoint
  // could not be had).
  TReceptorCurvas Receptor;
  TServidorCurvas* Servidor = nullptr;

  // The computations of every action, with the kept alignment tables.
  TComparacionCurvas Comparacion;
  TParser Parser;
  // Layers by tag; 0, 1, 12 and 13 live in the managers.
  std::array<bool, NumeroCapasComparacion> Capas{};
  TEstadoVistaComparacion Vista;
  TRatonComparacion Raton;

  // --- Controls (named as the program names them; index = slot) ---
  std::array<QPushButton*, 2> BotonAbrirFicheroCurva{};
  std::array<QLabel*, 2> StaticTextNombreCurva{};
  std::array<QLineEdit*, 2> EditAngulo{};
  std::array<TBarraAngulo*, 2> ProgressBarAngulo{};
  std::array<QLineEdit*, 2> EditOrigenX{};
  std::array<QLineEdit*, 2> EditOrigenY{};
  std::array<QLineEdit*, 2> EditEscala{};
  std::array<QLineEdit*, 2> EditCadenaEscala{};
  std::array<QLabel*, 2> StaticTextParametroBase{};
  std::array<QTableView*, 2> VirtualStringTreeCurva{};
  std::array<QTableView*, 2> VirtualStringTreeCurvaTransformada{};
  std::array<QCheckBox*, 2> CheckBoxCerrada{};
  // Tags 0..13.
  std::array<QCheckBox*, 14> CheckBoxCapa{};
  std::array<QToolButton*, 2> SpeedButtonExportarCurva{};
  std::array<QToolButton*, 2> SpeedButtonExportarTurning{};
  QTabBar* TabControlSolapasVisualizacion = nullptr;
  QTableView* VirtualStringTreeErrores = nullptr;
  QTableView* VirtualStringTreeTablaErroresIndice = nullptr;
  QCheckBox* CheckBoxTipoRepresentacionDatos = nullptr;
  QLabel* StaticTextErrorInstantaneo = nullptr;
  QPushButton* BotonExportarTablaErrores = nullptr;
  QPushButton* BotonExportarTablaErrorIndices = nullptr;
  TPinturaComparacion* PaintBox32 = nullptr;

  TModeloVertices* ModeloCurva(int A) const { return modeloCurva[A]; }
  TModeloVertices* ModeloCurvaTransformada(int A) const { return modeloTransformada[A]; }
  TModeloErroresActuales* ModeloErrores() const { return modeloErrores; }
  TModeloTablaErrores* ModeloTablaErrores() const { return modeloTabla; }

  // --- Handlers (public: tests drive them as the controls do) ---
  void EditAnguloChange(int A);
  void EditOrigenXChange(int A);
  void EditOrigenYChange(int A);
  void EditEscalaChange(int A);
  void EditCadenaEscalaChange(int A);
  void ProgressBarAnguloCambio(int A, Real Grados);
  void CheckBoxCerradaClick(int A);
  void CheckBoxTipoRepresentacionDatosClick();
  void CheckBoxVisibilidadClick(int Etiqueta);
  void TabControlSolapasVisualizacionChange();
  void BotonAbrirFicheroCurvaClick(int A);
  void BotonExportarTablaErroresClick();
  void BotonExportarTablaErrorIndicesClick();
  void SpeedButtonExportarEstadoMetricaClick(int A);
  void VerticeEditado(int A, int Fila, int Columna, const std::string& Texto);
  void VerticeInicioMarcado(int A, int Fila);
  void TablaErroresDobleClick(int Fila, int Columna);
  void FormResize();

  // The picture's drawing and mouse, as the widget calls them.
  void Pintar(TLienzoARGB& Lienzo);
  void RatonPulsado(const TEventoRaton& E);
  void RatonMovido(const TEventoRaton& E);
  void RatonSoltado(const TEventoRaton& E);

private:
  void Construir();
  QWidget* ConstruirSlot(int A);
  QWidget* ConstruirErrores();
  void Conectar();

  // What every edit and drag shows after its recomputation: the label and
  // the error tables (set up anew when asked).
  void MostrarErrores(bool Configurar);
  void Repintar();
  void AnchosVertices(int A);
  // Evaluates a scale expression; 1.0 when it does not compile or cannot
  // be evaluated.
  Real EvaluarEscala(const std::string& Expresion);
  // Sets an edit's text when it differs, so that its handler runs.
  void FijarTexto(QLineEdit* Edit, const std::string& Texto);
  // Runs a change handler of Edit under the re-entry guard; a text that is
  // not a number is reported and changes nothing.
  template <typename F>
  void Cambio(QLineEdit* Edit, F&& Accion);
  void CambiarOrigen(int A, bool EjeY);
  void Guardar(const TResultadoGuardado& R, const std::string& Fichero);
  void Mostrar(const TRespuestaRaton& R);

  std::array<TModeloVertices*, 2> modeloCurva{};
  std::array<TModeloVertices*, 2> modeloTransformada{};
  TModeloErroresActuales* modeloErrores = nullptr;
  TModeloTablaErrores* modeloTabla = nullptr;
  bool enCambio = false;
  QLineEdit* editEnCambio = nullptr;
};
