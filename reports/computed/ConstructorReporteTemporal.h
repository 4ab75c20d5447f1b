#pragma once
#include <QString>

#include "computed/ContextoReporteTemporal.h"

class IAplicacion;

// One table builder of the generation window: the movement summaries, the
// fiscal ledger of an item, the price table.
class ConstructorReporteTemporal {
 public:
  virtual ~ConstructorReporteTemporal() = default;

  // On the window's thread, before the worker starts: the questions the
  // builder needs answered (a snapshot to start from, ...), answers kept in
  // the context. False: the user cancelled or nothing can be run; the run
  // gives an empty result.
  virtual bool Preparar(IAplicacion& aplicacion, ContextoReporteTemporal& c) {
    (void)aplicacion;
    (void)c;
    return true;
  }

  // Whether the builder opens and ends its own transaction (the ledger,
  // which takes its lock first). Otherwise the worker runs Ejecutar inside
  // one transaction, committed when it returns an id and rolled back when
  // it returns empty or the user cancelled.
  virtual bool TransaccionPropia() const { return false; }

  // On the worker: fills the run's rows and returns the run's id, or empty
  // when it failed or was cancelled (its errors left in c.Errores).
  virtual QString Ejecutar(ContextoReporteTemporal& c) = 0;
};
