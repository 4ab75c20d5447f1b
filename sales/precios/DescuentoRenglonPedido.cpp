/*
 * Turns the figure typed in the prompt into a unit discount: Interpretar checks it and notes
 * whether it carries tax, and DescuentoUnitario later takes that tax out.
 */
#include "precios/DescuentoRenglonPedido.h"

std::optional<DescuentoPedido> DescuentoRenglonPedido::Interpretar(const PeticionDescuentoRenglon& p, Forma forma,
                                                                   const Monto& tecleado) {
  if (tecleado.esNegativo()) return std::nullopt;
  DescuentoPedido d;
  switch (forma) {
    case Forma::Monto:
      if (tecleado > p.PrecioBase) return std::nullopt;
      d.Valor = tecleado;
      break;
    case Forma::Porcentaje:
      if (tecleado > Monto(100)) return std::nullopt;
      // A price of 50 and a typed 10 give 50 x 10 / 100 = 5.
      d.Valor = p.PrecioBase * tecleado / 100;
      d.EsPorcentaje = true;
      break;
    case Forma::PrecioFinal: {
      if (!p.PermitirPrecioFinal) return std::nullopt;
      const Monto conImpuesto = p.PrecioBase * (Monto(1) + p.Alicuota);
      if (tecleado.esCero() || tecleado >= conImpuesto) return std::nullopt;
      // Price 100 at rate 0.16 with 110 typed: 116 - 110 = 6, tax included.
      d.Valor = conImpuesto - tecleado;
      d.EsConImpuesto = true;
      break;
    }
  }
  return d;
}

Monto DescuentoRenglonPedido::DescuentoUnitario(const DescuentoPedido& d, const Monto& alicuota) {
  return d.EsConImpuesto ? d.Valor / (Monto(1) + alicuota) : d.Valor;
}
