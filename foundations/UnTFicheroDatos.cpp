#include "UnTFicheroDatos.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Parser10.h"
#include "UnAuxiliar.h"
#include "UnCodificacion.h"
#include "UnConstantes.h"
#include "UnErrores.h"

namespace {

bool EsBlanco(char C) { return static_cast<unsigned char>(C) <= ' '; }

std::string Recortar(std::string_view S) {
  std::size_t i = 0, j = S.size();
  while (i < j && EsBlanco(S[i])) ++i;
  while (j > i && EsBlanco(S[j - 1])) --j;
  return std::string(S.substr(i, j - i));
}

// Numbers written with a decimal comma read as with a point.
std::string ComaAPunto(std::string S) {
  for (char& c : S)
    if (c == ',') c = '.';
  return S;
}

// The vector of a non-empty text; a part without a leading real raises the
// conversion error of LeerRealInicial.
TVector VectorDeTexto(const std::string& Texto) {
  int posicion = 0;
  TVector v;
  v.X = LeerRealInicial(Texto, posicion);
  // Posicion is 1-based and points at the separator, which is skipped; when
  // the whole text was one number the rest is empty and is no real either.
  const std::string resto =
      posicion == 0 ? std::string() : Recortar(std::string_view(Texto).substr(posicion));
  v.Y = LeerRealInicial(resto, posicion);
  return v;
}

// The real at the start of Texto and the index of the character after it
// (npos when it ends the text); false, Valor NaN, when Texto begins with none.
bool RealInicial(const std::string& Texto, Real& Valor, std::size_t& Fin) {
  int posicion = 0;
  try {
    Valor = LeerRealInicial(Texto, posicion);
  } catch (const EErrorConversion&) {
    Valor = std::numeric_limits<Real>::quiet_NaN();
    return false;
  }
  Fin = posicion == 0 ? std::string::npos : static_cast<std::size_t>(posicion) - 1;
  return true;
}

// The whole text is an integer or a real; conversion errors become false.
bool EnteroCompleto(const std::string& Texto, int& Valor) {
  try {
    int posicion = 0;
    const int v = LeerEnteroInicial(Texto, posicion);
    if (posicion != 0) return false;
    Valor = v;
    return true;
  } catch (const EErrorConversion&) {
    return false;
  }
}

bool RealCompleto(const std::string& Texto, Real& Valor) {
  try {
    int posicion = 0;
    const Real v = LeerRealInicial(Texto, posicion);
    if (posicion != 0) return false;
    Valor = v;
    return true;
  } catch (const EErrorConversion&) {
    return false;
  }
}

// The value split into N blank-separated expression texts: each part but the
// last ends at the first blank, the rest after it is trimmed, the last part is
// the whole remaining text. Fewer or more parts raise the parser's syntax
// error, so nothing is evaluated from an incomplete value, and a further field
// is never glued onto the last one (the parser skips blanks: "2 3" reads 23).
std::vector<std::string> PartirExpresiones(const std::string& Valor, std::size_t N) {
  std::vector<std::string> partes;
  std::string resto = Valor;
  while (partes.size() + 1 < N) {
    const std::size_t blanco = resto.find(' ');
    if (blanco == std::string::npos)
      throw ESyntaxError("Error procesando la expresión:\r" + Valor);
    partes.push_back(resto.substr(0, blanco));
    resto = Recortar(std::string_view(resto).substr(blanco + 1));
  }
  if (resto.empty() || resto.find(' ') != std::string::npos)
    throw ESyntaxError("Error procesando la expresión:\r" + Valor);
  partes.push_back(std::move(resto));
  return partes;
}

// Each text compiled in one fresh parser with the built-in functions, then evaluated.
std::vector<Real> EvaluarExpresiones(const std::vector<std::string>& Textos) {
  TParser parser;
  parser.RegistrarFuncionesPredefinidas();
  std::vector<int> indices;
  for (const auto& t : Textos) indices.push_back(parser.AnadirExpresion(t));
  std::vector<Real> valores;
  for (int i : indices) valores.push_back(parser.EvaluarExpresion(i));
  return valores;
}

void RechazarNoFinito(std::string_view Clave, Real Valor) {
  if (!std::isfinite(Valor))
    throw EErrorConversion("'" + RealATexto(MaxInt, Valor) +
                           "' no es un valor real válido para la clave '" + std::string(Clave) +
                           "'");
}

}  // namespace

TFicheroDatos::TFicheroDatos(const std::string& NombreFichero) : ini(NombreFichero) {
  if (ini.LecturaFallida()) lecturaCorrecta = false;
}

bool TFicheroDatos::ExisteSeccion(std::string_view Seccion) {
  const bool existe = ini.ExisteSeccion(Seccion);
  lecturaCorrecta = lecturaCorrecta && existe;
  return existe;
}

bool TFicheroDatos::ExisteValor(std::string_view Seccion, std::string_view Clave) const {
  return ini.ExisteValor(Seccion, Clave);
}

