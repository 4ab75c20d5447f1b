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
// tax of its rate class, totalled, with the supplier's VAT withholding.
// Its rows are written for the purchase and for its payable.
class ImpuestosEntradaCompra : public IImpuestosCompra {
 public:
  // Reads the rate table and the receipt's lines, and applies the
  // supplier's withholding scheme. False with Motivo() when the lines
  // cannot be taken.
  bool Cargar(clsDB& db, qint32 idIngreso, const QString& idProveedor);
  // The same into another engine (the purchase window's, whose bases and
  // taxes then are the receipt's); the reason in `motivo` when false.
  static bool CargarEn(clsDB& db, clsImpuesto& motor, qint32 idIngreso, const QString& idProveedor, QString& motivo,
                       qint32* renglones = nullptr);

  // The purchase's tax: each class's to the cent, once, as its rows keep it.
  Monto TotalImpuestoGlobal() const override {
    return ImpuestoEnCentimos::DelDocumento(motor_, ImpuestoEnCentimos::DecimalesMoneda());
  }
  Monto TotalRetenciones() const override { return motor_.TotalRetenciones(); }
  bool AgregarEnCompra(clsDB& db, qint32 idCompra) override;
  bool AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) override;

  // The lines' taxable base, exempt amount and line count.
  Monto BaseImponible() const { return motor_.TotalBaseImponibleGlobal(); }
  Monto Exento() const { return motor_.TotalExentoGlobal(); }
  qint32 Renglones() const { return renglones_; }
  const clsImpuesto& Motor() const { return motor_; }
  const QString& Motivo() const { return motivo_; }

 private:
  clsImpuesto motor_;
  qint32 renglones_ = 0;
  QString motivo_;
};
