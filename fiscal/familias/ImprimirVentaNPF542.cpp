#include "familias/ImprimirVentaNPF542.h"

ResultadoImpresionFiscal ImprimirVentaNPF542::Imprimir(const PedidoImpresionFiscal& p) {
  ResultadoImpresionFiscal r;
  const VentaFiscal& v = p.Venta;
  const ConfiguracionImpresionFiscal& c = p.Configuracion;
  const bool dev = p.EsDevolucion;

  r.NumeroCFObtenido = false;
  Log(QStringLiteral("PROTOCOLO FISCAL NPF542\n"));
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

  // This printer prints no unit, affected invoice, item code or variants.
  std::vector<LineaDocumentoFiscal> lineas;
  std::vector<QString> items;
  for (const RenglonVentaFiscal& rv : v.Renglones) {
    if (rv.Quitado) continue;
    LineaDocumentoFiscal l;
    l.TextoExtra = TextoSeriales(rv, c.Seriales, EstiloSeriales::Epson);
    l.EsDevolucion = dev;
    l.Descripcion = rv.Descripcion;
    l.Alicuota = rv.AlicuotaImpuesto;
    // With its sign: the driver takes a credit note's lines as returns and
    // refuses a negative line inside a sale rather than print it as sold.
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

  if (!Paso([&] { return d_.DatosEncabezado(h); })) return r;
  if (!PasarLineas(lineas, items)) return r;

  Log(QStringLiteral("Totalizar y cerrar documento fiscal"));
  // The sale's notes never reach this printer.
  if (!Totalizar(dev, directo, pagos, pct, QString(), v.Encabezado.OtroDescuento)) {
    LogError();
    return r;
  }
  LogOK();
  r.OK = true;
  // One counter for invoices and credit notes.
  LeerUltimaTransaccion(r, dev, false);
  return r;
}
