/*
 * Draws the board's graphic layers, either in the main order (OrdenCapas) or in the Polígonos
 * order (OrdenCapasPoligonos). Both passes send each shown layer to DibujarEntrada, which finds
 * the layer's entry in Entradas, checks its gate with Abierta and then acts on it: it walks the
 * sub-layers, runs the drawer rows of FilasDibujo over the layer's entity nodes, or calls an
 * overlay method of TFiltrosGraficos. A drawer row draws an entity only when the entity's class
 * bits, blocking, validity at the position, host, switch and optional condition all agree, checked
 * in that order by Cumple. The row, entry and sub-layer tables are built once on first use. Each
 * pass resets escalasDibujadas, and each DibujarFilas call starts a fresh TPaseDibujo whose
 * expression row counter begins at 32.
 */
#include "UnDibujoCapas.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "UnAccesoCanvas.h"
#include "UnArbol.h"
#include "UnCIRs.h"
#include "UnCodigoEntidad.h"
#include "UnDimensiones.h"
#include "UnFiltrosGraficos.h"
#include "UnInterfacesEntidad.h"
#include "UnInterruptoresCapas.h"
#include "UnMatematicas.h"
#include "UnSuperposicionesCapas.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTListaEntidades.h"
#include "UnTMecanismo.h"
#include "UnTPreferencias.h"
#include "UnTPunto.h"
#include "UnTPuntoExtremo.h"
#include "UnTitulosCapas.h"

// clang-format off
const std::array<TCapaGrafica, 34> OrdenCapas = {
    cgSistemasReferencia, cgEscala, cgElementosDinamicos, cgErrorSintesis, cgTrayectoriasSintesis,
    cgPosicionesSintesis, cgVelocidadesSintesis, cgAceleracionesSintesis, cgFormas, cgFijas,
    cgEslabones, cgRadiosInstantaneos, cgCIRs, cgCIGs, cgAccionEquilibrante, cgFuerzas,
    cgReacciones, cgPares, cgPosiciones, cgVelocidades, cgAceleraciones, cgPosicionesAngulares,
    cgVelocidadesAngulares, cgAceleracionesAngulares, cgTrayectorias, cgHodografasVel,
    cgHodografasAcel, cgRuletasFijas, cgRuletasMoviles, cgCurvasFuerzasInternas,
    cgCurvasReacciones, cgCurvasFuerzasExternas, cgCDGs, cgPuntos};

// The polygon pass walks these layers in this order and sets the polygon slot when it meets a
// layer of a slot range, so a slot layer must come before the layers it governs. Layers left out
// of either order are reached in this file only through an entry whose action is Subcapas.
const std::array<TCapaGrafica, 26> OrdenCapasPoligonos = {
    cgSistemasReferencia, cgEscala, cgCadenaCinematica, cgSRCadena, cgMecanismo,
    cgExpresionesEcuacionCierre, cgExpresionesPuntos, cgVectoresEcuacionCierre, cgVectoresPuntos,
    cgPoligonosVelocidades, cgDireccionesVelocidades, cgImagenesVelocidadesEslabones,
    cgVectoresAbsolutosVelocidades, cgVectoresRelativosVelocidades, cgImagenesVelocidadesPuntos,
    cgPoligonosAceleraciones, cgDireccionesAceleraciones, cgImagenesAceleracionesEslabones,
    cgVectoresAbsolutosAceleracionesTotales, cgVectoresAbsolutosAceleracionesComponentes,
    cgVectoresRelativosAceleracionesTotales, cgVectoresRelativosAceleracionesComponentes,
    cgImagenesAceleracionesPuntos, cgPoligonosFuerzas, cgPoligonosFuerzasPuntos,
    cgPoligonosFuerzasEslabones};
// clang-format on

int SolapaEntradaPoligonos(TCapaGrafica Capa) {
  // The slots are ranges of the layer enum: any layer whose value lies between the bounds belongs
  // to that slot, so a layer inserted inside a range changes slot with it. The values are 0 for
  // the kinematic chain, 1 for velocities, 2 for accelerations, 3 for forces, and -1 for any other
  // layer.
  if (Capa >= cgCadenaCinematica && Capa <= cgExpresionesPuntos) return 0;
  if (Capa >= cgPoligonosVelocidades && Capa <= cgVectoresRelativosVelocidades) return 1;
  if (Capa >= cgPoligonosAceleraciones && Capa <= cgVectoresRelativosAceleracionesComponentes)
    return 2;
  if (Capa >= cgPoligonosFuerzas && Capa <= cgPoligonosFuerzasEslabones) return 3;
  return -1;
}

// The entity's state comes before its validity. State 1 takes the candidate colour, 2 the
// selection colour, and any other nonzero state the broken colour. Only state 0 falls through to
// the position test. For example, Posicion -1, or a position the entity holds but marks invalid,
// gives ColorRoto instead of the layer colour.
TColores ColorEntidad(const TContextoDibujo& Contexto, const TEntidad& Entidad,
                      TColores ColorCapa) {
  switch (Entidad.GetEstado()) {
    case 0:
      break;
    case 1:
      return Contexto.ColorCandidato;
    case 2:
      return Contexto.ColorSeleccion;
    default:
      return Contexto.ColorRoto;
  }
  const int P = Contexto.Posicion;
  const bool Valida = P >= 0 && P < Entidad.GetNumeroPosiciones() && Entidad.GetPosicionValida(P);
  return Valida ? ColorCapa : Contexto.ColorRoto;
}

// Every path in this file that draws on the canvas gets it here, so a context without a canvas
// stops the drawing with a logic_error instead of dereferencing a null pointer.
TLienzo& LienzoContexto(const TContextoDibujo& Contexto) {
  if (!Contexto.Lienzo) throw std::logic_error("TContextoDibujo: sin lienzo");
  return *Contexto.Lienzo;
}

// A position outside the entity's records gives a default status with Bloqueada set, so every row
// that requires freedom from blocking skips the entity there. Inside the range, the blocking flag
// from GetBloqueada overrides the one in the stored status.
TEstadoPosicion EstadoEnPosicion(const TEntidad& Entidad, int Posicion) {
  if (Posicion < 0 || Posicion >= Entidad.GetNumeroPosiciones()) {
    TEstadoPosicion Ninguno;
    Ninguno.Bloqueada = true;
    return Ninguno;
  }
  TEstadoPosicion S = Entidad.GetEstadoPosicion(Posicion);
  S.Bloqueada = Entidad.GetBloqueada(Posicion);
  return S;
}

