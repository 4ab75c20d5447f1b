#include "precios/PublicacionMenuboard.h"

#include "clsDB.h"

const QString PublicacionMenuboard::kVariable = QStringLiteral("MBACT");

bool PublicacionMenuboard::Publicar(clsDB& db, const QDateTime& ahora) {
  const QDateTime t = ahora.isValid() ? ahora : QDateTime::currentDateTime();
  return db.Set_Variable(kVariable, 0, t.toString(QStringLiteral("yyyyMMddHHmm")), 0);
}
