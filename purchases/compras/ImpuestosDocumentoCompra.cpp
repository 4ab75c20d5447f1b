#include "compras/ImpuestosDocumentoCompra.h"

#include <QVariant>

#include "clsDB.h"
#include "taxes/AlmacenImpuestos.h"

ImpuestosDocumentoCompra::ImpuestosDocumentoCompra(const clsImpuesto& motorVentana, bool notaCredito)
    : motor_(motorVentana) {
  if (notaCredito) preparado_ = motor_.InvertirSigno();
  motor_.RefrescarEsquemaRetencionCache();
}

bool ImpuestosDocumentoCompra::AgregarEnCompra(clsDB& db, qint32 idCompra) {
  return AlmacenImpuestos::GuardarDocumento(db, motor_, AlmacenImpuestos::kCompra, idCompra, true);
}

bool ImpuestosDocumentoCompra::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  for (qint32 p = 1; p <= motor_.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor_.Posicion(p);
    if (i->ocurrencias() <= 0) continue;
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, "
                                            "Exento, BaseImponible, Impuesto, Alicuota, Retencion) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                             nullptr,
                             {idMovimientoCuenta, i->fila.idImpuesto, i->totalExento.toStringFijo(),
                              i->totalBaseImponible.toStringFijo(), i->totalImpuesto.toStringFijo(),
                              i->fila.alicuota.toString(), i->montoRetencion.toStringFijo()},
                             {.avisarError = false}))
      return false;
  }
  return true;
}
