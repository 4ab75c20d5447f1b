/*
 * Takes the next number of a document kind's series in two steps: the series is prepared first,
 * while the user may still be asked, and the number is then taken in a transaction committed
 * before anything is returned.
 */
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
  // A transaction the server undid takes the number again from the start.
  const clsDB::FinTransaccion fin = db->EjecutarTransaccion([&] {
    n = NumeroCorrelativo();
    return series.ObtenerCorrelativo(p, n, motivo);
  });
  // A refusal by the numbering has already left its reason in motivo; only a failed start or
  // commit is worded here.
  if (fin != clsDB::FinTransaccion::Confirmada) {
    if (fin == clsDB::FinTransaccion::NoIniciada)
      motivo = QStringLiteral("No se pudo iniciar la transacción del folio.");
    else if (fin == clsDB::FinTransaccion::NoConfirmada)
      motivo = QStringLiteral("No se pudo guardar el folio del CFDI.");
    return false;
  }
  // The caller's outputs are set only after the commit is confirmed.
  numero = n.Numero;
  prefijo = n.Prefijo;
  return true;
}
