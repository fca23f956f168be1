// The property editor's rows: modes, buttons, which cells may be chosen,
// the commit of a typed number with its check, the points menu, and a round
// trip of every typed row of every entity kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnAuxiliar.h"
#include "UnEditorEntidades.h"
#include "UnTPuntoAsociado.h"
#include "UnTipoFila.h"
#include "UnValorEditado.h"

namespace {

class FilasEditor : public PruebaModelo {};

// The row of a section with a caption; -1 when there is none.
int Fila(const TEditorEntidades& E, const TEntidad* Entidad, const std::string& Titulo) {
  for (int f = 0; f < E.NumeroFilas(); ++f)
    if (E.Entidad(f) == Entidad && !E.EsCabecera(f) && E.Titulo(f) == Titulo) return f;
  return -1;
}

}  // namespace

TEST_F(FilasEditor, LongitudConfirmadaMueveElPuntoB) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TMontaje::Motor(0, Pi / 3, 10, 0);
  EntidadMotora().SetNodo(F.Manivela->GetNodo());
  TEditorEntidades E;
  E.Construir(F.Acoplador->GetNodo());
  const int f = Fila(E, F.Acoplador, "Longitud");
  ASSERT_EQ(f, 1);
  EXPECT_EQ(E.Valor(f), "7");
  EXPECT_EQ(E.Confirmar(f, " 7.5 "), TResultadoConfirmacion::Confirmado);
  M.ResolverPosicion(0);
  // Circles about A (1.5, 2.598076), radius 7.5, and O4 (8, 0), radius 5.
  EXPECT_NEAR(static_cast<double>(F.B->GetPosicion(0).X), 8.617820, 1e-6);
  EXPECT_NEAR(static_cast<double>(F.B->GetPosicion(0).Y), 4.961683, 1e-6);
  E.ActualizarTextos();
  EXPECT_EQ(E.Valor(f), "7.5");
}

// Texts the key filter lets through but that are no number, pasted texts,
// and a minus in a row that refuses one: nothing changes.
TEST_F(FilasEditor, TextoQueNoEsNumeroNoCambiaNada) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TEditorEntidades E;
  E.Construir(F.Acoplador->GetNodo());
  const int f = Fila(E, F.Acoplador, "Longitud");
  for (const char* Texto : {"", "-", ".", "-.", " ", "abc", "1,5,5", "7 m", "1e99999", "-3", "1e",
                            "inf", "nan", "0x10", "--1"}) {
    SCOPED_TRACE(Texto);
    EXPECT_EQ(E.Confirmar(f, Texto), TResultadoConfirmacion::NoValido);
    EXPECT_EQ(F.Acoplador->GetLongitud(), 7);
  }
  EXPECT_EQ(MensajeValorNoValido("Longitud", "7 m"), "Valor no válido para \"Longitud\": \"7 m\"");
}

