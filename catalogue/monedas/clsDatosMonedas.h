#pragma once
#include <QString>

#include <functional>

#include "IDatosMonedas.h"

class clsDB;

// The company currency of this process: its code, symbol and tolerance from
// the company currency's row of Monedas, and the rules every amount of the
// system is compared, rounded, shown and spelled with. One instance, created
// by the start-up and reloaded at each company selection; used from the
// user-interface thread only.
class clsDatosMonedas : public IDatosMonedas {
 public:
  static constexpr qint16 kDecimales = 2;
  static constexpr qint64 kMinimoSinFila = 100;  // 0.01 in ten-thousandths

  // The currency code of the company being made current; by default the
  // selected company's (Compania.Moneda).
  using OrigenMoneda = std::function<QString()>;

  // db may be null (nothing to read: the company's code alone, 0.01). The
  // mask is the common money mask.
  explicit clsDatosMonedas(clsDB* db, QString mascara = QStringLiteral("#,##0.00"), OrigenMoneda origen = {});

  void RefrescarMonedaCompania() override;

  QString MonedaActual() const override { return moneda_; }
  QString Simbolo() const override { return simbolo_; }
  Monto Minimo() const override { return minimo_; }
  qint16 NumeroDecimales() const override { return decimales_; }

  QString Formato(const Monto& valor, bool conSimbolo = false) const override;
  bool IgualMonto(Monto& monto1, const Monto& monto2, bool igualarAMonto2 = false) const override;
  bool MenorIgualMonto(Monto& monto1, const Monto& monto2, bool igualarIgual = false) const override;
  bool MayorIgualMonto(Monto& monto1, const Monto& monto2, bool igualarIgual = false) const override;
  Monto RedondearDecimales(const Monto& monto) const override;
  QString SimboloLetras(bool plural = false) const override;
  QString EnLetras(const Monto& cifra, bool sinSimbolo = false) const override;

 private:
  // Within the tolerance: closer than it, or the very same amount (even at
  // a tolerance of 0).
  bool dentro(const Monto& diferencia) const;

  clsDB* db_;
  QString mascara_;
  OrigenMoneda origen_;
  QString moneda_;
  QString simbolo_;
  Monto minimo_;
  qint16 decimales_ = 0;
};
