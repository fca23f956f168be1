#pragma once
// Atomic save of a whole file: the new content goes into a temporary file
// beside the target, is flushed to disk and renamed over the target, so a
// crash, a full disk or a missing folder never destroys or truncates what was
// there, and a failure is never taken for success.
#include <string>
#include <string_view>

// Outcome of a save. Test it: a failed save has left the old file untouched
// and no temporary file behind.
struct [[nodiscard]] TResultadoGuardado {
  bool Correcto = false;
  int CodigoError = 0;  // errno of the step that failed; 0 on success
  std::string Motivo;   // the failed step and the system's text, for diagnostics
  explicit operator bool() const { return Correcto; }
};

// Writes Contenido as the whole file NombreFichero: mkstemp in the same folder,
// write, fsync, rename over the target. An existing target keeps its
// permission bits; a new file gets 0666 less the umask.
TResultadoGuardado GuardarFicheroAtomico(const std::string& NombreFichero,
                                         std::string_view Contenido);
