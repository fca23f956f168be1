// The panels' observer and the instant centres' links taken from the layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MundoCapas.h"
#include "UnCIRs.h"
#include "UnProveedorCapasCIR.h"

namespace {

std::vector<std::string> Nombres(const TListaEslabonesCIR& L) {
  std::vector<std::string> r;
  for (const TEslabon* E : L) r.push_back(E->GetNombreCompleto());
  return r;
}

}  // namespace

TEST(ProveedorCapasCIR, LinksOfTheThreeLayersInLayerOrder) {
  TMundoCapas W;
  W.Fixture();
  TProveedorCapasCIR Proveedor(W.Filtros);
  InstalarProveedorEslabonesCIR(&Proveedor);
  const std::vector<std::string> Cinco = {"Barra 2", "Barra 3", "Barra 4", "Barra 5", "Barra 6"};
  std::vector<std::string> Todos = Cinco;
  Todos.insert(Todos.begin(), W.BarraFija()->GetNombreCompleto());
  EXPECT_EQ(Nombres(ProveedorEslabonesCIR().GetEslabones()), Todos);
  EXPECT_EQ(Nombres(ProveedorEslabonesCIR().GetEslabonesCIRAbsoluto()), Cinco);
  EXPECT_EQ(Nombres(ProveedorEslabonesCIR().GetEslabonesCIRRelativo()), Cinco);
  // The table is sized by the relative list.
  DimensionarCIRs(1);
  EXPECT_EQ(CIRsRelativos().GetNumeroEslabones(), 5);
  // A move of the relative layer reorders that list only.
  W.Filtros.SubirPrimero(cgCIRsRelativos, 4);
  EXPECT_EQ(Nombres(ProveedorEslabonesCIR().GetEslabonesCIRRelativo()),
            (std::vector<std::string>{"Barra 6", "Barra 2", "Barra 3", "Barra 4", "Barra 5"}));
  EXPECT_EQ(Nombres(ProveedorEslabonesCIR().GetEslabonesCIRAbsoluto()), Cinco);
  // Links that go leave the lists.
  W.M->Arbol.Eliminar(W.D.Diada->GetNodo());
  EXPECT_EQ(Nombres(ProveedorEslabonesCIR().GetEslabonesCIRRelativo()),
            (std::vector<std::string>{"Barra 2", "Barra 3", "Barra 4"}));
  VaciarCIRs();
}

TEST(ProveedorCapasCIR, UninstallsItselfWhenItGoes) {
  TMundoCapas W;
  {
    TProveedorCapasCIR Proveedor(W.Filtros);
    InstalarProveedorEslabonesCIR(&Proveedor);
    ASSERT_EQ(&ProveedorEslabonesCIR(), &Proveedor);
  }
  W.CuatroBarras();
  // The registry's default: the links after the frame link.
  EXPECT_EQ(Nombres(ProveedorEslabonesCIR().GetEslabones()),
            (std::vector<std::string>{"Barra 2", "Barra 3", "Barra 4"}));
}

TEST(ObservadorPaneles, EachPartHearsItsKinds) {
  TMundoCapas W;
  // Without the layers, the references still fill.
  W.Observador.Capas = nullptr;
  W.CuatroBarras();
  EXPECT_EQ(W.NumeroNodos(), 1);
  EXPECT_EQ(MovimientoRelativo().GetEslabones().size(), 4u);
  EXPECT_EQ(MovimientoRelativo().GetPuntos().size(), 3u);
  W.Observador.Capas = &W.Filtros;
  // Without the frame, the layers alone.
  W.Observador.Movimiento = nullptr;
  W.D = W.M->CrearDiadaFija(*W.F.B);
  EXPECT_EQ(W.NumeroNodos(), 1 + 92);
  EXPECT_EQ(MovimientoRelativo().GetEslabones().size(), 4u);
  W.Observador.Movimiento = &MovimientoRelativo();
}

TEST(ObservadorPaneles, UninstallsItselfWhenItGoes) {
  {
    TObservadorPaneles O;
    InstalarObservadorEntidades(&O);
  }
  EXPECT_EQ(dynamic_cast<TObservadorPaneles*>(&ObservadorEntidades()), nullptr);
}
