// The shared dialogs, set up for a request and inspected without being shown:
// name filters in entry order, preselection by entry number, what Qt's dialog
// offers (letter case ignored, every file under entry 0), default extensions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <set>

#include "UnModuloRecursos.h"
#include "UnPathsKinetra.h"

namespace fs = std::filesystem;

namespace {
class DialogosCompartidos : public ::testing::Test {
protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "kinetra-dialogos-XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    T = plantilla;
    for (const char* n : {"a.Mec", "b.MEC", "c.mec", "LEEME", "x.txt", "registro.log"}) {
      QFile f(QString::fromStdString((T / n).string()));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    fs::create_directory(T / "sub");
    fs::create_directory(T / "escritorio");
    escritorioAnterior = CarpetaEscritorio;
    CarpetaEscritorio = (T / "escritorio").string() + "/";
  }
  void TearDown() override {
    CarpetaEscritorio = escritorioAnterior;
    std::error_code ec;
    fs::remove_all(T, ec);
  }

  // The names the dialog lists in its folder once Qt has read it.
  static std::set<QString> Ofrecidos(QFileDialog& d) {
    auto* modelo = d.findChild<QFileSystemModel*>("qt_filesystem_model");
    if (!modelo) {
      ADD_FAILURE() << "the dialog has no file-system model";
      return {};
    }
    const QString carpeta = d.directory().absolutePath();
    QModelIndex raiz = modelo->index(carpeta);
    QElapsedTimer t;
    t.start();
    // The model is filled by a background thread: wait until it settles.
    int filas = -1;
    while (t.elapsed() < 5000) {
      QTest::qWait(50);
      raiz = modelo->index(carpeta);
      const int n = modelo->rowCount(raiz);
      if (n > 0 && n == filas) break;
      filas = n;
    }
    std::set<QString> r;
    for (int i = 0; i < modelo->rowCount(raiz); ++i) {
      const QModelIndex ix = modelo->index(i, 0, raiz);
      if (!modelo->isDir(ix)) r.insert(ix.data().toString());
    }
    return r;
  }

  TPeticionFichero Peticion(int Tipo) const {
    TPeticionFichero p;
    p.Titulo = "Abrir Mecanismo";
    p.CarpetaInicial = T.string();
    p.Tipo = Tipo;
    return p;
  }

  fs::path T;
  std::string escritorioAnterior;
  TModuloRecursos modulo;
};

const QStringList FiltrosTabla = {
    "Todos los Archivos (*)",  // "(*.*)": every file, also without a dot
    "Fichero de Texto (*.txt)",
    "Fichero CSV (*.csv)",
    "Libro de Microsoft Office Excel (*.xls)",
    "Mecanismo Kinetra (*.Mec)",
    "Mecanismo Sintetizado (*.ms)",
    "Configuración de Síntesis (*.sin)",
    "Configuración de Objetivo (*.ob)",
    "Datos de Funcion (*.fun)",
    "Trayectoria (*.txt)",
    "Archivo LOG (*.log)",
};
}  // namespace

TEST_F(DialogosCompartidos, AbrirMecanismoInspeccionadoSinMostrar) {
  QFileDialog& d = modulo.PrepararAbrir(Peticion(tfMecanismo));
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.nameFilters(), FiltrosTabla);
  EXPECT_EQ(d.selectedNameFilter(), "Mecanismo Kinetra (*.Mec)");
  EXPECT_EQ(d.defaultSuffix(), "Mec");
  EXPECT_EQ(d.windowTitle(), "Abrir Mecanismo");
  EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_TRUE(d.isSizeGripEnabled());
  EXPECT_EQ(d.directory().absolutePath().toStdString(), T.string());
  // Qt matches the pattern ignoring letter case.
  EXPECT_EQ(Ofrecidos(d), (std::set<QString>{"a.Mec", "b.MEC", "c.mec"}));
}

