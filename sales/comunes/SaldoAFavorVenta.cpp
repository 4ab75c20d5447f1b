/*
 * Pays part of a sale from credit in two writes: a receivable movement for the amount, then its
 * payment from the given receipts or from the customer's open credits. The payment needs the
 * movement's id, so the order is fixed. No transaction is opened or undone here; after false the
 * caller must roll back, or a movement could remain unpaid.
 */
#include "comunes/SaldoAFavorVenta.h"

#include <stdexcept>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cuentas/ISaldoAFavorCuenta.h"
#include "cuentas/MovimientosCuenta.h"
#include "cuentas/typeMovimientoCuenta.h"
#include "texto/TablaCadenas.h"
#include "encabezado/EncabezadoVenta.h"

bool SaldoAFavorVenta::AplicarSaldoAFavorVenta(const EncabezadoVenta& venta, const Monto& saldoAFavorUsado,
                                               IImpuestosMovimientoCuenta* impuestos, qint32& idMovimiento,
                                               QString& motivo, const std::vector<qint32>* recibos) {
  idMovimiento = 0;
  if (saldoAFavorUsado == Monto(0)) return true;
  // An empty list of receipts counts as none, so the final consumer is refused in that case too.
  const bool deRecibos = recibos && !recibos->empty();
  if (!deRecibos && CuentaConsumidorFinal::Es(venta.idCliente)) {
    motivo = QStringLiteral("El consumidor final no tiene saldo a favor con el que pagar una venta.");
    return false;
  }
  typeMovimientoCuenta m;
  m.idCuenta = QStringLiteral("CXCOBRAR");
  m.Fecha = sesion_.Ahora();
  m.FechaValidacion = m.Fecha;
  m.Vencimiento = m.Fecha;
  m.Concepto = TablaCadenas::zelVuzazir().texto(36732) + QString::number(venta.idVenta);
  m.idCliente = venta.idCliente;
  m.idPersonal = venta.idUsuario;
  m.idOrigenMovimientoCuenta = QStringLiteral("VENTA");
  m.CodigoOrigen = venta.idVenta;
  // Amounts out of range throw; the exception ends here as a false with its reason.
  try {
    // Using 30 gives Monto -30 and Debe 30. MontoBruto comes from the whole sale, not the part
    // paid: a total of 116 with 16 of taxes gives -100.
    m.Monto = -saldoAFavorUsado;
    m.MontoBruto = -(venta.GranTotal - venta.Impuestos);
  } catch (const std::exception&) {
    motivo = QStringLiteral("Monto fuera de rango");
    return false;
  }
  m.Debe = saldoAFavorUsado;
  m.Valido = true;
  m.Anulado = false;
  m.RealizadoPor = sesion_.usuario;
  if (!MovimientosCuenta(db_, sesion_)
           .AgregarMovimientoCuenta(m, impuestos, m.idCuenta, false, false, motivo))
    return false;
  const auto cuentas = RegistroServicios::obtener<ISaldoAFavorCuenta>();
  const ResultadoPasoVenta pago =
      deRecibos ? cuentas->PagarConRecibos(db_, sesion_, venta, m.idMovimientoCuenta, saldoAFavorUsado, *recibos)
                : cuentas->PagarConSaldoAFavor(db_, sesion_, venta, m.idMovimientoCuenta, saldoAFavorUsado);
  if (!pago.Ok) {
    motivo = pago.Motivo;
    return false;
  }
  // Set last, so a failure at either write leaves the caller with 0.
  idMovimiento = m.idMovimientoCuenta;
  return true;
}
