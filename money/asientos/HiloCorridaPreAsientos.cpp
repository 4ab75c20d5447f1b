/*
 * Drives one CorridaPreAsientos and turns the callbacks it makes on this object into Qt signals.
 * Ejecutar asks TrabajoConexionPropia for connection settings; an empty answer sends the run
 * straight over db_, otherwise it goes into a lambda that receives a connection of its own. Both
 * paths leave their outcome in reordenada_ and motivo_, so those are meaningful once Ejecutar has
 * returned.
 */
#include "asientos/HiloCorridaPreAsientos.h"

#include <utility>

#include "TrabajoConexionPropia.h"
#include "asientos/CorridaPreAsientos.h"
#include "asientos/MensajesEntreHilos.h"
#include "clsDB.h"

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
  // The object can be run again, so nothing from an earlier run may survive into this one.
  enSegundoPlano_ = false;
  reordenada_ = false;
  motivo_.clear();
  const QString cadena = TrabajoConexionPropia::CadenaPara(db_);
  if (cadena.isEmpty()) {
    CorridaPreAsientos corrida(db_, periodo_, pasos_, reordenar_);
    const bool ok = corrida.Ejecutar(*this, this);
    reordenada_ = corrida.Reordenada();
    motivo_ = corrida.Motivo();
    return ok;
  }

  enSegundoPlano_ = true;
  bool ok = false;
  MensajesEntreHilos mensajes;
  QString error;
  const bool abierta = TrabajoConexionPropia::Ejecutar(
      cadena, QStringLiteral("CorridaPreAsientos"),
      [&](clsDB& db) {
        CorridaPreAsientos corrida(db, periodo_, pasos_, reordenar_);
        // ok and the members are written through references to this frame, which therefore has to
        // outlive the work.
        ok = corrida.Ejecutar(*this, this);
        reordenada_ = corrida.Reordenada();
        motivo_ = corrida.Motivo();
      },
      true, &error);
  // With no connection ok keeps its initial false, and the failed start is logged here.
  if (!abierta) {
    AgregarLineaProceso(QStringLiteral("Iniciar Transacción"), true, false, false);
    AgregarLineaProceso(QString(), false, false, true);
    motivo_ = QStringLiteral("No se pudo abrir la conexión: ") + error;
  }
  return ok;
}
