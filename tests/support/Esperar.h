#pragma once
// Waiting in tests for what another process or thread does in its own time:
// poll with a deadline, never a fixed sleep, so that a loaded machine only
// makes the test slower. Suites with a Qt event loop use QTest::qWaitFor.
#include <chrono>
#include <thread>

// Polls Condicion every 10 ms until it holds or Plazo has passed; whether it held.
template <typename F>
bool EsperarHasta(F&& Condicion, std::chrono::milliseconds Plazo = std::chrono::seconds(10)) {
  const auto fin = std::chrono::steady_clock::now() + Plazo;
  for (;;) {
    if (Condicion()) return true;
    if (std::chrono::steady_clock::now() >= fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
