#pragma once
// The desktop service of the program: documents and web addresses through
// QDesktopServices, programs started detached with an argument vector, e-mail
// as in the core service (xdg-email).
#include "UnServicioEscritorio.h"

class TServicioEscritorioQt final : public TServicioEscritorioBasico {
public:
  // An "http://" or "https://" address opens in the browser; anything else is
  // a local document, which must exist, opened with its associated program.
  bool AbrirDocumento(const std::string& DocumentoODireccion) override;
  bool IniciarPrograma(const std::string& Programa,
                       const std::vector<std::string>& Argumentos) override;
};

// The address QDesktopServices is given for a document or web address; an
// invalid QUrl when there is nothing to open (a missing document).
class QUrl;
QUrl DireccionDocumento(const std::string& DocumentoODireccion);
