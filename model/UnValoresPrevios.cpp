#include "UnValoresPrevios.h"

#include "UnTEntidad.h"
#include "UnTipoFila.h"
#include "UnValorEditado.h"

TValoresPrevios::TValoresPrevios(const TEntidad& Entidad) {
  for (int i = 1; i <= Entidad.GetNumeroPropiedades(); ++i) {
    const int Tipo = Entidad.GetTipoPropiedad(i);
    if (!TipoTecleado(Tipo)) continue;
    for (int Modo = 0; Modo < ModosFila(Tipo); ++Modo)
      filas.push_back({i, Tipo, Modo, Entidad.GetValorPropiedad(i, Modo)});
  }
}

bool TValoresPrevios::Restablecer(TEntidad& Entidad) const {
  bool Rechazado = false;
  for (const TFila& F : filas) {
    if (F.Indice > Entidad.GetNumeroPropiedades() || Entidad.GetTipoPropiedad(F.Indice) != F.Tipo)
      continue;
    std::string Limpio;
    if (ValorFilaValido(F.Tipo, F.Modo, Entidad.GetValorPropiedad(F.Indice, F.Modo), Limpio))
      continue;
    Entidad.SetValorPropiedad(F.Indice, F.Modo, F.Valor);
    Rechazado = true;
  }
  return Rechazado;
}
