#pragma once
// Small concrete entities for the model tests: a link, a coupler-like point
// and a recording group, standing in for the classes that later parts of the
// model bring, plus the board framing every drawing check uses.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "EntidadSinFilas.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnLienzoGrabador.h"
#include "UnMatematicas.h"
#include "UnNombres.h"
#include "UnParametrosPizarra.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEslabon.h"
#include "UnTListaEntidades.h"
#include "UnTMecanismo.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPuntoExtremo.h"
#include "UnTPuntoFijo.h"

// A link with an optional end point (as a segment answers it), an optional
// null flag (as an eccentricity), and a hit-test answer.
class TEslabonPrueba : public TEslabon {
public:
  using TEslabon::TEslabon;

  TPunto* Extremo = nullptr;
  bool Nula = false;
  bool ConApoyo = false;
  bool Contiene = true;
  std::vector<std::string>* Diario = nullptr;  // records DibujarNombre

  int GetNumeroVariables() const override { return 0; }
  int GetTipoVariable(int) const override { return 1; }
  std::string GetNombreVariable(int) const override { return ""; }
  Real GetValorVariable(int) const override { return 0; }
  void SetValorVariable(int, Real) override {}
  int GetTipoEntidad() const override { return 0; }
  std::string GetNombreTipo() const override { return "Barra"; }
  bool TieneApoyo() const override { return ConApoyo; }
  void ResolverEquilibrio(int) override {}
  bool GetNula() const override { return Nula; }
  void SetNula(bool Valor) override { Nula = Valor; }
  void GetExtremoLocal(int i, VerticeContorno& Registro) const override {
    if (i == 1) {
      if (!Extremo) return;
      Registro.Punto = Extremo;
      Registro.Polar = Vector(Longitud, 0);
      Registro.Local = Vector(Longitud, 0);
      return;
    }
    TEslabon::GetExtremoLocal(i, Registro);
  }
  bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const override {
    if (EncadenadoPrevio) return TEslabon::ContienePunto(Posicion, Punto, Escala, Tolerancia);
    return Contiene;
  }
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override {
    TEslabon::DibujarNombre(Lienzo, Posicion, Color);
    if (Diario) Diario->push_back(GetNombre());
  }
};

// A bar-like link whose end joint has its own force and partner.
class TBarraPrueba : public TEslabonPrueba {
public:
  using TEslabonPrueba::TEslabonPrueba;
  TPunto* SocioExtremo = nullptr;
  TVector FuerzaExtremo{};
  TVector GetFuerzaEnlaceEnPunto(int Posicion, const TPunto* Punto) const override {
    if (Punto && Punto == SocioExtremo) return FuerzaExtremo;
    return TEslabon::GetFuerzaEnlaceEnPunto(Posicion, Punto);
  }
};

// A point fixed on its parent link at a polar position from the link's
// origin (Base 0); seen from the link's end (Base 1) with the angle measured
// from the direction end -> origin, as coupler points answer.
class TPuntoAsociadoPrueba : public TPuntoExtremo {
public:
  using TPuntoExtremo::TPuntoExtremo;

  TVector Relativa{};  // (distance, angle) from the origin
  Real LongitudPortador = 0;
  int Resoluciones = 0;

  TNodoArbol* GetNodoPortador() const override { return Nodo ? Nodo->GetPadre() : nullptr; }
  TVector GetPosicionRelativa(int Base) const override {
    if (Base == 0) return Relativa;
    const TVector P = PolarACartesiano(Relativa);
    const TVector DesdeExtremo = Vector(P.X - LongitudPortador, P.Y);
    // Direction end -> origin is pi in the link frame.
    return Vector(ModuloVector(DesdeExtremo), NormalizarAngulo(AnguloVector(DesdeExtremo) - Pi));
  }
  void ResolverAsociado(int Posicion, bool PosicionValida, bool CinematicaValida,
                        bool Bloqueada) override {
    ++Resoluciones;
    MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  }
};

