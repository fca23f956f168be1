#include "UnFicheroMecanismo.h"

#include <cerrno>
#include <map>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "UnArbol.h"
#include "UnAvisosAgrupados.h"
#include "UnCodificacion.h"
#include "UnContenedorEntidades.h"
#include "UnIndiceNombres.h"
#include "UnParametrosPizarra.h"
#include "UnServicioMensajes.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTFicheroDatos.h"
#include "UnTMecanismo.h"
#include "UnTPunto.h"
#include "UnTVersionInfo.h"
#include "UnValoresPrevios.h"

// --- Section and key names -----------------------------------------------------------

namespace {

constexpr const char* ClavesMarco[PrimeraClaveTipo] = {"Kinetra",
                                                       "Propiedades",
                                                       "Descripcion",
                                                       "Lista Entidades",
                                                       "Lista CDG's Eslabones",
                                                       "Eslabón Motor",
                                                       "Filtros Gráficos",
                                                       "Colores Filtros Gráficos",
                                                       "Visualización",
                                                       "Versión",
                                                       "Nº Entidades",
                                                       "Nº Líneas",
                                                       "Línea",
                                                       "Visible",
                                                       "Tipo Entidad",
                                                       "Enlace(A)",
                                                       "Enlace(B)",
                                                       "Mecanismo Cruzado",
                                                       "Posición",
                                                       "Velocidad",
                                                       "Aceleración",
                                                       "Incremento",
                                                       "Longitud",
                                                       "Ángulo",
                                                       "Constante",
                                                       "Punto Base",
                                                       "Fuerza",
                                                       "Masa",
                                                       "Momento de Inercia",
                                                       "Momento Externo",
                                                       "Posición Relativa Articulacion",
                                                       "Ancho",
                                                       "Alto",
                                                       "Nula",
                                                       "Dibujable",
                                                       "CIR Relativo",
                                                       "Recta Kennedy",
                                                       "Tipo Forma",
                                                       "Forma Dibujable",
                                                       "Color Común de Formas",
                                                       "Color Propio Forma",
                                                       "Transparencia",
                                                       "Solapa Activa",
                                                       "Posición Foco",
                                                       "Zoom",
                                                       "Escala de Posiciones",
                                                       "Escala de Velocidades",
                                                       "Escala de Aceleraciones",
                                                       "Escala de Fuerzas"};

const std::string& Clave(int Indice) {
  return ClavesFichero()[static_cast<std::size_t>(Indice)];
}

// The type index of a file type name; -1 when it is none.
int TipoDeNombre(const std::string& NombreTipo) {
  const auto& Claves = ClavesFichero();
  for (int i = PrimeraClaveTipo; i < NumeroClavesFichero; ++i) {
    const std::string& Nombre = Claves[static_cast<std::size_t>(i)];
    if (!Nombre.empty() && Nombre == NombreTipo) return i - PrimeraClaveTipo;
  }
  return -1;
}

}  // namespace

const std::array<std::string, NumeroClavesFichero>& ClavesFichero() {
  static const std::array<std::string, NumeroClavesFichero> Claves = [] {
    std::array<std::string, NumeroClavesFichero> C;
    for (int i = 0; i < PrimeraClaveTipo; ++i) C[static_cast<std::size_t>(i)] = ClavesMarco[i];
    // The type names have one source: the code table.
    for (int i = PrimeraClaveTipo; i < NumeroClavesFichero; ++i)
      C[static_cast<std::size_t>(i)] = NombreTipoEntidad(i - PrimeraClaveTipo);
    return C;
  }();
  return Claves;
}

bool CodigoTipoEntidad(const std::string& NombreTipo, TCodigoEntidad& Codigo) {
  const int Tipo = TipoDeNombre(NombreTipo);
  const int C = Tipo < 0 ? -1 : CodigoDeTipoEntidad(Tipo);
  Codigo = static_cast<TCodigoEntidad>(C < 0 ? 0 : C);
  return C >= 0;
}

// --- Hooks and the carried sections ------------------------------------------------------

