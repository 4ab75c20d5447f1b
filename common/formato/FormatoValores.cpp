/*
 * Turns amounts, integers, dates, times and variants into text under a mask. A number becomes a
 * Decimal, and its mask is parsed into sections that are cached per thread; formatearDecimal picks
 * a section by sign, and aplicarSeccion scales, rounds and lays out the digits. A date mask is
 * read into tokens on each call, which aplicarFecha then prints with the Spanish names held here.
 * Mostrado repeats the section choice and the scaling to return the amount as displayed, so a
 * change to either path has to be made in both.
 */
#include "formato/FormatoValores.h"

#include "entorno/RegionalVelmora.h"
#include "numeros/EnteroAncho.h"

#include <QHash>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

using entero_ancho::dividirMitadPar;
using entero_ancho::potencia10;
using entero_ancho::u128;

namespace {

// ---------------------------------------------------------------- names

const std::array<const char16_t*, 12> kMeses = {
    u"enero", u"febrero", u"marzo", u"abril", u"mayo", u"junio",
    u"julio", u"agosto", u"septiembre", u"octubre", u"noviembre", u"diciembre"};
const std::array<const char16_t*, 12> kMesesCortos = {
    u"ene", u"feb", u"mar", u"abr", u"may", u"jun", u"jul", u"ago", u"sep", u"oct", u"nov", u"dic"};
// Monday comes first to match QDate::dayOfWeek(), which counts from 1 for Monday to 7 for Sunday.
const std::array<const char16_t*, 7> kDias = {
    u"lunes", u"martes", u"miércoles", u"jueves", u"viernes", u"sábado", u"domingo"};
const std::array<const char16_t*, 7> kDiasCortos = {
    u"lun", u"mar", u"mié", u"jue", u"vie", u"sáb", u"dom"};

// ---------------------------------------------------------------- numbers

// The value to show: sign, magnitude and how many of its digits are decimals.
struct Decimal {
  bool negativo = false;
  u128 magnitud = 0;
  // The value is magnitud / 10^escala: 12345 with escala 4 is 1.2345.
  int escala = 0;
};

struct Separadores {
  QString decimal;
  QString miles;  // empty: the locale groups without a separator
};

Separadores separadoresDe(const QLocale& l) {
  Separadores s{l.decimalPoint(), QString()};
  // Without some decimal mark, 1.25 would read as 125.
  if (s.decimal.isEmpty()) s.decimal = QStringLiteral(".");
  if (!(l.numberOptions() & QLocale::OmitGroupSeparator)) s.miles = l.groupSeparator();
  return s;
}

// Cero prints a digit even where the value has none; Almohadilla prints only digits the value has.
enum class Tipo { Cero, Almohadilla, Literal };
struct Pieza {
  Tipo tipo;
  QString texto;
};

struct Seccion {
  std::vector<Pieza> entera;  // placeholders and literals before the point
  std::vector<Pieza> fraccion;
  int enteros = 0;  // digit placeholders before the point
  int decimales = 0;
  bool hayPunto = false;
  bool agrupar = false;
  // Commas that follow the last whole placeholder; each one shows the value divided by a thousand.
  int divisionesMil = 0;
  bool porcentaje = false;
  // An empty section, as between the semicolons of "0;;0", sends its values to the first section.
  bool vacia = true;
};

struct MascaraNumero {
  std::vector<Seccion> secciones;
};

// Splits at ";" outside quotes and escapes.
std::vector<QString> partirSecciones(const QString& m) {
  // Starts with one section, so even an empty mask yields one and secs[0] exists for every parsed
  // mask.
  std::vector<QString> out(1);
  bool comillas = false;
  for (qsizetype i = 0; i < m.size(); ++i) {
    const QChar c = m[i];
    if (comillas) {
      if (c == QLatin1Char('"')) comillas = false;
      out.back() += c;
    } else if (c == QLatin1Char('"')) {
      comillas = true;
      out.back() += c;
    } else if (c == QLatin1Char('\\') && i + 1 < m.size()) {
      // Quotes and backslashes are copied through, because leerSeccion interprets them later; only
      // the separating semicolon is consumed. The escaped character is taken along here so that it
      // cannot act as a separator or open a quote.
      out.back() += c;
      out.back() += m[++i];
    } else if (c == QLatin1Char(';')) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// Joins neighbouring literals into one piece, so plain text read a character at a time does not
// become many pieces.
void agregarLiteral(std::vector<Pieza>& v, const QString& t) {
  if (!v.empty() && v.back().tipo == Tipo::Literal) v.back().texto += t;
  else v.push_back({Tipo::Literal, t});
}

Seccion leerSeccion(const QString& m) {
  Seccion s;
  s.vacia = m.isEmpty();
  // Positions (in integer placeholders seen so far) of the commas before the point.
  std::vector<int> comas;
  for (qsizetype i = 0; i < m.size(); ++i) {
    const QChar c = m[i];
    // Chosen again for each character, since the first point switches the rest of the mask to the
    // decimals. A second point is no longer special and falls through to the literals.
    auto& destino = s.hayPunto ? s.fraccion : s.entera;
    if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
      destino.push_back({c == QLatin1Char('0') ? Tipo::Cero : Tipo::Almohadilla, QString()});
      (s.hayPunto ? s.decimales : s.enteros)++;
    } else if (c == QLatin1Char('.') && !s.hayPunto) {
      s.hayPunto = true;
    } else if (c == QLatin1Char(',')) {
      // What a comma means depends on whether more placeholders follow, so only its position is
      // kept until the whole section is read. Commas after the point are ignored.
      if (!s.hayPunto) comas.push_back(s.enteros);
    } else if (c == QLatin1Char('%')) {
      s.porcentaje = true;
      agregarLiteral(destino, QStringLiteral("%"));
    } else if (c == QLatin1Char('\\')) {
      if (i + 1 < m.size()) agregarLiteral(destino, QString(m[++i]));
    } else if (c == QLatin1Char('"')) {
      const qsizetype fin = m.indexOf(QLatin1Char('"'), i + 1);
      // A quote that is never closed takes the rest of the mask as literal text.
      const qsizetype hasta = fin < 0 ? m.size() : fin;
      agregarLiteral(destino, m.mid(i + 1, hasta - i - 1));
      i = hasta;
    } else {
      agregarLiteral(destino, QString(c));
    }
  }
  // In "#,##0," the commas stand at 1 and 4 of 4 placeholders: the first has digits after it and
  // turns grouping on, the second has none and divides by a thousand. So 1234567 shows as 1,235
  // with a comma as group separator. A comma before any placeholder does nothing.
  for (int pos : comas) {
    if (pos == 0) continue;
    if (pos < s.enteros) s.agrupar = true;
    else s.divisionesMil++;
  }
  return s;
}

std::shared_ptr<const MascaraNumero> mascaraNumero(const QString& mascara) {
  // Windows format the same few masks over and over.
  thread_local QHash<QString, std::shared_ptr<const MascaraNumero>> cache;
  // The cache belongs to the thread, so it needs no lock.
  if (auto it = cache.constFind(mascara); it != cache.cend()) return it.value();
  auto m = std::make_shared<MascaraNumero>();
  for (const QString& s : partirSecciones(mascara)) m->secciones.push_back(leerSeccion(s));
  // Keeps masks built at run time from growing the cache without limit. Clearing does not harm
  // callers that hold a shared pointer, nor m, which is inserted afterwards.
  if (cache.size() >= 256) cache.clear();
  cache.insert(mascara, m);
  return m;
}

QString digitos(u128 v) {
  // Zero gives no digits at all, which lets the mask decide: "#" shows nothing for it and "0"
  // shows a 0. Callers that need a digit add it themselves.
  if (v == 0) return QString();
  // The largest 128-bit number has 39 digits.
  char16_t buf[40];
  int n = 0;
  // 128-bit division is slow; amounts almost always fit in 64 bits.
  while (v > UINT64_MAX) {
    buf[n++] = static_cast<char16_t>(u'0' + static_cast<int>(v % 10));
    v /= 10;
  }
  for (quint64 w = static_cast<quint64>(v); w != 0; w /= 10) buf[n++] = static_cast<char16_t>(u'0' + w % 10);
  QString s(n, Qt::Uninitialized);
  QChar* d = s.data();
  // The digits were produced from the last to the first, so they are copied in reverse.
  for (int i = 0; i < n; ++i) d[i] = QChar(buf[n - 1 - i]);
  return s;
}

// Used when there is no mask: shows the decimals the value has and no grouping. The amount 12500
// with escala 4 loses two zeros, becomes 125 with escala 2 and prints as 1.25.
QString formatoGeneral(const Decimal& d, const Separadores& sep) {
  u128 mag = d.magnitud;
  int escala = d.escala;
  while (escala > 0 && mag % 10 == 0) {
    mag /= 10;
    --escala;
  }
  const u128 div = potencia10(escala);
  QString s;
  if (d.negativo && mag != 0) s += QLatin1Char('-');
  const QString ent = digitos(mag / div);
  s += ent.isEmpty() ? QStringLiteral("0") : ent;
  if (escala > 0) {
    s += sep.decimal;
    // Adding div puts a 1 in front that keeps the leading zeros, and mid(1) removes it: for 1.05
    // the remainder 5 plus 100 gives "105", then "05".
    s += digitos(mag % div + div).mid(1);  // zero-padded to escala digits
  }
  return s;
}

// n / d with ties away from zero (on the magnitude).
u128 dividirMitadArriba(u128 n, u128 d) { return (n + d / 2) / d; }

QString aplicarSeccion(const Seccion& s, Decimal d, bool conSigno, const Separadores& sep,
                       FormatoValores::Redondeo redondeo) {
  // Multiplies by 100 by moving the decimal point where it can: 1250 with escala 4 (0.125) becomes
  // escala 2, 12.50. With fewer than two decimals the magnitude itself has to grow, so a whole 7
  // becomes 700.
  if (s.porcentaje) {
    if (d.escala >= 2) d.escala -= 2;
    else {
      d.magnitud *= potencia10(2 - d.escala);
      d.escala = 0;
    }
  }
  // Raising the scale divides by a thousand without dropping digits, so the value is rounded just
  // once, below.
  d.escala += 3 * s.divisionesMil;
  if (d.escala > s.decimales) {
    const int quitar = d.escala - s.decimales;
    // 10^38 is the largest power of ten that 128 bits hold. Dividing any such magnitude by 10^39
    // or more leaves less than a half, so the result is zero under either rounding.
    if (quitar > 38) d.magnitud = 0;
    else if (redondeo == FormatoValores::Redondeo::MitadLejosDeCero)
      d.magnitud = dividirMitadArriba(d.magnitud, potencia10(quitar));
    else
      d.magnitud = dividirMitadPar(d.magnitud, potencia10(quitar));
    // From here escala is at most s.decimales. With MitadLejosDeCero and two decimals, 1.2250
    // arrives as 12250 with escala 4, and (12250 + 50) / 100 gives 123, shown as 1.23.
    d.escala = s.decimales;
  }
  // Decimals the value does not have are zeros; padding them keeps the
  // magnitude within 128 bits whatever the mask asks for.
  const u128 div = potencia10(d.escala);
  const QString ent = digitos(d.magnitud / div);
  QString frac = d.escala > 0 ? digitos(d.magnitud % div + div).mid(1) : QString();
  // Brings frac to exactly one digit per decimal placeholder, which the loop over s.fraccion
  // relies on when it indexes frac.
  if (frac.size() < s.decimales) frac += QString(s.decimales - frac.size(), QLatin1Char('0'));

  QString out;
  out.reserve(ent.size() + ent.size() / 3 + frac.size() + 16);
  // A value that rounds to zero shows no sign.
  if (conSigno && d.negativo && d.magnitud != 0) out += QLatin1Char('-');

  const qsizetype n = ent.size();
  const int p = s.enteros;
  // posicion is the number of whole digits still to come on the right. The separator follows a
  // digit when that number is a multiple of three: in 1234567 it comes after the 1 (6 left) and
  // the 4 (3 left), and never after the last digit.
  auto ponerDigito = [&](QChar c, qsizetype posicion) {
    out += c;
    if (s.agrupar && posicion > 0 && posicion % 3 == 0) out += sep.miles;
  };
  int i = 0;
  for (const Pieza& pz : s.entera) {
    if (pz.tipo == Tipo::Literal) {
      out += pz.texto;
      continue;
    }
    // r is the place this placeholder stands for, counted from the units at 0; i counts
    // placeholders only, so literals in between do not shift the digits.
    const int r = p - 1 - i;
    // Digits beyond the placeholders all go out at the first one, after any literal prefix, so a
    // short mask never cuts a number. For 12345 under "#,##0", n is 5 and p is 4: the 1 is printed
    // here, then the 2 with its separator, then 345.
    if (i == 0)
      for (qsizetype k = 0; k < n - p; ++k) ponerDigito(ent[k], n - 1 - k);
    // A place the value does not reach prints a zero for "0" and nothing for "#": 7 under "000"
    // gives 007, under "##0" just 7.
    if (r < n) ponerDigito(ent[n - 1 - r], r);
    else if (pz.tipo == Tipo::Cero) ponerDigito(QLatin1Char('0'), r);
    ++i;
  }
  if (p == 0)  // a mask without whole-part placeholders still shows the whole part
    for (qsizetype k = 0; k < n; ++k) ponerDigito(ent[k], n - 1 - k);
  // The point depends on the mask alone, so 5 under "0.#" shows the decimal mark with nothing
  // after it.
  if (s.hayPunto) out += sep.decimal;
  // Index of the last decimal that is not zero, or -1. A "#" prints up to it and no further: 1.23
  // under "0.0##" has frac "230", so ultimo is 1 and the third decimal is left out.
  qsizetype ultimo = frac.size() - 1;
  while (ultimo >= 0 && frac[ultimo] == QLatin1Char('0')) --ultimo;
  int j = 0;
  for (const Pieza& pz : s.fraccion) {
    if (pz.tipo == Tipo::Literal) {
      out += pz.texto;
      continue;
    }
    if (pz.tipo == Tipo::Cero || j <= ultimo) out += frac[j];
    ++j;
  }
  return out;
}

QString mascaraConNombre(const QString& mascara, const QLocale& l) {
  // The names all begin with a letter, so ordinary masks leave here without the comparisons.
  if (mascara.isEmpty() || !mascara.front().isLetter()) return mascara;
  const QString m = mascara.trimmed();
  if (m.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0) return QStringLiteral("0.00");
  if (m.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0) return QStringLiteral("#,##0.00");
  if (m.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0) return QStringLiteral("0.00%");
  // An empty mask is what sends formatearDecimal to formatoGeneral.
  if (m.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0) return QString();
  if (m.compare(QLatin1String("Currency"), Qt::CaseInsensitive) == 0) {
    QString simbolo = l.currencySymbol();
    // A quote inside the symbol would close the quoted literal below too early and let the rest of
    // the symbol be read as mask characters.
    simbolo.replace(QLatin1Char('"'), QString());
    return QStringLiteral("\"%1 \"#,##0.00").arg(simbolo);
  }
  return mascara;
}

QString formatearDecimal(const Decimal& d, const QString& mascaraDada, const QLocale& l,
                         FormatoValores::Redondeo redondeo = FormatoValores::Redondeo::MitadPar) {
  const Separadores sep = separadoresDe(l);
  const QString mascara = mascaraConNombre(mascaraDada, l);
  if (mascara.isEmpty()) return formatoGeneral(d, sep);
  const auto m = mascaraNumero(mascara);
  const auto& secs = m->secciones;
  const bool esCero = d.magnitud == 0;
  // Sections run positive, negative, zero. The zero test comes first and needs a third section
  // that is not empty; otherwise zero uses the first.
  if (esCero && secs.size() >= 3 && !secs[2].vacia) return aplicarSeccion(secs[2], d, false, sep, redondeo);
  // A negative section supplies its own marks, so no minus is added: -5 under "0;(0)" gives (5),
  // while under "0" the first section adds the sign and gives -5. The choice is made before
  // rounding, so a small negative that rounds to zero still uses this section.
  if (d.negativo && !esCero && secs.size() >= 2 && !secs[1].vacia)
    return aplicarSeccion(secs[1], d, false, sep, redondeo);
  return aplicarSeccion(secs[0], d, true, sep, redondeo);
}

Decimal decimalDe(const Monto& m) {
  const qint64 v = m.diezmilesimas();
  Decimal d;
  d.negativo = v < 0;
  // Subtracting as unsigned also gives the right magnitude for the lowest 64-bit value, whose
  // negation does not fit in a qint64.
  d.magnitud = d.negativo ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
  d.escala = Monto::kDecimales;
  return d;
}

Decimal decimalDe(qint64 v) {
  Decimal d;
  d.negativo = v < 0;
  d.magnitud = d.negativo ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
  return d;
}

// "[-]digits[.digits]" as written by QString::number(.., 'f', ..).
bool decimalDeTexto(const QString& t, Decimal& d) {
  d = Decimal();
  qsizetype i = 0;
  if (i < t.size() && t[i] == QLatin1Char('-')) {
    d.negativo = true;
    ++i;
  }
  bool fraccion = false;
  int cifras = 0;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QLatin1Char('.') && !fraccion) {
      fraccion = true;
      continue;
    }
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    // Leading zeros do not count as digits, though those after the point still raise escala: 0.001
    // has one digit and escala 3.
    if (d.magnitud != 0 || c != QLatin1Char('0')) ++cifras;
    // With 36 digits the magnitude stays below 10^36, so even the factor of 100 for a percentage
    // keeps it within 128 bits.
    if (cifras > 36) return false;
    d.magnitud = d.magnitud * 10 + static_cast<unsigned>(c.unicode() - '0');
    if (fraccion) ++d.escala;
  }
  return true;
}

