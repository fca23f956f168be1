// Printing on a machine without a system printer: Qt prints to a PDF file
// anywhere, so the program's own printer dialog is a printer that exists.
// "&Imprimir" and the jobs panel's print are enabled with a mechanism open,
// the dialog offers a file, and accepting it writes one page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <filesystem>

#include "OrdenesExternas.h"
#include "ProgramaDialogosPropios.h"
#include "UnModuloRecursos.h"
#include "UnPanelTrabajosMecanismos.h"

TEST(ImpresionPdf, SinImpresoraDelSistemaImprimirEstaHabilitado) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    GTEST_SKIP() << "this machine has a system printer";
  TProgramaDialogosPropios P("kinetra-impresion-pdf");
  ASSERT_NE(ModuloRecursos, nullptr);
  EXPECT_TRUE(ModuloRecursos->ExisteImpresora());
  ASSERT_TRUE(P.V->MecanismoAbierto);
  P.V->ActualizarAcciones();
  EXPECT_TRUE(P.V->MenuImprimir->isEnabled());
  // The jobs panel, with files listed, offers its print too.
  auto* Trabajos = Formularios().Obtener<TPanelTrabajosMecanismos>(frmPanelTrabajosMecanismos);
  ASSERT_NE(Trabajos, nullptr);
  EscribirBytes(P.T.Ruta("Otro.Mec"), BytesFixtureMecanismo());
  Trabajos->SetCarpeta(P.T.Ruta(""));
  EXPECT_TRUE(Trabajos->BotonImpresion->isEnabled());
}

TEST(ImpresionPdf, ElDialogoOfreceUnFicheroYEscribeUnaPagina) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    GTEST_SKIP() << "this machine has a system printer";
  TProgramaDialogosPropios P("kinetra-impresion-pdf");
  ASSERT_NE(ModuloRecursos, nullptr);
  const std::string Pdf = P.T.Ruta("biela.pdf");
  bool Ofrecido = false, Visto = false;
  QTimer Usuario;
  Usuario.setInterval(10);
  QObject::connect(&Usuario, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    Usuario.stop();
    Visto = true;
    Ofrecido = d->testOption(QAbstractPrintDialog::PrintToFile) &&
               d->printer()->outputFormat() == QPrinter::PdfFormat;
    // The user names the file in the dialog's own field.
    auto* Nombre = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (Nombre) Nombre->setText(QString::fromStdString(Pdf));
    EXPECT_NE(Nombre, nullptr) << "the dialog has no file name field";
    d->accept();
  });
  Usuario.start();
  // As the user does: through "&Imprimir", which must be enabled.
  P.V->ActualizarAcciones();
  P.V->MenuImprimir->trigger();
  EXPECT_TRUE(Visto);
  EXPECT_TRUE(Ofrecido);

  ASSERT_TRUE(std::filesystem::exists(Pdf));
  ASSERT_EQ(EjecutarOrden("command -v pdfinfo >/dev/null"), 0)
      << "pdfinfo is needed (./test.sh installs it)";
  EXPECT_EQ(PaginasPdf(Pdf), 1);
}
