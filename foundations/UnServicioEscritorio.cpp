/*
 * Holds the installable desktop service and its windowless fallback, builds mailto: URIs and
 * xdg-email arguments, and starts processes. An e-mail goes from EnviarCorreo to
 * EnviarCorreoXdgEmail, which builds the arguments through UriMailto and runs xdg-email through
 * IniciarProceso. IniciarProceso spawns without a shell, polls the child until the wait ends, and
 * leaves a reaper thread behind for one still running.
 */
#include "UnServicioEscritorio.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "UnServicioMensajes.h"

// The current environment, handed unchanged to posix_spawnp.
extern char** environ;

// --- The service --------------------------------------------------------------

bool TServicioEscritorioBasico::AbrirDocumento(const std::string&) { return false; }

bool TServicioEscritorioBasico::EnviarCorreo(const TCorreoSaliente& Correo) {
  return EnviarCorreoXdgEmail(Correo);
}

bool TServicioEscritorioBasico::IniciarPrograma(const std::string&,
                                                const std::vector<std::string>&) {
  return false;
}

namespace {
TServicioEscritorioBasico basico;
TServicioEscritorio* instalado = nullptr;
}  // namespace

// Installed services are not owned; the fallback is file-local and lives for the whole run.
TServicioEscritorio& ServicioEscritorio() { return instalado ? *instalado : basico; }

TServicioEscritorio* InstalarServicioEscritorio(TServicioEscritorio* Servicio) {
  TServicioEscritorio* anterior = instalado;
  instalado = Servicio;
  return anterior;
}

// --- mailto: URI ----------------------------------------------------------------

namespace {
bool NoReservado(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Percent-encodes every byte but the unreserved characters (and "@" in addresses).
std::string Codificar(const std::string& Texto, bool Direccion) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string r;
  for (const char ch : Texto) {
    const auto c = static_cast<unsigned char>(ch);
    if (NoReservado(c) || (Direccion && c == '@')) {
      r += ch;
    } else {
      r += '%';
      // Two upper-case hex digits per byte: a space (0x20) becomes "%20", and a UTF-8 byte 0xC3
      // becomes "%C3".
      r += Hex[c >> 4];
      r += Hex[c & 0x0F];
    }
  }
  return r;
}

std::string CodificarDirecciones(const std::vector<std::string>& Direcciones) {
  std::string r;
  for (const auto& d : Direcciones) {
    // Empty addresses are skipped, so no stray comma appears; ["a@x", "", "b@y"] gives "a@x,b@y".
    if (d.empty()) continue;
    if (!r.empty()) r += ',';
    r += Codificar(d, true);
  }
  return r;
}
}  // namespace

std::string UriMailto(const TCorreoSaliente& Correo) {
  std::string uri = "mailto:" + CodificarDirecciones(Correo.Para);
  std::vector<std::string> campos;
  if (auto cc = CodificarDirecciones(Correo.Copia); !cc.empty()) campos.push_back("cc=" + cc);
  if (auto bcc = CodificarDirecciones(Correo.CopiaOculta); !bcc.empty())
    campos.push_back("bcc=" + bcc);
  if (!Correo.Asunto.empty()) campos.push_back("subject=" + Codificar(Correo.Asunto, false));
  if (!Correo.Cuerpo.empty()) {
    // Line breaks of a mail body are CR LF (RFC 6068, section 5).
    const auto lineas = PartirLineas(Correo.Cuerpo);
    std::string cuerpo;
    // Lines are joined, not terminated, so the body gets no trailing CR LF.
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      if (i) cuerpo += "\r\n";
      cuerpo += lineas[i];
    }
    campos.push_back("body=" + Codificar(cuerpo, false));
  }
  // The first field follows "?" and the rest follow "&"; with no main recipients the URI starts
  // "mailto:?cc=...".
  for (std::size_t i = 0; i < campos.size(); ++i) uri += (i ? "&" : "?") + campos[i];
  return uri;
}

std::vector<std::string> ArgumentosXdgEmail(const TCorreoSaliente& Correo) {
  std::vector<std::string> args{"--utf8"};
  for (const auto& a : Correo.Adjuntos) {
    args.push_back("--attach");
    args.push_back(a);
  }
  args.push_back(UriMailto(Correo));
  return args;
}

bool EnviarCorreoXdgEmail(const TCorreoSaliente& Correo, std::chrono::milliseconds Espera) {
  const auto r = IniciarProceso("xdg-email", ArgumentosXdgEmail(Correo), Espera);
  // A child still running after the wait counts as handed over; an exit status of 1, a signal or a
  // failed start gives false.
  return (r.Fin == TFinProceso::fpTerminado && r.CodigoSalida == 0) ||
         r.Fin == TFinProceso::fpEnCurso;
}

// --- Processes --------------------------------------------------------------------

TResultadoProceso IniciarProceso(const std::string& Programa,
                                 const std::vector<std::string>& Argumentos,
                                 std::chrono::milliseconds Espera) {
  std::vector<char*> argv;
  // The pointers borrow the strings' buffers, which outlive the spawn; argv[0] is the program
  // name, and the vector ends with nullptr as exec requires.
  argv.push_back(const_cast<char*>(Programa.c_str()));
  for (const auto& a : Argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  TResultadoProceso r;
  pid_t pid = 0;
  // A spawn failure returns the default result, fpNoIniciado.
  if (posix_spawnp(&pid, Programa.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return r;

  const auto limite = std::chrono::steady_clock::now() + Espera;
  for (;;) {
    int estado = 0;
    // WNOHANG makes waitpid return 0 while the child runs, so the loop polls every 10 ms until the
    // deadline.
    const pid_t w = waitpid(pid, &estado, WNOHANG);
    if (w == pid) {
      if (WIFEXITED(estado)) {
        r.Fin = TFinProceso::fpTerminado;
        r.CodigoSalida = WEXITSTATUS(estado);
      } else {
        r.Fin = TFinProceso::fpAbortado;
      }
      return r;
    }
    // EINTR only retries the poll.
    if (w < 0 && errno != EINTR) {
      // Reaped elsewhere (SIGCHLD ignored): started, its end unknown.
      r.Fin = TFinProceso::fpEnCurso;
      return r;
    }
    // With a zero wait the child is polled once before it is left running.
    if (std::chrono::steady_clock::now() >= limite) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  // Left running: a detached thread reaps it, so that it leaves no zombie.
  try {
    // The pid is captured by value, since the thread outlives this call.
    std::thread([pid] {
      int estado = 0;
      while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread: the ended process stays a zombie until the program ends.
  }
  r.Fin = TFinProceso::fpEnCurso;
  return r;
}
