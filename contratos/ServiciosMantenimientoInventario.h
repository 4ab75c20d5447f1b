#pragma once
#include "RegistroServicios.h"

class QObject;

// The stock maintenance runs that take place in the inter-database process
// window: it shows their progress and keeps their outcome. Until that part
// installs its own, no run is available and each member answers false.
class ServiciosMantenimientoInventario {
 public:
  // The three repairs of on-hand quantities against the serial records.
  enum class ReparacionCantidades {
    ContraSeriales,  // the full check, started from the serial list
    Lote,            // started by the command-line batch mode
    TrasTraslado,    // after a transfer was saved
  };

  virtual ~ServiciosMantenimientoInventario() = default;

  // Runs one repair in the process window over the owner (none: no owner),
  // in express mode when asked. False when it could not be run.
  virtual bool RepararCantidades(ReparacionCantidades /*variante*/, bool /*modoExpreso*/, QObject* /*propietario*/) {
    return false;
  }
  // Runs the minimum-stock recalculation in the process window and gives
  // the outcome the window keeps.
  virtual bool RecalcularMinimos(QObject* /*propietario*/) { return false; }
};