namespace {

// --- The pass and the entity classes ------------------------------------------------

// One walk of a layer's entities.
struct TPaseDibujo {
  // These references live only as long as one DibujarFilas call, because the pass is built on that
  // call's stack.
  const TFiltrosGraficos& F;
  const TContextoDibujo& C;
  TLienzo& L;
  int Posicion;
  // Offset from the board's top of the next loop-expression row (pixels).
  int FilaExpresion = 32;
};

// The classes of entity a drawer row names, by the kind of the entity's node.
enum TClase : std::uint16_t {
  // These are bits so that one entity can belong to several classes. A row draws an entity when
  // the row's Clases and the entity's share at least one bit. For example, a bar (clEslabon |
  // clBarra) matches both the clEslabon rows and the clBarra | clDeslizadera rows.
  clPunto = 1 << 0,
  clEslabon = 1 << 1,
  clBarra = 1 << 2,        // bars
  clDeslizadera = 1 << 3,  // moving and fixed sliders
  clAsociado = 1 << 4,     // coupler points
  clRecta = 1 << 5,        // lines
  clApoyo = 1 << 6,        // pin and sliding supports
  clDinamico = 1 << 7,     // springs and dampers
  clGrupo = 1 << 8,
  clBarraFija = 1 << 9,  // the frame link, which has no node
  // The union drawn by the symbol row of the "Fijas" layer.
  clFijos = clPunto | clEslabon | clDeslizadera | clRecta | clApoyo,
};

// The frame link is recognised by its address before any code is read, because it has no node. The
// node's code comes first, and the entity type's code is used only when the node gives a negative
// one. A code that matches no case and is not a group code yields 0, so no row ever draws that
// entity.
std::uint16_t ClasesEntidad(const TFiltrosGraficos& F, const TEntidad& E) {
  if (&E == static_cast<const TEntidad*>(F.GetBarraFija())) return clBarraFija;
  int Codigo = CodigoNodoEntidad(E);
  if (Codigo < 0) Codigo = CodigoDeTipoEntidad(E.GetTipoEntidad());
  switch (Codigo) {
    case codigoBarra:
      return clEslabon | clBarra;
    case codigoExcentricidad:
      return clEslabon;
    case codigoDeslizaderaMovil:
    case codigoDeslizaderaFija:
      return clEslabon | clDeslizadera;
    case codigoRecta:
      return clRecta;
    case codigoApoyo:
    case codigoApoyoDeslizante:
      return clPunto | clApoyo;
    case codigoPuntoFijo:
    case codigoPuntoExtremo:
    case codigoPuntoExtremoExcentricidad:
      return clPunto;
    case codigoPuntoAsociado:
      return clPunto | clAsociado;
    case codigoMuelle:
    case codigoAmortiguador:
      return clDinamico;
    default:
      return EsCodigoGrupo(Codigo) ? clGrupo : 0;
  }
}

// Any entity that is not elemental counts as neither drawable nor labellable in Dibujable and
// EtiquetaDibujable below.
const TEntidadElemental* Elemental(const TEntidad& E) {
  return dynamic_cast<const TEntidadElemental*>(&E);
}

bool Dibujable(const TEntidad& E) {
  const TEntidadElemental* X = Elemental(E);
  return X && X->Dibujable;
}

bool EtiquetaDibujable(const TEntidad& E) {
  const TEntidadElemental* X = Elemental(E);
  return X && X->EtiquetaDibujable;
}

// Converts world coordinates to the board's pixels with MundoAPixel, then to an integer point with
// VectorAPunto.
TPuntoEntero Pixel(TVector Mundo) {
  return VectorAPunto(MundoAPixel(Mundo));
}

// The fallback passed to the shape is always the colour of the "Formas" layer, whichever row's
// layer is being drawn.
TColores ColorForma(const TPaseDibujo& P, const TEslabon& L) {
  return L.GetForma().GetColorEfectivo(static_cast<TColores>(P.F.ObtenerColorCapa(cgFormas)));
}

// --- The calls of the rows ------------------------------------------------------------
// Each draws one entity in the row layer's colour; Tipo is the row's kind.

using TLlamada = void (*)(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo);

// The colour goes through ColorEntidad, so selection, candidacy and breakage override the layer
// colour.
void Simbolo(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TEntidadElemental*>(&E))
    X->DibujarSimbolo(P.L, P.Posicion, ColorEntidad(P.C, E, Color));
}

// The frame link: dash-dot silver lines from the mechanism's first point to
// every support.
void LineasBarraFija(TPaseDibujo& P, TEntidad&, TColores, int) {
  // The origin is point 0 of the mechanism node. Nothing is drawn when there is no mechanism node,
  // when its data is not a TMecanismo, or when that point is not a TPunto. Each support that is a
  // TPunto gets one line, one pixel wide.
  const auto* Raiz =
      NodoMecanismo ? dynamic_cast<const TMecanismo*>(NodoMecanismo->GetDatos()) : nullptr;
  const TNodoArbol* Primero = Raiz ? Raiz->GetNodoPunto(0) : nullptr;
  const auto* Origen = Primero ? dynamic_cast<const TPunto*>(Primero->GetDatos()) : nullptr;
  if (!Origen) return;
  const TPuntoEntero O = Pixel(Origen->GetPosicion(P.Posicion));
  // The pen style is saved and put back after the lines, so the rows drawn after this one keep the
  // canvas's style.
  const TEstiloPluma Estilo = P.L.Pluma.Estilo;
  P.L.Pluma.Estilo = TEstiloPluma::epGuionPunto;
  for (const TEntidad* A : ListaEntidades().Apoyos())
    if (const auto* S = dynamic_cast<const TPunto*>(A))
      DibujarLinea(P.L, O, Pixel(S->GetPosicion(P.Posicion)), colorSilver, 1);
  P.L.Pluma.Estilo = Estilo;
}

// Outline and name share the ink from ColorEntidad, while the body takes the shape colour. The
// name needs the link's label flag and both the general and the link legend switches.
void Eslabon(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  auto* X = dynamic_cast<TEslabon*>(&E);
  if (!X) return;
  const TColores Tinta = ColorEntidad(P.C, E, Color);
  X->Dibujar(P.L, P.Posicion, Tinta, ColorForma(P, *X));
  if (X->EtiquetaDibujable && P.F.LeyendasVisibles(cgLeyendasEslabones))
    X->DibujarNombre(P.L, P.Posicion, Tinta);
}

// Black is the base colour, so the shape outline is black unless the entity is a candidate,
// selected, broken or invalid at the position.
void Forma(TPaseDibujo& P, TEntidad& E, TColores, int) {
  if (auto* X = dynamic_cast<TEslabon*>(&E))
    X->DibujarForma(P.L, P.Posicion, ColorEntidad(P.C, E, colorBlack), ColorForma(P, *X));
}

// Only a selected entity (state 2) is filled with its ink; any other point is filled white.
void Punto(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  auto* X = dynamic_cast<TEntidadElemental*>(&E);
  if (!X) return;
  const TColores Tinta = ColorEntidad(P.C, E, Color);
  X->Dibujar(P.L, P.Posicion, Tinta, E.GetEstado() == 2 ? Tinta : colorWhite);
  if (X->EtiquetaDibujable && P.F.LeyendasVisibles(cgLeyendasPuntos))
    X->DibujarNombre(P.L, P.Posicion, Tinta);
}

// The label reads only the general "Leyendas" switch, not a legend sub-layer as points and links
// do.
void ElementoDinamico(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  auto* X = dynamic_cast<TEntidadElemental*>(&E);
  if (!X) return;
  const TColores Tinta = ColorEntidad(P.C, E, Color);
  X->Dibujar(P.L, P.Posicion, Tinta, colorWhite);
  if (X->EtiquetaDibujable && P.F.ObtenerVisibilidadCapa(cgLeyendas))
    X->DibujarNombre(P.L, P.Posicion, Tinta);
}

// The layer colour is passed unchanged: ColorEntidad is not applied, so selection does not tint
// the centre of gravity.
void Cdg(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TEslabon*>(&E)) DibujarCdgEslabon(*X, P.L, P.Posicion, Color);
}

void RadioInstantaneo(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TPuntoExtremo*>(&E))
    DibujarRadioInstantaneo(*X, P.L, P.Posicion, Color, P.F.ConEtiqueta(E));
}

void CIG(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TEntidadMecanica*>(&E))
    X->DibujarCIR(P.L, P.Posicion, P.F.LeyendasVisibles(cgLeyendasCIs), Color);
}

