#include "SolicitudReporte.h"

#include <QRegularExpression>

namespace {
// A code is a record's key as the cards type it: no quotes, no control
// characters, no statement separators, and not longer than any key column.
bool EsCodigo(const QString& c) {
  if (c.size() > 100) return false;
  for (QChar ch : c)
    if (ch.category() == QChar::Other_Control || ch == QLatin1Char('\'') || ch == QLatin1Char('"') ||
        ch == QLatin1Char(';') || ch == QLatin1Char('\\'))
      return false;
  return true;
}
bool EsAlias(const QString& a) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
  return re.match(a).hasMatch();
}
}  // namespace

bool DeclaracionParametros::Admite(const ParametrosReporte& p, QString& motivo) const {
  motivo.clear();
  for (const QString& n : p.Nombres()) {
    const auto tipo = p.TipoDe(n);
    if (tipo == ParametrosReporte::Tipo::ColumnaConstante) {
      if (!columnasConstantes_ || !EsAlias(n)) {
        motivo = QStringLiteral("columna constante no admitida: ") + n;
        return false;
      }
      continue;
    }
    auto it = tipos_.constFind(n.toLower());
    if (it == tipos_.cend()) {
      motivo = QStringLiteral("parámetro no declarado: ") + n;
      return false;
    }
    if (*it != tipo) {
      motivo = QStringLiteral("parámetro de otro tipo: ") + n;
      return false;
    }
    if (tipo == ParametrosReporte::Tipo::Codigo && !EsCodigo(p.LeerCodigo(n))) {
      motivo = QStringLiteral("código no válido: ") + n;
      return false;
    }
  }
  return true;
}
