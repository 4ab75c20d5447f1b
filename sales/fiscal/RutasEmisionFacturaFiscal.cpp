/*
 * Sends the invoice of a stored sale to the fiscal printer and leaves report printing to the route
 * held in anteriores_. Where a collaborator is absent, the base interface's own implementation
 * answers instead.
 */
#include "fiscal/RutasEmisionFacturaFiscal.h"

#include "entradas/basImpresoraFiscal.h"
#include "fiscal/ImpresionVentaFiscal.h"
#include "impresora/ControladorImpresoraFiscal.h"

bool RutasEmisionFacturaFiscal::ImpresoraFiscalHabilitada() {
  // The sale's issue keeps its own controller: nothing is made here.
  basImpresoraFiscal::Instancia ninguna;
  return basImpresoraFiscal::ImpresoraFiscalHabilitada(ninguna, true);
}

bool RutasEmisionFacturaFiscal::ImprimirVentaFiscal(qint32 idVenta) {
  // Asked for at each call, so the connection used is the current one; without a supplier or a
  // connection the base class decides the result.
  clsDB* db = base_ ? base_() : nullptr;
  if (!db) return IRutasEmisionFactura::ImprimirVentaFiscal(idVenta);
  // The posting's issue of an invoice: never the annulment document.
  return ImpresionVentaFiscal(*db).ImprimirVentaFiscal(idVenta, false);
}

bool RutasEmisionFacturaFiscal::ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) {
  return anteriores_ ? anteriores_->ImprimirFacturaReporte(idVenta, tipo)
                     : IRutasEmisionFactura::ImprimirFacturaReporte(idVenta, tipo);
}

bool RutasEmisionFacturaFiscal::ImprimirDocumentoReporte(qint32 idVenta, qint32 tipo, const OpcionesReporte& opciones) {
  return anteriores_ ? anteriores_->ImprimirDocumentoReporte(idVenta, tipo, opciones)
                     : IRutasEmisionFactura::ImprimirDocumentoReporte(idVenta, tipo, opciones);
}
