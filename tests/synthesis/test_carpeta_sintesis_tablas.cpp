// The rows of a synthesis folder's table files: a value that is no finite
// number where a number is read, and rows out of the order of their own
// numbers, each refuse the import with one message naming the file, the row
// and the column, and change nothing; the folder as saved still imports.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CarpetaSintesisPrueba.h"
#include "EstadoSintesisPrueba.h"
#include "UnEjecucionSintesis.h"

namespace {

// The lines of a table file, without their CR LF; its fields, each without
// its ";".
std::vector<std::string> Lineas(const std::string& Texto) {
  std::vector<std::string> L;
  for (std::size_t i = 0; i < Texto.size();) {
    const std::size_t Fin = Texto.find("\r\n", i);
    L.push_back(Texto.substr(i, Fin - i));
    i = Fin + 2;
  }
  return L;
}
std::string Unir(const std::vector<std::string>& L) {
  std::string r;
  for (const std::string& l : L) r += l + "\r\n";
  return r;
}
std::vector<std::string> Campos(const std::string& Linea) {
  std::vector<std::string> C;
  for (std::size_t i = 0; i < Linea.size();) {
    const std::size_t Fin = Linea.find(';', i);
    C.push_back(Linea.substr(i, Fin - i));
    i = Fin + 1;
  }
  return C;
}

// Field Columna (from 0) of row Fila (from 1, the line after the header)
// written as Texto.
void CambiarCampo(const std::string& Fichero, int Fila, int Columna, const std::string& Texto) {
  std::vector<std::string> L = Lineas(LeerBytes(Fichero));
  ASSERT_LT(static_cast<std::size_t>(Fila), L.size());
  std::vector<std::string> C = Campos(L[static_cast<std::size_t>(Fila)]);
  ASSERT_LT(static_cast<std::size_t>(Columna), C.size());
  C[static_cast<std::size_t>(Columna)] = Texto;
  std::string Linea;
  for (const std::string& c : C) Linea += c + ";";
  L[static_cast<std::size_t>(Fila)] = Linea;
  EscribirBytes(Fichero, Unir(L));
}
void IntercambiarFilas(const std::string& Fichero, int A, int B) {
  std::vector<std::string> L = Lineas(LeerBytes(Fichero));
  std::swap(L.at(static_cast<std::size_t>(A)), L.at(static_cast<std::size_t>(B)));
  EscribirBytes(Fichero, Unir(L));
}
void QuitarFila(const std::string& Fichero, int Fila) {
  std::vector<std::string> L = Lineas(LeerBytes(Fichero));
  L.erase(L.begin() + Fila);
  EscribirBytes(Fichero, Unir(L));
}

class CarpetaSintesisTablas : public PruebaCarpetaSintesis {
 protected:
  struct TCaso {
    std::string Nombre;
    std::function<void()> Danar;
    std::string Motivo;
  };

  // The tiny run saved in S(), the folder's files kept.
  void SetUp() override {
    PruebaCarpetaSintesis::SetUp();
    MacroTrayectoria();
    Ejecutar();
    ASSERT_TRUE(GuardarSintesis(P(), S()));
    ASSERT_GE(P().GetNumeroOptimos(), 2);
    for (const std::string& F : Carpeta.Entradas("s")) Guardados[F] = LeerBytes(S() + F);
  }
  std::string Tabla(const std::string& T) const { return S() + T + ".xls"; }
  int FilasGuardadas(const std::string& T) const {
    return static_cast<int>(Lineas(Guardados.at(T + ".xls")).size()) - 1;
  }

  // Each case on the folder as saved: refused with its one message, and
  // nothing the user holds changed; then the folder as saved imports.
  void Comprobar(const std::vector<TCaso>& Casos) {
    // The user's own state, which neither the defaults nor the folder hold.
    Config().Fcte = 0.625L;
    P().SetRutaSintesis(Carpeta.Ruta("otra") + "/");
    P().SeleccionarOptimo(2);
    const TEstadoImportacion Antes = EstadoImportacion();
    ASSERT_TRUE(Antes.Validas);
    Mensajes().PermitirMensajes();
    for (const TCaso& c : Casos) {
      SCOPED_TRACE(c.Nombre);
      Restaurar();
      c.Danar();
      const std::size_t Recibidos = Mensajes().Recibidos().size();
      EXPECT_FALSE(Importar(S()));
      EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{Rechazo(S(), c.Motivo)});
      EsperarIguales(EstadoImportacion(), Antes);
    }
    Restaurar();
    const std::size_t Recibidos = Mensajes().Recibidos().size();
    EXPECT_TRUE(Importar(S()));
    EXPECT_EQ(MensajesDesde(Recibidos), std::vector<std::string>{});
    const TEstadoImportacion Despues = EstadoImportacion();
    EXPECT_EQ(Despues.Tablas, Antes.Tablas);
    // The individuals' rows: each with its own variables and objectives.
    ASSERT_EQ(Despues.Filas.size(), Antes.Filas.size());
    for (std::size_t i = 1; i < Antes.Filas.size(); ++i)
      EXPECT_EQ(Despues.Filas[i], Antes.Filas[i]);
  }
  void Restaurar() const {
    for (const auto& [F, Bytes] : Guardados) EscribirBytes(S() + F, Bytes);
  }

