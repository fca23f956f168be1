#pragma once
// The editing toolbar: a borderless form docked in the main window's left
// panel (PanelBotoneras) in the Editor view of an open mechanism. Its group
// bar holds the coupler-point button and the two group buttons that choose
// which dyad bar shows: the fixed dyads (plain buttons, added at once on the
// selection) or the moving dyads (check buttons: the dyad is added when its
// second attachment is picked on the board or in the tree). Created once by
// the forms registry, which owns it.
#include <QWidget>
#include <array>

#include "UnBotonesEditor.h"

class QButtonGroup;
class QFrame;
class QToolButton;

class TBarraEditorMecanismo final : public QWidget {
  Q_OBJECT

public:
  static constexpr int AnchoBoton = 47;  // pixels
  static constexpr int AltoBoton = 46;
  static constexpr int AnchoBisel = 2;  // of each bar's raised frame

  // FormCreate: the widths, then docked into the main window when there is one.
  explicit TBarraEditorMecanismo(QWidget* Padre = nullptr);
  ~TBarraEditorMecanismo() override;

  // The buttons' enabled states and the bar shown (EstadoBotonesEditor) from
  // the selection, the manipulation mode and the buttons down.
  void ActualizarBotones();
  // The moving-dyad button that is down (TBotonEditor), -1 for none.
  int BotonPulsado() const;
  // The kind of the moving dyad whose button is down and enabled; 0 for none.
  int TipoDiadaPendiente() const;
  // Every moving-dyad button up (the cancel action's step).
  void SoltarBotonesMoviles();
  // The fixed-dyad group down (at creation and after every reset).
  void MostrarGrupoElementosFijos();

  // Handlers.
  void BotonPuntoAcopladorClick();
  void BotonGrupoClick();
  void BotonDiadaFijaClick(int Boton);
  void BotonDiadaMovilClick(int Boton, bool Pulsado);

  QWidget* PanelElementos = nullptr;  // the form's column
  QFrame* BarraGrupos = nullptr;
  QToolButton* BotonPuntoAcoplador = nullptr;
  QToolButton* BotonGrupoElementosFijos = nullptr;
  QToolButton* BotonGrupoElementosMoviles = nullptr;
  QButtonGroup* GrupoBotonesGrupo = nullptr;
  QFrame* PanelDiadas = nullptr;
  QWidget* BarraElementosFijos = nullptr;
  QWidget* BarraElementosMoviles = nullptr;
  QToolButton* BotonDiada4BarrasFija = nullptr;
  QToolButton* BotonDiadaBielaDeslizanteFija = nullptr;
  QToolButton* BotonDiadaBielaManivelaFija = nullptr;
  QToolButton* BotonDiadaDeslizaderaFija = nullptr;
  QToolButton* BotonDiadaInversion3Fija = nullptr;
  QToolButton* BotonDiadaInversion4Fija = nullptr;
  QToolButton* BotonDiadaMuelleFijo = nullptr;
  QToolButton* BotonDiadaAmortiguadorFijo = nullptr;
  QToolButton* BotonDiada4BarrasMovil = nullptr;
  QToolButton* BotonDiadaBielaManivelaMovil = nullptr;
  QToolButton* BotonDiadaInversion23Movil = nullptr;
  QToolButton* BotonDiadaInversion4Movil = nullptr;
  QToolButton* BotonDiadaMuelleMovil = nullptr;
  QToolButton* BotonDiadaAmortiguadorMovil = nullptr;

  // Every button of the rule by TBotonEditor index.
  std::array<QToolButton*, NumeroBotonesEditor> Botones{};
};
