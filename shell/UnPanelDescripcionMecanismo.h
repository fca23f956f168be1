#pragma once
// "Descripción del Mecanismo": the tool window with the mechanism's
// formatted description (bold, italic, underline) and its "Mostrar al Abrir"
// flag, both stored in the mechanism file's "Descripcion" section.
#include "UnVentanaHerramienta.h"

class TPanelDescripcionMecanismo final : public TVentanaHerramienta {
  Q_OBJECT

public:
  TPanelDescripcionMecanismo();
  ~TPanelDescripcionMecanismo() override;

  // The show-on-open flag; setting a different value updates the check box.
  bool GetMostrarAlAbrir() const { return mostrarAlAbrir; }
  void SetMostrarAlAbrir(bool Valor);

private:
  bool mostrarAlAbrir = false;
};
