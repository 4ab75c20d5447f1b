#include "numeros/TasaImpuesto.h"

#include <QVariant>

#include <stdexcept>

namespace {

// Wide enough for an amount times a rate.
__extension__ typedef __int128 Entero128;

// Divides rounding half to even; d > 0.
Entero128 dividirPar(Entero128 n, Entero128 d) {
  Entero128 q = n / d;
  Entero128 r = n % d;
  if (r < 0) {
    r = -r;
  }
  const Entero128 doble = r * 2;
  if (doble > d || (doble == d && (q % 2 != 0))) q += (n < 0) ? -1 : 1;
  return q;
}

// Digits "123.456" with an optional sign, in units of 10^-escala.
std::optional<Entero128> leerDecimal(QStringView t, QChar sep, int escala) {
  t = t.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool negativo = false;
  if (t.front() == u'-' || t.front() == u'+') {
    negativo = t.front() == u'-';
    t = t.mid(1);
  }
  Entero128 entero = 0, frac = 0;
  int decimales = 0;
  bool enFraccion = false, digitos = false;
  for (QChar c : t) {
    if (c == sep && !enFraccion) {
      enFraccion = true;
      continue;
    }
    if (!c.isDigit()) return std::nullopt;
    digitos = true;
    const int d = c.digitValue();
    if (!enFraccion) {
      entero = entero * 10 + d;
      if (entero > static_cast<Entero128>(INT64_MAX)) return std::nullopt;
    } else if (decimales < 30) {
      frac = frac * 10 + d;
      ++decimales;
    }
  }
  if (!digitos) return std::nullopt;
  Entero128 potencia = 1;
  for (int i = 0; i < escala; ++i) potencia *= 10;
  Entero128 v;
  if (decimales <= escala) {
    Entero128 f = frac;
    for (int i = decimales; i < escala; ++i) f *= 10;
    v = entero * potencia + f;
  } else {
    Entero128 den = 1;
    for (int i = escala; i < decimales; ++i) den *= 10;
    v = dividirPar(entero * potencia * den + frac, den);
  }
  return negativo ? -v : v;
}

QString escribir(qint64 v, int escala, QChar sep) {
  const bool negativo = v < 0;
  const unsigned long long a = negativo ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  unsigned long long potencia = 1;
  for (int i = 0; i < escala; ++i) potencia *= 10;
  QString frac = QString::number(a % potencia).rightJustified(escala, u'0');
  while (frac.endsWith(u'0')) frac.chop(1);
  QString t = QString::number(a / potencia);
  if (!frac.isEmpty()) t += sep + frac;
  return negativo ? u'-' + t : t;
}

std::optional<TasaImpuesto> ajustar(std::optional<Entero128> v) {
  if (!v || *v > INT64_MAX || *v < INT64_MIN) return std::nullopt;
  return TasaImpuesto::desdeCienMillonesimas(static_cast<qint64>(*v));
}

}  // namespace

std::optional<TasaImpuesto> TasaImpuesto::leerInvariante(QStringView texto) {
  return ajustar(leerDecimal(texto, u'.', kDecimales));
}

std::optional<TasaImpuesto> TasaImpuesto::desdeVariant(const QVariant& valor) {
  if (valor.isNull() || !valor.isValid()) return std::nullopt;
  switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return ajustar(static_cast<Entero128>(valor.toLongLong()) * kEscala);
    case QMetaType::Double:
    case QMetaType::Float:
      // Shortest decimal text of the double, never its binary digits.
      return leerInvariante(QString::number(valor.toDouble(), 'f', QLocale::FloatingPointShortest));
    default:
      return leerInvariante(valor.toString());
  }
}

std::optional<TasaImpuesto> TasaImpuesto::leerPorcentaje(QStringView texto, const QLocale& locale) {
  QString t = texto.trimmed().toString();
  if (t.endsWith(u'%')) t = t.chopped(1).trimmed();
  // Percent in units of 10^-10 of the fraction: two more decimals than the rate.
  const auto v = leerDecimal(t, locale.decimalPoint().front(), kDecimales - 2);
  return ajustar(v);
}

