#pragma once
// The application object of the program and of the window tests. An exception
// that reaches the event loop from any handler is caught here, in one place,
// and its text shown as an error message (TextoErrorInesperado for one that
// is not a standard exception, TextoMemoriaInsuficiente for an allocation
// failure); the program goes on running.
#include <QApplication>

inline constexpr const char* TextoErrorInesperado = "Error inesperado.";
inline constexpr const char* TextoMemoriaInsuficiente =
    "Memoria insuficiente: la operación se ha interrumpido.";

class TAplicacion : public QApplication {
  Q_OBJECT

public:
  // Sets LC_NUMERIC to "C" right after the base is constructed, so numbers go
  // to and from text with "." whatever the user's locale, and the display
  // name to the product's name, which titles every message box.
  TAplicacion(int& argc, char** argv);

  bool notify(QObject* Receptor, QEvent* Evento) override;
};
