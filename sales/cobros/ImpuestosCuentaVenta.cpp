/*
 * Totals the sale's tax object once at construction and keeps the withheld amount found then; the
 * movement's tax rows are later written from that same object, which must outlive this one.
 */
#include "cobros/ImpuestosCuentaVenta.h"

#include <QVariant>

#include "clsDB.h"
#include "taxes/AlmacenImpuestos.h"
#include "clsSentenciaPreparada.h"
#include "taxes/clsImpuesto.h"

ImpuestosCuentaVenta::ImpuestosCuentaVenta(clsImpuesto& motor) : motor_(motor) {
  // Lines changed since the last total are counted first.
  motor_.Totalizar();
  retenido_ = motor_.TotalRetenciones();
}

bool ImpuestosCuentaVenta::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  return AlmacenImpuestos::GuardarMovimientoCuenta(db, motor_, idMovimientoCuenta);
}
