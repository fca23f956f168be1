// The diagram on the printer: the same picture as on the screen, times the
// printer factor, with its texts at the same size in points.
//
// The four-bar's 73-position cycle, X the crank's position in degrees, Y Punto
// B's position Y, framed by hand: focus (0, -2), X 2 px per degree, Y 50 px
// per unit, zoom 1, on an 800 x 600 board. The page has the board's
// proportions, f times its sides, so the printer factor is f.
//
// Both canvases measure as devices do: a font of s points is 6 s / 8 px a
// character wide and 13 s / 8 px high on the screen, f times that on a
// printer of f times the screen's resolution.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DiagramaPrueba.h"
#include "UnAccesoCanvas.h"

namespace {

using Op = TOperacionLienzo;

void MedirComoDispositivo(TLienzoGrabador& L, int Factor) {
  L.MedidorGuion.Funcion = [Factor](const TFuente& F, const std::string& T) -> std::optional<TTamano> {
    if (F.Unidad != TUnidadFuente::ufPuntos) return std::nullopt;
    const int n = static_cast<int>(T.size());
    return TTamano{n * 6 * F.Tamano * Factor / 8, 13 * F.Tamano * Factor / 8};
  };
}

struct TDibujo {
  std::vector<TLlamadaLienzo> Llamadas;
  TEjeDiagrama X, Y;
};

class DiagramaImpresion : public ::testing::TestWithParam<int> {
protected:
  TMundoDiagrama W;

  void SetUp() override {
    W.Ciclo73();
    W.F.B->ColorCurva = colorRed;
    W.EjeY(false, 2, compY);
    TMundoDiagrama::Marcar(*W.F.B, 2, compY);
    TMundoDiagrama::Encuadre(Vector(0, -2), 2, 50);
    W.D.Ejes[0].Rejilla = W.D.Ejes[1].Rejilla = true;
    W.Posicion = 13;
  }

  TDibujo Pantalla() {
    MedirComoDispositivo(W.Pizarra.Pantalla, 1);
    W.Pizarra.Pantalla.Limpiar();
    W.D.Dibujar(W.Posicion);
    return {W.Pizarra.Pantalla.Llamadas(), W.D.Ejes[0], W.D.Ejes[1]};
  }