TEnganchesFicheroMecanismo& EnganchesFicheroMecanismo() {
  static TEnganchesFicheroMecanismo Enganches;
  return Enganches;
}

namespace {

// Lines of the layer sections while no layers panel has taken them over, as
// read from the last file; written back unchanged.
struct TSeccionesTransportadas {
  std::vector<std::string> Visibilidades;
  std::vector<std::string> Colores;
};

TSeccionesTransportadas& Transportadas() {
  static TSeccionesTransportadas Secciones;
  return Secciones;
}

// The hook, or the default that carries the current section's lines.
void EscribirSeccion(const std::function<void(TFicheroDatos&)>& Enganche, TFicheroDatos& Fichero,
                     const std::vector<std::string>& Transportada) {
  if (Enganche)
    Enganche(Fichero);
  else
    Fichero.EscribirLineasSeccion(Transportada);
}

void LeerSeccion(const std::function<void(TFicheroDatos&)>& Enganche, TFicheroDatos& Fichero,
                 std::vector<std::string>& Transportada) {
  if (Enganche)
    Enganche(Fichero);
  else
    Transportada = Fichero.LeerLineasSeccion();
}

}  // namespace

void VaciarSeccionesTransportadas() {
  Transportadas() = {};
}

// --- Writer --------------------------------------------------------------------------------

namespace {

// Every owned entity but the frame link (the one in the container's frame
// slot), in creation order: the entities that have a section.
std::vector<TEntidad*> EntidadesConSeccion(const TContenedorEntidades& Contenedor) {
  std::vector<TEntidad*> Entidades;
  const int N = Contenedor.GetNumeroComponentes();
  const TEntidad* Marco = N > 0 ? Contenedor.GetComponente(0) : nullptr;
  for (int i = 0; i < N; ++i) {
    TEntidad* E = Contenedor.GetComponente(i);
    if (E && E != Marco) Entidades.push_back(E);
  }
  return Entidades;
}

// Nodes of bars and moving sliders: the links of the centre-of-gravity list.
bool EsNodoEslabonCdg(const TNodoArbol* Nodo) {
  return Nodo && (Nodo->GetCodigo() == codigoBarra || Nodo->GetCodigo() == codigoDeslizaderaMovil);
}

// The views a file reopens in; the cycle views and Función reopen as Editor.
std::uint8_t VistaGuardable(int Vista) {
  switch (static_cast<TVistaPizarra>(Vista)) {
    case TVistaPizarra::vistaEditor:
    case TVistaPizarra::vistaPoligonos:
    case TVistaPizarra::vistaSintesis:
      return static_cast<std::uint8_t>(Vista);
    default:
      return static_cast<std::uint8_t>(TVistaPizarra::vistaEditor);
  }
}

void EscribirFichero(const TArbolMecanismo& Arbol, TFicheroDatos& Fichero) {
  const TContenedorEntidades* Contenedor = Arbol.GetContenedor();
  if (!Contenedor)
    throw std::logic_error("El árbol del mecanismo no tiene contenedor de entidades");
  const TEnganchesFicheroMecanismo& H = EnganchesFicheroMecanismo();
  const std::vector<TEntidad*> Entidades = EntidadesConSeccion(*Contenedor);

  // Sections are appended, never looked up by name: full names may repeat.
  Fichero.AgregarSeccion(Clave(cfPropiedades));
  Fichero.EscribirEntero(Clave(cfNumeroEntidades), static_cast<int>(Entidades.size()));

  for (const TEntidad* E : Entidades) {
    const int Tipo = E->GetTipoEntidad();
    if (Tipo < 0 || PrimeraClaveTipo + Tipo >= NumeroClavesFichero)
      throw std::logic_error("Tipo de entidad sin nombre de fichero: " + E->GetNombreCompleto());
    Fichero.AgregarSeccion(E->GetNombreCompleto());
    Fichero.EscribirTexto(Clave(cfTipoEntidad), Clave(PrimeraClaveTipo + Tipo));
    E->EscribirDatos(Fichero);
  }

  // Without the description panel the section stays empty: an empty description.
  Fichero.AgregarSeccion(Clave(cfDescripcion));
  if (H.EscribirDatos) H.EscribirDatos(Fichero);

  EntidadMotora().Escribir(Fichero);

  Fichero.AgregarSeccion(Clave(cfListaCdgEslabones));
  for (const TEntidad* E : Entidades) {
    if (!EsNodoEslabonCdg(E->GetNodo())) continue;
    const auto* Eslabon = dynamic_cast<const TEslabon*>(E);
    if (Eslabon && Eslabon->PuntoCdg)
      Fichero.EscribirTexto(Eslabon->GetNombreCompleto(), Eslabon->PuntoCdg->GetNombreCompleto());
  }

  Fichero.AgregarSeccion(Clave(cfVisualizacion));
  ParametrosPizarra().Escribir(Fichero);
  const int Vista = H.GetVistaActual ? H.GetVistaActual() : 0;
  Fichero.EscribirEntero(Clave(cfSolapaActiva), VistaGuardable(Vista));

  Fichero.AgregarSeccion(Clave(cfFiltrosGraficos));
  EscribirSeccion(H.EscribirVisibilidades, Fichero, Transportadas().Visibilidades);
  Fichero.AgregarSeccion(Clave(cfColoresFiltrosGraficos));
  EscribirSeccion(H.EscribirColores, Fichero, Transportadas().Colores);

  Fichero.AgregarSeccion(Clave(cfKinetra));
  Fichero.EscribirTexto(Clave(cfVersion), VersionAplicacion());
}

}  // namespace

