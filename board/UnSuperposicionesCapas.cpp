/*
 * Draws the board's overlay layers for one drawing context: reference systems, scale bars, the
 * motor information text, absolute and relative instant centres, Kennedy lines, the equilibrating
 * action, and curves over the cycle. Each TFiltrosGraficos method takes its layer's colour and
 * walks that layer's entity nodes, keeping the entities whose class and layer toggle fit. Many
 * methods also check the entity's state at the context's position. Curves over the cycle go
 * through DibujarCurvaCiclo, which refills the shared PuntosCanvas and ValidezPuntosCanvas lists
 * for each curve. Relative centres are looked up pairwise through BuscarCIRRelativo, whose
 * ordering of the two links decides which record fields belong to which link.
 */
#include "UnSuperposicionesCapas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "UnAccesoCanvas.h"
#include "UnAuxiliar.h"
#include "UnCIRs.h"
#include "UnDibujoCapas.h"
#include "UnDimensiones.h"
#include "UnFiltrosGraficos.h"
#include "UnInterfacesEntidad.h"
#include "UnInterruptoresCapas.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"

// Captions indexed by TMagnitudEscala. The bar drawn for a magnitude shows its entry beside it.
const std::array<std::string_view, NumeroMagnitudes> EscalaGrafica = {
    "Posición [u]", "Velocidad [u/s]", "Aceleración [u/s²]", "Fuerza [uF]"};

Real RedondearDivision(Real X) {
  if (Iguales(0, X)) return 0;
  if (X >= 1) return std::round(X);
  return 1 / std::round(1 / X);
}

// Label of tick N for division K. With K = 3, tick 4 reads 12. With K = 1/3, D is 3, so tick 6
// reads 2 and tick 4 reads 4/3.
std::string TextoEscala(int N, Real K) {
  if (N == 0) return "0";
  if (K >= 1) return std::to_string(std::llround(K * N));
  const long long D = std::llround(1 / K);
  if (D != 0 && N % D == 0) return std::to_string(N / D);
  return std::to_string(N) + "/" + std::to_string(D);
}

// Board angles are world angles measured from the context's reference angle.
Real AnguloPizarra(const TContextoDibujo& Contexto, Real AnguloMundo) {
  return AnguloMundo - Contexto.AnguloReferencia;
}

namespace {

TPuntoEntero Pixel(TVector Mundo) {
  return VectorAPunto(MundoAPixel(Mundo));
}

// A pixel point moved by a real pixel vector with y up.
TVector MasPixel(TVector P, TVector V) {
  // Example: P (10, 10) plus V (2, 3) gives (12, 7), because pixel y grows downward.
  return Vector(P.X + V.X, P.Y - V.Y);
}

bool PosicionYCinematica(const TEntidad& E, int Posicion) {
  // True only when the entity has a valid position and valid kinematics there and is not locked.
  const TEstadoPosicion S = EstadoEnPosicion(E, Posicion);
  return S.PosicionValida && S.CinematicaValida && !S.Bloqueada;
}

bool Interruptor(TCapaGrafica Capa, const TEntidad& E) {
  bool Valor = false;
  // A toggle that cannot be read counts as off.
  return LeerInterruptorCapa(Capa, E, Valor) && Valor;
}

TColores ColorDe(const TFiltrosGraficos& F, TCapaGrafica Capa) {
  return static_cast<TColores>(F.ObtenerColorCapa(Capa));
}

// One curve over cycle positions 1 .. LongitudCiclo at indices 0 .. L - 1 of
// the shared working lists, sized to exactly L, so that no curve draws what
// another left there. Valida(n) is asked first; PuntoEn(n) (real pixels) only
// for the valid positions.
template <typename TPuntoEn, typename TValida>
void DibujarCurvaCiclo(TLienzo& Lienzo, TPuntoEn PuntoEn, TValida Valida, TColores Color,
                       TColores Relleno, TEstiloPluma Estilo, bool Marcas) {
  // The cycle length comes from the cycle definition. With no positions, nothing is drawn.
  const int L = DefinicionCiclo().LongitudCiclo;
  if (L <= 0) return;
  // The working lists are resized only when either size differs from L.
  if (static_cast<int>(PuntosCanvas.size()) != L ||
      static_cast<int>(ValidezPuntosCanvas.size()) != L)
    DimensionarPuntosCanvas(L);
  for (int n = 1; n <= L; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    // Valida runs before PuntoEn for the same n. Some callers fill a shared record in Valida that
    // their PuntoEn then reads.
    const bool Cuenta = Valida(n);
    ValidezPuntosCanvas[i] = Cuenta;
    // An invalid position keeps a default point and is flagged false, so its coordinates are never
    // computed.
    PuntosCanvas[i] = Cuenta ? VectorAPunto(PuntoEn(n)) : TPuntoEntero{};
  }
  DibujarCurva(Lienzo, PuntosCanvas, ValidezPuntosCanvas, Color, Relleno, Estilo, true, Marcas);
}

// A link's absolute centre at a position, and, when it is at infinity, the
// direction of the lines through it (world radians): across a slider's guide,
// else across the velocity of the link's origin point.
struct TCentroKennedy {
  const TEslabon* Eslabon;
  TVector Centro;
  bool Infinito;
  // Set only when Infinito is true; otherwise it stays 0.
  Real Direccion;
};

TCentroKennedy CentroKennedy(const TEslabon& L, int Posicion) {
  TCentroKennedy K{&L, L.GetCIR(Posicion), L.GetCIREnInfinito(Posicion), 0};
  if (K.Infinito) {
    // For a slider the lines run perpendicular to its guide. Otherwise they run perpendicular to
    // the origin point's velocity, and with no origin point the angle of a zero vector is used.
    if (dynamic_cast<const InterfazDeslizadera*>(&L)) {
      K.Direccion = L.GetAnguloGuia(Posicion) + Pi / 2;
    } else {
      const TPunto* O = L.GetPuntoOrigen();
      K.Direccion = AnguloVector(O ? O->GetVelocidad(Posicion) : TVector{}) + Pi / 2;
    }
  }
  return K;
}

// A relative centre that a Kennedy triple may go through.
bool CentroUtil(const TCIRRelativo& R) {
  // A centre that is invalid, not computable or at infinity gives no point for a Kennedy line.
  return R.Valido && R.Calculable && !R.EnInfinito;
}

}  // namespace

