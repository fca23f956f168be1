#pragma once
// The mechanism jobs panel "Trabajos de Mecanismos": a stay-on-top tool
// window for going through a folder of mechanism files one after another, as
// when reviewing a set of assignments. It lists the folder's ".Mec" files,
// opens the selected one in the main window, steps to the previous or next
// file with wrap-around, writes the open mechanism back to its listed file,
// turns the fixed geometry, and prints one page per file. Nothing is opened
// over a modified mechanism without the ask-to-save question.
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "UnServicioDialogos.h"
#include "UnVentanaHerramienta.h"

// The rows (0-based) a print answer asks for, in list order, of a list of
// Filas files with row Seleccionada selected (-1: none). A range is clipped
// to the list.
std::vector<int> FilasImpresion(const TRespuestaImpresora& Respuesta, int Seleccionada, int Filas);

class TPanelTrabajosMecanismos final : public TVentanaHerramienta {
  Q_OBJECT

public:
  // FormCreate: the desktop folder listed, the buttons updated.
  explicit TPanelTrabajosMecanismos(QWidget* Padre = nullptr);

  // --- Controls ---
  QToolBar* BarraBotones = nullptr;  // 32 x 32 pictures
  QToolButton* BotonDirectorio = nullptr;
  QToolButton* BotonGuardarMecanismo = nullptr;
  QToolButton* BotonMecanismoAnterior = nullptr;
  QToolButton* BotonMecanismoSiguiente = nullptr;
  QToolButton* BotonRotacionAntiHoraria = nullptr;
  QToolButton* BotonRotacionHoraria = nullptr;
  QToolButton* BotonCapturarImagenMecanismo = nullptr;  // no action
  QToolButton* BotonImpresion = nullptr;
  // The folder's files matching "*.Mec" in any letter case, by name, with
  // the desktop's file icons; single selection.
  QListWidget* ListaFicherosMecanismos = nullptr;
  QGroupBox* GrupoRotacion = nullptr;       // "Rotación"
  QSpinBox* EditAnguloRotacion = nullptr;   // whole degrees 0..90, 5 at first

  // The folder listed (and read again); no file is selected.
  void SetCarpeta(const std::string& Carpeta);
  const std::string& GetCarpeta() const { return carpeta; }
  bool HayFicheros() const { return ListaFicherosMecanismos->count() > 0; }
  // The full path of a row's file, and of the selected one; empty for none.
  std::string Fichero(int Fila) const;
  std::string FicheroSeleccionado() const;

  // Previous, next, save and capture need files; print also a printer.
  void ActualizarBotones();
  // The folder browser from the current folder; a chosen folder is listed
  // with its first file selected, and that file opened once the ask-to-save
  // question allows it.
  void BotonDirectorioClick();
  // The selected file opened by the main window (which asks nothing), the
  // focus back on the list.
  void AbrirSeleccionado();
  // The user chose another row: opened once the question allows it.
  void ListaFicherosMecanismosChange();
  // One row up or down, wrapping around, once the question allows it.
  void BotonMecanismoAnteriorClick();
  void BotonMecanismoSiguienteClick();
  // The open mechanism written to its file, only when that file is the
  // selected one; otherwise a warning and nothing written.
  void BotonGuardarMecanismoClick();
  void BotonRotacionAntiHorariaClick();
  void BotonRotacionHorariaClick();
  // The open mechanism's fixed geometry turned by Grados degrees about the
  // origin; the cycle no longer matches it. Not marked modified.
  void Rotar(int Grados);
  // The printer dialog (all, the selection, or a range of the files); the
  // question once; then each file of the range opened and printed on one
  // page, in list order, as one job. The board is redrawn on every exit.
  void BotonImpresionClick();

protected:
  // Centred on the screen; the buttons updated (a printer may have come).
  void showEvent(QShowEvent* Evento) override;

private:
  // Selects a row (-1: none) without the change handler.
  void Seleccionar(int Fila);
  // After a refused question: the open mechanism's row, or none.
  void VolverAlAbierto();
  // The row of the open mechanism's file; -1 when it is not listed.
  int FilaAbierta() const;
  // The question, when a main window is there to ask it.
  static bool PuedeAbrirse();
  void Mover(int Paso);

  std::string carpeta;
  bool seleccionando = false;
};
