// A value of a mechanism file that the property editor refuses for its row
// changes nothing but that row: the row takes back what it held before the
// section was read, and every other row of the entity keeps the value the
// file gave, also where the rows are views of one vector (a coupler point's
// distance and angle, a force, a fixed point's or a slider pin's position).
// A text that is no number at all, an empty one among them, is refused the
// same way, and so is a bad value of a key the editor does not show (the
// link values an eccentricity or a fixed slider keeps, a link's shape).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntidadesPrueba.h"
#include "FixtureMecanismo.h"
#include "MecanismosPrueba.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnCodificacion.h"
#include "UnFicheroMecanismo.h"
#include "UnTAmortiguador.h"
#include "UnTDeslizadera.h"
#include "UnTDeslizaderaFija.h"
#include "UnTExcentricidad.h"
#include "UnTForma.h"
#include "UnTMuelle.h"
#include "UnTPuntoAsociado.h"
#include "UnTPuntoFijo.h"
#include "UnTRecta.h"
#include "UnTextoPropiedades.h"

namespace {

const std::string TextoProblema =
    "Se ha detectado un problema en el fichero.\n\rCompruebe que ha sido leido sin problemas y "
    "actualícelo a la última versión guardándolo.";

// Texto with its one occurrence of De replaced by A.
std::string Reemplazar(std::string Texto, const std::string& De, const std::string& A) {
  const std::size_t i = Texto.find(De);
  EXPECT_NE(i, std::string::npos) << De;
  if (i == std::string::npos) return Texto;
  EXPECT_EQ(Texto.find(De, i + 1), std::string::npos) << De << " is not unique";
  return Texto.replace(i, De.size(), A);
}

// Texto with the line of key Clave in the section named Seccion set to Valor.
std::string CambiarClave(const std::string& Texto, const std::string& Seccion,
                         const std::string& Clave, const std::string& Valor) {
  const std::size_t s = Texto.find("[" + Seccion + "]\r\n");
  EXPECT_NE(s, std::string::npos) << Seccion;
  if (s == std::string::npos) return Texto;
  const std::size_t Fin = Texto.find("\r\n\r\n", s);
  const std::size_t k = Texto.find("\r\n" + Clave + "=", s);
  EXPECT_LT(k, Fin) << Seccion << " / " << Clave;
  if (k >= Fin) return Texto;
  const std::size_t Desde = k + 2 + Clave.size() + 1;
  std::string r = Texto;
  return r.replace(Desde, r.find("\r\n", Desde) - Desde, Valor);
}

// The fixture of a four-bar carrying a coupler point (Punto C, on Barra 3,
// measured from its origin), eccentricities and sliders; here with Ex5 not
// null (length 1), three coupler points more: Punto I on Ex5, Punto J on
// the moving slider Deslizadera 6, Punto K on Barra 3 measured from its end,
// and a moving spring dyad and a moving damper dyad between Punto A and
// Punto B.
std::string Base() {
  std::string T = Windows1252AUtf8(BytesFixtureMecanismo("cuatro_barras_diadas.Mec"));
  T = CambiarClave(T, "Excentricidad Ex5", "Nula", "No");
  T = Reemplazar(T, "Nº Entidades=35", "Nº Entidades=42");
  const auto Asociado = [](const char* Nombre, const char* Enlace, int Base, const char* Longitud,
                           const char* Angulo) {
    return std::string("[") + Nombre +
           "]\r\nTipo Entidad=Punto Asociado\r\nDibujable=Si\r\nMasa=0\r\nFuerza=0 0\r\nEnlace(A)=" +
           Enlace + "\r\nPunto Base=" + std::to_string(Base) + "\r\nLongitud=" + Longitud +
           "\r\nÁngulo=" + Angulo + "\r\n\r\n";
  };
  const std::string Elementos =
      "[Muelle Móvil 4]\r\nTipo Entidad=Diada Muelle Movil\r\nMecanismo Cruzado=No\r\n"
      "Enlace(A)=Punto A\r\nEnlace(B)=Punto B\r\n\r\n"
      "[Muelle 1]\r\nTipo Entidad=Muelle\r\nDibujable=Si\r\nConstante=1\r\nLongitud=1\r\n\r\n"
      "[Amortiguador Móvil 5]\r\nTipo Entidad=Diada Amortiguador Movil\r\n"
      "Mecanismo Cruzado=No\r\nEnlace(A)=Punto A\r\nEnlace(B)=Punto B\r\n\r\n"
      "[Amortiguador 1]\r\nTipo Entidad=Amortiguador\r\nDibujable=Si\r\nConstante=1\r\n\r\n";
  return Reemplazar(T, "[Descripcion]\r\n",
                    Asociado("Punto I", "Excentricidad Ex5", 0, "0.5", "30") +
                        Asociado("Punto J", "Deslizadera 6", 0, "1", "0") +
                        Asociado("Punto K", "Barra 3", 1, "3.5", "30") + Elementos +
                        "[Descripcion]\r\n");
}

// One value the file stores: its key (and the component of a vector key),
// the value the entity holds before its section is read, a value the editor
// takes that differs from it, whether the row refuses a minus, and the
// value as the entity holds it after the load.
struct TValorFichero {
  const char* Clave;
  int Componente;  // -1 for a number, 0 or 1 for the X or Y of a vector
  Real Previo;
  const char* Nuevo;
  bool SoloPositivo;
  std::function<Real(TEntidad&)> Leido;
};

struct TEntidadFichero {
  const char* Seccion;
  std::vector<TValorFichero> Valores;
};

Real Grados(Real Radianes) { return Radianes * 180 / Pi; }

template <typename T>
T& De(TEntidad& E) {
  return dynamic_cast<T&>(E);
}

// A coupler point's keys. Before its section a coupler point lies at half
// its carrier's length, 30 degrees from it (on a moving slider at 1, 0
// degrees), with no mass and no force.
std::vector<TValorFichero> ValoresAsociado(Real Distancia, Real Angulo, const char* NuevaDistancia,
                                           const char* NuevoAngulo) {
  return {
      {"Masa", -1, 0, "4", true, [](TEntidad& E) { return De<TPuntoAsociado>(E).Masa; }},
      {"Fuerza", 0, 0, "1.5", false,
       [](TEntidad& E) { return De<TPuntoAsociado>(E).FuerzaExterna.X; }},
      {"Fuerza", 1, 0, "-2.5", false,
       [](TEntidad& E) { return De<TPuntoAsociado>(E).FuerzaExterna.Y; }},
      {"Longitud", -1, Distancia, NuevaDistancia, true,
       [](TEntidad& E) { return De<TPuntoAsociado>(E).PosicionRelativa.X; }},
      {"Ángulo", -1, Angulo, NuevoAngulo, false,
       [](TEntidad& E) { return Grados(De<TPuntoAsociado>(E).PosicionRelativa.Y); }},
  };
}

// A link's keys; every link starts with no mass, inertia or moment.
std::vector<TValorFichero> ValoresEslabon() {
  return {
      {"Masa", -1, 0, "3", true, [](TEntidad& E) { return De<TEslabon>(E).Masa; }},
      {"Momento de Inercia", -1, 0, "0.5", true,
       [](TEntidad& E) { return De<TEslabon>(E).MomentoInercia; }},
      {"Momento Externo", -1, 0, "-1.5", false,
       [](TEntidad& E) { return De<TEslabon>(E).MomentoExterno; }},
  };
}

// A slider's keys: a block 0.5 by 0.3 with its pin at the centre. The new
// pin lies inside both the new block and the previous one. A moving slider
// also shows its link's rows; a fixed one keeps them in the file only.
std::vector<TValorFichero> ValoresDeslizadera() {
  std::vector<TValorFichero> r = ValoresEslabon();
  r.push_back({"Posición Relativa Articulacion", 0, 0.25, "0.1", false,
               [](TEntidad& E) { return De<TDeslizadera>(E).PosicionArticulacion.X; }});
  r.push_back({"Posición Relativa Articulacion", 1, 0.15, "0.05", false,
               [](TEntidad& E) { return De<TDeslizadera>(E).PosicionArticulacion.Y; }});
  r.push_back({"Ancho", -1, 0.5, "0.8", true,
               [](TEntidad& E) { return De<TDeslizadera>(E).GetLongitud(); }});
  r.push_back({"Alto", -1, 0.3, "0.4", true,
               [](TEntidad& E) { return De<TDeslizadera>(E).GetAncho(); }});
  return r;
}

std::vector<TEntidadFichero> Entidades() {
  std::vector<TEntidadFichero> r;
  // On Barra 3 (length 7), measured from its origin, from its end, on Ex5
  // (length 1) and on the moving slider.
  r.push_back({"Punto C", ValoresAsociado(3.5, 30, "2.75", "45")});
  r.push_back({"Punto K", ValoresAsociado(3.5, 30, "2.5", "200")});
  r.push_back({"Punto I", ValoresAsociado(0.5, 30, "0.75", "-60")});
  r.push_back({"Punto J", ValoresAsociado(1, 0, "1.25", "120")});
  // An end point: no mass, no force.
  r.push_back({"Punto A",
               {{"Masa", -1, 0, "2", true, [](TEntidad& E) { return De<TPuntoExtremo>(E).Masa; }},
                {"Fuerza", 0, 0, "-3", false,
                 [](TEntidad& E) { return De<TPuntoExtremo>(E).FuerzaExterna.X; }},
                {"Fuerza", 1, 0, "7.25", false,
                 [](TEntidad& E) { return De<TPuntoExtremo>(E).FuerzaExterna.Y; }}}});
  // The four-bar's second support, at (8, 0) by default.
  r.push_back({"Apoyo O4",
               {{"Posición", 0, 8, "9.5", false,
                 [](TEntidad& E) { return De<TPuntoFijo>(E).GetPosicion(0).X; }},
                {"Posición", 1, 0, "-1.25", false,
                 [](TEntidad& E) { return De<TPuntoFijo>(E).GetPosicion(0).Y; }}}});
  // An eccentricity at 90 degrees (the file keeps radians), of no length
  // until its section gives one; its link keys are no rows of the editor,
  // yet the file keeps them as a link's.
  std::vector<TValorFichero> Ex = ValoresEslabon();
  Ex.push_back({"Longitud", -1, 0, "1.75", true,
                [](TEntidad& E) { return De<TExcentricidad>(E).GetLongitud(); }});
  Ex.push_back({"Ángulo", -1, Pi / 2, "0.5", false,
                [](TEntidad& E) { return De<TExcentricidad>(E).Desfase; }});
  r.push_back({"Excentricidad Ex5", Ex});
  // The four-bar's coupler, 7 long by default.
  std::vector<TValorFichero> B3 = ValoresEslabon();
  B3.push_back({"Longitud", -1, 7, "7.5", true,
                [](TEntidad& E) { return De<TSegmento>(E).GetLongitud(); }});
  r.push_back({"Barra 3", B3});
  r.push_back({"Deslizadera 6", ValoresDeslizadera()});
  // A fixed slider at angle 0.
  std::vector<TValorFichero> DF = ValoresDeslizadera();
  DF.push_back({"Ángulo", -1, 0, "15", false,
                [](TEntidad& E) { return Grados(De<TDeslizaderaFija>(E).GetAngulo(0)); }});
  r.push_back({"Deslizadera DF9", DF});
  // The parts of a dyad hold what they were created with until their
  // sections are read (the reader gives complete mechanisms alone their
  // default geometry): a sliding support and a line's point at (0, 0), a
  // line at 0 degrees, a spring of constant 1 and rest length 1, a damper
  // of constant 1.
  r.push_back({"Apoyo Deslizante AD1",
               {{"Posición", 0, 0, "11.5", false,
                 [](TEntidad& E) { return De<TPuntoFijo>(E).GetPosicion(0).X; }},
                {"Posición", 1, 0, "0.5", false,
                 [](TEntidad& E) { return De<TPuntoFijo>(E).GetPosicion(0).Y; }}}});
  r.push_back({"Recta de Apoyo R1",
               {{"Ángulo", -1, 0, "-20", false,
                 [](TEntidad& E) { return Grados(De<TRecta>(E).GetAngulo(0)); }}}});
  r.push_back({"Punto Fijo F1",
               {{"Posición", 0, 0, "4.5", false,
                 [](TEntidad& E) { return De<TPuntoFijo>(E).GetPosicion(0).X; }},
                {"Posición", 1, 0, "-5.5", false,
                 [](TEntidad& E) { return De<TPuntoFijo>(E).GetPosicion(0).Y; }}}});
  r.push_back({"Muelle 1",
               {{"Constante", -1, 1, "-2.5", false,
                 [](TEntidad& E) { return De<TMuelle>(E).Constante; }},
                {"Longitud", -1, 1, "4", true,
                 [](TEntidad& E) { return De<TMuelle>(E).LongitudReposo; }}}});
  r.push_back({"Amortiguador 1",
               {{"Constante", -1, 1, "0.75", false,
                 [](TEntidad& E) { return De<TAmortiguador>(E).Constante; }}}});
  return r;
}

// The text of a key whose values are Valores (one or two of them).
std::string TextoClave(const std::vector<std::string>& Valores) {
  return Valores.size() == 1 ? Valores[0] : Valores[0] + " " + Valores[1];
}

// The section with every value of Entidad at its new text, and value k at
// Rechazado.
std::string Variante(const std::string& Texto, const TEntidadFichero& Entidad, std::size_t k,
                     const std::string& Rechazado) {
  std::vector<std::pair<std::string, std::vector<std::string>>> Claves;
  for (std::size_t i = 0; i < Entidad.Valores.size(); ++i) {
    const TValorFichero& V = Entidad.Valores[i];
    const std::string Valor = i == k ? Rechazado : V.Nuevo;
    if (V.Componente <= 0)
      Claves.push_back({V.Clave, {Valor}});
    else
      Claves.back().second.push_back(Valor);
  }
  std::string r = Texto;
  for (const auto& [Clave, Valores] : Claves)
    r = CambiarClave(r, Entidad.Seccion, Clave, TextoClave(Valores));
  return r;
}

void ComprobarValor(TEntidad& E, const TValorFichero& V, Real Esperado) {
  const Real Leido = V.Leido(E);
  EXPECT_NEAR(static_cast<double>(Leido), static_cast<double>(Esperado),
              1e-12 * std::fmax(1.0, std::fabs(static_cast<double>(Esperado))))
      << V.Clave << (V.Componente < 0 ? "" : V.Componente == 0 ? " X" : " Y");
}


class FicheroValorRechazado : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
  }
  void TearDown() override {
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    PruebaModelo::TearDown();
  }

  // Loads Texto (UTF-8) into M; every message is recorded in Avisos.
  void Cargar(TMontaje& M, const std::string& Texto, std::vector<TMensajeRecibido>& Avisos) {
    std::string Bytes;
    ASSERT_TRUE(Utf8AWindows1252(Texto, Bytes));
    const std::string Ruta = Carpeta.Ruta("m.Mec");
    EscribirBytes(Ruta, Bytes);
    Mensajes().PermitirMensajes();
    const std::size_t Antes = Mensajes().Recibidos().size();
    CargarMecanismo(M.Arbol, Ruta);
    Avisos.assign(Mensajes().Recibidos().begin() + static_cast<std::ptrdiff_t>(Antes),
                  Mensajes().Recibidos().end());
  }

  // Loads Texto, where value k of Entidad is refused: one warning, value k
  // as before the section, every other value the file's.
  void ComprobarRechazo(const std::string& Texto, const TEntidadFichero& Entidad, std::size_t k) {
    ComprobarRechazo(Texto, Entidad, [k](std::size_t i) { return i == k; });
  }
  // The same where the values Rechazado names are refused.
  void ComprobarRechazo(const std::string& Texto, const TEntidadFichero& Entidad,
                        const std::function<bool(std::size_t)>& Rechazado) {
    TMontaje M;
    std::vector<TMensajeRecibido> Avisos;
    Cargar(M, Texto, Avisos);
    ASSERT_EQ(Avisos.size(), 1u);
    EXPECT_EQ(Avisos[0].Tipo, TTipoMensaje::tmAdvertencia);
    EXPECT_EQ(Avisos[0].Texto, TextoProblema);
    TNodoArbol* N = nullptr;
    ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, Entidad.Seccion, N));
    for (std::size_t i = 0; i < Entidad.Valores.size(); ++i) {
      const TValorFichero& V = Entidad.Valores[i];
      ComprobarValor(*N->GetDatos(), V, Rechazado(i) ? V.Previo : RealDeTexto(V.Nuevo));
    }
  }

  TCarpetaTemporal Carpeta{"kinetra-rechazado"};
};

}  // namespace

