#include "UnValoresPrevios.h"

#include "UnTBarra.h"
#include "UnTEntidad.h"
#include "UnValorEditado.h"

namespace {
// Display modes a row may have (kind 5 has three).
constexpr int NumeroModos = 3;
}  // namespace

TValoresPrevios::TValoresPrevios(const TEntidad& Entidad) {
  for (int i = 1; i <= Entidad.GetNumeroPropiedades(); ++i) {
    const int Tipo = Entidad.GetTipoPropiedad(i);
    for (int Modo = 0; Modo < NumeroModos; ++Modo)
      if (FilaSoloPositivos(Tipo, Modo))
        filas.push_back({i, Tipo, Modo, Entidad.GetValorPropiedad(i, Modo)});
  }
  if (const auto* Barra = Como<TBarra>(&Entidad)) longitudBarra = Barra->GetLongitud();
}

bool TValoresPrevios::Restablecer(TEntidad& Entidad) const {
  bool Rechazado = false;
  for (const TFila& F : filas) {
    if (F.Indice > Entidad.GetNumeroPropiedades() || Entidad.GetTipoPropiedad(F.Indice) != F.Tipo)
      continue;
    std::string Limpio;
    if (ValorEditadoValido(Entidad.GetValorPropiedad(F.Indice, F.Modo), true, Limpio)) continue;
    Entidad.SetValorPropiedad(F.Indice, F.Modo, F.Valor);
    Rechazado = true;
  }
  // Some groups' default geometry has bars of length 0: only a bar that had a
  // length loses it to the file's 0.
  if (auto* Barra = Como<TBarra>(&Entidad);
      Barra && Barra->GetLongitud() == 0 && longitudBarra != 0) {
    Barra->SetLongitud(longitudBarra);
    Rechazado = true;
  }
  return Rechazado;
}