// ---------------------------------------------------------------- dates

enum class Marca {
  Literal, Dia, Dia2, DiaCorto, DiaLargo, FechaCorta, FechaLarga, DiaSemana, Semana,
  Mes, Mes2, MesCorto, MesLargo, Trimestre, DiaAnio, Anio2, Anio4,
  Hora, Hora2, Minuto, Minuto2, Segundo, Segundo2, Tiempo, General,
  AmPmMayus, AmPmMinus, APMayus, APMinus, AmPmLocal
};

// texto is filled for Literal tokens only; the other marks carry their whole meaning in marca.
struct Token {
  Marca marca;
  QString texto;
};

// Length of the run of one letter from i, in either case; letra must be given in lower case.
int correr(const QString& m, qsizetype i, QChar letra) {
  int n = 0;
  while (i + n < m.size() && m[i + n].toLower() == letra) ++n;
  return n;
}

bool sigue(const QString& m, qsizetype i, QLatin1String s) {
  return QStringView(m).mid(i).startsWith(s, Qt::CaseInsensitive);
}

std::vector<Token> leerMascaraFecha(const QString& m, bool& doceHoras) {
  std::vector<Token> t;
  doceHoras = false;
  auto literal = [&](const QString& s) {
    if (!t.empty() && t.back().marca == Marca::Literal) t.back().texto += s;
    else t.push_back({Marca::Literal, s});
  };
  // Looks back past separators such as ":" to the last real mark, and gives Literal when there is
  // none yet. The branch for "m" needs it.
  auto ultimaNoLiteral = [&]() -> Marca {
    for (auto it = t.rbegin(); it != t.rend(); ++it)
      if (it->marca != Marca::Literal) return it->marca;
    return Marca::Literal;
  };
  for (qsizetype i = 0; i < m.size();) {
    const QChar c = m[i];
    const QChar l = c.toLower();
    if (c == QLatin1Char('\\')) {
      if (i + 1 < m.size()) literal(QString(m[i + 1]));
      i += 2;
    } else if (c == QLatin1Char('"')) {
      const qsizetype fin = m.indexOf(QLatin1Char('"'), i + 1);
      const qsizetype hasta = fin < 0 ? m.size() : fin;
      literal(m.mid(i + 1, hasta - i - 1));
      i = hasta + 1;
    } else if (sigue(m, i, QLatin1String("am/pm"))) {
      // Matched as a whole, since letter by letter the "a" would be a literal and the "m" a month.
      // The case of the first letter decides the case of the output.
      t.push_back({m[i].isUpper() ? Marca::AmPmMayus : Marca::AmPmMinus, QString()});
      // Applies to the entire mask, including hours read before this mark, which is why it is
      // returned beside the tokens instead of being stored in one.
      doceHoras = true;
      i += 5;
    } else if (sigue(m, i, QLatin1String("a/p"))) {
      t.push_back({m[i].isUpper() ? Marca::APMayus : Marca::APMinus, QString()});
      doceHoras = true;
      i += 3;
    } else if (sigue(m, i, QLatin1String("ampm"))) {
      t.push_back({Marca::AmPmLocal, QString()});
      doceHoras = true;
      i += 4;
    } else if (l == QLatin1Char('d')) {
      // Takes at most six letters; a longer run starts another token with the rest. The array is
      // indexed by run length, so its order matters.
      const int n = std::min(correr(m, i, l), 6);
      static constexpr Marca dias[] = {Marca::Dia, Marca::Dia2, Marca::DiaCorto,
                                       Marca::DiaLargo, Marca::FechaCorta, Marca::FechaLarga};
      t.push_back({dias[n - 1], QString()});
      i += n;
    } else if (l == QLatin1Char('m')) {
      const int n = std::min(correr(m, i, l), 4);
      const Marca previa = ultimaNoLiteral();
      // One or two letters right after an hour mean minutes: "hh:mm" gives hour and minutes,
      // "dd/mm" day and month. Three or more are a month name anywhere, and after minutes or
      // seconds "mm" is a month again.
      const bool minutos = n <= 2 && (previa == Marca::Hora || previa == Marca::Hora2);
      static constexpr Marca meses[] = {Marca::Mes, Marca::Mes2, Marca::MesCorto, Marca::MesLargo};
      t.push_back({minutos ? (n == 1 ? Marca::Minuto : Marca::Minuto2) : meses[n - 1], QString()});
      i += n;
    } else if (l == QLatin1Char('y')) {
      const int n = correr(m, i, l);
      // Only 1, 2 or 4 letters form a mark. "yyy" is therefore read as a two-digit year followed
      // by a single "y", the day of the year.
      const int usa = n >= 4 ? 4 : (n >= 2 ? 2 : 1);
      t.push_back({usa == 4 ? Marca::Anio4 : (usa == 2 ? Marca::Anio2 : Marca::DiaAnio), QString()});
      i += usa;
    } else if (l == QLatin1Char('w')) {
      const int n = std::min(correr(m, i, l), 2);
      t.push_back({n == 2 ? Marca::Semana : Marca::DiaSemana, QString()});
      i += n;
    } else if (l == QLatin1Char('h') || l == QLatin1Char('n') || l == QLatin1Char('s')) {
      const int n = std::min(correr(m, i, l), 2);
      const Marca una = l == QLatin1Char('h') ? Marca::Hora : (l == QLatin1Char('n') ? Marca::Minuto : Marca::Segundo);
      const Marca dos = l == QLatin1Char('h') ? Marca::Hora2 : (l == QLatin1Char('n') ? Marca::Minuto2 : Marca::Segundo2);
      t.push_back({n == 2 ? dos : una, QString()});
      i += n;
    } else if (l == QLatin1Char('q')) {
      t.push_back({Marca::Trimestre, QString()});
      ++i;
    } else if (l == QLatin1Char('c')) {
      t.push_back({Marca::General, QString()});
      ++i;
    } else if (l == QLatin1Char('t') && correr(m, i, l) >= 5) {
      t.push_back({Marca::Tiempo, QString()});
      i += 5;
    } else {
      literal(QString(c));
      ++i;
    }
  }
  return t;
}