// One call of the recording group.
struct TLlamadaGrupo {
  int Posicion;
  TNodoArbol* Nodo;
  bool PosicionValida;
  bool CinematicaValida;
  bool Bloqueada;
};

class TGrupoPrueba : public TMecanismo {
public:
  using TMecanismo::TMecanismo;

  std::vector<TLlamadaGrupo> Resoluciones;
  std::vector<TNodoArbol*> Dinamicas;
  TNodoArbol* Referencia = nullptr;
  // Parts it collects after itself.
  std::vector<TEntidad*> Partes;
  // Entities whose destruction state it saw while they were being forgotten.
  std::vector<bool> DestruyendoseVisto;

  void Resolver(int Posicion, TNodoArbol* Desde, bool PV, bool CV, bool B) override {
    Resoluciones.push_back({Posicion, Desde, PV, CV, B});
    MarcarResuelta(Posicion, PV, CV, B);
  }
  void ResolverDinamica(int Posicion, TNodoArbol* Desde) override {
    Dinamicas.push_back(Desde);
    MarcarDinamicaValida(Posicion);
  }
  TNodoArbol* GetNodoReferencia() const override { return Referencia; }
  void Recolectar(TListaEntidad& Lista) override {
    if (Recolectada) return;
    TMecanismo::Recolectar(Lista);
    for (TEntidad* E : Partes) AgregarSinRepetir(Lista, E);
  }
  void OlvidarEntidad(TEntidad* Entidad) override {
    DestruyendoseVisto.push_back(Entidad->GetDestruyendose());
    std::erase(Partes, Entidad);
  }

  int GetNumeroPropiedades() const override { return 0; }
  int GetTipoPropiedad(int) const override { return 0; }
  std::string GetNombrePropiedad(int, int) const override { return ""; }
  std::string GetValorPropiedad(int, int) const override { return ""; }
  void SetValorPropiedad(int, int, const std::string&) override {}
  int GetNumeroVariables() const override { return 0; }
  int GetTipoVariable(int) const override { return 1; }
  std::string GetNombreVariable(int) const override { return ""; }
  Real GetValorVariable(int) const override { return 0; }
  void SetValorVariable(int, Real) override {}
  int GetTipoEntidad() const override { return 13; }
  void EscribirDatos(TFicheroDatos&) const override {}
  void LeerDatos(TFicheroDatos&) override {}
  std::string GetNombre() const override { return ""; }
  std::string GetNombreTipo() const override { return "Grupo"; }
  std::string GetNombreCompleto() const override { return GetNombreTipo(); }
};

// The four-bar-shaped tree: R (19) with S1 (12) -> L2 (3), A (13) -> L3 (3),
// B (13) -> L4 (3), S4 (12). Links are registered after a stand-in for the
// frame link, so L2 is link "2"; L2 and L4 rest on the supports.
struct TCuatroBarras {
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  // Owned here, not by the container: it is no component.
  TEslabonPrueba Marco{nullptr, 0, nullptr};
  // The registry's lists.
  const TListaEntidad& Eslabones = ListaEntidades().Eslabones();
  const TListaEntidad& Puntos = ListaEntidades().Puntos();
  std::map<std::string, TNodoArbol*> Nodos;
  TGrupoPrueba* R = nullptr;
  TApoyo *S1 = nullptr, *S4 = nullptr;
  TPuntoExtremo *A = nullptr, *B = nullptr;
  TEslabonPrueba *L2 = nullptr, *L3 = nullptr, *L4 = nullptr;

  TCuatroBarras() {
    ListaEntidades().AgregarEslabonFijo(&Marco);
    Contenedor.AsociarArbol(Arbol);
    TNodoArbol* NR = Nodo("R", nullptr, codigoMec4Barras);
    R = Entidad<TGrupoPrueba>(NR);
    S1 = Entidad<TApoyo>(Nodo("S1", NR, codigoApoyo));
    L2 = Eslabon(Nodo("L2", Nodos["S1"], codigoBarra));
    A = Punto(Nodo("A", NR, codigoPuntoExtremo));
    L3 = Eslabon(Nodo("L3", Nodos["A"], codigoBarra));
    B = Punto(Nodo("B", NR, codigoPuntoExtremo));
    L4 = Eslabon(Nodo("L4", Nodos["B"], codigoBarra));
    S4 = Entidad<TApoyo>(Nodo("S4", NR, codigoApoyo));
    L2->ConApoyo = L4->ConApoyo = true;
  }
  // The tree frees its entities through the container, which takes them out
  // of the registry.
  ~TCuatroBarras() {
    Contenedor.AsociarArbol(Arbol);
    Arbol.Vaciar();
    ListaEntidades().Eliminar(&Marco);
  }

