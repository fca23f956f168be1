// Captions and switches of the kinds whose classes come later, through small
// named stand-ins: a moving slider with its guide line, coupler points on a
// bar and on that slider, a line with its reaction, a spring and a damper.
#include <gtest/gtest.h>

#include <string>

#include "../model/EntidadesPrueba.h"
#include "MundoCapas.h"
#include "UnCodigoEntidad.h"
#include "UnInterfacesEntidad.h"

namespace {

// A link with a name of its own (and, as a slider, its guide line).
class TEslabonNombrado : public TEslabonPrueba {
public:
  using TEslabonPrueba::TEslabonPrueba;
  std::string Nombre, Tipo = "Barra";
  TNodoArbol* Recta = nullptr;
  std::string GetNombre() const override { return Nombre; }
  std::string GetNombreTipo() const override { return Tipo; }
  TNodoArbol* GetNodoRecta() const override { return Recta; }
};

// A line: its origin is its parent node's point; it reports a reaction.
class TRectaPrueba final : public TEslabonNombrado, public InterfazReaccion {
public:
  using TEslabonNombrado::TEslabonNombrado;
  bool Reaccion = true, Curva = true;
  TNodoArbol* GetNodoPortador() const override { return nullptr; }
  TVector GetReaccion(int) const override { return {}; }
  bool GetReaccionVisible() const override { return Reaccion; }
  void SetReaccionVisible(bool V) override { Reaccion = V; }
  bool GetCurvaReaccionVisible() const override { return Curva; }
  void SetCurvaReaccionVisible(bool V) override { Curva = V; }
  void DibujarReaccion(TLienzo&, int, TColores, bool) override {}
  void DibujarTrazaReaccion(TLienzo&, int, TColores) override {}
};

class TBarraNombrada final : public TBarra {
public:
  using TBarra::TBarra;
  std::string Nombre;
  std::string GetNombre() const override { return Nombre; }
};

class TPuntoNombrado : public TPuntoExtremo {
public:
  using TPuntoExtremo::TPuntoExtremo;
  std::string Nombre;
  std::string GetNombre() const override { return Nombre; }
};

// A coupler point: carried by its parent node's link, with the two
// switches of the position-vector layers.
class TAsociadoNombrado final : public TPuntoNombrado {
public:
  using TPuntoNombrado::TPuntoNombrado;
  bool Vector = true, Expresion = true;
  TNodoArbol* GetNodoPortador() const override { return Nodo ? Nodo->GetPadre() : nullptr; }
  bool GetVectorPosicionVisible() const override { return Vector; }
  void SetVectorPosicionVisible(bool V) override { Vector = V; }
  bool GetExpresionPosicionVisible() const override { return Expresion; }
  void SetExpresionPosicionVisible(bool V) override { Expresion = V; }
};

// A spring or damper with its two force switches.
class TElementoPrueba final : public TSinFilas<TEntidadElemental> {
public:
  using TSinFilas::TSinFilas;
  std::string Nombre, Tipo;
  bool Fuerza = true, Traza = true;
  bool GetFuerzaVisible() const override { return Fuerza; }
  void SetFuerzaVisible(bool V) override { Fuerza = V; }
  bool GetTrazaVisible() const override { return Traza; }
  void SetTrazaVisible(bool V) override { Traza = V; }
  int GetTipoEntidad() const override { return 11; }
  std::string GetNombre() const override { return Nombre; }
  std::string GetNombreTipo() const override { return Tipo; }
  void Recolectar(TListaEntidad&) override {}
};

// R (20): C (13) -> slider 4 (8) -> coupler D (16); G (13) -> line R1 (7);
// H (13) -> bar 5 (3) -> coupler E (16); F (13), the bar's end; spring K1
// and damper C2 (17, 18) under a spring group.
struct TArbolPosterior {
  TMundoCapas W;
  TEslabonNombrado* S = nullptr;
  TRectaPrueba* L = nullptr;
  TBarraNombrada* B = nullptr;
  TAsociadoNombrado *D = nullptr, *E = nullptr;
  TElementoPrueba *K = nullptr, *Am = nullptr;

  template <typename T>
  T* Crear(TNodoArbol* Padre, int Codigo, const std::string& Nombre) {
    TNodoArbol* N = W.M->Arbol.Agregar(Padre, Codigo);
    T* X = W.M->Contenedor.Crear<T>(0, N);
    X->Nombre = Nombre;
    X->SetNumeroPosiciones(1);
    N->SetDatos(X);
    return X;
  }

  TArbolPosterior() {
    TNodoArbol* R = W.M->Arbol.Agregar(nullptr, codigoMecBielaManivela);
    auto* C = Crear<TPuntoNombrado>(R, codigoPuntoExtremo, "C");
    auto* G = Crear<TPuntoNombrado>(R, codigoPuntoExtremo, "G");
    auto* H = Crear<TPuntoNombrado>(R, codigoPuntoExtremo, "H");
    Crear<TPuntoNombrado>(R, codigoPuntoExtremo, "F");
    S = Crear<TEslabonNombrado>(C->GetNodo(), codigoDeslizaderaMovil, "4");
    L = Crear<TRectaPrueba>(G->GetNodo(), codigoRecta, "R1");
    L->Tipo = "Recta";
    S->Recta = L->GetNodo();
    D = Crear<TAsociadoNombrado>(S->GetNodo(), codigoPuntoAsociado, "D");
    B = Crear<TBarraNombrada>(H->GetNodo(), codigoBarra, "5");
    E = Crear<TAsociadoNombrado>(B->GetNodo(), codigoPuntoAsociado, "E");
    TNodoArbol* M = W.M->Arbol.Agregar(nullptr, codigoDiadaMuelleMovil);
    K = Crear<TElementoPrueba>(M, codigoMuelle, "1");
    K->Tipo = "Muelle";
    Am = Crear<TElementoPrueba>(M, codigoAmortiguador, "2");
    Am->Tipo = "Amortiguador";
    for (TEntidad* X : std::initializer_list<TEntidad*>{S, L, D, B, E, K, Am})
      W.Filtros.RegistrarEntidad(X);
  }

