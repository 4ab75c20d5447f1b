/*
 * Overwrites the header fields this till decides and leaves the others as they were; the user is
 * stored in upper case, so "ana" becomes "ANA".
 */
#include "pos/EncabezadoVentaPos.h"

void EncabezadoVentaPos::Preparar(EncabezadoVenta& e, const QString& idCliente, const QString& vendedor,
                                  const Monto& descuentoGlobal, const QString& usuario) {
  e.idCliente = idCliente;
  e.idUsuario = vendedor;
  e.OtroDescuento = descuentoGlobal;
  e.CotizarEn = 0;
  e.MonedaExtranjeraUtilizada.clear();
  e.ModoMostrarDivisa = 0;
  e.FactorDeCambioUtilizado = Monto();
  e.EsNota = false;
  e.PuntoDeVenta = true;
  e.Borrador = false;
  e.RealizadoPor = usuario.toUpper();
}
