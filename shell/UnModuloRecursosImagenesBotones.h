#pragma once
// The data module of the toolbars' button images: five lists of 40 x 40
// images, filled by the toolbars that use them.
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <vector>

// An image list: images of one size, reached by index.
struct TListaImagenes {
  QSize Tamano;
  std::vector<QPixmap> Imagenes;
};

class TModuloRecursosImagenesBotones final : public QObject {
  Q_OBJECT

public:
  static constexpr int LadoImagen = 40;  // pixels

  // The lists are rebuilt at creation for 16-bit colour with a mask on the
  // platform the module comes from; Qt pixmaps need no rebuild.
  TModuloRecursosImagenesBotones();
  ~TModuloRecursosImagenesBotones() override;

  TListaImagenes ImagenesMecanismos;      // mechanisms toolbar
  TListaImagenes ImagenesCicloDiagramas;  // diagrams toolbar and cycle toolbar
  TListaImagenes ImagenesDiadas;          // the two dyad toolbars of the editing toolbar
  TListaImagenes ImagenesGrupos;          // the group toolbar of the editing toolbar
  TListaImagenes ImagenesAlgGenetico;     // synthesis toolbar
};

extern TModuloRecursosImagenesBotones* ModuloRecursosImagenesBotones;
