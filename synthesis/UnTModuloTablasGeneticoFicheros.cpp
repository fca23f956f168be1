// The table files of a synthesis folder and the derived tables they carry.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "UnAuxiliar.h"
#include "UnGuardarFichero.h"
#include "UnMecanismosRecientes.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTFicheroIni.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTiposFichero.h"

namespace {

// Value the derived tables show for an infeasible individual.
constexpr double ValorInfactible = -10;

std::string NombreFicheroTabla(const std::string& Carpeta, const std::string& Base) {
  return Carpeta + Base + "." + ExtensionFiltro(tfExcel);
}

void Guardar(const TTablaMemoria& Tabla, const std::string& Carpeta, const std::string& Base) {
  const std::string nombre = NombreFicheroTabla(Carpeta, Base);
  const TResultadoGuardado r = GuardarFicheroAtomico(nombre, Tabla.ATextoCSV());
  if (!r) throw std::runtime_error("Cannot write " + nombre + ": " + r.Motivo);
}

using TFallo = EErrorTablaCarpeta::TFallo;

[[noreturn]] void Fallo(TFallo Tipo, const std::string& Carpeta, const std::string& Base,
                        const std::string& Detalle) {
  throw EErrorTablaCarpeta(Tipo, Base, NombreFicheroTabla(Carpeta, Base) + Detalle);
}

std::string LeerTexto(const std::string& Carpeta, const std::string& Base) {
  const std::string nombre = NombreFicheroTabla(Carpeta, Base);
  std::string Bytes;
  if (!ExisteFicheroRegular(nombre) || !LeerBytesFichero(nombre, Bytes))
    Fallo(TFallo::Falta, Carpeta, Base, ": cannot be opened");
  return Bytes;
}

// A fault of row Fila (from 1), column Campo, of the table read from Base.
[[noreturn]] void FalloCelda(TFallo Tipo, const TTablaMemoria& Tabla, int Fila, int Campo,
                             const std::string& Carpeta, const std::string& Base,
                             const std::string& Detalle, int Numero = 0) {
  EErrorTablaCarpeta e(Tipo, Base,
                       NombreFicheroTabla(Carpeta, Base) + ", line " + std::to_string(Fila + 1) +
                           ", column " + Tabla.NombreCampo(Campo) + ": " + Detalle);
  e.Fila = Fila;
  e.Columna = Tabla.NombreCampo(Campo);
  e.Numero = Numero;
  throw e;
}

// Reads the file's text into Tabla: a header that is not the table's is a
// file of another problem, any later line that does not read a damaged file;
// the table format's text of an infinity or of no number (which a run that
// diverged writes) is no value a run can be continued or shown from, in any
// column of numbers.
void Cargar(TTablaMemoria& Tabla, const std::string& Texto, const std::string& Carpeta,
            const std::string& Base) {
  try {
    Tabla.LeerCSV(Texto);
  } catch (const EErrorTablaCSV& e) {
    if (e.NoFinito)
      FalloCelda(TFallo::NoFinito, Tabla, e.Linea - 1, e.Campo, Carpeta, Base, e.what());
    Fallo(e.Linea == 1 ? TFallo::NoCorresponde : TFallo::Danada, Carpeta, Base,
          std::string(", ") + e.what());
  }
  for (int f = 1; f <= Tabla.NumeroFilas(); ++f)
    for (int c = 0; c < Tabla.NumeroCampos(); ++c)
      if (Tabla.TipoCampo(c) == TTipoCampo::Real && !std::isfinite(Tabla.GetReal(f, c)))
        FalloCelda(TFallo::NoFinito, Tabla, f, c, Carpeta, Base, "not a finite number");
}

// Row f of Tabla carries the number f + Desfase in its first column.
void ComprobarNumeracion(const TTablaMemoria& Tabla, int Desfase, const std::string& Carpeta,
                         const std::string& Base) {
  for (int f = 1; f <= Tabla.NumeroFilas(); ++f)
    if (Tabla.GetEntero(f, 0) != f + Desfase)
      FalloCelda(TFallo::Numeracion, Tabla, f, 0, Carpeta, Base,
                 std::to_string(Tabla.GetEntero(f, 0)) + " where the row's number is " +
                     std::to_string(f + Desfase),
                 f + Desfase);
}

// A count that several files give: the one most of them give (the earliest
// on a tie) is the true one; the first file that gives another is wrong.
struct TTestigo {
  const char* Base;
  long long Cuenta;
};
void ComprobarCuentas(const std::string& Carpeta, const char* Que,
                      std::initializer_list<TTestigo> Testigos) {
  const TTestigo* Mejor = nullptr;
  int Votos = 0;
  for (const TTestigo& t : Testigos) {
    int v = 0;
    for (const TTestigo& u : Testigos) v += u.Cuenta == t.Cuenta ? 1 : 0;
    if (v > Votos) {
      Votos = v;
      Mejor = &t;
    }
  }
  for (const TTestigo& t : Testigos)
    if (t.Cuenta != Mejor->Cuenta)
      Fallo(TFallo::Danada, Carpeta, t.Base,
            ": " + std::to_string(t.Cuenta) + " " + Que + ", " + Mejor->Base + " has " +
                std::to_string(Mejor->Cuenta));
}

std::string DosCifras(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }

}  // namespace

