#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "ServicioArranque.h"

// The company currency object (clsDatosMonedas), created by the start-up and
// reloaded each time a company becomes the current one. Every window, line
// and report compares, rounds, shows and spells amounts through it, so they
// all agree on the currency's tolerance and decimals. The report library
// reaches it through the application's interface.
class IDatosMonedas : public ServicioArranque {
 public:
  // Reloads the current company's currency from its row of Monedas.
  virtual void RefrescarMonedaCompania() = 0;

  // The company currency's code (empty before the first reload).
  virtual QString MonedaActual() const = 0;
  // Its symbol, written before amounts (may be empty).
  virtual QString Simbolo() const = 0;
  // Two amounts closer than this are the same amount.
  virtual Monto Minimo() const = 0;
  // The decimals amounts are rounded to: 2 once reloaded, 0 before.
  virtual qint16 NumeroDecimales() const = 0;

  // The amount with the common money mask; with the symbol and one blank in
  // front when asked (the blank stays when the symbol is empty).
  virtual QString Formato(const Monto& valor, bool conSimbolo = false) const = 0;

  // Tolerant comparisons. monto1 may be moved onto monto2 when the two lie
  // within the tolerance; an overflow in the difference throws
  // std::overflow_error and changes nothing.
  virtual bool IgualMonto(Monto& monto1, const Monto& monto2, bool igualarAMonto2 = false) const = 0;
  virtual bool MenorIgualMonto(Monto& monto1, const Monto& monto2, bool igualarIgual = false) const = 0;
  virtual bool MayorIgualMonto(Monto& monto1, const Monto& monto2, bool igualarIgual = false) const = 0;

  // Rounded half to even to NumeroDecimales.
  virtual Monto RedondearDecimales(const Monto& monto) const = 0;

  // The currency's name in words ("Bolívar", "Dólares"...).
  virtual QString SimboloLetras(bool plural = false) const = 0;
  // The amount in words with the currency's name and cents, or only the
  // number with sinSimbolo.
  virtual QString EnLetras(const Monto& cifra, bool sinSimbolo = false) const = 0;
};
