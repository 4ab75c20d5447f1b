#include "impresora/HiloImpresoraFiscal.h"

HiloImpresoraFiscal& HiloImpresoraFiscal::Instancia() {
  static HiloImpresoraFiscal h;
  return h;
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
