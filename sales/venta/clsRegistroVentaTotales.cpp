/*
 * Derives sale amounts on demand from the lines, the header and the global discount, and reads the
 * tip percentage from the database.
 */
#include "clsDB.h"
#include "clsRecordset.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

TotalesVenta clsRegistroVenta::TotalesVentaParaRepintar() const {
  return TotalesDocumentoVenta::Calcular(*renglones_, descuentoGlobal_, encabezado_.RetencionISLR, retencionIVA_);
}

Monto clsRegistroVenta::MontoNetoConDescuentoAplicadoSinImpuestos() const {
  const clsRenglonFactura::Sumas s = renglones_->SumasParaRepintar();
  // Both discounts and PrP come off: 100 less 10, 5 and 2 gives 83.
  return s.Importe - s.Descuento - descuentoGlobal_ - s.PrP;
}

Monto clsRegistroVenta::PorcentajeTipActual() {
  clsDB* db = BaseDatos();
  if (!db) return {};
  clsRecordset rs;
  // A failed query returns the same default Monto as no connection or no matching row, so callers
  // cannot tell them apart.
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT PorcentajeTip FROM Ambientes WHERE idAmbiente = ?"),
                        {encabezado_.Ambiente}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.MontoCampo(QStringLiteral("PorcentajeTip"));
}
