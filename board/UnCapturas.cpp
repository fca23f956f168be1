/*
 * Supplies the file types of the capture dialog and writes the mechanism, at the current position,
 * as TikZ macro calls or as a whole MetaPost file. One constant table of extension and description
 * per type feeds three lazily built statics (dialog entries, bare extensions, joined filter), so
 * all three follow the capture place constants. FicheroCaptura settles the name and format of a
 * picture capture from the chosen path. Both exporters read the entity lists once and append in a
 * fixed order: point coordinates first, then element macros that refer to those points by name,
 * then marks and labels, with blank lines between groups.
 */
#include "UnCapturas.h"

#include "UnAuxiliar.h"
#include "UnCodificacion.h"
#include "UnMatematicas.h"
#include "UnNombres.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTDeslizadera.h"
#include "UnTEslabon.h"
#include "UnTListaEntidades.h"
#include "UnTPunto.h"
#include "UnTRecta.h"
#include "UnTSegmento.h"
#include "UnTextoPropiedades.h"

#include <string_view>

namespace {

// Decimals used for every coordinate and angle written by the exporters.
constexpr int DecimalesCaptura = 2;

struct TDatosTipoCaptura {
  const char* Extension;
  const char* Descripcion;
};

// Indexed by the capturaBMP..capturaTodos constants, so the row order here must match them.
constexpr TDatosTipoCaptura DatosTiposCaptura[NumeroTiposCaptura] = {
    {"bmp", "Imagen de Mapa de Bits (*.bmp)"},
    {"emf", "Enhanced Windows MetaFile (*.emf)"},
    {"pgf", "PGF & TikZ (*.pgf)"},
    {"mp", "MetaPost (*.mp)"},
    {"*", "Todos los Archivos (*.*)"},
};

std::string Numero(Real Valor) { return RealATexto(DecimalesCaptura, Valor); }

// Degrees in [0, 360): an angle that rounds to a whole turn is written 0.
std::string Angulo(Real Radianes) {
  // The test is on the formatted text, so it also catches angles that only reach a whole turn
  // after rounding to DecimalesCaptura decimals.
  const std::string t = Numero(RadianesAGrados(NormalizarAngulo(Radianes)));
  return t == "360" ? "0" : t;
}

std::string NombreNodo(const TNodoArbol* Nodo) {
  // A null node or a node without data gives an empty name; the exporters then write an empty
  // macro argument instead of stopping.
  const TEntidad* E = Nodo ? Nodo->GetDatos() : nullptr;
  return E ? E->GetNombre() : std::string();
}

// The origin point's name of a direction (a line, a link) that has one.
std::string NombreOrigen(const TEntidad* Entidad) {
  // Entities that are not directions have no origin and give an empty name.
  const TDireccion* D = Como<TDireccion>(Entidad);
  return D ? NombreNodo(D->GetNodoOrigen()) : std::string();
}

std::string NombreOrigenPortador(const TRecta& Recta) {
  // Uses the origin of the entity carrying the line; empty if there is no carrier or the carrier
  // is not a direction.
  const TNodoArbol* Portador = Recta.GetNodoPortador();
  return NombreOrigen(Portador ? Portador->GetDatos() : nullptr);
}

std::string NombreExtremo(const TSegmento& Segmento) {
  return NombreNodo(Segmento.GetNodoExtremo());
}

TVector PosicionEntidad(const TEntidad* Entidad, int Posicion) {
  // Non-point entities give the zero vector, just as AnguloEntidad below gives 0 for
  // non-directions.
  const TPunto* P = Como<TPunto>(Entidad);
  return P ? P->GetPosicion(Posicion) : TVector{};
}

Real AnguloEntidad(const TEntidad* Entidad, int Posicion) {
  const TDireccion* D = Como<TDireccion>(Entidad);
  return D ? D->GetAngulo(Posicion) : 0;
}

// Every entry but the first (the frame link).
TListaEntidad SinPrimero(const TListaEntidad& Lista) {
  return Lista.empty() ? TListaEntidad{} : TListaEntidad(Lista.begin() + 1, Lista.end());
}

// The links carrying coupler points, once each, in the order of the points.
TListaEntidad PortadoresAsociados(const TListaEntidades& L) {
  TListaEntidad Portadores;
  for (const TEntidad* E : L.PuntosAsociados()) {
    const TPunto* P = Como<TPunto>(E);
    const TNodoArbol* N = P ? P->GetNodoPortador() : nullptr;
    TEntidad* Eslabon = N ? N->GetDatos() : nullptr;
    // Only carriers that are links are kept, so callers can dereference Como<TEslabon> on every
    // entry.
    if (!Como<TEslabon>(Eslabon)) continue;
    bool Visto = false;
    // Linear search over the links found so far keeps the first-seen order while dropping repeats.
    for (const TEntidad* Q : Portadores) Visto = Visto || Q == Eslabon;
    if (!Visto) Portadores.push_back(Eslabon);
  }
  return Portadores;
}

// --- TikZ ---

void DefinirPuntos(std::vector<std::string>& Lineas, const TListaEntidad& Lista, int Posicion) {
  for (const TEntidad* E : Lista) {
    const TVector P = PosicionEntidad(E, Posicion);
    Lineas.push_back("\\DefinePunto{" + E->GetNombre() + "}{" + Numero(P.X) + "}{" + Numero(P.Y) +
                     "};");
  }
}

// One macro call per entity: Macro + "{" + name + "};".
void LlamadaPorNombre(std::vector<std::string>& Lineas, const TListaEntidad& Lista,
                      const std::string& Macro) {
  for (const TEntidad* E : Lista) Lineas.push_back(Macro + "{" + E->GetNombre() + "};");
}

// Commented-out label of each entity: Opciones the label's placement, the
// label text from Etiqueta.
template <typename FEtiqueta>
void NombrarPuntos(std::vector<std::string>& Lineas, const TListaEntidad& Lista,
                   const std::string& Opciones, FEtiqueta Etiqueta) {
  for (const TEntidad* E : Lista)
    Lineas.push_back("%\\NombrePunto{" + E->GetNombre() + "}{" + Opciones + "}{$" + Etiqueta(*E) +
                     "$};");
}

std::string Contorno(const TEslabon& Eslabon) {
  std::string t = "\\ConvexHull{";
  // Each vertex is followed by " -- "; a vertex without a point contributes "()".
  for (const VerticeContorno& V : Eslabon.Contorno)
    t += "(" + (V.Punto ? V.Punto->GetNombre() : std::string()) + ") -- ";
  return t + "};";
}

// --- MetaPost ---

void AsignarPuntos(std::vector<std::string>& Lineas, const TListaEntidad& Lista, int Posicion) {
  for (const TEntidad* E : Lista) {
    const TVector P = PosicionEntidad(E, Posicion);
    Lineas.push_back(E->GetNombre() + " = ( " + Numero(P.X) + "u , " + Numero(P.Y) + "u );");
  }
}

void LlamadaMetaPost(std::vector<std::string>& Lineas, const TListaEntidad& Lista,
                     const std::string& Macro) {
  for (const TEntidad* E : Lista) Lineas.push_back(Macro + "(" + E->GetNombre() + ");");
}

}  // namespace