// --- Reference systems, scale bars, information ---------------------------------------------

void TFiltrosGraficos::DibujarSistemaReferencia(const TContextoDibujo& Contexto, TCapaGrafica Capa,
                                                TVector Origen, const std::string& Nombre,
                                                Real Angulo) const {
  TLienzo& L = LienzoContexto(Contexto);
  // The arrows' length in pixels is the view's position scale.
  const int Largo = TruncarCoordenada(
      ParametrosPizarra().ObtenerEscala(Contexto.Vista, TMagnitudEscala::magnitudPosicion));
  TPuntoEntero P = Pixel(Origen);
  // These bounds keep both arrows on the board with 32-pixel margins: the X arrow reaches Largo to
  // the right and the Y arrow reaches Largo upward. Example: a width of 800 and Largo 100 allow x
  // from 32 to 668.
  const int X0 = 32, X1 = Contexto.Rectangulo.Ancho() - 32 - Largo;
  const int Y0 = Largo + 32, Y1 = Contexto.Rectangulo.Alto() - 32;
  TColores Color = ColorDe(*this, Capa);
  // An origin outside the bounds is clamped to them and drawn in rose instead of the layer colour.
  if (P.X < X0 || P.X > X1 || P.Y < Y0 || P.Y > Y1) {
    P.X = std::max(X0, std::min(P.X, X1));
    P.Y = std::max(Y0, std::min(P.Y, Y1));
    Color = colorRose;
  }
  // The X axis lies at Angulo and the Y axis a quarter turn (π/2) beyond it.
  DibujarFlechaEtiquetada(L, P, Vector(Largo, Angulo), Color, Nombre, "X");
  DibujarFlechaEtiquetada(L, P, Vector(Largo, Angulo + Pi / 2), Color, Nombre, "Y");
}