  std::map<std::string, std::string> Guardados;
};

// The table format writes and reads NAN, INF and -INF; none of them is a
// value the import can take, in any column that holds a number: each is
// named by its row and column. The first row takes INF, the second NAN and
// the last -INF.
TEST_F(CarpetaSintesisTablas, ANonFiniteNumberIsRefusedByItsRowAndColumn) {
  const TModuloTablasGenetico& M = Modulo();
  const std::pair<const char*, const TTablaMemoria*> Tablas[] = {
      {"Poblaciones", &M.TablaPoblaciones},
      {"Objetivos", &M.TablaObjetivos},
      {"Restricciones", &M.TablaRestricciones},
      {"Variables", &M.TablaVariables},
      {"Dominancia", &M.TablaDominancia}};
  std::vector<TCaso> Casos;
  int Columnas = 0;
  for (const auto& [T, Memoria] : Tablas) {
    const std::vector<std::string> Cabecera =
        Campos(Lineas(Guardados.at(std::string(T) + ".xls"))[0]);
    ASSERT_EQ(static_cast<int>(Cabecera.size()), Memoria->NumeroCampos()) << T;
    const int Ultima = FilasGuardadas(T);
    ASSERT_GE(Ultima, 3) << T;
    for (int c = 0; c < Memoria->NumeroCampos(); ++c) {
      if (Memoria->TipoCampo(c) == TTipoCampo::Booleano) continue;
      ++Columnas;
      const struct {
        const char* Texto;
        int Fila;
      } Valores[] = {{"INF", 1}, {"nan", 2}, {"-inf", Ultima}};
      for (const auto& v : Valores) {
        const std::string Fichero = Tabla(T);
        Casos.push_back(
            {std::string(T) + " " + Cabecera[static_cast<std::size_t>(c)] + " " + v.Texto,
             [=] { CambiarCampo(Fichero, v.Fila, c, v.Texto); },
             "El valor de la columna " + Cabecera[static_cast<std::size_t>(c)] + " de la fila " +
                 std::to_string(v.Fila) + " en " + T + ".xls no es válido."});
      }
    }
  }
  // ip NC i1..i4; obj1 and its parameters; NRF; i gIni gFin and the two
  // variables; NDom.
  EXPECT_GE(Columnas, 6 + 1 + 1 + 5 + 1);
  Comprobar(Casos);
}

// Variables.xls carries each individual's id in its column i, and
// Poblaciones.xls each generation's number in its column ip (from 0): a row
// that does not carry its own number is refused by the first such row, as a
// swap, a changed number or a row left out make it.
TEST_F(CarpetaSintesisTablas, ARowThatDoesNotCarryItsOwnNumberIsRefused) {
  const auto Fuera = [](const char* T, int Fila, int Numero, const char* Columna) {
    return "La fila " + std::to_string(Fila) + " de " + T + ".xls no lleva el número " +
           std::to_string(Numero) + " en la columna " + Columna + ".";
  };
  const std::string V = Tabla("Variables"), Pob = Tabla("Poblaciones");
  const int UltimaV = FilasGuardadas("Variables");
  const std::vector<TCaso> Casos = {
      {"Variables' rows 1 and 2 swapped", [=] { IntercambiarFilas(V, 1, 2); },
       Fuera("Variables", 1, 1, "i")},
      {"Variables' rows 2 and 3 swapped", [=] { IntercambiarFilas(V, 2, 3); },
       Fuera("Variables", 2, 2, "i")},
      {"Variables' first id repeated in row 2", [=] { CambiarCampo(V, 2, 0, "1"); },
       Fuera("Variables", 2, 2, "i")},
      {"Variables' last id one more",
       [=] { CambiarCampo(V, UltimaV, 0, std::to_string(UltimaV + 1)); },
       Fuera("Variables", UltimaV, UltimaV, "i")},
      {"Variables' row 2 left out", [=] { QuitarFila(V, 2); }, Fuera("Variables", 2, 2, "i")},
      {"Poblaciones' rows 1 and 2 swapped", [=] { IntercambiarFilas(Pob, 1, 2); },
       Fuera("Poblaciones", 1, 0, "ip")},
      {"Poblaciones' generation 2 numbered 1", [=] { CambiarCampo(Pob, 3, 0, "1"); },
       Fuera("Poblaciones", 3, 2, "ip")},
      {"Poblaciones' first row left out", [=] { QuitarFila(Pob, 1); },
       Fuera("Poblaciones", 1, 0, "ip")},
  };
  Comprobar(Casos);
}

}  // namespace