TEST(ValorEditado, SintaxisEstrictaYSigno) {
  struct {
    const char* Texto;
    bool SoloPositivos;
    bool Valido;
    const char* Limpio;
  } Casos[] = {
      {"7.5", false, true, "7.5"},     {"  -2 ", false, true, "-2"},  {"-2", true, false, ""},
      {"1e-3", true, true, "1e-3"},    {"-1e3", true, false, ""},     {".5", true, true, ".5"},
      {"5.", false, true, "5."},       {"+4", true, true, "+4"},      {"1.2.3", false, false, ""},
      {"1e400000", false, false, ""},  {"", false, false, ""},        {"\t", false, false, ""},
      // The decimal comma reads as the point, one separator at most.
      {"2,5", false, true, "2.5"},     {" -0,75 ", false, true, "-0.75"}, {"-0,75", true, false, ""},
      {",5", true, true, ".5"},        {"5,", true, true, "5."},      {"1,5e3", false, true, "1.5e3"},
      {"1,5,5", false, false, ""},     {"1.5,5", false, false, ""},   {",", false, false, ""},
      {"1e3,5", false, false, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    std::string Limpio;
    EXPECT_EQ(ValorEditadoValido(C.Texto, C.SoloPositivos, Limpio), C.Valido);
    if (C.Valido) {
      EXPECT_EQ(Limpio, C.Limpio);
    }
  }
}

// A count by the same rule: whole, in range, any spelling the rule takes;
// no sign where the range has no negatives.
TEST(ValorEditado, EnterosDentroDelRango) {
  struct {
    const char* Texto;
    long long Minimo, Maximo;
    bool Valido;
    long long Valor;
  } Casos[] = {
      {"5", 0, 10, true, 5},           {" 5. ", 0, 10, true, 5},      {"5e0", 0, 10, true, 5},
      {"1.5e1", 0, 20, true, 15},      {"+7", 0, 10, true, 7},        {"10", 0, 10, true, 10},
      {"11", 0, 10, false, 0},         {"-1", 0, 10, false, 0},       {"-0", 0, 10, false, 0},
      {"-3", -5, 5, true, -3},         {"-6", -5, 5, false, 0},       {"2.5", 0, 10, false, 0},
      {"4294967295", 0, 4294967295LL, true, 4294967295LL},
      {"4294967296", 0, 4294967295LL, false, 0},
      {"1e400", 0, 10, false, 0},      {"-1e400", -5, 5, false, 0},   {"1e", 0, 10, false, 0},
      {"--1", -5, 5, false, 0},        {"1,5,5", 0, 200, false, 0},   {"", 0, 10, false, 0},
      // A count takes no comma: "1,000" could be a thousand.
      {"5,0", 0, 10, false, 0},        {"1,000", 0, 2000, false, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    long long Valor = -99;
    EXPECT_EQ(LeerEnteroEditado(C.Texto, C.Minimo, C.Maximo, Valor), C.Valido);
    EXPECT_EQ(Valor, C.Valido ? C.Valor : -99);
  }
}

TEST_F(FilasEditor, ModosBotonesYCeldasElegibles) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TNodoArbol* NP = CrearPuntoAsociado(F.Acoplador->GetNodo());
  TEditorEntidades E;
  E.Construir(NP);
  // Base point (7), distance or X (3), and the three ways of the angle (5).
  ASSERT_EQ(E.Tipo(1), 7);
  ASSERT_EQ(E.Tipo(2), 3);
  ASSERT_EQ(E.Tipo(3), 5);
  EXPECT_EQ(E.Boton(1), TBotonFila::Desplegable);
  EXPECT_EQ(E.Boton(2), TBotonFila::Menu);
  EXPECT_EQ(E.Modos[3], 2);
  for (int m : {0, 1, 2}) {
    ASSERT_TRUE(E.CambiarModo(3));
    EXPECT_EQ(E.Modos[3], m);
  }
  EXPECT_TRUE(E.CambiarModo(2));
  EXPECT_EQ(E.Modos[2], 1);
  EXPECT_TRUE(E.SoloPositivos(2));
  EXPECT_TRUE(E.CambiarModo(2));
  EXPECT_FALSE(E.SoloPositivos(2));
  EXPECT_FALSE(E.Seleccionable(0));  // header
  EXPECT_FALSE(E.Seleccionable(1));  // kind 7
  EXPECT_TRUE(E.Seleccionable(2));
  EXPECT_FALSE(E.CambiarModo(1));
  // A bar: the header and "Punto cdg" (6) cannot be chosen; lengths and
  // masses refuse a minus, the external moment takes one.
  E.Construir(F.Acoplador->GetNodo());
  const int cdg = Fila(E, F.Acoplador, "Punto cdg");
  EXPECT_EQ(E.Tipo(cdg), 6);
  EXPECT_FALSE(E.Seleccionable(cdg));
  EXPECT_TRUE(E.SoloPositivos(Fila(E, F.Acoplador, "Longitud")));
  EXPECT_FALSE(E.SoloPositivos(Fila(E, F.Acoplador, "Par Externo")));
  EXPECT_EQ(E.NumeroFilas(), 6);
}

TEST_F(FilasEditor, PuntoCdgSeEligeDelMenuPorSuNodo) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TEditorEntidades E;
  E.Construir(F.Acoplador->GetNodo());
  const int cdg = Fila(E, F.Acoplador, "Punto cdg");
  const std::vector<TElementoMenuPropiedades> Items = E.ElementosMenuPropiedades(cdg);
  ASSERT_EQ(Items.size(), 2u);
  EXPECT_EQ(Items[0].Nombre, "Punto A");
  EXPECT_EQ(Items[0].Nodo, F.A->GetNodo());
  EXPECT_EQ(Items[1].Nombre, "Punto B");
  EXPECT_EQ(Items[1].Nodo, F.B->GetNodo());
  ASSERT_TRUE(E.ElegirElemento(cdg, Items[1]));
  EXPECT_EQ(F.Acoplador->PuntoCdg, F.B);
  // A coupler point on the bar is offered after the ends.
  TNodoArbol* NP = CrearPuntoAsociado(F.Acoplador->GetNodo());
  EXPECT_EQ(E.ElementosMenuPropiedades(cdg).size(), 3u);
  EXPECT_EQ(E.ElementosMenuPropiedades(cdg)[2].Nodo, NP);
  // The coupler point's base is one of its carrier's ends; the row shows
  // the point's own name.
  E.Construir(NP);
  const std::vector<TElementoMenuPropiedades> Bases = E.ElementosMenuPropiedades(1);
  ASSERT_EQ(Bases.size(), 2u);
  EXPECT_EQ(Bases[0].Nodo, F.A->GetNodo());
  EXPECT_EQ(Bases[1].Nodo, F.B->GetNodo());
  ASSERT_TRUE(E.ElegirElemento(1, Bases[1]));
  EXPECT_EQ(E.Valor(1), "A");
  E.ActualizarTextos();
  EXPECT_EQ(E.Valor(1), "B");
  EXPECT_EQ(static_cast<TPuntoAsociado*>(NP->GetDatos())->PuntoBase, 1);
}

