// Kinetra: placeholder start-up, an empty main window.
#include <QApplication>
#include <QMainWindow>
#include <clocale>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Numbers are written and read with "." whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  QMainWindow ventana;
  ventana.setWindowTitle("Kinetra");
  ventana.resize(1024, 700);
  ventana.show();
  // A mechanism file given on the command line is accepted and not opened yet.
  return app.exec();
}
