/*
 * Implements the rigid link: its editor rows, its keys in the mechanism file, the chain to a
 * previous link found through the tree, its loads and joint forces for the force step, its instant
 * centre, and its outline and force drawings. FuerzaAplicada and MomentoAplicado are shared by all
 * positions, so ReiniciarPosicion clears them before AplicarCarga adds up the loads of one
 * position and the force kernels read them. A chained link sends state, origin, hit testing,
 * naming and drawing back to its previous link. ActualizarContornoEslabon builds the vertex list
 * that DibujarContorno later maps into the position, velocity or acceleration image.
 */
#include "UnTEslabon.h"

#include <algorithm>
#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnCodigoEntidad.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnNombres.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTFicheroDatos.h"
#include "UnTMecanismo.h"
#include "UnTrigonometria.h"
#include "UnTPuntoExtremo.h"
#include "UnTextoPropiedades.h"

namespace {

// Half the sweep of the moment arcs, pi/5 on each side of the link angle.
constexpr Real SemiArcoMomento = Pi / 5;
// Radius of the moment arcs, in pixels.
constexpr int RadioArcoMomento = 32;

// Visits only the direct children of Nodo that have the coupler-point code and hold a
// TPuntoExtremo. A null node visits nothing.
template <typename TAccion>
void ParaCadaPuntoAsociado(const TNodoArbol* Nodo, TAccion Accion) {
  if (!Nodo) return;
  for (TNodoArbol* H = Nodo->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
    if (H->GetCodigo() != codigoPuntoAsociado) continue;
    if (auto* P = Como<TPuntoExtremo>(H->GetDatos())) Accion(*P);
  }
}

// World coordinates to the board's integer pixel point, going through MundoAPixel.
TPuntoEntero PuntoPizarra(TVector Mundo) {
  return VectorAPunto(MundoAPixel(Mundo));
}

}  // namespace

