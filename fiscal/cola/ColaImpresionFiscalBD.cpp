/*
 * Adapts the controller's queue interface to EnvioColaFiscal, with a new sender for each call.
 * Database and station are asked for at that moment, so a change of either is picked up by the
 * next sale. The reason for a failure reaches the caller if it passed an error text.
 */
#include "cola/ColaImpresionFiscalBD.h"

#include "clsDB.h"
#include "cola/EnvioColaFiscal.h"

bool ColaImpresionFiscalBD::EnviarVentaACola(qint32 idVenta, bool esAnulacion, QString* error) {
  return EnviarDocumentoACola(idVenta, esAnulacion, esAnulacion ? EnvioColaFiscal::kNotaCredito : EnvioColaFiscal::kFactura,
                              error);
}

bool ColaImpresionFiscalBD::EnviarDocumentoACola(qint32 idVenta, bool esAnulacion, qint32 tipoDocumento,
                                                 QString* error) {
  clsDB* db = db_ ? db_() : nullptr;
  if (!db) {
    if (error) *error = QStringLiteral("No hay base de datos abierta para la cola de impresión fiscal.");
    return false;
  }
  EnvioColaFiscal envio(*db);
  const bool ok = envio.EnviarVentaACola(idVenta, esAnulacion, idEstacion_ ? idEstacion_() : QString(), tipoDocumento);
  if (!ok && error) *error = envio.Motivo();
  return ok;
}
