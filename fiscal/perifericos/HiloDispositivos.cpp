#include "perifericos/HiloDispositivos.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include <QThread>

struct HiloDispositivos::Estado {
  struct Trabajo {
    std::function<void()> hacer;
    QString clave;
  };
  std::mutex m;
  std::condition_variable cv;
  std::deque<Trabajo> cola;
  bool ocupado = false;
  bool fin = false;

  void correr() {
    std::unique_lock<std::mutex> l(m);
    for (;;) {
      cv.wait(l, [&] { return fin || !cola.empty(); });
      if (cola.empty()) return;
      Trabajo t = std::move(cola.front());
      cola.pop_front();
      ocupado = true;
      l.unlock();
      t.hacer();
      l.lock();
      ocupado = false;
      cv.notify_all();
    }
  }
};

HiloDispositivos::HiloDispositivos(Reloj reloj) : estado_(std::make_shared<Estado>()), reloj_(std::move(reloj)) {
  if (!reloj_) reloj_ = [] { return std::chrono::steady_clock::now(); };
  // A QThread, so that the serial ports made on it have its event
  // dispatcher for their notifiers.
  hilo_ = QThread::create([e = estado_] { e->correr(); });
  hilo_->setObjectName(QStringLiteral("Dispositivos"));
  hilo_->start();
}

HiloDispositivos::~HiloDispositivos() {
  {
    std::lock_guard<std::mutex> l(estado_->m);
    // What is queued still goes out (the display's last frame).
    estado_->fin = true;
  }
  estado_->cv.notify_all();
  // A job that hangs past the wait keeps its thread: it is left to end on
  // its own rather than hold the program's close.
  if (hilo_->wait(kEsperaCierreMs))
    delete hilo_;
}

void HiloDispositivos::Encolar(std::function<void()> trabajo, const QString& clave) {
  {
    std::lock_guard<std::mutex> l(estado_->m);
    bool reemplazado = false;
    if (!clave.isEmpty()) {
      for (auto& t : estado_->cola)
        if (t.clave == clave) {
          t.hacer = std::move(trabajo);
          reemplazado = true;
          break;
        }
    }
    if (!reemplazado) estado_->cola.push_back({std::move(trabajo), clave});
  }
  estado_->cv.notify_all();
}

bool HiloDispositivos::esperar(std::function<void()> trabajo, int limiteMs) {
  auto hecho = std::make_shared<bool>(false);
  auto e = estado_;
  {
    std::lock_guard<std::mutex> l(e->m);
    e->cola.push_back({[trabajo = std::move(trabajo), hecho, e]() {
                         trabajo();
                         std::lock_guard<std::mutex> l2(e->m);
                         *hecho = true;
                       },
                       QString()});
  }
  e->cv.notify_all();
  const auto limite = reloj_() + std::chrono::milliseconds(std::max(0, limiteMs));
  std::unique_lock<std::mutex> l(e->m);
  while (!*hecho) {
    if (reloj_() >= limite) return false;
    // Short slices, so that an injected clock is looked at again soon.
    e->cv.wait_for(l, std::chrono::milliseconds(5));
  }
  return true;
}

bool HiloDispositivos::Libre() const {
  std::lock_guard<std::mutex> l(estado_->m);
  return estado_->cola.empty() && !estado_->ocupado;
}

bool HiloDispositivos::EsperarLibre(int limiteMs) const {
  std::unique_lock<std::mutex> l(estado_->m);
  return estado_->cv.wait_for(l, std::chrono::milliseconds(limiteMs),
                              [&] { return estado_->cola.empty() && !estado_->ocupado; });
}
