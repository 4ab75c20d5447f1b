#include "sincronizacion/ProgresoEnHilo.h"

#include <QThread>

#include "TrabajoConexionPropia.h"
#include "clsDB.h"
#include "sincronizacion/ContextoProceso.h"

ProgresoEnHilo::ProgresoEnHilo(IProgresoProceso& destino) : destino_(destino) {}

void ProgresoEnHilo::enDestino(const std::function<void()>& llamada) const {
  if (QThread::currentThread() == receptor_.thread()) {
    llamada();
    return;
  }
  QMetaObject::invokeMethod(&receptor_, llamada, Qt::BlockingQueuedConnection);
}

void ProgresoEnHilo::AgregarLog(const QString& texto, bool nuevaLinea) {
  enDestino([&] { destino_.AgregarLog(texto, nuevaLinea); });
}
bool ProgresoEnHilo::LogOK(bool ok) {
  enDestino([&] { destino_.LogOK(ok); });
  return ok;
}
void ProgresoEnHilo::IniciarProgreso(qint32 limite, bool apagar) {
  enDestino([&] { destino_.IniciarProgreso(limite, apagar); });
}
void ProgresoEnHilo::AvanzarProgreso(qint32 cantidad, bool sumar) {
  enDestino([&] { destino_.AvanzarProgreso(cantidad, sumar); });
}
void ProgresoEnHilo::MensajeProgreso(const QString& mensaje) {
  enDestino([&] { destino_.MensajeProgreso(mensaje); });
}
int ProgresoEnHilo::Preguntar(const QString&, int, const QString&) { return 0; }
qint32 ProgresoEnHilo::ElegirOpcion(const QString&, const QStringList&, qint32, qint32) { return 0; }
QString ProgresoEnHilo::Texto() const {
  QString t;
  enDestino([&] { t = destino_.Texto(); });
  return t;
}
void ProgresoEnHilo::SolicitarTraza() {
  enDestino([&] { destino_.SolicitarTraza(); });
}
bool ProgresoEnHilo::Desatendido() const {
  bool d = false;
  enDestino([&] { d = destino_.Desatendido(); });
  return d;
}

bool ProgresoEnHilo::Ejecutar(ContextoProceso& contexto, const QString& nombre, const Trabajo& trabajo) {
  const QString cadena = TrabajoConexionPropia::CadenaPara(contexto.Local);
  if (cadena.isEmpty()) return trabajo(contexto.Local, contexto.Progreso);
  ProgresoEnHilo progreso(contexto.Progreso);
  bool ok = false;
  QString motivo;
  // The window stays responsive: its close box only hides it while the
  // work goes on.
  const bool abierta = TrabajoConexionPropia::Ejecutar(
      cadena, nombre,
      [&](clsDB& db) {
        db.ErroresSinMostrar(true);
        ok = trabajo(db, progreso);
      },
      false, &motivo);
  if (!abierta) {
    contexto.Progreso.AgregarLog(QStringLiteral("No se pudo abrir la conexión: ") + motivo);
    contexto.Progreso.LogOK(false);
    return false;
  }
  return ok;
}
