#include "numeros/Monto.h"

#include "entorno/RegionalVelmora.h"
#include "numeros/EnteroAncho.h"

#include <cmath>
#include <stdexcept>

using entero_ancho::cabeEn64;
using entero_ancho::dividirMitadPar;
using entero_ancho::i128;

namespace {

// "-15.5000", "12.75": the invariant form with a fraction that cannot be
// a group of thousands.
bool esTextoDecimalDeBase(const QString& texto) {
  QStringView s = QStringView(texto).trimmed();
  if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) s = s.mid(1);
  const qsizetype punto = s.indexOf(QLatin1Char('.'));
  if (punto <= 0 || s.size() - punto - 1 == 3 || punto == s.size() - 1) return false;
  for (qsizetype i = 0; i < s.size(); ++i)
    if (i != punto && !(s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'))) return false;
  return true;
}

constexpr qint64 kMaxEntero = INT64_MAX / Monto::kEscala;

[[noreturn]] void desborde() { throw std::overflow_error("Monto: desbordamiento"); }

Monto exigir(const std::optional<Monto>& m) {
  if (!m) desborde();
  return *m;
}

std::optional<Monto> desde128(i128 v) {
  if (!cabeEn64(v)) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(v));
}

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool empiezaCon(QStringView s, qsizetype i, QStringView sub) {
  return !sub.isEmpty() && s.mid(i).startsWith(sub);
}

// Whole and fraction digits of an unsigned number, any grouping already
// removed, into ten-thousandths rounded half to even.
std::optional<qint64> componer(QStringView entera, QStringView fraccion, bool negativo) {
  i128 v = 0;
  for (QChar c : entera) {
    v = v * 10 + (c.unicode() - '0');
    if (v > static_cast<i128>(INT64_MAX) + 1) return std::nullopt;  // far beyond any amount
  }
  v *= Monto::kEscala;
  i128 f = 0;
  for (qsizetype i = 0; i < Monto::kDecimales; ++i)
    f = f * 10 + (i < fraccion.size() ? fraccion[i].unicode() - '0' : 0);
  v += f;
  if (fraccion.size() > Monto::kDecimales) {
    const int siguiente = fraccion[Monto::kDecimales].unicode() - '0';
    bool restoNoCero = false;
    for (qsizetype i = Monto::kDecimales + 1; i < fraccion.size(); ++i)
      restoNoCero = restoNoCero || fraccion[i] != QLatin1Char('0');
    if (siguiente > 5 || (siguiente == 5 && (restoNoCero || (v % 2) != 0))) ++v;
  }
  if (negativo) v = -v;
  if (!cabeEn64(v)) return std::nullopt;
  return static_cast<qint64>(v);
}

QString textoCorto(qint64 v, QChar sepDecimal) {
  const bool neg = v < 0;
  const quint64 mag = neg ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
  QString s;
  if (neg) s += QLatin1Char('-');
  s += QString::number(mag / Monto::kEscala);
  quint64 frac = mag % Monto::kEscala;
  if (frac != 0) {
    int cifras = Monto::kDecimales;
    while (frac % 10 == 0) {
      frac /= 10;
      --cifras;
    }
    s += sepDecimal;
    s += QString::number(frac).rightJustified(cifras, QLatin1Char('0'));
  }
  return s;
}

}  // namespace

Monto Monto::desdeEntero(qint64 entero) { return exigir(desdeEnteroComprobado(entero)); }

std::optional<Monto> Monto::desdeEnteroComprobado(qint64 entero) {
  if (entero > kMaxEntero || entero < -kMaxEntero) return std::nullopt;
  return desdeDiezmilesimas(entero * kEscala);
}

std::optional<Monto> Monto::leer(QStringView texto) { return leer(texto, RegionalVelmora::locale()); }

std::optional<Monto> Monto::leer(QStringView texto, const QLocale& locale) {
  return leer(texto, locale.decimalPoint(), locale.groupSeparator());
}

