#pragma once
// The support e-mail: a prepared message handed to the user's mail program,
// which opens it in its compose window for the user to send.
#include <string>
#include <vector>

class TCorreoMAPI {
public:
  // Kept for the callers; the mail program takes the sender from its own
  // account settings.
  std::string NombreRemitente;
  std::string DireccionRemitente;
  std::string Asunto;
  std::string Cuerpo;
  // An entry beginning "CC:" or "BCC:" (any letter case) is a copy or
  // blind-copy recipient, without the prefix; any other is a main recipient.
  std::vector<std::string> Destinatarios;
  std::vector<std::string> Adjuntos;  // file paths
  // Kept for the callers, without effect: the mail program names the
  // attachments after their files.
  std::vector<std::string> NombresAdjuntos;
  // Kept for the callers, without effect: the mail program always opens its
  // compose window, resolves names itself and uses its own session.
  bool MostrarDialogo = true;
  bool ResolverNombres = false;
  bool NuevaSesion = false;

  // Hands the message to the mail program through the desktop service. True
  // when it was handed over (code 0); otherwise the code is 2. The code is kept.
  bool Enviar();
  // Code of the last send (0 before any).
  int Codigo() const { return codigo; }

private:
  int codigo = 0;
};

// The shared instance, created on first use and destroyed at program end.
TCorreoMAPI& CorreoMAPI();

// The Spanish text of a mail code; "Unknown Error Code: " and the code for
// codes without one.
std::string TextoErrorMAPI(int Codigo);
