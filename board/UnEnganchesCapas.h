#pragma once
// The layers model behind the model's seams that reach it: the mechanism
// file's two layer sections (and the reset of a file without them) and the
// cycle generator's offer of the curves tab. nullptr clears them, and the
// file carries the sections verbatim again.
class TFiltrosGraficos;

void InstalarEnganchesCapas(TFiltrosGraficos* Filtros);
