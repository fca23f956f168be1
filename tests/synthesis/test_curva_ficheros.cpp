// The curve file readers: INI and plain-line forms, both encodings, and files
// that cannot be taken (the target curve stays as it was).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "UnTCurva2D.h"

namespace {

constexpr double PiDoble = 3.14159265358979323846;

class CurvaFicheros : public ::testing::Test {
protected:
  // With the default name, each call overwrites the same file.
  std::string Fichero(const std::string& Bytes, const std::string& Nombre = "curva.txt") {
    const std::string ruta = carpeta.Ruta(Nombre);
    EscribirBytes(ruta, Bytes);
    return ruta;
  }
  TCarpetaTemporal carpeta;
};

// Checks the point count and the first points. X may hold more entries, such as a function curve's
// closing copy.
void EsperarPuntos(const TCurva2D& C, const std::vector<TVector>& Puntos) {
  ASSERT_EQ(C.NumeroPuntos, int(Puntos.size()));
  ASSERT_GE(C.X.size(), Puntos.size());
  for (std::size_t i = 0; i < Puntos.size(); ++i) {
    EXPECT_NEAR(C.X[i], double(Puntos[i].X), 1e-12) << "point " << i;
    EXPECT_NEAR(C.Y[i], double(Puntos[i].Y), 1e-12) << "point " << i;
  }
}

// A curve with something in it, to see that a failed read leaves it alone.
TCurva2D CurvaPrevia() {
  // Two points, a parameter and a scale. A read that fails must leave every one of them as it is.
  TCurva2D c;
  c.SetPuntos(2, false);
  c.SetPunto(0, Vector(5, 6));
  c.SetPunto(1, Vector(7, 8));
  c.Parametros[1] = 0.25;
  c.Escala = 1;
  c.Actualizar();
  return c;
}

void EsperarCurvaPrevia(const TCurva2D& C) {
  EsperarPuntos(C, {Vector(5, 6), Vector(7, 8)});
  EXPECT_FALSE(C.Cerrada);
  EXPECT_EQ(C.X.size(), 2u);
  EXPECT_EQ(C.Parametros[1], 0.25);
  EXPECT_EQ(C.Escala, 1);
  // The open segment (5,6)->(7,8) has length |(2, 2)| = sqrt 8.
  EXPECT_NEAR(double(C.Perimetro), std::sqrt(8.0), 1e-12);
}

// The section name is in UTF-8. Each PS line holds a parameter then x and y, and Radianes=Si keeps
// the parameters as written.
const std::string EjemploTrayectoria =
    "[DatosS\xC3\xADntesis]\r\nNPuntos=3\r\nRadianes=Si\r\nCerrada=Si\r\n[Coordenadas]\r\n"
    "PS1=0 1.5 2\r\nPS2=2.1 3 2.5\r\nPS3=4.2 2 4\r\n";

TEST_F(CurvaFicheros, TrayectoriaDelEjemplo) {
  TCurva2D c;
  LeerFicheroTrayectoria(Fichero(EjemploTrayectoria), c);
  EsperarPuntos(c, {Vector(1.5, 2), Vector(3, 2.5), Vector(2, 4)});
  EXPECT_TRUE(c.Cerrada);
  EXPECT_EQ(c.ConCierre, TCurva2D::SinCierre);
  EXPECT_EQ(c.X.size(), 3u);
  // Trajectory curves keep the parameter column apart from the points and store no closing copy.
  EXPECT_EQ(c.Parametros, (std::vector<double>{0, 2.1, 4.2}));
  // Closed: |(1.5, 0.5)| + |(-1, 1.5)| + |(-0.5, -2)|.
  EXPECT_NEAR(double(c.Perimetro), std::sqrt(2.5) + std::sqrt(3.25) + std::sqrt(4.25), 1e-12);
  EXPECT_NEAR(double(c.Perimetro), 5.445467280625015, 1e-12);
  EXPECT_NEAR(double(c.Centroide.X), 6.5 / 3, 1e-12);
  EXPECT_NEAR(double(c.Centroide.Y), 8.5 / 3, 1e-12);
  EXPECT_EQ(c.Minimo.X, 1.5);
  EXPECT_EQ(c.Minimo.Y, 2);
  EXPECT_EQ(c.Maximo.X, 3);
  EXPECT_EQ(c.Maximo.Y, 4);
}

TEST_F(CurvaFicheros, TrayectoriaEnGradosAbiertaConExpresionesYComa) {
  TCurva2D c;
  // Degrees are converted to radians, coordinates are evaluated as expressions, and a decimal
  // comma is accepted: "0,5" reads as 0.5.
  LeerFicheroTrayectoria(Fichero("[DatosSíntesis]\nNPuntos=2\nRadianes=No\nCerrada=No\n"
                                 "[Coordenadas]\nPS1=90 1+1 2*3\nPS2=45 0,5 -1\n"),
                         c);
  EsperarPuntos(c, {Vector(2, 6), Vector(0.5, -1)});
  EXPECT_FALSE(c.Cerrada);
  EXPECT_NEAR(c.Parametros[0], PiDoble / 2, 1e-15);
  EXPECT_NEAR(c.Parametros[1], PiDoble / 4, 1e-15);
  // The open segment (2,6)->(0.5,-1) is (-1.5, -7).
  EXPECT_NEAR(double(c.Perimetro), std::sqrt(1.5 * 1.5 + 49), 1e-12);
}

TEST_F(CurvaFicheros, LaSeccionDeDatosSeLeeEnAmbasCodificaciones) {
  const std::string resto =
      "]\r\nNPuntos=2\r\nRadianes=No\r\nCerrada=No\r\n[Coordenadas]\r\nPS1=180 1 2\r\nPS2=0 3 4\r\n";
  TCurva2D utf8;
  TCurva2D windows;
  LeerFicheroTrayectoria(Fichero("[DatosS\xC3\xADntesis" + resto, "utf8.txt"), utf8);
  // The same section name in Windows-1252, where the accented i is the single byte 0xED; both
  // spellings must be recognised.
  LeerFicheroTrayectoria(Fichero("[DatosS\xEDntesis" + resto, "w1252.txt"), windows);
  for (const TCurva2D* c : {&utf8, &windows}) {
    EsperarPuntos(*c, {Vector(1, 2), Vector(3, 4)});
    EXPECT_FALSE(c->Cerrada);
    // 180 degrees in the first entry gives pi.
    EXPECT_NEAR(c->Parametros[0], PiDoble, 1e-15);
  }
}

TEST_F(CurvaFicheros, SinSeccionDeDatosNoHayPuntos) {
  TCurva2D c = CurvaPrevia();
  // A file without the data section replaces the previous curve with an empty one rather than
  // failing.
  LeerFicheroTrayectoria(Fichero("[Coordenadas]\nPS1=0 1 2\nPS2=0 3 4\n"), c);
  EXPECT_EQ(c.NumeroPuntos, 0);
  EXPECT_TRUE(c.X.empty());
  EXPECT_EQ(c.Perimetro, 0);
}

struct TCasoLineas {
  const char* Nombre;
  std::string Bytes;
  bool Cerrada;
  std::vector<TVector> Puntos;
};

TEST_F(CurvaFicheros, TrayectoriaDeLineas) {
  const std::vector<TVector> cuadrado = {Vector(0, 0), Vector(1, 0), Vector(1, 1), Vector(0, 1)};
  // In the line form, a last point that matches the first within a tolerance is dropped and the
  // curve is marked closed. Lines that do not parse as two numbers are skipped, and every
  // parameter is 0.
  const TCasoLineas casos[] = {
      {"last repeats first", "0 0\n1 0\n1 1\n0 1\n0 0\n", true, cuadrado},
      {"header line", "x y\n0 0\n1 0\n1 1\n0 1\n0 0\n", true, cuadrado},
      {"CR LF, blanks, tabs", "\r\n0\t0\r\n  1   0\r\n\r\n1 1\r\n0 1\r\n0 0", true, cuadrado},
      {"open", "0 0\n1 0\n1 1\n0 1\n", false, cuadrado},
      {"within tolerance", "0 0\n2 0\n1e-12 -1e-12\n", true, {Vector(0, 0), Vector(2, 0)}},
      {"one point", "3 4\n", false, {Vector(3, 4)}},
      {"nothing that parses", "x y\n\n", false, {}},
      {"empty file", "", false, {}},
  };
  for (const TCasoLineas& caso : casos) {
    SCOPED_TRACE(caso.Nombre);
    TCurva2D c = CurvaPrevia();
    LeerFicheroTrayectoria(Fichero(caso.Bytes), c);
    EsperarPuntos(c, caso.Puntos);
    EXPECT_EQ(c.Cerrada, caso.Cerrada);
    EXPECT_EQ(c.X.size(), caso.Puntos.size());
    for (double p : c.Parametros) EXPECT_EQ(p, 0);
  }
}

TEST_F(CurvaFicheros, LineasEnWindows1252) {
  TCurva2D c;
  // The header line holds a Windows-1252 byte and is skipped like any text. The rest is a closed
  // 3-4-5 triangle of perimeter 12.
  LeerFicheroTrayectoria(Fichero("posici\xF3n x y\n0 0\n4 0\n4 3\n0 0\n"), c);
  EsperarPuntos(c, {Vector(0, 0), Vector(4, 0), Vector(4, 3)});
  EXPECT_TRUE(c.Cerrada);
  EXPECT_NEAR(double(c.Perimetro), 12, 1e-12);
}

TEST_F(CurvaFicheros, FuncionEnGrados) {
  TCurva2D c;
  // The function reader stores a closing copy and closes by default. Each point is (parameter in
  // degrees, value). The copy repeats the first point with the parameter plus 360.
  LeerFicheroFuncion(
      Fichero("[DatosSíntesis]\nNPuntos=2\nRadianes=No\n[Coordenadas]\nPS1=0 10\nPS2=180 30\n"), c);
  EXPECT_EQ(c.ConCierre, TCurva2D::ConCopiaCierre);
  EXPECT_TRUE(c.Cerrada);
  EXPECT_EQ(c.NumeroPuntos, 2);
  EXPECT_EQ(c.Parametros, (std::vector<double>{0, 180, 360}));
  EXPECT_EQ(c.X, (std::vector<double>{0, 180, 0}));
  EXPECT_EQ(c.Y, (std::vector<double>{10, 30, 10}));
  // There and back along (180, 20).
  EXPECT_NEAR(double(c.Perimetro), 2 * std::sqrt(32800.0), 1e-12);
  EXPECT_NEAR(double(c.Perimetro), 362.2154055254967, 1e-12);
  EXPECT_NEAR(double(c.Centroide.X), 90, 1e-12);
  EXPECT_NEAR(double(c.Centroide.Y), 20, 1e-12);
}

TEST_F(CurvaFicheros, FuncionEnRadianesPasaAGrados) {
  TCurva2D c;
  // No section of settings: radians, closed.
  LeerFicheroFuncion(Fichero("[DatosSíntesis]\nNPuntos=1\n[Coordenadas]\nPS1=1 0.5\n"), c);
  const double grado = 180 / PiDoble;
  ASSERT_EQ(c.X.size(), 2u);
  EXPECT_NEAR(c.Parametros[0], grado, 1e-12);
  EXPECT_NEAR(c.Parametros[1], grado + 360, 1e-12);
  EXPECT_NEAR(c.X[0], grado, 1e-12);
  EXPECT_NEAR(c.Y[0], grado / 2, 1e-12);
  EXPECT_EQ(c.X[1], c.X[0]);
  EXPECT_EQ(c.Y[1], c.Y[0]);
}

TEST_F(CurvaFicheros, FuncionSinCoordenadasQuedaEnCeros) {
  TCurva2D c;
  // Cerrada=No is honoured, yet the arrays still hold the closing entry: four zeros for three
  // points.
  LeerFicheroFuncion(Fichero("[DatosSíntesis]\nNPuntos=3\nCerrada=No\n"), c);
  EXPECT_EQ(c.NumeroPuntos, 3);
  EXPECT_FALSE(c.Cerrada);
  EXPECT_EQ(c.X, (std::vector<double>(4, 0.0)));
  EXPECT_EQ(c.Parametros, (std::vector<double>(4, 0.0)));
}

struct TCasoFallo {
  const char* Nombre;
  std::string Bytes;
  const char* EnMensaje;  // nullptr: any message
};

TEST_F(CurvaFicheros, UnFicheroMaloDejaLaCurvaComoEstaba) {
  const TCasoFallo casos[] = {
      {"missing key", "[DatosSíntesis]\nNPuntos=3\n[Coordenadas]\nPS1=0 1 2\nPS2=0 3 4\n", "PS3"},
      {"negative count", "[DatosSíntesis]\nNPuntos=-2\n[Coordenadas]\n", "NPuntos"},
      {"syntax error", "[DatosSíntesis]\nNPuntos=1\n[Coordenadas]\nPS1=0 1+*2 3\n", nullptr},
      {"division by zero", "[DatosSíntesis]\nNPuntos=1\n[Coordenadas]\nPS1=0 1/0 3\n", nullptr},
      {"too few parts", "[DatosSíntesis]\nNPuntos=1\n[Coordenadas]\nPS1=0 1\n", nullptr},
      {"count not a number", "[DatosSíntesis]\nNPuntos=tres\n[Coordenadas]\n", nullptr},
  };
  // Each case reads into a fresh copy of the previous curve, and after the error that curve must
  // match it field by field.
  for (const TCasoFallo& caso : casos) {
    SCOPED_TRACE(caso.Nombre);
    const std::string ruta = Fichero(caso.Bytes);
    TCurva2D c = CurvaPrevia();
    try {
      LeerFicheroTrayectoria(ruta, c);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // Cases with nullptr accept any message; the others must name the key they name.
      if (caso.EnMensaje) {
        EXPECT_NE(std::string(e.what()).find(caso.EnMensaje), std::string::npos) << e.what();
      }
    }
    EsperarCurvaPrevia(c);
  }
  // The function reader checks the same way.
  TCurva2D c = CurvaPrevia();
  // Too few parts raises EErrorFicheroCurva. sqrt(-1) is only required to raise some
  // std::runtime_error.
  EXPECT_THROW(
      LeerFicheroFuncion(Fichero("[DatosSíntesis]\nNPuntos=2\n[Coordenadas]\nPS1=0 1\n"), c),
      EErrorFicheroCurva);
  EsperarCurvaPrevia(c);
  EXPECT_THROW(LeerFicheroFuncion(
                   Fichero("[DatosSíntesis]\nNPuntos=1\n[Coordenadas]\nPS1=0 sqrt(-1)\n"), c),
               std::runtime_error);
  EsperarCurvaPrevia(c);
}

// A count is refused before it sizes anything when no caller could take a
// curve that long (the comparison takes at most 1000 points); with or without
// the coordinates, and in both readers.
TEST_F(CurvaFicheros, UnaCuentaDemasiadoGrandeSeRechazaSinReservar) {
  // Each count is above the 1000 limit. It must be refused with a message naming NPuntos, and the
  // previous curve must survive.
  const struct {
    const char* Nombre;
    std::string Bytes;
  } casos[] = {
      // 37 bytes: 16 for the section name (the i with an accent is two), then
      // CR LF, 17 for the count, CR LF.
      {"a billion, no coordinates", "[DatosS\xC3\xADntesis]\r\nNPuntos=999999999\r\n"},
      {"twenty million, no coordinates", "[DatosSíntesis]\nNPuntos=20000000\n"},
      {"one past the largest", "[DatosSíntesis]\nNPuntos=1001\n"},
      {"a billion, coordinates", "[DatosSíntesis]\nNPuntos=999999999\n[Coordenadas]\n"},
      {"above what an int holds", "[DatosSíntesis]\nNPuntos=99999999999\n"},
  };
  // 16 + 2 + 17 + 2 = 37, so the first case's literal is exactly as described above it.
  EXPECT_EQ(casos[0].Bytes.size(), 37u);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Nombre);
    const std::string ruta = Fichero(caso.Bytes);
    // The same file goes through both readers, and each must refuse it the same way.
    for (const bool Funcion : {false, true}) {
      SCOPED_TRACE(Funcion ? "function" : "path");
      TCurva2D c = CurvaPrevia();
      try {
        if (Funcion)
          LeerFicheroFuncion(ruta, c);
        else
          LeerFicheroTrayectoria(ruta, c);
        ADD_FAILURE() << "no error";
      } catch (const EErrorFicheroCurva& e) {
        EXPECT_NE(std::string(e.what()).find("NPuntos"), std::string::npos) << e.what();
      }
      EsperarCurvaPrevia(c);
    }
  }
}

// The largest count without coordinates is still that many zero points, with
// the function curve's closing entry.
TEST_F(CurvaFicheros, LaCuentaMayorSinCoordenadasSonCeros) {
  // 1000 is accepted and sized without coordinates: 1000 zero points plus the closing entry makes
  // 1001.
  TCurva2D c;
  LeerFicheroFuncion(Fichero("[DatosSíntesis]\nNPuntos=1000\n"), c);
  EXPECT_EQ(c.NumeroPuntos, 1000);
  EXPECT_EQ(c.X, (std::vector<double>(1001, 0.0)));
  EXPECT_EQ(c.Parametros, (std::vector<double>(1001, 0.0)));
}

TEST_F(CurvaFicheros, UnaCarpetaNoSePuedeLeer) {
  TCurva2D c = CurvaPrevia();
  // A folder path cannot be read as a curve. The read throws EErrorFicheroCurva and the curve
  // stays as it was.
  EXPECT_THROW(LeerFicheroTrayectoria(carpeta.Ruta().string(), c), EErrorFicheroCurva);
  EsperarCurvaPrevia(c);
}

}  // namespace