// Registers the link's class bit so that Como<TEslabon> finds it, then builds the pattern of the
// new shape. LeerDatos rebuilds that pattern after it reads the shape keys.
TEslabon::TEslabon(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TDireccion(Owner, Numero, Nodo),
      FuerzaEnlace(std::make_unique<TFuerzaEnlace>()),
      Forma(std::make_unique<TForma>()) {
  AgregarClase(Clase);
  ConstruirPatronForma(*Forma);
}

TEslabon::~TEslabon() = default;

// --- Editor rows ------------------------------------------------------------------------

int TEslabon::GetNumeroPropiedades() const {
  return 4;
}

// Row 3 and row 4 each have their own type code; rows 1 and 2, and any other index, get type 1.
int TEslabon::GetTipoPropiedad(int Indice) const {
  switch (Indice) {
    case 3:
      return 0;
    case 4:
      return 6;
    default:
      return 1;
  }
}

std::string TEslabon::GetNombrePropiedad(int Indice, int) const {
  switch (Indice) {
    case 1:
      return "Masa";
    case 2:
      return "M.Inercia";
    case 3:
      return "Par Externo";
    case 4:
      return "Punto cdg";
    default:
      return "";
  }
}

std::string TEslabon::GetValorPropiedad(int Indice, int) const {
  switch (Indice) {
    case 1:
      return TextoReal(Masa);
    case 2:
      return TextoReal(MomentoInercia);
    case 3:
      return TextoReal(MomentoExterno);
    case 4:
      return PuntoCdg ? PuntoCdg->GetNombreCompleto() : std::string();
    default:
      return "";
  }
}

// The centre-of-gravity row is chosen from the editor's menu, which sets PuntoCdg itself.
void TEslabon::SetValorPropiedad(int Indice, int, const std::string& Texto) {
  // Row 4 and any row outside 1..3 are ignored here.
  if (Indice < 1 || Indice > 3) return;
  const Real Valor = RealDeTexto(Texto);
  if (Indice == 1)
    Masa = Valor;
  else if (Indice == 2)
    MomentoInercia = Valor;
  else
    MomentoExterno = Valor;
}

// --- Entity --------------------------------------------------------------------------------

void TEslabon::SetNumeroPosiciones(int N) {
  // The joint-force array is resized together with the base records, so both always cover the same
  // positions.
  FuerzaEnlace->SetNumeroPosiciones(N);
  TDireccion::SetNumeroPosiciones(N);
}

std::size_t TEslabon::BytesPorPosicion() const {
  return FuerzaEnlace->BytesPorPosicion() + TDireccion::BytesPorPosicion();
}

void TEslabon::EscribirDatos(TFicheroDatos& Fichero) const {
  TDireccion::EscribirDatos(Fichero);
  Fichero.EscribirReal("Masa", Masa);
  Fichero.EscribirReal("Momento de Inercia", MomentoInercia);
  Fichero.EscribirReal("Momento Externo", MomentoExterno);
  Fichero.EscribirBooleano("CIR Relativo", CIRRelativo);
  Fichero.EscribirBooleano("Recta Kennedy", RectaKennedy);
  Fichero.EscribirEntero("Tipo Forma", Forma->Indice);
  Fichero.EscribirBooleano("Forma Dibujable", Forma->Dibujable);
  Fichero.EscribirEntero("Color Propio Forma", Forma->ColorPropio);
  Fichero.EscribirEntero("Transparencia", Forma->Transparencia);
  Fichero.EscribirBooleano("Color Común de Formas", Forma->ColorComun);
  // The index alone reads back as a free shape.
  if (Forma->Tipo == 0) Fichero.EscribirBooleano("Forma Predefinida", true);
}

void TEslabon::LeerDatos(TFicheroDatos& Fichero) {
  TDireccion::LeerDatos(Fichero);
  Masa = Fichero.LeerRealONaN("Masa");
  MomentoInercia = Fichero.LeerRealONaN("Momento de Inercia");
  MomentoExterno = Fichero.LeerRealONaN("Momento Externo");
  CIRRelativo = Fichero.LeerBooleano("CIR Relativo");
  RectaKennedy = Fichero.LeerBooleano("Recta Kennedy");
  // A missing shape key keeps the value the shape already has.
  Forma->Indice = Fichero.LeerEnteroOPrevio("Tipo Forma", Forma->Indice);
  Forma->Dibujable = Fichero.LeerBooleano("Forma Dibujable");
  const int Color = Fichero.LeerEnteroOPrevio("Color Propio Forma", Forma->ColorPropio);
  // A colour that fails EsColorValido is replaced by the colour of a new TForma. In the same way,
  // a transparency outside 0..2 falls back to the default.
  Forma->ColorPropio =
      static_cast<std::uint8_t>(EsColorValido(Color) ? Color : TForma{}.ColorPropio);
  const int Transparencia = Fichero.LeerEnteroOPrevio("Transparencia", Forma->Transparencia);
  Forma->Transparencia = static_cast<std::uint8_t>(
      Transparencia >= 0 && Transparencia <= 2 ? Transparencia : TForma{}.Transparencia);
  Forma->ColorComun = Fichero.LeerBooleano("Color Común de Formas");
  // The shape is free unless the predefined flag is read. A predefined index outside
  // 0..NumeroFormasPredefinidas-1 is reset to the default index, and the read is marked as not
  // correct.
  Forma->Tipo = 1;
  if (Fichero.LeerBooleano("Forma Predefinida")) {
    if (Forma->Indice >= 0 && Forma->Indice < NumeroFormasPredefinidas) {
      Forma->Tipo = 0;
    } else {
      Forma->Indice = TForma{}.Indice;
      Fichero.AnularLecturaCorrecta();
    }
  }
  // Must come after every shape field is read, because the pattern is built from them.
  ConstruirPatronForma(*Forma);
}

std::string TEslabon::GetNombre() const {
  return NombreNumero(GetIndice());
}

void TEslabon::SetEstado(int Valor) {
  TDireccion::SetEstado(Valor);
  // Recurses backwards along the chain, so every earlier chained link takes the same state.
  if (TEslabon* Previo = GetEslabonPrevio()) Previo->SetEstado(Valor);
}

void TEslabon::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                              bool Bloqueada) {
  TDireccion::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  // The instant centre needs a valid position and kinematics. Without them, the CIR record of that
  // position is left as it was.
  if (PosicionValida && CinematicaValida && !Bloqueada) CalcularCIR(Posicion);
}

void TEslabon::ReiniciarPosicion(int Posicion, bool Valor) {
  TDireccion::ReiniciarPosicion(Posicion, Valor);
  // The loads are not stored per position. Without this clear, AplicarCarga would add the new
  // position's loads to the previous position's.
  AnularVector(FuerzaAplicada);
  AnularReal(MomentoAplicado);
  FuerzaEnlace->AnularFuerza(Posicion);
}

