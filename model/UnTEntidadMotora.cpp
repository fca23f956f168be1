/*
 * Holds the mechanism's one motor. It keeps the tree node of the driven link, a state for each
 * position, default values for rotary and for linear driving, and the list of links that can be
 * motorized together with the index of the one selected. SetNodo, AgregarMotorizable and
 * QuitarEntidad all end in ActualizarSeleccion, so Seleccion follows the node. A node with code
 * codigoBarra is rotary; any other node is linear and is handled through its slider's guide line.
 * Escribir saves the link's current values, Leer finds the link again by name and loads its values
 * into the defaults, and EntidadMotora returns the single shared instance.
 */
#include "UnTEntidadMotora.h"

#include <algorithm>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnCodigoEntidad.h"
#include "UnDimensionExacta.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTFicheroDatos.h"
#include "UnTPunto.h"
#include "UnTRecta.h"
#include "UnTextoPropiedades.h"
#include "UnTrigonometria.h"

namespace {
// Escribir and Leer must use the same section name, or a saved motor reads back as none.
constexpr const char* SeccionMotor = "Eslabón Motor";

// The guide line of a linear motor's slider, or nullptr.
const TRecta* RectaDeslizadera(const TNodoArbol* Nodo) {
  // Each step stops at nullptr, so a missing node, data that is not a link, a link with no line
  // node, or data that is not a line all give nullptr.
  const auto* Eslabon = Nodo ? Como<TEslabon>(Nodo->GetDatos()) : nullptr;
  const TNodoArbol* N = Eslabon ? Eslabon->GetNodoRecta() : nullptr;
  return N ? Como<TRecta>(N->GetDatos()) : nullptr;
}
}  // namespace

int TListaMotorizables::IndiceDe(const TEntidad* Entidad) const {
  // A null Entidad never matches and gives -1. When a link is listed twice, the first index wins.
  for (std::size_t i = 0; i < Eslabones.size(); ++i)
    if (Entidad && static_cast<const TEntidad*>(Eslabones[i]) == Entidad)
      return static_cast<int>(i);
  return -1;
}

void TEntidadMotora::SetNumeroPosiciones(int N) {
  DimensionarExacto(Estados, static_cast<std::size_t>(std::max(N, 1)));
}

bool TEntidadMotora::EsRotativo() const {
  return Nodo && Nodo->GetCodigo() == codigoBarra;
}

bool TConsultaMotorCiclo::EsRotativo() const {
  return TieneMotor && Codigo == codigoBarra;
}

TConsultaMotorCiclo TEntidadMotora::ConsultarCiclo() const {
  // When a substitute is set it answers the whole query, and the node is not read.
  if (SustitutoConsultaCiclo) return SustitutoConsultaCiclo();
  TConsultaMotorCiclo C;
  C.TieneMotor = Nodo != nullptr;
  C.Codigo = Nodo ? Nodo->GetCodigo() : 0;
  // The stroke the guide line holds after the last solve.
  if (const TRecta* Recta = EsRotativo() ? nullptr : RectaDeslizadera(Nodo)) {
    C.CarreraLimitada = Recta->LimitarCarrera;
    C.CarreraInferior = Recta->CarreraMin;
    C.CarreraSuperior = Recta->CarreraMax;
  }
  return C;
}

void TEntidadMotora::SetNodo(TNodoArbol* Valor) {
  Nodo = Valor;
  ActualizarSeleccion();
}

void TEntidadMotora::ActualizarSeleccion() {
  const int Nueva = Nodo ? Motorizables.IndiceDe(Nodo->GetDatos()) : -1;
  // Cambiado fires only when the index really moves.
  const bool Cambia = Nueva != Motorizables.Seleccion;
  Motorizables.Seleccion = Nueva;
  if (Cambia) Motorizables.Cambiado();
}

void TEntidadMotora::ReiniciarValoresDefecto() {
  DefectoRotativo = TValoresMotor{0, 10, 0, 5};
  DefectoLineal = TValoresMotor{0, 1, 0, 0.5L};
}

void TEntidadMotora::InicializarPosicion() {
  // Position is set first, then velocity and acceleration, all at position 0 from the defaults.
  SetPosicion(0, GetDefecto().Posicion);
  InicializarVelocidadAceleracion();
}

void TEntidadMotora::InicializarVelocidadAceleracion() {
  const TValoresMotor& D = GetDefecto();
  SetVelocidad(0, D.Velocidad);
  SetAceleracion(0, D.Aceleracion);
}

void TEntidadMotora::SetPosicionDesdePunto(TVector P) {
  if (!Nodo) return;
  if (!EsRotativo()) {
    // The displacement of P's projection on the guide line, within the stroke
    // when it is limited.
    const TRecta* Recta = RectaDeslizadera(Nodo);
    const TNodoArbol* NodoOrigen = Recta ? Recta->GetNodoOrigen() : nullptr;
    const auto* Origen = NodoOrigen ? Como<TPunto>(NodoOrigen->GetDatos()) : nullptr;
    if (!Origen) return;
    const Real Theta = Recta->GetAngulo(0);
    const TVector D = VectorEntrePuntos(Origen->GetPosicion(0), P);
    // e is the projection of D on the line direction (cos Theta, sin Theta). With Theta = 0,
    // origin (1, 1) and P = (4, 5), D = (3, 4) and e = 3; with the stroke limited to [0, 2], e
    // becomes 2.
    Real e = D.X * Coseno(Theta) + D.Y * Seno(Theta);
    if (Recta->LimitarCarrera) e = std::max(Recta->CarreraMin, std::min(e, Recta->CarreraMax));
    SetPosicion(0, e);
    return;
  }
  auto* Eslabon = dynamic_cast<TEslabon*>(Nodo->GetDatos());
  TNodoArbol* NodoOrigen = Eslabon ? Eslabon->GetNodoOrigen() : nullptr;
  auto* Origen = NodoOrigen ? dynamic_cast<TPunto*>(NodoOrigen->GetDatos()) : nullptr;
  if (!Origen) return;
  const TVector D = VectorEntrePuntos(Origen->GetPosicion(0), P);
  // The angle component of D's polar form becomes the rotary position.
  SetPosicion(0, VectorPolarXY(D.X, D.Y).Y);
}