void TFiltrosGraficos::DibujarEscalaGrafica(const TContextoDibujo& Contexto, TCapaGrafica Capa,
                                            TMagnitudEscala Magnitud) {
  TParametrosPizarra& P = ParametrosPizarra();
  // In the Polígonos view the bar is framed by its magnitude's polygon.
  P.SolapaPoligonos = static_cast<std::uint8_t>(Magnitud);
  const Real E = P.ObtenerEscala(Contexto.Vista, Magnitud);
  const Real Z = P.ObtenerZoom(Contexto.Vista);
  const int W = Contexto.Rectangulo.Ancho();
  const int H = Contexto.Rectangulo.Alto();
  // The division in world units is chosen so that six divisions span half the board. Example: W =
  // 1200 at Z·E = 2 pixels per unit gives 1200 / 24 = 50, so K = 50, S = 100 pixels and the bar is
  // 600 pixels long.
  const Real K = RedondearDivision(W / (Z * E * 12));
  // A board too narrow for one division gets no bar.
  if (K == 0) return;
  // The count rises before Cy is computed, so each bar in this count sits one step of (label gap +
  // 4G) above the previous one, and the first sits one step above the bottom.
  ++escalasDibujadas;
  const Real S = Z * E * K;
  const int G = AltoEscalaGrafica() / 2;
  const int Cx = W / 2;
  const int Cy = H - (DistanciaEtiqueta() + 4 * G) * escalasDibujadas;
  const TColores Color = ColorDe(*this, Capa);
  const TColor Tinta = ColorPaletaSegunModo(Color);

  TLienzo& L = LienzoContexto(Contexto);
  L.Pluma = TPluma{Tinta, 1, TEstiloPluma::epSolida};
  L.Brocha = TBrocha{ColorPaletaSegunModo(colorWhite), TEstiloBrocha::ebSolida};
  // A white frame six divisions wide, centred on Cx.
  const int Izquierda = TruncarCoordenada(Cx - 3 * S);
  L.Rectangulo(Rectangulo(Izquierda, Cy - G, Izquierda + TruncarCoordenada(6 * S), Cy + G));
  L.Brocha = TBrocha{Tinta, TEstiloBrocha::ebSolida};
  // Even divisions fill the lower half and odd ones the upper half, which staggers the bar.
  for (int i = 0; i < 6; ++i) {
    const int Desde = TruncarCoordenada(Cx + (i - 3) * S);
    const int Hasta = TruncarCoordenada(Cx + (i - 2) * S);
    L.LlenarRectangulo(i % 2 == 0 ? Rectangulo(Desde, Cy, Hasta, Cy + G)
                                  : Rectangulo(Desde, Cy - G, Hasta, Cy));
  }
  // Seven tick labels, for 0 to 6 divisions, go below the bar.
  for (int n = 0; n <= 6; ++n)
    DibujarEtiqueta(L, TPuntoEntero{TruncarCoordenada(Cx + (n - 3) * S), Cy + DistanciaEtiqueta()},
                    4, TextoEscala(n, K), "", AlturaTextoEscala(), Color);
  // The magnitude caption goes left of the bar.
  DibujarEtiqueta(L, TPuntoEntero{TruncarCoordenada(Cx - 3 * S - DistanciaEtiqueta()), Cy}, 5,
                  std::string(EscalaGrafica[static_cast<std::size_t>(Magnitud)]), "",
                  AlturaTextoEscala(), Color);
}

std::string TFiltrosGraficos::TextoInformacion(const TContextoDibujo& Contexto) const {
  // Lines are split at '\r'. The leading one leaves the first line blank, and each '\r\r' leaves a
  // blank line between groups.
  std::string T = "\r";
  const TEntidadMotora& M = EntidadMotora();
  const int i = Contexto.Posicion;
  const TEntidad* Motor = M.GetNodo() ? M.GetNodo()->GetDatos() : nullptr;
  // Motor values appear only when a motor entity exists and the position is within its positions.
  // The selection line is always added.
  if (Motor && i >= 0 && i < M.GetNumeroPosiciones()) {
    auto Valor = [](Real X) { return RealATexto(4, X); };
    const bool Rotativo = M.EsRotativo();
    T += "Tiempo: " + Valor(M.GetTiempo(i)) + "\r\r";
    T += "\r" + Motor->GetNombreCompleto() + "\r";
    // A rotary motor's position is converted from radians to degrees for display.
    if (Rotativo)
      T += "  Posicion: " + Valor(M.GetPosicion(i) * 180 / Pi) + " " + "°" + "\r";
    else
      T += "  Posicion: " + Valor(M.GetPosicion(i)) + "\r";
    T += "  Velocidad: " + Valor(M.GetVelocidad(i)) + "\r";
    T += "  Aceleracion: " + Valor(M.GetAceleracion(i)) + "\r\r";
    T += (Rotativo ? "  Par Equilibrante: " : "  Fuerza Equilibrante: ") +
         Valor(M.GetParEquilibrante(i)) + "\r\r";
  }
  T += Contexto.Seleccion ? "Selección: " + Contexto.Seleccion->GetNombreCompleto() + "\r"
                          : std::string("Selección: *Nula*\r");
  return T;
}

