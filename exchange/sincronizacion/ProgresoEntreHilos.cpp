/*
 * Relays each progress call to the wrapped destination on the thread that built the relay. The
 * methods share one path: each packs its call in a lambda, and enSuHilo runs it at once or queues
 * it to the anchor object and blocks until it is done. That blocking is what lets the lambdas hold
 * references to arguments and locals and bring results back through them.
 */
#include "sincronizacion/ProgresoEntreHilos.h"

#include <QMetaObject>
#include <QThread>

// The anchor belongs to the thread that runs this constructor, so the relay must be built on the
// window's thread, before the work starts.
ProgresoEntreHilos::ProgresoEntreHilos(IProgresoProceso& destino) : destino_(destino), ancla_(new QObject) {}

ProgresoEntreHilos::~ProgresoEntreHilos() = default;

void ProgresoEntreHilos::enSuHilo(const std::function<void()>& f) const {
  // Queuing to the current thread and blocking on it would deadlock, so a call already on the
  // owner's thread runs directly.
  if (QThread::currentThread() == ancla_->thread()) {
    f();
    return;
  }
  // The owner's thread keeps its events turning while the work runs.
  QMetaObject::invokeMethod(ancla_.get(), f, Qt::BlockingQueuedConnection);
}

void ProgresoEntreHilos::AgregarLog(const QString& texto, bool nuevaLinea) {
  enSuHilo([&] { destino_.AgregarLog(texto, nuevaLinea); });
}

bool ProgresoEntreHilos::LogOK(bool ok) {
  // Starts as the caller's own ok, then takes whatever the destination answers.
  bool r = ok;
  enSuHilo([&] { r = destino_.LogOK(ok); });
  return r;
}

void ProgresoEntreHilos::IniciarProgreso(qint32 limite, bool apagar) {
  enSuHilo([&] { destino_.IniciarProgreso(limite, apagar); });
}

void ProgresoEntreHilos::AvanzarProgreso(qint32 cantidad, bool sumar) {
  enSuHilo([&] { destino_.AvanzarProgreso(cantidad, sumar); });
}

void ProgresoEntreHilos::MensajeProgreso(const QString& mensaje) {
  enSuHilo([&] { destino_.MensajeProgreso(mensaje); });
}

void ProgresoEntreHilos::TituloProceso(const QString& titulo) {
  enSuHilo([&] { destino_.TituloProceso(titulo); });
}

void ProgresoEntreHilos::CaptionVentana(const QString& caption) {
  enSuHilo([&] { destino_.CaptionVentana(caption); });
}

int ProgresoEntreHilos::Preguntar(const QString& texto, int estilo, const QString& titulo) {
  int r = 0;
  enSuHilo([&] { r = destino_.Preguntar(texto, estilo, titulo); });
  return r;
}

qint32 ProgresoEntreHilos::ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 preseleccion,
                                        qint32 enLote) {
  qint32 r = 0;
  enSuHilo([&] { r = destino_.ElegirOpcion(titulo, opciones, preseleccion, enLote); });
  return r;
}

QString ProgresoEntreHilos::Texto() const {
  QString r;
  enSuHilo([&] { r = destino_.Texto(); });
  return r;
}

void ProgresoEntreHilos::SolicitarTraza() {
  enSuHilo([&] { destino_.SolicitarTraza(); });
}

bool ProgresoEntreHilos::Desatendido() const {
  bool r = false;
  enSuHilo([&] { r = destino_.Desatendido(); });
  return r;
}
