// The two readers of curve files. A file comes from outside: every count and
// key is checked before it sizes or fills anything, the curve is built in a
// scratch copy, and the target takes it only when the whole file was read.
#include <string_view>

#include "UnCodificacion.h"
#include "UnConstantes.h"
#include "UnErrores.h"
#include "UnTCurva2D.h"
#include "UnTFicheroDatos.h"
#include "UnTFicheroIni.h"
#include "UnTGestorCurvas.h"

namespace {

constexpr std::string_view SeccionDatos = "DatosSíntesis";
constexpr std::string_view SeccionCoordenadas = "Coordenadas";

std::string ClavePunto(int I) { return "PS" + std::to_string(I); }

// The settings of "DatosSíntesis"; without the section, the defaults given.
struct TCabeceraCurva {
  int NPuntos = 0;
  bool Radianes = true;
  bool Cerrada = true;
};

TCabeceraCurva LeerCabecera(TFicheroDatos& F, const std::string& Fichero, bool RadianesSinSeccion) {
  TCabeceraCurva c;
  if (!F.FicheroIni().ExisteSeccion(SeccionDatos)) {
    c.Radianes = RadianesSinSeccion;
    return c;
  }
  F.SeleccionarSeccion(SeccionDatos);
  try {
    c.NPuntos = F.LeerEntero("NPuntos");
  } catch (const EErrorConversion& e) {
    throw EErrorFicheroCurva("NPuntos is not a count in " + Fichero + ": " + e.what());
  }
  // The leading digits of "1e9", "6x" or "2.5" are no count either.
  if (!F.LecturaCorrecta())
    throw EErrorFicheroCurva("NPuntos is not a count in " + Fichero + ": " +
                             F.LeerValor("NPuntos"));
  c.Radianes = F.LeerBooleanoPorDefecto("Radianes", true);
  c.Cerrada = F.LeerBooleanoPorDefecto("Cerrada", true);
  if (c.NPuntos < 0)
    throw EErrorFicheroCurva("Negative NPuntos (" + std::to_string(c.NPuntos) + ") in " + Fichero);
  // No caller takes a longer curve: the comparison refuses it, and a path
  // macro's turning tables grow as the square of the count. Without
  // coordinates nothing in the file would bound what the count sizes.
  if (c.NPuntos > NumeroPuntosMaximoComparacion)
    throw EErrorFicheroCurva("NPuntos (" + std::to_string(c.NPuntos) + ") above " +
                             std::to_string(NumeroPuntosMaximoComparacion) + " in " + Fichero);
  return c;
}

TFicheroDatos AbrirFichero(const std::string& Fichero) {
  TFicheroDatos f(Fichero);
  if (!f.LecturaCorrecta()) throw EErrorFicheroCurva("Cannot read the curve file " + Fichero);
  return f;
}

// Makes "Coordenadas" current when it is there and checks that it holds every
// point key, so that the count is known to be true before anything is sized.
bool SeleccionarCoordenadas(TFicheroDatos& F, const std::string& Fichero, int NPuntos) {
  if (!F.FicheroIni().ExisteSeccion(SeccionCoordenadas)) return false;
  F.SeleccionarSeccion(SeccionCoordenadas);
  for (int i = 1; i <= NPuntos; ++i)
    if (!F.ExisteValorSeccionActual(ClavePunto(i)))
      throw EErrorFicheroCurva("Missing key " + ClavePunto(i) + " in section " +
                               std::string(SeccionCoordenadas) + " of " + Fichero);
  return true;
}

// Every line of the file that holds a vector (x, then y after blanks), in
// order; other lines (headers, blanks, INI lines) are passed over.
std::vector<TVector> VectoresDeLineas(const std::string& Fichero) {
  std::string bytes;
  if (!LeerBytesFichero(Fichero, bytes))
    throw EErrorFicheroCurva("Cannot read the curve file " + Fichero);
  const std::string texto = TextoDeBytes(bytes);
  std::vector<TVector> vectores;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(inicio, fin - inicio);
    inicio = fin + 1;
    for (char& c : linea)
      if (static_cast<unsigned char>(c) < ' ') c = ' ';
    const std::size_t a = linea.find_first_not_of(' ');
    if (a == std::string::npos) continue;
    linea = linea.substr(a, linea.find_last_not_of(' ') - a + 1);
    bool error = false;
    TVector v;
    TFicheroDatos::TextoAVector(linea, error, v);
    if (!error) vectores.push_back(v);
  }
  return vectores;
}

void LeerLineasTrayectoria(const std::string& Fichero, TCurva2D& C) {
  std::vector<TVector> v = VectoresDeLineas(Fichero);
  bool cerrada = false;
  if (v.size() >= 2 && Iguales(v.back().X, v.front().X) && Iguales(v.back().Y, v.front().Y)) {
    cerrada = true;
    v.pop_back();
  }
  C.SetPuntos(static_cast<int>(v.size()), cerrada);
  for (int i = 0; i < C.NumeroPuntos; ++i) {
    C.SetPunto(i, v[i]);
    C.Parametros[i] = 0;
  }
}

}  // namespace

void LeerFicheroTrayectoria(const std::string& Fichero, TCurva2D& Curva) {
  TFicheroDatos f = AbrirFichero(Fichero);
  const TCabeceraCurva cabecera = LeerCabecera(f, Fichero, false);
  TCurva2D c = Curva;
  c.ConCierre = TCurva2D::SinCierre;
  if (SeleccionarCoordenadas(f, Fichero, cabecera.NPuntos)) {
    c.SetPuntos(cabecera.NPuntos, cabecera.Cerrada);
    for (int i = 1; i <= cabecera.NPuntos; ++i) {
      const TTresReales t = f.LeerTresExpresiones(ClavePunto(i));
      c.Parametros[i - 1] = static_cast<double>(cabecera.Radianes ? t.A : t.A * Pi / 180);
      c.SetPunto(i - 1, Vector(t.B, t.C));
    }
  } else {
    LeerLineasTrayectoria(Fichero, c);
  }
  c.Actualizar();
  Curva = std::move(c);
}

void LeerFicheroFuncion(const std::string& Fichero, TCurva2D& Curva) {
  TFicheroDatos f = AbrirFichero(Fichero);
  const TCabeceraCurva cabecera = LeerCabecera(f, Fichero, true);
  const bool coordenadas = SeleccionarCoordenadas(f, Fichero, cabecera.NPuntos);
  // No point of the caller's curve survives, also without coordinates; the
  // scale and offset of its values are the caller's.
  TCurva2D c;
  c.Escala = Curva.Escala;
  c.Desplazamiento = Curva.Desplazamiento;
  c.ConCierre = TCurva2D::ConCopiaCierre;
  c.SetPuntos(cabecera.NPuntos, cabecera.Cerrada);
  const int n = cabecera.NPuntos;
  if (coordenadas) {
    const Real aGrados = cabecera.Radianes ? 180 / Pi : 1;
    for (int i = 1; i <= n; ++i) {
      const TVector tf = f.LeerVectorExpresiones(ClavePunto(i));
      c.Parametros[i - 1] = static_cast<double>(tf.X * aGrados);
      c.SetPunto(i - 1, Vector(tf.X * aGrados, tf.Y * aGrados));
    }
    // The closing entry, one turn on; with no points there is nothing to close.
    if (n > 0) {
      c.Parametros[n] = c.Parametros[0] + 360;
      c.SetPunto(n, c.GetPunto(0));
    }
  }
  c.Actualizar();
  Curva = std::move(c);
}