void TFiltrosGraficos::DibujarInformacion(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  L.Fuente = TFuente{};
  L.Fuente.Negrita = true;
  L.Fuente.EstablecerAltura(AlturaTextoVector());
  L.Fuente.Color = ColorPaletaSegunModo(ColorDe(*this, cgSistemasReferenciaInfo));
  L.FondoTexto = TFondoTexto::ftTransparente;
  // Each '\r' advances one text height, empty lines included.
  const int Paso = L.AltoTexto(" ");
  const std::string Texto = TextoInformacion(Contexto);
  TPuntoEntero P{Contexto.Rectangulo.Izquierda + 32, Contexto.Rectangulo.Arriba + 32};
  std::size_t Desde = 0;
  // Desde may equal the size, so the text after the last '\r' is handled. find's npos is clamped
  // to the size, after which Desde passes the size and the loop ends. For example, '\r' A '\r'
  // gives a blank line, A, and an empty last line.
  while (Desde <= Texto.size()) {
    const std::size_t Fin = std::min(Texto.find('\r', Desde), Texto.size());
    if (Fin > Desde) L.EscribirTexto(P, Texto.substr(Desde, Fin - Desde));
    P.Y += Paso;
    Desde = Fin + 1;
  }
}

// --- Instant centres and Kennedy lines --------------------------------------------------------

std::vector<TEslabon*> TFiltrosGraficos::EslabonesConInterruptor(TCapaGrafica Capa) const {
  std::vector<TEslabon*> R;
  for (const TNodoEntidadCapa& N : GetNodosCapa(Capa))
    if (auto* L = dynamic_cast<TEslabon*>(N.Entidad); L && Interruptor(Capa, *L)) R.push_back(L);
  return R;
}

bool TFiltrosGraficos::BuscarCIRRelativo(const TEslabon*& A, const TEslabon*& B, int Posicion,
                                         TCIRRelativo& Registro) const {
  int FilaA = -1, FilaB = -1;
  const std::vector<TNodoEntidadCapa>& Lista = GetNodosCapa(cgCIRsRelativos);
  for (std::size_t i = 0; i < Lista.size(); ++i) {
    if (Lista[i].Entidad == A) FilaA = static_cast<int>(i);
    if (Lista[i].Entidad == B) FilaB = static_cast<int>(i);
  }
  // A link missing from that list has no relative centre to find.
  if (FilaA < 0 || FilaB < 0) return false;
  if (FilaB < FilaA) std::swap(A, B);
  const std::optional<TCIRRelativo> R = CIRsRelativos().BuscarCIR(A, B, Posicion);
  if (!R) return false;
  Registro = *R;
  return true;
}

void TFiltrosGraficos::DibujarCIRsAbsolutos(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const int i = Contexto.Posicion;
  const TColores Color = ColorDe(*this, cgCIRsAbsolutos);
  for (const TNodoEntidadCapa& N : GetNodosCapa(cgCIRsAbsolutos)) {
    auto* E = dynamic_cast<TEslabon*>(N.Entidad);
    if (!E || !HuespedEslabon(*E) || !Interruptor(cgCIRsAbsolutos, *E) ||
        !PosicionYCinematica(*E, i))
      continue;
    // A centre at infinity has no point, so a line is drawn through the origin point at the angle
    // held in the local centre's Y.
    if (E->GetCIREnInfinito(i)) {
      const TPunto* O = E->GetPuntoOrigen();
      if (!O) continue;
      DibujarRectaInfinita(L, O->GetPosicion(i),
                           TxtMatematico(8, "CIR", "1," + E->GetNombre(), EstiloNegrita, ""), Color,
                           AnguloPizarra(Contexto, E->GetCIRLocal(i).Y));
    } else {
      // Otherwise the link draws its own centre, with the label if legends are visible.
      E->DibujarCIR(L, i, LeyendasVisibles(cgLeyendasCIs), Color);
    }
  }
}

