// The mechanism jobs panel over a folder of three copies of the mechanism
// fixture, in the program as the start-up leaves it: the list, wrap-around,
// the folder dialog, the ask-to-save question before anything is opened,
// saving back, turning the fixed geometry, and one print job per file.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnPanelEscalasPizarra.h"
#include "UnPanelTrabajosMecanismos.h"
#include "UnTArbolMecanismo.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTPunto.h"
#include "UnVentanaPrincipal.h"

namespace {

namespace fs = std::filesystem;

// The exact wording of the ask-to-save question, "\r\r" included; the cancel checks compare it
// with the last message received.
const std::string Pregunta = "El Mecanismo no ha sido guardado.\r\r¿Desea hacerlo ahora?";
// The warning the save button gives when the open mechanism's file is not the one selected in the
// list.
const std::string TextoOtroFichero = "El mecanismo abierto no es el fichero seleccionado.";
// The three names differ only in the case of the extension, and they are in the order the panel is
// expected to list them. Elegir also uses a row's index here to check which file was opened.
const std::vector<std::string> Nombres = {"A.Mec", "B.mec", "C.MEC"};

// The program shown with no mechanism open, the ask-to-save question on,
// and the panel listing T: A.Mec, B.mec and C.MEC (the fixture), beside a
// text file and a folder whose name ends in ".Mec". Print jobs go to PDF
// files of T, one file per job, each noted with the mechanism open then.
struct Trabajos : ::testing::Test, TProgramaPrueba {
  // Holds the three fixture copies, the two decoys and the pdf folder for the print jobs.
  TCarpetaTemporal T{"kinetra-trabajos"};
  // Stays null if the slot gives no panel; the constructor guards SetCarpeta, and
  // TheListAndTheWindow asserts it.
  TPanelTrabajosMecanismos* P = nullptr;
  // One printer object serves every job; ImpresoraActiva renames its output file before each one.
  QPrinter Pdf;
  std::vector<std::string> Diario;  // per printer asked for: the open file's name
  // A test can point this at a folder that does not exist, so the next job cannot open its PDF.
  std::string CarpetaTrabajos;

  Trabajos() {
    Preferencias().SetPreguntarGuardarMecanismo(true);
    Preferencias().SetMostrarDescripcion(false);
    // With no mechanism open, Abierto starts empty and the list starts with no row selected.
    V->CerrarMecanismo();
    V->show();
    // The main window must really be on screen before the panel visibility checks and the board
    // drawing.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
    // The copies are byte-identical, so only Abierto, going by the file name, tells them apart.
    for (const std::string& N : Nombres) EscribirBytes(T.Ruta(N), BytesFixtureMecanismo());
    // A text file and a folder named like a mechanism; Lista() == Nombres shows neither is listed.
    // The pdf folder is not listed either.
    EscribirBytes(T.Ruta("notas.txt"), "no");
    fs::create_directory(T.Ruta("D.Mec"));
    fs::create_directory(T.Ruta("pdf"));
    CarpetaTrabajos = T.Ruta("pdf");
    Pdf.setOutputFormat(QPrinter::PdfFormat);
    // Diario.size() is read before push_back, so jobs are numbered from 0. The third printer asked
    // for writes pdf/2.pdf and logs the file that was open at that moment.
    V->ImpresoraActiva = [this] {
      Pdf.setOutputFileName(QString::fromStdString(CarpetaTrabajos + "/" +
                                                   std::to_string(Diario.size()) + ".pdf"));
      Diario.push_back(Abierto());
      return &Pdf;
    };
    // Taken after the printer hook and the files are in place, so setting the folder lists A.Mec,
    // B.mec and C.MEC at once.
    P = Formularios().Obtener<TPanelTrabajosMecanismos>(frmPanelTrabajosMecanismos);
    if (P) P->SetCarpeta(T.Ruta().string());
  }
  ~Trabajos() override {
    // Every answer scripted with Responder, ResponderImpresora or EsperarMensaje must have been
    // used by the end of each test.
    Mensajes().VerificarAgotado();
    Dialogos().VerificarAgotado();
  }
  // The name of the open mechanism's file; empty with none open.
  std::string Abierto() const {
    // Only the file name counts, so B.mec opened from another folder reads the same as T's B.mec.
    return V->MecanismoAbierto ? fs::path(V->NombreFichero).filename().string() : std::string();
  }
  std::vector<std::string> Lista() const {
    std::vector<std::string> L;
    for (int i = 0; i < P->ListaFicherosMecanismos->count(); ++i)
      L.push_back(P->ListaFicherosMecanismos->item(i)->text().toStdString());
    return L;
  }
  // -1 while no row is selected.
  int Fila() const { return P->ListaFicherosMecanismos->currentRow(); }
  // The user picks a row, and no question comes (the mechanism is not modified).
  void Elegir(int Fila) {
    // Clearing the row first makes the pick a change even when that row is already current, so the
    // file is opened again.
    P->ListaFicherosMecanismos->setCurrentRow(-1);
    P->ListaFicherosMecanismos->setCurrentRow(Fila);
    // A failed ASSERT here returns from the helper only; the test goes on and reports the failure.
    ASSERT_EQ(Abierto(), Nombres[static_cast<std::size_t>(Fila)]);
  }
  // The files of the jobs that printed a page, in order.
  std::vector<std::string> Impresos() const {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < Diario.size(); ++i)
      if (fs::exists(CarpetaTrabajos + "/" + std::to_string(i) + ".pdf")) r.push_back(Diario[i]);
    return r;
  }
  // Printing must leave the board drawing to the screen with no outside canvas, even when the job
  // fails.
  void EnPantalla() const {
    EXPECT_EQ(V->Pizarra->ObtenerDestino(), TDestinoPizarra::destinoPantalla);
    EXPECT_EQ(V->Pizarra->LienzoExterno, nullptr);
  }
  // Position 0 of every fixed point, pin support and sliding support.
  std::vector<TVector> Fijos() const {
    std::vector<TVector> r;
    // The tree walk keeps the same order between calls, so the rotation test can pair points by
    // index.
    for (TNodoArbol* N = V->ArbolMecanismo().GetPrimero(); N; N = N->GetSiguiente())
      if (N->GetCodigo() == codigoPuntoFijo || N->GetCodigo() == codigoApoyo ||
          N->GetCodigo() == codigoApoyoDeslizante)
        r.push_back(Como<TPunto>(N->GetDatos())->GetPosicion(0));
    return r;
  }
};

}  // namespace

