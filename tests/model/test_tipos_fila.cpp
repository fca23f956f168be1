// The row kinds' table and its readers: what the program's kinds take,
// refuse and show as the property editor's definition gives them, and an
// entity with one row of every kind of the table, whose rows the property
// editor and the mechanism reader treat as the table's entry for the kind
// says, whatever the kind. A kind added to the table is covered by the last
// two with no other edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EntidadSinFilas.h"
#include "UnCodigoEntidad.h"
#include "UnEditorEntidades.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"
#include "UnTipoFila.h"
#include "UnValoresPrevios.h"

namespace {

// Rows 1 .. NumeroTiposFila(), row i of kind i - 1, then one row of a kind
// outside the table; every value a text kept by row and mode, "1" until set.
// The file keeps each row in mode ModoFichero when the row has it, else 0.
class TEntidadFilas final : public TEntidadVacia<TEntidad> {
 public:
  explicit TEntidadFilas(TNodoArbol* Nodo) : TEntidadVacia(nullptr, 0, Nodo) {}
  int ModoFichero = 0;
  int GetNumeroPropiedades() const override { return NumeroTiposFila() + 1; }
  int GetTipoPropiedad(int Indice) const override {
    return Indice <= NumeroTiposFila() ? Indice - 1 : 99;
  }
  std::string GetNombrePropiedad(int Indice, int Modo) const override {
    return "Fila " + std::to_string(Indice) + "." + std::to_string(Modo);
  }
  std::string GetValorPropiedad(int Indice, int Modo) const override {
    const auto v = valores.find({Indice, Modo});
    return v == valores.end() ? "1" : v->second;
  }
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override {
    valores[{Indice, Modo}] = Texto;
  }
  int GetModoFichero(int Indice) const override {
    return ModoFichero < ModosFila(GetTipoPropiedad(Indice)) ? ModoFichero : 0;
  }

 private:
  std::map<std::pair<int, int>, std::string> valores;
};

bool BitSigno(int Tipo, int Modo) { return (TipoFila(Tipo).SoloPositivos >> Modo & 1) != 0; }

}  // namespace

// The row kinds as the property editor's definition gives them, row by row
// through the editor: the mode a row shows when its section is built, and
// again when the section is built anew; the order its button steps its
// modes; in each mode, the typed texts it takes and those it refuses (a
// minus where the kind takes none, a text that is no number, a second
// decimal point). 0 a number, 1 one never negative, 2 "No" / "Si", 3 and 4
// a number shown in two ways (no minus in mode 1 for 3), 5 one shown in
// three ways, starting at 2 (no minus in mode 0); 6 and 7 chosen from the
// points menu, never the current cell. What is no kind is no row.
TEST(TiposFila, EachKindTakesAndRefusesWhatItsDefinitionSays) {
  ASSERT_EQ(NumeroTiposFila(), 8);
  const struct {
    int Tipo;
    bool Tecleado;
    std::vector<int> Modos;     // the first shown, then in the button's order
    std::vector<int> SinSigno;  // the modes that refuse a minus
    bool Seleccionable;
  } Casos[] = {
      {0, true, {0}, {}, true},          {1, true, {0}, {0}, true},
      {2, false, {0}, {}, true},         {3, true, {0, 1}, {1}, true},
      {4, true, {0, 1}, {}, true},       {5, true, {2, 0, 1}, {0}, true},
      {6, false, {0}, {}, false},        {7, false, {0}, {}, false},
      {99, false, {0}, {}, true},
  };
  const char* const NoNumeros[] = {"", " ", "abc", "x1", "nan", "-", ".", "1.2.3"};
  TArbolMecanismo Arbol;
  TNodoArbol* N = Arbol.Agregar(nullptr, codigoPuntoFijo);
  TEntidadFilas Entidad(N);
  N->SetDatos(&Entidad);
  TEditorEntidades Editor;
  Editor.Construir(N);
  ASSERT_EQ(Editor.NumeroFilas(), 1 + NumeroTiposFila() + 1);
  for (std::size_t c = 0; c < std::size(Casos); ++c) {
    const auto& C = Casos[c];
    const int f = static_cast<int>(c) + 1;
    SCOPED_TRACE("kind " + std::to_string(C.Tipo));
    ASSERT_EQ(Editor.Tipo(f), C.Tipo);
    EXPECT_EQ(Editor.Seleccionable(f), C.Seleccionable);
    const auto Modo = [&] { return static_cast<int>(Editor.Modos[static_cast<std::size_t>(f)]); };
    for (std::size_t k = 0; k < C.Modos.size(); ++k) {
      const int m = C.Modos[k];
      SCOPED_TRACE("mode " + std::to_string(m));
      ASSERT_EQ(Modo(), m);
      const bool SinSigno =
          std::find(C.SinSigno.begin(), C.SinSigno.end(), m) != C.SinSigno.end();
      const struct {
        const char* Texto;
        bool Toma;
      } Textos[] = {{"2.5", true}, {"0", true}, {"-2.5", !SinSigno}};
      for (const auto& T : Textos) {
        Entidad.SetValorPropiedad(f, m, "7");
        const TResultadoConfirmacion r = Editor.Confirmar(f, T.Texto);
        if (!C.Tecleado) {
          EXPECT_EQ(r, TResultadoConfirmacion::Nada) << T.Texto;
        } else {
          EXPECT_EQ(r, T.Toma ? TResultadoConfirmacion::Confirmado
                              : TResultadoConfirmacion::NoValido)
              << T.Texto;
        }
        EXPECT_EQ(Entidad.GetValorPropiedad(f, m), C.Tecleado && T.Toma ? T.Texto : "7")
            << T.Texto;
      }
      for (const char* Texto : NoNumeros) {
        Entidad.SetValorPropiedad(f, m, "7");
        EXPECT_EQ(Editor.Confirmar(f, Texto), C.Tecleado ? TResultadoConfirmacion::NoValido
                                                         : TResultadoConfirmacion::Nada)
            << "'" << Texto << "'";
        EXPECT_EQ(Entidad.GetValorPropiedad(f, m), "7") << "'" << Texto << "'";
      }
      EXPECT_EQ(Editor.CambiarModo(f), C.Modos.size() > 1);
    }
    EXPECT_EQ(Modo(), C.Modos.front());
    // Left in its next mode, the row comes back in its first when a "No" /
    // "Si" choice builds the sections anew.
    Editor.CambiarModo(f);
    ASSERT_TRUE(Editor.ElegirSiNo(3, true));
    EXPECT_EQ(Modo(), C.Modos.front());
  }
  Arbol.Vaciar();
}