void TModuloTablasGenetico::LlenarTablaPoblacionObjetivo(int k) {
  TTablaMemoria& T = TablaPoblacionObjetivo;
  T.Vaciar();
  T.Nombre = "PoblacionObjetivo" + DosCifras(k);
  T.DefinirCampo("ip", TTipoCampo::Entero, true);
  for (int j = 1; j <= col.P; ++j) T.DefinirCampo("i" + std::to_string(j), TTipoCampo::Real, true);
  const int c = col.Objetivo[static_cast<std::size_t>(k - 1)];
  for (int g = 0; g < GetNumeroPoblaciones(); ++g) {
    T.AbrirFila();
    const int f = T.NumeroFilas() + 1;
    T.SetEntero(f, 0, g);
    for (int j = 1; j <= col.P; ++j) {
      const int Id = GetIdIndividuo(g, j);
      T.SetReal(f, j, EsFactible(Id) ? TablaObjetivos.GetReal(Id, c) : ValorInfactible);
    }
    T.ConfirmarFila();
  }
}

void TModuloTablasGenetico::LlenarTablaVidaIndividuo() {
  TTablaMemoria& T = TablaVidaIndividuo;
  T.Vaciar();
  T.Nombre = "VidaIndividuo";
  for (const char* n : {"i", "gIni", "gFin", "gVida", "fact"})
    T.DefinirCampo(n, TTipoCampo::Entero, true);
  for (int k = 1; k <= col.M; ++k) T.DefinirCampo("obj" + std::to_string(k), TTipoCampo::Real, false);
  T.Reservar(TablaVariables.NumeroFilas());
  for (int Id = 1; Id <= TablaVariables.NumeroFilas(); ++Id) {
    const int gIni = TablaVariables.GetEntero(Id, col.gIni);
    const int gFin = TablaVariables.GetEntero(Id, col.gFin);
    const bool factible = EsFactible(Id);
    T.AbrirFila();
    T.SetEntero(Id, 0, Id);
    T.SetEntero(Id, 1, gIni);
    T.SetEntero(Id, 2, gFin);
    T.SetEntero(Id, 3, gFin - gIni + 1);
    T.SetEntero(Id, 4, factible ? 1 : 0);
    for (int k = 1; k <= col.M; ++k)
      T.SetReal(Id, 4 + k,
                factible ? TablaObjetivos.GetReal(Id, col.Objetivo[static_cast<std::size_t>(k - 1)])
                         : ValorInfactible);
    T.ConfirmarFila();
  }
}

