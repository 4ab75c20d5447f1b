#include "cobros/ImpuestosCuentaVenta.h"

#include <QVariant>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "taxes/clsImpuesto.h"

ImpuestosCuentaVenta::ImpuestosCuentaVenta(clsImpuesto& motor) : motor_(motor) {
  // Lines changed since the last total are counted first.
  motor_.Totalizar();
  retenido_ = motor_.TotalRetenciones();
}

bool ImpuestosCuentaVenta::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  if (!db.SentenciaReutilizableSilenciosa(
              QStringLiteral("DELETE FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = ?"))
           .Ejecutar({idMovimientoCuenta}))
    return false;
  clsSentenciaPreparada& ins = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, Exento, BaseImponible, "
                     "Impuesto, Alicuota, Retencion) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  for (qint32 p = 1; p <= motor_.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor_.Posicion(p);
    if (!i || i->ocurrencias() <= 0) continue;
    if (!ins.Ejecutar({idMovimientoCuenta, i->fila.idImpuesto, i->totalExento.toStringFijo(),
                       i->totalBaseImponible.toStringFijo(), i->totalImpuesto.toStringFijo(),
                       i->fila.alicuota.toString(), i->montoRetencion.toStringFijo()}))
      return false;
  }
  return true;
}
