// What each action of the comparison window recomputes: the cache of the
// alignment tables against a full recomputation, the start-vertex choice,
// file loads and the label.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "ComparacionPrueba.h"
#include "UnTGestorComunicaciones.h"

namespace {

// Everything a recomputation leaves behind.
struct TEstado {
  // One copy of each comparison table, read from the global manager in index order, so a change in
  // any single entry shows up in the comparison.
  std::vector<std::vector<Real>> Matrices;
  std::vector<int> Mejor;
  TParVertices MejorTurning;
  std::vector<Real> Errores, Rotaciones, Medias;
  std::vector<std::vector<Real>> Vectores;
  std::vector<Real> Turning;
  std::vector<std::string> Etiquetas;
  std::vector<Real> Intervalos;
  // The defaulted comparison checks every member in declaration order with exact equality, so even
  // a last-bit difference between the cached path and the full recomputation makes two states
  // unequal.
  bool operator==(const TEstado&) const = default;
};

// Only reads the global and turning managers, never changes them. Per view it records the best
// pairing, the error, the rotation and the label text. Per vertex view it records X then Y, one
// after the other. Turning entries are flattened as angle, abscissa pairs, and intervals as start,
// contribution pairs.
TEstado Estado() {
  const TGestorGlobal& g = GestorGlobal();
  TEstado e;
  for (int m = 0; m < NumeroMatricesComparacion; ++m) e.Matrices.push_back(g.GetMatriz(m));
  for (int v = 0; v < NumeroVistasComparacion; ++v) {
    e.Mejor.push_back(g.GetMejor(v));
    e.Errores.push_back(g.GetError(v));
    e.Rotaciones.push_back(g.GetRotacion(v));
    e.Etiquetas.push_back(TComparacionCurvas::TextoErrorActual(v));
  }
  e.MejorTurning = g.GetMejorTurning();
  for (int v = 0; v < NumeroVistasVertices; ++v) {
    e.Vectores.push_back(g.GetVectorX(v));
    e.Vectores.push_back(g.GetVectorY(v));
  }
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    e.Medias.push_back(GestorTurning().GetAnguloMedio(a));
    for (const TEstructuraTurning& t : GestorTurning().GetTurningActual(a)) {
      e.Turning.push_back(t.Angulo);
      e.Turning.push_back(t.Abscisa);
    }
  }
  // The turning error goes after the per-slot mean angles, so Medias ends up with
  // NumeroSlotsComparacion + 1 entries.
  e.Medias.push_back(GestorTurning().GetErrorTurning());
  for (const TIntervaloTurning& i : g.GetIntervalos()) {
    e.Intervalos.push_back(i.Inicio);
    e.Intervalos.push_back(i.Contribucion);
  }
  return e;
}

class ComparacionCurvasPrueba : public ComparacionPrueba {
protected:
  // Writes the bytes into a file of the fixture's temporary folder and returns the full path.
  // Calling it again with the same name overwrites that file.
  std::string Fichero(const std::string& Nombre, const std::string& Bytes) {
    const std::string ruta = carpeta.Ruta(Nombre);
    EscribirBytes(ruta, Bytes);
    return ruta;
  }
  TCarpetaTemporal carpeta;
};

