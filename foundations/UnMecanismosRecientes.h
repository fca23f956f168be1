#pragma once
// The most recently opened or saved mechanism files, most recent first, shown
// as the numbered items of a submenu and kept in the data folder's INI file
// (section "Mecanismos Recientes", keys "Mecanismo1".."Mecanismo8").
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The submenu the list shows its items in; the window binds it to its menu.
class TMenuRecientes {
public:
  virtual ~TMenuRecientes() = default;
  // Every item deleted.
  virtual void Vaciar() = 0;
  // One more item at the end; a click on it must reach Seleccionar with its
  // 0-based position.
  virtual void AgregarElemento(const std::string& Titulo) = 0;
};

class TListaMecanismosRecientes {
public:
  static constexpr int Capacidad = 8;

  // The submenu (nullptr for none), then Actualizar.
  void SetMenu(TMenuRecientes* Menu);
  // The INI file's full name, then Actualizar.
  void SetFichero(const std::string& Fichero);
  // Called with the file name of a clicked item whose file exists.
  std::function<void(const std::string& Fichero)> AlAbrir;

  // Cargar, then ActualizarMenu.
  void Actualizar();
  // The list from the INI file; empty without the file or its section.
  void Cargar();
  // The section written anew and the file saved; false when it could not be.
  bool Guardar() const;
  // The submenu emptied and filled, one item per entry.
  void ActualizarMenu();
  // The name first (names compare exactly), the list cut to the capacity;
  // nothing without a submenu or when the name is already first.
  void Agregar(const std::string& Fichero);
  // The click on item Indice (0-based): an existing file moves first and goes
  // to AlAbrir; a missing one is reported (an error message) and dropped.
  void Seleccionar(int Indice);
  const std::vector<std::string>& Ficheros() const { return ficheros; }

  // The path shortened to Maximo characters (UTF-8 counted by character) by
  // replacing middle folders with "...", keeping the first part and the file
  // name. The path's own separator counts ("/", or "\" in a path without "/").
  // Unlike the folder picker's AcortarRuta, it takes out two parts at the
  // middle per round.
  static std::string AcortarRuta(const std::string& Ruta, std::size_t Maximo);

private:
  TMenuRecientes* menu = nullptr;
  std::string fichero;
  std::vector<std::string> ficheros;
};

// The message for a file that cannot be opened because it is not there (or is
// no regular file).
std::string TextoFicheroDesaparecido(const std::string& Fichero);
// Whether the name is a regular file; a folder, or nothing, is not.
bool ExisteFicheroRegular(const std::string& Fichero);

// The shared list.
TListaMecanismosRecientes& ListaMecanismosRecientes();
