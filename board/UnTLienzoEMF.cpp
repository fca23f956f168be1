#include "UnTLienzoEMF.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>

#include "UnEscritorEMF.h"

namespace {

// Objects kept per kind before the least recently used one is deleted.
constexpr std::size_t LimitePlumas = 8;
constexpr std::size_t LimiteBrochas = 8;
constexpr std::size_t LimiteFuentes = 4;

TPuntoEMF PuntoEMF(TPuntoEntero P) { return TPuntoEMF{P.X, P.Y}; }
TRectEMF RectEMF(const TRectangulo& R) {
  return TRectEMF{R.Izquierda, R.Arriba, R.Derecha, R.Abajo};
}

std::uint32_t EstiloPlumaEMF(TEstiloPluma Estilo) {
  switch (Estilo) {
    case TEstiloPluma::epSolida: return ValorEMF::PlumaSolida;
    case TEstiloPluma::epGuiones: return ValorEMF::PlumaRayas;
    case TEstiloPluma::epPuntos: return ValorEMF::PlumaPuntos;
    case TEstiloPluma::epGuionPunto: return ValorEMF::PlumaRayaPunto;
    case TEstiloPluma::epNinguna: return ValorEMF::PlumaNula;
  }
  return ValorEMF::PlumaSolida;
}

// Hatch codes of the format: horizontal, vertical, forward diagonal (\\\\),
// backward diagonal (////), cross, diagonal cross.
std::uint32_t TramaEMF(TEstiloBrocha Estilo) {
  switch (Estilo) {
    case TEstiloBrocha::ebHorizontal: return 0;
    case TEstiloBrocha::ebVertical: return 1;
    case TEstiloBrocha::ebDiagonalDescendente: return 2;
    case TEstiloBrocha::ebDiagonalAscendente: return 3;
    case TEstiloBrocha::ebCruz: return 4;
    case TEstiloBrocha::ebCruzDiagonal: return 5;
    default: return 0;
  }
}

// The pen, brush and font fields that make an object (the font colour is a
// state record of its own, not part of the font).
bool MismaFuente(const TFuente& A, const TFuente& B) {
  return A.Nombre == B.Nombre && A.Tamano == B.Tamano && A.Unidad == B.Unidad &&
         A.Negrita == B.Negrita && A.Cursiva == B.Cursiva && A.Subrayada == B.Subrayada &&
         A.Tachada == B.Tachada;
}
bool MismaClave(const TPluma& A, const TPluma& B) { return A == B; }
bool MismaClave(const TBrocha& A, const TBrocha& B) { return A == B; }
bool MismaClave(const TFuente& A, const TFuente& B) { return MismaFuente(A, B); }

// A pen that draws nothing, a brush that fills nothing: the stock objects.
bool PlumaNula(const TPluma& P) { return P.Estilo == TEstiloPluma::epNinguna; }
bool BrochaNula(const TBrocha& B) { return B.Estilo == TEstiloBrocha::ebVacia; }

std::u16string DescripcionEMF(const std::string& Creador, const std::string& Descripcion) {
  std::u16string D = Utf8AUtf16(Creador);
  D.push_back(u'\0');
  D += Utf8AUtf16(Descripcion);
  D.push_back(u'\0');
  D.push_back(u'\0');
  return D;
}

// Length of the UTF-8 sequence that starts with byte C (1 for a stray byte).
std::size_t LargoUtf8(unsigned char C) {
  if (C >= 0xF0 && C < 0xF8) return 4;
  if (C >= 0xE0) return C < 0xF0 ? 3 : 1;
  if (C >= 0xC0) return 2;
  return 1;
}

}  // namespace

TLienzoEMF::TLienzoEMF(TTamano Tamano, const std::string& Creador, const std::string& Descripcion,
                       TMedidorTexto& Medidor, double PuntosPorPulgada)
    : tamano{std::max(Tamano.Ancho, 0), std::max(Tamano.Alto, 0)},
      medidor(Medidor),
      puntosPorPulgada(PuntosPorPulgada > 0 && std::isfinite(PuntosPorPulgada) ? PuntosPorPulgada
                                                                             : 96),
      escritor(std::make_unique<TEscritorEMF>(tamano.Ancho, tamano.Alto, puntosPorPulgada,
                                              DescripcionEMF(Creador, Descripcion))) {}