void TEslabon::OlvidarEntidad(TEntidad* Entidad) {
  TDireccion::OlvidarEntidad(Entidad);
  if (static_cast<TEntidad*>(PuntoCdg) == Entidad) PuntoCdg = nullptr;
  if (FuerzaEnlace->EntidadEnlace == Entidad) FuerzaEnlace->EntidadEnlace = nullptr;
  // Outline vertices of the forgotten point are removed, so DibujarContorno and ImagenContorno no
  // longer read it.
  std::erase_if(Contorno, [Entidad](const VerticeContorno& V) {
    return static_cast<TEntidad*>(V.Punto) == Entidad;
  });
}

// --- Tree relations -------------------------------------------------------------------------

TNodoArbol* NodoEslabonPrevio(const TEslabon& Eslabon) {
  // Each missing step (no node, no parent, no previous sibling) gives nullptr.
  const TNodoArbol* N = Eslabon.GetNodo();
  const TNodoArbol* Padre = N ? N->GetPadre() : nullptr;
  const TNodoArbol* Anterior = Padre ? Padre->GetAnteriorHermano() : nullptr;
  return Anterior ? Anterior->GetPrimerHijo() : nullptr;
}

TEslabon* TEslabon::GetEslabonPrevio() const {
  if (!EncadenadoPrevio) return nullptr;
  const TNodoArbol* N = NodoEslabonPrevio(*this);
  auto* Previo = N ? Como<TEslabon>(N->GetDatos()) : nullptr;
  // A previous node whose first child is this same link counts as no previous link. Otherwise
  // SetEstado, CalcularCargas and Dibujar would call themselves without end.
  return Previo == this ? nullptr : Previo;
}

TEslabon* TEslabon::GetEslabonPrevioActivo() const {
  TEslabon* Previo = GetEslabonPrevio();
  return Previo && !Previo->GetNula() ? Previo : nullptr;
}

TNodoArbol* TEslabon::GetNodoOrigen() const {
  // Recursive: a run of switched-off links is passed through until a link that is on gives its
  // parent node. For example, with A off before B, B takes A's origin node.
  if (const TEslabon* Previo = GetEslabonPrevio(); Previo && Previo->GetNula())
    return Previo->GetNodoOrigen();
  return Nodo ? Nodo->GetPadre() : nullptr;
}

TNodoArbol* TEslabon::GetNodoOrigenEfectivo() const {
  // Unlike GetNodoOrigen, this takes the previous link's origin even when that link is on.
  if (const TEslabon* Previo = GetEslabonPrevio()) return Previo->GetNodoOrigen();
  return GetNodoOrigen();
}

TPunto* TEslabon::GetPuntoOrigen() const {
  const TNodoArbol* N = GetNodoOrigen();
  return N ? Como<TPunto>(N->GetDatos()) : nullptr;
}

InterfazDeslizadera* TEslabon::GetDeslizadera() const {
  // The flag separates a lookup that found no slider (nullptr) from a lookup not yet made. The
  // const_cast is there because dynamic_cast is asked for a non-const interface pointer.
  if (!DeslizaderaBuscada) {
    Deslizadera = dynamic_cast<InterfazDeslizadera*>(const_cast<TEslabon*>(this));
    DeslizaderaBuscada = true;
  }
  return Deslizadera;
}

bool TEslabon::GetNula() const {
  return false;
}

void TEslabon::SetNula(bool) {}

TNodoArbol* TEslabon::GetNodoRecta() const {
  return nullptr;
}

Real TEslabon::GetDesfase() const {
  return 0;
}

Real TEslabon::GetAnguloGuia(int Posicion) const {
  return GetAngulo(Posicion);
}

void TEslabon::DibujarVectoresDeslizaderaMovilAng(TLienzo&, int, int, TColores, bool) {}

void TEslabon::GetExtremoLocal(int i, VerticeContorno& Registro) const {
  // Only end 0 is filled. For i = 1 the record is left as the caller made it, which
  // ActualizarContornoEslabon then drops because it has no point.
  if (i != 0) return;
  Registro.Punto = GetPuntoOrigen();
  Registro.Polar = TVector{};
  Registro.Local = TVector{};
}

// --- Joint forces and loads -------------------------------------------------------------------

void TEslabon::SetFuerzaEnlace(int Posicion, TNodoArbol* NodoEnlace, const TVector& F) {
  FuerzaEnlace->SetFuerza(Posicion, F);
  // A null node also clears the partner. Then DibujarTrayectoria and DibujarFuerzasEnlace draw no
  // partner force.
  FuerzaEnlace->EntidadEnlace = NodoEnlace ? NodoEnlace->GetDatos() : nullptr;
}