void TEntidadMotora::AgregarMotorizable(TEslabon* Eslabon) {
  if (!Eslabon) return;
  // Duplicates are not checked; IndiceDe finds the first.
  Motorizables.Eslabones.push_back(Eslabon);
  Motorizables.Cambiado();
  ActualizarSeleccion();
}

void TEntidadMotora::QuitarEntidad(TEntidad* Entidad) {
  if (!Entidad) return;
  // The node is dropped when the removed entity is its data or sits at that node, so the motor
  // does not keep it.
  if (Nodo && (Nodo->GetDatos() == Entidad || Entidad->GetNodo() == Nodo)) Nodo = nullptr;
  const int i = Motorizables.IndiceDe(Entidad);
  if (i >= 0) {
    Motorizables.Eslabones.erase(Motorizables.Eslabones.begin() + i);
    Motorizables.Cambiado();
  }
  // Runs even with no match, because clearing Nodo above changes the selection as well.
  ActualizarSeleccion();
}

void TEntidadMotora::Escribir(TFicheroDatos& Fichero) const {
  const TEntidad* Eslabon = Nodo ? Nodo->GetDatos() : nullptr;
  // With no motor nothing is written, and Leer then finds no section and clears the node.
  if (!Eslabon) return;
  Real Posicion = 0, Velocidad = 0, Aceleracion = 0, Incremento = 0;
  if (EsRotativo()) {
    const auto* Direccion = dynamic_cast<const TDireccion*>(Eslabon);
    if (!Direccion) return;
    // The angle is stored in degrees. Leer converts only Posicion back, and only for a rotary
    // motor.
    Posicion = RadianesAGrados(Direccion->GetAngulo(0));
    Velocidad = Direccion->GetVelocidadAngular(0);
    Aceleracion = Direccion->GetAceleracionAngular(0);
    // The increment comes from the defaults, since the link holds none.
    Incremento = DefectoRotativo.Incremento;
  } else {
    const auto* Deslizadera = dynamic_cast<const InterfazDeslizadera*>(Eslabon);
    if (!Deslizadera) return;
    Posicion = Deslizadera->GetPosicionRelativa(0);
    Velocidad = Deslizadera->GetVelocidadRelativa(0);
    Aceleracion = Deslizadera->GetAceleracionRelativa(0);
    Incremento = DefectoLineal.Incremento;
  }
  Fichero.SeleccionarSeccion(SeccionMotor);
  // This full name is what Leer looks up with BuscarNodoPorNombre.
  Fichero.EscribirTexto("Tipo Entidad", Eslabon->GetNombreCompleto());
  Fichero.EscribirReal("Posición", Posicion);
  Fichero.EscribirReal("Velocidad", Velocidad);
  Fichero.EscribirReal("Aceleración", Aceleracion);
  Fichero.EscribirReal("Incremento", Incremento);
}

bool TEntidadMotora::Leer(TFicheroDatos& Fichero, TArbolMecanismo& Arbol) {
  if (!Fichero.FicheroIni().ExisteSeccion(SeccionMotor)) {
    // A mechanism saved without motor.
    SetNodo(nullptr);
    return true;
  }
  Fichero.SeleccionarSeccion(SeccionMotor);
  TNodoArbol* Encontrado = nullptr;
  // For a link that is not found or cannot be motorized, the node is cleared, the read is marked
  // faulty, and the return value says only whether the name was found.
  const bool Nombrado = BuscarNodoPorNombre(Arbol, Fichero.LeerTexto("Tipo Entidad"), Encontrado);
  if (!EsNodoMotorizable(Encontrado)) {
    // A link that cannot drive the mechanism would mark groups solved that never were.
    SetNodo(nullptr);
    Fichero.AnularLecturaCorrecta();
    return Nombrado;
  }
  SetNodo(Encontrado);
  // Each value by the rule of the motor boxes: one they would refuse, or a
  // key with no number, keeps what the motor held and costs no other value.
  TValoresMotor& Defecto = GetDefecto();
  // Taken after SetNodo, so it follows the node just read.
  const bool Rotativo = EsRotativo();
  const auto Leer = [&Fichero](std::string_view Clave, Real& Valor, bool Grados) {
    const Real v = Fichero.LeerRealONaN(Clave);
    Real Tecleado = 0;
    // The NaN from a key with no number fails the same check the boxes use. The failing value is
    // then kept unchanged and the read is flagged, but the keys after it are still read.
    if (!LeerValorEditado(TextoReal(v), false, Tecleado)) {
      Fichero.AnularLecturaCorrecta();
      return;
    }
    Valor = Grados ? GradosARadianes(v) : v;
  };
  Leer("Posición", Defecto.Posicion, Rotativo);
  Leer("Velocidad", Defecto.Velocidad, false);
  Leer("Aceleración", Defecto.Aceleracion, false);
  Leer("Incremento", Defecto.Incremento, false);
  return true;
}

TEntidadMotora& EntidadMotora() {
  // A function-local static, built on the first call and shared by every caller.
  static TEntidadMotora Motor;
  return Motor;
}