// Tipo is the row's kind: 0 position, 1 velocity, 2 total, 3 tangential and 4 normal acceleration,
// as FilasDibujo assigns them.
void VectorResultado(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  if (auto* X = dynamic_cast<TEntidadMecanica*>(&E))
    X->DibujarVector(P.L, P.Posicion, Tipo, Color, P.F.ConEtiqueta(E));
}

// Tipo 0, 1 or 2 chooses angular position, velocity or acceleration, following the angular rows of
// FilasDibujo.
void MovimientoAngular(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  if (auto* X = dynamic_cast<TEslabon*>(&E))
    X->DibujarMovimientoAngular(P.L, P.Posicion, Tipo, Color, P.F.ConEtiqueta(E));
}

void FuerzaPortador(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TPunto*>(&E))
    X->DibujarFuerzaPortador(P.L, P.Posicion, Color, P.F.ConEtiqueta(E));
}

void FuerzasEnlace(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TEslabon*>(&E))
    X->DibujarFuerzasEnlace(P.L, P.Posicion, Color, P.F.ConEtiqueta(E));
}

void FuerzaInercia(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<InterfazFuerzaInercia*>(&E))
    X->DibujarFuerzaInercia(P.L, P.Posicion, Color, P.F.ConEtiqueta(E));
}

void FuerzaExterna(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TPuntoExtremo*>(&E))
    DibujarFuerzaExternaPunto(*X, P.L, P.Posicion, Color, P.F.ConEtiqueta(E));
}

void FuerzasElemento(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TEntidadElemental*>(&E))
    X->DibujarFuerzasElemento(
        P.L, P.Posicion, X->EtiquetaDibujable && P.F.ObtenerVisibilidadCapa(cgLeyendas), Color);
}

void ParInercia(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TEslabon*>(&E))
    DibujarParInercia(*X, P.L, P.Posicion, Color, P.F.ConEtiqueta(E));
}

void MomentoExterno(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TEslabon*>(&E))
    DibujarMomentoExterno(*X, P.L, P.Posicion, Color, P.F.ConEtiqueta(E));
}

void Reaccion(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<InterfazReaccion*>(&E))
    X->DibujarReaccion(P.L, P.Posicion, Color, P.F.ConEtiqueta(E));
}

// Tipo 1 draws the image in the velocity polygon and 2 in the acceleration polygon. The fill
// follows the same selected-or-white rule as Punto.
void PuntoImagen(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  auto* X = dynamic_cast<TEntidadMecanica*>(&E);
  if (!X) return;
  const TColores Tinta = ColorEntidad(P.C, E, Color);
  X->DibujarPuntoImagen(P.L, P.Posicion, Tipo, Tinta, E.GetEstado() == 2 ? Tinta : colorWhite);
  if (X->EtiquetaDibujable && P.F.LeyendasVisibles(cgLeyendasPuntos))
    X->DibujarNombreImagen(P.L, P.Posicion, Tipo, Tinta);
}

// The shape colour serves for both line and fill, and ColorEntidad is not applied, so the contour
// ignores selection and validity colours.
void ContornoImagen(TPaseDibujo& P, TEntidad& E, TColores, int Tipo) {
  if (auto* X = dynamic_cast<TEslabon*>(&E)) {
    const TColores Forma = ColorForma(P, *X);
    X->DibujarContorno(P.L, P.Posicion, Tipo, Forma, Forma);
  }
}

// The table passes Tipo 1 for the velocity directions, and 3 and 4 as two separate rows for the
// acceleration directions.
void DireccionesEslabon(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  if (auto* X = dynamic_cast<TEslabon*>(&E)) X->DibujarVelocidades(P.L, P.Posicion, Tipo, Color);
}

void DireccionesAsociado(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  if (auto* X = dynamic_cast<TPuntoExtremo*>(&E))
    X->DibujarDirecciones(P.L, P.Posicion, Tipo, Color);
}

void VectorAbsolutoDeslizadera(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  if (auto* X = dynamic_cast<TEslabon*>(&E))
    X->DibujarVectoresDeslizaderaMovilAng(P.L, P.Posicion, Tipo, Color, P.F.ConEtiqueta(E));
}

void VectorAbsolutoPunto(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  if (auto* X = dynamic_cast<TPuntoExtremo*>(&E))
    DibujarVectorAbsolutoPunto(*X, P.L, P.Posicion, Tipo, Color, P.F.ConEtiqueta(E));
}

void VectoresRelativosEslabon(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  if (auto* X = dynamic_cast<TEslabon*>(&E))
    X->DibujarAceleraciones(P.L, P.Posicion, Tipo, Color, P.F.ConEtiqueta(E));
}

void VectoresRelativosAsociado(TPaseDibujo& P, TEntidad& E, TColores Color, int Tipo) {
  if (auto* X = dynamic_cast<TPuntoExtremo*>(&E))
    X->DibujarVectoresRelativos(P.L, P.Posicion, Tipo, Color, P.F.ConEtiqueta(E));
}

void VectoresLazo(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TMecanismo*>(&E)) X->DibujarVectoresLazo(P.L, P.Posicion, Color);
}

void VectorPosicionAsociado(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  if (auto* X = dynamic_cast<TPuntoExtremo*>(&E))
    X->DibujarVectorPosicionAsociado(P.L, P.Posicion, Color);
}

// The loop expressions: the groups' equations on the left, the points' on the
// right, one row each, 32 pixels apart (device pixels also on the printer).
void EcuacionLazo(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  auto* X = dynamic_cast<TMecanismo*>(&E);
  if (!X) return;
  // Groups start 32 pixels from the left edge, at the current row. Each drawn group moves the
  // counter down 32 pixels, so the third group of a pass sits at Arriba + 96.
  TPuntoEntero Pluma{P.C.Rectangulo.Izquierda + 32, P.C.Rectangulo.Arriba + P.FilaExpresion};
  X->DibujarEcuacionLazo(P.L, Pluma, Color);
  P.FilaExpresion += 32;
}

void LeyendaPosicionAsociado(TPaseDibujo& P, TEntidad& E, TColores Color, int) {
  auto* X = dynamic_cast<TPuntoExtremo*>(&E);
  if (!X) return;
  // Points sit 64 pixels in from the right edge. They form their own layer and so get their own
  // pass, which makes their column start at row offset 32 again, level with the groups' column.
  TPuntoEntero Pluma{P.C.Rectangulo.Derecha - 64, P.C.Rectangulo.Arriba + P.FilaExpresion};
  X->DibujarLeyendaPosicionAsociado(P.L, Pluma, Color);
  P.FilaExpresion += 32;
}

// --- Conditions ---------------------------------------------------------------------------

// What an entity needs besides its own flags before a row draws it.
enum THuesped : std::uint8_t {
  hNinguno,
  hPunto,               // the point host
  hEslabon,             // the link host
  hEslabonesMostrados,  // "Eslabones" shown and the entity drawable
  hElementosDinamicos,  // "Elementos Dinámicos" shown and the entity drawable
  hPortador,            // the entity's carrier: "Eslabones" shown, drawable, P and D valid
};

// The switch a row reads.
enum TInterruptorFila : std::uint8_t {
  // Used only by the instantaneous radius row, whose switch is read inside its own drawing call.
  iNinguno,
  iCapa,       // the entity's switch of the row's layer
  iDibujable,  // the entity is drawable
  iVector,     // drawable, and its vector switch of the row's kind
};

// Validity at the position.
enum : std::uint8_t { vP = 1, vK = 2, vD = 4 };

