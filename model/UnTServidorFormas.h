#pragma once
// The shape server: the free shapes of a shapes folder, the outline of every
// link's shape, the model of the two shape submenus and the writing of a new
// free shape from a link. The program creates one over CarpetaFormas at
// start-up and installs it; with none installed shapes are left as they are.
#include <functional>
#include <string>
#include <vector>

#include "UnTForma.h"

class TEslabon;

// One item of a shape submenu.
struct TElementoMenuForma {
  std::string Nombre;
  int Etiqueta = 0;  // predefined index, or index in the free shapes
  bool Marcado = false;
};

// The two shape submenus of a link: predefined and free shapes.
struct TMenusFormas {
  std::vector<TElementoMenuForma> Predefinidas;
  std::vector<TElementoMenuForma> Libres;
  bool PredefinidasHabilitado = false;
  bool LibresHabilitado = false;
};

class TServidorFormas {
public:
  // Loads every file of Carpeta (ending in a path separator) whose name ends
  // in ".txt", any case, sorted by name ignoring case (ties by the exact
  // bytes), so that a stored index names the same shape everywhere. A missing
  // folder gives no shapes.
  explicit TServidorFormas(std::string Carpeta);

  const std::string& GetCarpeta() const { return carpeta; }
  const std::vector<TFormaLibre>& GetFormasLibres() const { return libres; }
  // The file names (without folder) that could not be used, in listing order.
  const std::vector<std::string>& GetFicherosDescartados() const { return descartados; }

  // Resolves Forma's index into its outline. A free index with no loaded
  // shape shows "Tipo de Forma Libre<i> no definido." and changes nothing.
  void ConstruirPatron(TForma& Forma) const;

  // The submenus for Eslabon, which is remembered for the choice that follows.
  TMenusFormas LlenarMenusFormas(TEslabon& Eslabon);
  // A submenu item chosen (Tipo 0 predefined, 1 free): the remembered link's
  // shape takes it and is drawn, then AlElegirForma runs. The link is then
  // forgotten: a second choice needs the menus filled again.
  void ElegirForma(std::uint8_t Tipo, int Etiqueta);
  // What follows a choice in the program (layer, redraw, modified, actions).
  std::function<void()> AlElegirForma;

  // Asks a name and writes the link's shape as "<name>.txt" in the folder.
  // True when a file was written.
  bool CrearFormaLibre(const TEslabon& Eslabon);

private:
  std::string carpeta;
  std::vector<TFormaLibre> libres;
  std::vector<std::string> descartados;
  TEslabon* eslabonMenu = nullptr;
};

// The installed server (not owned), nullptr when there is none.
TServidorFormas* ServidorFormas();
// Installs a server (not owned); nullptr uninstalls. Returns the previous one.
TServidorFormas* InstalarServidorFormas(TServidorFormas* Servidor);

// The warning naming the shape files a server could not use; "" for none.
std::string TextoFormasDescartadas(const std::vector<std::string>& Ficheros);
// Whether Nombre (already trimmed) can be the name of one file in the shapes
// folder: not empty, at most 200 bytes, no path separator, NUL or control
// character, not starting with ".".
bool NombreFormaValido(const std::string& Nombre);