TLienzoEMF::~TLienzoEMF() = default;

const std::vector<std::uint8_t>& TLienzoEMF::Cerrar() {
  if (!escritor) return bytes;
  AbandonarCamino();
  // Put the stock objects back and release ours, as a well-behaved recording does.
  if (plumaSeleccionada != 0) escritor->EscribirSelectObject(ValorEMF::StockPlumaNegra);
  if (brochaSeleccionada != 0) escritor->EscribirSelectObject(ValorEMF::StockBrochaBlanca);
  if (fuenteSeleccionada != 0) escritor->EscribirSelectObject(ValorEMF::StockFuenteSistema);
  for (const auto& O : plumas) escritor->EscribirDeleteObject(O.Manejador);
  for (const auto& O : brochas) escritor->EscribirDeleteObject(O.Manejador);
  for (const auto& O : fuentes) escritor->EscribirDeleteObject(O.Manejador);
  plumas.clear();
  brochas.clear();
  fuentes.clear();
  bytes = escritor->Terminar();
  escritor.reset();
  return bytes;
}

// --- Objects and state records ---------------------------------------------------

std::uint32_t TLienzoEMF::ManejadorLibre() {
  if (!libres.empty()) {
    const std::uint32_t M = libres.back();
    libres.pop_back();
    return M;
  }
  return siguienteManejador++;
}

template <class TClave>
std::uint32_t TLienzoEMF::Seleccionar(std::vector<TObjeto<TClave>>& Cache, std::size_t Limite,
                                      const TClave& Clave, std::uint32_t& Seleccionado,
                                      void (TLienzoEMF::*Crear)(std::uint32_t, const TClave&)) {
  auto i = std::find_if(Cache.begin(), Cache.end(),
                        [&](const TObjeto<TClave>& O) { return MismaClave(O.Clave, Clave); });
  if (i == Cache.end()) {
    if (Cache.size() >= Limite) {
      // Evict the least recently used object that is not selected (a selected
      // object must not be deleted).
      auto Viejo = Cache.end();
      for (auto j = Cache.begin(); j != Cache.end(); ++j) {
        if (j->Manejador != Seleccionado && (Viejo == Cache.end() || j->Uso < Viejo->Uso)) Viejo = j;
      }
      if (Viejo != Cache.end()) {
        escritor->EscribirDeleteObject(Viejo->Manejador);
        libres.push_back(Viejo->Manejador);
        Cache.erase(Viejo);
      }
    }
    TObjeto<TClave> Nuevo{Clave, ManejadorLibre(), 0};
    (this->*Crear)(Nuevo.Manejador, Clave);
    Cache.push_back(Nuevo);
    i = Cache.end() - 1;
  }
  i->Uso = ++usos;
  if (Seleccionado != i->Manejador) {
    escritor->EscribirSelectObject(i->Manejador);
    Seleccionado = i->Manejador;
  }
  return i->Manejador;
}

void TLienzoEMF::CrearPluma(std::uint32_t Manejador, const TPluma& P) {
  escritor->EscribirCreatePen(Manejador, EstiloPlumaEMF(P.Estilo), std::max(P.Ancho, 1), P.Color);
}

void TLienzoEMF::CrearBrocha(std::uint32_t Manejador, const TBrocha& B) {
  const bool Solida = B.Estilo == TEstiloBrocha::ebSolida;
  escritor->EscribirCreateBrush(Manejador, Solida ? ValorEMF::BrochaSolida : ValorEMF::BrochaTrama,
                                B.Color, Solida ? 0 : TramaEMF(B.Estilo));
}