using TCondicion = bool (*)(const TPaseDibujo& P, const TEntidad& E);

// Velocity vectors are dropped while ModoRelativo is 1, the same test that the
// SinEslabonReferencia gate applies to whole entries.
bool SinEslabonReferencia(const TPaseDibujo& P, const TEntidad&) {
  return P.C.ModoRelativo != 1;
}

// An entity that is not a TEntidadMecanica fails the test, so the CIG row never draws it.
bool CentroFinito(const TPaseDibujo& P, const TEntidad& E) {
  const auto* X = dynamic_cast<const TEntidadMecanica*>(&E);
  return X && !X->GetCIREnInfinito(P.Posicion);
}

// The torque is tested with Iguales rather than ==, so a near-zero inertia torque is not drawn.
bool ParInerciaNoNulo(const TPaseDibujo& P, const TEntidad& E) {
  const auto* X = dynamic_cast<const TEslabon*>(&E);
  return X && !Iguales(0, X->GetParInercia(P.Posicion));
}

// This reads the link's MomentoExterno field, which does not depend on the position. That is why
// its row checks no validity flags.
bool MomentoExternoNoNulo(const TPaseDibujo&, const TEntidad& E) {
  const auto* X = dynamic_cast<const TEslabon*>(&E);
  return X && !Iguales(0, X->MomentoExterno);
}

// One row of the drawer table: which entities of a layer it draws, under
// which conditions, and how.
struct TFilaDibujo {
  TCapaGrafica Capa;
  std::uint16_t Clases;
  THuesped Huesped;
  // A mask of vP, vK and vD; 0 means no validity flag is checked at the position.
  std::uint8_t Validez;
  TInterruptorFila Interruptor;
  TCondicion Condicion;  // nullptr for none
  TLlamada Llamada;
  // Passed unchanged to Llamada, which uses it to choose the vector or polygon kind it draws.
  int Tipo;
  // The entity must not be blocked at the position (every row but the
  // frame link's and the loop expressions, which do not depend on it).
  bool LibreDeBloqueo = true;
};

// clang-format off
const TFilaDibujo FilasDibujo[] = {
    // Geometry.
    {cgFijas, clFijos, hNinguno, 0, iCapa, nullptr, Simbolo, 0},
    {cgEslabones, clBarraFija, hNinguno, 0, iCapa, nullptr, LineasBarraFija, 0, false},
    {cgEslabones, clEslabon, hNinguno, 0, iCapa, nullptr, Eslabon, 0},
    {cgFormas, clEslabon, hNinguno, 0, iCapa, nullptr, Forma, 0},
    {cgPuntos, clPunto, hNinguno, 0, iCapa, nullptr, Punto, 0},
    {cgElementosDinamicos, clDinamico, hNinguno, 0, iCapa, nullptr, ElementoDinamico, 0},
    {cgCDGs, clEslabon, hEslabon, 0, iCapa, nullptr, Cdg, 0},
    // Kinematics. The instantaneous radius reads its own switch.
    {cgRadiosInstantaneos, clPunto, hPunto, vP | vK, iNinguno, nullptr, RadioInstantaneo, 0},
    {cgCIGs, clPunto, hPunto, vP | vK, iCapa, CentroFinito, CIG, 0},
    {cgPosiciones, clPunto | clDeslizadera, hPunto, vP, iCapa, nullptr, VectorResultado, 0},
    {cgVelocidades, clPunto | clDeslizadera, hPunto, vK, iCapa, SinEslabonReferencia, VectorResultado, 1},
    {cgAcelTotales, clPunto | clDeslizadera, hPunto, vK, iCapa, nullptr, VectorResultado, 2},
    {cgAcelTangenciales, clPunto | clDeslizadera, hPunto, vK, iCapa, nullptr, VectorResultado, 3},
    {cgAcelNormales, clPunto | clDeslizadera, hPunto, vK, iCapa, nullptr, VectorResultado, 4},
    {cgPosicionesAngulares, clEslabon, hEslabon, vP, iCapa, nullptr, MovimientoAngular, 0},
    {cgVelocidadesAngulares, clEslabon, hEslabon, vK, iCapa, nullptr, MovimientoAngular, 1},
    {cgAceleracionesAngulares, clEslabon, hEslabon, vK, iCapa, nullptr, MovimientoAngular, 2},
    // Forces and torques.
    {cgFuerzasInternasPuntos, clPunto, hPunto, vP | vD, iCapa, nullptr, FuerzaPortador, 0},
    {cgFuerzasInternasEslabones, clEslabon, hEslabon, vP | vD, iCapa, nullptr, FuerzasEnlace, 0},
    {cgFuerzasInercia, clEslabon, hEslabon, vP | vD, iCapa, nullptr, FuerzaInercia, 0},
    {cgFuerzasInercia, clPunto, hEslabonesMostrados, vP | vD, iCapa, nullptr, FuerzaInercia, 0},
    {cgFuerzasExternas, clPunto, hPunto, vP | vD, iCapa, nullptr, FuerzaExterna, 0},
    {cgFuerzasExternas, clDinamico, hElementosDinamicos, vP | vD, iCapa, nullptr, FuerzasElemento, 0},
    {cgParesInercia, clEslabon, hEslabon, vP | vD, iCapa, ParInerciaNoNulo, ParInercia, 0},
    {cgParesExternos, clEslabon, hEslabon, 0, iCapa, MomentoExternoNoNulo, MomentoExterno, 0},
    {cgReacciones, clRecta, hPortador, 0, iCapa, nullptr, Reaccion, 0},
    {cgReacciones, clApoyo, hPunto, vP | vD, iCapa, nullptr, Reaccion, 0},
    // The kinematic chain of the Polígonos view.
    {cgVectoresEcuacionCierre, clGrupo, hNinguno, 0, iCapa, nullptr, VectoresLazo, 0},
    {cgVectoresPuntos, clAsociado, hNinguno, 0, iCapa, nullptr, VectorPosicionAsociado, 0},
    {cgExpresionesEcuacionCierre, clGrupo, hNinguno, 0, iCapa, nullptr, EcuacionLazo, 0, false},
    {cgExpresionesPuntos, clAsociado, hNinguno, 0, iCapa, nullptr, LeyendaPosicionAsociado, 0, false},
    // The velocity polygon.
    {cgImagenesVelocidadesPuntos, clPunto, hNinguno, 0, iDibujable, nullptr, PuntoImagen, 1},
    {cgImagenesVelocidadesEslabones, clEslabon, hNinguno, 0, iDibujable, nullptr, ContornoImagen, 1},
    {cgDireccionesVelocidades, clBarra | clDeslizadera, hNinguno, vK, iVector, nullptr, DireccionesEslabon, 1},
    {cgDireccionesVelocidades, clAsociado, hNinguno, vK, iVector, nullptr, DireccionesAsociado, 1},
    {cgVectoresAbsolutosVelocidades, clDeslizadera, hNinguno, vK, iVector, nullptr, VectorAbsolutoDeslizadera, 1},
    {cgVectoresAbsolutosVelocidades, clPunto, hNinguno, vK, iVector, nullptr, VectorAbsolutoPunto, 1},
    {cgVectoresRelativosVelocidades, clBarra | clDeslizadera, hNinguno, vK, iVector, nullptr, VectoresRelativosEslabon, 1},
    {cgVectoresRelativosVelocidades, clAsociado, hNinguno, vK, iVector, nullptr, VectoresRelativosAsociado, 1},
    // The acceleration polygon.
    {cgImagenesAceleracionesPuntos, clPunto, hNinguno, 0, iDibujable, nullptr, PuntoImagen, 2},
    {cgImagenesAceleracionesEslabones, clEslabon, hNinguno, 0, iDibujable, nullptr, ContornoImagen, 2},
    {cgDireccionesAceleraciones, clBarra | clDeslizadera, hNinguno, vK, iVector, nullptr, DireccionesEslabon, 3},
    {cgDireccionesAceleraciones, clBarra | clDeslizadera, hNinguno, vK, iVector, nullptr, DireccionesEslabon, 4},
    {cgDireccionesAceleraciones, clAsociado, hNinguno, vK, iVector, nullptr, DireccionesAsociado, 3},
    {cgDireccionesAceleraciones, clAsociado, hNinguno, vK, iVector, nullptr, DireccionesAsociado, 4},
    {cgVectoresAbsolutosAceleracionesTotales, clDeslizadera, hNinguno, vK, iVector, nullptr, VectorAbsolutoDeslizadera, 2},
    {cgVectoresAbsolutosAceleracionesTotales, clPunto, hNinguno, vK, iVector, nullptr, VectorAbsolutoPunto, 2},
    {cgVectoresAbsolutosAceleracionesComponentes, clDeslizadera, hNinguno, vK, iVector, nullptr, VectorAbsolutoDeslizadera, 3},
    {cgVectoresAbsolutosAceleracionesComponentes, clDeslizadera, hNinguno, vK, iVector, nullptr, VectorAbsolutoDeslizadera, 4},
    {cgVectoresAbsolutosAceleracionesComponentes, clPunto, hNinguno, vK, iVector, nullptr, VectorAbsolutoPunto, 3},
    {cgVectoresAbsolutosAceleracionesComponentes, clPunto, hNinguno, vK, iVector, nullptr, VectorAbsolutoPunto, 4},
    {cgVectoresRelativosAceleracionesTotales, clBarra | clDeslizadera, hNinguno, vK, iVector, nullptr, VectoresRelativosEslabon, 2},
    {cgVectoresRelativosAceleracionesTotales, clAsociado, hNinguno, vK, iVector, nullptr, VectoresRelativosAsociado, 2},
    {cgVectoresRelativosAceleracionesComponentes, clBarra | clDeslizadera, hNinguno, vK, iVector, nullptr, VectoresRelativosEslabon, 3},
    {cgVectoresRelativosAceleracionesComponentes, clBarra | clDeslizadera, hNinguno, vK, iVector, nullptr, VectoresRelativosEslabon, 4},
    {cgVectoresRelativosAceleracionesComponentes, clAsociado, hNinguno, vK, iVector, nullptr, VectoresRelativosAsociado, 3},
    {cgVectoresRelativosAceleracionesComponentes, clAsociado, hNinguno, vK, iVector, nullptr, VectoresRelativosAsociado, 4},
};
// clang-format on

