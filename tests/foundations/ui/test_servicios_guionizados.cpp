// The scripted dialog and modal-form services that other suites rely on: they
// answer as scripted, record what was asked, and fail the test on anything
// unscripted or left unused.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

#include "DialogosGuionizados.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnBrowseFolder.h"

// Installing a TDialogosGuionizados makes it the dialog service for its scope; scripted answers
// are used one per request in the order given, and each request is recorded with what it asked.
TEST(DialogosGuionizados, ContestaEnOrdenYGuardaLasPeticiones) {
  // Kept so the test can check that the previous service comes back when the scripted one goes out
  // of scope.
  TServicioDialogos* antes = &ServicioDialogos();
  {
    TDialogosGuionizados dialogos;
    EXPECT_EQ(&ServicioDialogos(), &dialogos);
    dialogos.Responder(TTipoDialogo::tdAbrir, "/m/Biela.Mec");
    dialogos.Responder(TTipoDialogo::tdGuardar, std::nullopt);
    dialogos.Responder(TTipoDialogo::tdCarpeta, "/m/otra");
    dialogos.ResponderImpresora(true);

    TPeticionFichero p;
    p.Titulo = "Abrir Mecanismo";
    p.Tipo = tfMecanismo;
    EXPECT_EQ(ServicioDialogos().AbrirFichero(p), "/m/Biela.Mec");
    EXPECT_EQ(ServicioDialogos().GuardarFichero(p), std::nullopt);
    // TBrowseFolder goes through the same service: its Directory is sent as the initial folder,
    // "/m", and then replaced by the scripted answer, "/m/otra".
    TBrowseFolder b;
    b.Directory = "/m";
    EXPECT_TRUE(b.Execute());
    EXPECT_EQ(b.Directory, "/m/otra");
    EXPECT_TRUE(ServicioDialogos().ElegirImpresora({1, 1, 1}));

    // Open, save, folder and printer requests each leave one record, stored in call order.
    ASSERT_EQ(dialogos.Recibidos().size(), 4u);
    EXPECT_EQ(dialogos.Recibidos()[0].Tipo, TTipoDialogo::tdAbrir);
    EXPECT_EQ(dialogos.Recibidos()[0].Fichero.Titulo, "Abrir Mecanismo");
    EXPECT_EQ(dialogos.Recibidos()[0].Fichero.Tipo, tfMecanismo);
    EXPECT_EQ(dialogos.Recibidos()[2].Carpeta.CarpetaInicial, "/m");
    EXPECT_FALSE(ServicioDialogos().ExisteImpresora());
  }
  // Leaving the scope restores the previous service.
  EXPECT_EQ(&ServicioDialogos(), antes);
}

// The printer answer: every page of the request for a plain confirmation, or
// the scripted choice; both kinds of asking read the same script.
TEST(DialogosGuionizados, LaImpresoraContestaElRangoElegido) {
  TDialogosGuionizados d;
  TPeticionImpresora p;
  p.PaginaHasta = 4;
  p.Copias = 2;
  d.ResponderImpresora(true);
  d.ResponderImpresora({TRangoImpresion::riPaginas, 2, 3, 1});
  d.ResponderImpresora(false);
  d.ResponderImpresora({TRangoImpresion::riSeleccion, 1, 1, 1});
  // The first answer, a plain true, becomes riTodo from page 1 to the request's PaginaHasta, 4,
  // with the request's 2 copies.
  const auto Todo = ServicioDialogos().ElegirRangoImpresion(p);
  ASSERT_TRUE(Todo);
  EXPECT_EQ(Todo->Rango, TRangoImpresion::riTodo);
  EXPECT_EQ(Todo->Desde, 1);
  EXPECT_EQ(Todo->Hasta, 4);
  EXPECT_EQ(Todo->Copias, 2);
  // A scripted range comes back as given: pages 2 to 3.
  const auto Paginas = ServicioDialogos().ElegirRangoImpresion(p);
  ASSERT_TRUE(Paginas);
  EXPECT_EQ(Paginas->Rango, TRangoImpresion::riPaginas);
  EXPECT_EQ(Paginas->Desde, 2);
  EXPECT_EQ(Paginas->Hasta, 3);
  // A false answer means cancelled, so no range is returned.
  EXPECT_FALSE(ServicioDialogos().ElegirRangoImpresion(p));
  // ElegirImpresora reads the fourth entry of the same script, a range choice, and takes it as a
  // yes.
  EXPECT_TRUE(ServicioDialogos().ElegirImpresora(p));
  ASSERT_EQ(d.Recibidos().size(), 4u);
  // Each request is kept whole, so the fourth record still carries PaginaHasta 4.
  EXPECT_EQ(d.Recibidos()[3].Impresora.PaginaHasta, 4);
}

