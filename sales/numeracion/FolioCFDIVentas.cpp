#include "numeracion/FolioCFDIVentas.h"

#include "clsDB.h"
#include "nucleo/Core.h"
#include "numeracion/SeriesCorrelativo.h"

bool FolioCFDIVentas::ObtenerCorrelativo(qint32 tipoDocumento, qint32& numero, QString& prefijo, QString& motivo) {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!db) {
    motivo = QStringLiteral("No hay base de datos abierta.");
    return false;
  }
  if (db->NivelTransaccion() > 0) {
    motivo = QStringLiteral("El folio del CFDI no se puede obtener dentro de una transacción abierta.");
    return false;
  }
  SeriesCorrelativo series(*db);
  PedidoCorrelativo p;
  p.idDocumento = tipoDocumento;
  p.idCompania = idCompania_;
  p.idSedeCompania = idSedeCompania_;
  p.SinControl = true;
  if (!series.PrepararCorrelativo(p, motivo)) return false;
  NumeroCorrelativo n;
  bool ok = db->vBeginTrans();
  if (!ok) motivo = QStringLiteral("No se pudo iniciar la transacción del folio.");
  if (ok) ok = series.ObtenerCorrelativo(p, n, motivo);
  if (ok) {
    ok = db->vCommitTrans(false);
    if (!ok) motivo = QStringLiteral("No se pudo guardar el folio del CFDI.");
  }
  if (!ok) {
    if (db->NivelTransaccion() > 0) db->vRollBackTrans();
    return false;
  }
  numero = n.Numero;
  prefijo = n.Prefijo;
  return true;
}
