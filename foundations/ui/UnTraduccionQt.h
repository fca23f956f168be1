#pragma once
// Qt's own texts (standard buttons, the file, folder, print and colour
// dialogs) in the program's language: Qt's Spanish catalogue "qtbase_es",
// from Qt's translations folder (Debian package qt6-translations-l10n).
class QTranslator;

// Loads the catalogue and installs it on the application, which owns it.
// nullptr when the catalogue cannot be read: Qt's texts then stay in English.
QTranslator* CargarTraduccionQt();
