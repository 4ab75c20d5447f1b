/*
 * Composes SQL text as strings and chooses the wording by the dialect in sintaxis_. Small builders
 * turn values into literals and names into quoted names, and the larger ones join those pieces
 * with column names, conditions and values that they insert exactly as given. The methods return
 * new text and run nothing, so a text already built keeps the dialect it was built with if
 * SintaxisSQL changes later. In many switches the cases that only break share the return written
 * after the switch. An empty result from a statement builder means the dialect has no such
 * statement, and the caller has to test for it.
 */
#include "clsSQLSyntaxEngine.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "VersionMayorSQL.h"
#include "entorno/RegionalVelmora.h"

namespace {

// Pads to two digits, so 7 gives "07"; the width is a minimum and a longer number is not cut.
QString dosCifras(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Four digits even for early years (987 gives "0987"), because the date texts rely on fixed
// positions.
QString anno(const QDate& d) { return QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')); }

// Only blanks make a text empty; a tab or a line break is content.
bool soloEspacios(const QString& s) {
  // An empty or null string never enters the loop and so counts as blank, which is how Strg turns
  // it into Null.
  for (const QChar c : s)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

// Fixed widths, largest unit first, make text order equal date order: "2024-03-07 09:05:00".
// Milliseconds are dropped.
QString isoFechaHora(const QDateTime& f) {
  const QDate d = f.date();
  const QTime t = f.time();
  return anno(d) + u'-' + dosCifras(d.month()) + u'-' + dosCifras(d.day()) + u' ' + dosCifras(t.hour()) +
         u':' + dosCifras(t.minute()) + u':' + dosCifras(t.second());
}

QString isoHora(const QTime& t) {
  return dosCifras(t.hour()) + u':' + dosCifras(t.minute()) + u':' + dosCifras(t.second());
}

// The escape character of every LIKE pattern we write: not special in any
// dialect's string literal, so the ESCAPE clause needs no escaping itself.
constexpr QChar kEscapeLike = u'!';

// Anchored at the start, so callers trim first, and a statement that opens with WITH or a
// parenthesis does not match. Group 1 holds DISTINCT or ALL together with the blanks before it,
// and the end of the match is where the rest of the statement begins. The static object is
// compiled once.
const QRegularExpression& reSelect() {
  static const QRegularExpression re(QStringLiteral("^SELECT\\b(\\s+(?:DISTINCT|ALL)\\b)?"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re;
}

}  // namespace

// FormatoFecha quotes the masks through Strg with its default arguments, so an empty mask would
// reach Format() as Null.
void clsSQLSyntaxEngine::EstablecerMascarasFecha(const QString& larga, const QString& corta) {
  mascaraFecha_ = larga;
  mascaraFechaCorta_ = corta;
}

// SQL Server has the DATE type from major version 10 on. The version comes from a global function,
// not from this instance.
bool clsSQLSyntaxEngine::SoportaTipoDate() const { return VersionMayorSQL() > 9; }

QString clsSQLSyntaxEngine::sTrue() const {
  // Jet stores True as -1: "= 1" would never match a Yes/No column.
  return sintaxis_ == esSQL_JetSQL ? QStringLiteral("True") : QStringLiteral("1");
}

QString clsSQLSyntaxEngine::sFalse() const {
  return sintaxis_ == esSQL_JetSQL ? QStringLiteral("False") : QStringLiteral("0");
}

QString clsSQLSyntaxEngine::OrdenLogico(bool PrimeroTrue) const {
  // True sorts above False everywhere but on Jet, where it is -1.
  const bool descendente = sintaxis_ == esSQL_JetSQL ? !PrimeroTrue : PrimeroTrue;
  // The leading space lets the result follow a column name directly. For true rows first, Jet gets
  // ASC because -1 sorts before 0, and the others get DESC because 1 sorts after 0.
  return descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
}

// PuedeSerNulo is true by default, so a caller that must store an empty text as '' has to pass
// false. The quote in d'Or becomes \' on MySQL and '' on the other dialects. ValorStrg has to
// follow the same rules, or a bound value and a literal would store different data.
QString clsSQLSyntaxEngine::Strg(const QString& Valor, bool PuedeSerNulo) const {
  if (PuedeSerNulo && soloEspacios(Valor)) return QStringLiteral("Null");
  QString r;
  r.reserve(Valor.size() + 8);
  r += u'\'';
  if (sintaxis_ == esSQL_MySQL) {
    for (const QChar c : Valor) {
      switch (c.unicode()) {
        // MySQL reads a backslash in a literal as an escape. Left single, one at the end of the
        // text, as in C:\, would swallow the closing quote.
        case u'\\':
          r += QLatin1String("\\\\");
          break;
        case u'\'':
          r += QLatin1String("\\'");
          break;
        case u'"':
          r += QLatin1String("\\\"");
          break;
        // Writes a backslash and the digit 0, which MySQL reads back as the NUL character, so
        // nothing is lost here.
        case 0:
          r += QLatin1String("\\0");
          break;
        default:
          r += c;
      }
    }
  } else {
    // Only the quote is doubled in these dialects; a backslash is an ordinary character and passes
    // unchanged.
    for (const QChar c : Valor) {
      if (c == u'\'') r += QLatin1String("''");
      // A NUL cannot stand in these literals (it ends the statement text).
      else if (c.unicode() != 0)
        r += c;
    }
  }
  r += u'\'';
  return r;
}

QVariant clsSQLSyntaxEngine::ValorStrg(const QString& Valor, bool PuedeSerNulo) const {
  // A null variant that still carries the string type, so it binds as a Null text.
  if (PuedeSerNulo && soloEspacios(Valor)) return QVariant(QMetaType::fromType<QString>());
  // MySQL keeps a NUL because Strg can write it as an escape there; for the other dialects it is
  // removed below, as Strg does.
  if (sintaxis_ == esSQL_MySQL || !Valor.contains(QChar(0))) return Valor;
  QString r = Valor;
  r.remove(QChar(0));
  return r;
}

QString clsSQLSyntaxEngine::Fecha(const QDateTime& dFecha, bool ConHora) const {
  // A null date is invalid too. The word goes out without quotes, as the SQL keyword and not as
  // text.
  if (!dFecha.isValid()) return QStringLiteral("Null");
  const QDate d = dFecha.date();
  // Without ConHora the time becomes midnight, which the dialects that write a full timestamp
  // below still print as 00:00:00.
  const QTime t = ConHora ? dFecha.time() : QTime(0, 0);
  switch (sintaxis_) {
    case esSQL_JetSQL: {
      // Jet reads the month first.
      QString r = u'#' + dosCifras(d.month()) + u'-' + dosCifras(d.day()) + u'-' + anno(d);
      // The time parts are not padded: 7 March 2024 at 09:05 gives #03-07-2024 9:5:0#.
      if (ConHora) r += QStringLiteral(" %1:%2:%3").arg(t.hour()).arg(t.minute()).arg(t.second());
      return r + u'#';
    }
    case esSQL_MS: {
      // The unseparated form is the one SQL Server reads the same under any
      // language and date-format setting.
      QString r = u'\'' + anno(d) + dosCifras(d.month()) + dosCifras(d.day());
      // With the time, the same moment reads '20240307 09:05:00'.
      if (ConHora) r += u' ' + isoHora(t);
      return r + u'\'';
    }
    case esSQL_Ansi:
      return QStringLiteral("TIMESTAMP '") + isoFechaHora(QDateTime(d, t)) + u'\'';
    // Naming these dialects instead of using a default lets a compiler that checks switches over
    // enums point out a newly added one.
    case esSQL_MySQL:
    case esSQL_SQLite:
      break;
  }
  // SQLite keeps dates as this very text, so literals compare with stored
  // values as text.
  return u'\'' + isoFechaHora(QDateTime(d, t)) + u'\'';
}

QString clsSQLSyntaxEngine::Hora(const QTime& dFecha) const {
  if (!dFecha.isValid()) return QStringLiteral("Null");
  switch (sintaxis_) {
    case esSQL_JetSQL:
    case esSQL_MS:
      // Plain quoted text with unpadded parts: 09:05 gives '9:5:0'. It suits conversion to a time,
      // not comparison as text.
      return QStringLiteral("'%1:%2:%3'").arg(dFecha.hour()).arg(dFecha.minute()).arg(dFecha.second());
    case esSQL_Ansi:
      return QStringLiteral("TIME '") + isoHora(dFecha) + u'\'';
    case esSQL_MySQL:
    case esSQL_SQLite:
      break;
  }
  // Two digits each, so SQLite's time texts compare in order.
  return u'\'' + isoHora(dFecha) + u'\'';
}

// Expects the separators of RegionalVelmora. With a point for thousands and a comma for decimals,
// "1.234,50" loses the point, its comma turns into a point, and 1234.50 comes out.
QString clsSQLSyntaxEngine::CampoMoneda(const QString& Moneda) const {
  QString t = Moneda;
  const QString miles = RegionalVelmora::separadorMiles();
  // Must run before the decimal separator is replaced. In the other order "1.234,50" would first
  // become "1.234.50" and then lose both points, giving 123450.
  if (!miles.isEmpty()) t.remove(miles);
  t.replace(RegionalVelmora::separadorDecimal(), u'.');
  while (t.startsWith(u' ')) t.remove(0, 1);
  while (t.endsWith(u' ')) t.chop(1);
  // The text goes into the statement unquoted: only a plain number may.
  static const QRegularExpression numero(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
  const auto m = numero.match(t);
  // Both digit groups are optional in the pattern, so an empty text, a lone sign or a lone point
  // also match; requiring a digit in one of the groups turns them into NULL.
  if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0)) return QStringLiteral("NULL");
  // The result is rebuilt from the captured parts and not copied from the text. A plus sign
  // disappears, ".5" becomes 0.5 and "5." becomes 5.
  QString r = m.captured(1) == u"-" ? QStringLiteral("-") : QString();
  r += m.capturedLength(2) ? m.captured(2) : QStringLiteral("0");
  if (m.capturedLength(3)) r += u'.' + m.captured(3);
  return r;
}

// Integer arithmetic throughout, so no rounding occurs: -12345600 splits into 1234 and 5600 and
// gives -1234.56.
QString clsSQLSyntaxEngine::CampoMonedaMoneda(qint64 diezMilesimas) const {
  const bool negativo = diezMilesimas < 0;
  // Through unsigned, so the most negative amount keeps its digits.
  const quint64 magnitud =
      negativo ? 0 - static_cast<quint64>(diezMilesimas) : static_cast<quint64>(diezMilesimas);
  QString r = negativo ? QStringLiteral("-") : QString();
  r += QString::number(magnitud / 10000);
  // A zero fraction writes no point at all. It also means that dec holds a digit other than zero,
  // so trimming cannot empty it.
  if (const quint64 fraccion = magnitud % 10000) {
    // The zeros in front must be added before those at the end are trimmed: 500 becomes "0500",
    // then "05", and the amount reads 0.05.
    QString dec = QStringLiteral("%1").arg(fraccion, 4, 10, QLatin1Char('0'));
    while (dec.endsWith(u'0')) dec.chop(1);
    r += u'.' + dec;
  }
  return r;
}

// Takes one name at a time: "a.b" would come out as the single name [a.b]. Delimiters inside the
// name are removed, not doubled, so a name already in brackets is not wrapped twice. agregarNombre
// must give the same result.
QString clsSQLSyntaxEngine::nC(const QString& ValorString) const {
  QString n = ValorString;
  switch (sintaxis_) {
    case esSQL_JetSQL:
    case esSQL_MS:
      n.remove(u'[').remove(u']');
      return u'[' + n + u']';
    case esSQL_MySQL:
    case esSQL_SQLite:
      // Back-ticks on SQLite too: a double-quoted name that matches no column
      // would silently become a text literal there.
      n.remove(u'`');
      return u'`' + n + u'`';
    // Standard SQL gets the name as it stands, so it must already be valid without quotes.
    case esSQL_Ansi:
      break;
  }
  return n;
}

// A blank element becomes Null, which matches no row in an IN list and keeps a NOT IN from ever
// being true. An empty list gives " () ", with nothing between the parentheses.
QString clsSQLSyntaxEngine::ListaString(const QStringList& Elementos) const {
  QStringList literales;
  literales.reserve(Elementos.size());
  for (const QString& e : Elementos) literales << Strg(e, true);
  return QStringLiteral(" (") + literales.join(u',') + QStringLiteral(") ");
}

QString clsSQLSyntaxEngine::sIIF(const QString& Condicion, const QString& SalidaVerdadera,
                                 const QString& SalidaFalsa, const QString& vAlias,
                                 const QString& FuncionAgregado) const {
  QString e = sintaxis_ == esSQL_JetSQL
                  ? QStringLiteral(" iif( ") + Condicion + QStringLiteral(", ") + SalidaVerdadera +
                        QStringLiteral(", ") + SalidaFalsa + QStringLiteral(" )")
                  : QStringLiteral(" CASE WHEN ") + Condicion + QStringLiteral(" THEN ") + SalidaVerdadera +
                        QStringLiteral(" ELSE ") + SalidaFalsa + QStringLiteral(" END");
  // The aggregate has to wrap the expression before the alias is added, since an alias cannot
  // stand inside the call: SUM gives " SUM( CASE WHEN ... END) " and then the alias.
  if (!FuncionAgregado.isEmpty()) e = u' ' + FuncionAgregado + u'(' + e + QStringLiteral(") ");
  if (!vAlias.isEmpty()) e += u' ' + vAlias + u' ';
  return e;
}

QString clsSQLSyntaxEngine::CampoSiNo(const QString& NombreCampo, const QString& AliasCampo) const {
  return CampoSiNoExt(NombreCampo + QStringLiteral(" = ") + sTrue(), AliasCampo);
}

QString clsSQLSyntaxEngine::CampoSiNoExt(const QString& Condicion, const QString& AliasCampo) const {
  // A Null flag makes the condition neither true nor false, which takes the second branch and
  // gives NULL, as a false one does.
  return sIIF(Condicion, Strg(QStringLiteral("Si")), QStringLiteral("NULL"), AliasCampo);
}

// No pieces give an empty literal, and a single piece comes back without parentheses. With more,
// the parentheses or the CONCAT call let the result stand inside a larger expression.
QString clsSQLSyntaxEngine::Concat(const QStringList& piezas) const {
  if (piezas.isEmpty()) return StrgNulo();
  if (piezas.size() == 1) return piezas.front();
  switch (sintaxis_) {
    // A function call is used because MySQL by default reads || as a logical OR.
    case esSQL_MySQL:
      return QStringLiteral("CONCAT(") + piezas.join(QStringLiteral(", ")) + u')';
    case esSQL_JetSQL:
      return u'(' + piezas.join(QStringLiteral(" & ")) + u')';
    // On SQL Server + adds numbers, so the pieces have to be text already.
    case esSQL_MS:
      return u'(' + piezas.join(QStringLiteral(" + ")) + u')';
    case esSQL_Ansi:
    case esSQL_SQLite:
      break;
  }
  return u'(' + piezas.join(QStringLiteral(" || ")) + u')';
}

QString clsSQLSyntaxEngine::FormatoFecha(const QString& NombreCampo, const QString& vAlias,
                                         bool FechaCorta) const {
  QString e;
  switch (sintaxis_) {
    case esSQL_JetSQL:
      e = QStringLiteral(" Format( ") + NombreCampo + QStringLiteral(", ") +
          Strg(FechaCorta ? mascaraFechaCorta_ : mascaraFecha_) + QStringLiteral(" )");
      break;
    case esSQL_MS:
      // The long form leaves the column as it is; only the short form is converted, by a method
      // that depends on the server version.
      if (!FechaCorta)
        e = u' ' + NombreCampo + u' ';
      else if (SoportaTipoDate())
        e = QStringLiteral(" CAST( ") + NombreCampo + QStringLiteral(" AS DATE )");
      else
        e = QStringLiteral(" CONVERT( char, ") + NombreCampo + QStringLiteral(", 3 )");
      break;
    // The column goes out untouched here, so FechaCorta and the masks have no effect.
    case esSQL_MySQL:
    case esSQL_Ansi:
    case esSQL_SQLite:
      e = u' ' + NombreCampo;
      break;
  }
  if (!vAlias.isEmpty()) e += u' ' + vAlias;
  return e;
}

QString clsSQLSyntaxEngine::FormatoNumero_Ceros(const QString& NombreCampo, const QString& vAlias,
                                                int Digitos) const {
  // Zero or a negative count is raised to one, because the width is used below as a length and as
  // a repeat count.
  const int n = std::max(1, Digitos);
  const QString ceros(n, u'0');
  const QString sn = QString::number(n);
  const QString& c = NombreCampo;
  QString e;
  switch (sintaxis_) {
    case esSQL_JetSQL:
      e = QStringLiteral(" Format( ") + c + QStringLiteral(", ") + Strg(ceros) + QStringLiteral(" )");
      break;
    case esSQL_MS: {
      // STR pads with blanks on the left, hence LTRIM. RIGHT then takes the larger of the width
      // and the text's own length: 42 at width 5 is cut from '0000042' to '00042', while 1234567
      // keeps its seven digits.
      const QString texto = QStringLiteral("LTRIM(STR(") + c + QStringLiteral("))");
      e = QStringLiteral(" RIGHT(REPLICATE('0', ") + sn + QStringLiteral(") + ") + texto +
          QStringLiteral(", CASE WHEN LEN(") + texto + QStringLiteral(") > ") + sn +
          QStringLiteral(" THEN LEN(") + texto + QStringLiteral(") ELSE ") + sn + QStringLiteral(" END)");
      break;
    }
    case esSQL_MySQL:
      // LPAD alone would cut a longer number down to the width.
      e = QStringLiteral(" LPAD(") + c + QStringLiteral(", GREATEST(") + sn +
          QStringLiteral(", CHAR_LENGTH(") + c + QStringLiteral(")), '0')");
      break;
    case esSQL_SQLite:
      // printf would turn a Null into zeros.
      e = QStringLiteral(" CASE WHEN ") + c + QStringLiteral(" IS NULL THEN NULL ELSE printf('%0") + sn +
          QStringLiteral("d', ") + c + QStringLiteral(") END");
      break;
    case esSQL_Ansi: {
      // Puts all the zeros in front and skips as many characters as the number has: for 42 at
      // width 5, '0000042' read from position 3 gives '00042'. Text that already fills the width
      // skips this step, since the start position would cut into its digits.
      const QString texto = QStringLiteral("CAST(") + c + QStringLiteral(" AS VARCHAR(20))");
      e = QStringLiteral(" CASE WHEN CHAR_LENGTH(") + texto + QStringLiteral(") >= ") + sn +
          QStringLiteral(" THEN ") + texto + QStringLiteral(" ELSE SUBSTRING('") + ceros +
          QStringLiteral("' || ") + texto + QStringLiteral(" FROM CHAR_LENGTH(") + texto +
          QStringLiteral(") + 1) END");
      break;
    }
  }
  if (!vAlias.isEmpty()) e += QStringLiteral(" AS ") + vAlias;
  return e;
}

QString clsSQLSyntaxEngine::LimitarRegistrosSQL(int numeroRegistros, const QString& vSQL) const {
  // Zero is a real limit and yields a statement that returns no rows; only a negative count means
  // no limit.
  if (numeroRegistros < 0) return vSQL;
  QString t = vSQL.trimmed();
  const bool puntoYComa = t.endsWith(u';');
  // The semicolon comes off so that the clause lands inside the statement, and goes back on at the
  // end.
  if (puntoYComa) t.chop(1);
  const auto m = reSelect().match(t);
  if (!m.hasMatch()) return vSQL;
  const QString n = QString::number(numeroRegistros);
  QString r;
  if (sintaxis_ == esSQL_JetSQL || sintaxis_ == esSQL_MS) {
    static const QRegularExpression yaTop(QStringLiteral("^\\s+TOP\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // With a limit of 10, "SELECT DISTINCT a FROM t" has " DISTINCT" in group 1 and " a FROM t"
    // here, and becomes "SELECT DISTINCT TOP 10 a FROM t".
    const QString resto = t.mid(m.capturedEnd());
    if (yaTop.match(resto).hasMatch()) return vSQL;
    // TOP goes after DISTINCT; before it the server refuses the statement.
    r = QStringLiteral("SELECT") + m.captured(1) + QStringLiteral(" TOP ") + n + resto;
  } else if (usaLimit()) {
    // Looks only at the end of the text, so a LIMIT within a parenthesised subquery does not stop
    // the outer statement from getting its own.
    static const QRegularExpression yaLimit(
        QStringLiteral("\\bLIMIT\\s+\\d+(\\s*,\\s*\\d+|\\s+OFFSET\\s+\\d+)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    if (yaLimit.match(t).hasMatch()) return vSQL;
    // Trimmed again because blanks may have stood before the semicolon.
    r = t.trimmed() + QStringLiteral(" LIMIT ") + n;
  } else {
    static const QRegularExpression yaFetch(QStringLiteral("\\bFETCH\\s+(FIRST|NEXT)\\b.*\\bONLY\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (yaFetch.match(t).hasMatch()) return vSQL;
    r = t.trimmed() + QStringLiteral(" FETCH FIRST ") + n + QStringLiteral(" ROWS ONLY");
  }
  if (puntoYComa) r += u';';
  return r;
}

// Unlike LimitarRegistrosSQL, this does not check for a SELECT or for an existing limit; that is
// up to the caller. The ORDER BY should settle ties, or rows may repeat or go missing between
// pages.
QString clsSQLSyntaxEngine::PaginaRegistrosSQL(int desde, int cuantos, const QString& vSQL) const {
  QString t = vSQL.trimmed();
  const bool puntoYComa = t.endsWith(u';');
  if (puntoYComa) t.chop(1);
  t = t.trimmed();
  // Negative arguments count as zero, so the clause never carries a minus sign.
  const QString n = QString::number(std::max(cuantos, 0));
  const QString m = QString::number(std::max(desde, 0));
  QString r;
  switch (sintaxis_) {
    case esSQL_JetSQL:
      return {};
    case esSQL_MySQL:
    case esSQL_SQLite:
      r = t + QStringLiteral(" LIMIT ") + n + QStringLiteral(" OFFSET ") + m;
      break;
    case esSQL_MS:
    case esSQL_Ansi:
      // OFFSET belongs to the ORDER BY on SQL Server, so it cannot follow a statement without one.
      // The third page of 20 rows has desde 40: "OFFSET 40 ROWS FETCH NEXT 20 ROWS ONLY".
      r = t + QStringLiteral(" OFFSET ") + m + QStringLiteral(" ROWS FETCH NEXT ") + n + QStringLiteral(" ROWS ONLY");
      break;
  }
  if (puntoYComa) r += u';';
  return r;
}

QString clsSQLSyntaxEngine::FechaDia(const QString& NombreCampo) const {
  const QString& c = NombreCampo;
  switch (sintaxis_) {
    case esSQL_JetSQL:
      return QStringLiteral("DateValue(") + c + u')';
    case esSQL_MS:
      // datediff counts the days from day 0, which drops the time, and dateadd turns that count
      // back into a datetime at midnight.
      return QStringLiteral("dateadd(DAY,0, datediff(day,0, ") + c + QStringLiteral("))");
    case esSQL_MySQL:
      return QStringLiteral("CAST(DATE(") + c + QStringLiteral(") AS DATETIME)");
    case esSQL_SQLite:
      // Has the same shape as the literals of Fecha, so the two compare correctly as text.
      return QStringLiteral("strftime('%Y-%m-%d 00:00:00', ") + c + u')';
    case esSQL_Ansi:
      break;
  }
  return QStringLiteral("CAST(") + c + QStringLiteral(" AS DATE)");
}

QString clsSQLSyntaxEngine::FechaMes(const QString& NombreCampo) const {
  const QString& c = NombreCampo;
  switch (sintaxis_) {
    case esSQL_JetSQL:
      return QStringLiteral("DateSerial(Year(") + c + QStringLiteral("), Month(") + c +
             QStringLiteral("), 1)");
    case esSQL_MS:
      // Counts the months from day 0, 1 January 1900, and adds them back to it. 15 March 2024 is
      // 1490 months on, which lands on 1 March 2024.
      return QStringLiteral("dateadd(month,datediff(m,0,") + c + QStringLiteral("),0)");
    case esSQL_MySQL:
      return QStringLiteral("CAST(DATE_FORMAT(") + c + QStringLiteral(", '%Y-%m-01') AS DATETIME)");
    case esSQL_SQLite:
      return QStringLiteral("strftime('%Y-%m-01 00:00:00', ") + c + u')';
    case esSQL_Ansi:
      break;
  }
  // Takes the first eight characters of the date's text, '2024-03-', and appends '01' before
  // casting back to a date.
  return QStringLiteral("CAST(SUBSTRING(CAST(CAST(") + c +
         QStringLiteral(" AS DATE) AS CHAR(10)) FROM 1 FOR 8) || '01' AS DATE)");
}

QString clsSQLSyntaxEngine::FechaAnno(const QString& NombreCampo) const {
  const QString& c = NombreCampo;
  switch (sintaxis_) {
    case esSQL_JetSQL:
      return QStringLiteral("DateSerial(Year(") + c + QStringLiteral("), 1, 1)");
    case esSQL_MS:
      // Same method as in FechaMes, by years: any date in 2024 is 124 years after day 0 and gives
      // 1 January 2024.
      return QStringLiteral("dateadd(year,datediff(year,0,") + c + QStringLiteral("),0)");
    case esSQL_MySQL:
      return QStringLiteral("CAST(DATE_FORMAT(") + c + QStringLiteral(", '%Y-01-01') AS DATETIME)");
    case esSQL_SQLite:
      return QStringLiteral("strftime('%Y-01-01 00:00:00', ") + c + u')';
    case esSQL_Ansi:
      break;
  }
  // Five characters keep the year and its hyphen, '2024-', to which '01-01' is added.
  return QStringLiteral("CAST(SUBSTRING(CAST(CAST(") + c +
         QStringLiteral(" AS DATE) AS CHAR(10)) FROM 1 FOR 5) || '01-01' AS DATE)");
}

QString clsSQLSyntaxEngine::LecturaCompartida(const QString& vSQL) const {
  if (sintaxis_ != esSQL_MySQL) return vSQL;
  QString t = vSQL.trimmed();
  // The locking clause must come last, so a final semicolon is dropped and, unlike in
  // LimitarRegistrosSQL, not put back.
  if (t.endsWith(u';')) t.chop(1);
  return t + QStringLiteral(" LOCK IN SHARE MODE");
}

// Returns an expression, not a value: the database evaluates it when the statement runs.
QString clsSQLSyntaxEngine::AhoraServidor() const {
  switch (sintaxis_) {
    case esSQL_JetSQL:
      return QStringLiteral("Now()");
    case esSQL_MS:
      return QStringLiteral("GETDATE()");
    case esSQL_MySQL:
      return QStringLiteral("NOW()");
    case esSQL_SQLite:
      // SQLite's 'now' is UTC, so the modifier is needed to get local time. The text has the same
      // form as a Fecha literal with its time.
      return QStringLiteral("datetime('now', 'localtime')");
    case esSQL_Ansi:
      break;
  }
  return QStringLiteral("CURRENT_TIMESTAMP");
}

// The result is still raw text: it has to pass through Strg afterwards to become a literal, as
// CondicionLike does.
QString clsSQLSyntaxEngine::EscaparLike(const QString& texto) const {
  QString r;
  r.reserve(texto.size() + 8);
  if (sintaxis_ == esSQL_JetSQL) {
    // Jet has no ESCAPE clause; a character between brackets stands for
    // itself, in either wildcard mode.
    for (const QChar c : texto) {
      if (QStringView(u"[%_*?#").contains(c))
        r += u'[' + QString(c) + u']';
      else
        r += c;
    }
    return r;
  }
  for (const QChar c : texto) {
    // The escape character must itself be escaped, or one typed by the user would alter the
    // character after it: "50%!" becomes "50!%!!". The opening bracket starts a character set only
    // on SQL Server.
    const bool especial = c == kEscapeLike || c == u'%' || c == u'_' || (sintaxis_ == esSQL_MS && c == u'[');
    if (especial) r += kEscapeLike;
    r += c;
  }
  return r;
}

QString clsSQLSyntaxEngine::CondicionLike(const QString& NombreCampo, const QString& textoUsuario,
                                          PosicionLike posicion) const {
  QString patron = EscaparLike(textoUsuario);
  // The user's text is escaped before these wildcards are added, so they alone stay active:
  // searching for "50%" anywhere gives '%50!%%'. An empty search text matches any value that is
  // not Null.
  if (posicion != PosicionLike::EmpiezaPor) patron.prepend(u'%');
  if (posicion != PosicionLike::TerminaEn) patron.append(u'%');
  QString r = NombreCampo + QStringLiteral(" LIKE ") + Strg(patron, false);
  if (sintaxis_ != esSQL_JetSQL) r += QStringLiteral(" ESCAPE '") + kEscapeLike + u'\'';
  return r;
}

QString clsSQLSyntaxEngine::SentenciaInsertar(const QString& tabla, const QList<ColumnaValor>& valores) const {
  if (valores.isEmpty()) throw std::invalid_argument("SentenciaInsertar: sin columnas");
  QString r;
  r.reserve(32 + tabla.size() + valores.size() * 24);
  r += QStringLiteral("INSERT INTO ");
  agregarNombre(r, tabla);
  r += QStringLiteral(" (");
  for (qsizetype i = 0; i < valores.size(); ++i) {
    if (i > 0) r += QStringLiteral(", ");
    agregarNombre(r, valores[i].columna);
  }
  r += QStringLiteral(") VALUES (");
  // Runs in the same order as the column list, which keeps names paired with values and lets "?"
  // marks be bound in list order.
  for (qsizetype i = 0; i < valores.size(); ++i) {
    if (i > 0) r += QStringLiteral(", ");
    r += valores[i].valorSQL;
  }
  r += u')';
  return r;
}

QString clsSQLSyntaxEngine::SentenciaActualizar(const QString& tabla, const QList<ColumnaValor>& valores,
                                                const QList<ColumnaValor>& clave) const {
  if (valores.isEmpty()) throw std::invalid_argument("SentenciaActualizar: sin columnas");
  // Without this check the statement would end in a bare WHERE.
  if (clave.isEmpty()) throw std::invalid_argument("SentenciaActualizar: sin columnas clave");
  QString r;
  r.reserve(32 + tabla.size() + (valores.size() + clave.size()) * 28);
  r += QStringLiteral("UPDATE ");
  agregarNombre(r, tabla);
  r += QStringLiteral(" SET ");
  for (qsizetype i = 0; i < valores.size(); ++i) {
    if (i > 0) r += QStringLiteral(", ");
    agregarNombre(r, valores[i].columna);
    r += QStringLiteral(" = ");
    r += valores[i].valorSQL;
  }
  r += QStringLiteral(" WHERE ");
  for (qsizetype i = 0; i < clave.size(); ++i) {
    if (i > 0) r += QStringLiteral(" AND ");
    agregarNombre(r, clave[i].columna);
    // A key value of Null would match no row, because = is never true for Null.
    r += QStringLiteral(" = ");
    r += clave[i].valorSQL;
  }
  return r;
}

// The opening and closing marks are the same character on MySQL and SQLite, so both tests below
// then look for one character.
void clsSQLSyntaxEngine::agregarNombre(QString& destino, const QString& nombre) const {
  QChar abre, cierra;
  switch (sintaxis_) {
    case esSQL_JetSQL:
    case esSQL_MS:
      abre = u'[';
      cierra = u']';
      break;
    case esSQL_MySQL:
    case esSQL_SQLite:
      abre = cierra = u'`';
      break;
    case esSQL_Ansi:
      destino += nombre;
      return;
  }
  destino += abre;
  // Looks for delimiters first, so an ordinary name is appended in one piece and only a name that
  // contains one is copied character by character.
  if (nombre.contains(abre) || nombre.contains(cierra)) {
    for (const QChar c : nombre)
      if (c != abre && c != cierra) destino += c;
  } else {
    destino += nombre;
  }
  destino += cierra;
}

QString clsSQLSyntaxEngine::SentenciaUpsert(const QString& tabla, const QList<ColumnaValor>& clave,
                                            const QList<ColumnaValor>& valores) const {
  // Comes before the dialect test, so a missing key throws on Jet too instead of returning an
  // empty text.
  if (clave.isEmpty()) throw std::invalid_argument("SentenciaUpsert: sin columnas clave");
  if (!SoportaUpsert()) return {};

  QStringList columnas, literales, columnasClave, columnasValor;
  // Keys go in first and values after them, and columnas and literales stay parallel by position.
  // Each value's text is written once in the final statement, whichever form is used, so "?" marks
  // are bound with the key first.
  for (const auto& cv : clave) {
    columnas << nC(cv.columna);
    literales << cv.valorSQL;
    columnasClave << nC(cv.columna);
  }
  for (const auto& cv : valores) {
    columnas << nC(cv.columna);
    literales << cv.valorSQL;
    columnasValor << nC(cv.columna);
  }
  const QString lista = columnas.join(QStringLiteral(", "));
  const QString t = nC(tabla);

  if (usaLimit()) {
    QString r = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + lista +
                QStringLiteral(") VALUES (") + literales.join(QStringLiteral(", ")) + u')';
    QStringList asignaciones;
    if (sintaxis_ == esSQL_SQLite) {
      // excluded is the row the insert tried to add, so the value is not written a second time:
      // `a` = excluded.`a`.
      for (const auto& c : columnasValor) asignaciones << c + QStringLiteral(" = excluded.") + c;
      // SQLite needs a primary or unique key on exactly these columns. MySQL's form below names no
      // columns and reacts to a clash on any unique key.
      r += QStringLiteral(" ON CONFLICT (") + columnasClave.join(QStringLiteral(", ")) + u')';
      r += asignaciones.isEmpty()
               ? QStringLiteral(" DO NOTHING")
               : QStringLiteral(" DO UPDATE SET ") + asignaciones.join(QStringLiteral(", "));
    } else {
      // VALUES(column) refers to the value given in the INSERT part, the counterpart of SQLite's
      // excluded.
      for (const auto& c : columnasValor) asignaciones << c + QStringLiteral(" = VALUES(") + c + u')';
      // With nothing to update the row is left as it is, without the
      // warnings-swallowing INSERT IGNORE.
      if (asignaciones.isEmpty())
        asignaciones << columnasClave.front() + QStringLiteral(" = ") + columnasClave.front();
      r += QStringLiteral(" ON DUPLICATE KEY UPDATE ") + asignaciones.join(QStringLiteral(", "));
    }
    return r;
  }

  // MERGE: SQL Server and standard SQL.
  QStringList on, set, origen;
  // d is the target row and s the row supplied. A Null key never compares equal, so it would take
  // the insert branch.
  for (const auto& c : columnasClave) on << QStringLiteral("d.") + c + QStringLiteral(" = s.") + c;
  for (const auto& c : columnasValor) set << c + QStringLiteral(" = s.") + c;
  for (const auto& c : columnas) origen << QStringLiteral("s.") + c;
  QString r = QStringLiteral("MERGE INTO ") + t;
  if (sintaxis_ == esSQL_MS) {
    // HOLDLOCK keeps two stations from both taking the insert branch.
    QStringList select;
    // Names each value after its column, so that s can be addressed by the same quoted names as d.
    for (int i = 0; i < columnas.size(); ++i) select << literales[i] + QStringLiteral(" AS ") + columnas[i];
    r += QStringLiteral(" WITH (HOLDLOCK) AS d USING (SELECT ") + select.join(QStringLiteral(", ")) +
         QStringLiteral(") AS s");
  } else {
    r += QStringLiteral(" AS d USING (VALUES (") + literales.join(QStringLiteral(", ")) +
         QStringLiteral(")) AS s (") + lista + u')';
  }
  r += QStringLiteral(" ON (") + on.join(QStringLiteral(" AND ")) + u')';
  // With key columns alone this branch is left out, and an existing row stays as it is.
  if (!set.isEmpty()) r += QStringLiteral(" WHEN MATCHED THEN UPDATE SET ") + set.join(QStringLiteral(", "));
  r += QStringLiteral(" WHEN NOT MATCHED THEN INSERT (") + lista + QStringLiteral(") VALUES (") +
       origen.join(QStringLiteral(", ")) + u')';
  // SQL Server requires a MERGE to end with a semicolon.
  if (sintaxis_ == esSQL_MS) r += u';';
  return r;
}

QString clsSQLSyntaxEngine::SuspenderClavesForaneas() const {
  switch (sintaxis_) {
    case esSQL_MySQL:
      return QStringLiteral("SET FOREIGN_KEY_CHECKS = 0");
    case esSQL_SQLite:
      return QStringLiteral("PRAGMA defer_foreign_keys = ON");
    default:
      // There is nothing to run for these dialects, so the caller skips an empty text instead of
      // executing it.
      return {};
  }
}

QString clsSQLSyntaxEngine::RestablecerClavesForaneas() const {
  // SQLite's deferral ends with the transaction it was set in.
  return sintaxis_ == esSQL_MySQL ? QStringLiteral("SET FOREIGN_KEY_CHECKS = 1") : QString();
}
