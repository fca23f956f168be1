// The recent-files list on the real main window: the start-up binds it to the
// "Mecanismos recientes" submenu and the data folder's "Kinetra.ini", its items
// are QActions, a click asks to save and opens once the clicked action's
// handler has returned, and the window going takes the binding along.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "UnArranque.h"
#include "UnMecanismosRecientes.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

namespace {

using TNombres = std::vector<std::string>;

// The captions of the submenu's items, as set on their actions.
TNombres Elementos(const QMenu& Menu) {
  TNombres r;
  for (const QAction* a : Menu.actions()) r.push_back(a->text().toStdString());
  return r;
}

// "Kinetra.ini" of the data folder with the given names in its eight keys.
void EscribirLista(const TCarpetaTemporal& Datos, const TNombres& Nombres) {
  std::string t = "[Mecanismos Recientes]\r\n";
  for (std::size_t i = 0; i < 8; ++i)
    t += "Mecanismo" + std::to_string(i + 1) + "=" + (i < Nombres.size() ? Nombres[i] : " ") + "\r\n";
  EscribirBytes(Datos.Ruta("Kinetra.ini"), t);
}

// The program with the real open and the ask-to-save question on, and
// mechanism files to open.
struct TProgramaRecientes : TProgramaPrueba {
  TCarpetaTemporal Mecanismos{"kinetra-mecanismos"};
  QMenu& Menu = *V->MenuAbrirMecanismosRecientes;

  TProgramaRecientes() {
    Preferencias().SetPreguntarGuardarMecanismo(true);
    Preferencias().SetMostrarDescripcion(false);
  }
  ~TProgramaRecientes() { Mensajes().VerificarAgotado(); }
  // The four-bar with a fixed dyad as a file of the temporary folder.
  std::string Fichero(const std::string& Nombre) const {
    EscribirBytes(Mecanismos.Ruta(Nombre), BytesFixtureMecanismo());
    return Mecanismos.Ruta(Nombre);
  }
  // The file the window holds; empty for none.
  std::string Abierto() const { return V->TieneNombreFichero ? V->NombreFichero : std::string(); }
};

}  // namespace

TEST(Recientes, TheStartUpShowsTheListSavedInTheDataFolder) {
  TEntornoVentana Entorno;
  EscribirLista(Entorno.Datos, {"/m/b.Mec", "/m/a.Mec"});
  ASSERT_TRUE(Arrancar({}));
  ASSERT_NE(VentanaPrincipal, nullptr);
  EXPECT_EQ(Elementos(*VentanaPrincipal->MenuAbrirMecanismosRecientes),
            (TNombres{"1: /m/b.Mec", "2: /m/a.Mec"}));
  // Saved back into the same file.
  ListaMecanismosRecientes().Agregar("/m/c.Mec");
  ASSERT_TRUE(ListaMecanismosRecientes().Guardar());
  EXPECT_EQ(LeerBytes(Entorno.Datos.Ruta("Kinetra.ini")),
            "[Mecanismos Recientes]\r\nMecanismo1=/m/c.Mec\r\nMecanismo2=/m/b.Mec\r\n"
            "Mecanismo3=/m/a.Mec\r\nMecanismo4= \r\nMecanismo5= \r\nMecanismo6= \r\n"
            "Mecanismo7= \r\nMecanismo8= \r\n\r\n");
}

TEST(Recientes, ItemsReadTheirNumberAndTheShortenedPath) {
  TProgramaRecientes P;
  EXPECT_TRUE(Elementos(P.Menu).empty());
  // 49 characters, 6 "/": the middle "proyectos/kinetra/" goes.
  ListaMecanismosRecientes().Agregar("/home/usuario/proyectos/kinetra/ejemplos/abcd.Mec");
  // A "&" of the name shows as itself.
  ListaMecanismosRecientes().Agregar("/t/a&b.Mec");
  EXPECT_EQ(Elementos(P.Menu),
            (TNombres{"1: /t/a&&b.Mec", "2: /home/usuario/.../ejemplos/abcd.Mec"}));
}

