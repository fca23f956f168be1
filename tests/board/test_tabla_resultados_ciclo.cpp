// The cycle results table: column order in both layouts, encoded headers,
// value cells (absolute, empty where invalid or nonexistent), and the text
// and spreadsheet exports laid out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/MecanismosPrueba.h"
#include "LectorXLS.h"
#include "UnFicheroXLS.h"
#include "UnFormatoExportar.h"
#include "UnSeleccionResultados.h"
#include "UnTablaResultadosCiclo.h"

namespace {

constexpr int Posicion = 2, X = 2, Y = 3;

std::vector<std::string> Lineas(const std::string& Texto) {
  std::vector<std::string> r;
  std::size_t i = 0;
  for (std::size_t j; (j = Texto.find("\r\n", i)) != std::string::npos; i = j + 2)
    r.push_back(Texto.substr(i, j - i));
  EXPECT_EQ(i, Texto.size()) << "every line ends in CR LF";
  return r;
}

// The default four-bar with four positions (0 and the cycle 1..3), its
// points and bars listed in the selection.
struct TTablaCuatroBarras {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TSeleccionResultados S;
  TMotorResultados Motor{F.Manivela, true};
  TTablaResultadosCiclo Tabla;

  TTablaCuatroBarras() {
    M.SetNumeroPosiciones(4);
    S.AgregarPunto(F.A);
    S.AgregarPunto(F.B);
    for (TEntidad* L : {F.Manivela, F.Acoplador, F.Balancin}) S.AgregarEslabon(L);
    Tabla.LongitudCiclo = 3;
  }
  int Fila(TPaginaResultados Pagina, const TEntidad* E) const {
    for (int f = 0; f < S.NumeroEntidades(Pagina); ++f)
      if (S.Entidad(Pagina, f) == E) return f;
    return -1;
  }
  void Marcar(TPaginaResultados Pagina, const TEntidad* E, int Columna, int k) {
    ASSERT_TRUE(S.Establecer(Pagina, Fila(Pagina, E), Columna, k, true));
  }
  // Valid position and kinematics, forces done, not blocked.
  static void Valida(TEntidad& E, int i) {
    E.MarcarResuelta(i, true, true, false);
    E.MarcarDinamicaValida(i);
  }
  // The text export table: A and B "Posición" X; A blocked at position 3.
  void TablaPosicionesX() {
    const Real AX[] = {1.5, -12.25, 7}, BX[] = {0, 3.1416, 100};
    for (int i = 1; i <= 3; ++i) {
      F.A->SetPosicion(i, Vector(AX[i - 1], 1));
      F.B->SetPosicion(i, Vector(BX[i - 1], 2));
      Valida(*F.A, i);
      Valida(*F.B, i);
    }
    F.A->MarcarResuelta(3, true, true, true);
    Marcar(pagPuntos, F.A, Posicion, X);
    Marcar(pagPuntos, F.B, Posicion, X);
    Tabla.Pagina = pagPuntos;
    Tabla.Reconstruir(S, Motor);
  }
};

TEST(TablaResultadosCiclo, ColumnOrderInBothLayouts) {
  TTablaCuatroBarras T;
  for (const TEntidad* P : {static_cast<TEntidad*>(T.F.A), static_cast<TEntidad*>(T.F.B)})
    for (int k : {X, Y}) T.Marcar(pagPuntos, P, Posicion, k);
  struct TEsperada {
    const TEntidad* Entidad;
    int Componente;
  };
  auto Comprobar = [&](bool PorVariable, std::vector<TEsperada> Esperadas) {
    const auto C = ColumnasCiclo(T.S, pagPuntos, PorVariable, T.Motor);
    ASSERT_EQ(C.size(), Esperadas.size());
    for (std::size_t i = 0; i < C.size(); ++i) {
      EXPECT_EQ(C[i].Entidad, Esperadas[i].Entidad) << PorVariable << " " << i;
      EXPECT_EQ(C[i].Columna, Posicion);
      EXPECT_EQ(C[i].Componente, Esperadas[i].Componente) << PorVariable << " " << i;
    }
  };
  Comprobar(false, {{T.F.A, X}, {T.F.A, Y}, {T.F.B, X}, {T.F.B, Y}});
  Comprobar(true, {{T.F.A, X}, {T.F.B, X}, {T.F.A, Y}, {T.F.B, Y}});
  T.Tabla.LongitudCiclo = 0;
  EXPECT_EQ(T.Tabla.NumeroFilas(), 3);
  T.Tabla.LongitudCiclo = 3;
  EXPECT_EQ(T.Tabla.NumeroFilas(), 5);
}

TEST(TablaResultadosCiclo, EncodedHeaders) {
  TTablaCuatroBarras T;
  T.Marcar(pagPuntos, T.F.A, Posicion, X);
  T.Marcar(pagPuntos, T.F.A, 5, 1);
  T.Marcar(pagEslabones, T.F.Acoplador, 10 - 8, 0);  // "Posición", scalar
  T.Marcar(pagEslabones, T.F.Acoplador, 8, 0);       // "Par Inercia"
  T.Marcar(pagEslabones, T.F.Acoplador, 5, 3);       // "F.Enlace" Y, origin joint
  T.Marcar(pagEslabones, T.F.Manivela, 10, 0);       // "Par Equilibrante"
  T.Marcar(pagEslabones, T.F.Acoplador, 1, 1);       // "CIR" angle
  const auto P = ColumnasCiclo(T.S, pagPuntos, false, T.Motor);
  ASSERT_EQ(P.size(), 2u);
  EXPECT_EQ(CabeceraCodificada(pagPuntos, P[0]), "2Posición");
  EXPECT_EQ(CabeceraVisible(pagPuntos, P[0]), "Posición (X)");
  EXPECT_EQ(CabeceraCodificada(pagPuntos, P[1]), "1A.Tangencial");
  EXPECT_EQ(CabeceraVisible(pagPuntos, P[1]), "A.Tangencial (Ang)");
  const auto L = ColumnasCiclo(T.S, pagEslabones, true, T.Motor);
  ASSERT_EQ(L.size(), 5u);
  // Column order: CIR, Posición, F.Enlace, Par Inercia, Par Equilibrante.
  // The force step names the entity across the joint; here by hand.
  T.F.Acoplador->GetFuerzaEnlaceOrigen().EntidadEnlace = T.F.Manivela;
  const std::string Otro = T.F.Manivela->GetNombre();
  const std::string Esperadas[] = {"11CIR", " 2Posición", "35F.Enlace - " + Otro, " 8Par Inercia",
                                   " APar Equilibrante"};
  const std::string Visibles[] = {"CIR (Ang)", "Posición", "F.Enlace - " + Otro + " (Y)",
                                  "Par Inercia", "Par Equilibrante"};
  for (std::size_t i = 0; i < L.size(); ++i) {
    EXPECT_EQ(CabeceraCodificada(pagEslabones, L[i]), Esperadas[i]);
    EXPECT_EQ(CabeceraVisible(pagEslabones, L[i]), Visibles[i]);
  }
}

TEST(TablaResultadosCiclo, ValuesAreAbsoluteAndEmptyWhereNotValidOrNotThere) {
  TTablaCuatroBarras T;
  TTablaCuatroBarras::Valida(*T.F.Acoplador, 1);
  T.F.Acoplador->MomentoInercia = 0.5;
  T.F.Acoplador->SetAngulo(1, 370 * Pi / 180);
  T.F.Acoplador->SetAceleracionAngular(1, 2);
  T.F.Acoplador->SetAngulo(2, 0.25);  // position 2 not solved
  EntidadMotora().SetParEquilibrante(1, 7.5);
  TTablaCuatroBarras::Valida(*T.F.Manivela, 1);
  TTablaCuatroBarras::Valida(*T.F.Balancin, 1);
  T.Marcar(pagEslabones, T.F.Acoplador, Posicion, 0);
  T.Marcar(pagEslabones, T.F.Acoplador, 8, 0);
  T.Marcar(pagEslabones, T.F.Manivela, 10, 0);
  // Ticked while it existed; the motor then moves to the rocker.
  T.Marcar(pagEslabones, T.F.Balancin, 10, 0);
  T.Tabla.Pagina = pagEslabones;
  T.Tabla.PorVariable = false;
  T.Tabla.Reconstruir(T.S, T.Motor);
  // Manivela: Par Equilibrante; Acoplador: Posición, Par Inercia; Balancin: Par Equilibrante.
  ASSERT_EQ(T.Tabla.NumeroColumnas(), 4);
  EXPECT_EQ(T.Tabla.Texto(2, 0), "7.5000");
  EXPECT_EQ(T.Tabla.Texto(2, 1), "370.0000");  // not brought into one turn
  EXPECT_EQ(T.Tabla.Texto(2, 2), "-1.0000");   // -alpha * I
  EXPECT_EQ(T.Tabla.Texto(2, 3), "");          // not the driving bar
  EXPECT_EQ(T.Tabla.Texto(3, 1), "");          // position 2 not valid
  EXPECT_EQ(T.Tabla.Texto(4, 2), "");
  EXPECT_EQ(T.Tabla.Texto(5, 1), "");  // past the cycle
  // The text and the spreadsheet leave the same cells empty.
  TFormatoExportar Formato;
  Formato.SetSeparador(scPuntoYComa);
  Formato.SetCabeceraIncrustada(false);
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato)),
            (std::vector<std::string>{"7.5000;370.0000;-1.0000;;", ";;;;", ";;;;"}));
  TFicheroXLS Fichero;
  ASSERT_TRUE(ExportarXLSCiclo(T.Tabla, Fichero));
  const TLectorXLS L(Fichero.ABytes());
  EXPECT_EQ(L.Celdas().size(), 4u * 2 + 3);  // the header rows and three values
  EXPECT_FALSE(L.Celda(2, 3));
  EXPECT_FALSE(L.Celda(3, 1));
  T.Tabla.Decimales = 0;
  EXPECT_EQ(T.Tabla.Texto(2, 1), "370");
}

