// The row kinds' table and its readers: what the table holds for the
// program's kinds, and an entity with one row of every kind of the table,
// whose rows the property editor and the mechanism reader treat as the
// table's entry for the kind says, whatever the kind. A kind added to the
// table is covered here with no other edit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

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

// The program's kinds: 0 a number, 1 one of no sign, 2 "No" / "Si", 3 X or
// distance (no minus as a distance), 4 Y or angle, 5 a coupler point's
// distance from its carrier's end (no minus), angle or Y, shown first as Y;
// 6 and 7 from the points menu. What is no kind of the table is no row.
TEST(TiposFila, TheTableHoldsTheProgramsKinds) {
  ASSERT_EQ(NumeroTiposFila(), 8);
  const struct {
    TEntradaFila Entrada;
    int Modos, ModoInicial;
    bool SinSigno[3];
  } Esperados[] = {
      {TEntradaFila::Tecleada, 1, 0, {false}},
      {TEntradaFila::Tecleada, 1, 0, {true}},
      {TEntradaFila::SiNo, 1, 0, {false}},
      {TEntradaFila::Tecleada, 2, 0, {false, true}},
      {TEntradaFila::Tecleada, 2, 0, {false, false}},
      {TEntradaFila::Tecleada, 3, 2, {true, false, false}},
      {TEntradaFila::Puntos, 1, 0, {false}},
      {TEntradaFila::Puntos, 1, 0, {false}},
  };
  for (int t = 0; t < NumeroTiposFila(); ++t) {
    SCOPED_TRACE(t);
    const auto& E = Esperados[t];
    EXPECT_EQ(TipoFila(t).Entrada, E.Entrada);
    EXPECT_EQ(ModosFila(t), E.Modos);
    EXPECT_EQ(TipoFila(t).ModoInicial, E.ModoInicial);
    EXPECT_EQ(TipoTecleado(t), E.Entrada == TEntradaFila::Tecleada);
    for (int m = 0; m < 3; ++m) EXPECT_EQ(FilaSoloPositivos(t, m), m < E.Modos && E.SinSigno[m]);
  }
  for (int t : {-1, 8, 99}) {
    EXPECT_EQ(TipoFila(t).Entrada, TEntradaFila::Ninguna);
    EXPECT_EQ(ModosFila(t), 1);
    EXPECT_FALSE(TipoTecleado(t));
    EXPECT_FALSE(FilaSoloPositivos(t, 0));
  }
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
