/*
 * Keeps a mechanism point's per-position kinematics and forces and draws its markers, vectors and
 * force traces. Before solving a position, ReiniciarPosicion zeroes the force and loads the
 * external force. Each solved link's joint force is then subtracted through DescontarFuerzaEnlace,
 * which also records that link. Vectors are drawn through the shared relative-motion frame. Force
 * traces walk the cycle positions and skip those whose state is not fully valid.
 */
#include "UnTPunto.h"

#include <algorithm>

#include "UnConstantes.h"
#include "UnDimensionExacta.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTMovimientoRelativo.h"

TPunto::TPunto(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TEntidadMecanica(Owner, Numero, Nodo), Cinematica(1), Fuerzas(1) {
  AgregarClase(Clase);
}

TVector TPunto::GetFuerzaPortador(int Posicion) const {
  return SumarVectores(GetCarga(Posicion), GetFuerza(Posicion));
}

void TPunto::DescontarFuerzaEnlace(int Posicion, const TVector& F, TEslabon* Eslabon) {
  // Fuerza becomes Fuerza - F: Fuerza (3, 0) and F (1, 2) give (2, -2).
  AsignarVector(Fuerzas[Posicion].Fuerza, VectorEntrePuntos(F, Fuerzas[Posicion].Fuerza));
  AgregarEslabonCarga(Eslabon);
}

void TPunto::SetNumeroPosiciones(int N) {
  // At least one force record is kept, even for N of 0 or less, so index 0 stays usable.
  DimensionarExacto(Fuerzas, static_cast<std::size_t>(std::max(N, 1)));
  TEntidadMecanica::SetNumeroPosiciones(N);
}

std::size_t TPunto::BytesPorPosicion() const {
  return sizeof(TFuerzasPunto) + TEntidadMecanica::BytesPorPosicion();
}

void TPunto::ReiniciarPosicion(int Posicion, bool Valor) {
  TEntidadMecanica::ReiniciarPosicion(Posicion, Valor);
  AnularVector(Fuerzas[Posicion].Fuerza);
  Fuerzas[Posicion].Carga = FuerzaExterna;
  EslabonesCarga.clear();  // keeps its capacity: no allocation while solving
}

bool TPunto::ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const {
  if (!Dibujable) return false;
  // The world distance times Escala gives pixels: distance 0.05 at scale 100 is 5 pixels, a hit
  // with tolerance 6.
  return Tolerancia >= Escala * DistanciaPuntos(Punto, GetPosicion(Posicion));
}

void TPunto::OlvidarEntidad(TEntidad* Entidad) {
  TEntidadMecanica::OlvidarEntidad(Entidad);
  // Removes every occurrence of the freed link, so the loading list keeps no pointer to it.
  std::erase_if(EslabonesCarga,
                [Entidad](TEslabon* E) { return static_cast<TEntidad*>(E) == Entidad; });
}

TEslabon* TPunto::GetPortador() const {
  TNodoArbol* N = GetNodoPortador();
  // No carrier node gives nullptr; otherwise the node's data goes through Como<TEslabon>.
  return N ? Como<TEslabon>(N->GetDatos()) : nullptr;
}

void TPunto::Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) {
  const int Radio = RadioPunto() + (GetEstado() == 2 ? 3 : 1);
  DibujarCirculo(Lienzo, VectorAPunto(MundoAPixel(GetPosicion(Posicion))), ColorLinea, ColorRelleno,
                 Radio);
}

TVector TPunto::PuntoImagen(int Posicion, int Tipo) const {
  // Any Tipo other than 1 gives the acceleration image; the drawers below reject types other than
  // 1 and 2.
  if (Tipo == 1)
    return MultiplicarVector(GetVelocidad(Posicion), EscalaVelocidad() / EscalaPosicion());
  return MultiplicarVector(GetAceleracion(Posicion), EscalaAceleracion() / EscalaPosicion());
}

void TPunto::DibujarPuntoImagen(TLienzo& Lienzo, int Posicion, int Tipo, TColores ColorLinea,
                                TColores ColorRelleno) {
  if (Tipo != 1 && Tipo != 2) return;
  const int Radio = RadioPunto() + (GetEstado() == 2 ? 3 : 1);
  DibujarCirculo(Lienzo, VectorAPunto(MundoAPixel(PuntoImagen(Posicion, Tipo))), ColorLinea,
                 ColorRelleno, Radio);
}

