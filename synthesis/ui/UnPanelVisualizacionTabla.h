#pragma once
// "Visualizacion Tabla Algoritmo Genético": the differential evolution's
// record (ModuloTablasGenetico()) as one picture, one pixel per stored
// generation row and population position, with up to eight translucent
// layers, panned and zoomed with the mouse. The core (UnVisualizacionTabla)
// holds the state and the colours; this window composes the layers with
// QPainter and paints. Its close box hides it through the main window's
// visibility setter.
#include <QImage>
#include <array>

#include "UnVentanaHerramienta.h"
#include "UnVisualizacionTabla.h"

class QButtonGroup;
class QCheckBox;
class QPainter;
class QPushButton;
class QSpinBox;
class TBarraOpacidad;
class TPinturaTabla;

class TPanelVisualizacionTabla final : public TVentanaHerramienta {
  Q_OBJECT

public:
  explicit TPanelVisualizacionTabla(QWidget* Padre = nullptr);

  // The layers composed into MapaTabla from the record as it stands, the
  // component spin edit's range widened to the record, and a repaint.
  void Redibujar();
  void SetCapaVisible(int Capa, bool Visible);
  void SetOpacidadCapa(int Capa, int Opacidad);
  // The layer's bar enabled exactly when the layer is visible, at the
  // position of its opacity.
  void SincronizarBarra(int Capa);
  // The table of "Eje X", "Eje Y" and "Variable" (kept in the core, shown nowhere).
  void ConstruirTablaCombinada();
  // The picture: background, MapaTabla stretched (nearest neighbour) and its
  // one-pixel black frame.
  void Pintar(QPainter& Pintor, QSize Tamano) const;

  TVisualizacionTabla Vista;
  QImage MapaTabla;

  // --- Controls (named as the program names them; layer controls by layer) ---
  std::array<QCheckBox*, NumeroCapasTabla> CheckBoxCapa{};
  std::array<TBarraOpacidad*, NumeroCapasTabla> ProgressBarCapa{};
  QCheckBox* CheckBoxRanking = nullptr;
  TBarraOpacidad* ProgressBarRanking = nullptr;
  QCheckBox* CheckBoxFundidoNegroFactibles = nullptr;
  QCheckBox* CheckBoxFundidoNegroNoFactibles = nullptr;
  QSpinBox* SpinEditIndiceComponente = nullptr;
  QCheckBox* CheckBoxOrientacionApaisada = nullptr;
  QPushButton* BotonExportarTablasCombinadas = nullptr;
  TPinturaTabla* PaintBoxTabla = nullptr;
  QButtonGroup* RadioGroupEjeX = nullptr;
  QButtonGroup* RadioGroupEjeY = nullptr;
  QButtonGroup* RadioGroupVariableTabla = nullptr;

private:
  void CrearControles();
  void Conectar();
  QImage capa;  // the scratch picture of one layer
};
