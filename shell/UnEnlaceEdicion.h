#pragma once
// The mechanisms toolbar and the editing toolbar as the forms registry
// creates them (slots frmBarraMecanismos and frmBarraEditorMecanismo). The
// editing toolbar fills the main window's editing seams while it lives: the
// docked toolbars of each state, the fixed-dyad group of a reset, the cancel
// action, the actions' refresh and the pending dyad's attachment.
#include <QObject>
#include <memory>

std::unique_ptr<QObject> CrearBarraMecanismos();
std::unique_ptr<QObject> CrearBarraEditorMecanismo();