void TLienzoEMF::CrearFuente(std::uint32_t Manejador, const TFuente& F) {
  TFuenteEMF E;
  // A size in pixels is the cell height (positive); points become the
  // character height (negative) at the device's resolution.
  E.Altura = F.Unidad == TUnidadFuente::ufPixeles
                 ? F.Tamano
                 : -static_cast<std::int32_t>(std::lround(F.Tamano * puntosPorPulgada / 72.0));
  E.Peso = F.Negrita ? 700 : 400;
  E.Cursiva = F.Cursiva;
  E.Subrayada = F.Subrayada;
  E.Tachada = F.Tachada;
  // Symbol-face text arrives already mapped to Unicode, so it needs a face
  // with Unicode Greek and mathematical signs, not the symbol-encoded one.
  E.Cara = Utf8AUtf16(EsFuenteSimbolo(F) ? std::string("DejaVu Sans") : F.Nombre);
  escritor->EscribirCreateFont(Manejador, E);
}

void TLienzoEMF::PrepararPluma() {
  if (PlumaNula(Pluma)) {
    if (plumaSeleccionada != ValorEMF::StockPlumaNula) {
      escritor->EscribirSelectObject(ValorEMF::StockPlumaNula);
      plumaSeleccionada = ValorEMF::StockPlumaNula;
    }
    return;
  }
  Seleccionar(plumas, LimitePlumas, Pluma, plumaSeleccionada, &TLienzoEMF::CrearPluma);
}

void TLienzoEMF::PrepararBrocha() {
  if (BrochaNula(Brocha)) {
    if (brochaSeleccionada != ValorEMF::StockBrochaNula) {
      escritor->EscribirSelectObject(ValorEMF::StockBrochaNula);
      brochaSeleccionada = ValorEMF::StockBrochaNula;
    }
    return;
  }
  Seleccionar(brochas, LimiteBrochas, Brocha, brochaSeleccionada, &TLienzoEMF::CrearBrocha);
}

void TLienzoEMF::PrepararFuente() {
  Seleccionar(fuentes, LimiteFuentes, Fuente, fuenteSeleccionada, &TLienzoEMF::CrearFuente);
  if (!hayColorTexto || colorTexto != Fuente.Color) {
    escritor->EscribirSetTextColor(Fuente.Color);
    colorTexto = Fuente.Color;
    hayColorTexto = true;
  }
}

void TLienzoEMF::PrepararFondo(bool TextoOpaco) {
  // Figures always draw with a transparent background, so hatch gaps and the
  // gaps of styled pens stay transparent; only opaque text asks for the other.
  const std::uint32_t Modo = TextoOpaco ? ValorEMF::Opaco : ValorEMF::Transparente;
  if (TextoOpaco && (!hayColorFondo || colorFondo != Brocha.Color)) {
    escritor->EscribirSetBkColor(Brocha.Color);
    colorFondo = Brocha.Color;
    hayColorFondo = true;
  }
  if (modoFondo != Modo) {
    escritor->EscribirSetBkMode(Modo);
    modoFondo = Modo;
  }
}

void TLienzoEMF::PrepararModoRelleno() {
  const std::uint32_t Modo =
      ModoRelleno == TModoRelleno::mrAlternado ? ValorEMF::Alterno : ValorEMF::Envolvente;
  if (modoRelleno != Modo) {
    escritor->EscribirSetPolyFillMode(Modo);
    modoRelleno = Modo;
  }
}

void TLienzoEMF::AbandonarCamino() {
  if (camino != TEstadoCamino::ecAbierto) return;
  // ENDPATH closes the bracket; the path is never stroked and the next
  // BEGINPATH discards it. (ABORTPATH would do, but not every reader knows it.)
  escritor->EscribirEndPath();
  camino = TEstadoCamino::ecNinguno;
}

void TLienzoEMF::PrepararFigura(bool ConBrocha) {
  AbandonarCamino();
  PrepararFondo(false);
  PrepararPluma();
  if (ConBrocha) PrepararBrocha();
}