TEST(DialogosGuionizados, LoNoGuionizadoFallaLaPrueba) {
  // A request with nothing scripted fails the test and yields no file.
  EXPECT_NONFATAL_FAILURE(
      {
        TDialogosGuionizados d;
        EXPECT_FALSE(ServicioDialogos().GuardarFichero({}));
      },
      "unscripted save-file dialog");
  // An answer scripted for another kind of dialog is not used for this request.
  EXPECT_NONFATAL_FAILURE(
      {
        TDialogosGuionizados d;
        d.Responder(TTipoDialogo::tdAbrir, "/a");
        EXPECT_FALSE(ServicioDialogos().ElegirCarpeta({}));
      },
      "dialog of another kind");
  // An answer never used fails the test when the service is destroyed at the end of the block.
  EXPECT_NONFATAL_FAILURE(
      {
        TDialogosGuionizados d;
        d.ResponderImpresora(false);
      },
      "never shown");
}

TEST(FormulariosGuionizados, ElUsuarioGuionizadoRellenaYAcepta) {
  QDialog formulario;
  formulario.setObjectName("TPanelColores");
  auto* campo = new QLineEdit(&formulario);
  bool visibleAlActuar = false;
  {
    // Esperar takes either an action run on the shown form or a fixed result; a form matches by
    // its object name or its class name.
    TFormulariosGuionizados formularios;
    formularios.Esperar("TPanelColores", [&](QDialog& f) {
      // The action runs while the form is shown modally, so it can fill fields and close the form
      // itself.
      visibleAlActuar = f.isVisible();
      campo->setText("13");
      f.accept();
    });
    formularios.Esperar("QDialog", QDialog::Rejected);  // matched by class name too
    EXPECT_EQ(MostrarModal(formulario), QDialog::Accepted);
    EXPECT_EQ(campo->text(), "13");
    EXPECT_FALSE(formulario.isVisible());
    EXPECT_EQ(MostrarModal(formulario), QDialog::Rejected);
    // Mostrados records the object name even when the match was by class name.
    EXPECT_EQ(formularios.Mostrados(), (std::vector<std::string>{"TPanelColores", "TPanelColores"}));
  }
  EXPECT_TRUE(visibleAlActuar);
}

TEST(FormulariosGuionizados, LoNoGuionizadoFallaLaPrueba) {
  EXPECT_NONFATAL_FAILURE(
      {
        TFormulariosGuionizados f;
        QDialog d;
        EXPECT_EQ(MostrarModal(d), QDialog::Rejected);
      },
      "unscripted modal form QDialog");
  EXPECT_NONFATAL_FAILURE(
      {
        TFormulariosGuionizados f;
        f.Esperar("TPanelPreferencias", QDialog::Accepted);
        QDialog d;
        d.setObjectName("TPanelSplash");
        EXPECT_EQ(MostrarModal(d), QDialog::Rejected);
      },
      "TPanelSplash shown where TPanelPreferencias was expected");
  // An expected form that is never shown fails the test at destruction.
  EXPECT_NONFATAL_FAILURE({ TFormulariosGuionizados f; f.Esperar("X", 1); }, "never shown");
}

// Text answers are used in order; each question is recorded as its title, prompt and default
// joined by "|".
TEST(MensajesGuionizados, LasPreguntasDeTextoSeContestanEnOrden) {
  Mensajes().ResponderTexto("Mi Forma");
  Mensajes().ResponderTexto(std::nullopt);
  EXPECT_EQ(ServicioMensajes().PedirTexto("T", "P", "D"), "Mi Forma");
  EXPECT_EQ(ServicioMensajes().PedirTexto("T2", "P2", "D2"), std::nullopt);
  ASSERT_EQ(Mensajes().Recibidos().size(), 2u);
  EXPECT_EQ(Mensajes().Recibidos()[0].Texto, "T|P|D");
  // Both answers were used, so this check reports nothing.
  Mensajes().VerificarAgotado();
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ServicioMensajes().PedirTexto("T", "P", "D"), std::nullopt),
                          "unscripted text question");
  Mensajes().ResponderTexto("sobra");
  // A leftover answer fails VerificarAgotado; the question after this line uses it up, so the
  // shared script ends empty.
  EXPECT_NONFATAL_FAILURE(Mensajes().VerificarAgotado(), "scripted text answer(s) never used");
  (void)ServicioMensajes().PedirTexto("T", "P", "D");
}
