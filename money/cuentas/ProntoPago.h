#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class IPreguntasMovimientoCuenta;

// The prompt-payment discount of a posted sale: the stored rules
// (DescuentosPrP), and a rule's rate taken off the sale after the fact:
// every line still on the sale, the lines' tax rows, the header and the
// sale's tax breakdown. Every write runs inside the caller's transaction
// (this class neither begins nor ends one) and is computed here, in fixed
// point, then written guarded by the values it was computed from: a
// wrong count fails the whole discount and the caller rolls back.
class ProntoPago {
 public:
  struct Regla {
    QString id;
    QString descripcion;
    TasaImpuesto alicuota;  // the fraction taken off: 0.05 for 5 %
    qint32 dias = 0;
    Monto porcentajeMinimoPagado;
  };
  // The per-document tax breakdowns a discount reduces.
  enum class Desglose { Venta, MovimientoCuenta };
  // The statements of a discount, in order, for the tests that stop or
  // fail one.
  enum class Paso { LecturaVenta, Venta, Renglon, ImpuestoRenglon, Desglose };

  explicit ProntoPago(clsDB& db) : db_(db) {}

  // Asks for one of the stored rules ("Seleccione el descuento por Pronto
  // Pago"; a single rule is taken without asking). The rule's rate, zero
  // when the user cancelled or no rule was found; `regla` is only written
  // when one was read.
  TasaImpuesto SeleccionarDescuentoProntoPago(IPreguntasMovimientoCuenta& preguntas, Regla& regla);

  // Takes `alicuota` off the sale once: refuses a sale that is missing,
  // whose lines are archived, that already carries its discount (checked
  // by the write itself, so two stations cannot both discount it), or that
  // has nothing left to discount. Lines taken off the sale are skipped. A
  // line's tax is recomputed from its reduced tax rows; a line without tax
  // rows has its tax reduced by the rate. The header's discount is the sum
  // of the lines', its tax the sum of the lines' new taxes, its total the
  // new net plus the new tax. False with the reason.
  bool AplicarDescuentoProntoPagoVenta(qint32 idVenta, const TasaImpuesto& alicuota);

  // Every row of the document's breakdown loses the rate of its eight
  // amounts. A document without rows succeeds.
  bool ReducirImpuestosVenta(qint32 clave, Desglose desglose, const TasaImpuesto& alicuota);

  // What the last discount took off the sale.
  const Monto& Descuento() const { return descuento_; }
  const Monto& Impuestos() const { return impuestos_; }
  // Why the last operation failed; empty after success.
  const QString& Motivo() const { return motivo_; }
  // True when the last failure was a guarded write that found its row
  // changed by someone else.
  bool Conflicto() const { return conflicto_; }

  // The reduced amount: x - x * rate, the product rounded to four decimals.
  static Monto Reducir(const Monto& x, const TasaImpuesto& alicuota);

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  bool fallar(const QString& motivo, bool conflicto = false);

  clsDB& db_;
  Monto descuento_;
  Monto impuestos_;
  QString motivo_;
  bool conflicto_ = false;
};