// The steps fall into two kinds. Steps that change a curve's geometry (a load, a vertex edit, the
// closed flag) must compute the tables exactly once. Transform and selection steps must reuse
// them. Either way, what remains must equal a from-scratch recomputation.
TEST_F(ComparacionCurvasPrueba, CachedTablesLeaveTheStateOfAFullRecomputation) {
  Comparar(CurvaDe({{0, 0}, {3, 0}, {3, 2}, {1, 3}}), CurvaDe({{0, 0}, {2, 0}, {1, 2}}));
  const std::string pentagono = Fichero("p.txt", "0 0\n2 0\n3 1\n1 3\n-1 1\n0 0\n");
  struct Paso {
    const char* Nombre;
    std::function<void(TComparacionCurvas&)> Hacer;
    // True when the step must trigger exactly one table computation, false when it must trigger
    // none.
    bool CambiaTablas;
  };
  // The steps run in order on one comparison, each starting from what the previous one left. For
  // example, "drag while open" acts on the curve that "closed flag off" opened, and the vertex
  // edit acts on the loaded pentagon's partner.
  const Paso pasos[] = {
      {"load", [&](TComparacionCurvas& c) { c.AbrirCurva(1, pentagono); }, true},
      {"drag origin", [](TComparacionCurvas& c) { c.SetOrigen(1, Vector(0.5, -1)); }, false},
      {"drag scale", [](TComparacionCurvas& c) { c.SetEscala(0, 1.7); }, false},
      {"angle edit", [](TComparacionCurvas& c) { c.SetAngulo(0, 33); }, false},
      {"double click, optimal", [](TComparacionCurvas& c) { c.SeleccionarAlineacion(2, 3, vistaRelRotacionOptima); },
       false},
      {"double click, turning", [](TComparacionCurvas& c) { c.SeleccionarAlineacion(1, 4, vistaTurning); }, false},
      {"turning drag", [](TComparacionCurvas& c) { c.SetArrastreTurning(1, 2, -0.05); }, false},
      {"start vertex radio", [](TComparacionCurvas& c) { c.SeleccionarVerticeInicio(0, 3); }, false},
      {"vertex edit", [](TComparacionCurvas& c) { c.SetVertice(0, 2, Vector(4, 2.5)); }, true},
      {"closed flag off", [](TComparacionCurvas& c) { c.SetCerrada(1, false); }, true},
      {"drag while open", [](TComparacionCurvas& c) { c.SetOrigen(0, Vector(2, 2)); }, false},
      {"closed flag on", [](TComparacionCurvas& c) { c.SetCerrada(1, true); }, true},
      {"mode", [](TComparacionCurvas& c) { c.SetModo(ModoFuncion); }, false},
  };
  for (const Paso& p : pasos) {
    // The window counts its table computations, so the difference over one step is 1 or 0.
    const int antes = comparacion.GetCalculosTablas();
    p.Hacer(comparacion);
    EXPECT_EQ(comparacion.GetCalculosTablas() - antes, p.CambiaTablas ? 1 : 0) << p.Nombre;
    // The snapshot is taken before the forced recomputation, which also rebuilds the tables. Any
    // state that the cached path failed to refresh then differs.
    const TEstado tras = Estado();
    comparacion.RecalcularErroresCompleto();
    EXPECT_TRUE(tras == Estado()) << p.Nombre;
  }
}

TEST_F(ComparacionCurvasPrueba, StartVerticesWrapAndTakeTheViewsAngle) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  comparacion.SetAngulo(0, 12);
  // On four vertices, -1 wraps to 3 and 5 wraps to 1. The absolute view brings angle 0 to slot A,
  // replacing the 12 set just before.
  comparacion.SetVerticesInicio(-1, 5, vistaAbsoluto);
  EXPECT_EQ(GestorGlobal().GetVerticeInicio(0), 3);
  EXPECT_EQ(GestorGlobal().GetVerticeInicio(1), 1);
  EXPECT_EQ(double(GestorGlobal().GetAngulo(0)), 0);
  // B from vertex 1 is A turned by 90 degrees: the optimal view turns B back
  // by -90, i.e. 270.
  comparacion.SeleccionarAlineacion(0, 1, vistaRelRotacionOptima);
  EXPECT_NEAR(double(GestorGlobal().GetAngulo(1)), 270, 1e-9);
  EXPECT_EQ(double(GestorGlobal().GetAngulo(0)), 0);
  // The turning view turns A by the mean difference instead; once the
  // window applies that angle the two functions coincide.
  GestorTurning().SetDesplazamientoArco(0, 0.1);
  comparacion.SeleccionarAlineacion(0, 1, vistaTurning);
  EXPECT_NEAR(double(GestorGlobal().GetAngulo(0)), 90, 1e-9);
  EXPECT_EQ(double(GestorGlobal().GetAngulo(1)), 0);
  EXPECT_EQ(double(GestorTurning().GetDesplazamientoArco(0)), 0);
  // Applying the turning view's angle through the window recomputes the errors, and both the
  // turning error and the rotation drop to zero within 1e-12.
  comparacion.SetAngulo(0, GestorGlobal().GetAngulo(0));
  EXPECT_NEAR(double(GestorGlobal().GetError(vistaTurning)), 0, 1e-12);
  EXPECT_NEAR(double(GestorGlobal().GetRotacion(vistaTurning)), 0, 1e-12);
}

