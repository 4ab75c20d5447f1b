#include "intercambio/HiloConexionVWEB.h"

#include <QCoreApplication>
#include <QMutex>

#include <utility>

#include "TrabajoConexionPropia.h"
#include "asientos/MensajesEntreHilos.h"
#include "clsDB.h"
#include "intercambio/clsConexionVWEB.h"

namespace {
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
  const QString cadena = TrabajoConexionPropia::CadenaPara(db_);
  if (cadena.isEmpty()) return ejecutarCon(db_, operacion);
  enSegundoPlano_ = true;
  bool ok = false;
  MensajesEntreHilos mensajes;
  QString error;
  // The user's input stays on: the progress windows offer to stop.
  if (!TrabajoConexionPropia::Ejecutar(
          cadena, QStringLiteral("ConexionVWEB"), [&](clsDB& db) { ok = ejecutarCon(db, operacion); }, false,
          &error))
    motivo_ = QStringLiteral("No se pudo abrir la conexión: ") + error;
  // The client's last events were posted before the thread ended; they
  // reach the listeners before this returns.
  QCoreApplication::sendPostedEvents(this);
  return ok;
}