TResultadoGuardado GuardarMecanismo(const TArbolMecanismo& Arbol,
                                    const std::string& NombreFichero) {
  try {
    // Nothing of the old file is read: the file is written fresh, and the old
    // one is only replaced by the final rename.
    TFicheroDatos Fichero{std::string()};
    EscribirFichero(Arbol, Fichero);
    return Fichero.FicheroIni().GuardarComo(NombreFichero);
  } catch (const std::exception& e) {
    // A value that cannot be written (a non-finite real) stops the save
    // before anything reaches the disk.
    TResultadoGuardado r;
    r.CodigoError = EINVAL;
    r.Motivo = "write '" + NombreFichero + "': " + e.what();
    return r;
  }
}

std::string TextoMecanismo(const TArbolMecanismo& Arbol) {
  try {
    TFicheroDatos Fichero{std::string()};
    EscribirFichero(Arbol, Fichero);
    return Fichero.FicheroIni().ATexto();
  } catch (const std::exception& e) {
    return std::string(1, '\0') + e.what();
  }
}

// --- Reader --------------------------------------------------------------------------------

namespace {

const std::string AvisoProblemaFichero = "Se ha detectado un problema en el fichero.";
const std::string AvisoCompruebeFichero =
    "Compruebe que ha sido leido sin problemas y actualícelo a la última versión guardándolo.";
const std::string TextoProblemaFichero = AvisoProblemaFichero + "\n\r" + AvisoCompruebeFichero;

// The file-problem warning naming an entry that names nothing the mechanism
// holds: the entry as the file has it, then what was looked for under which
// name ("ningún punto", "Punto G").
std::string TextoSinEntidad(const std::string& Entrada, const std::string& Buscado,
                            const std::string& Nombre) {
  return AvisoProblemaFichero + "\n\r  " + Entrada + ": no hay " + Buscado + " \"" + Nombre +
         "\" en el mecanismo.\n\r" + AvisoCompruebeFichero;
}

// An entry of a key: "[section] key=value".
std::string EntradaClave(const std::string& Seccion, const std::string& Clave,
                         const std::string& Valor) {
  return "[" + Seccion + "] " + Clave + "=" + Valor;
}

std::string TextoVersionDistinta(const std::string& Programa, const std::string& Fichero) {
  return "El fichero fue creado con una versión del Kinetra distinta a la actual.\n\r  Versión "
         "del Kinetra: " +
         Programa + "\n" + "\r" + "  Versión del Mecanismo: " + Fichero + "\n" + "\r" +
         "Compruebe que ha sido leido sin problemas y actualícelo a la última versión guardándolo.";
}

// Runs one step of the reader; false when it raised (a conversion or parser
// error of a malformed value, or any other fault of that step).
template <typename F>
bool Protegido(F&& Paso) {
  try {
    Paso();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool EsCodigoPunto(int Codigo) {
  return Codigo == codigoApoyoDeslizante || Codigo == codigoPuntoFijo || Codigo == codigoApoyo ||
         Codigo == codigoPuntoExtremo || Codigo == codigoPuntoExtremoExcentricidad ||
         Codigo == codigoPuntoAsociado;
}

bool EsCodigoPuntoMovil(int Codigo) {
  return Codigo == codigoPuntoExtremo || Codigo == codigoPuntoExtremoExcentricidad ||
         Codigo == codigoPuntoAsociado;
}

// A slider's guide link of another group: a bar or an eccentricity, the
// links the editor offers and the only ones that take a guided slider's
// reaction.
bool EsCodigoGuiaDiada(int Codigo) {
  return Codigo == codigoBarra || Codigo == codigoExcentricidad;
}

// Whether a dyad may hang on these attachments: points (moving points for
// the spring and damper dyads), except the guide link of the fixed
// sliding-rod dyad (A) and of the moving crank-slider, which takes its point
// and its link in either order (its factory puts the point on A).
bool EnlacesAdmitidos(int Codigo, const TNodoArbol* A, const TNodoArbol* B) {
  const int a = A->GetCodigo();
  const int b = B ? B->GetCodigo() : -1;
  // A spring or damper passes its force on only through a moving point's force step.
  if (EsCodigoDiadaDinamica(Codigo))
    return EsCodigoPuntoMovil(a) && (!EsCodigoDiadaMovil(Codigo) || EsCodigoPuntoMovil(b));
  switch (Codigo) {
    case codigoDiadaBielaDeslizanteFija:
      return EsCodigoGuiaDiada(a);
    case codigoDiadaBielaManivelaMovil:
      return (EsCodigoPunto(a) && EsCodigoGuiaDiada(b)) ||
             (EsCodigoGuiaDiada(a) && EsCodigoPuntoMovil(b));
    default:
      return EsCodigoPunto(a) && (!EsCodigoDiadaMovil(Codigo) || EsCodigoPunto(b));
  }
}

// The frame sections the writer puts after the entity sections.
bool EsSeccionTrasEntidades(const std::string& Nombre) {
  static const std::vector<std::string> Plegados = [] {
    std::vector<std::string> P;
    for (const int c : {cfDescripcion, cfEslabonMotor, cfListaCdgEslabones, cfVisualizacion,
                        cfFiltrosGraficos, cfColoresFiltrosGraficos, cfKinetra})
      P.push_back(PlegarMayusculas(Clave(c)));
    return P;
  }();
  const std::string N = PlegarMayusculas(Nombre);
  for (const std::string& P : Plegados)
    if (P == N) return true;
  return false;
}

class TLectorMecanismo {
 public:
  TLectorMecanismo(TArbolMecanismo& A, TFicheroDatos& F, TAvisosAgrupados& Av)
      : Arbol(A), Fichero(F), Avisos(Av), Indice(A) {}

  // Steps 2 to 9; the import error is the caller's.
  void Leer() {
    LeerVersion();
    LeerDescripcion();
    LeerEntidades();
    LeerMotor();
    if (!Protegido([&] { LeerCdgEslabones(); })) Fichero.AnularLecturaCorrecta();
    if (!Protegido([&] { LeerCapas(); })) Fichero.AnularLecturaCorrecta();
    if (!Protegido([&] { LeerVisualizacion(); })) Fichero.AnularLecturaCorrecta();
  }

  bool SeccionesOmitidas() const { return Omitidas > 0; }
  bool ValoresRechazados() const { return Rechazadas > 0; }
  bool EntradasSinEntidad() const { return SinEntidad > 0; }

 private:
  const TEnganchesFicheroMecanismo& H = EnganchesFicheroMecanismo();
  TArbolMecanismo& Arbol;
  TFicheroDatos& Fichero;
  // The warnings of the load, shown together when it ends.
  TAvisosAgrupados& Avisos;
  int Omitidas = 0;
  int Rechazadas = 0;  // sections read with a refused value
  int SinEntidad = 0;  // entries outside the entity sections that name nothing
  // The names of the entity sections that gave no entity for a fault the
  // load reports (a skipped section, a refused count): an entry that names
  // one of them is part of that report.
  std::unordered_set<std::string> NombresOmitidos;
  // Once a group's section is skipped, the sections of its parts find no
  // node, nor do later ones whose names its parts would have taken: those
  // sections are part of the group's warning.
  bool GrupoOmitido = false;
  // The entities that already took a section: none takes two.
  std::unordered_set<const TEntidad*> Leidas;
  // Every name the load resolves, found here; each node the load creates is added.
  TIndiceNombres Indice;

  TNodoArbol* Indexado(TNodoArbol* Nodo) {
    Indice.Agregar(Nodo);
    return Nodo;
  }

  void LeerVersion() {
    if (!Fichero.ExisteSeccion(Clave(cfKinetra))) return;
    Fichero.SeleccionarSeccion(Clave(cfKinetra));
    const std::string DelFichero = Fichero.LeerTexto(Clave(cfVersion));
    const std::string DelPrograma = VersionAplicacion();
    if (DelFichero != DelPrograma) Avisos.Agregar(TextoVersionDistinta(DelPrograma, DelFichero));
  }

  void LeerDescripcion() {
    if (!Fichero.ExisteSeccion(Clave(cfDescripcion))) return;
    Fichero.SeleccionarSeccion(Clave(cfDescripcion));
    if (H.LeerDatos && !Protegido([&] { H.LeerDatos(Fichero); })) Fichero.AnularLecturaCorrecta();
  }

  // The n sections right after "Propiedades" are the entities, n its count
  // clamped to the sections there are before the first frame section that
  // follows the entities; a count beyond them clears the read flag.
  void LeerEntidades() {
    const TFicheroIni& Ini = Fichero.FicheroIni();
    const int Propiedades = Ini.BuscarSeccion(Clave(cfPropiedades));
    if (Propiedades < 0) {
      Fichero.AnularLecturaCorrecta();
      for (int i = 0; i < Ini.NumeroSecciones(); ++i) NombresOmitidos.insert(Ini.NombreSeccion(i));
      return;
    }
    int N = 0;
    Fichero.SeleccionarSeccionIndice(Propiedades);
    bool Contadas = true;
    if (!Protegido([&] { N = Fichero.LeerEntero(Clave(cfNumeroEntidades)); })) {
      Fichero.AnularLecturaCorrecta();
      N = 0;
      Contadas = false;
    }
    int Presentes = 0;
    while (Propiedades + 1 + Presentes < Ini.NumeroSecciones() &&
           !EsSeccionTrasEntidades(Ini.NombreSeccion(Propiedades + 1 + Presentes)))
      ++Presentes;
    if (N < 0 || N > Presentes) {
      Fichero.AnularLecturaCorrecta();
      // A count beyond the sections still reads them all.
      if (N < 0) Contadas = false;
      N = N < 0 ? 0 : Presentes;
    }
    if (!Contadas)
      for (int k = 1; k <= Presentes; ++k)
        NombresOmitidos.insert(Ini.NombreSeccion(Propiedades + k));
    // Occurrences of each section name so far: the k-th section of a name
    // belongs to the k-th node of that name.
    std::map<std::string, int> Ocurrencias;
    for (int k = 1; k <= N; ++k) {
      const int Indice = Propiedades + k;
      const std::string Nombre = Ini.NombreSeccion(Indice);
      const int Ocurrencia = ++Ocurrencias[Nombre];
      std::string Aviso;
      if (!Protegido([&] { Aviso = LeerSeccionEntidad(Indice, Nombre, Ocurrencia); }))
        Aviso = TextoProblemaFichero;
      if (!Aviso.empty()) {
        ++Omitidas;
        NombresOmitidos.insert(Nombre);
        Avisos.Agregar(Aviso);
      }
    }
  }

  // Creates or finds the entity of one section and reads its keys; the
  // section's warning when it cannot be given to any entity, else empty.
  std::string LeerSeccionEntidad(int Indice, const std::string& Nombre, int Ocurrencia) {
    Fichero.SeleccionarSeccionIndice(Indice);
    const int Tipo = TipoDeNombre(Fichero.LeerTexto(Clave(cfTipoEntidad)));
    if (Tipo < 0) {
      // Perhaps a group's.
      GrupoOmitido = true;
      return TextoProblemaFichero;
    }
    const int Codigo = CodigoDeTipoEntidad(Tipo);
    TEntidad* E = nullptr;
    if (EsCodigoMecanismo(Codigo) || EsCodigoDiada(Codigo)) {
      const std::string Aviso = CrearGrupo(Nombre, Codigo, E);
      if (!Aviso.empty()) {
        GrupoOmitido = true;
        return Aviso;
      }
    } else if (Codigo == codigoPuntoAsociado) {
      return LeerPuntoAsociado(Nombre);
    } else {
      // Created a few sections earlier by its group.
      TNodoArbol* N = BuscarNodoSeccion(Nombre, Ocurrencia);
      if (!N && !GrupoOmitido)
        return TextoSinEntidad("[" + Nombre + "]",
                               Ocurrencia > 1 ? "ninguna otra entidad" : "ninguna entidad", Nombre);
      E = N ? N->GetDatos() : nullptr;
      if (!E || E->GetTipoEntidad() != Tipo || Leidas.count(E)) return TextoProblemaFichero;
    }
    Leidas.insert(E);
    LeerDatosEntidad(*E);
    return {};
  }

  // The root of a complete mechanism or of a dyad on the nodes its
  // attachment keys name, in E; the section's warning when none is made.
  std::string CrearGrupo(const std::string& Nombre, int Codigo, TEntidad*& E) {
    if (EsCodigoMecanismo(Codigo)) {
      TNodoArbol* Raiz = Indexado(CrearMecanismoArbol(Arbol, Codigo));
      if (!Raiz) return TextoProblemaFichero;
      E = Raiz->GetDatos();
      // The file's keys then replace what they hold.
      static_cast<TMecanismo*>(E)->AsignarGeometriaPorDefecto();
      return {};
    }
    TNodoArbol* A = nullptr;
    TNodoArbol* B = nullptr;
    std::string Aviso;
    if (!BuscarEnlace(Nombre, cfEnlaceA, "ninguna entidad", A, Aviso)) return Aviso;
    if (EsCodigoDiadaMovil(Codigo) && !BuscarEnlace(Nombre, cfEnlaceB, "ninguna entidad", B, Aviso))
      return Aviso;
    if (!EnlacesAdmitidos(Codigo, A, B)) return TextoProblemaFichero;
    TNodoArbol* Raiz = Indexado(CrearDiadaArbol(Codigo, Arbol, A, B));
    if (!Raiz) return TextoProblemaFichero;
    E = Raiz->GetDatos();
    return {};
  }

  // The entity's keys. A value the property editor would refuse for its row
  // (a text with no number among them) is a bad value of the file, and so
  // is a whole-number key with no number: the key keeps what it had, every
  // other key is read, and the section is warned about once.
  void LeerDatosEntidad(TEntidad& E) {
    const TValoresPrevios Previos(E);
    const int Ilegibles = Fichero.ValoresIlegibles();
    E.LeerDatos(Fichero);
    const bool Restablecidos = Previos.Restablecer(E);
    if (!Restablecidos && Fichero.ValoresIlegibles() == Ilegibles) return;
    ++Rechazadas;
    Avisos.Agregar(TextoProblemaFichero);
  }

  // A coupler point on the link "Enlace(A)" names: a bar, an eccentricity
  // or a moving slider. Its outline follows the keys read. The section's
  // warning when it makes none, else empty.
  std::string LeerPuntoAsociado(const std::string& Nombre) {
    TNodoArbol* Portador = nullptr;
    std::string Aviso;
    if (!BuscarEnlace(Nombre, cfEnlaceA, "ningún eslabón", Portador, Aviso)) return Aviso;
    const int Codigo = Portador->GetCodigo();
    if (Codigo != codigoBarra && Codigo != codigoExcentricidad && Codigo != codigoDeslizaderaMovil)
      return TextoProblemaFichero;
    TEntidad* E = Indexado(CrearPuntoAsociado(Portador))->GetDatos();
    Leidas.insert(E);
    LeerDatosEntidad(*E);
    ActualizarContornoEslabon(*Como<TEslabon>(Portador->GetDatos()));
    return {};
  }

  // The node an attachment key of the section Seccion names, by the
  // compatible search; false with the section's warning when it names none:
  // the plain one when the name is an omitted section's.
  bool BuscarEnlace(const std::string& Seccion, int ClaveEnlace, const char* Buscado,
                    TNodoArbol*& Nodo, std::string& Aviso) {
    const std::string Nombre = Fichero.LeerTexto(Clave(ClaveEnlace));
    if (BuscarNodoPorNombreCompatible(Indice, Nombre, Nodo)) return true;
    Aviso =
        NombresOmitidos.count(Nombre)
            ? TextoProblemaFichero
            : TextoSinEntidad(EntradaClave(Seccion, Clave(ClaveEnlace), Nombre), Buscado, Nombre);
    return false;
  }

  // An entry outside the entity sections that names nothing: dropped, and
  // warned about unless it names an omitted section.
  void DescartarEntrada(const std::string& Entrada, const std::string& Buscado,
                        const std::string& Nombre) {
    if (NombresOmitidos.count(Nombre)) return;
    ++SinEntidad;
    Avisos.Agregar(TextoSinEntidad(Entrada, Buscado, Nombre));
  }

  void LeerMotor() {
    bool Nombrado = true;
    if (!Protegido([&] { Nombrado = EntidadMotora().Leer(Fichero, Arbol); }))
      Fichero.AnularLecturaCorrecta();
    if (Nombrado) return;
    Fichero.SeleccionarSeccion(Clave(cfEslabonMotor));
    const std::string Nombre = Fichero.LeerTexto(Clave(cfTipoEntidad));
    DescartarEntrada(EntradaClave(Clave(cfEslabonMotor), Clave(cfTipoEntidad), Nombre),
                     "ningún eslabón", Nombre);
  }

  // The Ocurrencia-th node of the section's name; the first goes through the
  // compatible search, which rebuilds the names of older numberings.
  TNodoArbol* BuscarNodoSeccion(const std::string& Nombre, int Ocurrencia) {
    TNodoArbol* N = nullptr;
    if (Ocurrencia == 1)
      BuscarNodoPorNombreCompatible(Indice, Nombre, N);
    else
      Indice.Buscar(Nombre, N, Ocurrencia);
    return N;
  }

  // Each link's entry names its centre of gravity; an entry naming no link,
  // or no point, is dropped and warned about.
  void LeerCdgEslabones() {
    const TContenedorEntidades* Contenedor = Arbol.GetContenedor();
    if (!Contenedor) return;
    const std::string& Seccion = Clave(cfListaCdgEslabones);
    Fichero.SeleccionarSeccion(Seccion);
    // The links' names as the keys match them.
    std::unordered_set<std::string> Eslabones;
    for (int i = 0; i < Contenedor->GetNumeroComponentes(); ++i) {
      TEntidad* E = Contenedor->GetComponente(i);
      if (!E || !EsNodoEslabonCdg(E->GetNodo())) continue;
      auto* Eslabon = dynamic_cast<TEslabon*>(E);
      const std::string NombreEslabon = E->GetNombreCompleto();
      Eslabones.insert(PlegarMayusculas(NombreEslabon));
      if (!Eslabon || !Fichero.ExisteValorSeccionActual(NombreEslabon)) continue;
      const std::string NombrePunto = Fichero.LeerTexto(NombreEslabon);
      TNodoArbol* N = nullptr;
      auto* Punto = Indice.Buscar(NombrePunto, N) ? dynamic_cast<TPunto*>(N->GetDatos()) : nullptr;
      if (Punto)
        Eslabon->PuntoCdg = Punto;
      else
        DescartarEntrada(EntradaClave(Seccion, NombreEslabon, NombrePunto), "ningún punto",
                         NombrePunto);
    }
    for (const std::string& NombreEslabon : Fichero.FicheroIni().LeerClaves(Seccion))
      if (!Eslabones.count(PlegarMayusculas(NombreEslabon)))
        DescartarEntrada(EntradaClave(Seccion, NombreEslabon, Fichero.LeerTexto(NombreEslabon)),
                         "ningún eslabón", NombreEslabon);
  }

  void LeerCapas() {
    if (!Fichero.ExisteSeccion(Clave(cfFiltrosGraficos))) {
      if (H.RestablecerCapas) {
        H.RestablecerCapas();
      } else {
        Transportadas().Visibilidades.clear();
        Transportadas().Colores.clear();
      }
      return;
    }
    Fichero.SeleccionarSeccion(Clave(cfFiltrosGraficos));
    LeerSeccion(H.LeerVisibilidades, Fichero, Transportadas().Visibilidades);
    Fichero.SeleccionarSeccion(Clave(cfColoresFiltrosGraficos));
    LeerSeccion(H.LeerColores, Fichero, Transportadas().Colores);
  }

  void LeerVisualizacion() {
    if (!Fichero.ExisteSeccion(Clave(cfVisualizacion))) {
      ParametrosPizarra().Inicializar();
      return;
    }
    Fichero.SeleccionarSeccion(Clave(cfVisualizacion));
    ParametrosPizarra().Leer(Fichero);
    if (!Fichero.ExisteValor(Clave(cfVisualizacion), Clave(cfSolapaActiva))) return;
    int Vista = 0;
    if (!Protegido([&] { Vista = Fichero.LeerEntero(Clave(cfSolapaActiva)); })) {
      Fichero.AnularLecturaCorrecta();
      Vista = 0;
    }
    // Only the views the writer stores; a cycle view would open the cycle
    // form in the middle of a load.
    const std::uint8_t Abrir = Vista >= 0 && Vista <= 255 ? VistaGuardable(Vista) : 0;
    if (H.SetVistaActual) H.SetVistaActual(Abrir);
  }
};

}  // namespace

TResultadoCarga CargarMecanismo(TArbolMecanismo& Arbol, const std::string& NombreFichero) {
  bool LecturaCorrecta = false;
  bool Omitidas = false;
  TAvisosAgrupados Avisos;
  try {
    ReiniciarBusquedaCompatible();
    TFicheroDatos Fichero(NombreFichero);
    TLectorMecanismo Lector(Arbol, Fichero, Avisos);
    try {
      Lector.Leer();
    } catch (const std::exception&) {
      // A fault outside the guarded steps: what was read so far stays.
      Fichero.AnularLecturaCorrecta();
    }
    LecturaCorrecta = Fichero.LecturaCorrecta();
    Omitidas =
        Lector.SeccionesOmitidas() || Lector.ValoresRechazados() || Lector.EntradasSinEntidad();
  } catch (const std::exception&) {
    LecturaCorrecta = false;
  }
  TResultadoCarga Resultado;
  try {
    Avisos.Mostrar();
    if (!LecturaCorrecta) {
      ServicioMensajes().Error(TextoErrorImportacion);
      Resultado.ErrorMostrado = true;
      if (EnganchesFicheroMecanismo().SetModificado)
        EnganchesFicheroMecanismo().SetModificado(true);
    }
  } catch (const std::exception&) {
    return Resultado;
  }
  Resultado.Limpia = LecturaCorrecta && !Omitidas;
  return Resultado;
}