TEST_F(Trabajos, TheListAndTheWindow) {
  ASSERT_NE(P, nullptr);
  // The board scales panel is created by the start-up too.
  EXPECT_NE(Formularios().Obtener<TPanelEscalasPizarra>(frmPanelEscalasPizarra), nullptr);
  EXPECT_EQ(P->windowTitle().toStdString(), "Trabajos de Mecanismos");
  EXPECT_FALSE(P->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(P->GrupoRotacion->title().toStdString(), "Rotación");
  EXPECT_EQ(P->EditAnguloRotacion->minimum(), 0);
  EXPECT_EQ(P->EditAnguloRotacion->maximum(), 90);
  EXPECT_EQ(P->EditAnguloRotacion->value(), 5);
  EXPECT_EQ(P->BarraBotones->iconSize(), QSize(32, 32));
  EXPECT_EQ(P->ListaFicherosMecanismos->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(Lista(), Nombres);
  EXPECT_EQ(Fila(), -1);
  EXPECT_EQ(Abierto(), "");
  EXPECT_EQ(P->GetCarpeta(), T.Ruta().string());
  for (QToolButton* B : {P->BotonMecanismoAnterior, P->BotonMecanismoSiguiente,
                         P->BotonGuardarMecanismo, P->BotonCapturarImagenMecanismo})
    EXPECT_TRUE(B->isEnabled()) << B->objectName().toStdString();
  // Print needs a printer too.
  EXPECT_FALSE(P->BotonImpresion->isEnabled());
  // The printer check is not live: the buttons change only when ActualizarBotones runs again.
  Dialogos().HayImpresora = true;
  P->ActualizarBotones();
  EXPECT_TRUE(P->BotonImpresion->isEnabled());
}

TEST_F(Trabajos, AnEmptyFolderDisablesNavigationSaveCaptureAndPrint) {
  Dialogos().HayImpresora = true;
  TCarpetaTemporal Vacia("kinetra-vacia");
  P->SetCarpeta(Vacia.Ruta().string());
  EXPECT_TRUE(Lista().empty());
  EXPECT_FALSE(P->HayFicheros());
  for (QToolButton* B : {P->BotonMecanismoAnterior, P->BotonMecanismoSiguiente,
                         P->BotonGuardarMecanismo, P->BotonCapturarImagenMecanismo,
                         P->BotonImpresion})
    EXPECT_FALSE(B->isEnabled()) << B->objectName().toStdString();
  // Only the folder button stays usable, so another folder can still be chosen.
  EXPECT_TRUE(P->BotonDirectorio->isEnabled());
  // The buttons do nothing either.
  P->BotonMecanismoSiguienteClick();
  P->BotonImpresionClick();
  EXPECT_EQ(Abierto(), "");
}

TEST_F(Trabajos, PreviousAndNextWrapAround) {
  struct TCaso {
    int Desde;
    bool Siguiente;
    int Hasta;
  };
  // The first two cases wrap: previous from row 0 goes to row 2, and next from row 2 goes to row
  // 0. The last two are plain steps from the middle row.
  const TCaso Casos[] = {{0, false, 2}, {2, true, 0}, {1, true, 2}, {1, false, 0}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Desde) + (C.Siguiente ? " next" : " previous"));
    Elegir(C.Desde);
    (C.Siguiente ? P->BotonMecanismoSiguiente : P->BotonMecanismoAnterior)->click();
    EXPECT_EQ(Fila(), C.Hasta);
    EXPECT_EQ(Abierto(), Nombres[static_cast<std::size_t>(C.Hasta)]);
  }
}

