/*
 * Writes and reads a minute-precision time stamp kept as text in a database variable.
 */
#include "precios/PublicacionMenuboard.h"

#include "clsDB.h"

namespace {
const QString kFormato = QStringLiteral("yyyyMMddHHmm");
}

const QString PublicacionMenuboard::kVariable = QStringLiteral("MBACT");

QString PublicacionMenuboard::Sello(const QDateTime& ahora) { return ahora.toString(kFormato); }

bool PublicacionMenuboard::Publicar(clsDB& db, const QDateTime& ahora) {
  return db.Set_Variable(kVariable, 0, Sello(ahora.isValid() ? ahora : QDateTime::currentDateTime()), 0);
}

QDateTime PublicacionMenuboard::Leer(clsDB& db) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  // The format gives twelve characters; shorter text yields an invalid time, and anything beyond
  // the twelfth is ignored.
  if (!db.Get_Variable(kVariable, tipo, texto, largo) || texto.size() < 12) return {};
  return QDateTime::fromString(texto.left(12), kFormato);
}