TVector TEslabon::GetFuerzaEnlaceEnPunto(int Posicion, const TPunto*) const {
  return GetFuerzaEnlace(Posicion);
}

TVector TEslabon::GetFuerzaInercia(int Posicion) const {
  if (!PuntoCdg) return TVector{};
  // Example: Masa 2 and a centre-of-gravity acceleration of (0, 3) give (0, -6). Without a centre
  // of gravity the result is zero.
  return MultiplicarVector(PuntoCdg->GetAceleracion(Posicion), -Masa);
}

Real TEslabon::GetParInercia(int Posicion) const {
  return -GetAceleracionAngular(Posicion) * MomentoInercia;
}

void TEslabon::AplicarCarga(int Posicion, TVector P, TVector F) {
  // Example: G at (0, 0), P at (1, 0), F = (0, 2) gives FuerzaAplicada += (0, 2) and
  // MomentoAplicado += (1, 0) x (0, 2) = 2. Posicion is used only to place G.
  FuerzaAplicada = SumarVectores(FuerzaAplicada, F);
  // The force kernels need a centre of gravity; without one only the force counts.
  if (PuntoCdg)
    MomentoAplicado += ProductoVectorial(VectorEntrePuntos(PuntoCdg->GetPosicion(Posicion), P), F);
}

void TEslabon::ResolverDiadasQueCargan(int Posicion, const TNodoArbol* NodoPunto) {
  if (!NodoPunto) return;
  for (TNodoArbol* H = NodoPunto->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
    if (!EsReferenciaDiadaCinematica(H->GetCodigo())) continue;
    auto* Diada = Como<TMecanismo>(H->GetDatos());
    // Only dyads that name this link as their loaded carrier and are not blocked at this position
    // are solved. They receive this link's own node.
    if (Diada && Diada->GetPortadorCargado() == this && !Diada->GetBloqueada(Posicion))
      Diada->ResolverDinamica(Posicion, Nodo);
  }
}

void TEslabon::CalcularCargas(int Posicion) {
  // The link is marked first. Then the coupler points not yet valid pass their loads on, then the
  // dyads hung on the origin point, and last the previous chained link repeats the same steps.
  MarcarDinamicaValida(Posicion);
  ParaCadaPuntoAsociado(Nodo, [Posicion](TPuntoExtremo& P) {
    if (!P.GetDinamicaValida(Posicion)) P.PropagarDinamica(Posicion, P.GetNodoPortador());
  });
  ResolverDiadasQueCargan(Posicion, GetNodoOrigen());
  if (TEslabon* Previo = GetEslabonPrevio()) Previo->CalcularCargas(Posicion);
}

void TEslabon::PropagarResolucion(int Posicion, bool PosicionValida, bool CinematicaValida,
                                  bool Bloqueada) {
  if (!Nodo) return;
  // Coupler points and dyad references under the link's node receive the same flags the link was
  // marked with.
  for (TNodoArbol* H = Nodo->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
    const int Codigo = H->GetCodigo();
    if (Codigo == codigoPuntoAsociado) {
      if (auto* P = Como<TPuntoExtremo>(H->GetDatos()))
        P->ResolverAsociado(Posicion, PosicionValida, CinematicaValida, Bloqueada);
    } else if (EsReferenciaDiadaCinematica(Codigo)) {
      if (auto* Diada = Como<TMecanismo>(H->GetDatos()))
        Diada->Resolver(Posicion, Nodo, PosicionValida, CinematicaValida, Bloqueada);
    }
  }
}

void TEslabon::CalcularCIR(int Posicion) {
  TCIRPosicion& C = CIRs[Posicion];
  // A blocked position gets a finite CIR at the origin of world coordinates and a zero local CIR.
  if (GetBloqueada(Posicion)) {
    C.EnInfinito = false;
    C.CIR = TVector{};
    SetCIRLocal(Posicion, TVector{});
    return;
  }
  const TPunto* Origen = GetPuntoOrigen();
  const TVector VO = Origen ? Origen->GetVelocidad(Posicion) : TVector{};
  const Real W = GetVelocidadAngular(Posicion);
  // Iguales(0, W) treats a near-zero angular velocity as pure translation; the CIR is then at
  // infinity and C.CIR is not written.
  C.EnInfinito = Iguales(0, W);
  if (C.EnInfinito) {
    // A translating link: the direction across the velocity.
    AnotarCIRLocal(Posicion, TPolarPendiente::Traslacion, VO);
    return;
  }
  // R is the origin's velocity turned a quarter turn and divided by W. Its length is |VO|/|W|, so
  // |VO| = 2 and W = 0.5 put the CIR 4 units from the origin point.
  const TVector R = MultiplicarVector(PerpendicularVector(VO), 1 / W);
  AnotarCIRLocal(Posicion, TPolarPendiente::Eslabon, R, GetAngulo(Posicion));
  C.CIR = SumarVectores(Origen ? Origen->GetPosicion(Posicion) : TVector{}, R);
}

