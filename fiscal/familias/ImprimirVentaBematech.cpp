/*
 * Takes one sale from request to closed document, stopping at the first step that fails. Zero
 * totals and exchanges are turned away first; then header, lines and payments are all built and
 * checked before the port is opened. Only after that does the document start, receive its lines
 * and get totalled. The printer's grand total and last counter are read once it is closed.
 */
#include "familias/ImprimirVentaBematech.h"

#include "familias/IImpresoraBematech.h"
#include "impresora/ImpresionVentaInterfaz.h"

bool ImprimirVentaBematech::OmitirVentaMontoCero(const EncabezadoVentaFiscal& e, const Monto& minimo,
                                                 ResultadoImpresionFiscal& r) {
  // Compared by size, so a credit note with a negative total is not mistaken for zero. With a
  // minimum of 0.01, -5.00 prints and 0.00 is skipped; a total equal to the minimum prints.
  const Monto total = e.GranTotal.esNegativo() ? -e.GranTotal : e.GranTotal;
  if (total >= minimo) return true;
  Log(QStringLiteral("VENTA CON MONTO CERO\nLa factura fue omitida debido a que esta impresora no soporta "
                     "impresión de facturas con monto cero.\n"));
  r.FacturaSkipped = true;
  return false;
}

// 100.00 at 16% gives a base of 86.21 and, from that rounded base, a tax of 13.79; a credit note
// gets -86.21 and -13.79. A calculation that yields nothing counts as zero.
RedondeoTasaFiscal ImprimirVentaBematech::RedondeoCalculado(const Monto& granTotal, const TasaImpuesto& tasa,
                                                            bool exento, bool esDevolucion, qint32 decimales) {
  // G / (1 + R) and B x R, exact, then to the currency's decimals.
  Monto base = tasa.sinImpuesto(granTotal).value_or(Monto()).redondear(decimales);
  Monto impuesto = tasa.aplicar(base).value_or(Monto()).redondear(decimales);
  if (esDevolucion) {
    base = -base;
    impuesto = -impuesto;
  }
  RedondeoTasaFiscal t;
  t.Alicuota = tasa;
  if (exento)
    t.Exento = base;
  else
    t.BaseImponible = base;
  t.Impuesto = impuesto;
  return t;
}

ResultadoImpresionFiscal ImprimirVentaBematech::Imprimir(const PedidoImpresionFiscal& p) {
  ResultadoImpresionFiscal r;
  const VentaFiscal& v = p.Venta;
  const ConfiguracionImpresionFiscal& c = p.Configuracion;
  const bool dev = p.EsDevolucion;

  r.NumeroCFObtenido = false;
  Log(QStringLiteral("PROTOCOLO FISCAL BEMATECH\n"));
  if (!OmitirVentaMontoCero(v.Encabezado, c.MinimoMoneda, r)) {
    // Nothing to print, and nothing failed.
    r.OK = true;
    return r;
  }
  if (v.EsCambio) {
    Log(QStringLiteral("Esta impresora fiscal no soporta cambios de mercancía\n"));
    // An exchange would be refused again on every attempt.
    r.PuedeReintentar = false;
    return r;
  }
  d_.Tasa1Alicuota(p.Tasas[0]);
  CopiarCapacidades(r);
  // Null when the driver lacks these extras; each use below tests it or falls back on the general
  // contract.
  auto* bematech = dynamic_cast<IImpresoraBematech*>(&d_);

  EncabezadoDocumentoFiscal h = Encabezado(p, true);
  h.NumeroOrden = ImpresionVentaInterfaz::TextoNumeroOrden(v.Encabezado.idVenta, c.ImprimirOrdenCompra);

  const auto [lineas, items] = Lineas(
      p, EstiloSeriales::Bematech,
      [](LineaDocumentoFiscal& l, const RenglonVentaFiscal& rv) { AgregarUnidadYVariantes(l, rv, QLatin1Char(' ')); });
  qint32 directo = 0;
  const PagosFiscales pagos = Pagos(v, dev, &directo);
  const Monto pct = PorcentajeDescuento(v.Encabezado);
  // A refusal here returns before the port is opened, so nothing has been started on the printer.
  if (!Preparado(h, lineas, pagos, pct, r)) return r;

  // The maker's library picks the port itself.
  if (!AbrirPuerto(QStringLiteral("Abrir conexion a puerto de comunicaciones"))) return r;
  if (bematech) bematech->OptimizarPrecio(c.OptimizarPrecio);

  if (!IniciarDocumento()) return r;

  if (!Paso([&] { return d_.DatosEncabezado(h); })) return r;
  if (!PasarLineas(lineas, items)) return r;

  Log(QStringLiteral("Totalizar y cerrar documento fiscal"));
  if (!Totalizar(dev, directo, pagos, pct, QString(), v.Encabezado.OtroDescuento)) {
    LogError();
    return r;
  }
  LogOK();
  // Set as soon as the document is closed: a grand total that cannot be read afterwards only loses
  // the rounding and does not turn the sale into a failure.
  r.OK = true;
  r.RedondeosPorTasa = true;

  // The rounding from the printer's grand total.
  Log(QStringLiteral("Leer información de redondeo"));
  const bool totalOK = bematech ? bematech->Total_GranTotalOK() : d_.TotalTotalGeneralOK();
  if (totalOK) {
    const Monto g = bematech ? bematech->Total_Grantotal() : d_.TotalTotalGeneral();
    // One grand total can be split into base and tax only when a single rate applies, so sales
    // with several rates add no rounding entry. Cancellation credit notes add none either.
    if (!v.ImpuestoUnico || p.EsNotaDeCreditoPorAnulacion) {
      LogOK();
      Log(p.EsNotaDeCreditoPorAnulacion ? QStringLiteral("No se proceso redondeo (Anulación de Venta)\n")
                                        : QStringLiteral("No se procesó redondeo (varias alicuotas)\n"));
    } else {
      r.Redondeos.push_back(RedondeoCalculado(g, v.AlicuotaUnica, v.ExentoUnico, dev, c.DecimalesMoneda));
      LogOK();
    }
  } else {
    Log(QStringLiteral("\n"));
  }

  // One counter for invoices and credit notes.
  LeerUltimaTransaccion(r, dev, false);
  return r;
}