TEST(Recientes, AClickOpensAfterTheActionsHandlerHasReturned) {
  TProgramaRecientes P;
  const std::string A = P.Fichero("a.Mec"), B = P.Fichero("b.Mec");
  EscribirLista(P.Entorno.Datos, {A, B});
  ListaMecanismosRecientes().Actualizar();
  ASSERT_EQ(P.Menu.actions().size(), 2);

  // The click moves B first and the open adds it: the submenu is rebuilt
  // twice over, after the clicked action's handler.
  P.Menu.actions()[1]->trigger();
  EXPECT_EQ(P.Abierto(), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(P.Abierto(), B);
  EXPECT_FALSE(P.V->Modificado);
  EXPECT_EQ(ListaMecanismosRecientes().Ficheros(), (TNombres{B, A}));
  EXPECT_EQ(Elementos(P.Menu), (TNombres{"1: " + B, "2: " + A}));
}

TEST(Recientes, AMouseClickOnTheShownSubmenu) {
  TProgramaRecientes P;
  const std::string A = P.Fichero("a.Mec"), B = P.Fichero("b.Mec");
  ListaMecanismosRecientes().Agregar(A);
  ListaMecanismosRecientes().Agregar(B);
  P.Menu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P.Menu));
  QAction* Segundo = P.Menu.actions()[1];
  QTest::mouseClick(&P.Menu, Qt::LeftButton, {}, P.Menu.actionGeometry(Segundo).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !P.Abierto().empty(); }));
  EXPECT_EQ(P.Abierto(), A);
  EXPECT_FALSE(P.Menu.isVisible());
  EXPECT_EQ(Elementos(P.Menu), (TNombres{"1: " + A, "2: " + B}));
}

TEST(Recientes, AModifiedMechanismAsksFirstAndCancelOpensNothing) {
  TProgramaRecientes P;
  const std::string A = P.Fichero("a.Mec"), B = P.Fichero("b.Mec");
  ListaMecanismosRecientes().Agregar(B);
  ListaMecanismosRecientes().Agregar(A);
  P.V->AbrirMecanismo(A);
  P.V->SetModificado(true);

  Mensajes().Responder(TRespuesta::resCancelar);
  P.Menu.actions()[1]->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(Mensajes().Recibidos().size(), 1u);
  EXPECT_EQ(Mensajes().Recibidos()[0].Tipo, TTipoMensaje::tmConfirmacion);
  EXPECT_EQ(Mensajes().Recibidos()[0].Texto,
            "El Mecanismo no ha sido guardado.\r\r¿Desea hacerlo ahora?");
  EXPECT_EQ(Mensajes().Recibidos()[0].Botones, TBotonesPregunta::bpSiNoCancelar);
  EXPECT_EQ(P.Abierto(), A);
  EXPECT_TRUE(P.V->Modificado);
  // The click itself has moved the entry first, as it does before any open.
  EXPECT_EQ(ListaMecanismosRecientes().Ficheros(), (TNombres{B, A}));

  // No: the other file opens without saving.
  Mensajes().Responder(TRespuesta::resNo);
  P.Menu.actions()[0]->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(P.Abierto(), B);
  EXPECT_FALSE(P.V->Modificado);
}

TEST(Recientes, AMissingFileIsReportedAndDroppedFromTheSubmenu) {
  TProgramaRecientes P;
  const std::string A = P.Fichero("a.Mec");
  const std::string Nada = P.Mecanismos.Ruta("nada.Mec");
  ListaMecanismosRecientes().Agregar(A);
  ListaMecanismosRecientes().Agregar(Nada);
  Mensajes().EsperarMensaje(
      TTipoMensaje::tmError,
      "El fichero \n\r" + Nada + "\n\rno puede abrirse puesto que ha sido renombrado, eliminado o movido.");
  P.Menu.actions()[0]->trigger();
  QCoreApplication::processEvents();
  Mensajes().VerificarAgotado();
  EXPECT_EQ(P.Abierto(), "");
  EXPECT_EQ(Elementos(P.Menu), TNombres{"1: " + A});
}

TEST(Recientes, TheWindowGoingTakesTheSubmenuAndTheCallbackAlong) {
  TNombres Antes;
  {
    TProgramaRecientes P;
    ListaMecanismosRecientes().Agregar("/m/a.Mec");
    // A click whose call is still queued when the window goes.
    P.Menu.actions()[0]->trigger();
    Formularios().Liberar();
    Antes = ListaMecanismosRecientes().Ficheros();
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(ListaMecanismosRecientes().AlAbrir);
  // Without a submenu, adding does nothing.
  ListaMecanismosRecientes().Agregar("/m/b.Mec");
  EXPECT_EQ(ListaMecanismosRecientes().Ficheros(), Antes);
}