  const TNodoEntidadCapa& Nodo(TCapaGrafica Capa, const TEntidad* X) const {
    static const TNodoEntidadCapa Ninguno;
    const int i = W.Fila(Capa, X);
    EXPECT_GE(i, 0) << Capa;
    return i < 0 ? Ninguno : W.Filtros.GetNodosCapa(Capa)[static_cast<std::size_t>(i)];
  }
};

}  // namespace

TEST(TitulosCapas, SlidersCouplerPointsAndElements) {
  TArbolPosterior T;
  const struct {
    TCapaGrafica Capa;
    const TEntidad* Entidad;
    const char* Titulo;
  } Casos[] = {
      // The slider 4: origin C, guide line R1, that line's origin G.
      {cgVelocidades, T.S, "v (4,G)"},
      {cgDireccionesVelocidades, T.S, "GC"},
      {cgVectoresAbsolutosVelocidades, T.S, "v (C(R1))"},
      {cgVectoresAbsolutosAceleracionesTotales, T.S, "a (C(R1))"},
      {cgVectoresAbsolutosAceleracionesComponentes, T.S, "at (C(R1)) , an (C(R1))"},
      {cgVectoresRelativosVelocidades, T.S, "v (C(R1)C)"},
      {cgVectoresRelativosAceleracionesTotales, T.S, "a (C(R1)C)"},
      {cgVectoresRelativosAceleracionesComponentes, T.S, "at (C(R1)C)) , an (C(R1)C))"},
      // D on the slider: its names are G and C.
      {cgDireccionesAceleraciones, T.D, "GC"},
      {cgVectoresRelativosVelocidades, T.D, "v (GD) v (CD)"},
      {cgVectoresRelativosAceleracionesComponentes, T.D, "at (DG) , an (DG) , at (DC) , an (DC)"},
      // E on the bar 5 from H to F: its names are H and F.
      {cgDireccionesVelocidades, T.E, "HF"},
      {cgVectoresRelativosAceleracionesTotales, T.E, "a (FE) a (HE)"},
      {cgVectoresRelativosAceleracionesComponentes, T.E, "at (EH) , an (EH) , at (EF) , an (EF)"},
      {cgVectoresAbsolutosVelocidades, T.E, "v (E)"},
      {cgVectoresPuntos, T.E, "Punto E"},
      {cgDireccionesVelocidades, T.B, "HF"},
      // The line, the spring and the damper.
      {cgFijas, T.L, "Recta R1"},
      {cgReacciones, T.L, "R (R1)"},
      {cgFuerzasExternas, T.K, "F (K1)"},
      {cgFuerzasExternas, T.Am, "F (C2)"},
      {cgCurvasFuerzasExternas, T.Am, "Amortiguador 2"},
  };
  for (const auto& C : Casos) EXPECT_EQ(T.Nodo(C.Capa, C.Entidad).Titulo, C.Titulo);
  EXPECT_EQ(T.Nodo(cgEslabones, T.S).Icono, 27);
  EXPECT_EQ(T.Nodo(cgPuntos, T.D).Icono, 33);
  EXPECT_EQ(T.Nodo(cgElementosDinamicos, T.K).Icono, 34);
  EXPECT_EQ(T.Nodo(cgElementosDinamicos, T.Am).Icono, 35);
  EXPECT_EQ(T.Nodo(cgFijas, T.L).Icono, 26);
}

TEST(TitulosCapas, SwitchesOfLaterKinds) {
  TArbolPosterior T;
  TFiltrosGraficos& G = T.W.Filtros;
  const struct {
    TCapaGrafica Capa;
    TEntidad* Entidad;
    std::function<bool()> Campo;
  } Casos[] = {
      {cgVectoresPuntos, T.E, [&] { return T.E->Vector; }},
      {cgExpresionesPuntos, T.D, [&] { return T.D->Expresion; }},
      {cgFuerzasExternas, T.K, [&] { return T.K->Fuerza; }},
      {cgCurvasFuerzasExternas, T.Am, [&] { return T.Am->Traza; }},
      {cgElementosDinamicos, T.K, [&] { return T.K->Dibujable; }},
      {cgReacciones, T.L, [&] { return T.L->Reaccion; }},
      {cgCurvasReacciones, T.L, [&] { return T.L->Curva; }},
      {cgFijas, T.L, [&] { return T.L->SimboloDibujable; }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Capa);
    EXPECT_EQ(T.Nodo(C.Capa, C.Entidad).IndiceEstado, 1);
    EXPECT_TRUE(G.AlternarInterruptor(C.Capa, T.W.Fila(C.Capa, C.Entidad)));
    EXPECT_FALSE(C.Campo());
    EXPECT_EQ(T.Nodo(C.Capa, C.Entidad).IndiceEstado, 2);
  }
}
