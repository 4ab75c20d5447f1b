#include "sincronizacion/AperturaAsincrona.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "ConfiguracionConexion.h"
#include "RestauracionEnCurso.h"

// What the worker and the caller share: the worker fills it and, while the
// caller's object still exists, posts it the news.
struct AperturaAsincrona::Estado {
  QMutex guarda;
  AperturaAsincrona* receptor = nullptr;
  QString nombreConexion;
  QString sql;
  QVariantList parametros;
  bool todoOK = false;
  QStringList columnas;
  QVector<QVector<QVariant>> filas;
  QString error;
};

namespace {

// The workers still running. The application waits for them as it ends: a
// worker left running (its wait closed by the user) would make and drop its
// connection in the SQL module's registry after the module is gone.
struct Trabajadores {
  std::mutex m;
  std::condition_variable fin;
  int activos = 0;

  Trabajadores() { qAddPostRoutine(&AperturaAsincrona::EsperarTrabajadores); }
  ~Trabajadores() { esperar(); }
  void esperar() {
    std::unique_lock<std::mutex> g(m);
    fin.wait(g, [this] { return activos == 0; });
  }
};

// Made at the first start, once the SQL module has its registry, so it goes
// before the registry does when the program ends without its application.
Trabajadores& trabajadores() {
  static Trabajadores t;
  return t;
}

}  // namespace

AperturaAsincrona::AperturaAsincrona(const QSqlDatabase& conexion, QString sql, QVariantList parametros,
                                     QObject* parent)
    : QObject(parent), estado_(std::make_shared<Estado>()) {
  estado_->receptor = this;
  estado_->nombreConexion = conexion.connectionName();
  estado_->sql = std::move(sql);
  estado_->parametros = std::move(parametros);
}

AperturaAsincrona::~AperturaAsincrona() {
  QMutexLocker g(&estado_->guarda);
  estado_->receptor = nullptr;
}

void AperturaAsincrona::Iniciar() {
  if (iniciada_) return;
  iniciada_ = true;
  Trabajadores& t = trabajadores();
  {
    const std::lock_guard<std::mutex> g(t.m);
    ++t.activos;
  }
  std::thread([e = estado_, &t]() mutable {
    trabajar(*e);
    {
      QMutexLocker g(&e->guarda);
      // Posted while the receptor surely exists; a receptor deleted before
      // it is delivered takes the posted call with it.
      if (e->receptor) QMetaObject::invokeMethod(e->receptor, &AperturaAsincrona::recibir, Qt::QueuedConnection);
    }
    // The shared rows go before the worker counts as ended.
    e.reset();
    const std::lock_guard<std::mutex> g(t.m);
    --t.activos;
    t.fin.notify_all();
  }).detach();
}

void AperturaAsincrona::EsperarTrabajadores() { trabajadores().esperar(); }

void AperturaAsincrona::recibir() {
  {
    QMutexLocker g(&estado_->guarda);
    todoOK_ = estado_->todoOK;
    columnas_ = std::move(estado_->columnas);
    filas_ = std::move(estado_->filas);
    error_ = estado_->error;
  }
  terminada_ = true;
  emit Terminado(todoOK_);
}

void AperturaAsincrona::trabajar(Estado& e) {
  const QString nombre = QStringLiteral("apertura-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  QString sql, nombreOrigen;
  QVariantList parametros;
  {
    QMutexLocker g(&e.guarda);
    sql = e.sql;
    nombreOrigen = e.nombreConexion;
    parametros = e.parametros;
  }
  bool ok = false;
  QStringList columnas;
  QVector<QVector<QVariant>> filas;
  QString error;
  {
    // Cloned here, by name, so the new connection belongs to this thread.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(nombreOrigen, nombre);
    if (!db.isValid()) {
      error = QStringLiteral("No hay conexión con la base de datos.");
    } else if (!db.open()) {
      error = db.lastError().text();
    } else if (QString e; !ConfiguracionConexion::preparar(db, &e)) {
      // Set up as every connection of the program: its waits for another
      // station's locks are bounded too.
      error = e;
      db.close();
    } else if (QSqlError rechazo; db.driverName() != QLatin1String("QSQLITE") && !RestauracionEnCurso::Revisar(db, &rechazo)) {
      // Another station is restoring the database: nothing is read from it
      // until that ends.
      error = rechazo.text();
      db.close();
    } else {
      QSqlQuery q(db);
      q.setForwardOnly(true);
      bool preparada = q.prepare(sql);
      if (preparada) {
        for (const QVariant& v : parametros) q.addBindValue(v);
      }
      if (!preparada || !q.exec()) {
        error = q.lastError().text();
      } else {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) columnas << r.fieldName(i);
        while (q.next()) {
          QVector<QVariant> fila(r.count());
          for (int i = 0; i < r.count(); ++i) fila[i] = q.value(i);
          filas.append(std::move(fila));
        }
        ok = !q.lastError().isValid();
        if (!ok) error = q.lastError().text();
      }
      q.finish();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  QMutexLocker g(&e.guarda);
  e.todoOK = ok;
  e.columnas = std::move(columnas);
  e.filas = std::move(filas);
  e.error = error;
}
