#pragma once
// The program's start-up: the application object, the services of the
// program, the start window, the preferences, the forms in their fixed
// order, the screen check, the no-mechanism state, the command line and the
// message loop. main() only calls EjecutarKinetra.
#include <string>
#include <vector>

// From the start window to the command line (everything but the application
// object, the services and the message loop), on the forms table of
// Formularios(). Argumentos are the command-line arguments after the program
// name. False when the screen is too small: the message was shown and the
// main window never was; the program then ends.
bool Arrancar(const std::vector<std::string>& Argumentos);

// The whole program: returns its exit status.
int EjecutarKinetra(int argc, char** argv);
