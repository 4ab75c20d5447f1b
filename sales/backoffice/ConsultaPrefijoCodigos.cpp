#include "backoffice/ConsultaPrefijoCodigos.h"

#include <QSqlQuery>
#include <QVariantList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

ConsultaPrefijoCodigos::ConsultaPrefijoCodigos(clsDB& db, QString tabla, QString columna, QString condicion,
                                               qint32 pagina)
    : db_(db),
      tabla_(std::move(tabla)),
      columna_(std::move(columna)),
      condicion_(std::move(condicion)),
      pagina_(pagina > 0 ? pagina : 50) {}

ConsultaPrefijoCodigos& ConsultaPrefijoCodigos::ConNombre(QString columnaNombre) {
  columnaNombre_ = std::move(columnaNombre);
  return *this;
}

QString ConsultaPrefijoCodigos::FinDeRango(const QString& prefijo) {
  if (prefijo.isEmpty()) return {};
  QString fin = prefijo;
  const QChar ultimo = fin.back();
  if (ultimo.unicode() == 0xFFFF) return fin + QChar(0xFFFF);
  fin.back() = QChar(static_cast<char16_t>(ultimo.unicode() + 1));
  return fin;
}

QString ConsultaPrefijoCodigos::Sentencia(bool conDesde) const {
  // Only a lower end: under the server's Unicode collations punctuation
  // sorts before digits, so an upper end made by raising the prefix's last
  // character ("C025:" after "C0259") would cut the range short. The page
  // ends where the codes stop starting with the prefix, in Pagina.
  QString sql = QStringLiteral("SELECT ") + columna_ +
                (columnaNombre_.isEmpty() ? QString() : QStringLiteral(", ") + columnaNombre_) +
                QStringLiteral(" FROM ") + tabla_ + QStringLiteral(" WHERE ") + columna_ + QStringLiteral(" >= ?");
  if (conDesde) sql += QStringLiteral(" AND ") + columna_ + QStringLiteral(" > ?");
  if (!condicion_.isEmpty()) sql += QStringLiteral(" AND (") + condicion_ + QStringLiteral(")");
  sql += QStringLiteral(" ORDER BY ") + columna_;
  return db_.Sintaxis().LimitarRegistrosSQL(pagina_, sql);
}

bool ConsultaPrefijoCodigos::Pagina(const QString& prefijo, QStringList& codigos, const QString& desde,
                                    QStringList* nombres) const {
  codigos.clear();
  if (nombres) nombres->clear();
  const bool conNombre = !columnaNombre_.isEmpty();
  QVariantList p{prefijo};
  if (!desde.isEmpty()) p << desde;
  bool seguir = true;
  // Prepared once per connection: a box reads a page at every key typed.
  return db_.SentenciaReutilizableSilenciosa(Sentencia(!desde.isEmpty())).Recorrer(p, [&](const QSqlQuery& r) {
    if (!seguir) return;
    const QString codigo = clsRecordset::TextoDe(r.value(0));
    // Codes compare without case, as the key does.
    if (!codigo.startsWith(prefijo, Qt::CaseInsensitive)) {
      seguir = false;
      return;
    }
    codigos << codigo;
    if (nombres) *nombres << (conNombre ? clsRecordset::TextoDe(r.value(1)).trimmed() : QString());
  });
}
