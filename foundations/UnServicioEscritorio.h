#pragma once
// The desktop service: everything the program hands to the desktop (documents
// and web addresses, e-mail, other programs) goes through the installed
// implementation. Programs are always started with an argument vector, never
// through a shell string.
#include <chrono>
#include <string>
#include <vector>

// An e-mail for the user's mail program. Texts are UTF-8.
struct TCorreoSaliente {
  std::vector<std::string> Para;         // main recipients
  std::vector<std::string> Copia;        // copy recipients
  std::vector<std::string> CopiaOculta;  // blind-copy recipients
  std::string Asunto;
  std::string Cuerpo;
  std::vector<std::string> Adjuntos;  // file paths
};

class TServicioEscritorio {
public:
  virtual ~TServicioEscritorio() = default;
  // Opens a document with the program associated with it, or an http(s)
  // address in the browser. False when it could not be handed over.
  virtual bool AbrirDocumento(const std::string& DocumentoODireccion) = 0;
  // Hands the e-mail to the user's mail program, which opens its compose
  // window. False when it could not be handed over.
  virtual bool EnviarCorreo(const TCorreoSaliente& Correo) = 0;
  // Starts a program (looked up on PATH when the name has no "/") with these
  // arguments, without waiting for it. False when it could not be started.
  virtual bool IniciarPrograma(const std::string& Programa,
                               const std::vector<std::string>& Argumentos) = 0;
};

// The part of the service that needs no windows: e-mail through xdg-email.
// Opening documents and starting programs belong to the program's Qt side;
// here they report failure.
class TServicioEscritorioBasico : public TServicioEscritorio {
public:
  bool AbrirDocumento(const std::string& DocumentoODireccion) override;
  bool EnviarCorreo(const TCorreoSaliente& Correo) override;
  bool IniciarPrograma(const std::string& Programa,
                       const std::vector<std::string>& Argumentos) override;
};

// The installed service; before anything is installed, a TServicioEscritorioBasico.
TServicioEscritorio& ServicioEscritorio();
// Installs a service (not owned); nullptr restores the fallback. Returns the
// previous one.
TServicioEscritorio* InstalarServicioEscritorio(TServicioEscritorio* Servicio);

// --- E-mail through xdg-email -----------------------------------------------

// The mailto: URI of the e-mail (RFC 6068): every text percent-encoded (space
// as %20, line breaks of the body as %0D%0A), so that no recipient, subject or
// body can add a field. Only "@" of the addresses and the unreserved
// characters stay as they are; addresses of a field are joined by ",".
std::string UriMailto(const TCorreoSaliente& Correo);
// The arguments of xdg-email: "--utf8", "--attach" and a path per attachment,
// and last the mailto: URI.
std::vector<std::string> ArgumentosXdgEmail(const TCorreoSaliente& Correo);

// How long the e-mail hand-over waits for xdg-email, which may keep running
// while the mail program is open.
inline constexpr std::chrono::milliseconds EsperaXdgEmail{3000};
// Starts xdg-email (found on PATH) with the e-mail. True when it ended with
// exit status 0 or was still running after the wait (handed over); false when
// it could not be started or ended otherwise.
bool EnviarCorreoXdgEmail(const TCorreoSaliente& Correo,
                          std::chrono::milliseconds Espera = EsperaXdgEmail);

// --- Starting processes -----------------------------------------------------

enum class TFinProceso {
  fpNoIniciado,  // the program could not be started (not found, not executable)
  fpTerminado,   // it ended within the wait; see CodigoSalida
  fpAbortado,    // it was ended by a signal within the wait
  fpEnCurso,     // still running after the wait
};

struct TResultadoProceso {
  TFinProceso Fin = TFinProceso::fpNoIniciado;
  int CodigoSalida = 0;  // exit status when Fin is fpTerminado
};

// Starts Programa (looked up on PATH when it has no "/") with the argument
// vector (Argumentos[0] is the first argument, not the program name) and the
// current environment, and waits at most Espera for it to end. A program
// still running is left to run; it is reaped when it ends.
TResultadoProceso IniciarProceso(const std::string& Programa,
                                 const std::vector<std::string>& Argumentos,
                                 std::chrono::milliseconds Espera);
