#pragma once
#include "ZelVuzazirExport.h"

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>

// A money amount: a 64-bit count of ten-thousandths, the same range and
// precision as the money columns (DECIMAL(19,4)). Its digits never pass
// through a double. Arithmetic that would leave the range is reported, never
// wrapped: the operators throw std::overflow_error (std::domain_error for a
// division by zero), the named forms return no value.
class ZEL_VUZAZIR_EXPORT Monto {
 public:
  static constexpr qint64 kEscala = 10000;
  static constexpr int kDecimales = 4;

  constexpr Monto() = default;
  // A whole amount; every int fits.
  constexpr explicit Monto(int entero) : v_(static_cast<qint64>(entero) * kEscala) {}

  static constexpr Monto desdeDiezmilesimas(qint64 diezmilesimas) {
    Monto m;
    m.v_ = diezmilesimas;
    return m;
  }
  // Throws std::overflow_error outside +/-922337203685477.
  static Monto desdeEntero(qint64 entero);
  static std::optional<Monto> desdeEnteroComprobado(qint64 entero);

  static constexpr Monto maximo() { return desdeDiezmilesimas(INT64_MAX); }
  static constexpr Monto minimo() { return desdeDiezmilesimas(INT64_MIN); }

  constexpr qint64 diezmilesimas() const { return v_; }
  constexpr bool esCero() const { return v_ == 0; }
  constexpr bool esNegativo() const { return v_ < 0; }

  // Text as a person types it in the program's locale (RegionalVelmora):
  // blanks around it, grouping separators in the whole part, the locale's
  // decimal separator, a sign in front or behind, or parentheses for a
  // negative amount. A single grouping separator not followed by exactly
  // three digits, in a text without the decimal separator, is taken as the
  // decimal separator ("12.5" in es_VE is twelve and a half; "1.234" stays
  // one thousand two hundred and thirty-four). More than four decimals round
  // half to even. No value for anything else, or when the amount does not
  // fit.
  static std::optional<Monto> leer(QStringView texto);
  static std::optional<Monto> leer(QStringView texto, const QLocale& locale);
  // The same with explicit separators; an empty grouping separator allows none.
  static std::optional<Monto> leer(QStringView texto, QStringView sepDecimal, QStringView sepMiles);
  // Stored and exchanged form: "-1234.5678"; a point, no grouping.
  static std::optional<Monto> leerInvariante(QStringView texto);

  // From a value of any type: a Monto, an integer, a numeric text in the
  // program's locale (else in the stored form), a double by its shortest
  // decimal text. No value for anything else.
  static std::optional<Monto> desdeVariant(const QVariant& valor);

  // Stored form, shortest: "1234.5", "-0.0001", "12".
  QString toString() const;
  // Stored form with the four decimals: "1234.5000".
  QString toStringFijo() const;
  // Shortest plain form with the locale's decimal separator, no grouping:
  // "1234,5" in es_VE.
  QString aTextoLocal() const;
  QString aTextoLocal(const QLocale& locale) const;

  // Rounds half to even to the given decimals (0 to 4; more keeps the
  // amount). Throws std::overflow_error when the rounded amount does not fit
  // and std::invalid_argument for negative decimals.
  Monto redondear(int decimales) const;
  std::optional<Monto> redondearComprobado(int decimales) const;

  // Whole number half to even, as a 32-bit integer; no value out of range.
  std::optional<qint32> aEntero32() const;
  // Whole number half to even.
  qint64 aEntero64() const;

  std::optional<Monto> sumar(const Monto& o) const;
  std::optional<Monto> restar(const Monto& o) const;
  // Product of two amounts, rounded half to even to four decimals.
  std::optional<Monto> multiplicar(const Monto& o) const;
  std::optional<Monto> multiplicar(qint64 factor) const;
  // Quotient rounded half to even to four decimals; no value for a zero divisor.
  std::optional<Monto> dividir(const Monto& o) const;
  std::optional<Monto> dividir(qint64 divisor) const;
  std::optional<Monto> negado() const;
  std::optional<Monto> absoluto() const;

  Monto operator+(const Monto& o) const;
  Monto operator-(const Monto& o) const;
  Monto operator*(const Monto& o) const;
  Monto operator*(qint64 factor) const;
  Monto operator/(const Monto& o) const;
  Monto operator/(qint64 divisor) const;
  Monto operator-() const;
  Monto& operator+=(const Monto& o) { return *this = *this + o; }
  Monto& operator-=(const Monto& o) { return *this = *this - o; }
  Monto& operator*=(const Monto& o) { return *this = *this * o; }
  Monto& operator/=(const Monto& o) { return *this = *this / o; }

  constexpr auto operator<=>(const Monto&) const = default;
  constexpr bool operator==(const Monto&) const = default;

 private:
  qint64 v_ = 0;
};

Q_DECLARE_METATYPE(Monto)
