// The property editor's sections: which entities a node shows, in order,
// and how the rows of the sections are counted.
#include <gtest/gtest.h>

#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnEditorEntidades.h"
#include "UnSeccionesEditor.h"

namespace {

// Fixture with no members of its own; whatever it provides comes from PruebaModelo.
class SeccionesEditor : public PruebaModelo {};

// Reduces the editor's sections to their nodes in section order, so a whole expected order can be
// checked with one EXPECT_EQ.
std::vector<TNodoArbol*> NodosSecciones(const TEditorEntidades& E) {
  std::vector<TNodoArbol*> r;
  for (const TSeccionEditor& S : E.Secciones) r.push_back(S.Nodo);
  return r;
}

// Entities are compared by the tree node they hang on, because Construir takes a node and each
// section keeps one.
TNodoArbol* NodoDe(const TEntidad* E) { return E->GetNodo(); }

}  // namespace

// Editing the four-bar mechanism's node shows the mechanism itself first, then support O2, the
// crank, coupler and rocker, and support O4 last.
TEST_F(SeccionesEditor, CuatroBarrasMuestraMecanismoApoyosYBarrasEnOrden) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TEditorEntidades E;
  E.Construir(NodoDe(F.Mecanismo));
  EXPECT_EQ(NodosSecciones(E),
            (std::vector<TNodoArbol*>{NodoDe(F.Mecanismo), NodoDe(F.O2), NodoDe(F.Manivela),
                                      NodoDe(F.Acoplador), NodoDe(F.Balancin), NodoDe(F.O4)}));
  // Every section is a header row and the entity's rows, counted in order.
  int Fila = 0;
  // Each section starts with a header row whose value is the entity's full name, followed by one
  // row per property. Property i points back to the header through InicioSeccion and reports i
  // through Indice.
  for (const TSeccionEditor& S : E.Secciones) {
    EXPECT_EQ(S.PrimeraFila, Fila);
    EXPECT_TRUE(E.EsCabecera(Fila));
    EXPECT_EQ(E.Titulo(Fila), "Nombre");
    EXPECT_EQ(E.Valor(Fila), S.Nodo->GetDatos()->GetNombreCompleto());
    const int n = S.Nodo->GetDatos()->GetNumeroPropiedades();
    for (int i = 1; i <= n; ++i) {
      EXPECT_FALSE(E.EsCabecera(Fila + i));
      EXPECT_EQ(E.InicioSeccion[static_cast<std::size_t>(Fila + i)], Fila);
      EXPECT_EQ(E.Indice(Fila + i), i);
    }
    // A section takes 1 + n rows: one with 3 properties at row 0 covers rows 0 to 3, and the next
    // starts at 4. After the loop Fila is therefore the total row count.
    Fila += 1 + n;
  }
  EXPECT_EQ(E.NumeroFilas(), Fila);
  // Row 0 is the mechanism's header and row 1 its first property, a type 2 row edited through a
  // drop-down button.
  EXPECT_EQ(E.Valor(0), "Mec. 4 Barras");
  EXPECT_EQ(E.Titulo(1), "Cruzado");
  EXPECT_EQ(E.Tipo(1), 2);
  EXPECT_EQ(E.Boton(1), TBotonFila::Desplegable);
}

// With a chained slider and a non-null eccentricity, the eccentricity's section follows the
// slider's and can be switched off and on from the slider's row 1.
TEST_F(SeccionesEditor, EncadenadoAExcentricidadNoNulaLaMuestraDetrasYNoLaQuita) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela(true);
  TEditorEntidades E;
  E.Construir(NodoDe(F.Corredera));
  ASSERT_EQ(NodosSecciones(E),
            (std::vector<TNodoArbol*>{NodoDe(F.Corredera), NodoDe(F.Excentricidad)}));
  ASSERT_EQ(E.Titulo(1), "Excentricidad");
  EXPECT_EQ(E.Valor(1), "Si");
  // "No" switches the eccentricity off, and its section goes at once.
  ASSERT_TRUE(E.ElegirSiNo(1, false));
  EXPECT_TRUE(F.Excentricidad->GetNula());
  EXPECT_EQ(NodosSecciones(E), (std::vector<TNodoArbol*>{NodoDe(F.Corredera)}));
  // Once the eccentricity is gone, the editor holds only the slider's header and its property
  // rows.
  EXPECT_EQ(E.NumeroFilas(), 1 + F.Corredera->GetNumeroPropiedades());
  // Choosing "Si" again rebuilds the second section immediately.
  ASSERT_TRUE(E.ElegirSiNo(1, true));
  EXPECT_EQ(E.Secciones.size(), 2u);
}

