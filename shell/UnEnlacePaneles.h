#pragma once
// The layers window and the relative-motion panel as the forms registry
// creates them (slots frmPanelFiltrosGraficos and frmPanelMovimientoRelativo),
// with every seam of the model and of the main window that they fill: the
// panels' entity observer, the instant centres' links, the mechanism file's
// layer sections, the cycle's curves tab, the main window's layer and
// relative-motion steps, and the board's drawing pass. Each panel takes its
// seams back when it goes.
#include <QObject>
#include <memory>

std::unique_ptr<QObject> CrearPanelFiltrosGraficos();
std::unique_ptr<QObject> CrearPanelMovimientoRelativo();
// Slot frmPanelResultadosInstantaneos: its rows from the panels' observer, the
// main window's refresh and reset of it, and the cycle generator's position.
std::unique_ptr<QObject> CrearPanelResultadosInstantaneos();
// The result selector (slot frmPanelSelectorCompVarEntidad): its lists fed by
// the observer, and the main window's reset that also places it.
std::unique_ptr<QObject> CrearPanelSelectorCompVarEntidad();

class TObservadorPaneles;
// The program's one panel observer, installed while some panel that it feeds
// lives: each such panel takes it when created and lets it go when freed.
TObservadorPaneles& TomarObservadorPaneles();
void SoltarObservadorPaneles();