void TLienzoEMF::Ampliar(long long Izquierda, long long Arriba, long long Derecha, long long Abajo,
                         bool ConPluma) {
  if (ConPluma && !PlumaNula(Pluma)) {
    const long long Media = (std::max(Pluma.Ancho, 1) + 1) / 2;
    Izquierda -= Media;
    Arriba -= Media;
    Derecha += Media;
    Abajo += Media;
  }
  // The picture is the board's client; nothing outside it is shown.
  Izquierda = std::max(Izquierda, 0LL);
  Arriba = std::max(Arriba, 0LL);
  Derecha = std::min<long long>(Derecha, tamano.Ancho - 1);
  Abajo = std::min<long long>(Abajo, tamano.Alto - 1);
  if (Derecha < Izquierda || Abajo < Arriba) return;
  escritor->AmpliarLimites(TRectEMF{static_cast<std::int32_t>(Izquierda), static_cast<std::int32_t>(Arriba),
                                    static_cast<std::int32_t>(Derecha), static_cast<std::int32_t>(Abajo)});
}

// --- Figures ------------------------------------------------------------------------

void TLienzoEMF::MoverA(TPuntoEntero P) {
  posicion = P;
  if (!escritor) return;
  AbandonarCamino();
  escritor->EscribirMoveToEx(PuntoEMF(P));
}

void TLienzoEMF::LineaA(TPuntoEntero P) {
  const TPuntoEntero Desde = posicion;
  posicion = P;
  if (!escritor) return;
  PrepararFigura(false);
  escritor->EscribirLineTo(PuntoEMF(P));
  Ampliar(std::min(Desde.X, P.X), std::min(Desde.Y, P.Y), std::max(Desde.X, P.X),
          std::max(Desde.Y, P.Y), true);
}

void TLienzoEMF::DibujarPuntos(std::uint32_t Tipo32, std::uint32_t Tipo16,
                               std::span<const TPuntoEntero> Puntos) {
  std::vector<TPuntoEMF> P;
  P.reserve(Puntos.size());
  int X0 = Puntos[0].X, Y0 = Puntos[0].Y, X1 = X0, Y1 = Y0;
  for (TPuntoEntero Q : Puntos) {
    P.push_back(PuntoEMF(Q));
    X0 = std::min(X0, Q.X);
    Y0 = std::min(Y0, Q.Y);
    X1 = std::max(X1, Q.X);
    Y1 = std::max(Y1, Q.Y);
  }
  escritor->EscribirPuntos(Tipo32, Tipo16, P);
  if (camino == TEstadoCamino::ecNinguno) {
    Ampliar(X0, Y0, X1, Y1, true);
  } else {
    if (!hayPuntosCamino) {
      cajaCamino = TRectangulo{X0, Y0, X1, Y1};
      hayPuntosCamino = true;
    }
    cajaCamino.Izquierda = std::min(cajaCamino.Izquierda, X0);
    cajaCamino.Arriba = std::min(cajaCamino.Arriba, Y0);
    cajaCamino.Derecha = std::max(cajaCamino.Derecha, X1);
    cajaCamino.Abajo = std::max(cajaCamino.Abajo, Y1);
  }
}

void TLienzoEMF::Polilinea(std::span<const TPuntoEntero> Puntos) {
  if (!escritor || Puntos.size() < 2) return;
  PrepararFigura(false);
  DibujarPuntos(RegistroEMF::Polyline, RegistroEMF::Polyline16, Puntos);
}

void TLienzoEMF::Poligono(std::span<const TPuntoEntero> Puntos) {
  if (!escritor || Puntos.size() < 2) return;
  PrepararFigura(true);
  PrepararModoRelleno();
  DibujarPuntos(RegistroEMF::Polygon, RegistroEMF::Polygon16, Puntos);
}

void TLienzoEMF::Rectangulo(const TRectangulo& R) {
  if (!escritor) return;
  PrepararFigura(true);
  escritor->EscribirRectangle(RectEMF(R));
  Ampliar(R.Izquierda, R.Arriba, R.Derecha - 1LL, R.Abajo - 1LL, true);
}

