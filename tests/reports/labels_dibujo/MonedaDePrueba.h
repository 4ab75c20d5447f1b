/*
 * Gives the label tests fixed currency data with no state behind it, so results do not depend on a
 * database or on call order.
 */
#pragma once
// The company currency as the labels print it: symbol "Bs.".
#include "IDatosMonedas.h"

class MonedaDePrueba : public IDatosMonedas {
 public:
  void RefrescarMonedaCompania() override {}
  QString MonedaActual() const override { return QStringLiteral("VES"); }
  QString Simbolo() const override { return QStringLiteral("Bs."); }
  Monto Minimo() const override { return Monto(); }
  qint16 NumeroDecimales() const override { return 2; }
  // The amount's own text, without symbol; the flag is ignored.
  QString Formato(const Monto& v, bool) const override { return v.toString(); }
  // The three comparisons take the amounts as they come, without rounding them to two decimals
  // first.
  bool IgualMonto(Monto& a, const Monto& b, bool) const override { return a == b; }
  bool MenorIgualMonto(Monto& a, const Monto& b, bool) const override { return a <= b; }
  bool MayorIgualMonto(Monto& a, const Monto& b, bool) const override { return a >= b; }
  Monto RedondearDecimales(const Monto& m) const override { return m.redondear(2); }
  QString SimboloLetras(bool) const override { return QStringLiteral("bolívares"); }
  QString EnLetras(const Monto&, bool) const override { return {}; }
};
