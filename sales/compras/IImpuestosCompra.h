#pragma once
#include <QtGlobal>

#include "cuentas/IImpuestosMovimientoCuenta.h"

// What a purchase takes from its tax object, already totalised by the
// window: the global tax total and the per-tax rows of the document, and,
// for its payable, what an account movement takes.
class IImpuestosCompra : public IImpuestosMovimientoCuenta {
 public:
  virtual Monto TotalImpuestoGlobal() const = 0;
  // Writes the purchase's per-tax rows on the caller's connection; false
  // when they were not written.
  virtual bool AgregarEnCompra(clsDB& db, qint32 idCompra) = 0;
};
