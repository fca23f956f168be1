/*
 * Records each document, e-mail and program hand-over in its own list and answers every one with
 * the single scripted result. The constructor installs the service and keeps the previous one,
 * which the destructor restores.
 */
#include "EscritorioGuionizado.h"

TEscritorioGuionizado::TEscritorioGuionizado() : anterior(InstalarServicioEscritorio(this)) {}

TEscritorioGuionizado::~TEscritorioGuionizado() { InstalarServicioEscritorio(anterior); }

bool TEscritorioGuionizado::AbrirDocumento(const std::string& DocumentoODireccion) {
  documentos.push_back(DocumentoODireccion);
  return resultado;
}

bool TEscritorioGuionizado::EnviarCorreo(const TCorreoSaliente& Correo) {
  correos.push_back(Correo);
  return resultado;
}

bool TEscritorioGuionizado::IniciarPrograma(const std::string& Programa,
                                            const std::vector<std::string>& Argumentos) {
  programas.push_back({Programa, Argumentos});
  return resultado;
}
