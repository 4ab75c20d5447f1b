#pragma once
#include "ZelVuzazirExport.h"

#include <QLocale>
#include <QString>
#include <QVariant>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

#include "numeros/Monto.h"

// A tax rate as a fraction with the eight decimals of the rate columns
// (DECIMAL(19,8)): 0.16 for 16 %, 0.125 for 12,5 %. Its digits never pass
// through a double, and a tax is the exact product of an amount and the
// rate, rounded half to even to the four decimals of money.
class ZEL_VUZAZIR_EXPORT TasaImpuesto {
 public:
  static constexpr qint64 kEscala = 100000000;
  static constexpr int kDecimales = 8;

  constexpr TasaImpuesto() = default;
  static constexpr TasaImpuesto desdeCienMillonesimas(qint64 v) {
    TasaImpuesto t;
    t.v_ = v;
    return t;
  }
  // A money amount read as a rate (the four decimals are exact here).
  static constexpr TasaImpuesto desdeMonto(const Monto& m) { return desdeCienMillonesimas(m.diezmilesimas() * 10000); }

  static constexpr TasaImpuesto desdeEntero(qint64 n) { return desdeCienMillonesimas(n * kEscala); }
  // The fraction an amount is of another, half to even to eight decimals;
  // no value when the divisor is zero or on overflow.
  static std::optional<TasaImpuesto> fraccion(const Monto& monto, const Monto& divisor);

  constexpr qint64 cienMillonesimas() const { return v_; }
  constexpr bool esCero() const { return v_ == 0; }

  // Stored form "0.125", "-0.16", "1"; more than eight decimals round half to even.
  static std::optional<TasaImpuesto> leerInvariante(QStringView texto);
  // The value of a database column (a number or its text).
  static std::optional<TasaImpuesto> desdeVariant(const QVariant& valor);
  // A percent as people type and print it: "16", "12,5" (locale decimal separator).
  static std::optional<TasaImpuesto> leerPorcentaje(QStringView texto, const QLocale& locale);

  QString toString() const;
  QString textoPorcentaje(const QLocale& locale) const;

  // amount x rate, exact, half to even to four decimals; no value on overflow.
  std::optional<Monto> aplicar(const Monto& monto) const;
  // The same exact product rounded once, half to even, to `decimales` (0..4).
  std::optional<Monto> aplicar(const Monto& monto, int decimales) const;
  // The exact product cut towards zero to `decimales` (0..4).
  std::optional<Monto> aplicarTruncado(const Monto& monto, int decimales) const;
  // An amount over the rate (a price in foreign currency from one in national
  // currency), half to even to four decimals; no value for a zero rate.
  std::optional<Monto> dividir(const Monto& monto) const;

  // An amount with the tax added (amount + amount x rate); no value on overflow.
  std::optional<Monto> conImpuesto(const Monto& monto) const;
  // An amount that holds the tax, without it: amount / (1 + rate), exact,
  // half to even to four decimals; no value for a rate of -1 or on overflow.
  std::optional<Monto> sinImpuesto(const Monto& montoConImpuesto) const;
  // The rate with the four decimals of money (half to even), for the
  // figures still kept as money.
  Monto aMonto() const;

  // amount x rate as aplicar(); an overflow throws, as money arithmetic does.
  friend ZEL_VUZAZIR_EXPORT Monto operator*(const Monto& monto, const TasaImpuesto& tasa);

  // The value carried in a column: the stored text with every decimal.
  QVariant aVariant() const;

  TasaImpuesto operator+(const TasaImpuesto& o) const { return desdeCienMillonesimas(v_ + o.v_); }
  TasaImpuesto operator-(const TasaImpuesto& o) const { return desdeCienMillonesimas(v_ - o.v_); }

  constexpr auto operator<=>(const TasaImpuesto&) const = default;
  constexpr bool operator==(const TasaImpuesto&) const = default;

 private:
  qint64 v_ = 0;
};
