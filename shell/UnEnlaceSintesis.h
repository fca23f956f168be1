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

// Slot frmPanelVisualizacionTabla: the optimiser table view, centred the
// first time it shows; the main window redraws it before showing it.
std::unique_ptr<QObject> CrearPanelVisualizacionTabla();

// Slot frmPanelErrorCurvas: the curve-comparison window, created hidden with
// its default curves and its transfer socket; closing the mechanism hides it.
std::unique_ptr<QObject> CrearPanelErrorCurvas();

// Slot frmPanelSintesisProblema: the synthesis problem window over the one
// problem, reset by the main window's ReiniciarPaneles; it reaches the
// comparison, selector and configuration windows through the registry, and
// its close box hides it through the main window.
std::unique_ptr<QObject> CrearPanelSintesisProblema();
// Slot frmPanelSintesisVariables: the synthesis-variables window, reset by the
// main window's ReiniciarPaneles and refreshed by the synthesis code.
std::unique_ptr<QObject> CrearPanelSintesisVariables();