  TNodoArbol* Nodo(const std::string& Nombre, TNodoArbol* Padre, int Codigo) {
    return Nodos[Nombre] = Arbol.Agregar(Padre, Codigo);
  }
  template <typename T>
  T* Entidad(TNodoArbol* N) {
    T* E = Contenedor.Crear<T>(0, N);
    N->SetDatos(E);
    return E;
  }
  template <typename T = TEslabonPrueba>
  T* Eslabon(TNodoArbol* N) {
    auto* E = Entidad<T>(N);
    ListaEntidades().AgregarEslabon(E);
    return E;
  }
  template <typename T = TPuntoExtremo>
  T* Punto(TNodoArbol* N) {
    auto* E = Entidad<T>(N);
    ListaEntidades().AgregarPunto(E);
    return E;
  }
  std::string NombreDe(const TNodoArbol* N) const {
    for (const auto& [Nombre, Nodo] : Nodos)
      if (Nodo == N) return Nombre;
    return "?";
  }
};

// Board framing of the drawing checks: printer factor 1, position scale 50
// px/unit, focus (-2, 2), zoom 1, so world (0, 0) is pixel (100, 100) and
// world (1, 1) is pixel (150, 50). Velocity 10, acceleration 5, force 10
// px/unit. The relative frame is off, the cycle empty, the counters reset.
class PruebaModelo : public ::testing::Test {
protected:
  void SetUp() override {
    Restablecer();
    TParametrosPizarra& P = ParametrosPizarra();
    P.FactorImpresion = 1;
    P.Focos[0] = Vector(-2, 2);
    P.Zooms[0] = 1;
    P.Escalas[0] = {50, 10, 5, 10};
  }
  void TearDown() override { Restablecer(); }

  static void Restablecer() {
    EnganchesPizarra() = {};
    ParametrosPizarra().Inicializar();
    TMovimientoRelativo& M = MovimientoRelativo();
    M.Desactivar();
    M.VistaPermite = true;
    M.EslabonReferencia = nullptr;
    M.OrigenEslabon = nullptr;
    M.PuntoReferencia = nullptr;
    M.Instalar();
    DefinicionCiclo() = TDefinicionCiclo{};
    ReiniciarContadores();
    NodoMecanismo = nullptr;
  }

  TLienzoGrabador Lienzo;
};

// The calls of one kind.
inline std::vector<TLlamadaLienzo> De(const TLienzoGrabador& L, TOperacionLienzo Op) {
  return L.LlamadasDe(Op);
}

inline Real Rad(Real Grados) {
  return Grados * Pi / 180;
}

// Angles compare as turns: the groups store some past 2 pi.
inline void EsperarAngulo(Real Real_, Real Grados, Real Tolerancia = 1e-9L) {
  EXPECT_NEAR(static_cast<double>(NormalizarAnguloSimetrico(Real_ - Rad(Grados))), 0,
              static_cast<double>(Tolerancia))
      << static_cast<double>(Real_ * 180 / Pi) << " against " << static_cast<double>(Grados);
}

inline void EsperarVector(TVector Real_, TVector Esperado, long double Tolerancia = 1e-12L) {
  EXPECT_NEAR(static_cast<double>(Real_.X), static_cast<double>(Esperado.X),
              static_cast<double>(Tolerancia));
  EXPECT_NEAR(static_cast<double>(Real_.Y), static_cast<double>(Esperado.Y),
              static_cast<double>(Tolerancia));
}
