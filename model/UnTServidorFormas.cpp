/*
 * Loads free shape patterns from a folder of ".txt" files, and fills a link's shape either from
 * the built-in predefined patterns or from those loaded ones. The constructor lists the folder in
 * sorted order, keeps each file that TFormaLibre::Leer accepts and records the names it rejects,
 * so a free shape's Indice is its place in that filtered list. LlenarMenusFormas must come before
 * ElegirForma: it remembers the link, and ElegirForma applies one choice to that link.
 * CrearFormaLibre saves a link's current outline as a new file, and ServidorFormas and
 * ConstruirPatronForma reach the one installed server.
 */
#include "UnTServidorFormas.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "UnCodificacion.h"
#include "UnMatematicas.h"
#include "UnServicioMensajes.h"
#include "UnTEslabon.h"
#include "UnTFicheroDatos.h"

namespace {

// Files whose NPuntos is outside 1..10000 are rejected.
constexpr int MaximoPuntosForma = 10000;
constexpr std::size_t MaximoBytesNombreForma = 200;
// Predefined outlines are written at a quarter of their size, so that one
// drawn on a link of length 4 keeps its size.
constexpr Real EscalaFormaPredefinida = 0.25L;

const char* const TituloNuevaForma = "Generación de una Nueva Forma Libre";

TServidorFormas* Instalado = nullptr;

bool TerminaEnTxt(const std::string& Nombre) {
  // The size must exceed 4, so a file named just ".txt" is not listed; case is ignored, so ".TXT"
  // counts.
  return Nombre.size() > 4 &&
         IgualesSinMayusculas(std::string_view(Nombre).substr(Nombre.size() - 4), ".txt");
}

std::string Recortado(const std::string& Texto) {
  const auto Blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // Spaces, tabs, CR and LF are trimmed from both ends; an all-blank text gives an empty string.
  std::size_t i = 0, j = Texto.size();
  while (i < j && Blanco(Texto[i])) ++i;
  while (j > i && Blanco(Texto[j - 1])) --j;
  return Texto.substr(i, j - i);
}

// A number of the file, 0 when it is missing or does not read.
int Entero(TFicheroDatos& Fichero, const char* Clave) {
  // Any read failure gives 0. Leer then rejects NPuntos or NCurvas of 0, while a curve start of 0
  // passes its range check.
  try {
    return Fichero.LeerEntero(Clave);
  } catch (const std::exception&) {
    return 0;
  }
}

TVector Punto(const TFicheroDatos& Fichero, const std::string& Clave) {
  // A missing or unreadable point becomes (0,0) and does not reject the file.
  try {
    return Fichero.LeerVector(Clave);
  } catch (const std::exception&) {
    return Vector(0, 0);
  }
}

bool CurvaDibujable(const TPatronForma& Patron, int Desde, int Hasta) {
  // A curve with a multiple of 3 points is accepted as it is, including an empty one. One with
  // 3k+1 points, at least 4, is accepted only when its first and last points coincide. So 6 points
  // pass, 7 pass only if P[Desde] equals P[Hasta-1], and 5 always fail.
  const int Cuenta = Hasta - Desde;
  if (Cuenta % 3 == 0) return true;
  if (Cuenta % 3 != 1 || Cuenta < 4) return false;
  const TVector A = Patron[static_cast<std::size_t>(Desde)];
  const TVector B = Patron[static_cast<std::size_t>(Hasta - 1)];
  return Iguales(A.X, B.X) && Iguales(A.Y, B.Y);
}

// Names of the ".txt" files of the folder, sorted by name ignoring case, ties
// by the exact bytes.
std::vector<std::string> ListarFicherosFormas(const std::string& Carpeta) {
  std::vector<std::string> Nombres;
  std::error_code ec;
  std::filesystem::directory_iterator it(Carpeta, ec);
  // An unreadable folder gives an empty list.
  if (ec) return Nombres;
  for (const std::filesystem::directory_entry& E : it) {
    std::error_code ecTipo;
    // Entries that are not regular files, or whose type cannot be read, are skipped.
    if (!E.is_regular_file(ecTipo)) continue;
    std::string Nombre = E.path().filename().string();
    if (TerminaEnTxt(Nombre)) Nombres.push_back(std::move(Nombre));
  }
  std::sort(Nombres.begin(), Nombres.end(), [](const std::string& A, const std::string& B) {
    // Case-folded names order the list and exact bytes break ties, so "a.txt" comes before
    // "B.txt", which comes before "b.txt".
    const std::string a = PlegarMayusculas(A), b = PlegarMayusculas(B);
    return a != b ? a < b : A < B;
  });
  return Nombres;
}

// The file of a new shape: predefined outlines lose their closing point and
// are scaled to the link length; free patterns go as they are, with their curves.
void EscribirForma(TFicheroDatos& Fichero, const std::string& Nombre, const TForma& Forma) {
  const bool Predefinida = Forma.Tipo == 0;
  // A predefined pattern drops its last, closing point, so 9 stored points write NPuntos 8; an
  // empty pattern writes 0.
  const int N = static_cast<int>(Forma.Patron.size()) - (Predefinida && !Forma.Patron.empty());
  const int Curvas = Predefinida ? 1 : std::max(1, Forma.NumeroCurvas);
  Fichero.SeleccionarSeccion("DatosForma");
  Fichero.EscribirTexto("Nombre", Nombre);
  Fichero.EscribirEntero("NPuntos", N);
  // NCurvas and the "Curvas" section are written only for more than one curve. Curve 0 always
  // starts at 0, so the keys start at NPuntosC1.
  if (Curvas > 1) {
    Fichero.EscribirEntero("NCurvas", Curvas);
    Fichero.SeleccionarSeccion("Curvas");
    for (int k = 1; k < Curvas && k < static_cast<int>(Forma.IndicesCurvas.size()); ++k)
      Fichero.EscribirEntero("NPuntosC" + std::to_string(k), Forma.IndicesCurvas[k]);
  }
  Fichero.SeleccionarSeccion("Coordenadas");
  // Predefined points are scaled by 0.25; keys run from P1 to PN.
  const Real k = Predefinida ? EscalaFormaPredefinida : 1;
  for (int i = 0; i < N; ++i)
    Fichero.EscribirVector("P" + std::to_string(i + 1),
                           MultiplicarVector(Forma.Patron[static_cast<std::size_t>(i)], k));
}

}  // namespace