const std::array<TTipoFichero, NumeroTiposCaptura>& TiposCaptura() {
  // Built on first call as a function-local static. Texto is, for example, "Imagen de Mapa de Bits
  // (*.bmp)|*.bmp"; the all-files row ends in "|*.*".
  static const std::array<TTipoFichero, NumeroTiposCaptura> Tipos = [] {
    std::array<TTipoFichero, NumeroTiposCaptura> T;
    for (int i = 0; i < NumeroTiposCaptura; ++i) {
      const TDatosTipoCaptura& D = DatosTiposCaptura[i];
      T[static_cast<std::size_t>(i)] =
          TTipoFichero{i, std::string(D.Descripcion) + "|*." + D.Extension};
    }
    return T;
  }();
  return Tipos;
}

const std::string& ExtensionCaptura(int Tipo) {
  static const std::array<std::string, NumeroTiposCaptura> Extensiones = [] {
    std::array<std::string, NumeroTiposCaptura> E;
    for (int i = 0; i < NumeroTiposCaptura; ++i)
      E[static_cast<std::size_t>(i)] = DatosTiposCaptura[i].Extension;
    return E;
  }();
  // at() throws std::out_of_range for a Tipo outside 0..NumeroTiposCaptura-1.
  return Extensiones.at(static_cast<std::size_t>(Tipo));
}

const std::string& FiltroCapturas() {
  static const std::string Filtro = [] {
    std::string F;
    // The separator goes only between entries, giving desc1|pattern1|desc2|pattern2..., the pairs
    // the dialog filter expects.
    for (const TTipoFichero& T : TiposCaptura()) F += (F.empty() ? "" : "|") + T.Texto;
    return F;
  }();
  return Filtro;
}

