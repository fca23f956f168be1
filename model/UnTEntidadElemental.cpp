/*
 * Gives every drawable entity a file record holding only the "Dibujable" flag, a full name, and
 * empty defaults for drawing, dragging and the force layers. A kind overrides only what it draws.
 * The base hit test answers true, so any point hits a kind that has no hit test of its own.
 */
#include "UnTEntidadElemental.h"

#include "UnTFicheroDatos.h"

TEntidadElemental::TEntidadElemental(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TEntidad(Owner, Numero, Nodo) {}

void TEntidadElemental::EscribirDatos(TFicheroDatos& Fichero) const {
  Fichero.EscribirBooleano("Dibujable", Dibujable);
}

void TEntidadElemental::LeerDatos(TFicheroDatos& Fichero) {
  Dibujable = Fichero.LeerBooleano("Dibujable");
}

std::string TEntidadElemental::GetNombreCompleto() const {
  return GetNombreTipo() + " " + GetNombre();
}

// Each empty default lets a kind that draws none of these things skip the override.
void TEntidadElemental::Dibujar(TLienzo&, int, TColores, TColores) {}
void TEntidadElemental::DibujarSimbolo(TLienzo&, int, TColores) {}
void TEntidadElemental::DibujarNombre(TLienzo&, int, TColores) {}
bool TEntidadElemental::ContienePunto(int, TVector, Real, Real) const {
  return true;
}
void TEntidadElemental::Arrastrar(int, TVector) {}

bool TEntidadElemental::GetFuerzaVisible() const {
  return false;
}
void TEntidadElemental::SetFuerzaVisible(bool) {}
bool TEntidadElemental::GetTrazaVisible() const {
  return false;
}
void TEntidadElemental::SetTrazaVisible(bool) {}
void TEntidadElemental::DibujarFuerzasElemento(TLienzo&, int, bool, TColores) {}
void TEntidadElemental::DibujarTrazasFuerzas(TLienzo&, int, TColores) {}