// The dialog is kept for the whole run: a request with no proposed name
// opens it with an empty name box, whatever was typed there last time.
TEST_F(DialogosCompartidos, UnaPeticionSinNombreVaciaElNombreEscritoLaVezAnterior) {
  for (const bool Guardar : {false, true}) {
    SCOPED_TRACE(Guardar ? "guardar" : "abrir");
    auto Preparar = [&](const TPeticionFichero& p) -> QFileDialog& {
      return Guardar ? modulo.PrepararGuardar(p) : modulo.PrepararAbrir(p);
    };
    auto* nombre = Preparar(Peticion(tfMecanismo)).findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nombre, nullptr);
    nombre->setText("b.MEC");
    EXPECT_EQ(Preparar(Peticion(tfMecanismo)).findChild<QLineEdit*>("fileNameEdit")->text(), "");
    TPeticionFichero p = Peticion(tfMecanismo);
    p.NombrePropuesto = "a.Mec";
    EXPECT_EQ(Preparar(p).findChild<QLineEdit*>("fileNameEdit")->text(), "a.Mec");
    EXPECT_EQ(Preparar(Peticion(tfMecanismo)).findChild<QLineEdit*>("fileNameEdit")->text(), "");
  }
}

TEST_F(DialogosCompartidos, TodosLosArchivosOfreceTambienLosNombresSinPunto) {
  QFileDialog& d = modulo.PrepararAbrir(Peticion(tfTodos));
  EXPECT_EQ(d.selectedNameFilter(), "Todos los Archivos (*)");
  EXPECT_EQ(Ofrecidos(d),
            (std::set<QString>{"a.Mec", "b.MEC", "c.mec", "LEEME", "x.txt", "registro.log"}));
}

TEST_F(DialogosCompartidos, LaEntrada13SeEligePorSuNumeroNoPorSuPosicion) {
  QFileDialog& d = modulo.PrepararAbrir(Peticion(tfLog));
  EXPECT_EQ(d.selectedNameFilter(), "Archivo LOG (*.log)");
  EXPECT_EQ(Ofrecidos(d), (std::set<QString>{"registro.log"}));
  // The request's default extension wins over the open dialog's "Mec".
  TPeticionFichero p = Peticion(tfTrayectoria);
  p.ExtensionDefecto = ExtensionFiltro(tfTrayectoria);
  EXPECT_EQ(modulo.PrepararAbrir(p).defaultSuffix(), "txt");
  EXPECT_EQ(modulo.PrepararAbrir(Peticion(tfMecanismo)).defaultSuffix(), "Mec");
}

TEST_F(DialogosCompartidos, OtraTablaDeTiposConSuPropiaNumeracion) {
  TPeticionFichero p = Peticion(1);
  p.Tipos = {{0, "Imagen de Mapa de Bits (*.bmp)|*.bmp"},
             {1, "Enhanced Windows MetaFile (*.emf)|*.emf"},
             {2, "PGF & TikZ (*.pgf)|*.pgf"},
             {3, "MetaPost (*.mp)|*.mp"},
             {4, "Todos los Archivos (*.*)|*.*"}};
  QFileDialog& d = modulo.PrepararGuardar(p);
  EXPECT_EQ(d.nameFilters(),
            (QStringList{"Imagen de Mapa de Bits (*.bmp)", "Enhanced Windows MetaFile (*.emf)",
                         "PGF & TikZ (*.pgf)", "MetaPost (*.mp)", "Todos los Archivos (*)"}));
  EXPECT_EQ(d.selectedNameFilter(), "Enhanced Windows MetaFile (*.emf)");
}

TEST_F(DialogosCompartidos, GuardarConExtensionPorDefectoYConfirmacion) {
  TPeticionFichero p;
  p.Titulo = "Guardar Parámetros del Mecanismo Sintetizado";
  p.CarpetaInicial = (T / "sub").string();
  p.NombrePropuesto = "Mecanismo 3";
  p.Tipo = tfMecanismoSintetizado;
  p.ExtensionDefecto = ExtensionFiltro(tfMecanismoSintetizado);
  QFileDialog& d = modulo.PrepararGuardar(p);
  EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(d.windowTitle(), "Guardar Parámetros del Mecanismo Sintetizado");
  EXPECT_EQ(d.selectedNameFilter(), "Mecanismo Sintetizado (*.ms)");
  EXPECT_EQ(d.defaultSuffix(), "ms");
  auto* nombre = d.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(nombre, nullptr);
  EXPECT_EQ(nombre->text(), "Mecanismo 3");
  // Accepted as typed (a new file: no overwrite question), the name gets the
  // default extension ("ms", not ".ms").
  static_cast<QDialog&>(d).accept();  // public in QDialog, QFileDialog::accept runs
  ASSERT_EQ(d.selectedFiles().size(), 1);
  EXPECT_EQ(d.selectedFiles()[0].toStdString(), (T / "sub" / "Mecanismo 3.ms").string());
}

