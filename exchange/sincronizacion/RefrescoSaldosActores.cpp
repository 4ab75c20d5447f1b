#include "sincronizacion/RefrescoSaldosActores.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QThread>

#include <atomic>
#include <memory>

#include "AperturaConexion.h"
#include "clsDB.h"
#include "cuentas/IAvanceSaldos.h"
#include "cuentas/RefrescoSaldosCuentas.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"

namespace {

QMutex g_mutex;
std::function<SesionCaja()> g_fuente;
std::atomic<int> g_conexiones{0};

SesionCaja sesionActual() {
  QMutexLocker l(&g_mutex);
  return g_fuente ? g_fuente() : SesionCaja::DeLaAplicacion();
}

// The refresh's reports turned into the frame's log lines and bar.
class AvanceEnLog : public IAvanceSaldos {
 public:
  explicit AvanceEnLog(IProgresoProceso& p) : p_(p) {}
  void Titulo(const QString& texto) override { p_.TituloProceso(texto); }
  void Paso(const QString& texto) override {
    p_.AgregarLog(texto);
    total_ = -1;
  }
  void Progreso(int hechos, int total) override {
    if (total != total_) {
      total_ = total;
      p_.IniciarProgreso(total);
    }
    p_.AvanzarProgreso(hechos, false);
  }
  void Registro(const QString& texto) override {
    p_.IniciarProgreso(100, true);
    const bool ok = texto == u"OK";
    p_.LogOK(ok);
    if (!ok) {
      QString motivo = texto;
      if (motivo.startsWith(QStringLiteral("ERROR: "))) motivo.remove(0, 7);
      p_.AgregarLog(motivo);
    }
    ok_ = ok_ && ok;
  }
  bool TodoOK() const { return ok_; }

 private:
  IProgresoProceso& p_;
  int total_ = -1;
  bool ok_ = true;
};

// On the worker: each report goes to the frame's thread, in order.
class AvanceEnHilo : public IAvanceSaldos {
 public:
  AvanceEnHilo(QObject* receptor, AvanceEnLog& destino) : receptor_(receptor), destino_(destino) {}
  void Titulo(const QString& t) override {
    enviar([d = &destino_, t] { d->Titulo(t); });
  }
  void Paso(const QString& t) override {
    enviar([d = &destino_, t] { d->Paso(t); });
  }
  void Progreso(int h, int n) override {
    enviar([d = &destino_, h, n] { d->Progreso(h, n); });
  }
  void Registro(const QString& t) override {
    enviar([d = &destino_, t] { d->Registro(t); });
  }

 private:
  template <class F>
  void enviar(F f) {
    QMetaObject::invokeMethod(receptor_, std::move(f), Qt::QueuedConnection);
  }
  QObject* receptor_;
  AvanceEnLog& destino_;
};

QString cadenaOtraConexion(clsDB& db) {
  if (db.NivelTransaccion() > 0) return {};
  const QSqlDatabase c = db.Conexion();
  if (!c.isValid() || !c.isOpen() || AperturaConexion::soloEstaConexion(c)) return {};
  return AperturaConexion::cadenaOtraConexion(c);
}

}  // namespace

void RefrescoSaldosActores::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::RefrescarSaldosCuentas, &RefrescoSaldosActores::RefrescarSaldosActores);
}

void RefrescoSaldosActores::FuenteSesion(std::function<SesionCaja()> fuente) {
  QMutexLocker l(&g_mutex);
  g_fuente = std::move(fuente);
}

bool RefrescoSaldosActores::RefrescarSaldosActores(ContextoProceso& contexto, const ArgumentosProceso&) {
  SesionCaja sesion = sesionActual();
  // The server's instant is read here, once, before any list is opened:
  // every party of the run is aged against it, and the worker never
  // reaches the program's own connection for it.
  const QDateTime corte = sesion.Ahora();
  sesion.ahora = [corte] { return corte; };
  AvanceEnLog log(contexto.Progreso);

  const QString cadena = QCoreApplication::instance() ? cadenaOtraConexion(contexto.Local) : QString();
  if (cadena.isEmpty()) {
    const bool ok = RefrescoSaldosCuentas(contexto.Local, sesion).Ejecutar(&log);
    return ok && log.TodoOK();
  }

  // Made on this thread, as every database object of the program; the
  // worker only attaches its own connection to it.
  clsDB lector;
  lector.CadenaDeConexion(cadena);
  lector.ReconexionSinPreguntar(true);
  QObject receptor;
  QEventLoop espera;
  AvanceEnHilo avance(&receptor, log);
  std::atomic<bool> terminado{false};
  bool ok = false;
  QString errorConexion;
  std::unique_ptr<QThread> hilo(QThread::create([&] {
    const QString nombre = QStringLiteral("velmora_refresco_saldos_%1").arg(++g_conexiones);
    {
      QSqlDatabase c;
      QSqlError e;
      if (!AperturaConexion::abrir(c, nombre, cadena, &e)) {
        errorConexion = AperturaConexion::textoError(e).trimmed();
      } else {
        lector.Conexion(c);
        ok = RefrescoSaldosCuentas(lector, sesion).Ejecutar(&avance);
        lector.Conexion(QSqlDatabase());
        c.close();
      }
    }
    QSqlDatabase::removeDatabase(nombre);
    terminado = true;
    QMetaObject::invokeMethod(&receptor, [&espera] { espera.quit(); }, Qt::QueuedConnection);
  }));
  hilo->setObjectName(QStringLiteral("RefrescoSaldos"));
  hilo->start();
  // The window keeps painting and answering while the balances are worked.
  if (!terminado) espera.exec();
  hilo->wait();
  // Reports still queued (the loop was ended from outside) are given now,
  // in order, so the log is whole.
  QCoreApplication::sendPostedEvents(&receptor);
  if (!errorConexion.isEmpty()) {
    contexto.Progreso.AgregarLog(QStringLiteral("No se pudo abrir una conexión para actualizar los saldos: ") +
                                 errorConexion);
    return contexto.Progreso.LogOK(false);
  }
  return ok && log.TodoOK();
}