// Each row starts in its kind's first mode, steps through its modes in order
// and back, refuses a minus in the modes the table says, takes a typed text
// only when typed, and has the button of its kind.
TEST(TiposFila, TheEditorTreatsEveryKindAsTheTableSays) {
  TArbolMecanismo Arbol;
  TNodoArbol* N = Arbol.Agregar(nullptr, codigoPuntoFijo);
  TEntidadFilas Entidad(N);
  N->SetDatos(&Entidad);
  TEditorEntidades Editor;
  Editor.Construir(N);
  ASSERT_EQ(Editor.NumeroFilas(), 1 + NumeroTiposFila() + 1);
  for (int f = 1; f < Editor.NumeroFilas(); ++f) {
    const int t = Editor.Tipo(f);
    SCOPED_TRACE("kind " + std::to_string(t));
    const TTipoFila& T = TipoFila(t);
    const auto Modo = [&] { return static_cast<int>(Editor.Modos[static_cast<std::size_t>(f)]); };
    EXPECT_EQ(Modo(), T.ModoInicial);
    EXPECT_EQ(Editor.Seleccionable(f), T.Entrada != TEntradaFila::Puntos);
    const TBotonFila Boton = T.Entrada == TEntradaFila::SiNo || T.Entrada == TEntradaFila::Puntos
                                 ? TBotonFila::Desplegable
                             : T.Entrada == TEntradaFila::Tecleada && T.Modos > 1 ? TBotonFila::Menu
                                                                                  : TBotonFila::Ninguno;
    EXPECT_EQ(Editor.Boton(f), Boton);
    for (int k = 0; k < T.Modos; ++k) {
      const int m = Modo();
      EXPECT_EQ(Editor.SoloPositivos(f), BitSigno(t, m)) << "mode " << m;
      const TResultadoConfirmacion r = Editor.Confirmar(f, "-2");
      if (T.Entrada != TEntradaFila::Tecleada) {
        EXPECT_EQ(r, TResultadoConfirmacion::Nada);
      } else if (BitSigno(t, m)) {
        EXPECT_EQ(r, TResultadoConfirmacion::NoValido);
        EXPECT_EQ(Entidad.GetValorPropiedad(f, m), "1");
      } else {
        EXPECT_EQ(r, TResultadoConfirmacion::Confirmado);
        EXPECT_EQ(Entidad.GetValorPropiedad(f, m), "-2");
      }
      EXPECT_EQ(Editor.CambiarModo(f), T.Modos > 1);
      EXPECT_EQ(Modo(), (m + (T.Modos > 1 ? 1 : 0)) % T.Modos);
    }
    EXPECT_EQ(Modo(), T.ModoInicial);
  }
  // A "No" / "Si" choice only where the table says so (it rebuilds the
  // sections: the rows stay).
  for (int f = 1; f < Editor.NumeroFilas(); ++f)
    EXPECT_EQ(Editor.ElegirSiNo(f, true), TipoFila(Editor.Tipo(f)).Entrada == TEntradaFila::SiNo)
        << Editor.Tipo(f);
  Arbol.Vaciar();
}

// Every typed row given a minus, or a number beyond what the editor takes,
// in the mode the file keeps it: the reader puts back the rows whose kind
// refuses it in that mode, and only those; rows that are not typed are not
// its to check.
TEST(TiposFila, TheReaderTreatsEveryKindAsTheTableSays) {
  for (int ModoFichero = 0; ModoFichero < 3; ++ModoFichero) {
    for (const std::string Texto : {"-2", "1e400"}) {
      SCOPED_TRACE("file mode " + std::to_string(ModoFichero) + ", " + Texto);
      TEntidadFilas E(nullptr);
      E.ModoFichero = ModoFichero;
      const TValoresPrevios Previos(E);
      bool AlgunoRechazado = false;
      for (int i = 1; i <= E.GetNumeroPropiedades(); ++i) {
        E.SetValorPropiedad(i, E.GetModoFichero(i), Texto);
        const int t = E.GetTipoPropiedad(i);
        AlgunoRechazado |= TipoTecleado(t) && (Texto != "-2" || BitSigno(t, E.GetModoFichero(i)));
      }
      EXPECT_EQ(Previos.Restablecer(E), AlgunoRechazado);
      for (int i = 1; i <= E.GetNumeroPropiedades(); ++i) {
        const int t = E.GetTipoPropiedad(i);
        const bool Rechazado =
            TipoTecleado(t) && (Texto != "-2" || BitSigno(t, E.GetModoFichero(i)));
        EXPECT_EQ(E.GetValorPropiedad(i, E.GetModoFichero(i)), Rechazado ? "1" : Texto)
            << "kind " << t;
      }
    }
  }
}
