#pragma once
// The product name: the section of the version key in mechanism files, the
// first word of the main window's caption and part of the recent-files file
// name. The start-up sets it again before any window exists.
#include <string>

extern std::string NombreProducto;
