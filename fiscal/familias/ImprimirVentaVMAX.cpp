/*
 * Builds the header, lines, payments and discount in memory and has them checked before the port
 * is opened, then sends header, lines and totals in that order. A failure at or before the totals
 * returns the result as it stands, without setting OK. Once the totals succeed OK is set, and the
 * rounding and read-back that follow can no longer undo it.
 */
#include "familias/ImprimirVentaVMAX.h"

ResultadoImpresionFiscal ImprimirVentaVMAX::Imprimir(const PedidoImpresionFiscal& p) {
  ResultadoImpresionFiscal r;
  const VentaFiscal& v = p.Venta;
  const ConfiguracionImpresionFiscal& c = p.Configuracion;
  const bool dev = p.EsDevolucion;

  if (!Comenzar(p, QStringLiteral("VMAX"), r)) return r;

  const EncabezadoDocumentoFiscal h = Encabezado(p, true);

  // The quantity with its sign: this driver takes the absolute value itself.
  const auto [lineas, items] = Lineas(p, EstiloSeriales::VMAX);
  // Pagos fills this code along with the payments, so it has to run before Totalizar, which takes
  // both.
  qint32 directo = 0;
  const PagosFiscales pagos = Pagos(v, dev, &directo);
  const Monto pct = PorcentajeDescuento(v.Encabezado);
  if (!Preparado(h, lineas, pagos, pct, r)) return r;

  if (!AbrirPuerto(QStringLiteral("Abrir conexion a puerto COM") + QString::number(c.Puerto))) return r;

  if (!IniciarDocumento()) return r;
  Log(QStringLiteral("Ultimo Reporte Z: ") + QString::number(d_.UltimoZLeido()) + QLatin1Char('\n'));
  // A date that cannot be read does not stop the sale; the result only records that there is none.
  LeerFecha(r);

  if (!Paso([&] { return d_.DatosEncabezado(h); })) return r;
  if (!PasarLineas(lineas, items)) return r;

  Log(QStringLiteral("Totalizar y cerrar documento fiscal"));
  if (!Paso([&] { return d_.Totalizar(dev, directo, pagos, pct); })) {
    LogError();
    return r;
  }
  LogOK();
  r.OK = true;

  // The printer gives no figures per rate: a single-rate sale keeps no
  // rounding difference (also an annulment's credit note).
  r.RedondeosPorTasa = true;
  Log(QStringLiteral("Leer información de redondeo"));
  if (v.ImpuestoUnico) {
    r.Redondeos.push_back(RedondeoTasaFiscal{v.AlicuotaUnica, Monto(), Monto(), Monto()});
    LogOK();
  } else {
    LogOK();
    Log(QStringLiteral("No se procesó redondeo (varias alicuotas)\n"));
  }

  Log(QStringLiteral("Obtener Datos de Ultima Transacción"));
  if (Paso([&] { return d_.LeerInfo(); })) {
    r.NumeroCFObtenido = true;
    LogOK();
    const qint32 cf = d_.NumeroCF();
    const qint32 nc = d_.NumeroNC();
    Log(QStringLiteral("CF leido acumulado: ") + QString::number(cf) + QLatin1Char('\n'));
    Log(QStringLiteral("NC leido acumulado: ") + QString::number(nc) + QLatin1Char('\n'));
    // With counters CF 120 and NC 7, a sale reports 120 and a credit note 7.
    r.NumeroCF = dev ? nc : cf;
    r.NumeroCFDia = d_.NumeroCFDia();
    r.UltimoZ = d_.UltimoZLeido();
    r.NumeroSerialImpresora = d_.SerialImpresora();
  } else {
    // The document is already closed here, so OK stays true and only its numbers are unknown;
    // NumeroCFObtenido keeps the false that Comenzar gave it.
    r.NumeroSerialImpresora = QStringLiteral("IF");
    r.NumeroCF = -1;
    r.NumeroCFDia = 0;
    r.UltimoZ = -1;
    LogErrorImpresora();
  }
  return r;
}
