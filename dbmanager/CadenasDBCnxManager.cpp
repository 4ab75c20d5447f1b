/*
 * Looks up numbered texts in a table that is built from an embedded resource on first use and
 * shared by later calls.
 */
#include "CadenasDBCnxManager.h"

#include "EstadoDBCnxManager.h"
#include "texto/TablaCadenas.h"

namespace {
const TablaCadenas& tabla() {
  static const TablaCadenas t(QStringLiteral(":/zel_dbcnxmanager/cadenas.tsv"));
  return t;
}
}  // namespace

QString CadenasDBCnxManager::texto(int id) { return tabla().texto(id); }

QString CadenasDBCnxManager::TextoRecurso(int id) {
  QString t = texto(id);
  t.replace(QStringLiteral("%1"), EstadoDBCnxManager::actual().NombreProducto);
  return t;
}