// The rows of each layer, in table order.
const std::array<std::vector<const TFilaDibujo*>, NumeroCapas>& FilasPorCapa() {
  // The table is built once, on the first call, by filing each row under its layer in table order.
  // DibujarFilas loops over entities and, inside, over rows, so each entity gets every matching
  // row of the layer in that order. For example, in "Fuerzas Inercia" the link row runs before the
  // point row for the same entity.
  static const auto Tabla = [] {
    std::array<std::vector<const TFilaDibujo*>, NumeroCapas> T;
    for (const TFilaDibujo& F : FilasDibujo) T[static_cast<std::size_t>(F.Capa)].push_back(&F);
    return T;
  }();
  return Tabla;
}

// hPortador follows the reaction's carrier node to the carrier entity. It fails when the entity
// has no reaction interface, no carrier node or no data, when "Eslabones" is hidden, or when the
// carrier is not drawable. Otherwise the carrier, not the entity itself, must have both position
// and dynamics valid at the position.
bool CumpleHuesped(const TPaseDibujo& P, THuesped H, const TEntidad& E) {
  switch (H) {
    case hNinguno:
      return true;
    case hPunto:
      return P.F.HuespedPunto(E);
    case hEslabon:
      return P.F.HuespedEslabon(E);
    case hEslabonesMostrados:
      return P.F.ObtenerVisibilidadCapa(cgEslabones) && Dibujable(E);
    case hElementosDinamicos:
      return P.F.ObtenerVisibilidadCapa(cgElementosDinamicos) && Dibujable(E);
    case hPortador: {
      const auto* R = dynamic_cast<const InterfazReaccion*>(&E);
      const TNodoArbol* N = R ? R->GetNodoPortador() : nullptr;
      const TEntidad* Portador = N ? N->GetDatos() : nullptr;
      if (!Portador || !P.F.ObtenerVisibilidadCapa(cgEslabones) || !Dibujable(*Portador))
        return false;
      const TEstadoPosicion S = EstadoEnPosicion(*Portador, P.Posicion);
      return S.PosicionValida && S.DinamicaValida;
    }
  }
  // Reached only for a value outside THuesped, which then fails.
  return false;
}

// iCapa fails both when LeerInterruptorCapa has no switch for the entity on that layer and when
// the switch is off. iVector reads the entity's switch for the row's kind, R.Tipo, so the velocity
// rows (Tipo 1) and the acceleration rows (Tipo 2 to 4) can be shown separately.
bool CumpleInterruptor(const TFilaDibujo& R, const TEntidad& E) {
  switch (R.Interruptor) {
    case iNinguno:
      return true;
    case iCapa: {
      bool Valor = false;
      return LeerInterruptorCapa(R.Capa, E, Valor) && Valor;
    }
    case iDibujable:
      return Dibujable(E);
    case iVector: {
      const auto* X = dynamic_cast<const TEntidadMecanica*>(&E);
      return X && X->Dibujable && X->GetVisibleEnCapa(R.Tipo);
    }
  }
  return false;
}

// The position status is read only when the row needs blocking or validity, and only once. The
// cheap flag tests come first and the row's condition last, so a condition such as CentroFinito
// runs only on entities that passed everything else. For example, the "Velocidades" row needs
// kinematics valid, the point host, the layer switch and ModoRelativo other than 1.
bool Cumple(const TPaseDibujo& P, const TFilaDibujo& R, const TEntidad& E) {
  if (R.LibreDeBloqueo || R.Validez) {
    const TEstadoPosicion S = EstadoEnPosicion(E, P.Posicion);
    if (R.LibreDeBloqueo && S.Bloqueada) return false;
    if ((R.Validez & vP) && !S.PosicionValida) return false;
    if ((R.Validez & vK) && !S.CinematicaValida) return false;
    if ((R.Validez & vD) && !S.DinamicaValida) return false;
  }
  return CumpleHuesped(P, R.Huesped, E) && CumpleInterruptor(R, E) &&
         (!R.Condicion || R.Condicion(P, E));
}

// --- The entries of the orders and of the sub-layers ---------------------------------------

// What a shown layer does when its entry comes.
enum class TAccion : std::uint8_t {
  Subcapas,          // walks its sub-layers
  Filas,             // its drawer rows over its entities
  Superposicion,     // an overlay of its own
  Solapa,            // only selects its polygon's slot
  SistemaCadena,     // the reference system of the kinematic chain
  Desvanecido,       // the faded mechanism under the polygons
  Polo,              // the pole of a polygon, then its rows
  PoligonosFuerzas,  // the force polygons
};

// When it does it.
enum class TCompuerta : std::uint8_t {
  Siempre,
  SinEslabonReferencia,  // not in relative motion on a reference link
  Sintesis,              // in the Síntesis view only
  Curvas,                // with the traced curves shown
};

