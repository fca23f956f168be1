// The thread object: prepared suspended, started by Reanudar, joined at the end.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "UnTHebra.h"

namespace {
class THebraContadora final : public THebra {
public:
  ~THebraContadora() override { Esperar(); }
  std::atomic<int> Ejecuciones{0};
  std::thread::id Hilo;

protected:
  unsigned Ejecutar() override {
    Hilo = std::this_thread::get_id();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++Ejecuciones;
    return 7;
  }
};
}  // namespace

TEST(Hebra, SuspendidaHastaReanudarYEsperadaAlFinal) {
  THebraContadora h;
  h.CrearHilo(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(h.Ejecuciones, 0);
  h.Reanudar();
  h.Reanudar();  // already running: nothing more
  h.Esperar();
  EXPECT_EQ(h.Ejecuciones, 1);
  EXPECT_EQ(h.Resultado(), 7u);
  EXPECT_NE(h.Hilo, std::this_thread::get_id());
  // Not suspended: it runs at once, and the destructor waits for it.
  h.CrearHilo(false);
}

TEST(Hebra, LaBaseNoHaceNada) {
  THebra h;
  h.CrearHilo(false);
  h.Esperar();
  EXPECT_EQ(h.Resultado(), 0u);
  THebra sinIniciar;
  sinIniciar.CrearHilo(true);  // prepared, never started: nothing to join
}
