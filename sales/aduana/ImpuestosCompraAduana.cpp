/*
 * Writes the breakdown held by the shared tax engine through AlmacenImpuestos, for a purchase or
 * an account movement; the movement is written only once Totalizar succeeds.
 */
#include "aduana/ImpuestosCompraAduana.h"

#include <QVariant>

#include "clsDB.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

bool ImpuestosCompraAduana::AgregarEnCompra(clsDB& db, qint32 idCompra) {
  return AlmacenImpuestos::GuardarDocumento(db, motor_, AlmacenImpuestos::kCompra, idCompra);
}

bool ImpuestosCompraAduana::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  // The agent withholds nothing.
  return motor_.Totalizar() && AlmacenImpuestos::GuardarMovimientoCuenta(db, motor_, idMovimientoCuenta, false);
}