using TSuperposicion = void (*)(TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa);

// Dibujar is used only by the Superposicion action; entries with other actions leave it null.
struct TEntrada {
  TCapaGrafica Capa;
  TAccion Accion;
  TCompuerta Compuerta = TCompuerta::Siempre;
  TSuperposicion Dibujar = nullptr;
};

// The magnitude is the layer's distance from cgEscalaPosiciones. This requires the four scale
// layers to sit consecutively in the enum, in the order of TMagnitudEscala, so cgEscalaPosiciones
// gives 0 and each following scale layer the next value.
void BarraEscala(TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) {
  F.DibujarEscalaGrafica(C, Capa, static_cast<TMagnitudEscala>(Capa - cgEscalaPosiciones));
}

using A = TAccion;
using G = TCompuerta;

// clang-format off
// Layers without an entry draw nothing: the synthesis sub-layers, the
// "Leyendas" sub-layers (label switches only) and the groups of polygon
// sub-layers.
const TEntrada Entradas[] = {
    {cgSistemasReferencia, A::Subcapas},
    {cgEscala, A::Subcapas},
    {cgFijas, A::Filas},
    {cgEslabones, A::Filas},
    {cgFormas, A::Filas},
    {cgRadiosInstantaneos, A::Filas},
    {cgCIRs, A::Subcapas},
    {cgCIGs, A::Filas},
    {cgAccionEquilibrante, A::Superposicion, G::Siempre,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarAccionEquilibrante(C); }},
    {cgFuerzas, A::Subcapas},
    {cgReacciones, A::Filas},
    {cgPares, A::Subcapas},
    {cgPosiciones, A::Filas},
    {cgVelocidades, A::Filas},
    {cgAceleraciones, A::Subcapas, G::SinEslabonReferencia},
    {cgPosicionesAngulares, A::Filas},
    {cgVelocidadesAngulares, A::Filas},
    {cgAceleracionesAngulares, A::Filas},
    {cgCDGs, A::Filas},
    {cgPuntos, A::Filas},
    {cgElementosDinamicos, A::Filas},
    {cgSistemasReferenciaAbs, A::Superposicion, G::Siempre,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) {
       // The absolute system sits at the world origin, turned by the board's angle from
       // AnguloPizarra.
       F.DibujarSistemaReferencia(C, Capa, TVector{}, "Abs", AnguloPizarra(C, 0));
     }},
    {cgSistemasReferenciaRel, A::Superposicion, G::Siempre,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) {
       // The relative system is drawn only while relative motion is on (ModoRelativo not 0), at
       // the reference origin, with no turn.
       if (C.ModoRelativo != 0) F.DibujarSistemaReferencia(C, Capa, C.OrigenReferencia, "Rel", 0);
     }},
    {cgSistemasReferenciaInfo, A::Superposicion, G::Siempre,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarInformacion(C); }},
    {cgEscalaPosiciones, A::Superposicion, G::Siempre, BarraEscala},
    {cgEscalaVelocidades, A::Superposicion, G::Siempre, BarraEscala},
    {cgEscalaAceleraciones, A::Superposicion, G::Siempre, BarraEscala},
    {cgEscalaFuerzas, A::Superposicion, G::Siempre, BarraEscala},
    {cgPosicionesSintesis, A::Subcapas, G::Sintesis},
    {cgTrayectoriasSintesis, A::Subcapas, G::Sintesis},
    {cgErrorSintesis, A::Subcapas, G::Sintesis},
    {cgRectasKennedy, A::Superposicion, G::Siempre,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarRectasKennedy(C); }},
    {cgCIRsAbsolutos, A::Superposicion, G::Siempre,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarCIRsAbsolutos(C); }},
    {cgCIRsRelativos, A::Superposicion, G::Siempre,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarCIRsRelativos(C); }},
    {cgFuerzasInternas, A::Subcapas},
    {cgFuerzasInternasPuntos, A::Filas},
    {cgFuerzasInternasEslabones, A::Filas},
    {cgFuerzasInercia, A::Filas},
    {cgFuerzasExternas, A::Filas},
    {cgParesInercia, A::Filas},
    {cgParesExternos, A::Filas},
    {cgAcelTotales, A::Filas},
    {cgAcelTangenciales, A::Filas},
    {cgAcelNormales, A::Filas},
    {cgTrayectorias, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarTrayectorias(C); }},
    {cgHodografasVel, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) { F.DibujarHodografas(C, Capa); }},
    {cgHodografasAcel, A::Subcapas, G::Curvas},
    {cgHodografasAcelTotal, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) { F.DibujarHodografas(C, Capa); }},
    {cgHodografasAcelTang, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) { F.DibujarHodografas(C, Capa); }},
    {cgHodografasAcelNorm, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) { F.DibujarHodografas(C, Capa); }},
    {cgRuletasFijas, A::Subcapas, G::Curvas},
    {cgRuletasFijasPuntos, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) { F.DibujarRuletasFijas(C, Capa); }},
    {cgRuletasFijasEslabones, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) { F.DibujarRuletasFijas(C, Capa); }},
    {cgRuletasFijasRelativas, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarRuletasFijasRelativas(C); }},
    {cgRuletasMoviles, A::Subcapas, G::Curvas},
    {cgRuletasMovilesPuntos, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarRuletasMovilesPuntos(C); }},
    {cgRuletasMovilesEslabones, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarRuletasMovilesEslabones(C); }},
    {cgRuletasMovilesRelativas, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarRuletasMovilesRelativas(C); }},
    // Its sub-layers check the curves themselves.
    {cgCurvasFuerzasInternas, A::Subcapas},
    {cgCurvasFuerzasInternasPuntos, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) { F.DibujarCurvasFuerzasInternas(C, Capa); }},
    {cgCurvasFuerzasInternasEslabones, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica Capa) { F.DibujarCurvasFuerzasInternas(C, Capa); }},
    {cgCurvasReacciones, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarCurvasReacciones(C); }},
    {cgCurvasFuerzasExternas, A::Superposicion, G::Curvas,
     [](TFiltrosGraficos& F, const TContextoDibujo& C, TCapaGrafica) { F.DibujarCurvasFuerzasExternas(C); }},
    // The Polígonos view.
    {cgCadenaCinematica, A::Solapa},
    {cgSRCadena, A::SistemaCadena},
    {cgMecanismo, A::Desvanecido},
    {cgVectoresEcuacionCierre, A::Filas},
    {cgVectoresPuntos, A::Filas},
    {cgExpresionesEcuacionCierre, A::Filas},
    {cgExpresionesPuntos, A::Filas},
    {cgPoligonosVelocidades, A::Solapa},
    {cgImagenesVelocidadesPuntos, A::Polo},
    {cgImagenesVelocidadesEslabones, A::Filas},
    {cgDireccionesVelocidades, A::Filas},
    {cgVectoresAbsolutosVelocidades, A::Filas},
    {cgVectoresRelativosVelocidades, A::Filas},
    {cgPoligonosAceleraciones, A::Solapa},
    {cgImagenesAceleracionesPuntos, A::Polo},
    {cgImagenesAceleracionesEslabones, A::Filas},
    {cgDireccionesAceleraciones, A::Filas},
    {cgVectoresAbsolutosAceleracionesTotales, A::Filas},
    {cgVectoresAbsolutosAceleracionesComponentes, A::Filas},
    {cgVectoresRelativosAceleracionesTotales, A::Filas},
    {cgVectoresRelativosAceleracionesComponentes, A::Filas},
    {cgPoligonosFuerzas, A::Solapa},
    {cgPoligonosFuerzasPuntos, A::PoligonosFuerzas},
    {cgPoligonosFuerzasEslabones, A::PoligonosFuerzas},
};
// clang-format on

