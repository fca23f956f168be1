#pragma once
// The selection window, the cycle results window and the text-export format
// form as the forms registry creates them (slots frmPanelExportar,
// frmPanelResultadosCiclo and frmPanelFormatoExportar), with the seams they
// fill: the panel observer's selection, the main window's cycle-results
// refill and reset, and the cycle generator's repaint of the grid. Each
// window takes its seams back when it goes.
#include <QObject>
#include <memory>

std::unique_ptr<QObject> CrearPanelExportar();
std::unique_ptr<QObject> CrearPanelResultadosCiclo();
std::unique_ptr<QObject> CrearPanelFormatoExportar();
