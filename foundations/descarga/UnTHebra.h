#pragma once
// A minimal thread object: the body is the virtual Ejecutar, the thread can be
// prepared suspended and started later, and it is joined before it goes.
#include <thread>

class THebra {
public:
  THebra() = default;
  // Joins a running thread. A derived class whose Ejecutar uses its own
  // members must stop and join it in its own destructor (Esperar), since
  // those members are gone by the time this one runs.
  virtual ~THebra();
  THebra(const THebra&) = delete;
  THebra& operator=(const THebra&) = delete;

  // Prepares the thread whose body calls Ejecutar; Suspendido false starts it
  // at once, true waits for Reanudar. A thread still running is joined first.
  void CrearHilo(bool Suspendido);
  // Starts a prepared thread; nothing when none is prepared or it already runs.
  void Reanudar();
  // Waits for the thread to end; nothing when there is none.
  void Esperar();

  std::thread::id IdHilo() const { return hilo.get_id(); }
  // What the last Ejecutar returned.
  unsigned Resultado() const { return resultado; }

protected:
  // The thread body; the base does nothing.
  virtual unsigned Ejecutar() { return 0; }

private:
  std::thread hilo;
  bool preparado = false;
  unsigned resultado = 0;
};