const TEntrada* EntradaDe(TCapaGrafica Capa) {
  // The index is built once, on the first call. A layer listed twice in Entradas would keep only
  // its last entry. A layer without an entry, or a value outside the enum, gives nullptr, and
  // DibujarEntrada then draws nothing.
  static const auto Indice = [] {
    std::array<const TEntrada*, NumeroCapas> I{};
    for (const TEntrada& E : Entradas) I[static_cast<std::size_t>(E.Capa)] = &E;
    return I;
  }();
  return Capa >= 0 && Capa < NumeroCapas ? Indice[static_cast<std::size_t>(Capa)] : nullptr;
}

// A value outside TCompuerta falls past the switch and keeps the entry closed.
bool Abierta(TCompuerta Compuerta, const TContextoDibujo& C) {
  switch (Compuerta) {
    case TCompuerta::Siempre:
      return true;
    case TCompuerta::SinEslabonReferencia:
      return C.ModoRelativo != 1;
    case TCompuerta::Sintesis:
      return C.Vista == TVistaPizarra::vistaSintesis;
    case TCompuerta::Curvas:
      return C.CurvasDibujables();
  }
  return false;
}

// The sub-layers of each layer, in tree order.
const std::vector<TCapaGrafica>& Subcapas(TCapaGrafica Capa) {
  // The children of each layer are collected once by asking each layer for its parent, so they
  // come out in increasing enum value. Layers whose parent is negative are roots and are nobody's
  // sub-layer.
  static const auto Tabla = [] {
    std::array<std::vector<TCapaGrafica>, NumeroCapas> T;
    for (int c = 0; c < NumeroCapas; ++c) {
      const int Padre = PadreCapa(static_cast<TCapaGrafica>(c));
      if (Padre >= 0) T[static_cast<std::size_t>(Padre)].push_back(static_cast<TCapaGrafica>(c));
    }
    return T;
  }();
  static const std::vector<TCapaGrafica> Ninguna;
  // Out-of-range layers get the shared empty list instead of an index outside the table.
  return Capa >= 0 && Capa < NumeroCapas ? Tabla[static_cast<std::size_t>(Capa)] : Ninguna;
}

}  // namespace

// --- Hosts and labels ----------------------------------------------------------------------

bool TFiltrosGraficos::HuespedPunto(const TEntidad& Entidad) const {
  // A point hosts its results only while the "Puntos" layer is shown and the point itself is
  // drawable.
  return ObtenerVisibilidadCapa(cgPuntos) && Dibujable(Entidad);
}

// Either condition is enough: a link whose body is hidden but whose shape is shown on the "Formas"
// layer still hosts its results, for example its centre of gravity.
bool TFiltrosGraficos::HuespedEslabon(const TEntidad& Entidad) const {
  if (ObtenerVisibilidadCapa(cgEslabones) && Dibujable(Entidad)) return true;
  const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
  return L && ObtenerVisibilidadCapa(cgFormas) && L->GetForma().Dibujable;
}

// Both the general "Leyendas" switch and the given legend sub-layer must be on.
bool TFiltrosGraficos::LeyendasVisibles(TCapaGrafica SubcapaLeyendas) const {
  return ObtenerVisibilidadCapa(cgLeyendas) && ObtenerVisibilidadCapa(SubcapaLeyendas);
}

bool TFiltrosGraficos::ConEtiqueta(const TEntidad& Entidad, TCapaGrafica SubcapaLeyendas) const {
  return EtiquetaDibujable(Entidad) && LeyendasVisibles(SubcapaLeyendas);
}

// Without an explicit sub-layer, labels follow the vector legends.
bool TFiltrosGraficos::ConEtiqueta(const TEntidad& Entidad) const {
  return ConEtiqueta(Entidad, cgLeyendasVectores);
}

// Walks up through PadreCapa until a negative parent. Any hidden layer on the way hides this one:
// a shown sub-layer under a hidden parent gives false.
bool TFiltrosGraficos::VisibleConAncestros(TCapaGrafica Capa) const {
  for (int c = Capa; c >= 0; c = PadreCapa(static_cast<TCapaGrafica>(c)))
    if (!ObtenerVisibilidadCapa(static_cast<TCapaGrafica>(c))) return false;
  return true;
}

// --- The passes ----------------------------------------------------------------------------

void TFiltrosGraficos::DibujarCapas(const TContextoDibujo& Contexto) {
  // Unlike the polygon pass, this pass checks only each layer's own switch, not its ancestors'.
  escalasDibujadas = 0;
  for (TCapaGrafica Capa : OrdenCapas)
    if (ObtenerVisibilidadCapa(Capa)) DibujarEntrada(Contexto, Capa);
}

void TFiltrosGraficos::DibujarCapasPoligonos(const TContextoDibujo& Contexto) {
  // Also here, so that the bars do not climb on every redraw.
  escalasDibujadas = 0;
  // A layer hidden by itself or by any ancestor neither sets the slot nor draws.
  for (TCapaGrafica Capa : OrdenCapasPoligonos) {
    if (!VisibleConAncestros(Capa)) continue;
    // The slot is written before the entry is drawn, so the layers that follow in the order draw
    // with it. The Solapa action itself then does nothing.
    if (const int Solapa = SolapaEntradaPoligonos(Capa); Solapa >= 0)
      ParametrosPizarra().SolapaPoligonos = static_cast<std::uint8_t>(Solapa);
    DibujarEntrada(Contexto, Capa);
  }
}

// Draws the sibling layers from Primera onward, in Subcapas order, each by its own switch; earlier
// siblings are skipped. Nothing is drawn for a value outside the enum or for a root layer, which
// has no siblings list.
void TFiltrosGraficos::DibujarSubcapas(const TContextoDibujo& Contexto, TCapaGrafica Primera) {
  if (Primera < 0 || Primera >= NumeroCapas) return;
  const int Padre = PadreCapa(Primera);
  if (Padre < 0) return;
  bool Desde = false;
  for (TCapaGrafica Capa : Subcapas(static_cast<TCapaGrafica>(Padre))) {
    Desde = Desde || Capa == Primera;
    if (Desde && ObtenerVisibilidadCapa(Capa)) DibujarEntrada(Contexto, Capa);
  }
}