// --- Outline
// ---------------------------------------------------------------------------------------

namespace {

// Appends the vertices of Lista to C after the anchor C[Ancla] as a convex
// chain turning left; returns the index of the last vertex written.
std::size_t RecorrerCadena(std::vector<VerticeContorno>& C, std::size_t Ancla,
                           const std::vector<VerticeContorno>& Lista) {
  // An empty list writes nothing and returns the anchor, so the next chain starts right after it.
  if (Lista.empty()) return Ancla;
  auto Giro = [&C](std::size_t a, std::size_t b, const VerticeContorno& s) {
    return ProductoVectorial(VectorEntrePuntos(C[a].Local, C[b].Local),
                             VectorEntrePuntos(C[a].Local, s.Local));
  };
  std::size_t k = Ancla;
  C[k + 1] = Lista.front();
  for (std::size_t i = 1; i < Lista.size(); ++i) {
    const VerticeContorno& s = Lista[i];
    // A left turn or a straight line (cross product >= 0) keeps the last vertex and moves on.
    // Example with anchor (0,0): (1,0) then (2,1) gives cross 1, so both stay.
    if (Giro(k, k + 1, s) >= 0) {
      ++k;
    } else {
      while (k > Ancla && Giro(k - 1, k, s) < 0) --k;
    }
    C[k + 1] = s;
  }
  return k + 1;
}

}  // namespace

void ActualizarContornoEslabon(TEslabon& Eslabon) {
  std::vector<VerticeContorno> Arriba;
  std::vector<VerticeContorno> Abajo;
  // Every coupler point takes its local cartesian vertex from relative position 0. Those with an
  // angle below pi go above; the rest go below and are sorted by relative position 1.
  ParaCadaPuntoAsociado(Eslabon.GetNodo(), [&](TPuntoExtremo& P) {
    VerticeContorno V;
    const TVector P0 = P.GetPosicionRelativa(0);
    V.Local = PolarACartesiano(P0);
    V.Punto = &P;
    if (P0.Y < Pi) {
      V.Polar = P0;
      Arriba.push_back(V);
    } else {
      V.Polar = P.GetPosicionRelativa(1);
      Abajo.push_back(V);
    }
  });
  auto PorAngulo = [](const VerticeContorno& A, const VerticeContorno& B) {
    return A.Polar.Y < B.Polar.Y;
  };
  // A stable sort keeps points of equal angle in tree order.
  std::stable_sort(Arriba.begin(), Arriba.end(), PorAngulo);
  std::stable_sort(Abajo.begin(), Abajo.end(), PorAngulo);

  // There is room for every point plus both ends. Each chain writes at most one slot per listed
  // vertex after its anchor, so the writes stay inside C.
  std::vector<VerticeContorno> C(Arriba.size() + Abajo.size() + 2);
  // The end point is first, the points above follow, then the origin point, then the points below,
  // so the path goes around the link.
  Eslabon.GetExtremoLocal(1, C[0]);
  std::size_t k = RecorrerCadena(C, 0, Arriba);
  Eslabon.GetExtremoLocal(0, C[k + 1]);
  k = RecorrerCadena(C, k + 1, Abajo);
  // Slots dropped by the chains are cut off the tail.
  C.resize(k + 1);
  // A link class that leaves an end unfilled gives a vertex without a point: it has no place in the
  // outline.
  std::erase_if(C, [](const VerticeContorno& V) { return V.Punto == nullptr; });
  Eslabon.Contorno = std::move(C);
}

