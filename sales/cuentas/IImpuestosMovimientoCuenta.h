#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// What an account movement takes from the tax object of its document: the
// VAT withheld and the document's per-tax rows, written for the movement
// (MovimientoCuenta_Impuestos) on the caller's connection.
class IImpuestosMovimientoCuenta {
 public:
  virtual ~IImpuestosMovimientoCuenta() = default;
  virtual Monto TotalRetenciones() const = 0;
  // Replaces the movement's tax rows; false when they were not written.
  virtual bool AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) = 0;
};
