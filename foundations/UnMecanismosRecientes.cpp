/*
 * Keeps the recently opened mechanisms, most recent first, in the data file's "Mecanismos
 * Recientes" section under keys Mecanismo1 to Mecanismo<Capacidad>. It mirrors them as numbered
 * items of an attached menu. Setting the menu or the file reloads the list and rebuilds the menu.
 * Agregar and Seleccionar change the list in memory, and only Guardar writes it back. One list is
 * shared through ListaMecanismosRecientes.
 */
#include "UnMecanismosRecientes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "UnBrowseFolder.h"
#include "UnCodificacion.h"
#include "UnServicioMensajes.h"
#include "UnTFicheroDatos.h"

namespace {
constexpr const char* SeccionRecientes = "Mecanismos Recientes";
// Width of an item's path in the submenu, in characters.
constexpr std::size_t AnchoElemento = 48;

std::string Clave(int Posicion) { return "Mecanismo" + std::to_string(Posicion); }

// Index just after the K-th (1-based) separator of Texto; npos when it has fewer.
std::size_t TrasSeparador(const std::string& Texto, char Separador, int K) {
  std::size_t i = 0;
  for (int n = 0; n < K; ++n) {
    i = Texto.find(Separador, i);
    if (i == std::string::npos) return i;
    ++i;
  }
  return i;
}
}  // namespace

std::string TextoFicheroDesaparecido(const std::string& Fichero) {
  return "El fichero \n\r" + Fichero +
         "\n\rno puede abrirse puesto que ha sido renombrado, eliminado o movido.";
}

// The error_code form reports a missing or unreadable path as false instead of throwing.
bool ExisteFicheroRegular(const std::string& Fichero) {
  std::error_code ec;
  return !Fichero.empty() && std::filesystem::is_regular_file(Fichero, ec);
}

void TListaMecanismosRecientes::SetMenu(TMenuRecientes* Menu) {
  menu = Menu;
  Actualizar();
}

void TListaMecanismosRecientes::SetFichero(const std::string& Fichero) {
  fichero = Fichero;
  Actualizar();
}

void TListaMecanismosRecientes::Actualizar() {
  Cargar();
  ActualizarMenu();
}

// Empty keys are skipped, so gaps in the stored numbering close up while the order is kept.
void TListaMecanismosRecientes::Cargar() {
  ficheros.clear();
  if (fichero.empty()) return;
  TFicheroDatos datos(fichero);
  if (!datos.FicheroIni().ExisteSeccion(SeccionRecientes)) return;
  datos.SeleccionarSeccion(SeccionRecientes);
  for (int i = 1; i <= Capacidad; ++i) {
    std::string nombre = datos.LeerTexto(Clave(i));
    if (!nombre.empty()) ficheros.push_back(std::move(nombre));
  }
}

bool TListaMecanismosRecientes::Guardar() const {
  if (fichero.empty()) return false;
  TFicheroDatos datos(fichero);
  // A file there that could not be read is not overwritten with this section alone.
  if (datos.FicheroIni().LecturaFallida()) return false;
  // The section is cleared and every key from 1 to Capacidad is written, with empty text for
  // unused slots, so no stale entry is left behind.
  datos.BorrarSeccion(SeccionRecientes);
  datos.SeleccionarSeccion(SeccionRecientes);
  for (int i = 1; i <= Capacidad; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    datos.EscribirTexto(Clave(i), k < ficheros.size() ? ficheros[k] : std::string());
  }
  return static_cast<bool>(datos.FicheroIni().Guardar());
}

void TListaMecanismosRecientes::ActualizarMenu() {
  if (!menu) return;
  menu->Vaciar();
  for (std::size_t i = 0; i < ficheros.size(); ++i)
    menu->AgregarElemento(std::to_string(i + 1) + ": " + AcortarRuta(ficheros[i], AnchoElemento));
}

void TListaMecanismosRecientes::Agregar(const std::string& Fichero) {
  // Without a menu nothing is recorded, and a file that is already first changes nothing.
  if (!menu || (!ficheros.empty() && ficheros.front() == Fichero)) return;
  // Any earlier copy is removed before the file goes to the front, so each path appears only once.
  std::erase(ficheros, Fichero);
  ficheros.insert(ficheros.begin(), Fichero);
  if (ficheros.size() > static_cast<std::size_t>(Capacidad))
    ficheros.resize(static_cast<std::size_t>(Capacidad));
  ActualizarMenu();
}

void TListaMecanismosRecientes::Seleccionar(int Indice) {
  // An index outside the list is ignored; a file that has disappeared is reported and dropped.
  if (Indice < 0 || static_cast<std::size_t>(Indice) >= ficheros.size()) return;
  const auto i = static_cast<std::size_t>(Indice);
  const std::string nombre = ficheros[i];
  if (!ExisteFicheroRegular(nombre)) {
    ServicioMensajes().Error(TextoFicheroDesaparecido(nombre));
    ficheros.erase(ficheros.begin() + static_cast<std::ptrdiff_t>(i));
    ActualizarMenu();
    return;
  }
  if (i > 0) {
    // Brings item i to the front and keeps the order of the others: selecting 2 in [A, B, C] gives
    // [C, A, B].
    std::rotate(ficheros.begin(), ficheros.begin() + static_cast<std::ptrdiff_t>(i),
                ficheros.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    ActualizarMenu();
  }
  // A copy: the open may replace the callback (a window going).
  if (const auto abrir = AlAbrir) abrir(nombre);
}

std::string TListaMecanismosRecientes::AcortarRuta(const std::string& Ruta, std::size_t Maximo) {
  const char separador = SeparadorRuta(Ruta);
  int n = static_cast<int>(std::count(Ruta.begin(), Ruta.end(), separador));
  std::string texto = Ruta;
  // Each pass keeps the head up to separator n/2 and replaces the next two parts with "...". For
  // example, "/a/b/c/d/e/f" (n 6) becomes "/a/b/.../e/f". The loop stops once the text fits or at
  // most two separators are left.
  while (CaracteresUtf8(texto) > Maximo && n > 2) {
    const std::size_t cabeza = TrasSeparador(texto, separador, n / 2);
    if (cabeza == std::string::npos) break;
    const std::string resto = texto.substr(cabeza);
    // The first two separator-ended parts of the rest go.
    const std::size_t corte = TrasSeparador(resto, separador, 2);
    if (corte == std::string::npos) break;
    texto = texto.substr(0, cabeza) + "..." + separador + resto.substr(corte);
    --n;
  }
  return texto;
}

TListaMecanismosRecientes& ListaMecanismosRecientes() {
  // Created on first call and shared by every caller.
  static TListaMecanismosRecientes Lista;
  return Lista;
}
