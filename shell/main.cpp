// Kinetra: the program starts here and ends when its main window closes.
#include "UnArranque.h"

int main(int argc, char** argv) { return EjecutarKinetra(argc, argv); }
