/*
 * Adds a sales route by its code unless it is already there.
 */
#include "division/RutasVenta.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

bool RutasVenta::AgregarRutaVenta(clsDB& db, const QString& codigo) {
  if (codigo.trimmed().isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString literal = s.Strg(codigo, false);
  QString sql = s.SentenciaUpsert(QStringLiteral("RutasVenta"), {{QStringLiteral("idRuta"), literal}}, {});
  // An empty upsert text selects this fallback: the one-row subquery supplies a single candidate
  // row, and NOT EXISTS drops it when the route is present.
  if (sql.isEmpty())
    sql = QStringLiteral("INSERT INTO RutasVenta (idRuta) SELECT ") + literal +
          QStringLiteral(" FROM (SELECT 1 AS Uno) U WHERE NOT EXISTS (SELECT idRuta FROM RutasVenta WHERE idRuta = ") +
          literal + QLatin1Char(')');
  return db.EjecutarSQL(sql, nullptr, {.codigoExplicacionError = 15002});
}
