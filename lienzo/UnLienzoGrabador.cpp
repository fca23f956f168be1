/*
 * Implements the recording canvas and its scripted measurer. Every drawing call goes through
 * Anotar, which appends a log entry holding a copy of the pen, brush, font, text background and
 * fill mode at that moment; the call then fills in its own points, box or text. Path calls also
 * run a small state machine (none, open, closed) and consult the queue of one-shot failures filled
 * by FallarProximo.
 */
#include "UnLienzoGrabador.h"

#include <algorithm>

// Answers in this order: the scripted function if it is set and returns a value, then an exact
// text fixed with FijarExtension, then a count of code points. The count skips UTF-8 continuation
// bytes (10xxxxxx), so the two bytes of "é" count once: "aé" with the defaults gives 12 x 13.
TTamano TMedidorGuionizado::MedirTexto(const TFuente& Fuente, const std::string& Texto) {
  if (Funcion) {
    if (auto Extension = Funcion(Fuente, Texto)) return *Extension;
  }
  if (auto i = extensiones.find(Texto); i != extensiones.end()) return i->second;
  int Caracteres = 0;
  for (char c : Texto) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++Caracteres;
  }
  return TTamano{Caracteres * AnchoCaracter, AltoCaracter};
}

// Gives the enumerator name without the ol prefix; a value outside the enumeration falls through
// to "?".
const char* NombreOperacionLienzo(TOperacionLienzo Operacion) {
  switch (Operacion) {
    case TOperacionLienzo::olMoverA:
      return "MoverA";
    case TOperacionLienzo::olLineaA:
      return "LineaA";
    case TOperacionLienzo::olPolilinea:
      return "Polilinea";
    case TOperacionLienzo::olPoligono:
      return "Poligono";
    case TOperacionLienzo::olRectangulo:
      return "Rectangulo";
    case TOperacionLienzo::olElipse:
      return "Elipse";
    case TOperacionLienzo::olLlenarRectangulo:
      return "LlenarRectangulo";
    case TOperacionLienzo::olArco:
      return "Arco";
    case TOperacionLienzo::olPoliBezier:
      return "PoliBezier";
    case TOperacionLienzo::olComenzarCamino:
      return "ComenzarCamino";
    case TOperacionLienzo::olAnadirBezierCamino:
      return "AnadirBezierCamino";
    case TOperacionLienzo::olTerminarCamino:
      return "TerminarCamino";
    case TOperacionLienzo::olTrazarYRellenarCamino:
      return "TrazarYRellenarCamino";
    case TOperacionLienzo::olEscribirTexto:
      return "EscribirTexto";
    case TOperacionLienzo::olEstablecerRecorte:
      return "EstablecerRecorte";
    case TOperacionLienzo::olQuitarRecorte:
      return "QuitarRecorte";
  }
  return "?";
}

// The state is copied before the caller fills in the figure data, so the entry keeps the pen and
// brush of this call even if they change later. The returned reference points into llamadas and
// holds only until the next emplace_back.
TLlamadaLienzo& TLienzoGrabador::Anotar(TOperacionLienzo Operacion) {
  TLlamadaLienzo& L = llamadas.emplace_back();
  L.Operacion = Operacion;
  L.Pluma = Pluma;
  L.Brocha = Brocha;
  L.Fuente = Fuente;
  L.FondoTexto = FondoTexto;
  L.ModoRelleno = ModoRelleno;
  return L;
}

// Removes only the first queued entry of that operation, so two FallarProximo calls of the same
// kind make the next two such calls fail.
bool TLienzoGrabador::Falla(TOperacionLienzo Operacion) {
  auto i = std::find(fallos.begin(), fallos.end(), Operacion);
  if (i == fallos.end()) return false;
  fallos.erase(i);
  return true;
}

// Returns copies in log order; the log itself is left as it is.
std::vector<TLlamadaLienzo> TLienzoGrabador::LlamadasDe(TOperacionLienzo Operacion) const {
  std::vector<TLlamadaLienzo> Resultado;
  for (const auto& L : llamadas) {
    if (L.Operacion == Operacion) Resultado.push_back(L);
  }
  return Resultado;
}

void TLienzoGrabador::MoverA(TPuntoEntero P) {
  Anotar(TOperacionLienzo::olMoverA).Puntos = {P};
  posicion = P;
}

// Logs the segment as its two ends: the position left by the last MoverA or LineaA, then P.
void TLienzoGrabador::LineaA(TPuntoEntero P) {
  Anotar(TOperacionLienzo::olLineaA).Puntos = {posicion, P};
  posicion = P;
}

