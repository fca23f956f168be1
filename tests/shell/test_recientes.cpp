// The recent-files list on the real main window: the start-up binds it to the
// "Mecanismos recientes" submenu and the data folder's "Kinetra.ini", its items
// are QActions, a click opens through the window's callback once the clicked
// action's handler has returned, and the window going takes the binding along.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnArranque.h"
#include "UnMecanismosRecientes.h"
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

// The program with the open operation recorded; as the window's open does,
// it adds the file to the list (which rebuilds the submenu when it moves).
struct TProgramaRecientes : TProgramaPrueba {
  TCarpetaTemporal Mecanismos{"kinetra-mecanismos"};
  TNombres Abiertos;
  QMenu& Menu = *V->MenuAbrirMecanismosRecientes;

  TProgramaRecientes() {
    EnganchesVentana().AbrirMecanismo = [this](const std::string& F) {
      Abiertos.push_back(F);
      ListaMecanismosRecientes().Agregar(F);
    };
  }
  std::string Fichero(const std::string& Nombre) const {
    EscribirBytes(Mecanismos.Ruta(Nombre), "");
    return Mecanismos.Ruta(Nombre);
  }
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

  P.Menu.actions()[1]->trigger();
  EXPECT_TRUE(P.Abiertos.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(P.Abiertos, TNombres{B});
  EXPECT_EQ(ListaMecanismosRecientes().Ficheros(), (TNombres{B, A}));
  EXPECT_EQ(Elementos(P.Menu), (TNombres{"1: " + B, "2: " + A}));

  // An open that rebuilds the submenu whatever it holds.
  EnganchesVentana().AbrirMecanismo = [&](const std::string& F) {
    P.Abiertos.push_back(F);
    ListaMecanismosRecientes().Actualizar();
  };
  P.Menu.actions()[0]->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(P.Abiertos, (TNombres{B, B}));
  // Actualizar read the file back, which still holds the old order.
  EXPECT_EQ(Elementos(P.Menu), (TNombres{"1: " + A, "2: " + B}));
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return !P.Abiertos.empty(); }));
  EXPECT_EQ(P.Abiertos, TNombres{A});
  EXPECT_FALSE(P.Menu.isVisible());
  EXPECT_EQ(Elementos(P.Menu), (TNombres{"1: " + A, "2: " + B}));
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
  EXPECT_TRUE(P.Abiertos.empty());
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
