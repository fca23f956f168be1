#pragma once
// The desktop service of the program: documents and web addresses through
// QDesktopServices, programs started detached with an argument vector, e-mail
// as in the core service (xdg-email).
#include "UnServicioEscritorio.h"

class TServicioEscritorioQt final : public TServicioEscritorioBasico {
public:
  // An "http://" or "https://" address opens in the browser; a text with any
  // other scheme ("file:", "javascript:", "ftp:" ...) is refused; anything
  // else is a local document, which must exist, opened with its associated
  // program as a local-file address.
  bool AbrirDocumento(const std::string& DocumentoODireccion) override;
  bool IniciarPrograma(const std::string& Programa,
                       const std::vector<std::string>& Argumentos) override;
};

// The address QDesktopServices is given for a document or web address (web
// addresses percent-encoded); an invalid QUrl when there is nothing to open
// (a missing document, another scheme, an address without a host).
class QUrl;
QUrl DireccionDocumento(const std::string& DocumentoODireccion);
