/*
 * Runs one request through a fresh calculator window and answers nothing when the amount is
 * refused, no concept stays current or the withholding came out negative.
 */
#include "taxes/ui/CalculadoraRetencionISLRQt.h"

#include <QApplication>

#include "taxes/ui/frmCalculoRetenciones.h"

std::optional<typeRetencionISLR> CalculadoraRetencionISLRQt::Calcular(const PedidoRetencionISLR& pedido) {
  frmCalculoRetenciones f(db_, compania_.value_or(clsRetencionISLR::Compania::Actual()), QApplication::activeWindow());
  f.Iniciar(pedido.montoSujeto, pedido.persona, pedido.residencia, pedido.pedirMontoInicial);
  if (!f.IniciarOK) return std::nullopt;
  f.exec();
  if (!f.Seleccionado() || f.RetencionNegativa()) return std::nullopt;
  return f.Valores();
}
