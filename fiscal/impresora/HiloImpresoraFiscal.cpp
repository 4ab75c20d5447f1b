#include "impresora/HiloImpresoraFiscal.h"

#include <unistd.h>

namespace {

// The thread belongs to the process that started it: a child made by fork
// (a second station in the tests) inherits the object but not the thread,
// so it starts its own and leaves the parent's alone.
struct Instancias {
  std::mutex mutex;
  HiloImpresoraFiscal* hilo = nullptr;
  pid_t proceso = 0;
  ~Instancias() {
    if (hilo && proceso == getpid()) delete hilo;
  }
};

}  // namespace

HiloImpresoraFiscal& HiloImpresoraFiscal::Instancia() {
  static Instancias i;
  std::lock_guard<std::mutex> l(i.mutex);
  if (!i.hilo || i.proceso != getpid()) {
    i.hilo = new HiloImpresoraFiscal();
    i.proceso = getpid();
  }
  return *i.hilo;
}

HiloImpresoraFiscal::HiloImpresoraFiscal() : hilo_([this] { Correr(); }) {}

HiloImpresoraFiscal::~HiloImpresoraFiscal() {
  {
    std::lock_guard<std::mutex> l(mutex_);
    fin_ = true;
  }
  hay_.notify_all();
  if (hilo_.joinable()) hilo_.join();
}

void HiloImpresoraFiscal::Ejecutar(std::function<void()> trabajo) {
  {
    std::lock_guard<std::mutex> l(mutex_);
    trabajos_.push_back(std::move(trabajo));
  }
  hay_.notify_one();
}

void HiloImpresoraFiscal::Correr() {
  for (;;) {
    std::function<void()> t;
    {
      std::unique_lock<std::mutex> l(mutex_);
      hay_.wait(l, [this] { return fin_ || !trabajos_.empty(); });
      if (trabajos_.empty()) return;
      t = std::move(trabajos_.front());
      trabajos_.pop_front();
    }
    t();
  }
}
