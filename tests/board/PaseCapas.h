#pragma once
// The layers' drawing pass on the headless board: the layers world of
// MundoCapas.h on a 1000 x 700 recording board in the Editor view, framed as
// the fixture's figures assume (slot 0: position scale 50, velocity 5,
// acceleration 0.5, force 5, zoom 1, focus (-2, 9)), the relative centres'
// links taken from the layers, and the recording canvas measuring 0.5 h per
// character and h high for a font of size h. Then O2 is at (100, 450), A at
// (175, 320), B at (503, 200), O4 at (500, 450), C at (764, 52) and O6 at
// (800, 350).
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MundoCapas.h"
#include "PizarraPrueba.h"
#include "UnCIRs.h"
#include "UnDibujoCapas.h"
#include "UnLienzoGrabador.h"
#include "UnProveedorCapasCIR.h"
#include "UnTDefinicionCiclo.h"
#include "UnTPreferencias.h"

class TPaseCapas {
 public:
  TEntornoPizarra Entorno;
  TMundoCapas W;
  TPizarraPrueba Pizarra{TTamano{1000, 700}};
  TProveedorCapasCIR Proveedor{W.Filtros};
  // The main window's view and current position, as the mapping sees them.
  TVistaPizarra Vista = TVistaPizarra::vistaEditor;
  int Posicion = 0;
  bool CicloCalculado = false;

  TPaseCapas() : ciclo{DefinicionCiclo().NumeroPosiciones, DefinicionCiclo().LongitudCiclo} {
    InstalarProveedorEslabonesCIR(&Proveedor);
    EnganchesPizarra().VistaActual = [this] { return Vista; };
    EnganchesPizarra().PosicionActual = [this] { return Posicion; };
    TParametrosPizarra& P = ParametrosPizarra();
    P.FactorImpresion = 1;
    P.Zooms[0] = 1;
    P.Escalas[0] = {50, 5, 0.5, 5};
    P.Focos[0] = Vector(-2, 9);
    P.OrigenPoligonoFuerzas = nullptr;
    Pizarra.Pantalla.MedidorGuion.Funcion = [](const TFuente& F,
                                               const std::string& T) -> std::optional<TTamano> {
      int Caracteres = 0;
      for (unsigned char c : T) Caracteres += (c & 0xC0) != 0x80;
      return TTamano{Caracteres * F.Tamano / 2, F.Tamano};
    };
    DefinicionCiclo().NumeroPosiciones = 1;
    DefinicionCiclo().LongitudCiclo = 0;
  }
  ~TPaseCapas() {
    DefinicionCiclo().NumeroPosiciones = ciclo[0];
    DefinicionCiclo().LongitudCiclo = ciclo[1];
    ModoColor = 0;
  }
  TPaseCapas(const TPaseCapas&) = delete;
  TPaseCapas& operator=(const TPaseCapas&) = delete;

  TFiltrosGraficos& Filtros() { return W.Filtros; }
  TLienzoGrabador& Lienzo() { return Pizarra.Pantalla; }

  // The fixture solved at position 0 with its instant centres.
  void Fixture() {
    W.Fixture();
    Centros(0);
  }
  void CuatroBarras() {
    W.CuatroBarras();
    Centros(0);
  }
  // The instant centres of a solved position.
  void Centros(int P) {
    if (CIRsRelativos().GetNumeroPosiciones() != W.F.Manivela->GetNumeroPosiciones())
      DimensionarCIRs(W.F.Manivela->GetNumeroPosiciones());
    CalcularCIRsAbsolutos(P);
    CalcularCIRsRelativos(P);
  }
  // A cycle of N positions with the crank at Inicio + (i - 1) * Paso degrees,
  // solved as the generator leaves it: positions 1 .. N computed.
  void Ciclo(int N, Real Inicio, Real Paso) {
    W.M->SetNumeroPosiciones(N + 1);
    DefinicionCiclo().NumeroPosiciones = N + 1;
    DimensionarCIRs(N + 1);
    for (int i = 1; i <= N; ++i) {
      TMontaje::Motor(i, (Inicio + (i - 1) * Paso) * Pi / 180, 10, 0);
      W.M->ResolverPosicion(i);
      Centros(i);
    }
    TMontaje::Motor(0, Pi / 3, 10, 0);
    W.M->ResolverPosicion(0);
    Centros(0);
    DefinicionCiclo().LongitudCiclo = N;
    CicloCalculado = true;
  }

  // Only these layers shown (with every layer above them).
  void SoloCapas(std::initializer_list<TCapaGrafica> Capas) {
    for (int c = 0; c < NumeroCapas; ++c)
      Filtros().EstablecerVisibilidadCapa(static_cast<TCapaGrafica>(c), false);
    for (TCapaGrafica C : Capas)
      for (int c = C; c >= 0; c = PadreCapa(static_cast<TCapaGrafica>(c)))
        Filtros().EstablecerVisibilidadCapa(static_cast<TCapaGrafica>(c), true);
  }
  void Capa(TCapaGrafica C, bool Visible) { Filtros().EstablecerVisibilidadCapa(C, Visible); }

