/*
 * Fills the station options from two kinds of look-up. An answer from NumeroOpcion or TextoOpcion
 * may be absent and then leaves the member's preset standing, while the NumeroLocal ones are
 * assigned in any case.
 */
#include "venta/OpcionesVenta.h"

#include "opciones/enumIndiceOpcionesSistema.h"
#include "venta/EntornoVenta.h"

OpcionesVenta OpcionesVenta::Leer(EntornoVenta& e) {
  OpcionesVenta o;
  // Only an exact 1 turns the option on: a stored 0 or 2 gives false.
  if (auto v = e.NumeroOpcion(ePuntoDeVentaEmitirFacturaAutomaticamente)) o.EmitirFacturaAuto = *v == 1;
  if (auto v = e.TextoOpcion(ePuntoDeVentaDepositoPredeterminado)) o.DepositoPredeterminado = *v;
  if (auto v = e.NumeroOpcion(ePuntoDeVentaIncluirImpuestoEnRenglon)) o.SumarImpuestoAImporte = *v == 1;
  // Kept as the stored number, so values other than 0 and 1 also reach the caller.
  if (auto v = e.NumeroOpcion(ePuntoDeVentaConfirmacion_ValidarVenta)) o.MensajeValidar = *v;
  if (auto v = e.NumeroOpcion(ePuntoDeVentaConfirmacion_ValidarVentaEfectivo)) o.MensajeValidarEfectivo = *v;
  if (auto v = e.NumeroOpcion(ePuntoDeVentaConfirmacion_TransaccionRealizada))
    o.MensajeTransaccionRealizadaConExito = *v;
  o.MostrarPreciosBusqueda = e.NumeroLocal(QStringLiteral("POS: Mostrar Precios en VPO"), 0) == 1;
  o.BuscarDirectoCliente = e.NumeroLocal(QStringLiteral("POS: Buscar Solo Por Codigo"), 0) == 1;
  return o;
}
