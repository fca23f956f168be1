/*
 * Builds class descriptors whose full property list starts as a copy of the base's and then takes
 * each of the class's own rows. DerivaDe walks the base chain, and CrearInstancia calls the
 * factory when there is one.
 */
#include "UnTPersistent.h"

#include "UnCodificacion.h"

TInfoClase::TInfoClase(std::string Nombre, const TInfoClase* Padre,
                       std::vector<TInfoPropiedad> Propias, TFabrica Fabrica)
    : nombre(std::move(Nombre)), padre(Padre), propias(std::move(Propias)),
      fabrica(std::move(Fabrica)) {
  // The base descriptor must already be fully built; calling its Clase() in the constructor
  // arguments ensures this.
  if (padre) todas = padre->todas;
  for (const TInfoPropiedad& p : propias) {
    bool sustituida = false;
    for (const TInfoPropiedad*& q : todas)
      if (IgualesSinMayusculas(q->Nombre, p.Nombre)) {
        // The own row takes the base row's position, e.g. base [Name, Tag] with own rows [tag,
        // Color] gives [tag, Color].
        q = &p;
        sustituida = true;
        break;
      }
    if (!sustituida) todas.push_back(&p);
  }
}

bool TInfoClase::DerivaDe(const TInfoClase& Otra) const {
  for (const TInfoClase* c = this; c; c = c->padre)
    if (c == &Otra) return true;
  return false;
}

std::unique_ptr<TPersistent> TInfoClase::CrearInstancia() const {
  return fabrica ? fabrica() : nullptr;
}

const TInfoClase& TPersistent::Clase() {
  static const TInfoClase info("TPersistent", nullptr, {});
  return info;
}

const TInfoClase& TComponent::Clase() {
  static const TInfoClase info(
      "TComponent", &TPersistent::Clase(),
      {
          PropiedadTexto<TComponent>("Name", &TComponent::GetName, &TComponent::SetName),
          PropiedadEntera<TComponent>("Tag", &TComponent::GetTag, &TComponent::SetTag),
      },
      FabricaDe<TComponent>());
  return info;
}
