// Kept designations lose an entity that leaves the mechanism.
#include <gtest/gtest.h>

#include "MundoCapas.h"
#include "UnRegistroDatosFuncion.h"

TEST(RegistroDatosFuncion, KeepsEachRecordOnceForTheHoldersLife) {
  TRegistroDatosFuncion R;
  {
    // The holder registers its record on construction and unregisters it when it goes.
    TDatosFuncionRegistrado A(R);
    EXPECT_EQ(R.GetNumero(), 1);
    EXPECT_TRUE(R.Registrado(A.Datos));
    // Registering the same record again still counts it once.
    R.Registrar(A.Datos);
    EXPECT_EQ(R.GetNumero(), 1);
    TDatosFuncion Suelto;
    EXPECT_FALSE(R.Registrado(Suelto));
    // Unregistering a record that was never registered changes nothing.
    R.Desregistrar(Suelto);
    EXPECT_EQ(R.GetNumero(), 1);
  }
  EXPECT_EQ(R.GetNumero(), 0);
}

TEST(RegistroDatosFuncion, ForgettingAnEntityClearsEveryRecordNamingIt) {
  TMundoCapas W;
  W.Fixture();
  TRegistroDatosFuncion R;
  TDatosFuncion A{W.D.C, catCinematica, 1, compX};
  TDatosFuncion B{W.D.C, catDinamica, 1, compY};
  TDatosFuncion C{W.F.Acoplador, catCinematica, 0, compModulo};
  TDatosFuncion Suelto{W.D.C, catCinematica, 0, compX};
  // Suelto is never registered, so forgetting W.D.C must leave it untouched.
  for (TDatosFuncion* D : {&A, &B, &C}) R.Registrar(*D);
  R.OlvidarEntidad(W.D.C);
  EXPECT_EQ(A.Entidad, nullptr);
  EXPECT_EQ(B.Entidad, nullptr);
  EXPECT_EQ(C.Entidad, W.F.Acoplador);
  EXPECT_EQ(Suelto.Entidad, W.D.C);
  // The rest of a cleared record stays; it reads as no result.
  EXPECT_EQ(B.Categoria, catDinamica);
  EXPECT_EQ(B.Variable, 1);
  EXPECT_EQ(B.Componente, compY);
  EXPECT_FALSE(DatosFuncionValido(A, 0));
  EXPECT_EQ(ValorDatosFuncion(A, 0), 0);
  // Forgetting null matches no record.
  R.OlvidarEntidad(nullptr);
  EXPECT_EQ(C.Entidad, W.F.Acoplador);
}

TEST(RegistroDatosFuncion, DeletingFromTheTreeReachesItThroughThePanelObserver) {
  TMundoCapas W;
  // With this link the observer forwards entity deletions to the registry that the default-built
  // holders below join.
  W.Observador.Designaciones = &RegistroDatosFuncion();
  W.Fixture();
  TDatosFuncionRegistrado Junta;
  TDatosFuncionRegistrado Eslabon;
  TDatosFuncionRegistrado Manivela;
  Junta.Datos = {W.D.C, catCinematica, 1, compX};
  Eslabon.Datos = {W.D.Eslabon1, catDinamica, 0, compModulo};
  Manivela.Datos = {W.F.Manivela, catCinematica, 0, compModulo};
  // The whole dyad goes: its joint and its links are freed.
  W.M->Arbol.Eliminar(W.D.Diada->GetNodo());
  EXPECT_EQ(Junta.Datos.Entidad, nullptr);
  EXPECT_EQ(Eslabon.Datos.Entidad, nullptr);
  EXPECT_EQ(Manivela.Datos.Entidad, W.F.Manivela);
  EXPECT_FALSE(DatosFuncionValido(Junta.Datos, 0));
  // Closing the mechanism frees the rest.
  CerrarMecanismoArbol(W.M->Arbol);
  EXPECT_EQ(Manivela.Datos.Entidad, nullptr);
  // The observer is unlinked so that it no longer reaches the registry after this test.
  W.Observador.Designaciones = nullptr;
}
