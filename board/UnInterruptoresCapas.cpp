/*
 * Maps each graphic layer to a pair of plain function pointers that read and write one Boolean
 * display flag on an entity. The flag is reached by dynamic_cast to the class or interface that
 * owns it. Construir fills one table indexed by layer, and Interruptores builds it once on first
 * use. InterruptorDe turns out-of-range layers, polygon layers and layers with no entry into "no
 * switch", which the two public functions pass on. A read reports whether the entity's class has
 * the flag, and a write does nothing when the cast fails.
 */
#include "UnInterruptoresCapas.h"

#include <array>

#include "UnInterfacesEntidad.h"
#include "UnTEntidadElemental.h"
#include "UnTEntidadMecanica.h"
#include "UnTEslabon.h"
#include "UnTMecanismo.h"
#include "UnTPuntoExtremo.h"

namespace {

// One switch: Leer answers false when the entity has no such flag.
struct TInterruptor {
  // Leer sets V only when the cast succeeds, so on false the caller's value is left as it was.
  bool (*Leer)(const TEntidad&, bool&) = nullptr;
  void (*Escribir)(TEntidad&, bool) = nullptr;
};

// A Boolean field of class T.
template <typename T, bool T::*Campo>
constexpr TInterruptor DeCampo() {
  // The member is a template argument, not a capture, so the lambdas stay captureless and convert
  // to TInterruptor's plain function pointers; each instantiation gets its own pair.
  return {[](const TEntidad& E, bool& V) {
            // A pointer dynamic_cast gives null instead of throwing when E is not a T; that null
            // is the "entity has no such flag" answer.
            const auto* p = dynamic_cast<const T*>(&E);
            if (p) V = p->*Campo;
            return p != nullptr;
          },
          [](TEntidad& E, bool V) {
            if (auto* p = dynamic_cast<T*>(&E)) p->*Campo = V;
          }};
}

// Entry I of a Boolean array field of class T.
template <typename T, std::array<bool, 5> T::*Campo, int I>
constexpr TInterruptor DeLista() {
  return {[](const TEntidad& E, bool& V) {
            const auto* p = dynamic_cast<const T*>(&E);
            if (p) V = (p->*Campo)[I];
            return p != nullptr;
          },
          [](TEntidad& E, bool V) {
            if (auto* p = dynamic_cast<T*>(&E)) (p->*Campo)[I] = V;
          }};
}

// A getter and setter pair of interface or class T.
template <typename T, bool (T::*Get)() const, void (T::*Set)(bool)>
constexpr TInterruptor DeMetodos() {
  // T may be an interface such as InterfazReaccion; dynamic_cast can reach it from TEntidad when
  // the entity's dynamic type derives from both.
  return {[](const TEntidad& E, bool& V) {
            const auto* p = dynamic_cast<const T*>(&E);
            if (p) V = (p->*Get)();
            return p != nullptr;
          },
          [](TEntidad& E, bool V) {
            if (auto* p = dynamic_cast<T*>(&E)) (p->*Set)(V);
          }};
}

// The shape of a link (layer 5).
constexpr TInterruptor FormaDibujable() {
  // The flag lives in the object GetForma returns rather than in the link itself, so no member
  // pointer of TEslabon can name it and DeCampo does not apply.
  return {[](const TEntidad& E, bool& V) {
            const auto* p = dynamic_cast<const TEslabon*>(&E);
            if (p) V = p->GetForma().Dibujable;
            return p != nullptr;
          },
          [](TEntidad& E, bool V) {
            if (auto* p = dynamic_cast<TEslabon*>(&E)) p->GetForma().Dibujable = V;
          }};
}

// Layer 60: the applied force of a point, the element force of a spring or damper.
constexpr TInterruptor FuerzaExterna() {
  return {[](const TEntidad& E, bool& V) {
            // A TPuntoExtremo is tested first, so it answers with FuerzaExternaVisible even if it
            // is also a TEntidadElemental; the writer tests in the same order, so both sides touch
            // the same flag.
            if (const auto* p = dynamic_cast<const TPuntoExtremo*>(&E)) {
              V = p->FuerzaExternaVisible;
              return true;
            }
            const auto* e = dynamic_cast<const TEntidadElemental*>(&E);
            if (e) V = e->GetFuerzaVisible();
            return e != nullptr;
          },
          [](TEntidad& E, bool V) {
            if (auto* p = dynamic_cast<TPuntoExtremo*>(&E))
              p->FuerzaExternaVisible = V;
            else if (auto* e = dynamic_cast<TEntidadElemental*>(&E))
              e->SetFuerzaVisible(V);
          }};
}

using M = TEntidadMecanica;
using L = TEslabon;
using P = TPuntoExtremo;
using Elem = TEntidadElemental;

std::array<TInterruptor, NumeroCapas> Construir() {
  // T{} value-initialises every entry, so a layer not set below keeps a null Leer and reads as
  // having no switch.
  std::array<TInterruptor, NumeroCapas> T{};
  // One switch can serve several layers, and those layers then share a flag: with the next lines,
  // turning off cgPuntos for an entity also hides it under cgEslabones and cgElementosDinamicos.
  auto Poner = [&T](std::initializer_list<TCapaGrafica> Capas, TInterruptor I) {
    for (TCapaGrafica C : Capas) T[static_cast<std::size_t>(C)] = I;
  };
  Poner({cgFijas}, DeCampo<Elem, &Elem::SimboloDibujable>());
  Poner({cgEslabones, cgPuntos, cgElementosDinamicos}, DeCampo<Elem, &Elem::Dibujable>());
  Poner({cgLeyendasPuntos, cgLeyendasEslabones}, DeCampo<Elem, &Elem::EtiquetaDibujable>());
  Poner({cgVectoresEcuacionCierre}, DeCampo<TMecanismo, &TMecanismo::VectoresLazoVisibles>());
  Poner({cgExpresionesEcuacionCierre}, DeCampo<TMecanismo, &TMecanismo::EcuacionLazoVisible>());
  Poner({cgFormas}, FormaDibujable());
  // Entries 0 to 4 of VisibleEnCapa go, in order, to positions, velocities, then total, tangential
  // and normal accelerations; links use entries 0 to 2 of their own array, and points all five of
  // theirs.
  Poner({cgPosiciones}, DeLista<M, &M::VisibleEnCapa, 0>());
  Poner({cgVelocidades}, DeLista<M, &M::VisibleEnCapa, 1>());
  Poner({cgAcelTotales}, DeLista<M, &M::VisibleEnCapa, 2>());
  Poner({cgAcelTangenciales}, DeLista<M, &M::VisibleEnCapa, 3>());
  Poner({cgAcelNormales}, DeLista<M, &M::VisibleEnCapa, 4>());
  Poner({cgPosicionesAngulares}, DeLista<L, &L::VisibleEnCapaEslabon, 0>());
  Poner({cgVelocidadesAngulares}, DeLista<L, &L::VisibleEnCapaEslabon, 1>());
  Poner({cgAceleracionesAngulares}, DeLista<L, &L::VisibleEnCapaEslabon, 2>());
  Poner({cgTrayectorias}, DeLista<P, &P::VisibleEnCapaPunto, 0>());
  Poner({cgHodografasVel}, DeLista<P, &P::VisibleEnCapaPunto, 1>());
  Poner({cgHodografasAcelTotal}, DeLista<P, &P::VisibleEnCapaPunto, 2>());
  Poner({cgHodografasAcelTang}, DeLista<P, &P::VisibleEnCapaPunto, 3>());
  Poner({cgHodografasAcelNorm}, DeLista<P, &P::VisibleEnCapaPunto, 4>());
  // Centres of instantaneous rotation and the cgCIGs layer share CIRVisible, so they switch
  // together per entity.
  Poner({cgCIGs, cgCIRsAbsolutos}, DeCampo<M, &M::CIRVisible>());
  Poner({cgRadiosInstantaneos}, DeCampo<P, &P::RadioInstantaneoVisible>());
  Poner({cgCDGs}, DeCampo<L, &L::CdgVisible>());
  Poner({cgRectasKennedy}, DeCampo<L, &L::RectaKennedy>());
  Poner({cgCIRsRelativos}, DeCampo<L, &L::CIRRelativo>());
  Poner({cgFuerzasInternasPuntos, cgFuerzasInternasEslabones},
        DeCampo<M, &M::FuerzasInternasVisibles>());
  Poner({cgParesInercia}, DeCampo<L, &L::ParInerciaVisible>());
  Poner({cgParesExternos}, DeCampo<L, &L::MomentoExternoVisible>());
  Poner({cgRuletasFijasPuntos, cgRuletasFijasEslabones}, DeCampo<M, &M::RuletaFijaVisible>());
  Poner({cgRuletasFijasRelativas}, DeCampo<L, &L::RuletaFijaRelativaVisible>());
  Poner({cgRuletasMovilesPuntos, cgRuletasMovilesEslabones}, DeCampo<M, &M::RuletaMovilVisible>());
  Poner({cgRuletasMovilesRelativas}, DeCampo<L, &L::RuletaMovilRelativaVisible>());
  Poner({cgCurvasFuerzasInternasPuntos, cgCurvasFuerzasInternasEslabones},
        DeCampo<M, &M::CurvaFuerzaVisible>());
  Poner({cgCurvasFuerzasExternas},
        DeMetodos<Elem, &Elem::GetTrazaVisible, &Elem::SetTrazaVisible>());
  Poner({cgVectoresPuntos},
        DeMetodos<P, &P::GetVectorPosicionVisible, &P::SetVectorPosicionVisible>());
  Poner({cgExpresionesPuntos},
        DeMetodos<P, &P::GetExpresionPosicionVisible, &P::SetExpresionPosicionVisible>());
  Poner({cgPoligonosFuerzasPuntos, cgPoligonosFuerzasEslabones},
        DeCampo<M, &M::PoligonoFuerzasVisible>());
  // The reaction layers go through an interface, so any entity class implementing InterfazReaccion
  // gets these switches.
  Poner({cgReacciones}, DeMetodos<InterfazReaccion, &InterfazReaccion::GetReaccionVisible,
                                  &InterfazReaccion::SetReaccionVisible>());
  Poner({cgCurvasReacciones},
        DeMetodos<InterfazReaccion, &InterfazReaccion::GetCurvaReaccionVisible,
                  &InterfazReaccion::SetCurvaReaccionVisible>());
  Poner({cgFuerzasInercia},
        DeMetodos<InterfazFuerzaInercia, &InterfazFuerzaInercia::GetFuerzaInerciaVisible,
                  &InterfazFuerzaInercia::SetFuerzaInerciaVisible>());
  Poner({cgFuerzasExternas}, FuerzaExterna());
  return T;
}

const std::array<TInterruptor, NumeroCapas>& Interruptores() {
  // A function-local static is initialised once, on the first call, and that initialisation is
  // thread-safe in C++11 and later.
  static const std::array<TInterruptor, NumeroCapas> T = Construir();
  return T;
}

const TInterruptor* InterruptorDe(TCapaGrafica Capa) {
  // The range test must come before indexing the table; polygon layers get no switch even if
  // Construir had set an entry for them.
  if (Capa < 0 || Capa >= NumeroCapas || EsCapaPoligono(Capa)) return nullptr;
  const TInterruptor& I = Interruptores()[static_cast<std::size_t>(Capa)];
  // Only Leer is tested, because every entry Construir sets fills Leer and Escribir together.
  return I.Leer ? &I : nullptr;
}

}  // namespace

bool LeerInterruptorCapa(TCapaGrafica Capa, const TEntidad& Entidad, bool& Valor) {
  const TInterruptor* I = InterruptorDe(Capa);
  // Short-circuits, so Valor is untouched both for a layer with no switch and for an entity whose
  // class lacks the flag.
  return I && I->Leer(Entidad, Valor);
}

void EscribirInterruptorCapa(TCapaGrafica Capa, TEntidad& Entidad, bool Valor) {
  // Without a switch this is a no-op, matching a false from LeerInterruptorCapa.
  if (const TInterruptor* I = InterruptorDe(Capa)) I->Escribir(Entidad, Valor);
}
