#pragma once
// The mechanism file (".Mec"): one INI text through the data file, with the
// frame sections around the entities' own keys. Sections in the order written:
// "Propiedades", one per entity (creation order, named by its full name),
// "Descripcion", "Eslabón Motor", "Lista CDG's Eslabones", "Visualización",
// "Filtros Gráficos", "Colores Filtros Gráficos", "Kinetra".
//
// The file is always written fresh and saved atomically (a temporary file
// renamed over the old one), so a failed save leaves the old bytes in place.
// The reader never throws: bad sections give the program's warnings and the
// rest of the file is still read.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "UnCodigoEntidad.h"
#include "UnGuardarFichero.h"

class TArbolMecanismo;
class TFicheroDatos;

// --- Section and key names -----------------------------------------------------------

inline constexpr int NumeroClavesFichero = 82;
// Entries from here on are the entity type names: entry 49 + type index
// (TEntidad::GetTipoEntidad), taken from the code table.
inline constexpr int PrimeraClaveTipo = 49;

// Indices 0..48 of ClavesFichero().
enum TClaveFichero : int {
  cfKinetra = 0,  // section of the version key
  cfPropiedades,
  cfDescripcion,
  cfListaEntidades,  // not used
  cfListaCdgEslabones,
  cfEslabonMotor,
  cfFiltrosGraficos,
  cfColoresFiltrosGraficos,
  cfVisualizacion,
  cfVersion,
  cfNumeroEntidades,
  cfNumeroLineas,
  cfLinea,
  cfVisible,
  cfTipoEntidad,
  cfEnlaceA,
  cfEnlaceB,
  cfMecanismoCruzado,
  cfPosicion,
  cfVelocidad,
  cfAceleracion,
  cfIncremento,
  cfLongitud,
  cfAngulo,
  cfConstante,
  cfPuntoBase,
  cfFuerza,
  cfMasa,
  cfMomentoInercia,
  cfMomentoExterno,
  cfPosicionRelativaArticulacion,
  cfAncho,
  cfAlto,
  cfNula,
  cfDibujable,
  cfCIRRelativo,
  cfRectaKennedy,
  cfTipoForma,
  cfFormaDibujable,
  cfColorComunFormas,
  cfColorPropioForma,
  cfTransparencia,
  cfSolapaActiva,
  cfPosicionFoco,
  cfZoom,
  cfEscalaPosiciones,
  cfEscalaVelocidades,
  cfEscalaAceleraciones,
  cfEscalaFuerzas,
};

// The 82 section and key names (UTF-8).
const std::array<std::string, NumeroClavesFichero>& ClavesFichero();

// True with the kind code of a file type name (exact, case-sensitive match
// with entries 49..81); false and code 0 for any other text.
bool CodigoTipoEntidad(const std::string& NombreTipo, TCodigoEntidad& Codigo);

// --- Writer and reader -----------------------------------------------------------------

// Writes the whole mechanism of the tree (its container's entities, the motor,
// the board parameters, the carried or hooked sections) as NombreFichero.
// Failure (no folder, the rename refused, a value that cannot be written)
// leaves the old file byte for byte and no temporary file, and is returned
// with its reason.
TResultadoGuardado GuardarMecanismo(const TArbolMecanismo& Arbol, const std::string& NombreFichero);

// The text GuardarMecanismo would write now (UTF-8, before its encoding),
// nothing written anywhere. A mechanism that cannot be written gives the
// reason prefixed by a byte no file text holds, so that it equals no text a
// save writes.
std::string TextoMecanismo(const TArbolMecanismo& Arbol);

// The error a doubtful load ends with (the mechanism is then marked modified).
inline constexpr const char* TextoErrorImportacion =
    "Ha habido algún problema al importar el mecanismo.\n\rCompruebe que todo es correcto antes "
    "de guardarlo.";

// What a load answers: whether the file read cleanly (no section skipped, no
// value refused, no entry naming what the mechanism lacks, and the read flag
// still set; a version mismatch alone still reads cleanly), and whether the import error was shown, so that a caller
// that gives up on what was read shows it at most once. A load that is not
// clean corrected what it read: the main window marks the opened mechanism
// modified once the load ends.
struct TResultadoCarga {
  bool Limpia = false;
  bool ErrorMostrado = false;
  explicit operator bool() const { return Limpia; }
};

// Rebuilds the mechanism from the file into the empty tree (the caller has
// closed the previous mechanism and reset the board and the layers). The
// entity sections end at the first frame section after "Propiedades". Shows
// the version warning and one warning per skipped entity section gathered in
// one message at the end (TAvisosAgrupados), then the import error with
// SetModificado(true) when the read flag was cleared. An entry that names an
// entity the mechanism lacks (a section's own name, an attachment, the motor
// link, a link or a point of the centre-of-gravity list) is dropped and its
// warning names it, unless it names a section already warned about or left
// unread by a refused count. Never throws.
TResultadoCarga CargarMecanismo(TArbolMecanismo& Arbol, const std::string& NombreFichero);

// --- What the file asks of the windows above ---------------------------------------------
// The main window installs its three operations; the layers panel and the
// description panel install theirs. A hook left empty has a default: the view
// is Editor, selecting a view and marking the mechanism modified do nothing,
// the description is empty (its section read past, written without keys), and
// the layer sections are carried verbatim from the last file read to the next
// save (a new mechanism writes them empty).

struct TEnganchesFicheroMecanismo {
  // The main window's current view (a TVistaPizarra value) and its selection.
  std::function<std::uint8_t()> GetVistaActual;
  std::function<void(std::uint8_t Vista)> SetVistaActual;
  // The main window's modified flag.
  std::function<void(bool Modificado)> SetModificado;

  // The graphic layers, in the data file's current section ("Filtros
  // Gráficos", "Colores Filtros Gráficos"); RestablecerCapas for a file
  // without layer sections.
  std::function<void(TFicheroDatos& Fichero)> EscribirVisibilidades;
  std::function<void(TFicheroDatos& Fichero)> EscribirColores;
  std::function<void(TFicheroDatos& Fichero)> LeerVisibilidades;
  std::function<void(TFicheroDatos& Fichero)> LeerColores;
  std::function<void()> RestablecerCapas;

  // The description, in the current section ("Descripcion").
  std::function<void(TFicheroDatos& Fichero)> EscribirDatos;
  std::function<void(TFicheroDatos& Fichero)> LeerDatos;
};

// The installed hooks; assign a member to install it, {} to clear them all.
TEnganchesFicheroMecanismo& EnganchesFicheroMecanismo();

// Forgets the layer sections the default hooks carry. The main window calls it when
// it returns to the no-mechanism state, so a new mechanism writes them empty.
void VaciarSeccionesTransportadas();
