#include "UnTApoyo.h"

#include "UnAccesoCanvas.h"
#include "UnCodigoEntidad.h"
#include "UnDimensiones.h"
#include "UnNombres.h"
#include "UnTArbolMecanismo.h"

int TApoyo::GetTipoEntidad() const {
  return 7;
}
std::string TApoyo::GetPrefijo() const {
  return "O";
}
std::string TApoyo::GetNombreTipo() const {
  return "Apoyo";
}

TNodoArbol* TApoyo::GetNodoPortador() const {
  if (!Nodo) return nullptr;
  // Its own first child, unless that is missing, an eccentricity or any
  // reference node (a dyad hung on the support is no link of it).
  TNodoArbol* Hijo = Nodo->GetPrimerHijo();
  if (Hijo && Hijo->GetCodigo() != codigoExcentricidad && !EsCodigoReferencia(Hijo->GetCodigo()))
    return Hijo;
  if (TNodoArbol* Siguiente = Nodo->GetSiguienteHermano()) return Siguiente->GetPrimerHijo();
  // Last of its group with no link of its own (a four-bar's O4, a fixed
  // dyad's pivot): the bar that ends at it.
  TNodoArbol* Anterior = Nodo->GetAnteriorHermano();
  return Anterior ? Anterior->GetPrimerHijo() : nullptr;
}

int TApoyo::GetIndice() const {
  const TNodoArbol* Portador = GetNodoPortador();
  const TEntidad* Eslabon = Portador ? Portador->GetDatos() : nullptr;
  return Eslabon ? Eslabon->GetIndice() : -1;
}

std::string TApoyo::GetNombre() const {
  return GetPrefijo() + NombreNumero(GetIndice());
}

void TApoyo::DibujarSimbolo(TLienzo& Lienzo, int Posicion, TColores Color) {
  const TPuntoEntero C = VectorAPunto(MundoAPixel(GetPosicion(Posicion)));
  const int x = C.X;
  const int y = C.Y;
  const int S = SemiAnchoApoyo();
  const int H = AltoApoyo();
  const int G = AltoSueloApoyo();
  const TPuntoEntero Suelo[4] = {
      {x - S - 1, y + H}, {x + S + 1, y + H}, {x + S + 1, y + H + G}, {x - S - 1, y + H + G}};
  DibujarPoligono(Lienzo, Suelo, 3, 2, colorSilver, colorSilver, TEstiloBrocha::ebSolida);
  // Straight sides and an arch over the pin.
  const TPuntoEntero Q0{x - S - 1, y + H};
  const TPuntoEntero Q1{x - S - 1, y};
  const TPuntoEntero Q2{x - S - 1, y - (3 * S / 2)};
  const TPuntoEntero Q3{x + S - 1, y - (3 * S / 2) - 1};
  const TPuntoEntero Q4{x + S, y - 1};
  const TPuntoEntero Q5{x + S + 1, y + H};
  const TPuntoEntero Cuerpo[13] = {Q0, Q0, Q0, Q1, Q2, Q3, Q4, Q5, Q5, Q5, Q0, Q0, Q0};
  DibujarBezierRelleno(Lienzo, Cuerpo, 12, Color, colorWhite, TEstiloBrocha::ebSolida);
}

void TApoyo::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  TPuntoEntero P = VectorAPunto(MundoAPixel(GetPosicion(Posicion)));
  P.Y += AltoApoyo() + AltoSueloApoyo();
  DibujarEtiqueta(Lienzo, P, 4, GetPrefijo(), NombreNumero(GetIndice()), AlturaTextoNombre(),
                  Color);
}