// Punto C of the fixture, given a distance the editor refuses and an angle
// of 45 degrees: it keeps the distance it had (3.5, half of Barra 3's 7)
// and takes the file's angle.
TEST_F(FicheroValorRechazado, ARefusedCouplerDistanceKeepsTheFilesAngle) {
  const std::string Nueves(400, '9');
  for (const std::string& Distancia : {std::string("1e400"), std::string("-1e400"), Nueves}) {
    SCOPED_TRACE(Distancia.substr(0, 10));
    std::string T = Windows1252AUtf8(BytesFixtureMecanismo("cuatro_barras_diadas.Mec"));
    T = CambiarClave(T, "Punto C", "Longitud", Distancia);
    T = CambiarClave(T, "Punto C", "Ángulo", "45");
    TMontaje M;
    std::vector<TMensajeRecibido> Avisos;
    Cargar(M, T, Avisos);
    ASSERT_EQ(Avisos.size(), 1u);
    EXPECT_EQ(Avisos[0].Texto, TextoProblema);
    TNodoArbol* N = nullptr;
    ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, "Punto C", N));
    const auto& C = dynamic_cast<const TPuntoAsociado&>(*N->GetDatos());
    EXPECT_NEAR(static_cast<double>(C.PosicionRelativa.X), 3.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(Grados(C.PosicionRelativa.Y)), 45, 1e-12);
  }
}

