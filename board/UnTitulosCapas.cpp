/*
 * Builds the captions and icons of entity nodes in the layer tree. TituloEntidadCapa switches on
 * the layer: most layers wrap the entity's short name in a vector label, while polygon layers
 * spell a link out by the names of its points. Those names come from NombresEslabon for a link,
 * and from NombresPortador for a point carried by a link. A missing point or line contributes an
 * empty string instead of failing. IconoEntidadCapa and the two code functions read the kind codes
 * of an entity's tree node and of its root node.
 */
#include "UnTitulosCapas.h"

#include "UnCapasEntidad.h"
#include "UnCodigoEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"
#include "UnTSegmento.h"

namespace {

// A missing node or node data yields an empty name, so the caption simply omits that part.
std::string NombreDe(const TNodoArbol* Nodo) {
  const TEntidad* E = Nodo ? Nodo->GetDatos() : nullptr;
  return E ? E->GetNombre() : std::string();
}

std::string NombreDe(const TEntidad* E) {
  return E ? E->GetNombre() : std::string();
}

// The names a link goes by in the polygons: O its origin point, E its end
// point (segments), and for a moving slider R its guide line and G that
// line's origin point.
struct TNombresEslabon {
  std::string O, E, R, G;
};

TNombresEslabon NombresEslabon(const TEslabon& Eslabon) {
  TNombresEslabon N;
  N.O = NombreDe(Eslabon.GetPuntoOrigen());
  // E is filled only for segment links; otherwise it stays empty.
  if (const auto* S = dynamic_cast<const TSegmento*>(&Eslabon)) N.E = NombreDe(S->GetPuntoExtremo());
  // R and G are filled only when the link has a guide line node, and G additionally only when that
  // line's data is a TDireccion.
  if (const TNodoArbol* R = Eslabon.GetNodoRecta()) {
    N.R = NombreDe(R);
    if (const auto* Recta = dynamic_cast<const TDireccion*>(R->GetDatos()))
      N.G = NombreDe(Recta->GetNodoOrigen());
  }
  return N;
}

// A coupler point's two names of its carrying link (C1, C2): O and E of a
// bar, G and O of a moving slider; the carrier's names go with them.
struct TNombresPortador {
  std::string C1, C2;
  TNombresEslabon Eslabon;
  bool Deslizadera = false;
};

// A non-point entity or a point without a carrying link yields all-empty names and Deslizadera
// false.
TNombresPortador NombresPortador(const TEntidad& Punto) {
  TNombresPortador N;
  const auto* P = dynamic_cast<const TPunto*>(&Punto);
  const TEslabon* Portador = P ? P->GetPortador() : nullptr;
  if (!Portador) return N;
  N.Eslabon = NombresEslabon(*Portador);
  N.Deslizadera = CodigoNodoEntidad(*Portador) == codigoDeslizaderaMovil;
  // For a bar with O = "O2" and E = "A", C1 = "O2" and C2 = "A". For a moving slider the pair is
  // its guide's origin then its own origin.
  N.C1 = N.Deslizadera ? N.Eslabon.G : N.Eslabon.O;
  N.C2 = N.Deslizadera ? N.Eslabon.O : N.Eslabon.E;
  return N;
}

// Envuelto("v (", "B") gives "v (B)"; the prefix carries the opening parenthesis.
std::string Envuelto(const char* Prefijo, const std::string& N) {
  return std::string(Prefijo) + N + ")";
}

// Layers 98 and 105: the two names of the line through the image points.
std::string TituloDirecciones(const TEntidad& Entidad, int Codigo) {
  const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
  if (Codigo == codigoBarra && L) {
    const TNombresEslabon N = NombresEslabon(*L);
    // A bar with points O2 and A gives "O2A".
    return N.O + N.E;
  }
  if (Codigo == codigoDeslizaderaMovil && L) {
    const TNombresEslabon N = NombresEslabon(*L);
    return N.G + N.O;
  }
  if (Codigo == codigoPuntoAsociado) {
    const TNombresPortador N = NombresPortador(Entidad);
    return N.C1 + N.C2;
  }
  // Entities of any other kind get the literal caption "Error".
  return "Error";
}

// Layers 99 and 107, V = "v (" or "a (".
std::string TituloAbsolutas(const char* V, const TEntidad& Entidad, int Codigo) {
  const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
  if (Codigo == codigoDeslizaderaMovil && L) {
    const TNombresEslabon N = NombresEslabon(*L);
    // A moving slider with origin B and guide r gives "v (B(r))".
    return V + N.O + "(" + N.R + "))";
  }
  return Envuelto(V, Entidad.GetNombre());
}

// Layer 108.
std::string TituloComponentesAbsolutas(const TEntidad& Entidad, int Codigo) {
  const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
  std::string X = Entidad.GetNombre();
  if (Codigo == codigoDeslizaderaMovil && L) {
    const TNombresEslabon N = NombresEslabon(*L);
    X = N.O + "(" + N.R + ")";
  }
  // A point B gives "at (B) , an (B)".
  return "at (" + X + ") , an (" + X + ")";
}

// Layers 100 and 110, V = "v (" or "a (".
std::string TituloRelativas(const char* V, const TEntidad& Entidad, int Codigo) {
  const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
  if (Codigo == codigoDeslizaderaMovil && L) {
    const TNombresEslabon N = NombresEslabon(*L);
    return V + N.O + "(" + N.R + ")" + N.O + ")";
  }
  if (Codigo == codigoPuntoAsociado) {
    const TNombresPortador N = NombresPortador(Entidad);
    const std::string& Nom = Entidad.GetNombre();
    // The carried point pairs first with E for a bar carrier, or with G for a slider carrier, then
    // with the carrier's origin. Point C on a bar O2A gives "v (AC) v (O2C)".
    const std::string& Primero = N.Deslizadera ? N.Eslabon.G : N.Eslabon.E;
    return V + Primero + Nom + ") " + V + N.Eslabon.O + Nom + ")";
  }
  if (L) {
    const TNombresEslabon N = NombresEslabon(*L);
    // A link other than a moving slider names end before origin: a bar O2A gives "v (AO2)". A
    // non-segment link has an empty E.
    return V + N.E + N.O + ")";
  }
  return Envuelto(V, Entidad.GetNombre());
}

// Layer 111.
std::string TituloComponentesRelativas(const TEntidad& Entidad, int Codigo) {
  const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
  if (Codigo == codigoPuntoAsociado) {
    const TNombresPortador N = NombresPortador(Entidad);
    const std::string& Nom = Entidad.GetNombre();
    // Produces two tangential and normal pairs, one against each carrier name.
    return "at (" + Nom + N.C1 + ") , an (" + Nom + N.C1 + ") , at (" + Nom + N.C2 + ") , an (" +
           Nom + N.C2 + ")";
  }
  // X stays empty for an entity that is neither a coupler point nor a link.
  std::string X;
  if (Codigo == codigoDeslizaderaMovil && L) {
    const TNombresEslabon N = NombresEslabon(*L);
    X = N.O + "(" + N.R + ")" + N.O + ")";
  } else if (L) {
    const TNombresEslabon N = NombresEslabon(*L);
    X = N.E + N.O;
  }
  return "at (" + X + ") , an (" + X + ")";
}

}  // namespace