// Every typed row of every entity the factories build, in each of its
// modes: committing the text shown leaves every typed value of the entity,
// in every mode, as it was.
namespace {
std::vector<Real> ValoresTecleados(TEntidad& E) {
  std::vector<Real> r;
  for (int i = 1; i <= E.GetNumeroPropiedades(); ++i) {
    const int t = E.GetTipoPropiedad(i);
    if (!TipoTecleado(t)) continue;
    for (int m = 0; m < ModosFila(t); ++m) {
      Real v = 0;
      EXPECT_TRUE(TextoAReal(E.GetValorPropiedad(i, m), v)) << E.GetNombrePropiedad(i, m);
      r.push_back(v);
    }
  }
  return r;
}
}  // namespace

TEST_F(FilasEditor, CadaFilaTecleadaVuelveAlMismoValor) {
  TMontaje M;
  TCuatroBarrasMontado F;
  ASSERT_TRUE(M.CrearTodasLasEntidades(F));
  M.ResolverPosicion(0);

  TEditorEntidades E;
  int Filas = 0;
  for (TNodoArbol* N = M.Arbol.GetPrimero(); N; N = N->GetSiguiente()) {
    E.Construir(N);
    for (int f = 0; f < E.NumeroFilas(); ++f) {
      const int t = E.Tipo(f);
      if (!TipoTecleado(t)) continue;
      TEntidad& Ent = *E.Entidad(f);
      const std::vector<Real> Antes = ValoresTecleados(Ent);
      for (int m = 0; m < ModosFila(t); ++m) {
        SCOPED_TRACE(Ent.GetNombreCompleto() + " / " + E.Titulo(f) + " / mode " + std::to_string(m));
        E.Modos[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(m);
        E.ActualizarTextos();
        ASSERT_EQ(E.Confirmar(f, E.Valor(f)), TResultadoConfirmacion::Confirmado) << E.Valor(f);
        const std::vector<Real> Despues = ValoresTecleados(Ent);
        ASSERT_EQ(Despues.size(), Antes.size());
        for (std::size_t k = 0; k < Antes.size(); ++k)
          EXPECT_NEAR(static_cast<double>(Despues[k]), static_cast<double>(Antes[k]), 1e-12) << k;
        ++Filas;
      }
    }
  }
  EXPECT_GT(Filas, 100);
}