TVector TEslabon::ImagenContorno(int Posicion, int Tipo, const VerticeContorno& Vertice) const {
  if (!Vertice.Punto) return TVector{};
  const TVector P = Vertice.Punto->GetPosicion(Posicion);
  // Tipo 0 and any Tipo other than 1 or 2 give the vertex's position.
  if (Tipo != 1 && Tipo != 2) return P;
  const TPunto* O = GetPuntoOrigen();
  const TVector r = O ? VectorEntrePuntos(O->GetPosicion(Posicion), P) : TVector{};
  const Real W = GetVelocidadAngular(Posicion);
  if (Tipo == 1) {
    const TVector V = SumarVectores(O ? O->GetVelocidad(Posicion) : TVector{},
                                    MultiplicarVector(PerpendicularVector(r), W));
    // The velocity is VO + W times r turned a quarter turn, scaled so it draws in the world units
    // of the position board.
    return MultiplicarVector(V, EscalaVelocidad() / EscalaPosicion());
  }
  // alfa n - w^2 r, as r scaled by sqrt(alfa^2 + w^4) and turned by pi minus
  // the angle of (w^2, alfa).
  const Real Alfa = GetAceleracionAngular(Posicion);
  // Example: alfa 0 and w 2 give sqrt(0 + 16) = 4 and a turn of pi - 0. The result is -4r, which
  // is -w^2 r.
  const Real W2 = W * W;
  const TVector Relativa = RotarVector(MultiplicarVector(r, std::sqrt(Alfa * Alfa + W2 * W2)),
                                       Pi - AnguloVector(Vector(W2, Alfa)));
  const TVector A = SumarVectores(O ? O->GetAceleracion(Posicion) : TVector{}, Relativa);
  return MultiplicarVector(A, EscalaAceleracion() / EscalaPosicion());
}

TPuntoEntero TEslabon::PuntoContorno(int Posicion, int Tipo, const VerticeContorno& Vertice) const {
  if (Tipo < 0 || Tipo > 2 || !Vertice.Punto) return TPuntoEntero{};
  return PuntoPizarra(ImagenContorno(Posicion, Tipo, Vertice));
}

void TEslabon::DibujarContorno(TLienzo& Lienzo, int Posicion, int Tipo, TColores ColorLinea,
                               TColores ColorRelleno) {
  std::vector<TPuntoEntero> Puntos;
  Puntos.reserve(Contorno.size());
  for (const VerticeContorno& V : Contorno) {
    if (V.Punto) Puntos.push_back(PuntoContorno(Posicion, Tipo, V));
  }
  // With no vertex that has a point, nothing is drawn.
  if (Puntos.empty()) return;
  DibujarPoligono(Lienzo, Puntos, static_cast<int>(Puntos.size()) - 1, 1, ColorLinea, ColorRelleno,
                  EstiloTransparencia(Forma->Transparencia));
}

// --- Drawing
// ---------------------------------------------------------------------------------------

bool TEslabon::ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const {
  // A link that is not chained never reports a hit from here.
  if (const TEslabon* Previo = GetEslabonPrevioActivo())
    return Previo->ContienePunto(Posicion, Punto, Escala, Tolerancia);
  return false;
}

void TEslabon::Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) {
  // The previous link is drawn first, so this link's outline is drawn over it.
  if (TEslabon* Previo = GetEslabonPrevioActivo())
    Previo->Dibujar(Lienzo, Posicion, ColorLinea, ColorRelleno);
  DibujarContorno(Lienzo, Posicion, 0, ColorLinea, ColorRelleno);
}

void TEslabon::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  if (TEslabon* Previo = GetEslabonPrevioActivo()) Previo->DibujarNombre(Lienzo, Posicion, Color);
}

void TEslabon::DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) {
  // The partner's trace is drawn only when the partner is a point. Positions beyond the
  // joint-force array are not traced.
  if (const auto* Socio = dynamic_cast<const TPunto*>(GetEntidadEnlace())) {
    const TFuerzaEnlace& F = *FuerzaEnlace;
    DibujarTrazaCiclo(
        Lienzo, MundoAPixel(Socio->GetPosicion(Posicion)), [&F](int i) { return F.GetFuerza(i); },
        [&F, Socio](int i) { return i < F.GetNumeroPosiciones() && PosicionTrazable(*Socio, i); },
        Color);
  }
  ParaCadaPuntoAsociado(Nodo, [&](TPuntoExtremo& P) {
    DibujarTrazaCiclo(
        Lienzo, MundoAPixel(P.GetPosicion(Posicion)), [&P](int i) { return P.GetFuerza(i); },
        [&P](int i) { return PosicionTrazable(P, i); }, Color);
  });
}