// The base file loads with no message, and with the new values written into
// a section, each entity holds them.
TEST_F(FicheroValorRechazado, TheBaseFileLoadsCleanWithTheNewValues) {
  std::vector<TMensajeRecibido> Avisos;
  {
    TMontaje M;
    Cargar(M, Base(), Avisos);
    EXPECT_TRUE(Avisos.empty());
  }
  for (const TEntidadFichero& Entidad : Entidades()) {
    SCOPED_TRACE(Entidad.Seccion);
    TMontaje M;
    Cargar(M, Variante(Base(), Entidad, Entidad.Valores.size(), ""), Avisos);
    EXPECT_TRUE(Avisos.empty());
    TNodoArbol* N = nullptr;
    ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, Entidad.Seccion, N));
    for (const TValorFichero& V : Entidad.Valores)
      ComprobarValor(*N->GetDatos(), V, RealDeTexto(V.Nuevo));
  }
}

// For every value of those entities in turn, a section with its other values
// changed and that one refused (beyond what the editor takes either way, and
// a minus where the row takes none): one warning; the refused value is the
// one the entity had, every other one the file's.
TEST_F(FicheroValorRechazado, ARefusedValueChangesNoOtherRow) {
  const std::string B = Base();
  for (const TEntidadFichero& Entidad : Entidades()) {
    for (std::size_t k = 0; k < Entidad.Valores.size(); ++k) {
      std::vector<std::string> Rechazados{"1e400", "-1e400", std::string(400, '9')};
      if (Entidad.Valores[k].SoloPositivo) Rechazados.push_back("-2");
      for (const std::string& Rechazado : Rechazados) {
        SCOPED_TRACE(std::string(Entidad.Seccion) + " / " + Entidad.Valores[k].Clave + " " +
                     std::to_string(Entidad.Valores[k].Componente) + " = " +
                     Rechazado.substr(0, 10));
        ComprobarRechazo(Variante(B, Entidad, k, Rechazado), Entidad, k);
      }
    }
  }
}

