#pragma once
#include <QtGlobal>

#include "compras/IImpuestosCompra.h"
#include "numeros/Monto.h"

class clsImpuesto;

// The customs agent's purchase seen as its tax object: the tax the bill
// carries (worked out from the agent's tax class, whatever breakdown the
// rate table allows) and the per-tax rows of the breakdown, written for the
// purchase and for its payable. The agent withholds nothing.
class ImpuestosCompraAduana : public IImpuestosCompra {
 public:
  ImpuestosCompraAduana(clsImpuesto& motor, const Monto& impuesto) : motor_(motor), impuesto_(impuesto) {}

  Monto TotalImpuestoGlobal() const override { return impuesto_; }
  Monto TotalRetenciones() const override { return Monto(); }
  bool AgregarEnCompra(clsDB& db, qint32 idCompra) override;
  bool AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) override;

 private:
  clsImpuesto& motor_;
  Monto impuesto_;
};
