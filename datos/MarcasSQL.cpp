#include "MarcasSQL.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

namespace {

// The query's own error is set where the engine's would be, so the caller
// reads and shows it as any other.
struct ErrorDeConsulta : QSqlResult {
  static void Fijar(QSqlQuery& q, const QSqlError& error) {
    (const_cast<QSqlResult*>(q.result())->*(&ErrorDeConsulta::setLastError))(error);
  }
};

}  // namespace

qsizetype MarcasSQL::Contar(const QString& sql, enumSintaxisSQL sintaxis) {
  const bool mysql = sintaxis == esSQL_MySQL;
  const qsizetype n = sql.size();
  const auto en = [&](qsizetype i) { return i < n ? sql.at(i) : QChar(); };
  qsizetype marcas = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = sql.at(i);
    if (c == u'?') {
      ++marcas;
    } else if (c == u'\'' || c == u'"' || c == u'`' || (c == u'[' && !mysql)) {
      // A quote ends at its closing mark; a doubled one stands for itself.
      const QChar cierre = c == u'[' ? QChar(u']') : c;
      for (++i; i < n; ++i) {
        if (mysql && c != u'`' && sql.at(i) == u'\\') {
          ++i;
        } else if (sql.at(i) == cierre) {
          if (en(i + 1) != cierre || c == u'[') break;
          ++i;
        }
      }
    } else if (c == u'-' && en(i + 1) == u'-' && (!mysql || en(i + 2).isSpace() || i + 2 == n)) {
      while (i < n && sql.at(i) != u'\n') ++i;
    } else if (c == u'#' && mysql) {
      while (i < n && sql.at(i) != u'\n') ++i;
    } else if (c == u'/' && en(i + 1) == u'*') {
      const qsizetype fin = sql.indexOf(QStringLiteral("*/"), i + 2);
      i = fin < 0 ? n : fin + 1;
    }
  }
  return marcas;
}

bool MarcasSQL::Coinciden(QSqlQuery& q, qsizetype marcas, qsizetype valores) {
  if (valores == marcas) return true;
  ErrorDeConsulta::Fijar(
      q, QSqlError(QStringLiteral("La sentencia espera %1 valores y recibió %2.").arg(marcas).arg(valores), {},
                   QSqlError::StatementError));
  return false;
}