TEST(TablaResultadosCiclo, EquilibratingForceOfALinearMotor) {
  TMontaje M;
  TBielaManivelaMontado B = M.CrearBielaManivela();
  M.SetNumeroPosiciones(2);
  EntidadMotora().SetNodo(B.Corredera->GetNodo());
  ASSERT_FALSE(EntidadMotora().EsRotativo());
  // A moving slider runs at its guide's angle.
  B.Recta->SetAngulo(1, 30 * Pi / 180);
  ASSERT_NEAR(static_cast<double>(B.Corredera->GetAngulo(1)), 30 * 3.14159265358979 / 180, 1e-12);
  B.Corredera->MarcarResuelta(1, true, true, false);
  B.Corredera->MarcarDinamicaValida(1);
  EntidadMotora().SetParEquilibrante(1, -10);
  TSeleccionResultados S;
  S.AgregarEslabon(B.Corredera);
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(S.Establecer(pagEslabones, 0, 9, k, true));
  TTablaResultadosCiclo Tabla;
  Tabla.Pagina = pagEslabones;
  Tabla.LongitudCiclo = 1;
  Tabla.Reconstruir(S, MotorResultados());
  ASSERT_EQ(Tabla.NumeroColumnas(), 4);
  // (-10 cos 30, -10 sin 30) = (-8.660254, -5): modulus 10 at 210 degrees.
  const char* Esperados[] = {"10.0000", "210.0000", "-8.6603", "-5.0000"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(Tabla.Texto(2, c), Esperados[c]) << c;
}

TEST(TablaResultadosCiclo, TextExportWithSpaces) {
  TTablaCuatroBarras T;
  T.TablaPosicionesX();
  ASSERT_EQ(T.F.A->GetNombreCompleto(), "Punto A");
  ASSERT_EQ(T.F.B->GetNombreCompleto(), "Punto B");
  TFormatoExportar Formato;  // spaces, 2 of them, header kept, "#"
  // W = 12 for both columns ("Posición (X)"), so the second starts at 14;
  // decimal points at W - D = 8.
  const std::vector<std::string> Esperadas = {
      "#Punto A      Punto B",
      "#Posición (X) Posición (X)",
      "      1.5000        0.0000",
      "    -12.2500        3.1416",
      "                  100.0000",
  };
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato)), Esperadas);
  Formato.SetCabeceraIncrustada(false);
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato)),
            std::vector<std::string>(Esperadas.begin() + 2, Esperadas.end()));
  // A marker longer than the gap: the second column is appended, nothing overwritten.
  Formato.SetCabeceraIncrustada(true);
  Formato.SetMarcadorCabecera("%%%%%%%");
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato))[1], "%%%%%%%Posición (X)Posición (X)");
}