int CodigoNodoEntidad(const TEntidad& Entidad) {
  const TNodoArbol* N = Entidad.GetNodo();
  // -1 marks an entity without a tree node.
  return N ? N->GetCodigo() : -1;
}

int CodigoGrupoEntidad(const TEntidad& Entidad) {
  // Gives the code of the group node the entity's node hangs under, via NodoRaiz; -1 when there is
  // none.
  const TNodoArbol* R = NodoRaiz(Entidad.GetNodo());
  return R ? R->GetCodigo() : -1;
}

std::string TituloEntidadCapa(TCapaGrafica Capa, const TEntidad& Entidad) {
  const std::string N = Entidad.GetNombre();
  const std::string F = Entidad.GetNombreCompleto();
  const int Codigo = CodigoNodoEntidad(Entidad);
  switch (Capa) {
    case cgFormas: {
      const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
      // Non-links and links whose shape has no name get the placeholder "Forma Sin Nombre".
      const std::string Forma = L && !L->GetForma().Nombre.empty() ? L->GetForma().Nombre
                                                                    : "Forma Sin Nombre";
      return F + " -> (" + Forma + ")";
    }
    case cgRadiosInstantaneos:
      return Envuelto("Ro (", N);
    case cgReacciones:
      return Envuelto("R (", N);
    case cgPosiciones:
      return Envuelto("r (", N);
    case cgFuerzasInercia:
      return Envuelto("F (", N);
    case cgParesInercia:
      return Envuelto("T (", N);
    case cgParesExternos:
      return Envuelto("M (", N);
    case cgAcelTotales:
      return Envuelto("a (", N);
    case cgAcelTangenciales:
      return Envuelto("at (", N);
    case cgAcelNormales:
      return Envuelto("an (", N);
    case cgPosicionesAngulares:
      return Envuelto("Theta (", N);
    case cgVelocidadesAngulares:
      return Envuelto("Omega (", N);
    case cgAceleracionesAngulares:
      return Envuelto("Alfa (", N);
    case cgCIGs:
      return "CIG " + N;
    case cgCIRsAbsolutos:
      return "CIR 1-" + N;
    case cgVelocidades: {
      const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
      // A moving slider names its velocity together with its guide's origin, e.g. "v (B,G2)".
      if (Codigo == codigoDeslizaderaMovil && L) return "v (" + N + "," + NombresEslabon(*L).G + ")";
      return Envuelto("v (", N);
    }
    case cgCDGs: {
      const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
      const TPunto* G = L ? L->PuntoCdg : nullptr;
      // Prefixes the centre-of-gravity point's full name when the link has one, e.g. "G3 (Link
      // 3)".
      return (G ? G->GetNombreCompleto() + " " : std::string()) + "(" + F + ")";
    }
    case cgLeyendasPuntos:
    case cgLeyendasEslabones:
      return N;
    case cgFuerzasExternas:
      // Springs and dampers add K or C inside the label: a spring S1 gives "F (KS1)".
      if (Codigo == codigoMuelle) return Envuelto("F (K", N);
      if (Codigo == codigoAmortiguador) return Envuelto("F (C", N);
      return Envuelto("F (", N);
    case cgDireccionesVelocidades:
    case cgDireccionesAceleraciones:
      return TituloDirecciones(Entidad, Codigo);
    case cgVectoresAbsolutosVelocidades:
      return TituloAbsolutas("v (", Entidad, Codigo);
    case cgVectoresAbsolutosAceleracionesTotales:
      return TituloAbsolutas("a (", Entidad, Codigo);
    case cgVectoresAbsolutosAceleracionesComponentes:
      return TituloComponentesAbsolutas(Entidad, Codigo);
    case cgVectoresRelativosVelocidades:
      return TituloRelativas("v (", Entidad, Codigo);
    case cgVectoresRelativosAceleracionesTotales:
      return TituloRelativas("a (", Entidad, Codigo);
    case cgVectoresRelativosAceleracionesComponentes:
      return TituloComponentesRelativas(Entidad, Codigo);
    default:
      // Layers not listed show the full name.
      return F;
  }
}

int IconoEntidadCapa(TCapaGrafica Capa, const TEntidad& Entidad) {
  if (Capa == cgCDGs) {
    const auto* L = dynamic_cast<const TEslabon*>(&Entidad);
    const TPunto* G = L ? L->PuntoCdg : nullptr;
    // Under "cdg" the icon follows the centre-of-gravity point's own codes; a link without one, or
    // a non-link, gets -1.
    return G ? IconoCodigo(CodigoNodoEntidad(*G), CodigoGrupoEntidad(*G)) : -1;
  }
  return IconoCodigo(CodigoNodoEntidad(Entidad), CodigoGrupoEntidad(Entidad));
}