TEST_F(ComparacionCurvasPrueba, OpenCurveStartVertexChangesNothing) {
  // Both curves are open, so no start vertex can be chosen, and the whole snapshot must stay
  // identical after the selection.
  Comparar(CurvaDe({{0, 0}, {2, 0}, {2, 1}}, false), CurvaDe({{0, 0}, {1, 1}, {3, 1}}, false));
  const TEstado antes = Estado();
  comparacion.SeleccionarVerticeInicio(1, 2);
  EXPECT_TRUE(antes == Estado());
}

TEST_F(ComparacionCurvasPrueba, LabelShowsTheErrorAndTheRotationInDegrees) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  // The label holds the view's name and the error with 15 decimals. Views that carry a rotation
  // append it in degrees with a degree sign, while the absolute view shows the error alone.
  EXPECT_EQ(TComparacionCurvas::TextoErrorActual(vistaTurning), "Turning: 0.000000000000000 0.000000000000000°");
  // Moving B's origin by (1, 0) puts each of the four vertices 1 away from A's, which sums to 4.
  comparacion.SetOrigen(1, Vector(1, 0));
  EXPECT_EQ(TComparacionCurvas::TextoErrorActual(vistaAbsoluto), "Absoluto: 4.000000000000000");
  // B started one vertex on is A turned by 90 degrees; the rotation that
  // lays it back is -90.
  comparacion.SeleccionarVerticeInicio(1, 1);
  EXPECT_EQ(TComparacionCurvas::TextoErrorActual(vistaRelRotacionOptima),
            "Rel. Rotación Óptima: 0.000000000000000 -90.000000000000000°");
}

TEST_F(ComparacionCurvasPrueba, CurrentTurningErrorKeepsDLessMSquared) {
  // Triangle against square (worked in the tables test): D - m^2 =
  // 0.467177300475844743, its root 0.683503694559030707 in the table.
  Comparar(CurvaDe({{0, 0}, {1, 0}, {0, 1}}), CuadradoUnidad());
  // The turning view's error holds D - m^2 itself, while the table holds its square root:
  // 0.6835036945590307 squared is 0.4671773004758447.
  EXPECT_NEAR(double(GestorGlobal().GetError(vistaTurning)), 0.467177300475844743, 1e-12);
  EXPECT_NEAR(double(GestorTurning().GetErrorTurning()), 0.467177300475844743, 1e-12);
  EXPECT_NEAR(double(GestorGlobal().GetValorMatriz(matrizTurning, 0, 0)), 0.683503694559030707, 1e-12);
}

TEST_F(ComparacionCurvasPrueba, CancelledChooserRecomputesFromTheCurrentCurve) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  // This edits the slot's stored curve directly, outside the window. The load with an empty path
  // below is what must pick the change up.
  GestorCurvas().GetCurva(0).X[1] = 3;
  // An empty path stands for a cancelled chooser. The window then recomputes from the slot's
  // current curve instead of reading a file.
  comparacion.AbrirCurva(0, "");
  EXPECT_EQ(GestorCurvas().GetCurvaTransformada(0).X[1], 3);
  // The perimeter runs (0,0)->(3,0) = 3, (3,0)->(1,1) = sqrt 5, (1,1)->(0,1) = 1 and (0,1)->(0,0)
  // = 1.
  EXPECT_NEAR(double(GestorCurvas().GetCurva(0).Perimetro), 3 + 2.23606797749978969641 + 1 + 1, 1e-12);
  // (0,0) (3,0) (1,1) (0,1) against the unit square: only vertex 1 differs.
  EXPECT_NEAR(double(GestorGlobal().GetValorMatriz(matrizAbsoluto, 0, 0)), 2, 1e-12);
  EXPECT_NEAR(double(GestorGlobal().GetError(vistaAbsoluto)), 2, 1e-12);
}

