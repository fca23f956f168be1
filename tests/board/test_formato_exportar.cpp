// The settings of the text export: defaults, the separator text, which field
// is editable, and what an editing session keeps or puts back.
#include <gtest/gtest.h>

#include "UnFormatoExportar.h"

// A default-built format should report the spaces separator with two spaces and an embedded "#"
// header, with both the count and the marker editable.
TEST(FormatoExportar, DefaultsAreTwoSpacesAndAKeptHashHeader) {
  const TFormatoExportar F;
  EXPECT_EQ(F.Separador(), scEspacios);
  EXPECT_EQ(F.NumEspacios(), 2);
  EXPECT_TRUE(F.CabeceraIncrustada());
  EXPECT_EQ(F.MarcadorCabecera(), "#");
  EXPECT_EQ(F.TextoSeparador(), "  ");
  EXPECT_TRUE(F.EspaciosEditables());
  EXPECT_TRUE(F.MarcadorEditable());
}

TEST(FormatoExportar, SeparatorTextsAndEditableFields) {
  struct Caso { int separador; int espacios; const char* texto; bool espaciosEditables; };
  const Caso casos[] = {
      {scEspacios, 1, " ", true},     {scEspacios, 8, "        ", true},
      {scEspacios, 0, " ", true},     // kept at 1
      {scEspacios, 9, "        ", true},  // kept at 8
      {scTabulador, 5, "\t", false},  {scPuntoYComa, 5, ";", false},
      {scComa, 5, ",", false},
  };
  for (const auto& c : casos) {
    TFormatoExportar F;
    // The separator is set before the count, so the 1 to 8 clamp is checked under each separator.
    F.SetSeparador(c.separador);
    F.SetNumEspacios(c.espacios);
    EXPECT_EQ(F.TextoSeparador(), c.texto) << c.separador << " " << c.espacios;
    // Only the spaces separator leaves its count editable; the tab, semicolon and comma cases each
    // expect a fixed one-character text.
    EXPECT_EQ(F.EspaciosEditables(), c.espaciosEditables) << c.separador;
  }
  TFormatoExportar F;
  F.SetSeparador(scComa);
  // The values 4 and -1 are not accepted as separators, so comma is expected to stay.
  F.SetSeparador(4);
  F.SetSeparador(-1);
  EXPECT_EQ(F.Separador(), scComa);
  F.SetCabeceraIncrustada(false);
  // The marker is editable only while the header is embedded.
  EXPECT_FALSE(F.MarcadorEditable());
}

TEST(FormatoExportar, CancellingPutsBackSeparatorAndSpacesButNotTheHeader) {
  TFormatoExportar F;
  F.SetSeparador(scTabulador);
  F.SetNumEspacios(3);
  F.IniciarEdicion();
  F.SetSeparador(scPuntoYComa);
  F.SetNumEspacios(5);
  F.SetCabeceraIncrustada(false);
  // Cancelling restores tab and 3 but not the header flag, which stays false.
  F.CancelarEdicion();
  EXPECT_EQ(F.Separador(), scTabulador);
  EXPECT_EQ(F.NumEspacios(), 3);
  EXPECT_FALSE(F.CabeceraIncrustada());
  EXPECT_EQ(F.MarcadorCabecera(), "#");
  // Accepting keeps what was chosen and takes the edited marker.
  F.IniciarEdicion();
  F.SetSeparador(scComa);
  F.AceptarEdicion("%%");
  EXPECT_EQ(F.Separador(), scComa);
  EXPECT_EQ(F.MarcadorCabecera(), "%%");
  F.IniciarEdicion();
  // A session started after accepting begins from "%%", so cancelling it keeps that marker.
  F.CancelarEdicion();
  EXPECT_EQ(F.MarcadorCabecera(), "%%");
}
