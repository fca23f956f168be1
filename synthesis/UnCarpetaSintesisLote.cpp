// The names of batch result folders and the batch summary.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "UnAleatorio.h"
#include "UnAuxiliar.h"
#include "UnCarpetaSintesis.h"
#include "UnFicheroTexto.h"
#include "UnServicioMensajes.h"
#include "UnSintesisProblema.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTMacroSintesisTrayectoria.h"

namespace {

// Serves as the range of the random suffixes (0..999), the number of random draws and the length
// of the sequential pass. The sequential pass therefore tries every suffix a draw could produce.
constexpr int SufijosAleatorios = 1000;

// An enumerator outside the switch gives empty text, which leaves the name part as "...I-]".
const char* NombreCortoError(TTipoErrorCurva2D Tipo) {
  switch (Tipo) {
    case errorPosicionAbsoluta: return "Abs";
    case errorPosicionAbsolutaRelativaCentroide: return "RelC";
    case errorPosicionRelativaLocal: return "RelLoc";
    case errorPosicionRelativaOptima: return "RelOpt";
    case errorTurning: return "Turn";
  }
  return "";
}

// Objective 1 of result row 2 with 15 decimals; "NAN" without that row.
std::string TextoMejorObjetivo(const TSintesisProblema& Problema) {
  const TOptimo* O = Problema.GetOptimo(2);
  if (O == nullptr || O->NumeroObjetivos() < 1) return "NAN";
  return RealATexto(-15, O->GetObjetivo(1));
}

}  // namespace

// Because the error_code overload of is_directory is used, a path that cannot be examined counts
// as absent instead of throwing.
TFuentesCarpetaLote FuentesCarpetaLotePorDefecto() {
  TFuentesCarpetaLote F;
  F.Existe = [](const std::string& Ruta) {
    std::error_code e;
    return std::filesystem::is_directory(Ruta, e);
  };
  F.Aleatorio = [](int N) { return EnteroAleatorio(N); };
  return F;
}

// Example: with Ruta "out/", trajectory file "ruta.txt", 500 generations, 100 individuals and the
// absolute error type, Base is "out/ruta [500G-100I-Abs] " followed by the objective text. Without
// a trajectory macro, the file name and error tag are left out. Ruta changes only on success,
// where it gets a trailing "/".
bool ConstruirCarpetaLote(const TSintesisProblema& Problema, int Indice, std::string& Ruta,
                          const TFuentesCarpetaLote& Fuentes) {
  const auto* Trayectoria = dynamic_cast<const TMacroSintesisTrayectoria*>(Problema.GetMacro(1));
  const TConfiguracionAlgoritmoGenetico& C = ConfiguracionAlgoritmoGenetico();
  std::string Base = Ruta;
  if (Trayectoria) Base += NombreFicheroSinExtension(Trayectoria->GetFicheroTrayectoria());
  Base += " [" + std::to_string(C.GetNumeroGeneraciones()) + "G-" +
          std::to_string(C.GetNumeroIndividuosPoblacion()) + "I-";
  if (Trayectoria) Base += NombreCortoError(Trayectoria->GetTipoErrorCurva2D());
  Base += "] " + TextoMejorObjetivo(Problema);

  std::string Nombre = Base;
  // Indexed names get the " L" suffix and are not checked for existence; only unindexed names are
  // made unique.
  if (Indice != 0) {
    Nombre = Base + " L" + EnteroATextoConCeros(Indice, 5);
  } else if (Fuentes.Existe(Nombre)) {
    // Random suffixes first, as many draws as there are suffixes; then the
    // first free one, so the search always ends.
    bool Libre = false;
    for (int k = 0; k < SufijosAleatorios && !Libre; ++k) {
      Nombre = Base + " R" + std::to_string(Fuentes.Aleatorio(SufijosAleatorios));
      Libre = !Fuentes.Existe(Nombre);
    }
    for (int r = 0; r < SufijosAleatorios && !Libre; ++r) {
      Nombre = Base + " R" + std::to_string(r);
      Libre = !Fuentes.Existe(Nombre);
    }
    if (!Libre) {
      ServicioMensajes().Error("No queda ningún nombre libre para la carpeta\r" + Base);
      return false;
    }
  }
  Ruta = Nombre + "/";
  return true;
}

namespace {

// The objective text of a result folder's name: after the first "]" and
// the blank behind it, up to the blank before the first "L".
std::string ObjetivoDeNombre(const std::string& Nombre) {
  // Example: "ruta [500G-100I-Abs] 0.5 L00003" leaves "0.5 L00003" after the bracket and blank,
  // and cutting before the blank ahead of "L" gives "0.5". A name with no "L" after the bracket,
  // such as one with an " R" suffix, gives empty text.
  const std::size_t Corchete = Nombre.find(']');
  if (Corchete == std::string::npos) return {};
  // The clamp keeps substr in range when "]" is the last or second-to-last character.
  const std::string Resto = Nombre.substr(std::min(Corchete + 2, Nombre.size()));
  const std::size_t L = Resto.find('L');
  if (L == std::string::npos || L == 0) return {};
  return Resto.substr(0, L - 1);
}

}  // namespace

// Returns false if the folder cannot be opened, holds no entries at all, or iteration fails. Only
// subdirectories add lines. The plain string sort puts names that share a base in the order of
// their " L" suffix text.
bool GenerarListadoLote(const std::string& Carpeta) {
  std::error_code e;
  std::filesystem::directory_iterator Entrada(Carpeta, e), Fin;
  if (e || Entrada == Fin) return false;
  std::vector<std::string> Nombres;
  for (; Entrada != Fin; Entrada.increment(e)) {
    if (e) return false;
    if (Entrada->is_directory(e)) Nombres.push_back(Entrada->path().filename().string());
  }
  std::sort(Nombres.begin(), Nombres.end());
  std::vector<std::string> Lineas;
  Lineas.reserve(Nombres.size());
  for (const std::string& N : Nombres) Lineas.push_back(ObjetivoDeNombre(N));
  return static_cast<bool>(GuardarLineasTexto(CarpetaConSeparador(Carpeta) + "LoteObjetivos.txt",
                                              Lineas));
}