TEST_F(ComparacionCurvasPrueba, FileLoadResetsTheSlotAndNamesIt) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  // A rotated and scaled slot B, to check that a load resets both.
  comparacion.SetAngulo(1, 45);
  GestorCurvas().SetExpresionEscala(1, "3");
  comparacion.SetEscala(1, 3);
  const std::string f = Fichero("tri.txt", "0 0\n4 0\n0 3\n0 0\n");
  comparacion.AbrirCurva(1, f);
  // The expression keeps its text while the scale goes back to 1.
  EXPECT_EQ(GestorCurvas().GetExpresionEscala(1), "3");
  // After a load, the slot's name is the full path of the file.
  EXPECT_EQ(GestorGlobal().GetNombre(1), f);
  // The last line repeats the first, so the file gives three points: a closed 3-4-5 triangle of
  // perimeter 12.
  EXPECT_EQ(GestorCurvas().GetNumeroPuntos(1), 3);
  EXPECT_EQ(double(GestorGlobal().GetAngulo(1)), 0);
  EXPECT_EQ(double(GestorCurvas().GetEscala(1)), 1);
  EXPECT_NEAR(double(GestorCurvas().GetCurva(1).Perimetro), 12, 1e-12);
  // The table has 12 = 4 x 3 entries, the square's four vertices against the triangle's three.
  EXPECT_EQ(GestorGlobal().GetMatriz(matrizAbsoluto).size(), 12u);
}

TEST_F(ComparacionCurvasPrueba, FileOfOnePointIsRefusedAndTheSlotKeepsItsCurve) {
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  // A non-zero angle, to see that a refused load does not reset the slot.
  comparacion.SetAngulo(0, 45);
  const std::string f = Fichero("uno.txt", "5 5\n");
  try {
    comparacion.AbrirCurva(0, f);
    ADD_FAILURE() << "no error";
  } catch (const EErrorFicheroCurva& e) {
    EXPECT_STREQ(e.what(), "La curva debe tener entre 2 y 1000 puntos.");
  }
  EXPECT_EQ(GestorCurvas().GetCurva(0).X, CuadradoUnidad().X);
  // The name stays empty: a refused file does not name the slot.
  EXPECT_EQ(GestorGlobal().GetNombre(0), "");
  EXPECT_EQ(double(GestorGlobal().GetAngulo(0)), 45);
}

