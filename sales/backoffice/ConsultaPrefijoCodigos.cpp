#include "backoffice/ConsultaPrefijoCodigos.h"

#include <QVariantList>

#include "clsDB.h"
#include "clsRecordset.h"

ConsultaPrefijoCodigos::ConsultaPrefijoCodigos(clsDB& db, QString tabla, QString columna, QString condicion,
                                               qint32 pagina)
    : db_(db),
      tabla_(std::move(tabla)),
      columna_(std::move(columna)),
      condicion_(std::move(condicion)),
      pagina_(pagina > 0 ? pagina : 50) {}

QString ConsultaPrefijoCodigos::FinDeRango(const QString& prefijo) {
  if (prefijo.isEmpty()) return {};
  QString fin = prefijo;
  const QChar ultimo = fin.back();
  if (ultimo.unicode() == 0xFFFF) return fin + QChar(0xFFFF);
  fin.back() = QChar(static_cast<char16_t>(ultimo.unicode() + 1));
  return fin;
}

QString ConsultaPrefijoCodigos::Sentencia(bool conDesde) const {
  QString sql = QStringLiteral("SELECT ") + columna_ + QStringLiteral(" FROM ") + tabla_ + QStringLiteral(" WHERE ") +
                columna_ + QStringLiteral(" >= ? AND ") + columna_ + QStringLiteral(" < ?");
  if (conDesde) sql += QStringLiteral(" AND ") + columna_ + QStringLiteral(" > ?");
  if (!condicion_.isEmpty()) sql += QStringLiteral(" AND (") + condicion_ + QStringLiteral(")");
  sql += QStringLiteral(" ORDER BY ") + columna_;
  return db_.Sintaxis().LimitarRegistrosSQL(pagina_, sql);
}

bool ConsultaPrefijoCodigos::Pagina(const QString& prefijo, QStringList& codigos, const QString& desde) const {
  codigos.clear();
  // An empty prefix reads from the first key: the upper end is any text
  // above every code the program writes.
  const QString fin = prefijo.isEmpty() ? QString(8, QChar(0xFFFF)) : FinDeRango(prefijo);
  QVariantList p{prefijo, fin};
  if (!desde.isEmpty()) p << desde;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, Sentencia(!desde.isEmpty()), p, {.avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(columna_);
  rs.Close();
  return true;
}
