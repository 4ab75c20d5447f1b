/*
 * Follows a ledger row to its document in two queries: the row gives the kind and the key, and the
 * kind gives the table to read Categoria from. Each missing link ends in an empty text without a
 * message to the user.
 */
#include "ajustes/CategoriaMovimiento.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "comunes/ConsultasDocumento.h"

QString CategoriaMovimiento::CategoriaMovimientoInventario(clsDB& db, qint32 idMovimientoInventario) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Tipo, idIngreso, idEgreso, idVenta, idDevolucion, idTraslado, idAjuste "
                                      "FROM MovimientoInventario_A WHERE idMovimientoInventario = ?"),
                       {idMovimientoInventario}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  const qint32 tipo = rs.Valor(QStringLiteral("Tipo")).toInt();
  // The document table of the ledger kind, where it has one.
  QString columna, tabla;
  ConsultasDocumento::TablaMovimientoInventario(tipo, columna, false, tabla, 0);
  if (columna.isEmpty() || tabla.isEmpty()) return {};
  // Only the key column that belongs to the row's kind is read; the other ones selected are
  // ignored.
  const QVariant id = rs.Valor(columna);
  // A return names its sale through the sale's own key.
  const QString clave = columna == QLatin1String("idDevolucion") ? QStringLiteral("idVenta") : columna;
  // The table is looked up first, so an installation without it gets an empty category instead of
  // a failed query.
  if (id.isNull() || !db.ExisteTabla(tabla)) return {};
  clsRecordset doc;
  if (!db.AbrirRsParam(doc, QStringLiteral("SELECT Categoria FROM ") + tabla + QStringLiteral(" WHERE ") + clave +
                                QStringLiteral(" = ?"),
                       {id.toInt()}, {.avisarError = false}) ||
      doc.Eof())
    return {};
  return doc.Valor(QStringLiteral("Categoria")).toString();
}