// A function file loaded over the unit square in function mode: a count
// without coordinates gives that many points at zero, none of the square's;
// a count that is not a whole number refuses the file, and the slot keeps
// the square.
TEST_F(ComparacionCurvasPrueba, AFunctionFileReplacesTheSlotsCurveOrIsRefused) {
  // Six coordinate lines. They are only attached to the cases that must be refused, so a refusal
  // can't come from missing coordinates.
  const std::string Coordenadas =
      "[Coordenadas]\r\nPS1=0 1\r\nPS2=60 2\r\nPS3=120 3\r\nPS4=180 4\r\nPS5=240 5\r\nPS6=300 6\r\n";
  // "6" without coordinates is accepted. "1e9" exceeds the largest count, "6x" has trailing
  // characters and "2.5" is not whole, so those three are refused even though coordinates are
  // present.
  const struct {
    const char* Cuenta;
    bool Coordenadas;
    bool Aceptado;
  } Casos[] = {
      {"6", false, true}, {"1e9", true, false}, {"6x", true, false}, {"2.5", true, false}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Cuenta);
    // Each case starts over from two unit squares in function mode, so a refusal can be checked
    // against the square.
    Comparar(CuadradoUnidad(), CuadradoUnidad());
    comparacion.SetModo(ModoFuncion);
    // The name before the load, so the refusal cases can check that it is kept.
    const std::string Nombre = GestorGlobal().GetNombre(0);
    const std::string f =
        Fichero("f.fun", std::string("[DatosS\xC3\xADntesis]\r\nNPuntos=") + c.Cuenta +
                             "\r\nRadianes=No\r\n" + (c.Coordenadas ? Coordenadas : ""));
    bool Rechazado = false;
    try {
      comparacion.AbrirCurva(0, f);
    } catch (const EErrorFicheroCurva& e) {
      Rechazado = true;
      // Every refusal here must name the NPuntos key in its message.
      EXPECT_NE(std::string(e.what()).find("NPuntos"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Rechazado, !c.Aceptado);
    const TCurva2D& Curva = GestorCurvas().GetCurva(0);
    if (c.Aceptado) {
      // Six points and the closing copy, all at zero.
      EXPECT_EQ(Curva.NumeroPuntos, 6);
      // Seven entries: the six points plus the closing copy that function curves carry.
      EXPECT_EQ(Curva.X, std::vector<double>(7, 0));
      EXPECT_EQ(Curva.Y, std::vector<double>(7, 0));
      EXPECT_EQ(Curva.Parametros, std::vector<double>(7, 0));
      EXPECT_EQ(GestorGlobal().GetNombre(0), f);
    } else {
      EXPECT_EQ(Curva.X, CuadradoUnidad().X);
      EXPECT_EQ(Curva.Y, CuadradoUnidad().Y);
      EXPECT_EQ(GestorGlobal().GetNombre(0), Nombre);
    }
  }
}

TEST_F(ComparacionCurvasPrueba, SlotsOwnTheirCurves) {
  const TCurva2D c = CuadradoUnidad(false);
  TCurva2D fuente = c;
  // The slot receives a copy of fuente. From here on, neither the window's edits, a load nor a
  // received curve may write back into it.
  ASSERT_TRUE(GestorCurvas().SetCurva(0, fuente));
  comparacion.ActualizarTurning();
  comparacion.RecalcularErrores();
  comparacion.SetVertice(0, 1, Vector(9, 9));
  comparacion.SetCerrada(0, true);
  comparacion.AbrirCurva(0, Fichero("f.txt", "0 0\n7 0\n7 7\n"));
  TReceptorCurvas r;
  // The count 2 is held in four bytes with the low byte first.
  const std::uint8_t cero[4] = {0, 0, 0, 0}, dos[4] = {2, 0, 0, 0};
  // The receiver is fed a message of kind 0 with no payload, then kind 2 payloads, then a kind 1
  // message with no payload. Only that last call returns the finished curve.
  r.Recibir(0, nullptr, 0);
  r.Recibir(2, cero, 4);  // first state 0
  r.Recibir(2, cero, 4);  // view 0
  r.Recibir(2, cero, 4);  // slot A
  r.Recibir(2, cero, 1);  // open
  r.Recibir(2, dos, 4);   // two points
  const TAccionRecepcion a = r.Recibir(1, nullptr, 0);
  ASSERT_EQ(a.Tipo, TAccionRecepcion::accionFinCurva);
  // Hands the received two-point curve to the slot that the receiver reported.
  comparacion.FinRecepcion(a.Slot, a.Curva);
  EXPECT_EQ(GestorCurvas().GetNumeroPuntos(0), 2);
  // fuente still matches the square it was copied from: the slot's curve was never shared with it.
  EXPECT_EQ(fuente.X, c.X);
  EXPECT_EQ(fuente.Y, c.Y);
  EXPECT_EQ(fuente.Cerrada, c.Cerrada);
}

TEST_F(ComparacionCurvasPrueba, DefaultCurvesAreTheOpenTriangle) {
  // Each slot gets the open triangle (0,0), (10,0), (0,10) with parameters 0, 1 and 2.
  comparacion.CurvasPorDefecto();
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    const TCurva2D& c = GestorCurvas().GetCurvaTransformada(a);
    EXPECT_EQ(c.X, (std::vector<double>{0, 10, 0})) << a;
    EXPECT_EQ(c.Y, (std::vector<double>{0, 0, 10})) << a;
    EXPECT_EQ(GestorCurvas().GetCurva(a).Parametros, (std::vector<double>{0, 1, 2})) << a;
    EXPECT_FALSE(c.Cerrada);
    EXPECT_EQ(GestorCurvas().GetExpresionEscala(a), "20.0");
    // The 20 arrives only through the window's edits.
    EXPECT_EQ(double(GestorCurvas().GetEscala(a)), 1);
  }
  EXPECT_EQ(GestorGlobal().GetModo(), ModoTrayectoria);
  // Both curves are open, so the absolute table holds a single entry. The vertex vector has one
  // value per vertex, and identical curves give error 0.
  EXPECT_EQ(GestorGlobal().GetMatriz(matrizAbsoluto).size(), 1u);
  EXPECT_EQ(GestorGlobal().GetVectorX(vistaAbsoluto).size(), 3u);
  EXPECT_EQ(double(GestorGlobal().GetError(vistaAbsoluto)), 0);
}

