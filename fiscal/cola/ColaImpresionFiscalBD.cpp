#include "cola/ColaImpresionFiscalBD.h"

#include "clsDB.h"
#include "cola/EnvioColaFiscal.h"

bool ColaImpresionFiscalBD::EnviarVentaACola(qint32 idVenta, bool esAnulacion, QString* error) {
  clsDB* db = db_ ? db_() : nullptr;
  if (!db) {
    if (error) *error = QStringLiteral("No hay base de datos abierta para la cola de impresión fiscal.");
    return false;
  }
  EnvioColaFiscal envio(*db);
  const bool ok = envio.EnviarVentaACola(idVenta, esAnulacion, idEstacion_ ? idEstacion_() : QString());
  if (!ok && error) *error = envio.Motivo();
  return ok;
}
