#pragma once
// The base of every dyad: a two-link group hung on points (or links) that
// belong elsewhere. Under each attachment the tree holds a back-reference
// node whose data is the dyad; the attached entity is that node's parent's.
#include "UnTMecanismo.h"

class TDiada : public TMecanismo {
 public:
  // No attachments yet.
  TDiada(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  // The back-references no longer point to the dyad.
  ~TDiada() override;

  // The back-reference nodes under attachments A and B (not owned); a fixed
  // dyad has no B.
  TNodoArbol* NodoEnlaceA = nullptr;
  TNodoArbol* NodoEnlaceB = nullptr;

  // The attached entities, or nullptr.
  TEntidad* GetEntidadEnlaceA() const;
  TEntidad* GetEntidadEnlaceB() const;

  // The group keys, then "Enlace(A)" and "Enlace(B)": the attached entities'
  // full names, for the attachments that exist.
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  // The group's number: "1" for the first dyad.
  std::string GetNombre() const override;
  std::string GetNombreCompleto() const override;
  // The attached entities first (the deeper attachment first), then the dyad.
  void Recolectar(TListaEntidad& Lista) override;
  // An attachment whose entity goes is forgotten with its back-reference.
  void OlvidarEntidad(TEntidad* Entidad) override;

  // A dyad carries no motor.
  void MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                          bool CinematicaValida) override;
  void EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo) override;
  // Asked to solve from its own link, a dyad cannot: NoMontable.
  bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                 bool CinematicaValida) override;
  void ResolverFuerzasInversa(int Posicion, TNodoArbol* Nodo) override;
  // LocalizarNodos; a fixed dyad is motorisable when what it hangs on is.
  void InicializarEstructura() override;

  // The vector from the root mechanism's reference point to the dyad's own.
  void DibujarVectorReferencia(TLienzo& Lienzo, int Posicion, TColores Color);
};