void TFiltrosGraficos::DibujarCIRsRelativos(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const int i = Contexto.Posicion;
  const TColores ColorCapa = ColorDe(*this, cgCIRsRelativos);
  const std::vector<TEslabon*> Eslabones = EslabonesConInterruptor(cgCIRsRelativos);
  for (std::size_t a = 0; a < Eslabones.size(); ++a) {
    for (std::size_t b = a + 1; b < Eslabones.size(); ++b) {
      const TEslabon* I = Eslabones[a];
      const TEslabon* J = Eslabones[b];
      TCIRRelativo R;
      if (!BuscarCIRRelativo(I, J, i, R) || !R.Valido) continue;
      // Two translating links: no centre was computed, whatever the record holds.
      if (R.InfinitoI && R.InfinitoJ) continue;
      // A centre that could not be computed keeps its last place, in silver.
      const TColores Color = R.Calculable ? ColorCapa : colorSilver;
      const std::string Nombres = I->GetNombre() + "," + J->GetNombre();
      if (R.EnInfinito) {
        DibujarRectaInfinita(L, R.Posicion, TxtMatematico(8, "CIR", Nombres, EstiloNegrita, ""),
                             Color, AnguloPizarra(Contexto, R.LocalI.Y));
        continue;
      }
      const TPuntoEntero P = Pixel(R.Posicion);
      DibujarCirculo(L, P, colorBlack, Color, RadioPunto() + 3);
      if (LeyendasVisibles(cgLeyendasCIs))
        DibujarEtiqueta(L, TPuntoEntero{P.X + DistanciaEtiqueta(), P.Y}, 4, "CIR", Nombres,
                        AlturaTextoVector(), Color);
    }
  }
}

void TFiltrosGraficos::DibujarRectasKennedy(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const int i = Contexto.Posicion;
  const TColores Color = ColorDe(*this, cgRectasKennedy);
  // Only links whose centre holds at this position.
  std::vector<TCentroKennedy> K;
  // Links whose state fails at this position take no part in either kind of line.
  for (TEslabon* E : EslabonesConInterruptor(cgRectasKennedy))
    if (PosicionYCinematica(*E, i)) K.push_back(CentroKennedy(*E, i));
  auto Recta = [&](TVector Punto, Real AnguloMundo, const std::string& Subindice) {
    DibujarRectaInfinita(L, Punto, TxtMatematico(0, "RK", Subindice, EstiloNegrita, ""), Color,
                         AnguloPizarra(Contexto, AnguloMundo));
  };
  // For each pair, a line is drawn through the two absolute centres. When one centre is at
  // infinity, the line goes through the finite one along the other's direction.
  for (std::size_t a = 0; a < K.size(); ++a) {
    for (std::size_t b = a + 1; b < K.size(); ++b) {
      const TCentroKennedy& I = K[a];
      const TCentroKennedy& J = K[b];
      const std::string Sub = "1," + I.Eslabon->GetNombre() + "," + J.Eslabon->GetNombre();
      // Two translating links have no relative centre to point at.
      if (I.Infinito && J.Infinito) continue;
      if (I.Infinito) {
        Recta(J.Centro, I.Direccion, Sub);
      } else if (J.Infinito) {
        Recta(I.Centro, J.Direccion, Sub);
      } else {
        const TVector D = VectorEntrePuntos(J.Centro, I.Centro);
        if (Iguales(0, ModuloVector(D))) continue;  // one point defines no line
        Recta(I.Centro, AnguloVector(D), Sub);
      }
    }
  }
  // For each triple, a line is drawn through the first two usable relative centres of its three
  // pairs. A centre equal to the first is skipped, and a triple with fewer than two centres draws
  // nothing.
  for (std::size_t a = 0; a < K.size(); ++a) {
    for (std::size_t b = a + 1; b < K.size(); ++b) {
      for (std::size_t c = b + 1; c < K.size(); ++c) {
        const TEslabon* Pares[3][2] = {{K[a].Eslabon, K[b].Eslabon},
                                       {K[a].Eslabon, K[c].Eslabon},
                                       {K[b].Eslabon, K[c].Eslabon}};
        std::vector<TVector> Centros;
        for (auto& Par : Pares) {
          const TEslabon* X = Par[0];
          const TEslabon* Y = Par[1];
          TCIRRelativo R;
          if (!BuscarCIRRelativo(X, Y, i, R) || !CentroUtil(R)) continue;
          if (!Centros.empty() && Iguales(0, DistanciaPuntos(Centros.front(), R.Posicion)))
            continue;
          Centros.push_back(R.Posicion);
        }
        if (Centros.size() < 2) continue;
        Recta(Centros[0], AnguloVector(VectorEntrePuntos(Centros[1], Centros[0])),
              K[a].Eslabon->GetNombre() + "," + K[b].Eslabon->GetNombre() + "," +
                  K[c].Eslabon->GetNombre());
      }
    }
  }
}

// --- Equilibrating action ----------------------------------------------------------------------

