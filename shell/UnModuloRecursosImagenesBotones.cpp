/*
 * Gives all five image lists the 40 x 40 size and leaves their images for the toolbars to add.
 * Publishes the module in the global pointer, which the destructor clears only while it still
 * points here.
 */
#include "UnModuloRecursosImagenesBotones.h"

TModuloRecursosImagenesBotones* ModuloRecursosImagenesBotones = nullptr;

TModuloRecursosImagenesBotones::TModuloRecursosImagenesBotones() {
  setObjectName("ModuloRecursosImagenesBotones");
  const QSize lado(LadoImagen, LadoImagen);
  for (TListaImagenes* l :
       {&ImagenesMecanismos, &ImagenesCicloDiagramas, &ImagenesDiadas, &ImagenesGrupos,
        &ImagenesAlgGenetico})
    l->Tamano = lado;
  ModuloRecursosImagenesBotones = this;
}

TModuloRecursosImagenesBotones::~TModuloRecursosImagenesBotones() {
  if (ModuloRecursosImagenesBotones == this) ModuloRecursosImagenesBotones = nullptr;
}
