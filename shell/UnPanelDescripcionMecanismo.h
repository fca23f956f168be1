#pragma once
// "Descripción del Mecanismo": the tool window with the mechanism's
// formatted description (bold, italic, underline) and its "Mostrar al Abrir"
// flag, both stored in the mechanism file's "Descripcion" section.
//
// While it lives it installs the mechanism file's description hooks and the
// main window's reset of the description; it clears them when it goes.
#include <string>

#include "UnVentanaHerramienta.h"

class QCheckBox;
class QKeyEvent;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class QToolButton;
class TFicheroDatos;

class TPanelDescripcionMecanismo final : public TVentanaHerramienta {
  Q_OBJECT

public:
  // The window's size before a file gives one, in pixels.
  static constexpr int AnchoInicial = 400;
  static constexpr int AltoInicial = 300;
  // The smallest width or height a file may set.
  static constexpr int LadoMinimoFichero = 50;

  TPanelDescripcionMecanismo();
  ~TPanelDescripcionMecanismo() override;

  // The show-on-open flag; setting a different value updates the check box.
  bool GetMostrarAlAbrir() const { return mostrarAlAbrir; }
  void SetMostrarAlAbrir(bool Valor);

  // The description section of a mechanism file, in its current section:
  // "Nº Líneas", "Línea" + n (the rich-text source), "Ancho", "Alto", "Visible".
  void EscribirDatos(TFicheroDatos& Fichero) const;
  // Reads what EscribirDatos writes. A file is outside input: the line count
  // is clamped to the line keys present, and a size outside 50 .. the screen
  // keeps the current one.
  void LeerDatos(TFicheroDatos& Fichero);
  // A new mechanism: no text, the flag off.
  void Limpiar();
  // To the board's corner, in rich-text mode.
  void SituarEnPizarra() override;

  void CheckMostrarAlAbrirClick();
  // Each toggles its style on the selection: removed when every selected
  // character has it, set on all of them otherwise.
  void BotonNegritaClick();
  void BotonCursivaClick();
  void BotonSubrayadoClick();
  // The buttons: enabled only while text is selected, pressed when every
  // selected character has their style.
  void MemoDescripcionSelectionChange();
  // A key in the editor; true when taken. Ctrl alone: B bold, I italic,
  // S underline.
  bool MemoDescripcionKeyDown(const QKeyEvent& Tecla);
  // While Ctrl is down: Tab is swallowed, T types a tab.
  bool MemoDescripcionKeyPress(const QKeyEvent& Tecla);
  // The keys the editor takes before any shortcut of the program.
  static bool EsTeclaDelEditor(const QKeyEvent& Tecla);

  QTextEdit* MemoDescripcion = nullptr;
  QToolBar* BarraHerramientas = nullptr;
  QCheckBox* CheckMostrarAlAbrir = nullptr;
  QToolButton* BotonNegrita = nullptr;
  QToolButton* BotonCursiva = nullptr;
  QToolButton* BotonSubrayado = nullptr;

protected:
  void showEvent(QShowEvent* Evento) override;
  // The file keeps the window's size: a new size is an edit of the open mechanism.
  void resizeEvent(QResizeEvent* Evento) override;

private:
  // Sets the style on the selection, or removes it when the selection has it.
  void AlternarEstilo(bool Tiene, void (*Aplicar)(QTextCharFormat&, bool));
  // The text's rich-text source, as the file stores it.
  std::string TextoDescripcion() const;
  // The text changed: the open mechanism is modified when what the file
  // stores for it differs from what it stored before the change.
  void TextoCambiado();

  bool mostrarAlAbrir = false;
  // TextoDescripcion as it stood after the last change, read or reset.
  std::string textoDescripcion;
  // Set while a file or a reset fills the editor, which is no edit.
  bool cargando = false;
};