void TFicheroDatos::BorrarSeccion(std::string_view Seccion) {
  if (ExisteSeccion(Seccion)) ini.BorrarSeccion(Seccion);
}

std::vector<std::string> TFicheroDatos::LeerSecciones() const { return ini.LeerSecciones(); }

void TFicheroDatos::SeleccionarSeccion(std::string_view Seccion, int Ordinal) {
  Seleccionar(std::string(Seccion), Ordinal, ini.BuscarSeccion(Seccion, Ordinal));
}

void TFicheroDatos::SeleccionarSeccionIndice(int Indice) {
  // One pass over the sections before it, for its ordinal.
  Seleccionar(ini.NombreSeccion(Indice), ini.OrdinalSeccion(Indice), Indice);
}

void TFicheroDatos::Seleccionar(std::string Nombre, int Ordinal, int Indice) {
  seccionActual = std::move(Nombre);
  ordinalActual = Ordinal;
  valoresSeccion.clear();
  // emplace keeps the value already there: the first line of a key wins.
  for (auto& [clave, valor] : ini.LeerValoresSeccionIndice(Indice))
    valoresSeccion.emplace(PlegarMayusculas(clave), std::move(valor));
}

void TFicheroDatos::AgregarSeccion(std::string_view Seccion) {
  const int indice = ini.AgregarSeccion(Seccion);
  seccionActual = ini.NombreSeccion(indice);
  ordinalActual = ini.OrdinalSeccion(indice);
  valoresSeccion.clear();
}

std::vector<std::string> TFicheroDatos::LeerLineasSeccion() const {
  return ini.LeerLineasIndice(ini.BuscarSeccion(seccionActual, ordinalActual));
}

int TFicheroDatos::IndiceSeccionEscritura() {
  const int indice = ini.BuscarSeccion(seccionActual, ordinalActual);
  if (indice >= 0) return indice;
  // The next section of the name is appended; any other missing one is
  // refused, so that data never lands in another section of that name.
  int existentes = 0;
  while (ini.BuscarSeccion(seccionActual, existentes) >= 0) ++existentes;
  if (ordinalActual == existentes) return ini.AgregarSeccion(seccionActual);
  throw EErrorConversion("No existe la sección '" + seccionActual + "' de ordinal " +
                         std::to_string(ordinalActual) + ": hay " + std::to_string(existentes) +
                         " con ese nombre");
}

bool TFicheroDatos::ExisteValorSeccionActual(std::string_view Clave) const {
  return ini.ExisteValorIndice(ini.BuscarSeccion(seccionActual, ordinalActual), Clave);
}

void TFicheroDatos::EscribirLineasSeccion(const std::vector<std::string>& Lineas) {
  if (Lineas.empty()) return;
  const int indice = IndiceSeccionEscritura();
  for (const auto& l : Lineas) ini.AgregarLineaIndice(indice, l);
}

const std::string* TFicheroDatos::BuscarEnCache(std::string_view Clave) const {
  const auto v = valoresSeccion.find(PlegarMayusculas(Recortar(Clave)));
  return v == valoresSeccion.end() ? nullptr : &v->second;
}

std::string TFicheroDatos::LeerValor(std::string_view Clave) const {
  const std::string* valor = BuscarEnCache(Clave);
  if (!valor) return {};
  std::string v = *valor;
  for (char& c : v)
    if (c == '\t') c = ' ';
  return Recortar(v);
}

bool TFicheroDatos::LeerBooleano(std::string_view Clave) const {
  return LeerValor(Clave) == TextoDeBooleano(true);
}

int TFicheroDatos::LeerEntero(std::string_view Clave) {
  const std::string v = ComaAPunto(LeerValor(Clave));
  if (v.empty()) return 0;
  int posicion = 0;
  const int r = LeerEnteroInicial(v, posicion);
  if (posicion != 0) lecturaCorrecta = false;
  return r;
}

Real TFicheroDatos::LeerReal(std::string_view Clave) {
  const std::string v = ComaAPunto(LeerValor(Clave));
  if (v.empty()) return 0;
  int posicion = 0;
  const Real r = LeerRealInicial(v, posicion);
  if (posicion != 0) lecturaCorrecta = false;
  return r;
}

Real TFicheroDatos::LeerRealONaN(std::string_view Clave) {
  if (!BuscarEnCache(Clave)) return 0;
  Real r = 0;
  std::size_t fin = 0;
  if (!RealInicial(ComaAPunto(LeerValor(Clave)), r, fin))
    ++valoresIlegibles;
  else if (fin != std::string::npos)
    lecturaCorrecta = false;
  return r;
}

