#pragma once
// Scripted desktop service for tests: it records every document or address,
// e-mail and program handed to the desktop, and answers with the scripted
// result (handed over, by default). Nothing leaves the test. It installs
// itself while it lives.
#include <string>
#include <vector>

#include "UnServicioEscritorio.h"

struct TProgramaIniciado {
  std::string Programa;
  std::vector<std::string> Argumentos;
};

class TEscritorioGuionizado final : public TServicioEscritorio {
public:
  TEscritorioGuionizado();
  ~TEscritorioGuionizado() override;
  TEscritorioGuionizado(const TEscritorioGuionizado&) = delete;
  TEscritorioGuionizado& operator=(const TEscritorioGuionizado&) = delete;

  // What every hand-over answers from now on.
  void Responder(bool Resultado) { resultado = Resultado; }

  bool AbrirDocumento(const std::string& DocumentoODireccion) override;
  bool EnviarCorreo(const TCorreoSaliente& Correo) override;
  bool IniciarPrograma(const std::string& Programa,
                       const std::vector<std::string>& Argumentos) override;

  const std::vector<std::string>& Documentos() const { return documentos; }
  const std::vector<TCorreoSaliente>& Correos() const { return correos; }
  const std::vector<TProgramaIniciado>& Programas() const { return programas; }

private:
  bool resultado = true;
  std::vector<std::string> documentos;
  std::vector<TCorreoSaliente> correos;
  std::vector<TProgramaIniciado> programas;
  TServicioEscritorio* anterior;
};
