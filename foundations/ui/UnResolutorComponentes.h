#pragma once
// The program's component resolver for stored component references: the open
// windows and everything inside them, searched by object name.
#include <string>

class TComponent;

// The first object, among the open top-level windows and all their
// descendants (in window order, each window before its children), whose object
// name is Nombre ignoring case and which is a TComponent; nullptr when none.
// The empty name finds nothing.
TComponent* BuscarComponenteQt(const std::string& Nombre);

// Installs BuscarComponenteQt as the resolver of the serializer (start-up).
void InstalarResolutorComponentesQt();