void TModuloTablasGenetico::LlenarTablaEstadisticas() {
  TTablaMemoria& T = TablaEstadisticas;
  T.Vaciar();
  T.Nombre = "Estadisticas";
  for (const char* n : {"ip", "NC", "NnF"}) T.DefinirCampo(n, TTipoCampo::Entero, true);
  for (const char* n : {"Min", "Max", "Med", "Std"}) T.DefinirCampo(n, TTipoCampo::Real, true);
  const int c = col.M > 0 ? col.Objetivo[0] : -1;
  for (int g = 0; g < GetNumeroPoblaciones(); ++g) {
    int n = 0, NnF = 0;
    double Min = 0, Max = 0, Suma = 0;
    for (int j = 1; j <= col.P; ++j) {
      const int Id = GetIdIndividuo(g, j);
      if (c < 0 || !EsFactible(Id)) {
        ++NnF;
        continue;
      }
      const double v = TablaObjetivos.GetReal(Id, c);
      if (n == 0 || v < Min) Min = v;
      if (n == 0 || v > Max) Max = v;
      Suma += v;
      ++n;
    }
    const double Med = n > 0 ? Suma / n : 0;
    double Cuadrados = 0;
    for (int j = 1; j <= col.P && n > 1; ++j) {
      const int Id = GetIdIndividuo(g, j);
      if (!EsFactible(Id)) continue;
      const double d = TablaObjetivos.GetReal(Id, c) - Med;
      Cuadrados += d * d;
    }
    T.AbrirFila();
    const int f = T.NumeroFilas() + 1;
    T.SetEntero(f, 0, g);
    T.SetEntero(f, 1, TablaPoblaciones.GetEntero(g + 1, col.NC));
    T.SetEntero(f, 2, NnF);
    T.SetReal(f, 3, Min);
    T.SetReal(f, 4, Max);
    T.SetReal(f, 5, Med);
    T.SetReal(f, 6, n > 1 ? std::sqrt(Cuadrados / (n - 1)) : 0);
    T.ConfirmarFila();
  }
}

void TModuloTablasGenetico::ExportarTablas(const std::string& Carpeta) {
  IndexarColumnas();
  Guardar(TablaPoblaciones, Carpeta, "Poblaciones");
  Guardar(TablaObjetivos, Carpeta, "Objetivos");
  Guardar(TablaRestricciones, Carpeta, "Restricciones");
  Guardar(TablaVariables, Carpeta, "Variables");
  Guardar(TablaDominancia, Carpeta, "Dominancia");
  for (int k = 1; k <= col.M; ++k) {
    LlenarTablaPoblacionObjetivo(k);
    Guardar(TablaPoblacionObjetivo, Carpeta, "PoblacionObjetivo" + DosCifras(k));
  }
  LlenarTablaVidaIndividuo();
  Guardar(TablaVidaIndividuo, Carpeta, "VidaIndividuo");
  LlenarTablaEstadisticas();
  Guardar(TablaEstadisticas, Carpeta, "Estadisticas");
}

