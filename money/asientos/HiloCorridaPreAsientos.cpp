#include "asientos/HiloCorridaPreAsientos.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QThread>

#include <atomic>
#include <memory>
#include <utility>

#include "AperturaConexion.h"
#include "asientos/CorridaPreAsientos.h"
#include "asientos/MensajesEntreHilos.h"
#include "clsDB.h"

namespace {

std::atomic<int> g_conexiones{0};

}  // namespace

HiloCorridaPreAsientos::HiloCorridaPreAsientos(clsDB& db, const typePreAsiento& periodo, ListaPasosPreAsientos pasos,
                                               PasoReordenarPreAsientos reordenar, QObject* parent)
    : QObject(parent), db_(db), periodo_(periodo), pasos_(std::move(pasos)), reordenar_(std::move(reordenar)) {}

void HiloCorridaPreAsientos::AgregarLineaProceso(const QString& Texto, bool Punto, bool OK, bool Error) {
  emit lineaProceso(Texto, Punto, OK, Error);
}
void HiloCorridaPreAsientos::ProgresoGeneral(qint32 posicion, qint32 maximo) { emit progresoGeneral(posicion, maximo); }
void HiloCorridaPreAsientos::NotificarProgreso(bool TieneProgreso, qint32 limite, qint32 progreso,
                                               const QString& Mensaje) {
  emit progresoActual(TieneProgreso, limite, progreso, Mensaje);
}
void HiloCorridaPreAsientos::ApagarProgreso() { emit progresoActualApagado(); }

bool HiloCorridaPreAsientos::Ejecutar() {
  enSegundoPlano_ = false;
  reordenada_ = false;
  motivo_.clear();
  const QSqlDatabase principal = db_.Conexion();
  const QString cadena = db_.NivelTransaccion() > 0 || !principal.isValid() || !principal.isOpen() ||
                                 AperturaConexion::soloEstaConexion(principal)
                             ? QString()
                             : AperturaConexion::cadenaOtraConexion(principal);
  if (cadena.isEmpty() || !QCoreApplication::instance()) {
    CorridaPreAsientos corrida(db_, periodo_, pasos_, reordenar_);
    const bool ok = corrida.Ejecutar(*this, this);
    reordenada_ = corrida.Reordenada();
    motivo_ = corrida.Motivo();
    return ok;
  }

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
    const QString nombre = QStringLiteral("velmora_corrida_preasientos_%1").arg(++g_conexiones);
    {
      QSqlDatabase c;
      QSqlError e;
      if (!AperturaConexion::abrir(c, nombre, cadena, &e)) {
        AgregarLineaProceso(QStringLiteral("Iniciar Transacción"), true, false, false);
        AgregarLineaProceso(QString(), false, false, true);
        motivo_ = QStringLiteral("No se pudo abrir la conexión: ") + AperturaConexion::textoError(e).trimmed();
      } else {
        trabajador->CadenaDeConexion(cadena);
        // Nobody can be asked from here to reconnect.
        trabajador->ReconexionSinPreguntar(true);
        trabajador->Conexion(c);
        CorridaPreAsientos corrida(*trabajador, periodo_, pasos_, reordenar_);
        ok = corrida.Ejecutar(*this, this);
        reordenada_ = corrida.Reordenada();
        motivo_ = corrida.Motivo();
        trabajador->Conexion(QSqlDatabase());
        c.close();
      }
    }
    QSqlDatabase::removeDatabase(nombre);
    terminado = true;
    QMetaObject::invokeMethod(&receptor, [&espera] { espera.quit(); }, Qt::QueuedConnection);
  }));
  hilo->setObjectName(QStringLiteral("CorridaPreAsientos"));
  hilo->start();
  while (!terminado) espera.exec(QEventLoop::ExcludeUserInputEvents);
  hilo->wait();
  QCoreApplication::removePostedEvents(&receptor);
  return ok;
}