void TEslabon::DibujarFuerzasEnlace(TLienzo& Lienzo, int Posicion, TColores Color,
                                    bool ConEtiqueta) {
  const std::string Nombre = GetNombre();
  if (const auto* Socio = dynamic_cast<const TPunto*>(GetEntidadEnlace()))
    DibujarVectorFuerza(Lienzo, Socio->GetPosicion(Posicion), GetFuerzaEnlace(Posicion), "f",
                        Socio->GetNombre() + "," + Nombre, Color, ConEtiqueta);
  // A coupler point stores the force on its carrier as the point feels it, so the force on the
  // link is its opposite.
  ParaCadaPuntoAsociado(Nodo, [&](TPuntoExtremo& P) {
    DibujarVectorFuerza(Lienzo, P.GetPosicion(Posicion),
                        OpuestoVector(P.GetFuerzaPortador(Posicion)), "f",
                        P.GetNombre() + "," + Nombre, Color, ConEtiqueta);
  });
}

void TEslabon::DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                              bool ConEtiqueta) {
  const std::string Nombre = GetNombre();
  ParaCadaPuntoAsociado(Nodo, [&](TPuntoExtremo& P) {
    DibujarEslabonPoligono(Lienzo, Punto, OpuestoVector(P.GetFuerzaPortador(Posicion)), "f",
                           P.GetNombre() + "," + Nombre, Color, ConEtiqueta);
  });
  DibujarEslabonPoligono(Lienzo, Punto, GetFuerzaInercia(Posicion), "F", Nombre, Color,
                         ConEtiqueta);
  const TEntidad* Socio = GetEntidadEnlace();
  const TVector F = GetFuerzaEnlace(Posicion);
  // A joint force whose squared length Iguales treats as zero is left out of the polygon.
  if (Socio && !Iguales(0, ProductoEscalar(F, F)))
    DibujarEslabonPoligono(Lienzo, Punto, F, "f", Socio->GetNombre() + "," + Nombre, Color,
                           ConEtiqueta);
}

void TEslabon::DibujarFuerzaInercia(TLienzo& Lienzo, int Posicion, TColores Color,
                                    bool ConEtiqueta) {
  if (!PuntoCdg) return;
  DibujarVectorFuerza(Lienzo, PuntoCdg->GetPosicion(Posicion), GetFuerzaInercia(Posicion), "F",
                      GetNombre(), Color, ConEtiqueta);
}

void TEslabon::DibujarEtiquetaCIR(TLienzo& Lienzo, int, TPuntoEntero Punto, TColores Color) {
  // The label sits to the right of Punto, by the label distance plus one text height.
  DibujarEtiqueta(Lienzo,
                  TPuntoEntero{Punto.X + DistanciaEtiqueta() + AlturaTextoVector(), Punto.Y}, 4,
                  "CIR", std::string("1,").append(GetNombre()), AlturaTextoVector(), Color);
}

void TEslabon::EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad*, int Signo,
                                       bool, bool Sentido, TColores Color) {
  const TEslabon* Previo = GetEslabonPrevioActivo();
  const TPunto* Propio = GetPuntoOrigen();
  const TPunto* OrigenPrevio = Previo ? Previo->GetPuntoOrigen() : nullptr;
  // Without both origin points nothing is written and Punto does not move.
  if (!OrigenPrevio || !Propio) return;
  DibujarTxtMatematico(
      Lienzo, Punto, 4, Color,
      TxtMatematico(static_cast<std::uint8_t>(Signo), "r",
                    OrigenPrevio->GetNombre() + "," + Propio->GetNombre(), EstiloNegrita, ""));
  // Punto moves three label distances to the right or to the left, following Sentido.
  Punto.X += 3 * DistanciaEtiqueta() * SignoDeBooleano(Sentido);
}

void TEslabon::DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad*, bool,
                                     TColores Color) {
  const TEslabon* Previo = GetEslabonPrevioActivo();
  const TPunto* Propio = GetPuntoOrigen();
  const TPunto* OrigenPrevio = Previo ? Previo->GetPuntoOrigen() : nullptr;
  if (!OrigenPrevio || !Propio) return;
  DibujarVectorMatematico(
      Lienzo, MundoAPixel(Propio->GetPosicion(Posicion)),
      MundoAPixel(OrigenPrevio->GetPosicion(Posicion)), Color,
      TxtMatematico(4, "r", OrigenPrevio->GetNombre() + "," + Propio->GetNombre(), EstiloNegrita,
                    ""));
}

void TEslabon::DibujarForma(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                            TColores ColorRelleno) {
  ParaCadaPuntoAsociado(Nodo, [&](TPuntoExtremo& P) {
    DibujarFormaHacia(Lienzo, Posicion, P.GetPosicion(Posicion), ColorLinea, ColorRelleno);
  });
}

