/*
 * Behaviour of the angular moving slider, whose guide turns under the pin. MarcarResuelta solves,
 * in order, the chained eccentricity, the pin, the link, and then propagates. The polygon code
 * draws the image of the coincident point A' and arrows between the images computed by
 * TerminosGuia, labelled with the pin and guide names. The loop-equation and position-vector code
 * writes its own term, then the pin-to-entity vector, then the active previous eccentricity's.
 */
#include "UnTDeslizaderaMovilAng.h"

#include "UnAccesoCanvas.h"
#include "UnConstantes.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTPunto.h"

namespace {

// The plus and minus signs (with the bar) exchanged.
int SignoOpuesto(int Signo) {
  // Swaps 6 and 7 and leaves every other sign as it is.
  return Signo == 6 ? 7 : (Signo == 7 ? 6 : Signo);
}

}  // namespace

void TDeslizaderaMovilAng::MarcarResuelta(int Posicion, bool PosicionValida,
                                          bool CinematicaValida, bool Bloqueada) {
  if (GetResuelta(Posicion)) return;
  // The chained eccentricity is marked first; its marking may already solve the pin, and
  // SituarArticulacion then leaves the pin as it is.
  if (TEslabon* Previo = GetEslabonPrevio())
    Previo->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  SituarArticulacion(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  TEslabon::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  // Propagation comes last, once the link itself counts as solved.
  PropagarResolucion(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDeslizaderaMovilAng::ResolverEquilibrio(int) {}

bool TDeslizaderaMovilAng::ConCoincidente() const {
  return true;
}

// --- Polygons --------------------------------------------------------------------------------

bool TDeslizaderaMovilAng::ImagenCoincidente(int Posicion, int Tipo, TVector& Imagen) const {
  TTerminosGuia T;
  if ((Tipo != 1 && Tipo != 2) || !TerminosGuia(Posicion, T)) return false;
  // Tipo 1 gives the velocity image of A', 2 the acceleration image, both rescaled to the position
  // scale; any other Tipo gives false.
  Imagen = Tipo == 1 ? MultiplicarVector(T.VAPrima, EscalaVelocidad() / EscalaPosicion())
                     : MultiplicarVector(T.AAPrima, EscalaAceleracion() / EscalaPosicion());
  return true;
}

void TDeslizaderaMovilAng::DibujarPuntoImagen(TLienzo& Lienzo, int Posicion, int Tipo,
                                              TColores ColorLinea, TColores ColorRelleno) {
  TVector Imagen;
  if (!ImagenCoincidente(Posicion, Tipo, Imagen)) return;
  DibujarCirculo(Lienzo, VectorAPunto(MundoAPixel(Imagen)), ColorLinea, ColorRelleno,
                 RadioPunto() + (GetEstado() == 2 ? 3 : 1));
}

void TDeslizaderaMovilAng::DibujarNombreImagen(TLienzo& Lienzo, int Posicion, int Tipo,
                                               TColores Color) {
  TVector Imagen;
  const TPunto* A = GetPuntoOrigen();
  const TNodoArbol* G = GetNodoRecta();
  // The label needs the pin, the guide node and its data: the pin's name then the guide's name in
  // parentheses, both in lower-case form, raised one name-text height above the image.
  if (!A || !G || !G->GetDatos() || !ImagenCoincidente(Posicion, Tipo, Imagen)) return;
  TPuntoEntero P = VectorAPunto(MundoAPixel(Imagen));
  P.Y -= AlturaTextoNombre();
  DibujarEtiqueta(Lienzo, P, 4,
                  NombreMinusculas(A->GetNombre()) + "(" +
                      NombreMinusculas(G->GetDatos()->GetNombre()) + ")",
                  "", AlturaTextoNombre(), Color);
}

void TDeslizaderaMovilAng::FlechaPoligono(TLienzo& Lienzo, TVector Desde, TVector Hasta,
                                          Real Escala, const char* Letra, const std::string& Sub,
                                          const std::string& Cola, TColores Color,
                                          bool ConEtiqueta) const {
  const TPunto* A = GetPuntoOrigen();
  const TNodoArbol* G = GetNodoRecta();
  const TPuntoEntero Origen =
      VectorAPunto(MundoAPixel(MultiplicarVector(Desde, Escala / EscalaPosicion())));
  // The tail is Desde rescaled to the board; the arrow is (Hasta − Desde) at the quantity's scale.
  const TVector Flecha = MultiplicarVector(VectorEntrePuntos(Desde, Hasta), Escala);
  DibujarFlecha(Lienzo, Origen, Flecha, Color);
  // No label for a zero-length arrow or without a pin; a guide node without data leaves the
  // parentheses empty.
  if (!ConEtiqueta || Iguales(0, ModuloVector(Flecha)) || !A) return;
  const std::string Guia = G && G->GetDatos() ? G->GetDatos()->GetNombre() : std::string();
  DibujarEtiqueta(Lienzo, PuntoEtiquetaFlecha(Origen, Flecha, true), 4, Letra,
                  Sub + A->GetNombre() + "(" + Guia + ")" + Cola, AlturaTextoNombre(), Color);
}

void TDeslizaderaMovilAng::DibujarVectoresDeslizaderaMovilAng(TLienzo& Lienzo, int Posicion,
                                                              int Tipo, TColores Color,
                                                              bool ConEtiqueta) {
  TTerminosGuia T;
  if (Tipo < 1 || Tipo > 4 || !TerminosGuia(Posicion, T)) return;
  // Safe to index by Tipo only after the 1 to 4 check above.
  const char* Letra = LetrasMagnitudes[static_cast<std::size_t>(Tipo)];
  const std::string Sub = SubindicesMagnitudes[static_cast<std::size_t>(Tipo)];
  const Real Ea = EscalaAceleracion();
  // Case 1 draws v_A' from the pole, 2 the whole a_A' from a_O, 3 the tangential term s·alfa n,
  // and 4 the normal term −s w² u.
  switch (Tipo) {
    case 1:
      FlechaPoligono(Lienzo, TVector{}, T.VAPrima, EscalaVelocidad(), Letra, Sub, "", Color,
                     ConEtiqueta);
      break;
    case 2:
      FlechaPoligono(Lienzo, T.AO, T.AAPrima, Ea, Letra, Sub, "", Color, ConEtiqueta);
      break;
    case 3:
      FlechaPoligono(Lienzo, T.AONormal, T.AAPrima, Ea, Letra, Sub, "", Color, ConEtiqueta);
      break;
    default:
      FlechaPoligono(Lienzo, T.AO, T.AONormal, Ea, Letra, Sub, "", Color, ConEtiqueta);
      break;
  }
}

void TDeslizaderaMovilAng::DibujarAceleraciones(TLienzo& Lienzo, int Posicion, int Tipo,
                                                TColores Color, bool ConEtiqueta) {
  TTerminosGuia T;
  if (Tipo < 1 || Tipo > 4 || !TerminosGuia(Posicion, T)) return;
  const TPunto* A = GetPuntoOrigen();
  // The pin exists here because TerminosGuia returned true only when it does.
  const std::string Cola = A->GetNombre();
  const char* Letra = LetrasMagnitudes[static_cast<std::size_t>(Tipo)];
  const std::string Sub = SubindicesMagnitudes[static_cast<std::size_t>(Tipo)];
  const Real Ea = EscalaAceleracion();
  const TVector ConCoriolis = SumarVectores(T.AAPrima, T.Coriolis);
  // Each arrow closes a gap between pin and A': case 1 goes v_A → v_A', case 2 a_A → a_A', case 3
  // is the Coriolis term reversed, and case 4 goes a_A → a_A' + Coriolis.
  switch (Tipo) {
    case 1:
      FlechaPoligono(Lienzo, T.VA, T.VAPrima, EscalaVelocidad(), Letra, Sub, Cola, Color,
                     ConEtiqueta);
      break;
    case 2:
      FlechaPoligono(Lienzo, T.AA, T.AAPrima, Ea, Letra, Sub, Cola, Color, ConEtiqueta);
      break;
    case 3:
      FlechaPoligono(Lienzo, ConCoriolis, T.AAPrima, Ea, Letra, Sub, Cola, Color, ConEtiqueta);
      break;
    default:
      FlechaPoligono(Lienzo, T.AA, ConCoriolis, Ea, Letra, Sub, Cola, Color, ConEtiqueta);
      break;
  }
}

// --- Loop terms --------------------------------------------------------------------------------

void TDeslizaderaMovilAng::EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                   TEntidad* Entidad, int Signo, bool ConVecinos,
                                                   bool Sentido, TColores Color) {
  // Its own term is written without the entity, its sign swapped when neighbours are included.
  TEslabon::EscribirTerminoEcuacion(Lienzo, Punto, nullptr, ConVecinos ? SignoOpuesto(Signo) : Signo,
                                    ConVecinos, Sentido, Color);
  if (!ConVecinos) return;
  if (const TPunto* A = GetPuntoOrigen(); A && Entidad) {
    // Then the vector r from the pin to the entity, with the original sign, and the cursor moves
    // on by three label distances in the writing direction.
    DibujarTxtMatematico(Lienzo, Punto, 4, Color,
                         TxtMatematico(static_cast<std::uint8_t>(Signo), "r",
                                       Entidad->GetNombre() + "," + A->GetNombre(), EstiloNegrita,
                                       ""));
    Punto.X += 3 * DistanciaEtiqueta() * SignoDeBooleano(Sentido);
  }
  // The active previous eccentricity follows, in dark green, always with neighbours.
  if (TEslabon* Previo = GetEslabonPrevioActivo())
    Previo->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, Signo, true, Sentido, colorDarkGreen);
}

void TDeslizaderaMovilAng::DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad,
                                                 bool ConVecinos, TColores Color) {
  TEslabon::DibujarVectorPosicion(Lienzo, Posicion, nullptr, ConVecinos, Color);
  if (!ConVecinos) return;
  const TPunto* A = GetPuntoOrigen();
  // The r vector from the pin to the entity is drawn only when the entity is a point.
  if (const auto* Destino = Como<TPunto>(Entidad); A && Destino)
    DibujarVectorMatematico(Lienzo, MundoAPixel(A->GetPosicion(Posicion)),
                            MundoAPixel(Destino->GetPosicion(Posicion)), Color,
                            TxtMatematico(4, "r", Entidad->GetNombre() + "," + A->GetNombre(),
                                          EstiloNegrita, ""));
  if (TEslabon* Previo = GetEslabonPrevioActivo())
    Previo->DibujarVectorPosicion(Lienzo, Posicion, nullptr, true, colorDarkGreen);
}
