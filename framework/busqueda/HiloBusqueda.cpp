#include "busqueda/HiloBusqueda.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <deque>

#include "AperturaConexion.h"
#include "busqueda/TrabajosEnSegundoPlano.h"
#include "clsDB.h"

namespace {
std::atomic<int> g_hilos{0};
}  // namespace

// The jobs given and not yet taken, in order; `ultimo` once the closing job
// is among them.
struct HiloBusqueda::Cola {
  QMutex mutex;
  QWaitCondition hay;
  std::deque<std::function<void()>> trabajos;
  bool ultimo = false;
};

HiloBusqueda::HiloBusqueda()
    : cola_(std::make_shared<Cola>()), enHilo_(std::make_shared<EnHilo>()), lector_(std::make_shared<clsDB>()) {
  enHilo_->nombre_ = QStringLiteral("velmora_hilo_busqueda_%1").arg(++g_hilos);
  hilo_ = QThread::create([cola = cola_] {
    for (;;) {
      std::function<void()> trabajo;
      bool fin = false;
      {
        QMutexLocker l(&cola->mutex);
        while (cola->trabajos.empty()) cola->hay.wait(&cola->mutex);
        trabajo = std::move(cola->trabajos.front());
        cola->trabajos.pop_front();
        fin = cola->ultimo && cola->trabajos.empty();
      }
      trabajo();
      if (fin) return;
    }
  });
  hilo_->setObjectName(QStringLiteral("HiloBusqueda"));
  // The thread object goes once the thread has ended, wherever it was made.
  QObject::connect(hilo_, &QThread::finished, hilo_, &QObject::deleteLater);
  hilo_->start();
}

HiloBusqueda::~HiloBusqueda() {
  // The last job: the connection closed; the thread ends after it.
  encolar([](EnHilo& enHilo) { enHilo.Cerrar(); }, true);
}

void HiloBusqueda::Ejecutar(std::function<void(EnHilo&)> trabajo) { encolar(std::move(trabajo), false); }

void HiloBusqueda::encolar(std::function<void(EnHilo&)> trabajo, bool ultimo) {
  // Each job, closing the connection among them, counts as background work
  // until it has let go of all it holds: the process's end waits for it.
  TrabajosEnSegundoPlano::Empezar();
  QMutexLocker l(&cola_->mutex);
  if (ultimo) cola_->ultimo = true;
  cola_->trabajos.push_back([enHilo = enHilo_, t = std::move(trabajo)]() mutable {
    {
      const std::shared_ptr<EnHilo> h = std::move(enHilo);
      const std::function<void(EnHilo&)> esteTrabajo = std::move(t);
      esteTrabajo(*h);
    }
    TrabajosEnSegundoPlano::Terminar();
  });
  cola_->hay.wakeOne();
}

bool HiloBusqueda::EnHilo::Conexion(const QString& cadena, QSqlDatabase& c, QSqlError* error) {
  if (cadena != cadena_) Cerrar();
  if (QSqlDatabase::contains(nombre_)) {
    c = QSqlDatabase::database(nombre_, false);
    if (c.isOpen()) return true;
    c = QSqlDatabase();
    Cerrar();
  }
  if (!AperturaConexion::abrir(c, nombre_, cadena, error)) {
    c = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre_);
    return false;
  }
  cadena_ = cadena;
  return true;
}

void HiloBusqueda::EnHilo::Cerrar() {
  cadena_.clear();
  if (!QSqlDatabase::contains(nombre_)) return;
  {
    QSqlDatabase c = QSqlDatabase::database(nombre_, false);
    c.close();
  }
  QSqlDatabase::removeDatabase(nombre_);
}