QString TasaImpuesto::toString() const { return escribir(v_, kDecimales, u'.'); }

QString TasaImpuesto::textoPorcentaje(const QLocale& locale) const {
  return escribir(v_, kDecimales - 2, locale.decimalPoint().front());
}

std::optional<Monto> TasaImpuesto::aplicar(const Monto& monto) const {
  const Entero128 producto = static_cast<Entero128>(monto.diezmilesimas()) * v_;
  const Entero128 r = dividirPar(producto, kEscala);
  if (r > INT64_MAX || r < INT64_MIN) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(r));
}

namespace {

Entero128 potenciaDiez(int n) {
  Entero128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

std::optional<Monto> comoMonto(Entero128 diezmilesimas) {
  if (diezmilesimas > INT64_MAX || diezmilesimas < INT64_MIN) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(diezmilesimas));
}

}  // namespace

std::optional<Monto> TasaImpuesto::aplicar(const Monto& monto, int decimales) const {
  if (decimales < 0 || decimales > Monto::kDecimales) return std::nullopt;
  const Entero128 unidad = potenciaDiez(Monto::kDecimales - decimales);
  const Entero128 producto = static_cast<Entero128>(monto.diezmilesimas()) * v_;
  return comoMonto(dividirPar(producto, kEscala * unidad) * unidad);
}

std::optional<Monto> TasaImpuesto::aplicarTruncado(const Monto& monto, int decimales) const {
  if (decimales < 0 || decimales > Monto::kDecimales) return std::nullopt;
  const Entero128 unidad = potenciaDiez(Monto::kDecimales - decimales);
  const Entero128 producto = static_cast<Entero128>(monto.diezmilesimas()) * v_;
  return comoMonto(producto / (kEscala * unidad) * unidad);  // C++ division cuts towards zero
}

std::optional<Monto> TasaImpuesto::dividir(const Monto& monto) const {
  if (v_ == 0) return std::nullopt;
  Entero128 n = static_cast<Entero128>(monto.diezmilesimas()) * kEscala;
  Entero128 d = v_;
  if (d < 0) {
    d = -d;
    n = -n;
  }
  return comoMonto(dividirPar(n, d));
}

std::optional<TasaImpuesto> TasaImpuesto::fraccion(const Monto& monto, const Monto& divisor) {
  if (divisor.esCero()) return std::nullopt;
  Entero128 n = static_cast<Entero128>(monto.diezmilesimas()) * kEscala;
  Entero128 d = divisor.diezmilesimas();
  if (d < 0) {
    d = -d;
    n = -n;
  }
  return ajustar(dividirPar(n, d));
}

Monto operator*(const Monto& monto, const TasaImpuesto& tasa) {
  const auto r = tasa.aplicar(monto);
  if (!r) throw std::overflow_error("TasaImpuesto: desbordamiento");
  return *r;
}

QVariant TasaImpuesto::aVariant() const { return QVariant(toString()); }

std::optional<Monto> TasaImpuesto::conImpuesto(const Monto& monto) const {
  const auto impuesto = aplicar(monto);
  if (!impuesto) return std::nullopt;
  const Entero128 r = static_cast<Entero128>(monto.diezmilesimas()) + impuesto->diezmilesimas();
  if (r > INT64_MAX || r < INT64_MIN) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(r));
}

std::optional<Monto> TasaImpuesto::sinImpuesto(const Monto& montoConImpuesto) const {
  Entero128 divisor = static_cast<Entero128>(kEscala) + v_;
  Entero128 dividendo = static_cast<Entero128>(montoConImpuesto.diezmilesimas()) * kEscala;
  if (divisor == 0) return std::nullopt;
  if (divisor < 0) {
    divisor = -divisor;
    dividendo = -dividendo;
  }
  const Entero128 r = dividirPar(dividendo, divisor);
  if (r > INT64_MAX || r < INT64_MIN) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(r));
}

Monto TasaImpuesto::aMonto() const {
  return Monto::desdeDiezmilesimas(static_cast<qint64>(dividirPar(v_, kEscala / 10000)));
}