// Texts that hold no number at all. Each given to one value, the others of
// the section changed: one warning, that value as before the section, every
// other one the file's. A vector's part is one of two blank-separated texts;
// an empty or blank text leaves no part to tell apart, so it is given to the
// whole key, and both parts keep what they had.
TEST_F(FicheroValorRechazado, ATextThatIsNoNumberChangesNoOtherRow) {
  const std::string B = Base();
  for (const TEntidadFichero& Entidad : Entidades()) {
    for (std::size_t k = 0; k < Entidad.Valores.size(); ++k) {
      const TValorFichero& V = Entidad.Valores[k];
      std::vector<std::string> Textos{"abc", "nan", "inf", "x1", "-", "."};
      if (V.Componente < 0) Textos.insert(Textos.end(), {"", " "});
      for (const std::string& Texto : Textos) {
        SCOPED_TRACE(std::string(Entidad.Seccion) + " / " + V.Clave + " " +
                     std::to_string(V.Componente) + " = '" + Texto + "'");
        ComprobarRechazo(Variante(B, Entidad, k, Texto), Entidad, k);
      }
      if (V.Componente != 0) continue;
      for (const std::string Texto : {"", " "}) {
        SCOPED_TRACE(std::string(Entidad.Seccion) + " / " + V.Clave + " = '" + Texto + "'");
        const std::string T = CambiarClave(Variante(B, Entidad, Entidad.Valores.size(), ""),
                                           Entidad.Seccion, V.Clave, Texto);
        ComprobarRechazo(T, Entidad, [k](std::size_t i) { return i == k || i == k + 1; });
      }
    }
  }
}