TEST_F(Trabajos, TheFolderDialogListsAndOpensTheFirstFile) {
  TCarpetaTemporal Otra("kinetra-otra");
  EscribirBytes(Otra.Ruta("Z.Mec"), BytesFixtureMecanismo());
  EscribirBytes(Otra.Ruta("Y.Mec"), BytesFixtureMecanismo());
  // No folder is given, as when the dialog is cancelled: the listing and the open mechanism stay
  // as they were.
  Dialogos().Responder(TTipoDialogo::tdCarpeta, std::nullopt);
  P->BotonDirectorio->click();
  EXPECT_EQ(Lista(), Nombres);
  EXPECT_EQ(Abierto(), "");
  Dialogos().Responder(TTipoDialogo::tdCarpeta, Otra.Ruta().string());
  P->BotonDirectorio->click();
  ASSERT_EQ(Dialogos().Recibidos().size(), 2u);
  EXPECT_EQ(Dialogos().Recibidos()[1].Carpeta.Titulo, "Seleccione Directorio");
  // The dialog opens at the current folder, T.
  EXPECT_EQ(Dialogos().Recibidos()[1].Carpeta.CarpetaInicial, T.Ruta().string());
  // Z.Mec was written first, yet Y.Mec comes first, so the listing does not follow write order.
  EXPECT_EQ(Lista(), (std::vector<std::string>{"Y.Mec", "Z.Mec"}));
  EXPECT_EQ(Fila(), 0);
  EXPECT_EQ(Abierto(), "Y.Mec");
  EXPECT_EQ(P->GetCarpeta(), Otra.Ruta().string());
}

// A modified mechanism: each way of opening another file asks first, and
// Cancel keeps the mechanism, with the selection back on its file or on none.
TEST_F(Trabajos, NothingIsOpenedOverAModifiedMechanismWithoutAsking) {
  Dialogos().HayImpresora = true;
  // The print button is enabled so that its click reaches the question.
  P->ActualizarBotones();
  Elegir(0);
  V->SetModificado(true);
  const auto Cancelado = [this](const char* Como) {
    SCOPED_TRACE(Como);
    EXPECT_EQ(Abierto(), "A.Mec");
    EXPECT_TRUE(V->Modificado);
    ASSERT_FALSE(Mensajes().Recibidos().empty());
    EXPECT_EQ(Mensajes().Recibidos().back().Texto, Pregunta);
  };

  Mensajes().Responder(TRespuesta::resCancelar);
  P->ListaFicherosMecanismos->setCurrentRow(1);
  Cancelado("a click on another file");
  // After Cancel the selection goes back to the open file's row.
  EXPECT_EQ(Fila(), 0);

  for (QToolButton* B : {P->BotonMecanismoSiguiente, P->BotonMecanismoAnterior}) {
    Mensajes().Responder(TRespuesta::resCancelar);
    B->click();
    Cancelado(B->objectName().toUtf8().constData());
    EXPECT_EQ(Fila(), 0);
  }

  Mensajes().Responder(TRespuesta::resCancelar);
  Dialogos().ResponderImpresora(true);
  P->BotonImpresion->click();
  Cancelado("print");
  // Nothing is printed and the board stays on the screen, though the printer answer is scripted.
  EXPECT_TRUE(Impresos().empty());
  EXPECT_EQ(Fila(), 0);
  EnPantalla();

  TCarpetaTemporal Otra("kinetra-otra");
  EscribirBytes(Otra.Ruta("Z.Mec"), BytesFixtureMecanismo());
  Dialogos().Responder(TTipoDialogo::tdCarpeta, Otra.Ruta().string());
  Mensajes().Responder(TRespuesta::resCancelar);
  P->BotonDirectorio->click();
  Cancelado("a folder change");
  // The new folder is still listed after Cancel, but no row is selected and A.Mec stays open.
  EXPECT_EQ(Lista(), std::vector<std::string>{"Z.Mec"});
  EXPECT_EQ(Fila(), -1);

  // "No" goes on without saving.
  Mensajes().Responder(TRespuesta::resNo);
  P->ListaFicherosMecanismos->setCurrentRow(0);
  EXPECT_EQ(Abierto(), "Z.Mec");
  EXPECT_FALSE(V->Modificado);
  // "No" drops the changes: A.Mec on disk still holds the fixture bytes.
  EXPECT_EQ(LeerBytes(T.Ruta("A.Mec")), BytesFixtureMecanismo());
}

