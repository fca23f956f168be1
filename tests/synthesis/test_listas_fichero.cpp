/*
 * Checks the binary image a list writes and reads back: a 4-byte little-endian count, then each
 * value, 8 bytes each for TIntegerList and 10 for TExtendedList, with no tags stored. Bytes builds
 * expected images from byte values, Imagen saves a list to an in-memory binary stream, and Cargar
 * loads a fresh list from one. File round trips go through a TCarpetaTemporal folder. Further
 * cases cover reading into a kept-sorted list, refusing damaged images, and round trips of
 * extended values that keep every bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "CarpetaTemporal.h"
#include "UnTIntegerList.h"

namespace {

std::string Bytes(std::initializer_list<int> Lista) {
  std::string s;
  for (int b : Lista) s.push_back(static_cast<char>(b));
  return s;
}

template <class L>
std::string Imagen(const L& Lista) {
  std::ostringstream f(std::ios::binary);
  Lista.GuardarEnFlujo(f);
  return f.str();
}

template <class L>
L Cargar(const std::string& Imagen) {
  L l;
  std::istringstream f(Imagen, std::ios::binary);
  l.CargarDeFlujo(f);
  return l;
}

// Three 8-byte values after the 4-byte count make 4 + 24 = 28 bytes; the extended image, at 10
// bytes a value, makes 4 + 30 = 34.
const std::string ImagenEnteros123 =
    Bytes({3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0});
// 1 = 1.0 * 2^0, 2 = 1.0 * 2^1, 3 = 1.5 * 2^1: significand 8000.. or C000..,
// biased exponent 3FFF or 4000.
const std::string ImagenExtendidos123 =
    Bytes({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x80,
           0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0x40});

}  // namespace

TEST(ListaNumerosFichero, TheImageIsACountThenEachValueLittleEndian) {
  TIntegerList enteros;
  TExtendedList extendidos;
  for (int v : {1, 2, 3}) {
    enteros.Insertar(v * 10, v);
    extendidos.Insertar(v * 10, v);
  }
  EXPECT_EQ(Imagen(enteros), ImagenEnteros123);
  EXPECT_EQ(Imagen(extendidos), ImagenExtendidos123);
  EXPECT_EQ(ImagenEnteros123.size(), 28u);
  EXPECT_EQ(ImagenExtendidos123.size(), 34u);

  // -2 is stored in two's complement, FE in the low byte and FF in the rest, and the large value
  // appears low byte first.
  TIntegerList negativo;
  negativo.Agregar(-2);
  negativo.Agregar(0x0102030405060708);
  EXPECT_EQ(Imagen(negativo), Bytes({2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(ListaNumerosFichero, FilesReadBackWithTagsZero) {
  TCarpetaTemporal carpeta;
  TIntegerList enteros;
  TExtendedList extendidos;
  for (int v : {1, 2, 3}) {
    enteros.Insertar(v * 10, v);
    extendidos.Insertar(v * 10, v);
  }
  ASSERT_TRUE(enteros.GuardarEnFichero(carpeta.Ruta("e.lst")));
  ASSERT_TRUE(extendidos.GuardarEnFichero(carpeta.Ruta("x.lst")));
  EXPECT_EQ(LeerBytes(carpeta.Ruta("e.lst")), ImagenEnteros123);
  EXPECT_EQ(LeerBytes(carpeta.Ruta("x.lst")), ImagenExtendidos123);

  // Loading replaces e2's earlier item 99. Tags come back as 0 because the image holds none.
  TIntegerList e2;
  e2.Agregar(99);
  e2.CargarDeFichero(carpeta.Ruta("e.lst"));
  TExtendedList x2;
  x2.CargarDeFichero(carpeta.Ruta("x.lst"));
  ASSERT_EQ(e2.GetNumero(), 3);
  ASSERT_EQ(x2.GetNumero(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e2.GetValor(i), i + 1);
    EXPECT_EQ(x2.GetValor(i), i + 1);
    EXPECT_EQ(e2.GetObjeto(i), 0);
    EXPECT_EQ(x2.GetObjeto(i), 0);
  }
  // Loading a missing file throws, while saving into a missing folder returns false.
  EXPECT_THROW(e2.CargarDeFichero(carpeta.Ruta("ninguno.lst")), EErrorFlujoLista);
  EXPECT_FALSE(e2.GuardarEnFichero(carpeta.Ruta("no/existe.lst")));
}

// The image holds count 4 with values 3, 1, 3, 2. A kept-sorted list inserts each value in order
// and the default policy drops the second 3, leaving 1, 2, 3.
TEST(ListaNumerosFichero, AKeptSortedListReSortsAndAppliesItsPolicyOnReading) {
  const std::string imagen = Bytes({4, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                    3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0});
  TIntegerList l;
  l.Ordenada = true;
  std::istringstream f(imagen, std::ios::binary);
  l.CargarDeFlujo(f);
  ASSERT_EQ(l.GetNumero(), 3);
  EXPECT_EQ(l.GetValor(0), 1);
  EXPECT_EQ(l.GetValor(1), 2);
  EXPECT_EQ(l.GetValor(2), 3);

  // Under dupError the repeated 3 throws, and the list ends empty rather than holding the values
  // read so far.
  TIntegerList estricta;
  estricta.Ordenada = true;
  estricta.Duplicados = TIntegerList::dupError;
  std::istringstream g(imagen, std::ios::binary);
  EXPECT_THROW(estricta.CargarDeFlujo(g), EErrorLista);
  EXPECT_EQ(estricta.GetNumero(), 0);
}

// A damaged or foreign image is refused before the block is sized by its count.
TEST(ListaNumerosFichero, ABadImageIsAReadErrorAndLeavesTheListEmpty) {
  // Each case either runs out of bytes or declares a count its bytes cannot hold. Every case
  // leaves a list that held 5 empty, with capacity 0.
  struct Caso { const char* que; std::string imagen; };
  const Caso casos[] = {
      {"count 3, two entries", ImagenEnteros123.substr(0, 20)},
      {"count 3, a short third entry", ImagenEnteros123.substr(0, 27)},
      {"count -1", Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
      {"count 2^31 - 1", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 0, 0, 0, 0})},
      {"a short count", Bytes({3, 0})},
      {"nothing", ""},
  };
  for (const Caso& c : casos) {
    TIntegerList l;
    l.Agregar(5);
    std::istringstream f(c.imagen, std::ios::binary);
    try {
      l.CargarDeFlujo(f);
      ADD_FAILURE() << c.que << " was read";
    } catch (const EErrorFlujoLista& e) {
      EXPECT_STREQ(e.what(), "Stream read error") << c.que;
    }
    EXPECT_EQ(l.GetNumero(), 0) << c.que;
    EXPECT_EQ(l.GetCapacidad(), 0) << c.que;
  }
  // The extended image is read 10 bytes an entry.
  EXPECT_THROW(Cargar<TExtendedList>(ImagenExtendidos123.substr(0, 33)), EErrorFlujoLista);
  EXPECT_EQ(Cargar<TExtendedList>(ImagenExtendidos123).GetNumero(), 3);
  // A zero count reads as an empty list.
  EXPECT_EQ(Cargar<TIntegerList>(Bytes({0, 0, 0, 0})).GetNumero(), 0);
}

TEST(ListaNumerosFichero, ExtendedValuesKeepEveryBitThroughTheImage) {
  using Lim = std::numeric_limits<Real>;
  // The values cover signed zero, infinities, the extremes and subnormals.
  const Real valores[] = {0.1L,          -0.0L,         Lim::max(),     Lim::lowest(),
                          Lim::min(),    Lim::denorm_min(), Lim::min() / 3, -Lim::infinity(),
                          Lim::infinity(), 1e-4000L,     -123456.789L};
  TExtendedList l;
  for (Real v : valores) l.Agregar(v);
  l.Agregar(Lim::quiet_NaN());
  const std::string imagen = Imagen(l);
  const TExtendedList leida = Cargar<TExtendedList>(imagen);
  ASSERT_EQ(leida.GetNumero(), l.GetNumero());
  // The NaN is last and is skipped here because it never compares equal. signbit catches -0.0,
  // which compares equal to 0.0.
  for (int i = 0; i + 1 < l.GetNumero(); ++i) {
    EXPECT_EQ(leida.GetValor(i), l.GetValor(i)) << i;
    EXPECT_EQ(std::signbit(leida.GetValor(i)), std::signbit(l.GetValor(i))) << i;
  }
  EXPECT_TRUE(std::isnan(leida.GetValor(l.GetNumero() - 1)));
#if defined(__x86_64__) || defined(__i386__)
  // Here the extended is the machine's own: its memory image is the file entry.
  for (int i = 0; i + 1 < l.GetNumero(); ++i) {
    // Entry i begins at byte 4 + 10 * i, after the count, and must match the first 10 bytes of the
    // value's memory.
    char memoria[sizeof(Real)];
    const Real v = l.GetValor(i);
    std::memcpy(memoria, &v, sizeof(Real));
    EXPECT_EQ(imagen.substr(4 + 10 * static_cast<std::size_t>(i), 10), std::string(memoria, 10))
        << i;
  }
#endif
}