TEST_F(DialogosCompartidos, ElegirTodosLosArchivosAlGuardarNoCambiaElNombre) {
  TPeticionFichero p = Peticion(tfTexto);
  p.NombrePropuesto = "Tabla.txt";
  QFileDialog& d = modulo.PrepararGuardar(p);
  auto* nombre = d.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(nombre, nullptr);
  d.selectNameFilter(d.nameFilters()[0]);
  EXPECT_EQ(d.selectedNameFilter(), "Todos los Archivos (*)");
  EXPECT_EQ(nombre->text(), "Tabla.txt");  // with Qt's "*.*" it would become "Tabla.*"
  d.selectNameFilter("Fichero CSV (*.csv)");
  EXPECT_EQ(nombre->text(), "Tabla.csv");  // Qt follows the chosen type, as Windows did
}

// A name typed without an extension gets the extension of the type the user
// chose in the list, not the one the dialog opened on; a type that names no
// extension ("Todos los Archivos") leaves the request's.
TEST_F(DialogosCompartidos, UnNombreSinExtensionTomaLaDelTipoElegido) {
  struct TCaso {
    int Pulsaciones;  // Down presses in the type list, from the metafile
    const char* Escrito;
  };
  for (const TCaso& C : {TCaso{0, "x.emf"}, {-1, "x.bmp"}, {1, "x.pgf"}, {3, "x.emf"}}) {
    TPeticionFichero p;
    p.CarpetaInicial = T.string();
    p.Tipos = {{0, "Imagen de Mapa de Bits (*.bmp)|*.bmp"},
               {1, "Enhanced Windows MetaFile (*.emf)|*.emf"},
               {2, "PGF & TikZ (*.pgf)|*.pgf"},
               {3, "MetaPost (*.mp)|*.mp"},
               {4, "Todos los Archivos (*.*)|*.*"}};
    p.Tipo = 1;
    p.ExtensionDefecto = "emf";
    QFileDialog& d = modulo.PrepararGuardar(p);
    auto* tipos = d.findChild<QComboBox*>("fileTypeCombo");
    auto* nombre = d.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(tipos, nullptr);
    ASSERT_NE(nombre, nullptr);
    for (int i = 0; i < std::abs(C.Pulsaciones); ++i)
      QTest::keyClick(tipos, C.Pulsaciones < 0 ? Qt::Key_Up : Qt::Key_Down);
    nombre->setText("x");
    static_cast<QDialog&>(d).accept();
    ASSERT_EQ(d.selectedFiles().size(), 1) << C.Escrito;
    EXPECT_EQ(d.selectedFiles()[0].toStdString(), (T / C.Escrito).string()) << d.selectedNameFilter().toStdString();
  }
}

TEST_F(DialogosCompartidos, EntradaElegidaPorElUsuarioEnLaLista) {
  QFileDialog& d = modulo.PrepararAbrir(Peticion(tfMecanismo));
  auto* tipos = d.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(tipos, nullptr);
  QTest::keyClick(tipos, Qt::Key_Home);  // the user picks entry 0
  EXPECT_EQ(d.selectedNameFilter(), "Todos los Archivos (*)");
  EXPECT_TRUE(Ofrecidos(d).count("LEEME"));
}

TEST_F(DialogosCompartidos, CarpetaInicialAusenteEsElEscritorio) {
  TPeticionFichero p = Peticion(tfMecanismo);
  p.CarpetaInicial = (T / "no-existe").string();
  EXPECT_EQ(modulo.PrepararAbrir(p).directory().absolutePath().toStdString(),
            (T / "escritorio").string());
  p.CarpetaInicial.clear();
  EXPECT_EQ(modulo.PrepararGuardar(p).directory().absolutePath().toStdString(),
            (T / "escritorio").string());
}

// A save request without a folder opens in the service's save folder once it
// is set; a request naming its own folder, and every open request, do not.
TEST_F(DialogosCompartidos, CarpetaDeGuardarFijada) {
  modulo.SetCarpetaGuardar((T / "sub").string());
  TPeticionFichero p = Peticion(tfMecanismo);
  p.CarpetaInicial.clear();
  EXPECT_EQ(modulo.PrepararGuardar(p).directory().absolutePath().toStdString(),
            (T / "sub").string());
  EXPECT_EQ(modulo.PrepararAbrir(p).directory().absolutePath().toStdString(),
            (T / "escritorio").string());
  p.CarpetaInicial = T.string();
  EXPECT_EQ(modulo.PrepararGuardar(p).directory().absolutePath().toStdString(), T.string());
  modulo.SetCarpetaGuardar("");
  p.CarpetaInicial.clear();
  EXPECT_EQ(modulo.PrepararGuardar(p).directory().absolutePath().toStdString(),
            (T / "escritorio").string());
}