void TEslabon::DibujarFormaHacia(TLienzo& Lienzo, int Posicion, TVector Punto, TColores ColorLinea,
                                 TColores ColorRelleno) {
  const TPunto* O = GetPuntoOrigen();
  if (!O) return;
  const TVector Origen = O->GetPosicion(Posicion);
  const TVector D = VectorEntrePuntos(Origen, Punto);
  // Uses the shared default shape, not the link's own Forma. It is stretched from the origin to
  // Punto, with its length and angle taken from D.
  const TForma& F = FormaPorDefecto();
  F.Dibujar(Lienzo, Origen, ColorRelleno, ColorLinea, ModuloVector(D), AnguloVector(D),
            EstiloTransparencia(F.Transparencia));
}

void TEslabon::DibujarMovimientoAngular(TLienzo&, int, int, TColores, bool) {}
void TEslabon::DibujarVelocidades(TLienzo&, int, int, TColores) {}
void TEslabon::DibujarAceleraciones(TLienzo&, int, int, TColores, bool) {}

TConjuntoComponentes TEslabon::GetComponentesDiagrama(int Columna) const {
  // A column outside 0..ColumnasDiagrama-1 reads as the empty set; SetComponentesDiagrama ignores
  // such a column.
  return Columna >= 0 && Columna < ColumnasDiagrama
             ? ComponentesDiagramaEslabon[static_cast<std::size_t>(Columna)]
             : 0;
}

void TEslabon::SetComponentesDiagrama(int Columna, TConjuntoComponentes Conjunto) {
  if (Columna >= 0 && Columna < ColumnasDiagrama)
    ComponentesDiagramaEslabon[static_cast<std::size_t>(Columna)] = Conjunto;
}

// --- Layer drawers
// ---------------------------------------------------------------------------------

void DibujarCdgEslabon(TEslabon& Eslabon, TLienzo& Lienzo, int Posicion, TColores Color) {
  if (Eslabon.PuntoCdg)
    DibujarSimboloCDG(Lienzo, PuntoPizarra(Eslabon.PuntoCdg->GetPosicion(Posicion)), Color);
}

namespace {

// An arc arrow of a moment about the centre of gravity, its middle at Giro
// radians from the link angle, and its label beyond the arc on that side.
void DibujarArcoMomento(TEslabon& Eslabon, TLienzo& Lienzo, int Posicion, TColores Color,
                        bool ConEtiqueta, Real Giro, bool Sentido, const std::string& Texto) {
  if (!Eslabon.PuntoCdg) return;
  const TPuntoEntero C = PuntoPizarra(Eslabon.PuntoCdg->GetPosicion(Posicion));
  const Real Theta = Eslabon.GetAngulo(Posicion) + Giro;
  // The arc spans Theta plus or minus pi/5 at a radius of 32 pixels.
  DibujarFlechaArco(Lienzo, C, Sentido, RadioArcoMomento, Theta - SemiArcoMomento,
                    Theta + SemiArcoMomento, Color);
  if (!ConEtiqueta) return;
  const Real d = DistanciaEtiqueta() + RadioArcoMomento;
  // The label sits one label distance beyond the arc along Theta. Y is subtracted, so angles in
  // (0, pi) move it up the pixel rows.
  DibujarEtiqueta(Lienzo,
                  VectorAPunto(Vector(C.X + d * Coseno(Theta), C.Y - d * Seno(Theta))), 4,
                  Texto, Eslabon.GetNombre(), AlturaTextoVector(), Color);
}

}  // namespace

void DibujarMomentoExterno(TEslabon& Eslabon, TLienzo& Lienzo, int Posicion, TColores Color,
                           bool ConEtiqueta) {
  // A zero or negative moment draws the arc with the same sense (false).
  DibujarArcoMomento(Eslabon, Lienzo, Posicion, Color, ConEtiqueta, 0, Eslabon.MomentoExterno > 0,
                     "M");
}

void DibujarParInercia(TEslabon& Eslabon, TLienzo& Lienzo, int Posicion, TColores Color,
                       bool ConEtiqueta) {
  // Giro pi puts the inertia-torque arc on the side of the centre of gravity opposite the external
  // moment's arc.
  DibujarArcoMomento(Eslabon, Lienzo, Posicion, Color, ConEtiqueta, Pi,
                     Eslabon.GetParInercia(Posicion) > 0, "T");
}
