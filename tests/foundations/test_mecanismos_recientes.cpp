// The recent-files list: its order and capacity, its INI file, the items it
// shows, a click on an item, and the shortening of the items' paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "MensajesGuionizados.h"
#include "UnBrowseFolder.h"
#include "UnMecanismosRecientes.h"

namespace {

// A submenu that keeps its item captions and writes what happens to it.
class TMenuAnotado final : public TMenuRecientes {
public:
  std::vector<std::string> Elementos;
  std::vector<std::string>* Diario = nullptr;

  void Vaciar() override {
    Elementos.clear();
    if (Diario) Diario->push_back("Vaciar");
  }
  void AgregarElemento(const std::string& Titulo) override { Elementos.push_back(Titulo); }
};

using TNombres = std::vector<std::string>;

// A list over a submenu and the INI file of a temporary folder.
class ListaRecientes : public ::testing::Test {
protected:
  TCarpetaTemporal Carpeta{"kinetra-recientes"};
  TMenuAnotado Menu;
  TListaMecanismosRecientes Lista;

  std::string Ini() const { return Carpeta.Ruta("Kinetra.ini"); }
  void SetUp() override {
    Lista.SetFichero(Ini());
    Lista.SetMenu(&Menu);
  }
  // Each name added in turn.
  void AgregarTodos(const TNombres& Nombres) {
    for (const std::string& N : Nombres) Lista.Agregar(N);
  }
  // An existing, empty file of the temporary folder.
  std::string Fichero(const std::string& Nombre) const {
    EscribirBytes(Carpeta.Ruta(Nombre), "");
    return Carpeta.Ruta(Nombre);
  }
};

TEST_F(ListaRecientes, MostRecentFirstUpToEight) {
  const struct {
    const char* Nombre;
    TNombres Agregados;
    TNombres Lista;
  } Casos[] = {
      {"one", {"/t/a.Mec"}, {"/t/a.Mec"}},
      {"newest first", {"/t/a.Mec", "/t/b.Mec", "/t/c.Mec"}, {"/t/c.Mec", "/t/b.Mec", "/t/a.Mec"}},
      // The ninth distinct file drops the oldest, the first added.
      {"ninth",
       {"/t/1.Mec", "/t/2.Mec", "/t/3.Mec", "/t/4.Mec", "/t/5.Mec", "/t/6.Mec", "/t/7.Mec",
        "/t/8.Mec", "/t/9.Mec"},
       {"/t/9.Mec", "/t/8.Mec", "/t/7.Mec", "/t/6.Mec", "/t/5.Mec", "/t/4.Mec", "/t/3.Mec",
        "/t/2.Mec"}},
      // The third added again comes first; the others keep their order.
      {"third again",
       {"/t/e.Mec", "/t/d.Mec", "/t/c.Mec", "/t/b.Mec", "/t/a.Mec", "/t/c.Mec"},
       {"/t/c.Mec", "/t/a.Mec", "/t/b.Mec", "/t/d.Mec", "/t/e.Mec"}},
      // The oldest added again, with the list full: nothing is lost.
      {"last of a full list again",
       {"/t/1.Mec", "/t/2.Mec", "/t/3.Mec", "/t/4.Mec", "/t/5.Mec", "/t/6.Mec", "/t/7.Mec",
        "/t/8.Mec", "/t/1.Mec"},
       {"/t/1.Mec", "/t/8.Mec", "/t/7.Mec", "/t/6.Mec", "/t/5.Mec", "/t/4.Mec", "/t/3.Mec",
        "/t/2.Mec"}},
      // Names differ by case on Linux.
      {"case", {"/t/X.Mec", "/t/x.Mec"}, {"/t/x.Mec", "/t/X.Mec"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TListaMecanismosRecientes L;
    TMenuAnotado M;
    L.SetMenu(&M);
    for (const std::string& N : C.Agregados) L.Agregar(N);
    EXPECT_EQ(L.Ficheros(), C.Lista);
    ASSERT_EQ(M.Elementos.size(), C.Lista.size());
    for (std::size_t i = 0; i < C.Lista.size(); ++i)
      EXPECT_EQ(M.Elementos[i], std::to_string(i + 1) + ": " + C.Lista[i]);
  }
}

TEST_F(ListaRecientes, AddingDoesNothingWithoutASubmenuOrWhenAlreadyFirst) {
  TListaMecanismosRecientes SinMenu;
  SinMenu.Agregar("/t/a.Mec");
  EXPECT_TRUE(SinMenu.Ficheros().empty());

  TNombres Diario;
  Menu.Diario = &Diario;
  Lista.Agregar("/t/a.Mec");
  Lista.Agregar("/t/a.Mec");
  EXPECT_EQ(Lista.Ficheros(), TNombres{"/t/a.Mec"});
  EXPECT_EQ(Diario, TNombres{"Vaciar"});
}

TEST_F(ListaRecientes, FileHoldsEightKeysAndReadsBack) {
  AgregarTodos({"/t/a.Mec", "/t/b b.Mec", "/t/ñ.Mec"});
  ASSERT_TRUE(Lista.Guardar());
  // Empty positions as one blank; "ñ" is written in Windows-1252 (0xF1).
  EXPECT_EQ(LeerBytes(Ini()),
            "[Mecanismos Recientes]\r\n"
            "Mecanismo1=/t/\xF1.Mec\r\n"
            "Mecanismo2=/t/b b.Mec\r\n"
            "Mecanismo3=/t/a.Mec\r\n"
            "Mecanismo4= \r\n"
            "Mecanismo5= \r\n"
            "Mecanismo6= \r\n"
            "Mecanismo7= \r\n"
            "Mecanismo8= \r\n"
            "\r\n");

  TListaMecanismosRecientes Otra;
  TMenuAnotado OtroMenu;
  Otra.SetMenu(&OtroMenu);
  Otra.SetFichero(Ini());
  EXPECT_EQ(Otra.Ficheros(), (TNombres{"/t/ñ.Mec", "/t/b b.Mec", "/t/a.Mec"}));
  EXPECT_EQ(OtroMenu.Elementos, (TNombres{"1: /t/ñ.Mec", "2: /t/b b.Mec", "3: /t/a.Mec"}));
}

TEST_F(ListaRecientes, SavingRewritesOnlyItsSection) {
  EscribirBytes(Ini(),
                "[Otra]\r\nClave=1\r\n\r\n"
                "[Mecanismos Recientes]\r\nMecanismo1=/viejo.Mec\r\nMecanismo9=/x.Mec\r\n\r\n");
  Lista.Actualizar();
  EXPECT_EQ(Lista.Ficheros(), TNombres{"/viejo.Mec"});
  Lista.Agregar("/t/a.Mec");
  ASSERT_TRUE(Lista.Guardar());
  EXPECT_EQ(LeerBytes(Ini()),
            "[Otra]\r\nClave=1\r\n\r\n"
            "[Mecanismos Recientes]\r\n"
            "Mecanismo1=/t/a.Mec\r\n"
            "Mecanismo2=/viejo.Mec\r\n"
            "Mecanismo3= \r\nMecanismo4= \r\nMecanismo5= \r\nMecanismo6= \r\n"
            "Mecanismo7= \r\nMecanismo8= \r\n\r\n");
}

TEST_F(ListaRecientes, LoadingSkipsEmptyKeysAndKeepsCommas) {
  const struct {
    const char* Nombre;
    std::string Texto;  // of the INI file; none when empty
    TNombres Lista;
  } Casos[] = {
      {"no file", "", {}},
      {"no section", "[Otra]\r\nMecanismo1=/t/a.Mec\r\n", {}},
      {"gaps", "[Mecanismos Recientes]\r\nMecanismo2=/t/b.Mec\r\nMecanismo4= \r\nMecanismo5=/t/e.Mec\r\n",
       {"/t/b.Mec", "/t/e.Mec"}},
      {"comma", "[Mecanismos Recientes]\r\nMecanismo1=/t/a,b.Mec\r\n", {"/t/a,b.Mec"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    std::filesystem::remove(Ini());
    if (!C.Texto.empty()) EscribirBytes(Ini(), C.Texto);
    Lista.Agregar("/t/antes.Mec");
    Lista.Actualizar();
    EXPECT_EQ(Lista.Ficheros(), C.Lista);
    EXPECT_EQ(Menu.Elementos.size(), C.Lista.size());
  }
  // A comma written by the list reads back as a comma.
  std::filesystem::remove(Ini());
  Lista.Agregar("/t/uno,dos.Mec");
  ASSERT_TRUE(Lista.Guardar());
  Lista.Cargar();
  EXPECT_EQ(Lista.Ficheros(), (TNombres{"/t/uno,dos.Mec", "/t/a,b.Mec"}));
}

TEST_F(ListaRecientes, SavingWithoutAFileOrIntoAMissingFolderFails) {
  TListaMecanismosRecientes SinFichero;
  EXPECT_FALSE(SinFichero.Guardar());
  Lista.SetFichero(Carpeta.Ruta("no-hay/Kinetra.ini"));
  Lista.Agregar("/t/a.Mec");
  EXPECT_FALSE(Lista.Guardar());
  EXPECT_EQ(Carpeta.Entradas(), TNombres{});
}

TEST_F(ListaRecientes, ClickOnAnExistingFileMovesItFirstThenOpens) {
  const std::string A = Fichero("a.Mec"), B = Fichero("b.Mec"), C = Fichero("c.Mec");
  AgregarTodos({A, B, C});  // C, B, A
  TNombres Diario;
  Menu.Diario = &Diario;
  Lista.AlAbrir = [&](const std::string& F) { Diario.push_back("Abrir " + F); };

  Lista.Seleccionar(2);
  EXPECT_EQ(Lista.Ficheros(), (TNombres{A, C, B}));
  EXPECT_EQ(Diario, (TNombres{"Vaciar", "Abrir " + A}));
  EXPECT_EQ(Menu.Elementos.front(), "1: " + TListaMecanismosRecientes::AcortarRuta(A, 48));

  // The first item opens without a rebuild.
  Diario.clear();
  Lista.Seleccionar(0);
  EXPECT_EQ(Diario, TNombres{"Abrir " + A});
  // Outside the list: nothing.
  Diario.clear();
  Lista.Seleccionar(3);
  Lista.Seleccionar(-1);
  EXPECT_TRUE(Diario.empty());
}

TEST_F(ListaRecientes, ClickOnAMissingFileReportsItAndDropsIt) {
  const std::string A = Fichero("a.Mec");
  std::filesystem::create_directory(Carpeta.Ruta("carpeta.Mec"));
  const std::string Carpeta_ = Carpeta.Ruta("carpeta.Mec");
  const std::string Nada = Carpeta.Ruta("nada.Mec");
  AgregarTodos({A, Carpeta_, Nada});  // Nada, Carpeta_, A
  bool Abierto = false;
  Lista.AlAbrir = [&](const std::string&) { Abierto = true; };

  for (const std::string& Perdido : {Carpeta_, Nada}) {
    SCOPED_TRACE(Perdido);
    const auto& F = Lista.Ficheros();
    const int i = static_cast<int>(std::find(F.begin(), F.end(), Perdido) - F.begin());
    Mensajes().EsperarMensaje(
        TTipoMensaje::tmError,
        "El fichero \n\r" + Perdido +
            "\n\rno puede abrirse puesto que ha sido renombrado, eliminado o movido.");
    Lista.Seleccionar(i);
    Mensajes().VerificarAgotado();
    EXPECT_EQ(std::count(F.begin(), F.end(), Perdido), 0);
    EXPECT_EQ(Menu.Elementos.size(), F.size());
  }
  EXPECT_EQ(Lista.Ficheros(), TNombres{A});
  EXPECT_FALSE(Abierto);
}

TEST(AcortarRutaRecientes, TwoMiddlePartsGoPerRound) {
  const struct {
    std::string Ruta;
    std::size_t Maximo;
    std::string Resultado;
  } Casos[] = {
      // 'C:\a\b\c\d\e\f.Mec' (18) has 6 "\": k = 3 drops "c\d\", giving
      // 'C:\a\b\...\e\f.Mec' of the same length 18; k = 2 drops "b\...\";
      // k = 2 drops "...\e\"; k = 1 drops "a\...\", and n = 2 stops.
      {"C:\\a\\b\\c\\d\\e\\f.Mec", 18, "C:\\a\\b\\c\\d\\e\\f.Mec"},
      {"C:\\a\\b\\c\\d\\e\\f.Mec", 17, "C:\\a\\...\\e\\f.Mec"},
      {"C:\\a\\b\\c\\d\\e\\f.Mec", 15, "C:\\a\\...\\f.Mec"},
      {"C:\\a\\b\\c\\d\\e\\f.Mec", 10, "C:\\...\\f.Mec"},
      // 7 "/": "/home/u/.../c/d/f.Mec" (21), "/home/u/.../d/f.Mec" (19),
      // "/home/.../d/f.Mec" (17), "/home/.../f.Mec" (15).
      {"/home/u/a/b/c/d/f.Mec", 21, "/home/u/a/b/c/d/f.Mec"},
      {"/home/u/a/b/c/d/f.Mec", 20, "/home/u/.../d/f.Mec"},
      {"/home/u/a/b/c/d/f.Mec", 18, "/home/.../d/f.Mec"},
      {"/home/u/a/b/c/d/f.Mec", 15, "/home/.../f.Mec"},
      // Past that the root's first folder goes too; n = 2 stops.
      {"/home/u/a/b/c/d/f.Mec", 14, "/.../f.Mec"},
      // 48 characters stay; 49 (6 "/", the 3rd before "proyectos") lose
      // "proyectos/kinetra/" in one round (35).
      {"/home/usuario/proyectos/kinetra/ejemplos/abc.Mec", 48,
       "/home/usuario/proyectos/kinetra/ejemplos/abc.Mec"},
      {"/home/usuario/proyectos/kinetra/ejemplos/abcd.Mec", 48,
       "/home/usuario/.../ejemplos/abcd.Mec"},
      // 47 characters in 49 bytes.
      {"/home/ñandú/proyectos/kinetra/ejemplos/abcd.Mec", 48,
       "/home/ñandú/proyectos/kinetra/ejemplos/abcd.Mec"},
      // A path with "/" counts only "/": two of them, so it stays.
      {"/t/a\\b\\c\\d\\e.Mec", 10, "/t/a\\b\\c\\d\\e.Mec"},
      {"f.Mec", 2, "f.Mec"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ruta + " " + std::to_string(C.Maximo));
    EXPECT_EQ(TListaMecanismosRecientes::AcortarRuta(C.Ruta, C.Maximo), C.Resultado);
  }
  // The folder picker's shortening is another rule: it keeps the last parts
  // that fit after the first one.
  EXPECT_EQ(AcortarRuta("/home/u/a/b/c/d/f.Mec", 15), "/.../c/d/f.Mec");
}

}  // namespace
