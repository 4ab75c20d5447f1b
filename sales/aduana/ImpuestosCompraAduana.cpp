#include "aduana/ImpuestosCompraAduana.h"

#include <QVariant>

#include "clsDB.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

bool ImpuestosCompraAduana::AgregarEnCompra(clsDB& db, qint32 idCompra) {
  return AlmacenImpuestos::GuardarDocumento(db, motor_, AlmacenImpuestos::kCompra, idCompra);
}

bool ImpuestosCompraAduana::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  if (!motor_.Totalizar()) return false;
  for (qint32 p = 1; p <= motor_.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor_.Posicion(p);
    if (i->ocurrencias() <= 0) continue;
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, "
                                            "Exento, BaseImponible, Impuesto, Alicuota, Retencion) "
                                            "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                             nullptr,
                             {idMovimientoCuenta, i->fila.idImpuesto, i->totalExento.toStringFijo(),
                              i->totalBaseImponible.toStringFijo(), i->totalImpuesto.toStringFijo(),
                              i->fila.alicuota.toString()},
                             {.avisarError = false}))
      return false;
  }
  return true;
}