// Blocked positions keep the layout: an empty cell is padded as a value
// without a decimal point (W - 0 - D - 1 blanks) at its column's start, so no
// line stops short of its last column.
TEST(TablaResultadosCiclo, TextExportPadsBlockedCells) {
  TTablaCuatroBarras T;
  T.TablaPosicionesX();  // A blocked at position 3
  T.F.B->MarcarResuelta(2, true, true, true);
  T.F.B->MarcarResuelta(3, true, true, true);
  T.Tabla.Reconstruir(T.S, T.Motor);
  TFormatoExportar Formato;  // spaces, 2 of them
  // W = 12 for both columns, D = 4: the second column starts at 14 and an
  // empty cell is 12 - 4 - 1 = 7 blanks.
  const std::string Vacia(7, ' ');
  const std::vector<std::string> Esperadas = {
      "#Punto A      Punto B",
      "#Posición (X) Posición (X)",
      "      1.5000        0.0000",
      "    -12.2500  " + Vacia,                 // B blocked: 14 + 7 characters
      Vacia + std::string(14 - 7, ' ') + Vacia,  // both blocked: 21 blanks
  };
  const std::vector<std::string> L = Lineas(ExportarTextoCiclo(T.Tabla, Formato));
  EXPECT_EQ(L, Esperadas);
  ASSERT_EQ(L.size(), 5u);
  EXPECT_EQ(L[3].size(), 21u);
  EXPECT_EQ(L[4].size(), 21u);
  // Three spaces between columns: the second column starts at 15.
  Formato.SetNumEspacios(3);
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato))[4], std::string(15 + 7, ' '));
  // Other separators are not padded.
  Formato.SetSeparador(scTabulador);
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato))[4], "\t\t");
}

