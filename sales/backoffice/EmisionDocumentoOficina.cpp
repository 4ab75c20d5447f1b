/*
 * Decides which document a print request on a sale becomes and carries it out through the
 * callbacks in Servicios. Emitir chooses by entrada and hands over to Fiscal when the fiscal
 * printer is enabled and applies. A missing callback for a permission, save or print step gives
 * false, while a missing notice is just skipped. Copies and warranties return false even after
 * they have run.
 */
#include "backoffice/EmisionDocumentoOficina.h"

namespace {

bool Llamar(const std::function<bool(qint32, const EmisionDocumentoOficina::Reporte&)>& f, qint32 idVenta,
            const EmisionDocumentoOficina::Reporte& r) {
  return f && f(idVenta, r);
}

}  // namespace

bool EmisionDocumentoOficina::Fiscal(const Venta& v, const Servicios& s) {
  // The right is the printer's first question, so that a refused user
  // never reaches the device, whoever the customer is.
  if (!s.PermisoEmitirFactura || !s.PermisoEmitirFactura(v.idVenta)) {
    if (s.Avisar)
      s.Avisar(v.idCliente.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0 ? kSoloClienteValido
                                                                                    : kSinAutorizacion);
    return false;
  }
  // Asked after the right and before printing, so a sale with a fiscal document never reaches the
  // printer again from here.
  if (s.DocumentoFiscalEmitido && s.DocumentoFiscalEmitido(v.idVenta)) {
    if (s.AvisarTexto)
      s.AvisarTexto(QStringLiteral("Esta venta ya tiene un documento fiscal emitido. No se permite reimpresión."));
    return false;
  }
  return s.ImprimirVentaFiscal && s.ImprimirVentaFiscal(v.idVenta);
}

// Gives the answer the kFactura branch of Emitir would reach, without issuing anything; the two
// conditions must change together. kFacturaCaja differs, as it does not look at variableIDEX.
bool EmisionDocumentoOficina::NotaEnLugarDeFactura(const Venta& v, const Servicios& s) {
  if (!v.esMexico || v.esDevolucion) return false;
  return v.variableIDEX || !s.ImpresoraFiscalHabilitada || !s.ImpresoraFiscalHabilitada();
}

bool EmisionDocumentoOficina::Emitir(qint32 entrada, const Venta& v, const Servicios& s) {
  // Switches the view only when both the view and the document are in foreign currency; the
  // invoice branches call it before they print.
  const auto localPrimero = [&] {
    if (v.vistaEnDivisa && v.documentoEnDivisa && s.VistaMonedaLocal) s.VistaMonedaLocal();
  };
  switch (entrada) {
    case kNotaEntrega: {
      Reporte r;
      r.tipo = 1;
      r.enDivisa = v.documentoEnDivisa;
      r.divisa = v.divisa;
      return Llamar(s.ImprimirFacturaReporte, v.idVenta, r);
    }
    case kFacturaCaja: {
      if (!v.ventaRealizada) return false;
      localPrimero();
      if (s.ImpresoraFiscalHabilitada && s.ImpresoraFiscalHabilitada()) return Fiscal(v, s);
      Reporte r;
      // A return is issued as its credit note: no delivery note, no notice.
      if (v.esMexico && !v.esDevolucion) {
        if (s.AvisarCFDINoConfigurado) s.AvisarCFDINoConfigurado();
        r.tipo = 1;
        r.formatoNotaEntrega = true;
        return Llamar(s.ImprimirFacturaReporte, v.idVenta, r);
      }
      r.tipo = 0;
      r.formatoCaja = true;
      return Llamar(s.ImprimirFacturaReporte, v.idVenta, r);
    }
    case kFactura: {
      // A sale neither made, invoiced nor collected in advance can go on only while it is being
      // added, and then the validating callback does the whole job.
      if (!v.ventaRealizada && !v.tieneFactura && !v.cobroAdelantado) {
        if (!v.agregar) return false;
        return s.ValidarYEmitirFactura && s.ValidarYEmitirFactura();
      }
      localPrimero();
      if (!v.variableIDEX && s.ImpresoraFiscalHabilitada && s.ImpresoraFiscalHabilitada()) return Fiscal(v, s);
      Reporte r;
      // Reached when the fiscal printer is off or variableIDEX is set. notaAvisada keeps the user
      // from getting the same notice twice.
      if (v.esMexico && !v.esDevolucion) {
        // The warning says a delivery note is issued instead: it is.
        if (!v.notaAvisada && s.AvisarCFDINoConfigurado) s.AvisarCFDINoConfigurado();
        r.tipo = 1;
        r.formatoNotaEntrega = true;
        return Llamar(s.ImprimirFacturaReporte, v.idVenta, r);
      }
      r.tipo = 0;
      r.preguntar = !v.emitirFacturaAuto;
      return Llamar(s.ImprimirFacturaReporte, v.idVenta, r);
    }
    case kPresupuesto:
    case kPedido: {
      const bool pedido = entrada == kPedido;
      // A total of zero passes; just negative ones stop here, before anything is saved.
      if (v.total.esNegativo()) {
        if (s.Avisar) s.Avisar(kMontoNegativo);
        return false;
      }
      // A sale composed here gets its number from this save.
      qint32 idVenta = v.idVenta;
      if (!s.GuardarEnEspera || !s.GuardarEnEspera(pedido, idVenta)) return false;
      Reporte r;
      r.tipo = pedido ? 4 : 2;
      r.enDivisa = v.documentoEnDivisa;
      r.divisa = v.divisa;
      // From here on the local idVenta counts, as the save may have changed it. A failed print
      // returns false with the sale already saved, and the order number is then not updated.
      if (!Llamar(s.ImprimirFacturaReporte, idVenta, r)) return false;
      if (pedido && s.ActualizarNumeroPedido) s.ActualizarNumeroPedido(idVenta);
      return true;
    }
    case kCopiaFactura:
      // A copy is no new document: the window stays as it is.
      if (s.EmitirCopiaFactura) s.EmitirCopiaFactura(v.idVenta);
      return false;
    case kGarantia:
      if (s.EmitirDocumentoGarantia) s.EmitirDocumentoGarantia(v.idVenta);
      return false;
    default:
      return false;
  }
}
