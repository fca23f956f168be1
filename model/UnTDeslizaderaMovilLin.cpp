/*
 * Solves and draws the moving slider that runs along a straight guide. Marking it solved places
 * the pin, marks the link and the previous link, then the entities that depend on it. The balance
 * splits what the guide and motor must supply into a normal reaction, the offset where it acts,
 * and a driving force handed to the motor entity. The equation and drawing methods give the
 * pin-to-neighbour and guide-origin-to-pin vectors, then chain on to the guide origin's own.
 */
#include "UnTDeslizaderaMovilLin.h"

#include "UnAccesoCanvas.h"
#include "UnCalculosEntidades.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTPunto.h"
#include "UnTrigonometria.h"

void TDeslizaderaMovilLin::MarcarResuelta(int Posicion, bool PosicionValida,
                                          bool CinematicaValida, bool Bloqueada) {
  // Stops at once when the position is already marked, so the marking below is not repeated.
  if (GetResuelta(Posicion)) return;
  // The pin first: the link's marking computes the instant centre from its velocity.
  SituarArticulacion(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  TEslabon::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  if (TEslabon* Previo = GetEslabonPrevio())
    Previo->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  PropagarResolucion(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDeslizaderaMovilLin::ResolverEquilibrio(int Posicion) {
  TPunto* A = GetPuntoOrigen();
  const TEslabon* Previo = GetEslabonPrevio();
  // Without a previous link, B is the slider's own pin, so the motor joint's load is taken there.
  TPunto* B = Previo ? Previo->GetPuntoOrigen() : A;
  if (!A || !B) return;
  PropagarArticulacionMotor(*B, Posicion, B->GetNodo());
  CalcularCargas(Posicion);
  const TVector Fb = CargaArticulacionMotor(*this, *B, Posicion);
  const Real Theta = GetAngulo(Posicion);
  const TVector u = Vector(Coseno(Theta), Seno(Theta));
  const TVector n = PerpendicularVector(u);
  // What guide and motor supply together, split across (N) and along (F) the guide.
  const TVector R =
      OpuestoVector(SumarVectores(SumarVectores(GetFuerzaInercia(Posicion), FuerzaAplicada), Fb));
  // R = N·n + F·u is solved with 2-D cross products: crossing R with u drops the F term, and
  // crossing n with R drops the N term. E.g. u=(1,0), n=(0,1), R=(3,4) gives N=4 and F=3. Dividing
  // by n×u keeps the result right whichever sense PerpendicularVector turns u.
  const Real nu = ProductoVectorial(n, u);
  const Real N = ProductoVectorial(R, u) / nu;
  const Real F = ProductoVectorial(n, R) / nu;
  const TVector G = CentroGravedadEslabon(*this, Posicion);
  // d is the offset along the guide at which N must act to balance moments about the centre of
  // gravity. It is the inertia moment less the external and applied moments and the moments of R
  // at the pin and Fb at B, divided by N. When N is zero no offset is taken, which avoids the
  // division.
  const Real d =
      Iguales(0, N)
          ? 0
          : (GetAceleracionAngular(Posicion) * MomentoInercia - MomentoExterno - MomentoAplicado -
             ProductoVectorial(VectorEntrePuntos(G, A->GetPosicion(Posicion)), R) -
             ProductoVectorial(VectorEntrePuntos(G, B->GetPosicion(Posicion)), Fb)) /
                N;
  // The offset, the load at B and the guide reaction are stored for this position, and F goes to
  // the motor entity. Fb is then discounted from B with this slider as its source.
  SetPuntoAplicacionGuia(Posicion, MultiplicarVector(u, d));
  SetFuerzaEnlace(Posicion, B->GetNodo(), Fb);
  SetFuerzaEnlaceGuia(Posicion, MultiplicarVector(n, N));
  EntidadMotora().SetParEquilibrante(Posicion, F);
  B->DescontarFuerzaEnlace(Posicion, Fb, this);
}

void TDeslizaderaMovilLin::EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                   TEntidad* Entidad, int Signo, bool ConVecinos,
                                                   bool Sentido, TColores Color) {
  if (!Entidad)
    TEslabon::EscribirTerminoEcuacion(Lienzo, Punto, Entidad, Signo, ConVecinos, Sentido, Color);
  const TPunto* A = GetPuntoOrigen();
  TPunto* O = GetOrigenGuia();
  if (!A || !O) return;
  // Each term is a bold r with the given subscript and sign. The cursor then moves three label
  // spacings right, or left when Sentido is false.
  const auto Termino = [&](const std::string& Subindice) {
    DibujarTxtMatematico(
        Lienzo, Punto, 4, Color,
        TxtMatematico(static_cast<std::uint8_t>(Signo), "r", Subindice, EstiloNegrita, ""));
    Punto.X += 3 * DistanciaEtiqueta() * SignoDeBooleano(Sentido);
  };
  // With neighbours, the term from Entidad to the pin comes first, then pin to guide origin, then
  // the guide origin's own chain in dark green with the same sign.
  if (ConVecinos && Entidad) Termino(Entidad->GetNombre() + "," + A->GetNombre());
  Termino(A->GetNombre() + "," + O->GetNombre());
  if (ConVecinos)
    O->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, Signo, true, Sentido, colorDarkGreen);
}

void TDeslizaderaMovilLin::DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad,
                                                 bool ConVecinos, TColores Color) {
  if (!Entidad) TEslabon::DibujarVectorPosicion(Lienzo, Posicion, Entidad, ConVecinos, Color);
  const TPunto* A = GetPuntoOrigen();
  TPunto* O = GetOrigenGuia();
  if (!A || !O) return;
  const TVector PA = MundoAPixel(A->GetPosicion(Posicion));
  // Only a point Entidad gets the pin-to-neighbour arrow. The arrow from the guide origin to the
  // pin is drawn in every case that reaches here.
  if (ConVecinos)
    if (const auto* Destino = Como<TPunto>(Entidad))
      DibujarVectorMatematico(Lienzo, PA, MundoAPixel(Destino->GetPosicion(Posicion)), Color,
                              TxtMatematico(4, "r", Entidad->GetNombre() + "," + A->GetNombre(),
                                            EstiloNegrita, ""));
  DibujarVectorMatematico(
      Lienzo, MundoAPixel(O->GetPosicion(Posicion)), PA, Color,
      TxtMatematico(4, "r", A->GetNombre() + "," + O->GetNombre(), EstiloNegrita, ""));
  if (ConVecinos) O->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}