void TLienzoEMF::Elipse(const TRectangulo& R) {
  if (!escritor) return;
  PrepararFigura(true);
  escritor->EscribirEllipse(RectEMF(R));
  Ampliar(R.Izquierda, R.Arriba, R.Derecha - 1LL, R.Abajo - 1LL, true);
}

void TLienzoEMF::LlenarRectangulo(const TRectangulo& R) {
  if (!escritor || BrochaNula(Brocha) || R.Derecha <= R.Izquierda || R.Abajo <= R.Arriba) return;
  AbandonarCamino();
  PrepararFondo(false);
  PrepararBrocha();
  // A polygon without outline: its fill leaves out the right and bottom edges,
  // as the box does, in the format and in vector readers alike.
  if (plumaSeleccionada != ValorEMF::StockPlumaNula) {
    escritor->EscribirSelectObject(ValorEMF::StockPlumaNula);
    plumaSeleccionada = ValorEMF::StockPlumaNula;
  }
  escritor->EscribirPuntos(RegistroEMF::Polygon, RegistroEMF::Polygon16,
                           {{R.Izquierda, R.Arriba}, {R.Derecha, R.Arriba},
                            {R.Derecha, R.Abajo}, {R.Izquierda, R.Abajo}});
  Ampliar(R.Izquierda, R.Arriba, R.Derecha - 1LL, R.Abajo - 1LL, false);
}

void TLienzoEMF::Arco(TPuntoEntero Centro, int Radio, Real AnguloInicial, Real AnguloFinal) {
  if (!escritor || Radio <= 0 || !std::isfinite(AnguloInicial) || !std::isfinite(AnguloFinal))
    return;
  Real Barrido = std::fmod(AnguloFinal - AnguloInicial, DosPi);
  if (Barrido < 0) Barrido += DosPi;
  if (!(Barrido > 0) || Barrido >= DosPi) return;
  const Real Fin = AnguloInicial + Barrido;
  // The format gives the arc's ends as radials through two points; far points
  // keep their direction exact after truncation.
  const Real Distancia = std::clamp<Real>(4.0L * Radio, 1048576.0L, 536870912.0L);
  const TVector C = PuntoAVector(Centro);
  // In the 32 bits of the records, not clamped to the canvas's 2^30: a centre
  // at that limit keeps its radials' directions.
  auto Coordenada = [](Real V) {
    return static_cast<std::int32_t>(std::clamp<Real>(std::trunc(V), INT32_MIN, INT32_MAX));
  };
  auto Radial = [&](Real Angulo, Real D) {
    return TPuntoEntero{Coordenada(C.X + D * std::cos(Angulo)), Coordenada(C.Y - D * std::sin(Angulo))};
  };
  const TPuntoEntero S = Radial(AnguloInicial, Distancia);
  const TPuntoEntero E = Radial(Fin, Distancia);
  PrepararFigura(false);
  // The circle's box, kept within 32 bits however far the centre lies.
  auto Lado = [](int Base, long long D) {
    return static_cast<std::int32_t>(std::clamp<long long>(Base + D, INT32_MIN, INT32_MAX));
  };
  const TRectEMF Caja{Lado(Centro.X, -Radio), Lado(Centro.Y, -Radio), Lado(Centro.X, Radio),
                      Lado(Centro.Y, Radio)};
  Ampliar(Caja.Izquierda, Caja.Arriba, Caja.Derecha - 1LL, Caja.Abajo - 1LL, true);
  if (S == E && Barrido < Pi) {
    // Equal radials would be read as a whole ellipse; an arc this short is its
    // chord. The current position is put back, as an arc does not move it.
    escritor->EscribirMoveToEx(PuntoEMF(Radial(AnguloInicial, Radio)));
    escritor->EscribirLineTo(PuntoEMF(Radial(Fin, Radio)));
    escritor->EscribirMoveToEx(PuntoEMF(posicion));
    return;
  }
  escritor->EscribirArc(Caja, PuntoEMF(S), PuntoEMF(E));
}

