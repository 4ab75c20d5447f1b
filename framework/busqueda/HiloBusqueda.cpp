#include "busqueda/HiloBusqueda.h"

#include <QObject>
#include <QThread>
#include <atomic>

#include "AperturaConexion.h"
#include "busqueda/TrabajosEnSegundoPlano.h"
#include "clsDB.h"

namespace {
std::atomic<int> g_hilos{0};
}  // namespace

HiloBusqueda::HiloBusqueda()
    : hilo_(new QThread),
      receptor_(new QObject),
      enHilo_(std::make_shared<EnHilo>()),
      lector_(std::make_shared<clsDB>()) {
  enHilo_->nombre_ = QStringLiteral("velmora_hilo_busqueda_%1").arg(++g_hilos);
  hilo_->setObjectName(QStringLiteral("HiloBusqueda"));
  receptor_->moveToThread(hilo_);
  // The thread object goes once the thread has ended, wherever it was made.
  QObject::connect(hilo_, &QThread::finished, hilo_, &QObject::deleteLater);
  hilo_->start();
}

HiloBusqueda::~HiloBusqueda() {
  // The last job: the connection closed, the receiver let go (objects of an
  // ending thread are deleted as it ends) and the thread's loop left.
  Ejecutar([receptor = receptor_](EnHilo& enHilo) {
    enHilo.Cerrar();
    receptor->deleteLater();
    QThread::currentThread()->quit();
  });
}

void HiloBusqueda::Ejecutar(std::function<void(EnHilo&)> trabajo) {
  // Each job, closing the connection among them, counts as background work
  // until it has let go of all it holds: the process's end waits for it.
  TrabajosEnSegundoPlano::Empezar();
  QMetaObject::invokeMethod(
      receptor_,
      [enHilo = enHilo_, t = std::move(trabajo)]() mutable {
        {
          const std::shared_ptr<EnHilo> h = std::move(enHilo);
          const std::function<void(EnHilo&)> esteTrabajo = std::move(t);
          esteTrabajo(*h);
        }
        TrabajosEnSegundoPlano::Terminar();
      },
      Qt::QueuedConnection);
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
