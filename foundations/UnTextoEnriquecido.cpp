#include "UnTextoEnriquecido.h"

TDocumentoEnriquecido LeerRTF(const std::string&) { return {}; }

std::vector<std::string> EscribirRTF(const TDocumentoEnriquecido&) { return {}; }
