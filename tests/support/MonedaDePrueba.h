/*
 * Answers the program's currency questions from fixed values and its two constructor arguments, so
 * amounts can be formatted, compared and rounded without any stored currency settings. Nothing
 * changes after construction, and refreshing does nothing.
 */
#pragma once
// The company currency of a test, bolívares with two decimals: its symbol
// ("Bs." unless given) and its smallest amount (none unless given).
#include <QString>

#include "IDatosMonedas.h"

class MonedaDePrueba : public IDatosMonedas {
 public:
  explicit MonedaDePrueba(QString simbolo = QStringLiteral("Bs."), Monto minimo = Monto())
      : simbolo_(std::move(simbolo)), minimo_(minimo) {}
  void RefrescarMonedaCompania() override {}
  QString MonedaActual() const override { return QStringLiteral("VES"); }
  QString Simbolo() const override { return simbolo_; }
  Monto Minimo() const override { return minimo_; }
  qint16 NumeroDecimales() const override { return 2; }
  QString Formato(const Monto& v, bool) const override { return v.toString(); }
  // The three comparisons take the amounts as they come: neither side is rounded to two decimals
  // first, and the flag makes no difference.
  bool IgualMonto(Monto& a, const Monto& b, bool) const override { return a == b; }
  bool MenorIgualMonto(Monto& a, const Monto& b, bool) const override { return a <= b; }
  bool MayorIgualMonto(Monto& a, const Monto& b, bool) const override { return a >= b; }
  Monto RedondearDecimales(const Monto& m) const override { return m.redondear(2); }
  QString SimboloLetras(bool) const override { return QStringLiteral("bolívares"); }
  QString EnLetras(const Monto&, bool) const override { return {}; }

 private:
  QString simbolo_;
  Monto minimo_;
};
