#include "intercambio/HiloConexionVWEB.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QSqlDatabase>
#include <QThread>

#include <memory>
#include <utility>

#include "AperturaConexion.h"
#include "asientos/MensajesEntreHilos.h"
#include "clsDB.h"
#include "intercambio/clsConexionVWEB.h"

namespace {
std::atomic<int> g_conexiones{0};
// The client's pointer is read by Cancelar from any thread while the run
// makes and drops it.
QMutex& cerrojoCliente() {
  static QMutex m;
  return m;
}
}  // namespace

HiloConexionVWEB::HiloConexionVWEB(clsDB& db, ContextoConexionVWEB contexto, QObject* parent)
    : QObject(parent), db_(db), contexto_(std::move(contexto)) {}

void HiloConexionVWEB::Cancelar() {
  cancelado_ = true;
  QMutexLocker l(&cerrojoCliente());
  if (clsConexionVWEB* c = cliente_.load()) c->Cancelar();
}

bool HiloConexionVWEB::ejecutarCon(clsDB& db, const Operacion& operacion) {
  clsConexionVWEB cliente(db, contexto_);
  // Signal to signal: this object lives on the calling thread, so the
  // client's events cross over queued when the client runs elsewhere.
  connect(&cliente, &clsConexionVWEB::CompaniaCambiada, this, &HiloConexionVWEB::CompaniaCambiada);
  connect(&cliente, &clsConexionVWEB::FechaCambiada, this, &HiloConexionVWEB::FechaCambiada);
  connect(&cliente, &clsConexionVWEB::FechaQuitada, this, &HiloConexionVWEB::FechaQuitada);
  connect(&cliente, &clsConexionVWEB::NuevoEventoString, this, &HiloConexionVWEB::NuevoEventoString);
  connect(&cliente, &clsConexionVWEB::NuevaConexionIniciada, this, &HiloConexionVWEB::NuevaConexionIniciada);
  connect(&cliente, &clsConexionVWEB::EstadoDescargaCambiado, this, &HiloConexionVWEB::EstadoDescargaCambiado);
  connect(&cliente, &clsConexionVWEB::PorcentajeDescargadoCambiado, this,
          &HiloConexionVWEB::PorcentajeDescargadoCambiado);
  connect(&cliente, &clsConexionVWEB::LoteCambiado, this, &HiloConexionVWEB::LoteCambiado);
  {
    QMutexLocker l(&cerrojoCliente());
    cliente_ = &cliente;
    if (cancelado_) cliente.Cancelar();
  }
  const bool ok = operacion(cliente);
  {
    QMutexLocker l(&cerrojoCliente());
    cliente_ = nullptr;
  }
  return ok;
}

bool HiloConexionVWEB::Ejecutar(const Operacion& operacion) {
  enSegundoPlano_ = false;
  motivo_.clear();
  const QSqlDatabase principal = db_.Conexion();
  const QString cadena = db_.NivelTransaccion() > 0 || !principal.isValid() || !principal.isOpen() ||
                                 AperturaConexion::soloEstaConexion(principal)
                             ? QString()
                             : AperturaConexion::cadenaOtraConexion(principal);
  if (cadena.isEmpty() || !QCoreApplication::instance()) return ejecutarCon(db_, operacion);

  enSegundoPlano_ = true;
  // Made here, as every database object of the program; the worker only
  // attaches its connection to it.
  auto trabajador = std::make_unique<clsDB>();
  bool ok = false;
  QEventLoop espera;
  QObject receptor;
  std::atomic<bool> terminado{false};
  MensajesEntreHilos mensajes;
  std::unique_ptr<QThread> hilo(QThread::create([&] {
    const QString nombre = QStringLiteral("velmora_intercambio_%1").arg(++g_conexiones);
    {
      QSqlDatabase c;
      QSqlError e;
      if (!AperturaConexion::abrir(c, nombre, cadena, &e)) {
        motivo_ = QStringLiteral("No se pudo abrir la conexión: ") + AperturaConexion::textoError(e).trimmed();
      } else {
        trabajador->CadenaDeConexion(cadena);
        // Nobody can be asked from here to reconnect.
        trabajador->ReconexionSinPreguntar(true);
        trabajador->Conexion(c);
        ok = ejecutarCon(*trabajador, operacion);
        trabajador->Conexion(QSqlDatabase());
        c.close();
      }
    }
    QSqlDatabase::removeDatabase(nombre);
    terminado = true;
    QMetaObject::invokeMethod(&receptor, [&espera] { espera.quit(); }, Qt::QueuedConnection);
  }));
  hilo->setObjectName(QStringLiteral("ConexionVWEB"));
  hilo->start();
  while (!terminado) espera.exec();
  hilo->wait();
  QCoreApplication::removePostedEvents(&receptor);
  // The client's last events were posted before the thread ended; they
  // reach the listeners before this returns.
  QCoreApplication::sendPostedEvents(this);
  return ok;
}
