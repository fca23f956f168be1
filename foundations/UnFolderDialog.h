#pragma once
// Look-ups of the per-user folders the program relies on, after the XDG base
// directory rules. Every folder comes back with a trailing "/"; a look-up that
// cannot give its folder returns nothing (never a message in place of a path).
#include <optional>
#include <string>

// What the user is told when a look-up fails and a fallback is used.
inline constexpr const char* TextoSinCarpetaDatos =
    "No se ha podido encontrar la carpeta de la aplicación.";
inline constexpr const char* TextoSinCarpetaEscritorio =
    "No se ha podido encontrar la carpeta del Escritorio.";

// $HOME, when it is an absolute path.
std::optional<std::string> ObtenerCarpetaPersonal();

// The per-user settings folder: $XDG_CONFIG_HOME when it is an absolute path,
// else home + ".config/". Kinetra's own folder goes inside it. Nothing exists
// or is created here.
std::optional<std::string> ObtenerCarpetaDatosComunes();

// The desktop: XDG_DESKTOP_DIR of the settings folder's "user-dirs.dirs" when
// it names an existing folder, else home. Nothing only without a home (and no
// usable desktop entry).
std::optional<std::string> ObtenerCarpetaEscritorio();

// The value of XDG_DESKTOP_DIR in the text of a "user-dirs.dirs" file, "$HOME"
// expanded with Home (given without its trailing "/" or with it). The last
// assignment wins, as when the shell reads the file; an entry that is neither
// absolute nor under "$HOME" is ignored. No trailing "/" is added.
std::optional<std::string> LeerCarpetaEscritorioXdg(const std::string& Texto,
                                                    const std::optional<std::string>& Home);