bool TFormaLibre::Leer(const std::string& Carpeta, const std::string& Fichero) {
  *this = TFormaLibre{};
  try {
    TFicheroDatos F(Carpeta + Fichero);
    F.SeleccionarSeccion("DatosForma");
    Nombre = F.LeerTextoPorDefecto("Nombre", "Forma Sin Nombre");
    const int N = Entero(F, "NPuntos");
    // A file without NCurvas holds one curve.
    const int C = F.ExisteValorSeccionActual("NCurvas") ? Entero(F, "NCurvas") : 1;
    if (N < 1 || N > MaximoPuntosForma || C < 1 || C > N) return false;
    // C+1 boundaries: the first is 0, the last is N and the middle ones come from
    // NPuntosC1..NPuntosC(C-1). With N = 7, C = 2 and NPuntosC1 = 4, the boundaries are {0,4,7}:
    // curves of 4 and 3 points.
    IndicesCurvas.assign(static_cast<std::size_t>(C) + 1, 0);
    IndicesCurvas.back() = N;
    F.SeleccionarSeccion("Curvas");
    for (int k = 1; k < C; ++k)
      IndicesCurvas[static_cast<std::size_t>(k)] =
          Entero(F, ("NPuntosC" + std::to_string(k)).c_str());
    for (int k = 0; k < C; ++k) {
      const int Desde = IndicesCurvas[static_cast<std::size_t>(k)];
      const int Hasta = IndicesCurvas[static_cast<std::size_t>(k) + 1];
      // Boundaries must not decrease and must stay within 0..N before any point is read.
      if (Desde < 0 || Hasta < Desde || Hasta > N) return false;
    }
    F.SeleccionarSeccion("Coordenadas");
    Patron.reserve(static_cast<std::size_t>(N));
    for (int i = 1; i <= N; ++i) Patron.push_back(Punto(F, "P" + std::to_string(i)));
    for (int k = 0; k < C; ++k)
      if (!CurvaDibujable(Patron, IndicesCurvas[static_cast<std::size_t>(k)],
                          IndicesCurvas[static_cast<std::size_t>(k) + 1]))
        return false;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TServidorFormas::TServidorFormas(std::string Carpeta) : carpeta(std::move(Carpeta)) {
  for (const std::string& Nombre : ListarFicherosFormas(carpeta)) {
    TFormaLibre F;
    // Rejected files take no slot, so the indices of later free shapes depend on which files load.
    if (F.Leer(carpeta, Nombre))
      libres.push_back(std::move(F));
    else
      descartados.push_back(Nombre);
  }
}

void TServidorFormas::ConstruirPatron(TForma& Forma) const {
  if (Forma.Tipo == 0) {
    // An out-of-range predefined index leaves the shape untouched.
    if (Forma.Indice < 0 || Forma.Indice >= NumeroFormasPredefinidas) return;
    Forma.Nombre = NombresFormasPredefinidas[static_cast<std::size_t>(Forma.Indice)];
    Forma.Patron = PatronPredefinido(Forma.Indice);
    Forma.NumeroCurvas = 1;
    // One curve spanning the whole pattern.
    Forma.IndicesCurvas = {0, static_cast<int>(Forma.Patron.size())};
    return;
  }
  // An out-of-range free index reports an error and leaves the shape untouched.
  if (Forma.Indice < 0 || Forma.Indice >= static_cast<int>(libres.size())) {
    ServicioMensajes().Error("Tipo de Forma Libre" + std::to_string(Forma.Indice) +
                             " no definido.");
    return;
  }
  const TFormaLibre& L = libres[static_cast<std::size_t>(Forma.Indice)];
  Forma.Nombre = L.Nombre;
  // One curve fewer than boundaries.
  Forma.NumeroCurvas = static_cast<int>(L.IndicesCurvas.size()) - 1;
  Forma.IndicesCurvas = L.IndicesCurvas;
  Forma.Patron = L.Patron;
}

TMenusFormas TServidorFormas::LlenarMenusFormas(TEslabon& Eslabon) {
  // The link is remembered for the ElegirForma that follows.
  eslabonMenu = &Eslabon;
  const TForma& F = Eslabon.GetForma();
  TMenusFormas M;
  for (int i = 0; i < NumeroFormasPredefinidas; ++i)
    M.Predefinidas.push_back(
        {NombresFormasPredefinidas[static_cast<std::size_t>(i)], i, F.Tipo == 0 && F.Indice == i});
  for (int i = 0; i < static_cast<int>(libres.size()); ++i)
    M.Libres.push_back(
        {libres[static_cast<std::size_t>(i)].Nombre, i, F.Tipo == 1 && F.Indice == i});
  M.PredefinidasHabilitado = !M.Predefinidas.empty();
  M.LibresHabilitado = !M.Libres.empty();
  return M;
}

void TServidorFormas::ElegirForma(std::uint8_t Tipo, int Etiqueta) {
  if (!eslabonMenu) return;
  // One choice per filling: the link may be gone by the time an old menu is used.
  TForma& F = std::exchange(eslabonMenu, nullptr)->GetForma();
  F.Tipo = Tipo;
  F.Indice = Etiqueta;
  // A chosen shape is always made drawable before its pattern is built.
  F.Dibujable = true;
  ConstruirPatron(F);
  // The callback is optional and runs only after the pattern is built.
  if (AlElegirForma) AlElegirForma();
}

bool TServidorFormas::CrearFormaLibre(const TEslabon& Eslabon) {
  const std::optional<std::string> Respuesta = ServicioMensajes().PedirTexto(
      TituloNuevaForma, "Introduzca el Nombre de la Forma", "Nueva Forma");
  // A cancelled prompt gives no text, which is treated like an empty name.
  const std::string Nombre = Respuesta ? Recortado(*Respuesta) : std::string();
  if (Nombre.empty()) {
    ServicioMensajes().Informar(std::string(TituloNuevaForma) + " Cancelada");
    return false;
  }
  if (!NombreFormaValido(Nombre)) {
    ServicioMensajes().Error("Nombre de forma no válido.");
    return false;
  }
  // The folder is joined without a separator, so carpeta must already end with one.
  const std::string Ruta = carpeta + Nombre + ".txt";
  std::error_code ec;
  // An existing file is replaced only when the user answers yes; an error while checking counts as
  // no file.
  if (std::filesystem::exists(Ruta, ec) &&
      ServicioMensajes().Confirmar("Ya existe una forma con ese nombre.\r\r¿Desea reemplazarla?",
                                   TBotonesPregunta::bpSiNo) != TRespuesta::resSi)
    return false;
  // Built in memory with an empty path and then written with GuardarComo to Ruta.
  TFicheroDatos Fichero{std::string()};
  EscribirForma(Fichero, Nombre, Eslabon.GetForma());
  const TResultadoGuardado Resultado = Fichero.FicheroIni().GuardarComo(Ruta);
  if (!Resultado) {
    ServicioMensajes().Error("No se ha podido guardar la forma \"" + Nombre + "\".\r" +
                             Resultado.Motivo);
    return false;
  }
  return true;
}

TServidorFormas* ServidorFormas() {
  return Instalado;
}

TServidorFormas* InstalarServidorFormas(TServidorFormas* Servidor) {
  // The previous server is returned so the caller can reinstall it.
  TServidorFormas* Anterior = Instalado;
  Instalado = Servidor;
  return Anterior;
}

void ConstruirPatronForma(TForma& Forma) {
  // With no server installed the shape is left unchanged.
  if (Instalado) Instalado->ConstruirPatron(Forma);
}

std::string TextoFormasDescartadas(const std::vector<std::string>& Ficheros) {
  // No rejected files give an empty text.
  if (Ficheros.empty()) return {};
  std::string Texto = "No se han podido leer estas formas de la carpeta de formas:";
  for (const std::string& F : Ficheros) Texto += "\r" + F;
  return Texto;
}

bool NombreFormaValido(const std::string& Nombre) {
  // Refuses names that are empty, longer than 200 bytes or start with a dot, and any name holding
  // a slash, a backslash, a control byte or DEL.
  if (Nombre.empty() || Nombre.size() > MaximoBytesNombreForma || Nombre.front() == '.')
    return false;
  return std::none_of(Nombre.begin(), Nombre.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
  });
}
