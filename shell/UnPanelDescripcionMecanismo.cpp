#include "UnPanelDescripcionMecanismo.h"

TPanelDescripcionMecanismo::TPanelDescripcionMecanismo() = default;

TPanelDescripcionMecanismo::~TPanelDescripcionMecanismo() = default;

void TPanelDescripcionMecanismo::SetMostrarAlAbrir(bool Valor) { mostrarAlAbrir = Valor; }