std::optional<Monto> Monto::leer(QStringView texto, QStringView sepDecimal, QStringView sepMiles) {
  QStringView s = texto.trimmed();
  bool negativo = false;
  bool conSigno = false;
  if (s.size() >= 2 && s.front() == QLatin1Char('(') && s.back() == QLatin1Char(')')) {
    negativo = conSigno = true;
    s = s.mid(1, s.size() - 2).trimmed();
  }
  auto esSigno = [](QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('+'); };
  if (!s.isEmpty() && esSigno(s.front())) {
    if (conSigno) return std::nullopt;
    conSigno = true;
    negativo = s.front() == QLatin1Char('-');
    s = s.mid(1).trimmed();
  }
  if (!s.isEmpty() && esSigno(s.back())) {
    if (conSigno) return std::nullopt;
    negativo = s.back() == QLatin1Char('-');
    s = s.left(s.size() - 1).trimmed();
  }
  // A no-break space for grouping is often typed as a plain one.
  const bool grupoEsEspacio = sepMiles.size() == 1 &&
                              (sepMiles[0] == QChar(0x00A0) || sepMiles[0] == QChar(0x202F));
  // A lone grouping separator that is not followed by a group of three
  // digits, in a text without the decimal separator, is a decimal point
  // typed with the other key ("12.5" in a locale that groups with "."):
  // reading it as grouping would make twelve and a half a hundred and
  // twenty-five.
  QStringView decimal = sepDecimal;
  QStringView grupo = sepMiles;
  if (!sepMiles.isEmpty() && !s.contains(sepDecimal)) {
    const qsizetype g = s.indexOf(sepMiles);
    if (g >= 0 && s.indexOf(sepMiles, g + sepMiles.size()) < 0 && s.size() - g - sepMiles.size() != 3) {
      decimal = sepMiles;
      grupo = QStringView();
    }
  }
  QString entera;
  QString fraccion;
  bool enFraccion = false;
  for (qsizetype i = 0; i < s.size();) {
    const QChar c = s[i];
    if (esDigito(c)) {
      (enFraccion ? fraccion : entera) += c;
      ++i;
    } else if (!enFraccion && empiezaCon(s, i, decimal)) {
      enFraccion = true;
      i += decimal.size();
    } else if (!enFraccion && !grupo.isEmpty() && empiezaCon(s, i, grupo)) {
      i += grupo.size();
    } else if (!enFraccion && grupoEsEspacio && c == QLatin1Char(' ')) {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  if (entera.isEmpty() && fraccion.isEmpty()) return std::nullopt;
  const auto v = componer(entera, fraccion, negativo);
  if (!v) return std::nullopt;
  return desdeDiezmilesimas(*v);
}

std::optional<Monto> Monto::leerInvariante(QStringView texto) {
  QStringView s = texto.trimmed();
  bool negativo = false;
  if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) {
    negativo = s.front() == QLatin1Char('-');
    s = s.mid(1);
  }
  const qsizetype punto = s.indexOf(QLatin1Char('.'));
  const QStringView entera = punto < 0 ? s : s.left(punto);
  const QStringView fraccion = punto < 0 ? QStringView() : s.mid(punto + 1);
  if (entera.isEmpty() && fraccion.isEmpty()) return std::nullopt;
  for (QChar c : entera)
    if (!esDigito(c)) return std::nullopt;
  for (QChar c : fraccion)
    if (!esDigito(c)) return std::nullopt;
  const auto v = componer(entera, fraccion, negativo);
  if (!v) return std::nullopt;
  return desdeDiezmilesimas(*v);
}

std::optional<Monto> Monto::desdeVariant(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return std::nullopt;
  const int tipo = valor.metaType().id();
  if (tipo == qMetaTypeId<Monto>()) return valor.value<Monto>();
  switch (tipo) {
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::SChar: case QMetaType::Char:
      return desdeEnteroComprobado(valor.toLongLong());
    case QMetaType::UInt: case QMetaType::UShort: case QMetaType::ULong: case QMetaType::ULongLong:
    case QMetaType::UChar: {
      const qulonglong u = valor.toULongLong();
      if (u > static_cast<qulonglong>(kMaxEntero)) return std::nullopt;
      return desdeEnteroComprobado(static_cast<qint64>(u));
    }
    case QMetaType::Double: case QMetaType::Float: {
      const double d = valor.toDouble();
      if (!std::isfinite(d) || std::fabs(d) > 1e16) return std::nullopt;
      // The shortest text that reads back as the same double: the digits a
      // person sees, not the binary expansion.
      return leerInvariante(QString::number(d, 'f', QLocale::FloatingPointShortest));
    }
    case QMetaType::QString: case QMetaType::QByteArray: {
      const QString t = valor.toString();
      // A database hands exact decimals over as text ("15.5000" from
      // MariaDB): digits, a point and anything but a group of three after
      // it are that form whatever the locale, never grouped digits.
      if (esTextoDecimalDeBase(t)) return leerInvariante(t);
      if (auto m = leer(t)) return m;
      return leerInvariante(t);
    }
    default:
      return std::nullopt;
  }
}

QString Monto::toString() const { return textoCorto(v_, QLatin1Char('.')); }

QString Monto::toStringFijo() const {
  const bool neg = v_ < 0;
  const quint64 mag = neg ? 0 - static_cast<quint64>(v_) : static_cast<quint64>(v_);
  QString s;
  if (neg) s += QLatin1Char('-');
  s += QString::number(mag / kEscala);
  s += QLatin1Char('.');
  s += QString::number(mag % kEscala).rightJustified(kDecimales, QLatin1Char('0'));
  return s;
}

QString Monto::aTextoLocal() const { return aTextoLocal(RegionalVelmora::locale()); }

QString Monto::aTextoLocal(const QLocale& locale) const {
  const QString d = locale.decimalPoint();
  return textoCorto(v_, d.isEmpty() ? QLatin1Char('.') : d.at(0));
}

std::optional<Monto> Monto::redondearComprobado(int decimales) const {
  if (decimales < 0) return std::nullopt;
  if (decimales >= kDecimales) return *this;
  const i128 f = static_cast<i128>(entero_ancho::potencia10(kDecimales - decimales));
  return desde128(dividirMitadPar(static_cast<i128>(v_), f) * f);
}

Monto Monto::redondear(int decimales) const {
  if (decimales < 0) throw std::invalid_argument("Monto: decimales negativos");
  return exigir(redondearComprobado(decimales));
}

qint64 Monto::aEntero64() const {
  return static_cast<qint64>(dividirMitadPar(static_cast<i128>(v_), static_cast<i128>(kEscala)));
}

std::optional<qint32> Monto::aEntero32() const {
  const qint64 e = aEntero64();
  if (e < INT32_MIN || e > INT32_MAX) return std::nullopt;
  return static_cast<qint32>(e);
}

std::optional<Monto> Monto::sumar(const Monto& o) const {
  qint64 r;
  if (__builtin_add_overflow(v_, o.v_, &r)) return std::nullopt;
  return desdeDiezmilesimas(r);
}

std::optional<Monto> Monto::restar(const Monto& o) const {
  qint64 r;
  if (__builtin_sub_overflow(v_, o.v_, &r)) return std::nullopt;
  return desdeDiezmilesimas(r);
}

std::optional<Monto> Monto::multiplicar(const Monto& o) const {
  const i128 p = static_cast<i128>(v_) * o.v_;
  return desde128(dividirMitadPar(p, static_cast<i128>(kEscala)));
}

std::optional<Monto> Monto::multiplicar(qint64 factor) const {
  qint64 r;
  if (__builtin_mul_overflow(v_, factor, &r)) return std::nullopt;
  return desdeDiezmilesimas(r);
}

std::optional<Monto> Monto::dividir(const Monto& o) const {
  if (o.v_ == 0) return std::nullopt;
  return desde128(dividirMitadPar(static_cast<i128>(v_) * kEscala, static_cast<i128>(o.v_)));
}

std::optional<Monto> Monto::dividir(qint64 divisor) const {
  if (divisor == 0) return std::nullopt;
  return desde128(dividirMitadPar(static_cast<i128>(v_), static_cast<i128>(divisor)));
}

std::optional<Monto> Monto::negado() const {
  if (v_ == INT64_MIN) return std::nullopt;
  return desdeDiezmilesimas(-v_);
}

std::optional<Monto> Monto::absoluto() const { return v_ < 0 ? negado() : *this; }

Monto Monto::operator+(const Monto& o) const { return exigir(sumar(o)); }
Monto Monto::operator-(const Monto& o) const { return exigir(restar(o)); }
Monto Monto::operator*(const Monto& o) const { return exigir(multiplicar(o)); }
Monto Monto::operator*(qint64 factor) const { return exigir(multiplicar(factor)); }
Monto Monto::operator-() const { return exigir(negado()); }

Monto Monto::operator/(const Monto& o) const {
  if (o.v_ == 0) throw std::domain_error("Monto: división por cero");
  return exigir(dividir(o));
}

Monto Monto::operator/(qint64 divisor) const {
  if (divisor == 0) throw std::domain_error("Monto: división por cero");
  return exigir(dividir(divisor));
}
