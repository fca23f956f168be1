// The version window: the version record of the running executable (this test
// program, which carries the build's record) in a read-only memo, and
// "&Versión" of the main window, which shows a new window and frees it.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "FormulariosGuionizados.h"
#include "UnPanelPreferencias.h"
#include "UnPanelVersion.h"
#include "UnServicioMensajes.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"

namespace {

std::vector<std::string> Partir(const std::string& Texto, char Separador) {
  std::vector<std::string> partes(1);
  for (char c : Texto)
    if (c == Separador)
      partes.emplace_back();
    else
      partes.back().push_back(c);
  return partes;
}

// The memo's lines against the running version V ("a.b.c.d").
void EsperarLineas(const TPanelVersion& P) {
  const std::string v = VersionAplicacion();
  const std::vector<std::string> numeros = Partir(v, '.');
  ASSERT_EQ(numeros.size(), 4u) << v;
  // The memo must hold 15 lines: four from the version numbers, then the language, then ten titled
  // items.
  const std::vector<std::string> lineas = PartirLineas(P.Memoria->toPlainText().toStdString());
  ASSERT_EQ(lineas.size(), 15u);
  EXPECT_EQ(lineas[0], "Versión Mayor: " + numeros[0]);
  EXPECT_EQ(lineas[1], "Versión Menor: " + numeros[1]);
  EXPECT_EQ(lineas[2], "Versión Release: " + numeros[2]);
  EXPECT_EQ(lineas[3], "Nº Compilaciones: " + numeros[3]);
  EXPECT_EQ(lineas[4], "Lenguaje: Español");
  const char* const titulos[] = {"Compañía: ",        "Descripción: ",       "Versión: ",
                                 "Nombre Interno: ",  "Copyright Legal: ",   "Trademark Legal: ",
                                 "Fichero Original: ", "Nombre del Producto: ",
                                 "Versión del Producto: ", "Comentarios: "};
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(lineas[5 + i].substr(0, std::string(titulos[i]).size()), titulos[i]) << i;
  EXPECT_EQ(lineas[7], "Versión: " + v);
  EXPECT_EQ(lineas[12], "Nombre del Producto: Kinetra");
}

}  // namespace

TEST(PanelVersion, MemoListsTheVersionRecordOfTheExecutable) {
  TEntornoVentana entorno;
  TPanelVersion panel;
  EXPECT_EQ(panel.windowTitle().toStdString(), "Version del Kinetra 4.0");
  EXPECT_TRUE(panel.Memoria->isReadOnly());
  EsperarLineas(panel);

  // Nothing loaded: zeros and empty items, still 15 lines.
  const std::vector<std::string> vacias = LineasVersion(TVersionInfo{});
  // An empty record still yields the same 15 lines, with numbers printed as 0 and text items left
  // blank.
  ASSERT_EQ(vacias.size(), 15u);
  EXPECT_EQ(vacias[0], "Versión Mayor: 0");
  EXPECT_EQ(vacias[3], "Nº Compilaciones: 0");
  EXPECT_EQ(vacias[4], "Lenguaje: ");
  EXPECT_EQ(vacias[14], "Comentarios: ");
}

TEST(PanelVersion, MenuShowsANewWindowAndFreesIt) {
  TEntornoVentana entorno;
  auto v = CrearVentana(false);
  EXPECT_FALSE(v->SubMenuVersion->isVisible());
  EXPECT_EQ(v->SubMenuVersion->text().toStdString(), "&Versión");
  TFormulariosGuionizados formularios;
  // The loop runs twice so that each trigger must show a window of its own. By the time trigger
  // returns, the window must already have been shown, closed and freed, so no TPanelVersion child
  // is left.
  for (int i = 0; i < 2; ++i) {
    // The scripted handler runs when the form named "PanelVersion" is shown. It checks the memo,
    // then closes the window.
    formularios.Esperar("PanelVersion", [](QDialog& F) {
      EsperarLineas(static_cast<TPanelVersion&>(F));
      F.close();
    });
    v->SubMenuVersion->trigger();
    EXPECT_TRUE(v->findChildren<TPanelVersion*>().isEmpty());
  }
  // Both showings must have been recorded.
  EXPECT_EQ(formularios.Mostrados().size(), 2u);
}

TEST(PanelVersion, BothWindowsHaveTheirFactories) {
  TEntornoVentana entorno;
  // For each form, the factory must exist and build an object whose class name equals the form's
  // registered name.
  for (TFormulario f : {frmPanelVersion, frmPanelPreferencias}) {
    ASSERT_TRUE(Formularios().Fabrica(f)) << TFormularios::Nombre(f);
    const std::unique_ptr<QObject> forma = Formularios().Fabrica(f)();
    EXPECT_EQ(std::string(forma->metaObject()->className()), TFormularios::Nombre(f));
  }
}
