#include "UnMecanismosRecientes.h"

void TListaMecanismosRecientes::SetMenu(TMenuRecientes* Menu) { menu = Menu; }
void TListaMecanismosRecientes::SetFichero(const std::string& Fichero) { fichero = Fichero; }
void TListaMecanismosRecientes::Actualizar() {}
void TListaMecanismosRecientes::Cargar() {}
bool TListaMecanismosRecientes::Guardar() const { return false; }
void TListaMecanismosRecientes::ActualizarMenu() {}
void TListaMecanismosRecientes::Agregar(const std::string&) {}
void TListaMecanismosRecientes::Seleccionar(int) {}
std::string TListaMecanismosRecientes::AcortarRuta(const std::string& Ruta, std::size_t) {
  return Ruta;
}

TListaMecanismosRecientes& ListaMecanismosRecientes() {
  static TListaMecanismosRecientes Lista;
  return Lista;
}