void TPunto::DibujarNombreImagen(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color) {
  if (Tipo != 1 && Tipo != 2) return;
  TPuntoEntero P = VectorAPunto(MundoAPixel(PuntoImagen(Posicion, Tipo)));
  P.Y -= AlturaTextoNombre();
  DibujarEtiqueta(Lienzo, P, 4, NombreMinusculas(GetNombre()), "", AlturaTextoNombre(), Color);
}

void TPunto::DibujarVector(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                           bool ConEtiqueta) {
  // Types 0 to 4 are position, velocity, acceleration, tangential and normal acceleration; they
  // also index the letter and subscript tables.
  if (Tipo < 0 || Tipo > 4) return;
  const TMovimientoRelativo& M = MovimientoRelativo();
  const TVector P = GetPosicion(Posicion);
  const TVector V = GetVelocidad(Posicion);
  const TVector A = GetAceleracion(Posicion);
  // The transformed vectors are already in the frame's axes, and the mapping
  // already turns the board: they go to pixels by the scale alone.
  TVector Desde = P;
  TVector Flecha;
  switch (Tipo) {
    case 0:
      // The position arrow runs from the frame's origin, which is (0, 0) without one; the other
      // types start at the point itself.
      Desde = M.ObtenerPosicionOrigen(Posicion);
      Flecha = MultiplicarVector(M.TransformarPosicion(Posicion, P), EscalaPosicion());
      break;
    case 1:
      Flecha = MultiplicarVector(M.TransformarVelocidad(Posicion, V), EscalaVelocidad());
      break;
    case 2:
      Flecha = MultiplicarVector(M.TransformarAceleracion(Posicion, A), EscalaAceleracion());
      break;
    case 3:
      Flecha =
          MultiplicarVector(M.ObtenerAceleracionTangencial(Posicion, V, A), EscalaAceleracion());
      break;
    default:
      Flecha = MultiplicarVector(M.ObtenerAceleracionNormal(Posicion, V, A), EscalaAceleracion());
      break;
  }
  const TPuntoEntero Origen = VectorAPunto(MundoAPixel(Desde));
  DibujarFlecha(Lienzo, Origen, Flecha, Color);
  // A zero-length arrow gets no label; the subscript ends with the origin's name, which is empty
  // without a reference.
  if (ConEtiqueta && !Iguales(0, ModuloVector(Flecha)))
    DibujarEtiqueta(Lienzo, PuntoEtiquetaFlecha(Origen, Flecha, true), 4, LetrasMagnitudes[Tipo],
                    std::string(SubindicesMagnitudes[Tipo]) + GetNombre() + M.ObtenerNombreOrigen(),
                    AlturaTextoNombre(), Color);
}

bool PosicionTrazable(const TEntidad& Entidad, int Posicion) {
  // The range is checked before reading the state, so out-of-range positions never count.
  if (Posicion < 0 || Posicion >= Entidad.GetNumeroPosiciones()) return false;
  const TEstadoPosicion& E = Entidad.GetEstadoPosicion(Posicion);
  return E.PosicionValida && E.CinematicaValida && E.DinamicaValida &&
         !Entidad.GetBloqueada(Posicion);
}

void TPunto::DibujarTrazaFuerza(TLienzo& Lienzo, int Posicion, TColores Color, Real Signo) const {
  // N lets Valida refuse cycle positions beyond the force array, since the trace asks for
  // positions 1 to LongitudCiclo.
  const int N = static_cast<int>(Fuerzas.size());
  DibujarTrazaCiclo(
      Lienzo, MundoAPixel(GetPosicion(Posicion)),
      [this, Signo](int i) {
        // A Signo of -1 draws the opposite force, with the same base.
        return MultiplicarVector(Fuerzas[static_cast<std::size_t>(i)].Fuerza, Signo);
      },
      [this, N](int i) { return i < N && PosicionTrazable(*this, i); }, Color);
}

void TPunto::DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) {
  DibujarTrazaFuerza(Lienzo, Posicion, Color, 1);
}

void TPunto::DibujarFuerzaPortador(TLienzo& Lienzo, int Posicion, TColores Color,
                                   bool ConEtiqueta) {
  const TEslabon* Portador = GetPortador();
  // Without a carrier the subscript starts with the comma, as in ",A".
  const std::string Subindice =
      (Portador ? Portador->GetNombre() : std::string()) + "," + GetNombre();
  DibujarVectorFuerza(Lienzo, GetPosicion(Posicion), GetFuerzaPortador(Posicion), "f", Subindice,
                      Color, ConEtiqueta);
}
