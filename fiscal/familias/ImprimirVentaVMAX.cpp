#include "familias/ImprimirVentaVMAX.h"

ResultadoImpresionFiscal ImprimirVentaVMAX::Imprimir(const PedidoImpresionFiscal& p) {
  ResultadoImpresionFiscal r;
  const VentaFiscal& v = p.Venta;
  const ConfiguracionImpresionFiscal& c = p.Configuracion;
  const bool dev = p.EsDevolucion;

  r.NumeroCFObtenido = false;
  Log(QStringLiteral("PROTOCOLO FISCAL VMAX\n"));
  if (v.EsCambio) {
    Log(QStringLiteral("Esta impresora fiscal no soporta cambios de mercancía\n"));
    r.PuedeReintentar = false;
    return r;
  }
  d_.Tasa1Alicuota(p.Tasas[0]);
  CopiarCapacidades(r);

  EncabezadoDocumentoFiscal h;
  h.Nombre = v.ClienteNombre;
  h.RIF = v.ClienteRIF;
  h.Direccion = v.ClienteDireccion;
  h.Telefono = v.ClienteTelefono;
  h.Vendedor = v.Vendedor;
  h.EsDevolucion = dev;
  h.DAF_Numero = p.DAF_Numero;
  h.DAF_Fecha = p.DAF_Fecha;
  h.DAF_SerialIF = p.DAF_SerialIF;

  std::vector<LineaDocumentoFiscal> lineas;
  std::vector<QString> items;
  for (const RenglonVentaFiscal& rv : v.Renglones) {
    if (rv.Quitado) continue;
    LineaDocumentoFiscal l;
    l.TextoExtra = TextoSeriales(rv, c.Seriales, EstiloSeriales::VMAX);
    l.EsDevolucion = dev;
    l.Descripcion = rv.Descripcion;
    l.Alicuota = rv.AlicuotaImpuesto;
    // With its sign: this driver takes the absolute value itself.
    l.Cantidad = rv.Cant;
    l.PrecioUnit = rv.PrecioUnitario;
    l.DescuentoUnitario = rv.Descuento + rv.DescuentoPrP;
    l.Exento = rv.Exento;
    l.SoloDescripcionCompleta = c.ObligarDescripcionCompleta || rv.EsDescripcionAlternativa;
    lineas.push_back(l);
    items.push_back(rv.idItem);
  }
  qint32 directo = 0;
  const PagosFiscales pagos = Pagos(v, dev, &directo);
  const Monto pct = PorcentajeDescuento(v.Encabezado);
  if (!CamposAdmitidos(h, lineas, pagos, pct)) {
    r.PuedeReintentar = false;
    return r;
  }

  if (!AbrirPuerto(QStringLiteral("Abrir conexion a puerto COM") + QString::number(c.Puerto))) return r;

  Log(QStringLiteral("Iniciar Documento Fiscal"));
  if (!Paso([&] { return d_.AbrirCF(); })) {
    LogErrorImpresora();
    return r;
  }
  LogOK();
  Log(QStringLiteral("Ultimo Reporte Z: ") + QString::number(d_.UltimoZLeido()) + QLatin1Char('\n'));
  {
    QDateTime f;
    r.FechaObtenida = d_.FechaObtenida(f);
    if (r.FechaObtenida) r.Fecha = f;
  }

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
    r.NumeroCF = dev ? nc : cf;
    r.NumeroCFDia = d_.NumeroCFDia();
    r.UltimoZ = d_.UltimoZLeido();
    r.NumeroSerialImpresora = d_.SerialImpresora();
  } else {
    r.NumeroSerialImpresora = QStringLiteral("IF");
    r.NumeroCF = -1;
    r.NumeroCFDia = 0;
    r.UltimoZ = -1;
    LogErrorImpresora();
  }
  return r;
}