// Polylines, polygons and Bezier curves leave the current position where it was; only MoverA and
// LineaA move it.
void TLienzoGrabador::Polilinea(std::span<const TPuntoEntero> Puntos) {
  Anotar(TOperacionLienzo::olPolilinea).Puntos.assign(Puntos.begin(), Puntos.end());
}

void TLienzoGrabador::Poligono(std::span<const TPuntoEntero> Puntos) {
  Anotar(TOperacionLienzo::olPoligono).Puntos.assign(Puntos.begin(), Puntos.end());
}

void TLienzoGrabador::Rectangulo(const TRectangulo& R) {
  Anotar(TOperacionLienzo::olRectangulo).Rect = R;
}

void TLienzoGrabador::Elipse(const TRectangulo& R) {
  Anotar(TOperacionLienzo::olElipse).Rect = R;
}

void TLienzoGrabador::LlenarRectangulo(const TRectangulo& R) {
  Anotar(TOperacionLienzo::olLlenarRectangulo).Rect = R;
}

void TLienzoGrabador::Arco(TPuntoEntero Centro, int Radio, Real AnguloInicial, Real AnguloFinal) {
  TLlamadaLienzo& L = Anotar(TOperacionLienzo::olArco);
  L.Puntos = {Centro};
  L.Radio = Radio;
  L.AnguloInicial = AnguloInicial;
  L.AnguloFinal = AnguloFinal;
}

void TLienzoGrabador::PoliBezier(std::span<const TPuntoEntero> Puntos) {
  Anotar(TOperacionLienzo::olPoliBezier).Puntos.assign(Puntos.begin(), Puntos.end());
}

// A failed start leaves no path, so the later path calls also answer false until a ComenzarCamino
// succeeds.
bool TLienzoGrabador::ComenzarCamino() {
  TLlamadaLienzo& L = Anotar(TOperacionLienzo::olComenzarCamino);
  L.Resultado = !Falla(TOperacionLienzo::olComenzarCamino);
  camino = L.Resultado ? TEstadoCamino::ecAbierto : TEstadoCamino::ecNinguno;
  return L.Resultado;
}

// Falla is evaluated first, so a queued failure is used up even when the state would refuse the
// call anyway; the points are logged whatever the answer. Example: 7 points pass (7 % 3 == 1), 6
// or 0 do not. The path state is not touched, so a refused piece leaves the path open.
bool TLienzoGrabador::AnadirBezierCamino(std::span<const TPuntoEntero> Puntos) {
  TLlamadaLienzo& L = Anotar(TOperacionLienzo::olAnadirBezierCamino);
  L.Puntos.assign(Puntos.begin(), Puntos.end());
  L.Resultado = !Falla(TOperacionLienzo::olAnadirBezierCamino) &&
                camino == TEstadoCamino::ecAbierto && Puntos.size() % 3 == 1;
  return L.Resultado;
}

// Any failure here drops the path to none rather than back to open, so trying again needs a new
// ComenzarCamino.
bool TLienzoGrabador::TerminarCamino() {
  TLlamadaLienzo& L = Anotar(TOperacionLienzo::olTerminarCamino);
  L.Resultado = !Falla(TOperacionLienzo::olTerminarCamino) && camino == TEstadoCamino::ecAbierto;
  camino = L.Resultado ? TEstadoCamino::ecCerrado : TEstadoCamino::ecNinguno;
  return L.Resultado;
}

// Stroking ends the path whether it succeeds or not; it succeeds only after a successful
// TerminarCamino.
bool TLienzoGrabador::TrazarYRellenarCamino() {
  TLlamadaLienzo& L = Anotar(TOperacionLienzo::olTrazarYRellenarCamino);
  L.Resultado =
      !Falla(TOperacionLienzo::olTrazarYRellenarCamino) && camino == TEstadoCamino::ecCerrado;
  camino = TEstadoCamino::ecNinguno;
  return L.Resultado;
}

// The box is stored for Recorte() and logged; the figures logged later are not cut to it.
void TLienzoGrabador::EstablecerRecorte(const TRectangulo& R) {
  Anotar(TOperacionLienzo::olEstablecerRecorte).Rect = R;
  recorte = R;
}

void TLienzoGrabador::QuitarRecorte() {
  Anotar(TOperacionLienzo::olQuitarRecorte);
  recorte.reset();
}

// Reached through TLienzo::EscribirTexto, so Texto is already mapped when the face is Symbol,
// while the logged font still names Symbol.
void TLienzoGrabador::EscribirTextoUnicode(TPuntoEntero P, const std::string& Texto) {
  TLlamadaLienzo& L = Anotar(TOperacionLienzo::olEscribirTexto);
  L.Puntos = {P};
  L.Texto = Texto;
}
