#pragma once
// What the synthesis folder's units share: the names of the folder's files,
// the configuration file's section, the message for no folder given, and
// the open mechanism's tree and refresh, reached through the synthesis hooks.
#include <string>

class TArbolMecanismo;

inline constexpr const char* SeccionConfiguracion = "Configuracion Problema Sintesis";
inline constexpr const char* TextoSinCarpeta =
    "Indique la carpeta de almacenamiento de la síntesis.";

std::string FicheroConfigProblema(const std::string& Carpeta);
std::string FicheroConfigMacro(const std::string& Carpeta);
std::string FicheroLimites(const std::string& Carpeta);

// The open mechanism's tree; none without the hook.
TArbolMecanismo* ArbolAbierto();
// The main window's refresh, when it is hooked.
void Refrescar();