QString dos(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

// Renumbers the week to start on Sunday: Qt's 7 for Sunday becomes 1 and its 1 for Monday becomes
// 2.
int diaSemanaDomingoUno(const QDate& f) { return f.dayOfWeek() % 7 + 1; }

QString aplicarFecha(const std::vector<Token>& tokens, bool doceHoras, const QDate& f, const QTime& h) {
  QString out;
  // An invalid time counts as midnight, so the hour marks still print, whereas date marks print
  // nothing without a valid date. Literals are printed either way.
  const int hora = h.isValid() ? h.hour() : 0;
  const int minuto = h.isValid() ? h.minute() : 0;
  const int segundo = h.isValid() ? h.second() : 0;
  // On the twelve-hour clock 0 and 12 both show as 12, and 13 shows as 1. The Tiempo and General
  // marks use hora and stay on 24 hours.
  const int horaMostrada = doceHoras ? (hora % 12 == 0 ? 12 : hora % 12) : hora;
  const bool pm = hora >= 12;
  const bool hayFecha = f.isValid();
  for (const Token& t : tokens) {
    switch (t.marca) {
      case Marca::Literal: out += t.texto; break;
      case Marca::Dia: if (hayFecha) out += QString::number(f.day()); break;
      case Marca::Dia2: if (hayFecha) out += dos(f.day()); break;
      case Marca::DiaCorto: if (hayFecha) out += FormatoValores::nombreDiaAbreviado(f.dayOfWeek()); break;
      case Marca::DiaLargo: if (hayFecha) out += FormatoValores::nombreDia(f.dayOfWeek()); break;
      case Marca::FechaCorta:
        if (hayFecha) out += dos(f.day()) + QLatin1Char('/') + dos(f.month()) + QLatin1Char('/') +
                             QString::number(f.year()).rightJustified(4, QLatin1Char('0'));
        break;
      case Marca::FechaLarga:
        if (hayFecha)
          out += FormatoValores::nombreDia(f.dayOfWeek()) + QStringLiteral(", ") + QString::number(f.day()) +
                 QStringLiteral(" de ") + FormatoValores::nombreMes(f.month()) + QStringLiteral(" de ") +
                 QString::number(f.year());
        break;
      case Marca::DiaSemana: if (hayFecha) out += QString::number(diaSemanaDomingoUno(f)); break;
      case Marca::Semana:
        if (hayFecha) {
          const QDate enero1(f.year(), 1, 1);
          // Weeks start on Sunday and the one holding January 1 is week 1. If January 1 is a
          // Monday (2), January 6 gives (5 + 1) / 7 + 1 = 1 and January 7, the Sunday, gives (6 +
          // 1) / 7 + 1 = 2.
          out += QString::number((f.dayOfYear() - 1 + diaSemanaDomingoUno(enero1) - 1) / 7 + 1);
        }
        break;
      case Marca::Mes: if (hayFecha) out += QString::number(f.month()); break;
      case Marca::Mes2: if (hayFecha) out += dos(f.month()); break;
      case Marca::MesCorto: if (hayFecha) out += FormatoValores::nombreMesAbreviado(f.month()); break;
      case Marca::MesLargo: if (hayFecha) out += FormatoValores::nombreMes(f.month()); break;
      case Marca::Trimestre: if (hayFecha) out += QString::number((f.month() - 1) / 3 + 1); break;
      case Marca::DiaAnio: if (hayFecha) out += QString::number(f.dayOfYear()); break;
      // The second remainder keeps years before the common era within 0 to 99, since -5 % 100 is
      // -5 in C++.
      case Marca::Anio2: if (hayFecha) out += dos(((f.year() % 100) + 100) % 100); break;
      case Marca::Anio4: if (hayFecha) out += QString::number(f.year()).rightJustified(4, QLatin1Char('0')); break;
      case Marca::Hora: out += QString::number(horaMostrada); break;
      case Marca::Hora2: out += dos(horaMostrada); break;
      case Marca::Minuto: out += QString::number(minuto); break;
      case Marca::Minuto2: out += dos(minuto); break;
      case Marca::Segundo: out += QString::number(segundo); break;
      case Marca::Segundo2: out += dos(segundo); break;
      case Marca::Tiempo: out += dos(hora) + QLatin1Char(':') + dos(minuto) + QLatin1Char(':') + dos(segundo); break;
      case Marca::General:
        if (hayFecha)
          out += dos(f.day()) + QLatin1Char('/') + dos(f.month()) + QLatin1Char('/') +
                 QString::number(f.year()).rightJustified(4, QLatin1Char('0'));
        // Midnight is left out when there is a date to show, but a time on its own is printed even
        // at 00:00:00.
        if (hora != 0 || minuto != 0 || segundo != 0 || !hayFecha) {
          if (hayFecha) out += QLatin1Char(' ');
          out += dos(hora) + QLatin1Char(':') + dos(minuto) + QLatin1Char(':') + dos(segundo);
        }
        break;
      case Marca::AmPmMayus: out += pm ? QStringLiteral("PM") : QStringLiteral("AM"); break;
      case Marca::AmPmMinus: out += pm ? QStringLiteral("pm") : QStringLiteral("am"); break;
      case Marca::APMayus: out += pm ? QStringLiteral("P") : QStringLiteral("A"); break;
      case Marca::APMinus: out += pm ? QStringLiteral("p") : QStringLiteral("a"); break;
      case Marca::AmPmLocal: {
        // The one mark whose text follows the regional settings; the month and day names stay in
        // Spanish.
        const QLocale l = RegionalVelmora::locale();
        out += pm ? l.pmText() : l.amText();
        break;
      }
    }
  }
  return out;
}

QString formatearFechaHora(const QDate& f, const QTime& h, const QString& mascara) {
  // With neither part valid the result is empty, without even the mask's literals.
  if (!f.isValid() && !h.isValid()) return QString();
  bool doce = false;
  const QString m = mascara.isEmpty() ? QStringLiteral("c") : mascara;
  const std::vector<Token> tokens = leerMascaraFecha(m, doce);
  return aplicarFecha(tokens, doce, f, h);
}

}  // namespace