void TLienzoEMF::PoliBezier(std::span<const TPuntoEntero> Puntos) {
  if (!escritor || Puntos.size() < 4 || Puntos.size() % 3 != 1) return;
  PrepararFigura(false);
  DibujarPuntos(RegistroEMF::PolyBezier, RegistroEMF::PolyBezier16, Puntos);
}

bool TLienzoEMF::ComenzarCamino() {
  if (!escritor) return false;
  // A path still open is discarded, as the format's BEGINPATH does.
  escritor->EscribirBeginPath();
  camino = TEstadoCamino::ecAbierto;
  hayPuntosCamino = false;
  return true;
}

bool TLienzoEMF::AnadirBezierCamino(std::span<const TPuntoEntero> Puntos) {
  if (!escritor || camino != TEstadoCamino::ecAbierto || Puntos.size() % 3 != 1) return false;
  if (Puntos.size() >= 4) {
    DibujarPuntos(RegistroEMF::PolyBezier, RegistroEMF::PolyBezier16, Puntos);
    // Every figure is closed, for readers that do not close them on fill.
    escritor->EscribirCloseFigure();
  }
  return true;
}

bool TLienzoEMF::TerminarCamino() {
  if (!escritor || camino != TEstadoCamino::ecAbierto) {
    camino = TEstadoCamino::ecNinguno;
    return false;
  }
  escritor->EscribirEndPath();
  camino = TEstadoCamino::ecCerrado;
  return true;
}

bool TLienzoEMF::TrazarYRellenarCamino() {
  if (!escritor) return false;
  if (camino != TEstadoCamino::ecCerrado) {
    AbandonarCamino();
    camino = TEstadoCamino::ecNinguno;
    return false;
  }
  camino = TEstadoCamino::ecNinguno;
  PrepararFigura(true);
  PrepararModoRelleno();
  const TRectangulo B = hayPuntosCamino ? cajaCamino : TRectangulo{0, 0, -1, -1};
  escritor->EscribirStrokeAndFillPath(TRectEMF{B.Izquierda, B.Arriba, B.Derecha, B.Abajo});
  if (hayPuntosCamino) Ampliar(B.Izquierda, B.Arriba, B.Derecha, B.Abajo, true);
  return true;
}

void TLienzoEMF::EstablecerRecorte(const TRectangulo& R) {
  if (!escritor) return;
  AbandonarCamino();
  const TRectEMF E = RectEMF(R);
  escritor->EscribirExtSelectClipRgn(&E);
}

void TLienzoEMF::QuitarRecorte() {
  if (!escritor) return;
  AbandonarCamino();
  escritor->EscribirExtSelectClipRgn(nullptr);
}

void TLienzoEMF::EscribirTextoUnicode(TPuntoEntero P, const std::string& Texto) {
  if (!escritor || Texto.empty()) return;
  AbandonarCamino();
  PrepararFuente();
  PrepararFondo(FondoTexto == TFondoTexto::ftOpaco);
  // One advance per UTF-16 code unit, from the measured widths of the text's
  // prefixes, so the advances add up to the measured width (kerning included).
  std::vector<std::int32_t> Avances;
  int Anterior = 0;
  for (std::size_t i = 0; i < Texto.size();) {
    const std::size_t Largo = std::min(LargoUtf8(static_cast<unsigned char>(Texto[i])), Texto.size() - i);
    i += Largo;
    const int Ancho = medidor.MedirTexto(Fuente, Texto.substr(0, i)).Ancho;
    Avances.push_back(Ancho - Anterior);
    if (Largo == 4) Avances.push_back(0);  // the low surrogate of the same character
    Anterior = Ancho;
  }
  const std::u16string Unidades = Utf8AUtf16(Texto);
  Avances.resize(Unidades.size(), 0);
  const TTamano Extension = medidor.MedirTexto(Fuente, Texto);
  const TRectEMF Caja{P.X, P.Y, P.X + Extension.Ancho - 1, P.Y + Extension.Alto - 1};
  escritor->EscribirExtTextOutW(PuntoEMF(P), Unidades, Avances, Caja);
  Ampliar(Caja.Izquierda, Caja.Arriba, Caja.Derecha, Caja.Abajo, false);
}