TEST_F(SeccionesEditor, BielaManivelaVisitaDeslizaderaRectaYSuOrigen) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela(false);
  TEditorEntidades E;
  E.Construir(NodoDe(F.Mecanismo));
  EXPECT_EQ(NodosSecciones(E),
            (std::vector<TNodoArbol*>{NodoDe(F.Mecanismo), NodoDe(F.O2), NodoDe(F.Manivela),
                                      NodoDe(F.Acoplador), NodoDe(F.Corredera), NodoDe(F.Recta),
                                      NodoDe(F.P)}));
}

// A spring or damper dyad is never a section itself: the moving dyad shows only its element, and
// the fixed one shows its support, then its element. A second Construir replaces the first dyad's
// sections.
TEST_F(SeccionesEditor, DiadasDeResorteYAmortiguadorNoMuestranLaSuya) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaElementoMontada Movil = M.CrearDiadaElemento(codigoDiadaMuelleMovil, *F.A, F.B);
  const TDiadaElementoMontada Fija = M.CrearDiadaElemento(codigoDiadaAmortiguadorFija, *F.B);
  TEditorEntidades E;
  E.Construir(NodoDe(Movil.Diada));
  EXPECT_EQ(NodosSecciones(E), (std::vector<TNodoArbol*>{NodoDe(Movil.Elemento)}));
  E.Construir(NodoDe(Fija.Diada));
  EXPECT_EQ(NodosSecciones(E),
            (std::vector<TNodoArbol*>{NodoDe(Fija.Fijo), NodoDe(Fija.Elemento)}));
}

// A fixed dyad shows itself, its two links in order, then its pivot.
TEST_F(SeccionesEditor, DiadaFijaMuestraSusBarrasYSuApoyo) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  TEditorEntidades E;
  E.Construir(NodoDe(D.Diada));
  EXPECT_EQ(NodosSecciones(E),
            (std::vector<TNodoArbol*>{NodoDe(D.Diada), NodoDe(D.Eslabon0), NodoDe(D.Eslabon1),
                                      NodoDe(D.Pivote)}));
}

// Reference nodes, eccentricities and back-references add nothing; with no
// node the editor has no row at all, and nothing outside the rows is read.
TEST_F(SeccionesEditor, NodosSinSeccionYSinNodoNoDanFilas) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  const TBielaManivelaMontado B = M.CrearBielaManivela(true);
  TEditorEntidades E;
  // The dyad's first child, the last child of point B's node and the eccentricity; the assertion
  // confirms each has one of the codes that must give no rows.
  for (TNodoArbol* N : {D.Diada->GetNodo()->GetHijo(0), NodoDe(F.B)->GetUltimoHijo(),
                        NodoDe(B.Excentricidad)}) {
    ASSERT_TRUE(N->GetCodigo() == codigoReferenciaPunto || EsReferenciaDiada(N->GetCodigo()) ||
                N->GetCodigo() == codigoExcentricidad);
    E.Construir(N);
    EXPECT_EQ(E.NumeroFilas(), 0);
  }
  E.Construir(nullptr);
  EXPECT_EQ(E.NumeroFilas(), 0);
  EXPECT_EQ(E.NodoEditado, nullptr);
  // Rows -1, 0 and 1 all lie outside an empty editor, so every accessor gives its neutral answer
  // instead of reading a section.
  for (int Fila : {-1, 0, 1}) {
    EXPECT_EQ(E.Entidad(Fila), nullptr);
    EXPECT_EQ(E.Tipo(Fila), -1);
    EXPECT_EQ(E.Titulo(Fila), "");
    EXPECT_FALSE(E.Seleccionable(Fila));
    EXPECT_FALSE(E.CambiarModo(Fila));
    EXPECT_EQ(E.Confirmar(Fila, "1"), TResultadoConfirmacion::Nada);
    EXPECT_TRUE(E.ElementosMenuPropiedades(Fila).empty());
  }
}

TEST(DimensionarEditor, AlturaYAnchoDeColumna) {
  // 16-pixel rows plus one grid line each, a frame of 1 pixel at each
  // edge and a pixel below.
  EXPECT_EQ(AlturaClienteEditor(6, 16, 2), 105);
  // With no rows only the frame and the pixel below remain: 2 + 1 = 3.
  EXPECT_EQ(AlturaClienteEditor(0, 16, 2), 3);
  // 20 x 17 + 2 + 1 = 343.
  EXPECT_EQ(AlturaClienteEditor(20, 16, 2), 343);
  EXPECT_EQ(AlturaClienteEditor(33, 16, 2), 564);  // no row count is cut here
  // A frame of 4 pixels at each edge: 6 x 17 + 8 + 1.
  EXPECT_EQ(AlturaClienteEditor(6, 16, 8), 111);
  EXPECT_EQ(AnchoColumnaValor(233, 96), 136);
}