QString FormatoValores::formatear(const Monto& valor, const QString& mascara) {
  return formatearDecimal(decimalDe(valor), mascara, RegionalVelmora::locale());
}

QString FormatoValores::formatear(const Monto& valor, const QString& mascara, const QLocale& locale) {
  return formatearDecimal(decimalDe(valor), mascara, locale);
}

QString FormatoValores::formatear(const Monto& valor, const QString& mascara, const QLocale& locale,
                                  Redondeo redondeo) {
  return formatearDecimal(decimalDe(valor), mascara, locale, redondeo);
}

Monto FormatoValores::Mostrado(const Monto& valor, const QString& mascara) {
  const QString m = mascaraConNombre(mascara, RegionalVelmora::locale());
  // The name has to be resolved first, because "General Number" turns into an empty mask, which
  // shows the amount unrounded.
  if (m.isEmpty() || valor.esCero()) return valor;
  // The cache keeps the parsed mask alive once the temporary pointer is gone. secs refers into it,
  // so mascaraNumero must not be called again while secs is in use.
  const auto& secs = mascaraNumero(m)->secciones;
  if (secs.empty()) return valor;
  // The section formatear takes for it (zero shows as zero whatever it
  // takes).
  const Seccion& sec = valor.esNegativo() && secs.size() >= 2 && !secs[1].vacia ? secs[1] : secs[0];
  // Decimals of the amount itself that remain visible. "0.00%" shows 2 + 2 = 4 of them; "#,##0,"
  // gives 0 - 3 = -3, which means rounding to whole thousands.
  const int decimales = sec.decimales + (sec.porcentaje ? 2 : 0) - 3 * sec.divisionesMil;
  if (decimales >= Monto::kDecimales) return valor;
  const int quitar = Monto::kDecimales - decimales;
  if (quitar > 18) return Monto();
  const entero_ancho::i128 f = static_cast<entero_ancho::i128>(potencia10(quitar));
  // Dividing and multiplying by the same factor clears the hidden digits but keeps the unit of
  // ten-thousandths. The 128-bit type leaves room for a product that passes 64 bits.
  const entero_ancho::i128 v =
      entero_ancho::dividirMitadPar(static_cast<entero_ancho::i128>(valor.diezmilesimas()), f) * f;
  // When rounding up passes the 64-bit range, the amount is returned unrounded.
  return entero_ancho::cabeEn64(v) ? Monto::desdeDiezmilesimas(static_cast<qint64>(v)) : valor;
}

