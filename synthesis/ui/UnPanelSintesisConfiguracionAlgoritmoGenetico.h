#pragma once
// "Parámetros de Configuracion": the tool window that shows and edits the
// differential evolution's settings (ConfiguracionAlgoritmoGenetico()) and
// the synthesis toolbar's batch settings (ConfiguracionLotes()). The
// settings change only through LeerControles, which the toolbar calls before
// each run; the clicks on the seed and "Reiniciar Problema" check boxes set
// whether the next run takes the typed seed.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <string>

#include "UnVentanaHerramienta.h"

class TFiltroTeclaNumerica;

class TPanelSintesisConfiguracionAlgoritmoGenetico final : public TVentanaHerramienta {
  Q_OBJECT

public:
  explicit TPanelSintesisConfiguracionAlgoritmoGenetico(QWidget* Padre = nullptr);

  // The controls from the configuration and the batch record; "Reiniciar
  // Problema" checked; then the dependent states.
  void MostrarConfiguracion();
  // The configuration from the controls. Every field is read first: a text
  // that is not a number (or a seed outside 0 .. 4294967295) raises
  // EErrorConversion naming the field and its text, and nothing changes, the
  // stored population included.
  void LeerControles();
  // Batch 1 to 100, the configuration's defaults, shown.
  void Reiniciar();
  // The enabled states that follow the check boxes: the CR panel without
  // "Cruce de Ambos", the continuation group without "Reiniciar Problema",
  // the K group without "Ligado a F"; "Semilla" only with "Reiniciar
  // Problema", its edit only with both. SemillaExterna follows them (and the
  // typed seed, when it is taken), and the edit then shows the seed the next
  // run would start from.
  void AplicarEstados();

  // Batch settings; each control is updated only when its value changes.
  void SetLoteInicial(int Indice);
  void SetLoteFinal(int Indice);
  // The folder gets a trailing path separator.
  void SetRutaLoteSintesis(const std::string& Carpeta);

  // --- Controls (named as the program names them) ---
  QSpinBox* SpinEditNIndividuos = nullptr;
  QSpinBox* SpinEditNGeneraciones = nullptr;
  // Radio groups: the button id is the enumeration's ordinal.
  QGroupBox* RadioGroupParametroF = nullptr;
  QButtonGroup* BotonesParametroF = nullptr;
  QLineEdit* EditFcte = nullptr;
  QLineEdit* EditFmin = nullptr;
  QLineEdit* EditFmax = nullptr;
  QWidget* PanelCR = nullptr;
  QGroupBox* RadioGroupParametroCR = nullptr;
  QButtonGroup* BotonesParametroCR = nullptr;
  QLineEdit* EditCRcte = nullptr;
  QLineEdit* EditCRmin = nullptr;
  QLineEdit* EditCRmax = nullptr;
  QGroupBox* RadioGroupParametroK = nullptr;
  QButtonGroup* BotonesParametroK = nullptr;
  QLineEdit* EditKcte = nullptr;
  QLineEdit* EditKmin = nullptr;
  QLineEdit* EditKmax = nullptr;
  QLineEdit* EditPMutRec = nullptr;
  QCheckBox* CheckBoxLigaduraKF = nullptr;
  QCheckBox* CheckBoxMutYRec = nullptr;
  QCheckBox* CheckBoxDominioVariablesRestringido = nullptr;
  QCheckBox* CheckBoxForzarReinicioTablas = nullptr;
  QCheckBox* CheckBoxSemilla = nullptr;
  // The seed as the unsigned value the generator takes.
  QLineEdit* EditSemilla = nullptr;
  QGroupBox* RadioGroupCriterioPermanencia = nullptr;
  QButtonGroup* BotonesCriterioPermanencia = nullptr;
  QGroupBox* RadioGroupEstrategia = nullptr;
  QButtonGroup* BotonesEstrategia = nullptr;
  QGroupBox* RadioGroupPoliticaContinuacionPoblacion = nullptr;
  QButtonGroup* BotonesPoliticaContinuacionPoblacion = nullptr;
  QGroupBox* GrupoLotes = nullptr;
  QSpinBox* SpinEditLoteInicial = nullptr;
  QSpinBox* SpinEditLoteFinal = nullptr;
  QLineEdit* EditRutaLoteSintesis = nullptr;
  QToolButton* SpeedButtonRutaLoteSintesis = nullptr;
  QToolButton* SpeedButtonGeneraListadoObjetivos = nullptr;

protected:
  void showEvent(QShowEvent* Evento) override;

private:
  void CrearControles();
  void Conectar();
  // A field's text, with Escape giving it back.
  void MostrarTexto(QLineEdit* Edit, const std::string& Texto);
  void ElegirCarpetaLote();
};
