/*
 * Finds the home, config and desktop folders from environment variables and the user-dirs.dirs
 * file. Each function returns a path that ends in "/", or nothing. Home is found first and is the
 * last fallback for the others. The desktop lookup reads the config folder's file, parses it with
 * LeerCarpetaEscritorioXdg, and keeps the result only if it names an existing folder.
 */
#include "UnFolderDialog.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {
// Unset, empty or relative values give nothing, so a relative HOME is never used.
std::optional<std::string> VariableAbsoluta(const char* Nombre) {
  const char* v = std::getenv(Nombre);
  if (!v || v[0] != '/') return std::nullopt;
  return std::string(v);
}

// An empty path becomes "/"; a path that already ends in "/" is left as it is.
std::string ConBarraFinal(std::string Ruta) {
  if (Ruta.empty() || Ruta.back() != '/') Ruta += '/';
  return Ruta;
}

// Only an existing directory counts; a stat failure or any other kind of file gives false.
bool EsCarpeta(const std::string& Ruta) {
  struct stat st {};
  return ::stat(Ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string_view SinBlancosIniciales(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The value of a shell assignment as xdg-user-dirs writes it: one double-quoted
// word with backslash escapes. Nothing when it is not that.
std::optional<std::string> ValorEntreComillas(std::string_view s) {
  s = SinBlancosIniciales(s);
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string valor;
  // A backslash copies the next character literally; a backslash that is the last character is
  // copied as it is, and since no quote follows, the result is nothing. Text after the closing
  // quote is ignored.
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\' && i + 1 < s.size()) {
      valor += s[++i];
    } else if (c == '"') {
      return valor;
    } else {
      valor += c;
    }
  }
  return std::nullopt;  // no closing quote
}
}  // namespace

std::optional<std::string> ObtenerCarpetaPersonal() {
  auto home = VariableAbsoluta("HOME");
  if (!home) return std::nullopt;
  return ConBarraFinal(*home);
}

std::optional<std::string> ObtenerCarpetaDatosComunes() {
  if (auto xdg = VariableAbsoluta("XDG_CONFIG_HOME")) return ConBarraFinal(*xdg);
  if (auto home = ObtenerCarpetaPersonal()) return *home + ".config/";
  return std::nullopt;
}

std::optional<std::string> LeerCarpetaEscritorioXdg(const std::string& Texto,
                                                    const std::optional<std::string>& Home) {
  std::optional<std::string> resultado;
  std::istringstream lineas(Texto);
  std::string linea;
  while (std::getline(lineas, linea)) {
    // Removes the CR of CRLF line ends, since the file is read in binary.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    std::string_view s = SinBlancosIniciales(linea);
    constexpr std::string_view clave = "XDG_DESKTOP_DIR";
    if (s.substr(0, clave.size()) != clave) continue;
    s = SinBlancosIniciales(s.substr(clave.size()));
    // Requiring "=" after the key and optional blanks rejects longer names such as
    // XDG_DESKTOP_DIRS.
    if (s.empty() || s.front() != '=') continue;
    auto valor = ValorEntreComillas(s.substr(1));
    if (!valor) continue;
    constexpr std::string_view prefijoHome = "$HOME";
    // "$HOME" counts only alone or before "/", so "$HOMEX/d" falls through and is ignored because
    // it is not absolute.
    if (valor->compare(0, prefijoHome.size(), prefijoHome) == 0 &&
        (valor->size() == prefijoHome.size() || (*valor)[prefijoHome.size()] == '/')) {
      // Without a home this entry is skipped, and an earlier result stays.
      if (!Home) continue;
      std::string base = *Home;
      while (base.size() > 1 && base.back() == '/') base.pop_back();
      resultado = base + valor->substr(prefijoHome.size());
    } else if (!valor->empty() && valor->front() == '/') {
      resultado = *valor;
    }
  }
  return resultado;
}

std::optional<std::string> ObtenerCarpetaEscritorio() {
  const auto home = ObtenerCarpetaPersonal();
  if (const auto config = ObtenerCarpetaDatosComunes()) {
    std::ifstream f(*config + "user-dirs.dirs", std::ios::binary);
    if (f) {
      std::ostringstream texto;
      texto << f.rdbuf();
      // A parsed path that is not an existing folder falls back to home.
      if (auto escritorio = LeerCarpetaEscritorioXdg(texto.str(), home);
          escritorio && EsCarpeta(*escritorio))
        return ConBarraFinal(*escritorio);
    }
  }
  return home;
}
