#include "busqueda/TrabajosEnSegundoPlano.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

namespace {
struct Pendientes {
  QMutex mutex;
  QWaitCondition ninguno;
  int cuantos = 0;
};

// Never destroyed: a job counts itself as ended while the process is
// already ending, and the lock it takes then must still be there.
Pendientes& pendientes() {
  static Pendientes* const p = new Pendientes;
  return *p;
}

// Made on each thread that hands a job over; destroyed as that thread ends
// (the main thread: as the process ends, before any static object).
struct EsperaAlTerminar {
  EsperaAlTerminar() = default;
  EsperaAlTerminar(const EsperaAlTerminar&) = delete;
  EsperaAlTerminar& operator=(const EsperaAlTerminar&) = delete;
  ~EsperaAlTerminar() { TrabajosEnSegundoPlano::Esperar(); }
};
}  // namespace

void TrabajosEnSegundoPlano::Empezar() {
  thread_local EsperaAlTerminar espera;
  Pendientes& p = pendientes();
  QMutexLocker l(&p.mutex);
  ++p.cuantos;
}

void TrabajosEnSegundoPlano::Terminar() {
  Pendientes& p = pendientes();
  QMutexLocker l(&p.mutex);
  if (--p.cuantos == 0) p.ninguno.wakeAll();
}

void TrabajosEnSegundoPlano::Esperar() {
  Pendientes& p = pendientes();
  QMutexLocker l(&p.mutex);
  while (p.cuantos > 0) p.ninguno.wait(&p.mutex);
}
