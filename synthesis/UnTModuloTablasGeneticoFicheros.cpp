// The table files of a synthesis folder and the derived tables they carry.
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "UnAuxiliar.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnGuardarFichero.h"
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

std::string LeerTexto(const std::string& Carpeta, const std::string& Base) {
  const std::string nombre = NombreFicheroTabla(Carpeta, Base);
  std::ifstream f(nombre, std::ios::binary);
  if (!f) throw std::runtime_error("Cannot open " + nombre);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Reads the file's text into Tabla; any failure names the file (and the line).
void Cargar(TTablaMemoria& Tabla, const std::string& Texto, const std::string& Carpeta,
            const std::string& Base) {
  try {
    Tabla.LeerCSV(Texto);
  } catch (const EErrorTablaCSV& e) {
    throw std::runtime_error(NombreFicheroTabla(Carpeta, Base) + ", " + e.what());
  }
}

// A table with a column per individual is built only for a header that has
// them: the count comes from the configuration, the memory from the file.
void ComprobarCabecera(const std::string& Texto, int Campos, const std::string& Carpeta,
                       const std::string& Base) {
  const int n = TTablaMemoria::NumeroCamposCabecera(Texto);
  if (n != Campos)
    throw std::runtime_error(NombreFicheroTabla(Carpeta, Base) + ", line 1: " +
                             std::to_string(n) + " fields, the population needs " +
                             std::to_string(Campos));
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

void TModuloTablasGenetico::ImportarTablas(const std::string& Carpeta) {
  try {
    const std::string Poblaciones = LeerTexto(Carpeta, "Poblaciones");
    const std::string Objetivos = LeerTexto(Carpeta, "Objetivos");
    const std::string Restricciones = LeerTexto(Carpeta, "Restricciones");
    const std::string Variables = LeerTexto(Carpeta, "Variables");
    const std::string Dominancia = LeerTexto(Carpeta, "Dominancia");
    // ip, NC and one id per individual; NDom and one flag per individual.
    const int P = ConfiguracionAlgoritmoGenetico().GetNumeroIndividuosPoblacion();
    ComprobarCabecera(Poblaciones, P + 2, Carpeta, "Poblaciones");
    ComprobarCabecera(Dominancia, P + 1, Carpeta, "Dominancia");
    CrearTablas();
    Cargar(TablaPoblaciones, Poblaciones, Carpeta, "Poblaciones");
    Cargar(TablaObjetivos, Objetivos, Carpeta, "Objetivos");
    Cargar(TablaRestricciones, Restricciones, Carpeta, "Restricciones");
    Cargar(TablaVariables, Variables, Carpeta, "Variables");
    Cargar(TablaDominancia, Dominancia, Carpeta, "Dominancia");
    IndexarColumnas();
    const int Individuos = TablaVariables.NumeroFilas();
    if (TablaObjetivos.NumeroFilas() != Individuos)
      throw std::runtime_error(NombreFicheroTabla(Carpeta, "Objetivos") + ": " +
                               std::to_string(TablaObjetivos.NumeroFilas()) + " rows, Variables has " +
                               std::to_string(Individuos));
    if (TablaRestricciones.NumeroFilas() != Individuos)
      throw std::runtime_error(NombreFicheroTabla(Carpeta, "Restricciones") + ": " +
                               std::to_string(TablaRestricciones.NumeroFilas()) +
                               " rows, Variables has " + std::to_string(Individuos));
    const int Generaciones = TablaPoblaciones.NumeroFilas();
    if (Generaciones < 1)
      throw std::runtime_error(NombreFicheroTabla(Carpeta, "Poblaciones") + ": no generation");
    if (TablaDominancia.NumeroFilas() != Generaciones)
      throw std::runtime_error(NombreFicheroTabla(Carpeta, "Dominancia") + ": " +
                               std::to_string(TablaDominancia.NumeroFilas()) +
                               " rows, Poblaciones has " + std::to_string(Generaciones));
    for (int g = 0; g < Generaciones; ++g)
      for (int j = 1; j <= col.P; ++j) {
        const double Id = TablaPoblaciones.GetReal(g + 1, col.i1 + j - 1);
        if (!(Id >= 1 && Id <= Individuos) || Id != std::floor(Id))
          throw std::runtime_error(NombreFicheroTabla(Carpeta, "Poblaciones") + ", line " +
                                   std::to_string(g + 2) + ": the id " + RealATexto(MaxInt, Id) +
                                   " is not an individual of Variables");
      }
  } catch (...) {
    VaciarTablas();
    if (OnTablasCambiadas) OnTablasCambiadas();
    throw;
  }
  // The files do not carry the permutation: start from the identity, so an
  // import continues the same way whatever ran before it.
  Permutacion.clear();
  ReconstruirEstado();
  if (OnTablasCambiadas) OnTablasCambiadas();
}