  TDibujo Impresora(int f) {
    TLienzoGrabador Pagina(TTamano{800 * f, 600 * f});
    MedirComoDispositivo(Pagina, f);
    W.Pizarra.EstablecerLienzoExterno(&Pagina);
    W.Pizarra.EstablecerRectExterno(Rectangulo(0, 0, 800 * f, 600 * f));
    ParametrosPizarra().FactorImpresion = f;
    W.Pizarra.EstablecerDestino(TDestinoPizarra::destinoImpresora);
    W.D.Dibujar(W.Posicion);
    W.Pizarra.EstablecerDestino(TDestinoPizarra::destinoPantalla);
    W.Pizarra.EstablecerLienzoExterno(nullptr);
    return {Pagina.Llamadas(), W.D.Ejes[0], W.D.Ejes[1]};
  }
};

// Screen: X labels 18 + 6 ("0") px apart at 2 px per unit: step 20, first
// mark 0, ceil(768 / 40) = 20 marks. Y: 18 + 13 px at 50 px per unit: step
// 1, first mark -2, ceil(568 / 50) = 12 marks. On the page every length is f
// times as long, so the steps and counts are the same.
TEST_P(DiagramaImpresion, TheTicksAndTheirLabelsAreThoseOfTheScreen) {
  const int f = GetParam();
  const TDibujo S = Pantalla();
  const TDibujo P = Impresora(f);
  for (const TDibujo* D : {&S, &P}) {
    SCOPED_TRACE(D == &S ? "screen" : "printer");
    EXPECT_NEAR(static_cast<double>(D->X.PasoMarcas), 20, 1e-12);
    EXPECT_EQ(D->X.PrimeraMarca, 0);
    EXPECT_EQ(D->X.NumMarcas, 20);
    EXPECT_NEAR(static_cast<double>(D->Y.PasoMarcas), 1, 1e-12);
    EXPECT_EQ(D->Y.PrimeraMarca, -2);
    EXPECT_EQ(D->Y.NumMarcas, 12);
    // 19 X labels (the 20th mark, 380, lies past the board's right end and
    // is left unlabelled) and 12 Y labels of 8 points, one value label of 6.
    int Ocho = 0, Seis = 0;
    for (const TLlamadaLienzo& C : D->Llamadas) {
      if (C.Operacion != Op::olEscribirTexto) continue;
      EXPECT_EQ(C.Fuente.Unidad, TUnidadFuente::ufPuntos) << C.Texto;
      Ocho += C.Fuente.Tamano == 8;
      Seis += C.Fuente.Tamano == 6;
    }
    EXPECT_EQ(Ocho, 31);
    EXPECT_EQ(Seis, 1);
  }
}

// Call by call the page repeats the screen: the same texts in the same fonts,
// every point at f times its place on the screen, give or take f pixels for
// each of the two lengths that may be truncated before (screen) or after
// (page) they are scaled: a value's pixel and half a text's extent. So the
// Y labels, 18 / 2 + 8 px left of an axis 64 px from the edge on the screen,
// stay whole on the page, and the X labels, 8 px below an axis 32 px above
// the bottom, stay above its bottom edge.
TEST_P(DiagramaImpresion, ThePageIsTheScreenScaled) {
  const int f = GetParam();
  const TDibujo S = Pantalla();
  const TDibujo P = Impresora(f);
  ASSERT_EQ(P.Llamadas.size(), S.Llamadas.size());
  auto Cerca = [f](TPuntoEntero Pagina, TPuntoEntero Pantalla) {
    return std::abs(Pagina.X - f * Pantalla.X) <= 2 * f && std::abs(Pagina.Y - f * Pantalla.Y) <= 2 * f;
  };
  for (std::size_t i = 0; i < S.Llamadas.size(); ++i) {
    const TLlamadaLienzo& A = S.Llamadas[i];
    const TLlamadaLienzo& B = P.Llamadas[i];
    SCOPED_TRACE(std::string(NombreOperacionLienzo(A.Operacion)) + " " + A.Texto + " #" + std::to_string(i));
    ASSERT_EQ(B.Operacion, A.Operacion);
    EXPECT_EQ(B.Texto, A.Texto);
    EXPECT_EQ(B.Fuente.Tamano, A.Fuente.Tamano);
    EXPECT_TRUE(B.Fuente == A.Fuente);
    ASSERT_EQ(B.Puntos.size(), A.Puntos.size());
    for (std::size_t k = 0; k < A.Puntos.size(); ++k)
      EXPECT_TRUE(Cerca(B.Puntos[k], A.Puntos[k]))
          << "(" << B.Puntos[k].X << ", " << B.Puntos[k].Y << ") on the page, (" << A.Puntos[k].X << ", "
          << A.Puntos[k].Y << ") on the screen";
    if (A.Operacion == Op::olElipse) {
      EXPECT_TRUE(Cerca({B.Rect.Izquierda, B.Rect.Arriba}, {A.Rect.Izquierda, A.Rect.Arriba}));
      EXPECT_TRUE(Cerca({B.Rect.Derecha, B.Rect.Abajo}, {A.Rect.Derecha, A.Rect.Abajo}));
    }
  }
}

// Every axis label lies whole on the board, on the screen and on the page: a
// tick whose label would run past an end of the board is left unlabelled.
// X: 0, 20, ... 380 at 64 + 2 v px; "360" spans 784 +- 9 px, within the 800
// px board, and "380", at 824, lies beyond it. So the labels end at "360".
// Y: -2 to 9 at 568 - 50 (v + 2) px, the top one 6.5 px high above 18, all
// on the board. On the page every length is f times as long.
TEST_P(DiagramaImpresion, EveryAxisLabelLiesWholeOnTheBoard) {
  const int f = GetParam();
  const TDibujo S = Pantalla();
  const TDibujo P = Impresora(f);
  for (const TDibujo* D : {&S, &P}) {
    SCOPED_TRACE(D == &S ? "screen" : "printer");
    const int k = D == &S ? 1 : f;
    std::string Ultima;
    int XUltima = -1, Etiquetas = 0;
    for (const TLlamadaLienzo& C : D->Llamadas) {
      if (C.Operacion != Op::olEscribirTexto || C.Fuente.Tamano != 8) continue;
      ++Etiquetas;
      const int n = static_cast<int>(C.Texto.size());
      const TPuntoEntero Esquina = C.Puntos.at(0);
      const int Ancho = n * 6 * 8 * k / 8, Alto = 13 * 8 * k / 8;
      SCOPED_TRACE(C.Texto);
      EXPECT_GE(Esquina.X, 0);
      EXPECT_GE(Esquina.Y, 0);
      EXPECT_LE(Esquina.X + Ancho, 800 * k);
      EXPECT_LE(Esquina.Y + Alto, 600 * k);
      // The X labels hang below the axis, 32 px above the bottom.
      if (Esquina.Y > (600 - 32) * k && Esquina.X > XUltima) {
        XUltima = Esquina.X;
        Ultima = C.Texto;
      }
    }
    EXPECT_EQ(Ultima, "360");
    EXPECT_EQ(Etiquetas, 19 + 12);
  }
}

INSTANTIATE_TEST_SUITE_P(Factores, DiagramaImpresion, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& I) { return "Factor" + std::to_string(I.param); });

}  // namespace