std::optional<TFicheroCaptura> FicheroCaptura(const std::string& Ruta, int Elegido) {
  const std::size_t Barra = Ruta.find_last_of('/');
  // A dot before the last '/' belongs to a directory, so "v1.2/fig" counts as having no extension.
  const std::size_t Punto = Ruta.find_last_of('.');
  if (Punto == std::string::npos || (Barra != std::string::npos && Punto < Barra)) {
    // Only picture types can be appended: "fig" with capturaEMF becomes "fig.emf", while "fig"
    // with capturaTikZ gives no file.
    if (Elegido != capturaBMP && Elegido != capturaEMF) return std::nullopt;
    return TFicheroCaptura{Ruta + "." + ExtensionCaptura(Elegido), Elegido};
  }
  const std::string_view Extension = std::string_view(Ruta).substr(Punto + 1);
  // An existing extension decides the format and Elegido is ignored: "fig.BMP" is kept as is with
  // capturaBMP, and "fig.png" or "fig.pgf" gives nothing.
  for (const int Tipo : {capturaBMP, capturaEMF})
    if (IgualesSinMayusculas(Extension, ExtensionCaptura(Tipo))) return TFicheroCaptura{Ruta, Tipo};
  return std::nullopt;
}

void ExportarTikZ(std::vector<std::string>& Lineas) {
  const TListaEntidades& L = ListaEntidades();
  const int Posicion = PosicionActual();
  // The frame link is dropped once here; the result is reused by the bar/slider loop and the label
  // loop below.
  const TListaEntidad Eslabones = SinPrimero(L.Eslabones());

  Lineas.insert(Lineas.end(), {"% Escala Grafica", "\\renewcommand{\\numU}{1}",
                               "\\renewcommand{\\longU}{10mm}", "", "% Visibilidad de capas",
                               "\\renewcommand{\\papelVisible}{0}",
                               "\\renewcommand{\\rejillaVisible}{0}",
                               "\\renewcommand{\\ejesVisible}{0}",
                               "\\renewcommand{\\escalaVisible}{1}"});

  // Points are defined before everything else because every later macro refers to them by name.
  DefinirPuntos(Lineas, L.Apoyos(), Posicion);
  Lineas.emplace_back();
  DefinirPuntos(Lineas, L.PuntosFijos(), Posicion);
  Lineas.emplace_back();
  DefinirPuntos(Lineas, L.Puntos(), Posicion);
  Lineas.emplace_back();

  // Each line gets its angle in degrees, its own origin and its carrier's origin.
  for (const TEntidad* E : L.Rectas())
    if (const TRecta* R = Como<TRecta>(E))
      Lineas.push_back("\\Recta{" + Angulo(R->GetAngulo(Posicion)) + "}{" + NombreOrigen(R) +
                       "}{" + NombreOrigenPortador(*R) + "};");
  Lineas.emplace_back();

  LlamadaPorNombre(Lineas, L.Apoyos(), "\\Apoyo");
  Lineas.emplace_back();
  LlamadaPorNombre(Lineas, L.PuntosFijos(), "\\PuntoFijo");

  // PortadoresAsociados keeps only links, so this dereference never meets a null. Hulls are
  // written before bars and point marks.
  for (const TEntidad* E : PortadoresAsociados(L)) Lineas.push_back(Contorno(*Como<TEslabon>(E)));
  Lineas.emplace_back();

  for (const TEntidad* E : Eslabones) {
    // Sliders take their angle and origin, and other segment links become bars from origin to end.
    // Links of neither kind write nothing.
    if (Como<TDeslizadera>(E))
      Lineas.push_back("\\Deslizadera{" + Angulo(AnguloEntidad(E, Posicion)) + "}{" +
                       NombreOrigen(E) + "};");
    else if (const TSegmento* S = Como<TSegmento>(E))
      Lineas.push_back("\\Barra{" + NombreOrigen(E) + "}{" + NombreExtremo(*S) + "};");
  }
  Lineas.emplace_back();

  // Supports get point marks too, written before the moving points.
  LlamadaPorNombre(Lineas, L.Apoyos(), "\\Punto");
  Lineas.emplace_back();
  LlamadaPorNombre(Lineas, L.Puntos(), "\\Punto");
  Lineas.emplace_back();

  NombrarPuntos(Lineas, L.Apoyos(), "outer sep=1.5mm,below", [](const TEntidad& E) {
    // A support's label is its prefix, an underscore and its index name inside math mode, so the
    // index is set as a subscript. Fixed and moving points use their plain name.
    return E.GetPrefijo() + "_" + NombreNumero(E.GetIndice());
  });
  Lineas.emplace_back();
  const auto PorNombre = [](const TEntidad& E) { return E.GetNombre(); };
  NombrarPuntos(Lineas, L.PuntosFijos(), "outer sep=1.5mm,below", PorNombre);
  Lineas.emplace_back();
  NombrarPuntos(Lineas, L.Puntos(), "outer sep=0.5mm,above", PorNombre);
  Lineas.emplace_back();

  // Shared tail: label placement options and an open bold math group, closed by "}$};" after the
  // link's name.
  const std::string Etiqueta = "{outer sep=0.0mm,above left}{$\\mathbf{";
  for (const TEntidad* E : Eslabones) {
    const std::string Origen = NombreOrigen(E);
    // A slider's label is anchored at its origin, passed for both ends; a bar's label goes between
    // its origin and end.
    if (Como<TDeslizadera>(E))
      Lineas.push_back("%\\NombreEslabon{" + Origen + "}{" + Origen + "}" + Etiqueta +
                       E->GetNombre() + "}$};");
    else if (const TSegmento* S = Como<TSegmento>(E))
      Lineas.push_back("%\\NombreEslabon{" + Origen + "}{" + NombreExtremo(*S) + "}" + Etiqueta +
                       E->GetNombre() + "}$};");
  }
}

