#pragma once
// The diagram configuration window and the diagrams toolbar as the forms
// registry creates them (slots frmPanelDiagramas and frmBarraDiagramas),
// with the seams they fill: the main window's drawing, reset, scale and
// visibility steps of the diagram, the board's edited axis, the cycle
// generator's framing, the panels' observer of the diagram lists, the
// diagram's own calls into the main window and the scale tabs of the
// Diagramas view. Each takes its seams back when it goes.
#include <QObject>
#include <memory>
#include <string>

std::unique_ptr<QObject> CrearPanelDiagramas();
std::unique_ptr<QObject> CrearBarraDiagramas();

// The diagram axis a scale tab of the Diagramas view edits: 0 for "Eje X",
// 1 for "Eje Y" (blanks around the caption ignored), -1 for any other tab
// ("Todo" edits the zoom).
int EjeSolapaEscala(const std::string& Titulo);
