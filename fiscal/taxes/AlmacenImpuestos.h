#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;
class clsImpuesto;

// The rate table and the taxes of stored document lines on the database.
// The writers open no transaction: they run inside the caller's, and a false
// leaves the rollback to it.
class AlmacenImpuestos {
 public:
  // Loads the engine's rate table from Impuestos in its usual order.
  static bool CargarTabla(clsDB& db, clsImpuesto& motor);
  // Writes one row per tax of engine line renglon for stored line idMovimiento.
  static bool GuardarRenglon(clsDB& db, const clsImpuesto& motor, qint32 renglon, qint32 idMovimiento);
  // Rebuilds engine line renglon from the stored rows, amounts as stored.
  static bool CargarRenglon(clsDB& db, clsImpuesto& motor, qint32 renglon, qint32 idMovimiento,
                            const Monto& cantidad);
};