TEST_F(ComparacionCurvasPrueba, CurveOfZeroLengthHasNoTurningComparison) {
  // Two coincident points give a curve of zero length, so there is no turning function to compare.
  Comparar(CurvaDe({{1, 1}, {1, 1}}), CuadradoUnidad());
  EXPECT_TRUE(GestorTurning().GetTurning(0).empty());
  EXPECT_FALSE(GestorTurning().TurningComparable());
  for (int m = 0; m < NumeroMatricesComparacion; ++m)
    for (Real v : GestorGlobal().GetMatriz(m)) {
      EXPECT_TRUE(std::isfinite(double(v))) << m;
      // Every table from matrizTurning onward must hold zeros, and every table must stay finite:
      // no division by the zero length leaks in.
      if (m >= matrizTurning) {
        EXPECT_EQ(double(v), 0) << m;
      }
    }
  EXPECT_EQ(double(GestorGlobal().GetError(vistaTurning)), 0);
  EXPECT_EQ(double(GestorGlobal().GetRotacion(vistaTurning)), 0);
  EXPECT_FALSE(GestorGlobal().HayIntervalos());
  // (1,1) twice against (0,0) (1,0): |(-1,-1)| + |(0,-1)|.
  EXPECT_NEAR(double(GestorGlobal().GetError(vistaAbsoluto)), 1.41421356237309504880 + 1, 1e-12);
}

TEST_F(ComparacionCurvasPrueba, TurningRecordsAreTheWindowsOwn) {
  Comparar(CurvaDe({{0, 0}, {1, 0}, {0, 1}}), CuadradoUnidad());
  const std::string antes = GestorGlobal().TextoErroresActuales(vistaTurning);
  // Another computation fills the process-wide records.
  TTablaTurning t1, t2;
  // A turning computation on a separate square, outside the window, which must leave the window's
  // text unchanged.
  CalcularTurning(CuadradoUnidad(), 0, 4, t1);
  RotarTurning(t1, 2, 0, 0, t2);
  IntegralDiferenciaCuadrada(t1, t2);
  EXPECT_EQ(GestorGlobal().TextoErroresActuales(vistaTurning), antes);
  // The current pairing's records: they start at 0 and their
  // contributions add up to its D, 0.467177300475844743 (m = 0 here).
  const std::vector<std::string> l = Lineas(antes);
  ASSERT_FALSE(l.empty());
  double suma = 0;
  for (const std::string& linea : l) {
    // Each record line holds five numbers, and the fifth is its contribution to D.
    const std::vector<double> v = Valores(linea);
    ASSERT_EQ(v.size(), 5u);
    suma += v[4];
  }
  EXPECT_EQ(Valores(l[0])[0], 0);
  EXPECT_NEAR(suma, 0.467177300475844743, 1e-12);
}

TEST_F(ComparacionCurvasPrueba, BaseParameterIsWhereTheStartVertexLies) {
  // The unit square's four sides are each a quarter of the normalised arc.
  Comparar(CuadradoUnidad(), CuadradoUnidad());
  // Start 0: the end of the last entry, 1.
  EXPECT_NEAR(double(GestorTurning().GetParametroBase(0)), 1, 1e-12);
  // Start vertex 2 with an arc offset of 0.1, so the expected base is 0.25 + 0.25 + 0.1 = 0.6.
  comparacion.SetArrastreTurning(0, 2, 0.1);
  // Start 2: the end of entry 1 (0.25 + 0.25), plus the arc offset.
  EXPECT_NEAR(double(GestorTurning().GetParametroBase(0)), 0.6, 1e-12);
}

}  // namespace