// The whole-number keys of a section: a link's shape (a free shape of index
// 0 at creation, colour 26, solid) and a coupler point's base point (its
// carrier's origin at creation). A text with no whole number, or one beyond
// what the key can hold, costs that key alone: one warning, the key as
// before the section, every other key of the section the file's.
TEST_F(FicheroValorRechazado, AWholeNumberKeyWithNoNumberChangesNoOtherKey) {
  struct TClaveEntera {
    const char* Seccion;
    const char* Clave;
    int Previo;
    const char* Nuevo;
    std::function<int(TEntidad&)> Leido;
  };
  const auto Forma = [](TEntidad& E) -> TForma& { return De<TEslabon>(E).GetForma(); };
  const TClaveEntera Claves[] = {
      {"Barra 3", "Tipo Forma", 0, "3", [&](TEntidad& E) { return Forma(E).Indice; }},
      {"Barra 3", "Color Propio Forma", 26, "5",
       [&](TEntidad& E) { return static_cast<int>(Forma(E).ColorPropio); }},
      {"Barra 3", "Transparencia", 2, "1",
       [&](TEntidad& E) { return static_cast<int>(Forma(E).Transparencia); }},
      {"Excentricidad Ex5", "Transparencia", 2, "0",
       [&](TEntidad& E) { return static_cast<int>(Forma(E).Transparencia); }},
      {"Punto C", "Punto Base", 0, "1",
       [](TEntidad& E) { return static_cast<int>(De<TPuntoAsociado>(E).PuntoBase); }},
  };
  const std::string B = Base();
  const std::vector<TEntidadFichero> Todas = Entidades();
  for (const TClaveEntera& C : Claves) {
    // The section's real values at their new texts, to be read after the key.
    const auto Entidad = std::find_if(Todas.begin(), Todas.end(), [&](const TEntidadFichero& E) {
      return std::string(E.Seccion) == C.Seccion;
    });
    ASSERT_NE(Entidad, Todas.end()) << C.Seccion;
    const std::string Nuevos = Variante(B, *Entidad, Entidad->Valores.size(), "");
    {
      SCOPED_TRACE(std::string(C.Seccion) + " / " + C.Clave + " taken");
      TMontaje M;
      std::vector<TMensajeRecibido> Avisos;
      Cargar(M, CambiarClave(Nuevos, C.Seccion, C.Clave, C.Nuevo), Avisos);
      EXPECT_TRUE(Avisos.empty());
      TNodoArbol* N = nullptr;
      ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, C.Seccion, N));
      EXPECT_EQ(C.Leido(*N->GetDatos()), std::stoi(C.Nuevo));
    }
    for (const std::string Texto : {"abc", "nan", "inf", "x1", "-", "", " ", "99999999999"}) {
      SCOPED_TRACE(std::string(C.Seccion) + " / " + C.Clave + " = '" + Texto + "'");
      TMontaje M;
      std::vector<TMensajeRecibido> Avisos;
      Cargar(M, CambiarClave(Nuevos, C.Seccion, C.Clave, Texto), Avisos);
      ASSERT_EQ(Avisos.size(), 1u);
      EXPECT_EQ(Avisos[0].Tipo, TTipoMensaje::tmAdvertencia);
      EXPECT_EQ(Avisos[0].Texto, TextoProblema);
      TNodoArbol* N = nullptr;
      ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, C.Seccion, N));
      EXPECT_EQ(C.Leido(*N->GetDatos()), C.Previo);
      for (const TValorFichero& V : Entidad->Valores)
        ComprobarValor(*N->GetDatos(), V, RealDeTexto(V.Nuevo));
    }
  }
}
