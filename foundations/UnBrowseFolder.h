#pragma once
// The folder picker component: a title and a folder in, the chosen folder out.
// It asks the installed dialog service, so it works the same in the program
// and under a scripted test service.
#include <cstddef>
#include <string>

class TBrowseFolder {
public:
  // The initial folder before Execute; the chosen folder after a successful one.
  std::string Directory;
  std::string Title;

  // True, with Directory set, when the user chose a folder; a cancelled
  // dialog leaves Directory as it was.
  bool Execute();
};

// A path shortened for a status line of Limite characters (UTF-8 counted by
// character): when it is longer and has more than two parts, the second part
// becomes "..." and, while it is still too long and more than three parts
// remain, the third part is removed. Parts are split on "/" and on "\" (paths
// from Windows); the path's own separator joins them.
std::string AcortarRuta(const std::string& Ruta, std::size_t Limite);

// The path's own separator: "\" for a path with "\" and no "/" (a path from
// Windows), else "/".
char SeparadorRuta(const std::string& Ruta);