TEST_F(DialogosCompartidos, SelectorDeCarpetas) {
  EXPECT_EQ(modulo.DialogoSelectorDirectorio.Title, "Seleccione Directorio");
  QFileDialog& d = modulo.PrepararCarpeta({"", (T / "sub").string()});
  EXPECT_EQ(d.windowTitle(), "Seleccione Directorio");
  EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
  EXPECT_TRUE(d.testOption(QFileDialog::ShowDirsOnly));
  EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(d.directory().absolutePath().toStdString(), (T / "sub").string());
  EXPECT_EQ(modulo.PrepararCarpeta({"Carpeta de Almacenamiento de la Síntesis", ""}).windowTitle(),
            "Carpeta de Almacenamiento de la Síntesis");
  EXPECT_FALSE(d.isVisible());
}

TEST_F(DialogosCompartidos, DialogoDeImpresoraDesdeLaPagina1) {
  QPrintDialog& d = modulo.PrepararImpresora({});
  EXPECT_EQ(d.minPage(), 1);
  EXPECT_EQ(d.fromPage(), 1);
  EXPECT_EQ(d.toPage(), 1);
  EXPECT_EQ(d.printer(), &modulo.Impresora());
  EXPECT_EQ(modulo.Impresora().copyCount(), 1);
  EXPECT_FALSE(d.isVisible());
}

// The jobs panel's request: every page of three files proposed, the
// selection offered; what the user then chooses comes back as the answer.
TEST_F(DialogosCompartidos, DialogoDeImpresoraConRangoYSeleccion) {
  TPeticionImpresora p;
  p.PaginaDesde = 1;
  p.PaginaHasta = 3;
  p.PaginaMinima = 1;
  p.PaginaMaxima = 3;
  p.SeleccionPermitida = true;
  QPrintDialog& d = modulo.PrepararImpresora(p);
  EXPECT_EQ(d.minPage(), 1);
  EXPECT_EQ(d.maxPage(), 3);
  EXPECT_EQ(d.fromPage(), 1);
  EXPECT_EQ(d.toPage(), 3);
  EXPECT_TRUE(d.testOption(QAbstractPrintDialog::PrintSelection));
  EXPECT_EQ(d.printRange(), QAbstractPrintDialog::AllPages);
  EXPECT_EQ(modulo.RespuestaImpresora().Rango, TRangoImpresion::riTodo);

  struct TCaso {
    QAbstractPrintDialog::PrintRange Rango;
    int Desde, Hasta;
    TRangoImpresion Esperado;
  };
  const TCaso Casos[] = {{QAbstractPrintDialog::PageRange, 2, 3, TRangoImpresion::riPaginas},
                         {QAbstractPrintDialog::Selection, 1, 3, TRangoImpresion::riSeleccion},
                         {QAbstractPrintDialog::AllPages, 1, 3, TRangoImpresion::riTodo}};
  for (const TCaso& c : Casos) {
    d.setPrintRange(c.Rango);
    d.setFromTo(c.Desde, c.Hasta);
    modulo.Impresora().setCopyCount(2);
    const TRespuestaImpresora r = modulo.RespuestaImpresora();
    EXPECT_EQ(r.Rango, c.Esperado);
    EXPECT_EQ(r.Desde, c.Desde);
    EXPECT_EQ(r.Hasta, c.Hasta);
    EXPECT_EQ(r.Copias, 2);
  }
  // A later request without the selection does not offer it.
  EXPECT_FALSE(modulo.PrepararImpresora({}).testOption(QAbstractPrintDialog::PrintSelection));
  EXPECT_EQ(d.maxPage(), 1);
}

TEST_F(DialogosCompartidos, EsElModuloGlobalMientrasExiste) {
  EXPECT_EQ(::ModuloRecursos, &modulo);
  {
    TModuloRecursos otro;
    EXPECT_EQ(::ModuloRecursos, &otro);
  }
  EXPECT_EQ(::ModuloRecursos, nullptr);
}
