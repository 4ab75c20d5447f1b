/*
 * Copies the window's tax engine, turns the copy's signs for a credit note, and stores its rows
 * under the purchase or its account movement.
 */
#include "compras/ImpuestosDocumentoCompra.h"

#include <QVariant>

#include "clsDB.h"
#include "taxes/AlmacenImpuestos.h"

ImpuestosDocumentoCompra::ImpuestosDocumentoCompra(const clsImpuesto& motorVentana, bool notaCredito)
    : motor_(motorVentana) {
  // A failed inversion does not stop construction; it only shows in Preparado().
  if (notaCredito) preparado_ = motor_.InvertirSigno();
  motor_.RefrescarEsquemaRetencionCache();
}

bool ImpuestosDocumentoCompra::AgregarEnCompra(clsDB& db, qint32 idCompra) {
  return AlmacenImpuestos::GuardarDocumento(db, motor_, AlmacenImpuestos::kCompra, idCompra, true);
}

bool ImpuestosDocumentoCompra::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  return AlmacenImpuestos::GuardarMovimientoCuenta(db, motor_, idMovimientoCuenta);
}