TEST_F(Trabajos, SaveWritesOnlyTheOpenMechanismsOwnFile) {
  Elegir(1);
  const std::string Original = LeerBytes(T.Ruta("B.mec"));
  // The turn alters the mechanism, so the saved bytes must differ from the fixture.
  P->Rotar(10);
  V->SetModificado(true);
  P->BotonGuardarMecanismo->click();
  EXPECT_FALSE(V->Modificado);
  EXPECT_NE(LeerBytes(T.Ruta("B.mec")), Original);
  EXPECT_EQ(Abierto(), "B.mec");

  // The same mechanism open from elsewhere, with B still selected.
  TCarpetaTemporal Fuera("kinetra-fuera");
  EscribirBytes(Fuera.Ruta("B.mec"), BytesFixtureMecanismo());
  // The same file name opened from another folder while B.mec is still selected in T.
  EnganchesVentana().AbrirMecanismo(Fuera.Ruta("B.mec"));
  const std::string Escrito = LeerBytes(T.Ruta("B.mec"));
  P->Rotar(10);
  V->SetModificado(true);
  Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, TextoOtroFichero);
  P->BotonGuardarMecanismo->click();
  // The save is refused with the warning: neither file changes and the mechanism stays modified.
  EXPECT_EQ(LeerBytes(T.Ruta("B.mec")), Escrito);
  EXPECT_EQ(LeerBytes(Fuera.Ruta("B.mec")), BytesFixtureMecanismo());
  EXPECT_TRUE(V->Modificado);

  V->SetModificado(false);
  V->CerrarMecanismo();
  // With no mechanism open, the save button gives the same warning.
  Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, TextoOtroFichero);
  P->BotonGuardarMecanismo->click();
  EXPECT_EQ(LeerBytes(T.Ruta("B.mec")), Escrito);
}

// +5° and -5°, then 30° clockwise, about the world origin, the fixed points
// only; neither marked modified, and the cycle no longer computed.
TEST_F(Trabajos, TheRotationButtonsTurnTheFixedGeometry) {
  Elegir(0);
  const std::vector<TVector> Antes = Fijos();
  ASSERT_FALSE(Antes.empty());
  // Set here so that each step can show the turn clears it.
  V->SetCicloCalculado(true);
  struct TPaso {
    QToolButton* Boton;
    int Angulo;
    double Grados;  // the turn so far
  };
  const TPaso Pasos[] = {{P->BotonRotacionAntiHoraria, 5, 5},
                         {P->BotonRotacionHoraria, 5, 0},
                         {P->BotonRotacionHoraria, 30, -30}};
  for (const TPaso& Paso : Pasos) {
    SCOPED_TRACE(Paso.Grados);
    P->EditAnguloRotacion->setValue(Paso.Angulo);
    Paso.Boton->click();
    // Each step is checked against the total turn from the first positions, so rounding must not
    // build up beyond 1e-12.
    const double a = Paso.Grados * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const std::vector<TVector> Ahora = Fijos();
    ASSERT_EQ(Ahora.size(), Antes.size());
    for (std::size_t i = 0; i < Antes.size(); ++i) {
      const double x = static_cast<double>(Antes[i].X), y = static_cast<double>(Antes[i].Y);
      EXPECT_NEAR(static_cast<double>(Ahora[i].X), x * c - y * s, 1e-12);
      EXPECT_NEAR(static_cast<double>(Ahora[i].Y), x * s + y * c, 1e-12);
    }
    EXPECT_FALSE(V->Modificado);
    // The turn is not marked as a change to save, but the computed cycle no longer holds.
    EXPECT_FALSE(V->CicloCalculado);
  }
}