  TContextoDibujo Contexto() {
    TContextoDibujo C;
    C.Posicion = Posicion;
    C.Vista = Vista;
    C.CicloCalculado = CicloCalculado;
    C.CurvasOfrecidas = Filtros().GetSolapasOfrecidas()[solapaCurvas];
    const TMovimientoRelativo& R = MovimientoRelativo();
    C.ModoRelativo = R.ObtenerModo();
    C.AnguloReferencia = R.ObtenerAnguloReferencia(Posicion);
    C.OrigenReferencia = R.ObtenerPosicionOrigen(Posicion);
    const TPreferencias& Pr = Preferencias();
    C.ColorCandidato = static_cast<TColores>(Pr.GetColorCandidato());
    C.ColorSeleccion = static_cast<TColores>(Pr.GetColorSeleccion());
    C.ColorRoto = static_cast<TColores>(Pr.GetColorRoto());
    C.Lienzo = &Pizarra.ObtenerLienzo();
    C.Rectangulo = Pizarra.ObtenerRectanguloDibujo();
    return C;
  }

  // What one pass records, from a canvas in its initial state.
  void Limpiar() {
    TLienzoGrabador& L = Lienzo();
    L.Limpiar();
    L.Pluma = TPluma{};
    L.Brocha = TBrocha{};
    L.Fuente = TFuente{};
    L.FondoTexto = TFondoTexto::ftTransparente;
  }
  std::vector<TLlamadaLienzo> Dibujar() {
    Limpiar();
    Filtros().DibujarCapas(Contexto());
    return Lienzo().Llamadas();
  }
  std::vector<TLlamadaLienzo> DibujarPoligonos() {
    Limpiar();
    Filtros().DibujarCapasPoligonos(Contexto());
    return Lienzo().Llamadas();
  }
  // What one call of a drawer records.
  std::vector<TLlamadaLienzo> Grabar(const std::function<void(const TContextoDibujo&)>& Dibujo) {
    Limpiar();
    Dibujo(Contexto());
    return Lienzo().Llamadas();
  }

  // The pixel of a world point (real, y down).
  static TVector Px(TVector Mundo) { return MundoAPixel(Mundo); }
  static TPuntoEntero Pt(TVector Mundo) { return VectorAPunto(MundoAPixel(Mundo)); }

 private:
  int ciclo[2];
};

// --- Reading the recording ------------------------------------------------------------------

inline std::vector<TLlamadaLienzo> De(const std::vector<TLlamadaLienzo>& L, TOperacionLienzo Op) {
  std::vector<TLlamadaLienzo> R;
  for (const TLlamadaLienzo& X : L)
    if (X.Operacion == Op) R.push_back(X);
  return R;
}

inline std::vector<std::string> Textos(const std::vector<TLlamadaLienzo>& L) {
  std::vector<std::string> R;
  for (const TLlamadaLienzo& X : L)
    if (X.Operacion == TOperacionLienzo::olEscribirTexto) R.push_back(X.Texto);
  return R;
}

// A straight piece: a MoverA followed by its LineaA (which records where it
// starts and ends).
struct TSegmentoGrabado {
  TPuntoEntero Desde, Hasta;
  TPluma Pluma;
};

inline std::vector<TSegmentoGrabado> Segmentos(const std::vector<TLlamadaLienzo>& L) {
  std::vector<TSegmentoGrabado> R;
  for (std::size_t i = 0; i + 1 < L.size(); ++i)
    if (L[i].Operacion == TOperacionLienzo::olMoverA &&
        L[i + 1].Operacion == TOperacionLienzo::olLineaA)
      R.push_back({L[i].Puntos[0], L[i + 1].Puntos.back(), L[i + 1].Pluma});
  return R;
}

inline std::vector<TSegmentoGrabado> Segmentos(const std::vector<TLlamadaLienzo>& L,
                                               TEstiloPluma Estilo) {
  std::vector<TSegmentoGrabado> R;
  for (const TSegmentoGrabado& S : Segmentos(L))
    if (S.Pluma.Estilo == Estilo) R.push_back(S);
  return R;
}

// Distance in pixels from P to the line through a recorded segment.
inline double DistanciaARecta(const TSegmentoGrabado& S, TVector P) {
  const double dx = S.Hasta.X - S.Desde.X, dy = S.Hasta.Y - S.Desde.Y;
  const double n = std::hypot(dx, dy);
  if (n == 0)
    return std::hypot(static_cast<double>(P.X) - S.Desde.X, static_cast<double>(P.Y) - S.Desde.Y);
  return std::fabs(dx * (static_cast<double>(P.Y) - S.Desde.Y) -
                   dy * (static_cast<double>(P.X) - S.Desde.X)) /
         n;
}

// The calls in A that are not in B (same operation, points, box and pen), in order.
inline bool MismaLlamada(const TLlamadaLienzo& X, const TLlamadaLienzo& Y) {
  return X.Operacion == Y.Operacion && X.Puntos == Y.Puntos && X.Rect == Y.Rect &&
         X.Texto == Y.Texto && X.Pluma == Y.Pluma && X.Brocha == Y.Brocha && X.Radio == Y.Radio;
}

inline std::vector<TLlamadaLienzo> Diferencia(const std::vector<TLlamadaLienzo>& A,
                                              const std::vector<TLlamadaLienzo>& B) {
  std::vector<TLlamadaLienzo> R;
  std::vector<bool> Usada(B.size(), false);
  for (const TLlamadaLienzo& X : A) {
    bool Hallada = false;
    for (std::size_t j = 0; j < B.size() && !Hallada; ++j)
      if (!Usada[j] && MismaLlamada(X, B[j])) Usada[j] = Hallada = true;
    if (!Hallada) R.push_back(X);
  }
  return R;
}
