#include "UnSintesisProblema.h"

#include <memory>

#include "UnPathsKinetra.h"
#include "UnTModuloTablasGenetico.h"

TSintesisProblema::~TSintesisProblema() = default;

bool TSintesisProblema::TablasValidas() const { return ModuloTablasGenetico().TablasValidas; }

TMacroSintesis& TSintesisProblema::AgregarMacro(std::unique_ptr<TMacroSintesis> Macro) {
  Macros.push_back(std::move(Macro));
  return *Macros.back();
}
void TSintesisProblema::AsignarMacroTrayectoria(TMacroSintesisTrayectoria&, TPunto*,
                                                const std::string&) {}
void TSintesisProblema::AsignarMacroFuncion(TMacroSintesisFuncion&, const TDatosFuncion&,
                                            const std::string&) {}
void TSintesisProblema::RecogerVariablesMacro(TMacroSintesis&) {}
void TSintesisProblema::RegistrarMacros() {}
void TSintesisProblema::EliminarMacros() { Macros.clear(); }
void TSintesisProblema::SubirMacro(int) {}
void TSintesisProblema::BajarMacro(int) {}
void TSintesisProblema::EliminarMacro(int) {}
TMacroSintesis* TSintesisProblema::GetMacro(int) const { return nullptr; }
bool TSintesisProblema::MacrosCompletas() const { return true; }
void TSintesisProblema::LimpiarOptimos() { Optimos.clear(); }
TOptimo& TSintesisProblema::NuevoOptimo() {
  Optimos.push_back(std::make_unique<TOptimo>(0, 0));
  return *Optimos.back();
}
void TSintesisProblema::CargarMecanismoActual(int) {}
void TSintesisProblema::ExtraerOptimos() {}
void TSintesisProblema::ActualizarListaOptimos() {}
void TSintesisProblema::SeleccionarOptimo(int) {}
void TSintesisProblema::CopiarOptimoAIndividuo(int) {}
void TSintesisProblema::AplicarOptimo(int) {}
TOptimo* TSintesisProblema::GetOptimo(int) const { return nullptr; }
void TSintesisProblema::PrepararOptimosEjecucion() {}
void TSintesisProblema::RecogerOptimosEjecucion() {}
void TSintesisProblema::QuitarPuntoMecanismo(const TEntidad*) {}
void TSintesisProblema::OlvidarEntidad(const TEntidad*) {}
void TSintesisProblema::SetRutaSintesis(const std::string& Texto) { RutaSintesis = Texto; }
void TSintesisProblema::EditarRutaSintesis(const std::string& Texto) { RutaSintesis = Texto; }
void TSintesisProblema::ActualizarBotones() {}
void TSintesisProblema::Reiniciar() {}

namespace {
std::unique_ptr<TSintesisProblema>& Instancia() {
  static std::unique_ptr<TSintesisProblema> P = std::make_unique<TSintesisProblema>();
  return P;
}
}  // namespace

TSintesisProblema& SintesisProblema() { return *Instancia(); }
void ReiniciarSintesisProblema() { Instancia() = std::make_unique<TSintesisProblema>(); }

std::string RutaSintesisPorDefecto() { return CarpetaEscritorio + "Sintesis/"; }