void TFiltrosGraficos::DibujarAccionEquilibrante(const TContextoDibujo& Contexto) const {
  const TEntidadMotora& M = EntidadMotora();
  const int i = Contexto.Posicion;
  const auto* Motor =
      M.GetNodo() ? dynamic_cast<const TEslabon*>(M.GetNodo()->GetDatos()) : nullptr;
  // Needs a link as the motor and a position within both the motor's and the link's positions.
  if (!Motor || i < 0 || i >= M.GetNumeroPosiciones() || i >= Motor->GetNumeroPosiciones()) return;
  const Real Valor = M.GetParEquilibrante(i);
  // A zero action draws nothing.
  if (Iguales(0, Valor)) return;
  TLienzo& L = LienzoContexto(Contexto);
  const TColores Color = ColorDe(*this, cgAccionEquilibrante);
  const bool Etiqueta = LeyendasVisibles(cgLeyendasVectores);
  // Radius and label gap in device pixels, also on the printer.
  constexpr int Radio = 32;
  // A rotary motor shows a curved arrow whose direction follows the value's sign. It runs from
  // 3π/4 to 5π/4 past the link angle, a quarter turn centred opposite the link.
  if (M.EsRotativo()) {
    // About the joint where the motor link meets what drives it.
    const auto* Eje = dynamic_cast<const TPunto*>(Motor->GetEntidadEnlace());
    // When the entity across the joint is not a point, the origin point is the pivot. With
    // neither, nothing is drawn.
    if (!Eje) Eje = Motor->GetPuntoOrigen();
    if (!Eje) return;
    const TPuntoEntero C = Pixel(Eje->GetPosicion(i));
    const Real Phi = AnguloPizarra(Contexto, Motor->GetAngulo(i));
    DibujarFlechaArco(L, C, Valor > 0, Radio, Phi + 3 * Pi / 4, Phi + 5 * Pi / 4, Color);
    // The label sits Radio plus the label gap from the pivot, opposite the link's angle.
    if (Etiqueta)
      DibujarEtiqueta(
          L,
          VectorAPunto(
              MasPixel(PuntoAVector(C), VectorModuloAngulo(DistanciaEtiqueta() + Radio, Phi + Pi))),
          4, "M", "eq", AlturaTextoVector(), Color);
    return;
  }
  // A linear motor shows an arrow from the origin point along the guide, Valor times the force
  // scale long.
  const TPunto* O = Motor->GetPuntoOrigen();
  if (!O) return;
  const TPuntoEntero Desde = Pixel(O->GetPosicion(i));
  const TVector Flecha =
      VectorModuloAngulo(Valor * EscalaFuerza(), AnguloPizarra(Contexto, Motor->GetAnguloGuia(i)));
  DibujarFlecha(L, Desde, Flecha, Color);
  // An arrow of zero length gets no label.
  if (Etiqueta && !Iguales(0, ModuloVector(Flecha)))
    DibujarEtiqueta(L, PuntoEtiquetaFlecha(Desde, Flecha, true), 4, "F", "eq", AlturaTextoNombre(),
                    Color);
}

// --- Traced curves -----------------------------------------------------------------------------

void TFiltrosGraficos::DibujarTrayectorias(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const TColores Color = ColorDe(*this, cgTrayectorias);
  for (const TNodoEntidadCapa& N : GetNodosCapa(cgTrayectorias)) {
    const auto* P = dynamic_cast<const TPunto*>(N.Entidad);
    if (!P || !Interruptor(cgTrayectorias, *P)) continue;
    // Trajectories only need a valid, unlocked position. Kinematics are not checked.
    DibujarCurvaCiclo(
        L, [P](int n) { return MundoAPixel(P->GetPosicion(n)); },
        [P](int n) {
          const TEstadoPosicion S = EstadoEnPosicion(*P, n);
          return S.PosicionValida && !S.Bloqueada;
        },
        Color, Color, TEstiloPluma::epSolida, false);
  }
}

