/*
 * Finds the neighbour of a sale with one query whose comparison and sort order both depend on the
 * direction, and reads a single row.
 */
#include "backoffice/NavegacionVentasOficina.h"

#include "clsDB.h"
#include "clsRecordset.h"

NavegacionVentasOficina::Resultado NavegacionVentasOficina::Siguiente(qint32 idVenta, bool adelante,
                                                                      const QString& idCompania,
                                                                      const QString& idSedeCompania,
                                                                      const QString& mismoCliente, qint32& hallada) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral(
                    "SELECT idVenta FROM Ventas WHERE idCompania = ? AND idSedeCompania = ? AND "
                    "VentaRealizada = ") +
                s.sTrue() + QStringLiteral(" AND PuntoDeVenta = ") + s.sFalse() + QStringLiteral(" AND EsNota = ") +
                s.sFalse() + (adelante ? QStringLiteral(" AND idVenta > ?") : QStringLiteral(" AND idVenta < ?"));
  // The values are bound by position: company, branch and number here, the customer last, just as
  // its condition is appended last.
  QVariantList valores{idCompania, idSedeCompania, idVenta};
  if (!mismoCliente.isEmpty()) {
    sql += QStringLiteral(" AND idCliente = ?");
    valores << mismoCliente;
  }
  // The order picks the nearest sale: going back from 8 among 3, 5 and 8, descending gives 5,
  // while ascending would give 3.
  sql += adelante ? QStringLiteral(" ORDER BY idVenta ASC") : QStringLiteral(" ORDER BY idVenta DESC");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, s.LimitarRegistrosSQL(1, sql), valores)) return Resultado::Error;
  // No row is not an error, and hallada keeps its value.
  if (rs.Eof()) return Resultado::Ninguna;
  hallada = rs.Entero(QStringLiteral("idVenta"));
  return Resultado::Hallada;
}
