#pragma once
#include <QtGlobal>

#include "caja/CacheCaja.h"
#include "venta/IPosteoVenta.h"

class clsDB;

// The money side of an annulled sale, inside the annulment's transaction:
// its cash movements are zeroed where they stand (they keep their shift),
// and its receivable is removed with its tax rows. The cash rows are
// zeroed only under the lock of each open register they are in, so a
// closing of another station either comes after them or before; one that
// came before has stamped them, and money of a closed shift is never
// changed.
class AnulacionMovimientosVenta {
 public:
  explicit AnulacionMovimientosVenta(clsDB& db, CacheCaja& cache = CacheCaja::Proceso()) : db_(db), cache_(cache) {}

  ResultadoPasoVenta AnularMovimientosCaja(qint32 idVenta);
  ResultadoPasoVenta EliminarCuentaPorCobrar(qint32 idVenta);

 private:
  clsDB& db_;
  CacheCaja& cache_;
};