QString FormatoValores::formatear(qint64 valor, const QString& mascara) {
  return formatearDecimal(decimalDe(valor), mascara, RegionalVelmora::locale());
}

QString FormatoValores::formatear(qint64 valor, const QString& mascara, const QLocale& locale) {
  return formatearDecimal(decimalDe(valor), mascara, locale);
}

QString FormatoValores::formatear(const QDateTime& valor, const QString& mascara) {
  if (!valor.isValid()) return QString();
  return formatearFechaHora(valor.date(), valor.time(), mascara);
}

QString FormatoValores::formatear(const QDate& valor, const QString& mascara) {
  // The invalid time counts as midnight, so the default mask prints the date alone.
  return formatearFechaHora(valor, QTime(), mascara);
}

QString FormatoValores::formatear(const QTime& valor, const QString& mascara) {
  return formatearFechaHora(QDate(), valor, mascara);
}

QString FormatoValores::formatear(const QVariant& valor, const QString& mascara) {
  if (!valor.isValid() || valor.isNull()) return QString();
  switch (valor.metaType().id()) {
    case QMetaType::QDateTime: return formatear(valor.toDateTime(), mascara);
    case QMetaType::QDate: return formatear(valor.toDate(), mascara);
    case QMetaType::QTime: return formatear(valor.toTime(), mascara);
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::SChar: case QMetaType::Char: case QMetaType::UInt: case QMetaType::UShort:
    case QMetaType::UChar:
      return formatear(valor.toLongLong(), mascara);
    // Handled apart because values above the signed 64-bit maximum would not survive toLongLong.
    case QMetaType::ULong: case QMetaType::ULongLong: {
      const qulonglong u = valor.toULongLong();
      Decimal d;
      d.magnitud = u;
      return formatearDecimal(d, mascara, RegionalVelmora::locale());
    }
    case QMetaType::Double: case QMetaType::Float: {
      const double v = valor.toDouble();
      Decimal d;
      // The shortest text that reads back as the same double gives the digits a person expects:
      // 1.005 is rounded as 1.005, not as the nearby binary fraction.
      if (std::isfinite(v) && decimalDeTexto(QString::number(v, 'f', QLocale::FloatingPointShortest), d))
        return formatearDecimal(d, mascara, RegionalVelmora::locale());
      // Infinities, NaN and numbers of more than 36 digits are shown as Qt writes them, without
      // the mask.
      return QString::number(v);
    }
    default:
      break;
  }
  // The type's id is only known at run time, so it cannot be a case label above.
  if (valor.metaType().id() == qMetaTypeId<Monto>()) return formatear(valor.value<Monto>(), mascara);
  const QString t = valor.toString();
  // Text that reads as an amount is formatted like one; any other text comes back unchanged,
  // whatever the mask.
  if (const auto m = Monto::leer(t)) return formatear(*m, mascara);
  return t;
}

QString FormatoValores::nombreMes(int mes) {
  // A month outside 1 to 12 gives an empty text instead of reading past the table; the other name
  // lookups check their range likewise.
  return mes >= 1 && mes <= 12 ? QString::fromUtf16(kMeses[mes - 1]) : QString();
}

QString FormatoValores::nombreMesAbreviado(int mes) {
  return mes >= 1 && mes <= 12 ? QString::fromUtf16(kMesesCortos[mes - 1]) : QString();
}

QString FormatoValores::nombreDia(int diaSemana) {
  return diaSemana >= 1 && diaSemana <= 7 ? QString::fromUtf16(kDias[diaSemana - 1]) : QString();
}

QString FormatoValores::nombreDiaAbreviado(int diaSemana) {
  return diaSemana >= 1 && diaSemana <= 7 ? QString::fromUtf16(kDiasCortos[diaSemana - 1]) : QString();
}