void TModuloTablasGenetico::LeerTablas(const std::string& Carpeta, const TEsquemaTablas& E,
                                       TTablasPrimarias& T) {
  const std::string Poblaciones = LeerTexto(Carpeta, "Poblaciones");
  const std::string Objetivos = LeerTexto(Carpeta, "Objetivos");
  const std::string Restricciones = LeerTexto(Carpeta, "Restricciones");
  const std::string Variables = LeerTexto(Carpeta, "Variables");
  const std::string Dominancia = LeerTexto(Carpeta, "Dominancia");
  // A table with a column per individual is built only for headers that have
  // them: the count comes from the configuration, the memory from the file.
  // ip, NC and one id per individual; NDom and one flag per individual.
  const int EnPoblaciones = TTablaMemoria::NumeroCamposCabecera(Poblaciones) - 2;
  const int EnDominancia = TTablaMemoria::NumeroCamposCabecera(Dominancia) - 1;
  if (EnPoblaciones != E.P || EnDominancia != E.P) {
    const std::string Detalle = ", line 1: fields for " + std::to_string(EnPoblaciones) + " and " +
                                std::to_string(EnDominancia) + " individuals, the population has " +
                                std::to_string(E.P);
    // Both files agree: the configuration is the one that does not fit them.
    if (EnPoblaciones == EnDominancia)
      throw EErrorTablaCarpeta(
          TFallo::Configuracion, "Poblaciones",
          NombreFicheroTabla(Carpeta, "Poblaciones") + " and Dominancia" + Detalle);
    Fallo(TFallo::Poblacion, Carpeta, EnPoblaciones != E.P ? "Poblaciones" : "Dominancia", Detalle);
  }
  TTablasPrimarias L;
  L.Poblaciones.Nombre = "Poblaciones";
  L.Objetivos.Nombre = "Objetivos";
  L.Restricciones.Nombre = "Restricciones";
  L.Variables.Nombre = "Variables";
  L.Dominancia.Nombre = "Dominancia";
  DefinirColumnas(E, L.Poblaciones, L.Dominancia, L.Variables, L.Objetivos, L.Restricciones);
  Cargar(L.Poblaciones, Poblaciones, Carpeta, "Poblaciones");
  Cargar(L.Objetivos, Objetivos, Carpeta, "Objetivos");
  Cargar(L.Restricciones, Restricciones, Carpeta, "Restricciones");
  Cargar(L.Variables, Variables, Carpeta, "Variables");
  Cargar(L.Dominancia, Dominancia, Carpeta, "Dominancia");

  // Each generation's row carries its number from 0, each individual's its id.
  ComprobarNumeracion(L.Poblaciones, -1, Carpeta, "Poblaciones");
  ComprobarNumeracion(L.Variables, 0, Carpeta, "Variables");

  // Columns as DefinirColumnas made them: ip, NC, i1..; i, gIni, gFin, x1...
  constexpr int i1 = 2, gFin = 2;
  // Every member of the last generation has it as its gFin.
  long long UltimaGeneracion = -1;
  for (int f = 1; f <= L.Variables.NumeroFilas(); ++f)
    UltimaGeneracion = std::max<long long>(UltimaGeneracion, L.Variables.GetEntero(f, gFin));
  ComprobarCuentas(Carpeta, "generations",
                   {{"Poblaciones", L.Poblaciones.NumeroFilas()},
                    {"Dominancia", L.Dominancia.NumeroFilas()},
                    {"Variables", UltimaGeneracion + 1}});
  const int Generaciones = L.Poblaciones.NumeroFilas();
  if (Generaciones < 1) Fallo(TFallo::Danada, Carpeta, "Poblaciones", ": no generation");
  ComprobarCuentas(Carpeta, "individuals",
                   {{"Objetivos", L.Objetivos.NumeroFilas()},
                    {"Restricciones", L.Restricciones.NumeroFilas()},
                    {"Variables", L.Variables.NumeroFilas()}});
  const int Individuos = L.Variables.NumeroFilas();
  for (int g = 0; g < Generaciones; ++g)
    for (int j = 1; j <= E.P; ++j) {
      const double Id = L.Poblaciones.GetReal(g + 1, i1 + j - 1);
      if (!(Id >= 1 && Id <= Individuos) || Id != std::floor(Id))
        Fallo(TFallo::Danada, Carpeta, "Poblaciones",
              ", line " + std::to_string(g + 2) + ": the id " + RealATexto(MaxInt, Id) +
                  " is not an individual of Variables");
    }
  T = std::move(L);
}

void TModuloTablasGenetico::TomarTablas(TTablasPrimarias&& T) {
  VaciarTablas();
  TablaPoblaciones = std::move(T.Poblaciones);
  TablaObjetivos = std::move(T.Objetivos);
  TablaRestricciones = std::move(T.Restricciones);
  TablaVariables = std::move(T.Variables);
  TablaDominancia = std::move(T.Dominancia);
  IndexarColumnas();
  // The files do not carry the permutation: start from the identity, so an
  // import continues the same way whatever ran before it.
  Permutacion.clear();
  ReconstruirEstado();
  if (OnTablasCambiadas) OnTablasCambiadas();
}