void TFiltrosGraficos::DibujarHodografas(const TContextoDibujo& Contexto, TCapaGrafica Capa) const {
  TLienzo& L = LienzoContexto(Contexto);
  const TColores Color = ColorDe(*this, Capa);
  // The velocity layer uses the velocity scale and every other layer the acceleration scale. A
  // layer other than the three named in the switch draws the total acceleration.
  const bool Velocidad = Capa == cgHodografasVel;
  const Real Escala = Velocidad ? EscalaVelocidad() : EscalaAceleracion();
  for (const TNodoEntidadCapa& N : GetNodosCapa(Capa)) {
    const auto* P = dynamic_cast<const TPunto*>(N.Entidad);
    if (!P || !Interruptor(Capa, *P) || Contexto.Posicion < 0 ||
        Contexto.Posicion >= P->GetNumeroPosiciones())
      continue;
    // Every vector of the cycle starts from the point's current position, so the curve joins the
    // vectors' tips.
    const TVector Base = MundoAPixel(P->GetPosicion(Contexto.Posicion));
    auto Vector = [P, Capa](int n) {
      switch (Capa) {
        case cgHodografasVel:
          return P->GetVelocidad(n);
        case cgHodografasAcelTang:
          return P->GetAceleracionTangencial(n);
        case cgHodografasAcelNorm:
          return P->GetAceleracionNormal(n);
        default:
          return P->GetAceleracion(n);
      }
    };
    DibujarCurvaCiclo(
        L, [&](int n) { return MasPixel(Base, MultiplicarVector(Vector(n), Escala)); },
        [P](int n) { return PosicionYCinematica(*P, n); }, Color, Color, TEstiloPluma::epSolida,
        false);
  }
}

void TFiltrosGraficos::DibujarRuletasFijas(const TContextoDibujo& Contexto,
                                           TCapaGrafica Capa) const {
  TLienzo& L = LienzoContexto(Contexto);
  const TColores Color = ColorDe(*this, Capa);
  for (const TNodoEntidadCapa& N : GetNodosCapa(Capa)) {
    const auto* E = dynamic_cast<const TEntidadMecanica*>(N.Entidad);
    if (!E || !Interruptor(Capa, *E)) continue;
    // The centre's world position over the cycle. Positions whose centre lies at infinity are left
    // out.
    DibujarCurvaCiclo(
        L, [E](int n) { return MundoAPixel(E->GetCIR(n)); },
        [E](int n) { return PosicionYCinematica(*E, n) && !E->GetCIREnInfinito(n); }, Color, Color,
        TEstiloPluma::epSolida, false);
  }
}

void TFiltrosGraficos::DibujarRuletasFijasRelativas(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const TColores Color = ColorDe(*this, cgRuletasFijasRelativas);
  const std::vector<TEslabon*> Eslabones = EslabonesConInterruptor(cgRuletasFijasRelativas);
  for (std::size_t a = 0; a < Eslabones.size(); ++a) {
    for (std::size_t b = a + 1; b < Eslabones.size(); ++b) {
      const TEslabon* I = Eslabones[a];
      const TEslabon* J = Eslabones[b];
      TCIRRelativo R;
      DibujarCurvaCiclo(
          L, [&](int) { return MundoAPixel(R.Posicion); },
          [&, I, J](int n) mutable {
            return BuscarCIRRelativo(I, J, n, R) && R.Valido && R.Calculable && !R.EnInfinito;
          },
          Color, Color, TEstiloPluma::epSolida, false);
    }
  }
}

void TFiltrosGraficos::DibujarRuletasMovilesPuntos(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const int i = Contexto.Posicion;
  const TColores Color = ColorDe(*this, cgRuletasMovilesPuntos);
  for (const TNodoEntidadCapa& N : GetNodosCapa(cgRuletasMovilesPuntos)) {
    const auto* P = dynamic_cast<const TPunto*>(N.Entidad);
    if (!P || !Interruptor(cgRuletasMovilesPuntos, *P) || !PosicionYCinematica(*P, i)) continue;
    const TVector Base = MundoAPixel(P->GetPosicion(i));
    // At each position the local centre, converted from polar form, is placed around the point's
    // current position. The whole curve is skipped when that current position is not usable.
    DibujarCurvaCiclo(
        L,
        [P, Base](int n) {
          return MasPixel(Base, VectorMundoAPixel(PolarACartesiano(P->GetCIRLocal(n))));
        },
        [P](int n) { return PosicionYCinematica(*P, n) && !P->GetCIREnInfinito(n); }, Color, Color,
        TEstiloPluma::epSolida, true);
  }
}