TEST_F(Trabajos, PrintingGivesOneJobPerFileOfTheRange) {
  struct TCaso {
    const char* Nombre;
    TRespuestaImpresora Respuesta;
    std::vector<std::string> Impresos;
  };
  const TCaso Casos[] = {
      {"selection", {TRangoImpresion::riSeleccion, 1, 3, 1}, {"B.mec"}},
      {"pages 2 to 3", {TRangoImpresion::riPaginas, 2, 3, 1}, {"B.mec", "C.MEC"}},
      {"all", {TRangoImpresion::riTodo, 1, 3, 1}, {"A.Mec", "B.mec", "C.MEC"}},
      {"pages 3 to 9", {TRangoImpresion::riPaginas, 3, 9, 1}, {"C.MEC"}},
  };
  Dialogos().HayImpresora = true;
  P->ActualizarBotones();
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    Elegir(1);
    Diario.clear();
    fs::remove_all(CarpetaTrabajos);
    // Each case starts with an empty log and an empty pdf folder, so Impresos sees only its own
    // jobs.
    fs::create_directory(CarpetaTrabajos);
    // Portrait is set first, so reading back landscape shows that printing set the orientation.
    Pdf.setPageOrientation(QPageLayout::Portrait);
    Dialogos().ResponderImpresora(C.Respuesta);
    P->BotonImpresion->click();
    const TPeticionImpresora& Pedida = Dialogos().Recibidos().back().Impresora;
    EXPECT_EQ(Pedida.PaginaDesde, 1);
    // Whatever the answer, the request always offers pages 1 to 3 (one per file), allows a
    // selection and asks for one copy.
    EXPECT_EQ(Pedida.PaginaHasta, 3);
    EXPECT_EQ(Pedida.PaginaMinima, 1);
    EXPECT_EQ(Pedida.PaginaMaxima, 3);
    EXPECT_TRUE(Pedida.SeleccionPermitida);
    EXPECT_EQ(Pedida.Copias, 1);
    EXPECT_EQ(Impresos(), C.Impresos);
    EXPECT_EQ(Pdf.pageLayout().orientation(), QPageLayout::Landscape);
    // The last file printed is left open.
    EXPECT_EQ(Abierto(), C.Impresos.back());
    EnPantalla();
  }
}

// A job that cannot start stops the run with one error; a drawing that
// throws leaves the board on the screen too.
TEST_F(Trabajos, TheBoardIsBackOnTheScreenWhenPrintingFails) {
  Dialogos().HayImpresora = true;
  P->ActualizarBotones();
  CarpetaTrabajos = T.Ruta("falta");
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "No se ha podido imprimir.");
  Dialogos().ResponderImpresora(true);
  P->BotonImpresion->click();
  // The run stops after the first job, which opened A.Mec and could not write its PDF.
  EXPECT_EQ(Abierto(), "A.Mec");
  EnPantalla();

  CarpetaTrabajos = T.Ruta("pdf");
  auto Capas = EnganchesVentana().DibujarCapas;
  // Throws only while drawing for the printer, so the screen drawing still works. The saved hook
  // is put back before the board check.
  EnganchesVentana().DibujarCapas = [this](int) {
    if (V->Pizarra->ObtenerDestino() == TDestinoPizarra::destinoImpresora)
      throw std::runtime_error("capa");
  };
  Dialogos().ResponderImpresora(true);
  // The exception passes out of the handler, and the board must still be back on the screen.
  EXPECT_THROW(P->BotonImpresionClick(), std::runtime_error);
  EnganchesVentana().DibujarCapas = Capas;
  EnPantalla();
}

TEST_F(Trabajos, TheHiddenActionShowsThePanelOverASmallerMainWindow) {
  EXPECT_FALSE(V->SubMenuTrabajosMecanismos->isVisible());
  // Maximized first, so the check below can see the action restore the main window.
  V->showMaximized();
  V->AccionPanelTrabajosMecanismos->trigger();
  EXPECT_TRUE(P->isVisible());
  EXPECT_FALSE(V->windowState().testFlag(Qt::WindowMaximized));
  // Not maximized and set to 1280 by 820, which leaves room for the panel.
  EXPECT_EQ(V->size(), QSize(1280, 820));
  P->hide();
  // The hidden submenu's action shows the panel too.
  V->SubMenuTrabajosMecanismos->trigger();
  EXPECT_TRUE(P->isVisible());
}
