#pragma once
#include <QString>
#include <QtGlobal>

#include "compras/IImpuestosCompra.h"
#include "numeros/Monto.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"

class clsDB;

// The taxes of a stored goods receipt as the purchase made from it takes
// them: each line's stored base, exempt amount and tax under the current
// tax of its rate class, the receipt's discount on its total taken off the
// lines' tax as the receipt took it (before the tax), its taxable charges
// as a base of the general class taxed at that class's rate and its other
// charges as exempt, totalled, with the supplier's VAT withholding. The
// bases and exempt amount then add up to what the receipt owes before its
// tax, so the purchase's subtotal, taxes and total are the receipt's. Its
// rows are written for the purchase and for its payable.
class ImpuestosEntradaCompra : public IImpuestosCompra {
 public:
  // The money of the receipt's header, as its posting stored it.
  struct Encabezado {
    Monto SubTotal;  // the lines, after their own discounts
    Monto CargosImponibles;
    Monto CargosNoImponibles;
    Monto OtroDescuento;  // on the whole receipt, before its tax
    Monto Impuestos;
    Monto GranTotal;
  };

  // Reads the rate table, the receipt's header and lines, and applies the
  // supplier's withholding scheme. False with Motivo() when the receipt
  // cannot be taken.
  bool Cargar(clsDB& db, qint32 idIngreso, const QString& idProveedor);
  // The same into another engine (the purchase window's, whose bases and
  // taxes then are the receipt's); the reason in `motivo` when false, the
  // header read in `encabezado` and the receipt's line count in
  // `renglones` when asked.
  static bool CargarEn(clsDB& db, clsImpuesto& motor, qint32 idIngreso, const QString& idProveedor, QString& motivo,
                       Encabezado* encabezado = nullptr, qint32* renglones = nullptr);
  // Whether the engine's taxes and total are the header's; the reason in
  // `motivo` when they are not (a receipt whose lines say another figure
  // than its total would be booked with amounts nobody billed).
  static bool Cuadra(const clsImpuesto& motor, const Encabezado& encabezado, qint32 idIngreso, QString& motivo);
  bool Cuadra(qint32 idIngreso) { return Cuadra(motor_, encabezado_, idIngreso, motivo_); }

  static QString TextoImpuestosDescuadrados(qint32 idIngreso);
  static QString TextoTotalDescuadrado(qint32 idIngreso);
  static QString TextoDescuentoSinImpuestoUnico(qint32 idIngreso);
  static QString TextoFueraDeRango(qint32 idIngreso);

  // The purchase's tax: each class's to the cent, once, as its rows keep it.
  Monto TotalImpuestoGlobal() const override {
    return ImpuestoEnCentimos::DelDocumento(motor_, ImpuestoEnCentimos::DecimalesMoneda());
  }
  Monto TotalRetenciones() const override { return motor_.TotalRetenciones(); }
  bool AgregarEnCompra(clsDB& db, qint32 idCompra) override;
  bool AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) override;

  // The taxable base and exempt amount (charges and discount included),
  // their sum (the purchase's subtotal) and the receipt's line count.
  Monto BaseImponible() const { return motor_.TotalBaseImponibleGlobal(); }
  Monto Exento() const { return motor_.TotalExentoGlobal(); }
  Monto SubTotal() const { return BaseImponible() + Exento(); }
  qint32 Renglones() const { return renglones_; }
  const Encabezado& Entrada() const { return encabezado_; }
  const clsImpuesto& Motor() const { return motor_; }
  const QString& Motivo() const { return motivo_; }

 private:
  clsImpuesto motor_;
  Encabezado encabezado_;
  qint32 renglones_ = 0;
  QString motivo_;
};