void TFiltrosGraficos::DibujarRuletasMovilesEslabones(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const int i = Contexto.Posicion;
  const TColores Color = ColorDe(*this, cgRuletasMovilesEslabones);
  for (const TNodoEntidadCapa& N : GetNodosCapa(cgRuletasMovilesEslabones)) {
    const auto* E = dynamic_cast<const TEslabon*>(N.Entidad);
    if (!E || !Interruptor(cgRuletasMovilesEslabones, *E) || !PosicionYCinematica(*E, i)) continue;
    const TPunto* O = E->GetPuntoOrigen();
    if (!O) continue;
    const TVector Base = MundoAPixel(O->GetPosicion(i));
    const Real Angulo = E->GetAngulo(i);
    // Each local centre is turned by the link's current angle and placed at the origin point's
    // current position.
    DibujarCurvaCiclo(
        L,
        [E, Base, Angulo](int n) {
          return MasPixel(
              Base, VectorMundoAPixel(RotarVector(PolarACartesiano(E->GetCIRLocal(n)), Angulo)));
        },
        [E](int n) { return PosicionYCinematica(*E, n) && !E->GetCIREnInfinito(n); }, Color,
        colorYellow, TEstiloPluma::epPuntos, false);
  }
}

void TFiltrosGraficos::DibujarRuletasMovilesRelativas(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const int i = Contexto.Posicion;
  const TColores Color = ColorDe(*this, cgRuletasMovilesRelativas);
  const std::vector<TEslabon*> Eslabones = EslabonesConInterruptor(cgRuletasMovilesRelativas);
  for (std::size_t a = 0; a < Eslabones.size(); ++a) {
    for (std::size_t b = a + 1; b < Eslabones.size(); ++b) {
      const TEslabon* I = Eslabones[a];
      const TEslabon* J = Eslabones[b];
      TCIRRelativo R;
      // Settles which link holds the "I" fields.
      if (!BuscarCIRRelativo(I, J, i, R)) continue;
      // One curve for each link of the pair, taken from that link's side of the record, turned by
      // its current angle and placed at its origin point.
      for (const bool DeI : {true, false}) {
        const TEslabon* E = DeI ? I : J;
        const TPunto* O = E->GetPuntoOrigen();
        if (!O || !PosicionYCinematica(*E, i)) continue;
        const TVector Base = MundoAPixel(O->GetPosicion(i));
        const Real Angulo = E->GetAngulo(i);
        DibujarCurvaCiclo(
            L,
            [&, Base, Angulo, DeI](int) {
              return MasPixel(Base, VectorMundoAPixel(RotarVector(
                                        PolarACartesiano(DeI ? R.LocalI : R.LocalJ), Angulo)));
            },
            [&, DeI](int n) {
              const TEslabon* X = I;
              const TEslabon* Y = J;
              // Positions where this link's own side is at infinity are also left out.
              return BuscarCIRRelativo(X, Y, n, R) && R.Valido && R.Calculable && !R.EnInfinito &&
                     !(DeI ? R.InfinitoI : R.InfinitoJ);
            },
            Color, Color, TEstiloPluma::epSolida, false);
      }
    }
  }
}

void TFiltrosGraficos::DibujarCurvasFuerzasInternas(const TContextoDibujo& Contexto,
                                                    TCapaGrafica Capa) const {
  TLienzo& L = LienzoContexto(Contexto);
  const TColores Color = ColorDe(*this, Capa);
  // Each entity with the toggle on draws its own curve.
  for (const TNodoEntidadCapa& N : GetNodosCapa(Capa))
    if (auto* E = dynamic_cast<TEntidadMecanica*>(N.Entidad); E && Interruptor(Capa, *E))
      E->DibujarTrayectoria(L, Contexto.Posicion, Color);
}

void TFiltrosGraficos::DibujarCurvasReacciones(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const TColores Color = ColorDe(*this, cgCurvasReacciones);
  // Reaction curves follow the entity's own visibility flag instead of the layer toggle.
  for (const TNodoEntidadCapa& N : GetNodosCapa(cgCurvasReacciones))
    if (auto* R = dynamic_cast<InterfazReaccion*>(N.Entidad); R && R->GetCurvaReaccionVisible())
      R->DibujarTrazaReaccion(L, Contexto.Posicion, Color);
}

void TFiltrosGraficos::DibujarCurvasFuerzasExternas(const TContextoDibujo& Contexto) const {
  TLienzo& L = LienzoContexto(Contexto);
  const TColores Color = ColorDe(*this, cgCurvasFuerzasExternas);
  // External force traces also follow the entity's own flag rather than the layer toggle.
  for (const TNodoEntidadCapa& N : GetNodosCapa(cgCurvasFuerzasExternas))
    if (auto* E = dynamic_cast<TEntidadElemental*>(N.Entidad); E && E->GetTrazaVisible())
      E->DibujarTrazasFuerzas(L, Contexto.Posicion, Color);
}
