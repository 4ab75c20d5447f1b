/*
 * Answers two one-row lookups, a list's price precision and an item's tax data, each with its own
 * fallback when no row can be read.
 */
#include "contexto/DatosPreciosImpuestos.h"

#include "clsDB.h"
#include "clsRecordset.h"

Monto DatosPreciosImpuestos::RedondearPrecioLista(clsDB& db, const QString& idLista, const Monto& precio) {
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT idLista, PrecisionDec FROM ListaDePrecios WHERE idLista = ") +
                      db.Sintaxis().Strg(idLista, false),
                  {.soloAvance = true}) ||
      rs.Eof())
    return precio;
  const qint32 decimales = rs.Entero(QStringLiteral("PrecisionDec"));
  // With precision 2, 1.235 becomes 1.24 and 1.245 also becomes 1.24; precision 0 or 4 leaves the
  // price untouched.
  if (decimales < 1 || decimales > 3) return precio;
  return precio.redondear(decimales);
}

bool DatosPreciosImpuestos::DatosImpuestoItem(clsDB& db, const QString& idItem, qint32& claseI, bool& exento) {
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT ClaseI, Exento FROM Items WHERE idItem = ") + db.Sintaxis().Strg(idItem, false),
                  {.soloAvance = true}) ||
      rs.Eof())
    return false;
  // The stored flag is compared with the engine's own value for true, since engines differ in how
  // they store it.
  exento = rs.Entero(QStringLiteral("Exento")) == db.Sintaxis().BoolOLEDBRs(true);
  claseI = exento ? 0 : rs.Entero(QStringLiteral("ClaseI"));
  return true;
}
