#pragma once
// The synthesis windows as the forms registry creates them, with the main
// window's steps they fill; each takes its steps back when it goes.
#include <QObject>
#include <memory>

// Slot frmPanelSintesisConfiguracionAlgoritmoGenetico: the configuration
// window, reset by the main window's ReiniciarPaneles.
std::unique_ptr<QObject> CrearPanelSintesisConfiguracionAlgoritmoGenetico();

// Slot frmModuloTablasGenetico: the tables window, centred on the screen.
std::unique_ptr<QObject> CrearModuloTablasGenetico();

// Slot frmPanelErrorCurvas: the curve-comparison window, created hidden with
// its default curves and its transfer socket; closing the mechanism hides it.
std::unique_ptr<QObject> CrearPanelErrorCurvas();

// Slot frmPanelSintesisVariables: the synthesis-variables window, reset by the
// main window's ReiniciarPaneles and refreshed by the synthesis code.
std::unique_ptr<QObject> CrearPanelSintesisVariables();
