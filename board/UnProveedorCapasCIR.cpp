/*
 * Gives the instant-centre solver its link lists by reading the graphic layers. Each list is
 * cached together with the layers' node version, and it is rebuilt only when that version has
 * moved.
 */
#include "UnProveedorCapasCIR.h"

#include "UnFiltrosGraficos.h"
#include "UnTEslabon.h"

TProveedorCapasCIR::~TProveedorCapasCIR() {
  if (&ProveedorEslabonesCIR() == this) InstalarProveedorEslabonesCIR(nullptr);
}

const TListaEslabonesCIR& TProveedorCapasCIR::Llenar(TLista& Lista, int Capa) const {
  // While the version still matches, the cached vector is returned without a walk or an
  // allocation.
  if (Lista.Version == filtros.GetVersionNodos()) return Lista.Eslabones;
  Lista.Eslabones.clear();
  for (const TNodoEntidadCapa& N : filtros.GetNodosCapa(static_cast<TCapaGrafica>(Capa)))
    if (auto* L = dynamic_cast<TEslabon*>(N.Entidad)) Lista.Eslabones.push_back(L);
  // The stamp is written after the fill, so a stale list is never marked current.
  Lista.Version = filtros.GetVersionNodos();
  return Lista.Eslabones;
}

const TListaEslabonesCIR& TProveedorCapasCIR::GetEslabones() {
  return Llenar(todos, cgEslabones);
}

const TListaEslabonesCIR& TProveedorCapasCIR::GetEslabonesCIRAbsoluto() {
  return Llenar(absolutos, cgCIRsAbsolutos);
}

const TListaEslabonesCIR& TProveedorCapasCIR::GetEslabonesCIRRelativo() {
  return Llenar(relativos, cgCIRsRelativos);
}
