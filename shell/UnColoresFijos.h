#pragma once
// The fills under the texts whose colour the program fixes (the property
// editor's black captions and headers, the main window's black and blue tab
// captions): fixed as well, the light ones those colours were chosen on, so
// that each pair stays legible whatever palette the style brings.
#include <QColor>
#include <QPalette>

// The button face (0xF0F0F0) and the info-tip background (0xFFFFE1).
QColor ColorFondoBoton();
QColor ColorFondoConsejo();
// The palette a style draws a control with when the texts on it have fixed
// colours: built on the button face, with black texts.
QPalette PaletaColoresFijos();