TVector TFicheroDatos::LeerVectorONaN(std::string_view Clave) {
  if (!BuscarEnCache(Clave)) return TVector{};
  const std::string v = ComaAPunto(LeerValor(Clave));
  TVector r;
  std::size_t separador = 0;
  if (!RealInicial(v, r.X, separador)) {
    ++valoresIlegibles;
    separador = v.find(' ');
  }
  const std::string y =
      separador == std::string::npos ? std::string() : Recortar(v.substr(separador + 1));
  std::size_t fin = 0;
  if (!RealInicial(y, r.Y, fin)) ++valoresIlegibles;
  return r;
}

int TFicheroDatos::LeerEnteroOPrevio(std::string_view Clave, int Previo) {
  if (!BuscarEnCache(Clave)) return 0;
  int posicion = 0;
  int r = Previo;
  try {
    r = LeerEnteroInicial(ComaAPunto(LeerValor(Clave)), posicion);
  } catch (const EErrorConversion&) {
    ++valoresIlegibles;
    return Previo;
  }
  if (posicion != 0) lecturaCorrecta = false;
  return r;
}

TVector TFicheroDatos::LeerVector(std::string_view Clave) const {
  const std::string v = ComaAPunto(LeerValor(Clave));
  if (v.empty()) return TVector{};
  return VectorDeTexto(v);
}

std::string TFicheroDatos::LeerTexto(std::string_view Clave) const { return LeerValor(Clave); }

bool TFicheroDatos::LeerBooleanoPorDefecto(std::string_view Clave, bool Defecto) const {
  const std::string v = LeerValor(Clave);
  if (v.empty()) return Defecto;
  return v == TextoDeBooleano(true);
}

int TFicheroDatos::LeerEnteroPorDefecto(std::string_view Clave, int Defecto) const {
  const std::string v = ComaAPunto(LeerValor(Clave));
  int r = Defecto;
  if (v.empty() || !EnteroCompleto(v, r)) return Defecto;
  return r;
}

Real TFicheroDatos::LeerRealPorDefecto(std::string_view Clave, Real Defecto) const {
  const std::string v = ComaAPunto(LeerValor(Clave));
  Real r = Defecto;
  if (v.empty() || !RealCompleto(v, r)) return Defecto;
  return r;
}

TVector TFicheroDatos::LeerVectorPorDefecto(std::string_view Clave, TVector Defecto) const {
  const std::string v = ComaAPunto(LeerValor(Clave));
  if (v.empty()) return Defecto;
  bool error = false;
  TVector r;
  TextoAVector(v, error, r);
  return error ? Defecto : r;
}

std::string TFicheroDatos::LeerTextoPorDefecto(std::string_view Clave,
                                               const std::string& Defecto) const {
  std::string v = LeerValor(Clave);
  return v.empty() ? Defecto : v;
}

TTresReales TFicheroDatos::LeerTresExpresiones(std::string_view Clave) const {
  const std::string v = ComaAPunto(LeerValor(Clave));
  if (v.empty()) return TTresReales{};
  const std::vector<Real> r = EvaluarExpresiones(PartirExpresiones(v, 3));
  return TTresReales{r[0], r[1], r[2]};
}

TVector TFicheroDatos::LeerVectorExpresiones(std::string_view Clave) const {
  const std::string v = ComaAPunto(LeerValor(Clave));
  if (v.empty()) return TVector{};
  const std::vector<Real> r = EvaluarExpresiones(PartirExpresiones(v, 2));
  return Vector(r[0], r[1]);
}

void TFicheroDatos::TextoAVector(const std::string& Texto, bool& Error, TVector& Vector) {
  Error = false;
  Vector = TVector{};
  if (Texto.empty()) return;
  try {
    Vector = VectorDeTexto(Texto);
  } catch (const EErrorConversion&) {
    Error = true;
    Vector = TVector{};
  }
}

void TFicheroDatos::Escribir(std::string_view Clave, std::string_view Valor) {
  ini.EscribirCadenaIndice(IndiceSeccionEscritura(), Clave, Valor);
}

void TFicheroDatos::EscribirTexto(std::string_view Clave, std::string_view Texto) {
  Escribir(Clave, Texto.empty() ? std::string_view(" ") : Texto);
}

void TFicheroDatos::EscribirBooleano(std::string_view Clave, bool Valor) {
  Escribir(Clave, TextoDeBooleano(Valor));
}

void TFicheroDatos::EscribirEntero(std::string_view Clave, int Valor) {
  char texto[16];
  const auto r = std::to_chars(texto, texto + sizeof texto, Valor);
  Escribir(Clave, std::string_view(texto, static_cast<std::size_t>(r.ptr - texto)));
}

void TFicheroDatos::EscribirReal(std::string_view Clave, Real Valor) {
  RechazarNoFinito(Clave, Valor);
  Escribir(Clave, RealATexto(MaxInt, Valor));
}

void TFicheroDatos::EscribirVector(std::string_view Clave, TVector Valor) {
  RechazarNoFinito(Clave, Valor.X);
  RechazarNoFinito(Clave, Valor.Y);
  Escribir(Clave, RealATexto(MaxInt, Valor.X) + " " + RealATexto(MaxInt, Valor.Y));
}
