#include "companias/FormatoNumeroDocumento.h"

#include <QRegularExpression>

#include "clsSQLSyntaxEngine.h"
#include "companias/TextosPais.h"

namespace {

bool esDominicana(const QString& pais) {
  const QString p = pais.trimmed().isEmpty() ? TextosPais::PaisCompania() : pais;
  return p.trimmed().compare(QLatin1String("DO"), Qt::CaseInsensitive) == 0;
}

// A voucher's series letter and its two-digit type, exactly: the prefix as
// it is stored, in either case, ASCII digits only (the database engines
// compare them the same way).
const QString kSerieNCF = QStringLiteral("[Bb][0-9][0-9]");
const QString kSerieECF = QStringLiteral("[Ee][0-9][0-9]");

// A list or a book spells thousands of numbers: each pattern is made once.
bool esNCF(const QString& prefijo) {
  static const QRegularExpression e(QRegularExpression::anchoredPattern(kSerieNCF));
  return e.match(prefijo).hasMatch();
}
bool esECF(const QString& prefijo) {
  static const QRegularExpression e(QRegularExpression::anchoredPattern(kSerieECF));
  return e.match(prefijo).hasMatch();
}

// The condition, in the dialect, that the prefix column is of the series.
QString condicionSerie(const clsSQLSyntaxEngine& s, const QString& prefijo, const QString& forma) {
  switch (s.SintaxisSQL()) {
    case esSQL_SQLite:
      return prefijo + QStringLiteral(" GLOB '") + forma + u'\'';
    case esSQL_MySQL:
      return prefijo + QStringLiteral(" REGEXP '^") + forma + QStringLiteral("$'");
    case esSQL_MS:
      return prefijo + QStringLiteral(" LIKE '") + forma + u'\'';
    case esSQL_JetSQL:
    case esSQL_Ansi:
      break;
  }
  return {};
}

}  // namespace

int FormatoNumeroDocumento::Digitos(const QString& prefijo, const QString& pais) {
  if (!esDominicana(pais)) return kDigitos;
  if (esNCF(prefijo)) return kDigitosNCF;
  if (esECF(prefijo)) return kDigitosECF;
  return kDigitos;
}

QString FormatoNumeroDocumento::Texto(const QString& prefijo, qint64 numero, const QString& pais) {
  // No document carries a number below 0; one shows as it is.
  if (numero < 0) return prefijo + QString::number(numero);
  return prefijo + QStringLiteral("%1").arg(numero, Digitos(prefijo, pais), 10, QLatin1Char('0'));
}

QString FormatoNumeroDocumento::Texto(const QString& prefijo, const QString& numero, const QString& pais) {
  static const QRegularExpression kEntero(QStringLiteral("^\\s*[0-9]{1,18}\\s*$"));
  if (!kEntero.match(numero).hasMatch()) return prefijo + numero;
  return Texto(prefijo, numero.trimmed().toLongLong(), pais);
}

QString FormatoNumeroDocumento::SQL(const clsSQLSyntaxEngine& s, const QString& prefijo, const QString& numero,
                                    const QString& pais) {
  const QString conPrefijo = QStringLiteral("COALESCE(") + prefijo + QStringLiteral(", ") + s.StrgNulo() + u')';
  const QString cinco = s.FormatoNumero_Ceros(numero, {}, kDigitos);
  const QString ncf = condicionSerie(s, prefijo, kSerieNCF);
  if (!esDominicana(pais) || ncf.isEmpty()) return s.Concat({conPrefijo, cinco});
  const QString digitos = QStringLiteral("CASE WHEN ") + condicionSerie(s, prefijo, kSerieECF) + QStringLiteral(" THEN ") +
                          s.FormatoNumero_Ceros(numero, {}, kDigitosECF) + QStringLiteral(" WHEN ") + ncf +
                          QStringLiteral(" THEN ") + s.FormatoNumero_Ceros(numero, {}, kDigitosNCF) +
                          QStringLiteral(" ELSE ") + cinco + QStringLiteral(" END");
  return s.Concat({conPrefijo, digitos});
}
