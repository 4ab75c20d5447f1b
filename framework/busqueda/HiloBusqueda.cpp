#include "busqueda/HiloBusqueda.h"

#include <QObject>
#include <QThread>
#include <atomic>

#include "AperturaConexion.h"
#include "clsDB.h"

namespace {
std::atomic<int> g_hilos{0};
}  // namespace

HiloBusqueda::HiloBusqueda()
    : hilo_(std::make_unique<QThread>()),
      lector_(std::make_shared<clsDB>()),
      receptor_(new QObject),
      nombre_(QStringLiteral("velmora_hilo_busqueda_%1").arg(++g_hilos)) {
  hilo_->setObjectName(QStringLiteral("HiloBusqueda"));
  receptor_->moveToThread(hilo_.get());
  hilo_->start();
}

HiloBusqueda::~HiloBusqueda() {
  QMetaObject::invokeMethod(
      receptor_, [this] { Cerrar(); }, Qt::BlockingQueuedConnection);
  hilo_->quit();
  hilo_->wait();
  delete receptor_;
}

void HiloBusqueda::Ejecutar(std::function<void()> trabajo) {
  QMetaObject::invokeMethod(receptor_, std::move(trabajo), Qt::QueuedConnection);
}

bool HiloBusqueda::Conexion(const QString& cadena, QSqlDatabase& c, QSqlError* error) {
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

void HiloBusqueda::Cerrar() {
  cadena_.clear();
  if (!QSqlDatabase::contains(nombre_)) return;
  {
    QSqlDatabase c = QSqlDatabase::database(nombre_, false);
    c.close();
  }
  QSqlDatabase::removeDatabase(nombre_);
}
