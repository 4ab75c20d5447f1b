#pragma once
#include <QString>
#include <QtGlobal>

// Who follows a generation run: its log and its overall progress. Called
// from the thread the run works on; this default shows nothing.
class IObservadorCorridaPreAsientos {
 public:
  virtual ~IObservadorCorridaPreAsientos() = default;
  // One piece of the log, as BitacoraProceso writes it.
  virtual void AgregarLineaProceso(const QString& /*Texto*/, bool /*Punto*/, bool /*OK*/, bool /*Error*/) {}
  // The overall bar at `posicion` of `maximo`.
  virtual void ProgresoGeneral(qint32 /*posicion*/, qint32 /*maximo*/) {}
};