TEST(TablaResultadosCiclo, TextExportWithSemicolons) {
  TTablaCuatroBarras T;
  T.TablaPosicionesX();
  TFormatoExportar Formato;
  Formato.SetSeparador(scPuntoYComa);
  const std::vector<std::string> Esperadas = {"#Punto A;Punto B;", "#Posición (X);Posición (X);",
                                              "1.5000;0.0000;", "-12.2500;3.1416;", ";100.0000;"};
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato)), Esperadas);
}

TEST(TablaResultadosCiclo, TextExportOfALinkScalarCountsItsEncodedHeader) {
  TTablaCuatroBarras T;
  T.F.Acoplador->SetAngulo(1, 370 * Pi / 180);
  TTablaCuatroBarras::Valida(*T.F.Acoplador, 1);
  T.Marcar(pagEslabones, T.F.Acoplador, Posicion, 0);
  T.Tabla.Pagina = pagEslabones;
  T.Tabla.LongitudCiclo = 1;
  T.Tabla.Reconstruir(T.S, T.Motor);
  TFormatoExportar Formato;
  // W = 10 from " 2Posición"; "370.0000" has its point at 4: 10 - 4 - 4 = 2 blanks.
  const std::string Nombre = T.F.Acoplador->GetNombreCompleto();
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato)),
            (std::vector<std::string>{"#" + Nombre, "#Posición", "  370.0000"}));
  // 0 decimals: no decimal point, W - length - D - 1 = 10 - 3 - 0 - 1 = 6.
  T.Tabla.Decimales = 0;
  EXPECT_EQ(Lineas(ExportarTextoCiclo(T.Tabla, Formato))[2], "      370");
}

TEST(TablaResultadosCiclo, SpreadsheetOfTheTable) {
  TTablaCuatroBarras T;
  T.TablaPosicionesX();
  TFicheroXLS Fichero;
  ASSERT_TRUE(ExportarXLSCiclo(T.Tabla, Fichero));
  const TLectorXLS L(Fichero.ABytes());
  ASSERT_FALSE(L.Malformado());
  // BOF, CODEPAGE, DIMENSIONS, 9 cells (4 labels, 5 numbers), EOF.
  ASSERT_EQ(L.Registros().size(), 13u);
  EXPECT_EQ(L.Celdas().size(), 9u);
  const auto Nombre = L.Celda(0, 0);
  ASSERT_TRUE(Nombre);
  EXPECT_EQ(Nombre->Numero, 4);
  EXPECT_EQ(Nombre->Texto, "Punto A");
  const auto Titulo = L.Celda(1, 0);
  ASSERT_TRUE(Titulo);
  EXPECT_EQ(Titulo->Texto, "Posici\xF3n (X)");  // 12 Windows-1252 bytes
  EXPECT_EQ(L.Registros()[4].Cuerpo.size(), 20u);
  struct TCaso {
    int Fila, Columna;
    double Valor;
  };
  for (const TCaso& C : {TCaso{2, 0, 1.5}, {3, 0, -12.25}, {2, 1, 0}, {3, 1, 3.1416}, {4, 1, 100}}) {
    const auto Celda = L.Celda(C.Fila, C.Columna);
    ASSERT_TRUE(Celda) << C.Fila << " " << C.Columna;
    EXPECT_EQ(Celda->Numero, 3);
    EXPECT_EQ(Celda->Numerico, C.Valor);
  }
  EXPECT_FALSE(L.Celda(4, 0));  // blocked
}

TEST(TablaResultadosCiclo, ATableLongerThanASheetIsRefused) {
  TTablaCuatroBarras T;
  T.TablaPosicionesX();
  T.Tabla.LongitudCiclo = 70000;
  TFicheroXLS Fichero;
  EXPECT_FALSE(ExportarXLSCiclo(T.Tabla, Fichero));
  EXPECT_EQ(TLectorXLS(Fichero.ABytes()).Celdas().size(), 0u);
}

TEST(TablaResultadosCiclo, ColoursFollowWithoutARebuild) {
  TTablaCuatroBarras T;
  T.TablaPosicionesX();
  T.F.B->ColorCurva = colorRed;
  EXPECT_NE(T.Tabla.ColorColumna(1), colorRed);
  T.Tabla.ActualizarColores();
  EXPECT_EQ(T.Tabla.ColorColumna(1), colorRed);
  EXPECT_EQ(T.Tabla.Columnas()[1].Entidad, T.F.B);
}

}  // namespace
