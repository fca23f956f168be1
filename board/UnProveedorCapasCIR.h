#pragma once
// The links of the instant centres, taken from the graphic layers: every
// link of "Eslabones" (the frame link first), the links of the absolute
// centres' layer and those of the relative centres' layer, each in layer
// order. Installed by the program in place of the registry's default.
#include <cstdint>

#include "UnCIRs.h"

class TFiltrosGraficos;

class TProveedorCapasCIR final : public TProveedorEslabonesCIR {
public:
  explicit TProveedorCapasCIR(const TFiltrosGraficos& Filtros) : filtros(Filtros) {}
  // Uninstalls itself when it is the provider in use.
  ~TProveedorCapasCIR() override;

  const TListaEslabonesCIR& GetEslabones() override;
  const TListaEslabonesCIR& GetEslabonesCIRAbsoluto() override;
  const TListaEslabonesCIR& GetEslabonesCIRRelativo() override;

private:
  // A list as last derived from a layer, and the layers' version it was derived at.
  struct TLista {
    TListaEslabonesCIR Eslabones;
    std::uint64_t Version = ~std::uint64_t{0};
  };
  // Derived again only when the layers changed since: the solve of every
  // position asks, and nothing is looked up or allocated then.
  const TListaEslabonesCIR& Llenar(TLista& Lista, int Capa) const;

  const TFiltrosGraficos& filtros;
  TLista todos;
  TLista absolutos;
  TLista relativos;
};