void ExportarMetaPost(std::vector<std::string>& Lineas) {
  const TListaEntidades& L = ListaEntidades();
  const int Posicion = PosicionActual();

  // A verbatimtex preamble that lets labels be typeset with LaTeX, followed by the macro package
  // input.
  Lineas.insert(Lineas.end(), {"prologues:=3;", "", "verbatimtex", "%&latex",
                               "\\documentclass{article}", "\\pagestyle{empty}",
                               "\\begin{document}", "etex", "", "input Kinetra ;"});

  // Array declarations are written only when such points exist, so an empty list leaves no
  // declaration behind.
  if (!L.Apoyos().empty()) {
    Lineas.insert(Lineas.end(), {"pair", "  O[];", ""});
    AsignarPuntos(Lineas, L.Apoyos(), Posicion);
  }
  if (!L.PuntosFijos().empty()) {
    Lineas.insert(Lineas.end(), {"pair", "  AD[],", "  F[];", ""});
    AsignarPuntos(Lineas, L.PuntosFijos(), Posicion);
  }
  // Moving points are declared by name, with a comma after each but the last: A, B, C give "  A,",
  // "  B,", "  C;".
  if (const TListaEntidad& Puntos = L.Puntos(); !Puntos.empty()) {
    Lineas.emplace_back("pair");
    for (std::size_t i = 0; i < Puntos.size(); ++i)
      Lineas.push_back("  " + Puntos[i]->GetNombre() + (i + 1 < Puntos.size() ? "," : ";"));
    Lineas.emplace_back();
    AsignarPuntos(Lineas, Puntos, Posicion);
  }
  // The figure starts only after every point has been given its coordinates.
  Lineas.insert(Lineas.end(), {"", "beginfig(1);"});

  for (const TEntidad* E : L.Rectas())
    if (const TRecta* R = Como<TRecta>(E))
      Lineas.push_back("recta(" + NombreOrigen(R) + " , " + NombreOrigenPortador(*R) + ");");
  Lineas.emplace_back();

  LlamadaMetaPost(Lineas, L.Apoyos(), "apoyo");
  LlamadaMetaPost(Lineas, L.PuntosFijos(), "puntofijo");
  Lineas.emplace_back();

  // Bars and sliders come from their own lists here, not from the frame-less link list used for
  // TikZ; non-segment entries are skipped.
  for (const TEntidad* E : L.Barras())
    if (const TSegmento* S = Como<TSegmento>(E))
      Lineas.push_back("barra(" + NombreOrigen(E) + " , " + NombreExtremo(*S) + ");");
  Lineas.emplace_back();

  for (const TEntidad* E : L.Deslizaderas())
    Lineas.push_back("deslizadera(" + NombreOrigen(E) + " , " + Angulo(AnguloEntidad(E, Posicion)) +
                     ");");
  Lineas.emplace_back();

  // Moving points are marked before supports, the reverse of the TikZ order.
  LlamadaMetaPost(Lineas, L.Puntos(), "punto");
  Lineas.emplace_back();
  LlamadaMetaPost(Lineas, L.Apoyos(), "punto");
  Lineas.emplace_back();

  Lineas.insert(Lineas.end(),
                {"endfig;", "", "verbatimtex", " \\end{document}", "etex", "end;"});
}