void TFiltrosGraficos::DibujarEntrada(const TContextoDibujo& Contexto, TCapaGrafica Capa) {
  const TEntrada* E = EntradaDe(Capa);
  if (!E || !Abierta(E->Compuerta, Contexto)) return;
  switch (E->Accion) {
    // The walk starts at the first child, so every shown child is reached. Each child's own entry
    // and gate still apply, so the walk goes down as deep as the entries allow.
    case TAccion::Subcapas:
      if (const auto& Hijas = Subcapas(Capa); !Hijas.empty())
        DibujarSubcapas(Contexto, Hijas.front());
      break;
    case TAccion::Filas:
      DibujarFilas(Contexto, Capa);
      break;
    case TAccion::Superposicion:
      E->Dibujar(*this, Contexto, Capa);
      break;
    case TAccion::Solapa:
      break;
    // The chain's system is drawn at the mechanism's reference point at the current position,
    // using the absolute system's layer and no caption. Nothing is drawn without a mechanism or a
    // TPunto reference point.
    case TAccion::SistemaCadena: {
      const auto* Raiz =
          NodoMecanismo ? dynamic_cast<const TMecanismo*>(NodoMecanismo->GetDatos()) : nullptr;
      const TNodoArbol* N = Raiz ? Raiz->GetNodoReferencia() : nullptr;
      const auto* Referencia = N ? dynamic_cast<const TPunto*>(N->GetDatos()) : nullptr;
      if (Referencia)
        DibujarSistemaReferencia(Contexto, cgSistemasReferenciaAbs,
                                 Referencia->GetPosicion(Contexto.Posicion), "", 0);
      break;
    }
    case TAccion::Desvanecido:
      DibujarMecanismoDesvanecido(Contexto);
      break;
    // The pole goes under the rows, outlined and labelled in the layer colour and filled white.
    case TAccion::Polo: {
      const auto Color = static_cast<TColores>(ObtenerColorCapa(Capa));
      DibujarPolo(Contexto, Color, colorWhite, Color);
      DibujarFilas(Contexto, Capa);
      break;
    }
    case TAccion::PoligonosFuerzas:
      DibujarPoligonosFuerzas(Contexto, Capa);
      break;
  }
}

// A layer without rows returns before the canvas is fetched, so it needs no canvas. Each node's
// classes are computed once and shared by all of the layer's rows.
void TFiltrosGraficos::DibujarFilas(const TContextoDibujo& Contexto, TCapaGrafica Capa) const {
  const std::vector<const TFilaDibujo*>& Filas = FilasPorCapa()[static_cast<std::size_t>(Capa)];
  if (Filas.empty()) return;
  TPaseDibujo P{*this, Contexto, LienzoContexto(Contexto), Contexto.Posicion};
  const auto Color = static_cast<TColores>(ObtenerColorCapa(Capa));
  for (const TNodoEntidadCapa& N : nodos[static_cast<std::size_t>(Capa)]) {
    TEntidad& E = *N.Entidad;
    const std::uint16_t Clases = ClasesEntidad(*this, E);
    for (const TFilaDibujo* R : Filas)
      if ((R->Clases & Clases) && Cumple(P, *R, E)) R->Llamada(P, E, Color, R->Tipo);
  }
}

void TFiltrosGraficos::DibujarMecanismoDesvanecido(const TContextoDibujo& Contexto) const {
  // Only the entities' own conditions: the faded mechanism does not depend on
  // whether its layers are shown in the other views.
  const TModoColorTemporal Desvanecido(1);
  // These five layers are drawn through their ordinary rows while the temporary colour mode lives,
  // and that mode ends with the loop.
  for (TCapaGrafica Capa : {cgFormas, cgFijas, cgElementosDinamicos, cgEslabones, cgPuntos})
    DibujarFilas(Contexto, Capa);
}

// The pole is a circle one pixel wider than a point, centred on the world origin's pixel. Its "o"
// label is raised one text height and drawn only when point legends are shown.
void TFiltrosGraficos::DibujarPolo(const TContextoDibujo& Contexto, TColores Linea,
                                   TColores Relleno, TColores ColorEtiqueta) const {
  TLienzo& L = LienzoContexto(Contexto);
  const TPuntoEntero O = Pixel(TVector{});
  DibujarCirculo(L, O, Linea, Relleno, RadioPunto() + 1);
  if (LeyendasVisibles(cgLeyendasPuntos))
    DibujarEtiqueta(L, TPuntoEntero{O.X, O.Y - AlturaTextoNombre()}, 4, "o", "",
                    AlturaTextoNombre(), ColorEtiqueta);
}

// --- Force polygons ------------------------------------------------------------------------

bool TFiltrosGraficos::PoligonoFuerzasDibujable(const TEntidad& Entidad, TCapaGrafica Capa,
                                                int Posicion) const {
  // The entity's switch on the polygon layer must exist and be on, and the entity must be
  // drawable. It must also be unblocked with valid dynamics at the position, and a position
  // outside its records counts as blocked.
  bool Valor = false;
  if (!LeerInterruptorCapa(Capa, Entidad, Valor) || !Valor || !Dibujable(Entidad)) return false;
  const TEstadoPosicion S = EstadoEnPosicion(Entidad, Posicion);
  return !S.Bloqueada && S.DinamicaValida;
}

void TFiltrosGraficos::DibujarPoligonosFuerzas(const TContextoDibujo& Contexto,
                                               TCapaGrafica Capa) const {
  TLienzo& L = LienzoContexto(Contexto);
  // The selected polygon is recognised by the identity of its origin pointer, not by the value of
  // the origin.
  const TVector* Movido = ParametrosPizarra().OrigenPoligonoFuerzas;
  const auto Color = static_cast<TColores>(ObtenerColorCapa(Capa));
  for (const TNodoEntidadCapa& N : nodos[static_cast<std::size_t>(Capa)]) {
    auto* M = dynamic_cast<TEntidadMecanica*>(N.Entidad);
    if (!M || !PoligonoFuerzasDibujable(*M, Capa, Contexto.Posicion)) continue;
    // Each polygon is mapped from its own origin; the one at entry comes back.
    const TOrigenPoligonoTemporal Origen(M->GetOrigenPoligono());
    TVector Punto{};
    M->DibujarFuerzas(L, Contexto.Posicion, Color, Punto, ConEtiqueta(*M));
    // A selected polygon's pole is outlined and filled in the selection colour; any other pole is
    // black on white with a black label.
    const bool Seleccionado = M->GetOrigenPoligono() == Movido;
    DibujarPolo(Contexto, Seleccionado ? Contexto.ColorSeleccion : colorBlack,
                Seleccionado ? Contexto.ColorSeleccion : colorWhite, colorBlack);
  }
}

std::vector<TElementoMenuEntidad> TFiltrosGraficos::ConstruirMenuPoligonoFuerzas(
    int Posicion, TVector Punto, bool SaltoColumna, TCapaGrafica Capa) const {
  std::vector<TElementoMenuEntidad> Menu;
  // Only the two force-polygon layers give a menu, and only while they are visible together with
  // all their ancestors; otherwise the menu is empty.
  if ((Capa != cgPoligonosFuerzasPuntos && Capa != cgPoligonosFuerzasEslabones) ||
      !VisibleConAncestros(Capa))
    return Menu;
  // The pole of a polygon is where the world origin shows with that polygon's
  // offset: at minus the offset in the view's own framing.
  const Real Escala = EscalaPosicion();
  const Real Tolerancia = Preferencias().GetManipulacionDistanciaMax();
  for (const TNodoEntidadCapa& N : nodos[static_cast<std::size_t>(Capa)]) {
    auto* M = dynamic_cast<TEntidadMecanica*>(N.Entidad);
    if (!M || !PoligonoFuerzasDibujable(*M, Capa, Posicion)) continue;
    // The world distance is multiplied by EscalaPosicion before being compared with the
    // preferences' manipulation tolerance. For example, with a scale of 50 and a distance of 0.1,
    // the value 5 is compared with that tolerance.
    if (Escala * DistanciaPuntos(Punto, OpuestoVector(M->OrigenPoligono)) > Tolerancia) continue;
    const TNodoArbol* Nodo = M->GetNodo();
    // Only the first item carries the column break, and only when SaltoColumna is asked for. An
    // entity without a node gets index -1.
    Menu.push_back({M, M->GetNombreCompleto(), Nodo ? Nodo->GetIndiceAbsoluto() : -1,
                    SaltoColumna && Menu.empty()});
  }
  return Menu;
}
