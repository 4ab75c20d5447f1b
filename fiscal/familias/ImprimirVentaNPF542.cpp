#include "familias/ImprimirVentaNPF542.h"

ResultadoImpresionFiscal ImprimirVentaNPF542::Imprimir(const PedidoImpresionFiscal& p) {
  ResultadoImpresionFiscal r;
  const VentaFiscal& v = p.Venta;
  const ConfiguracionImpresionFiscal& c = p.Configuracion;
  const bool dev = p.EsDevolucion;

  if (!Comenzar(p, QStringLiteral("NPF542"), r)) return r;

  const EncabezadoDocumentoFiscal h = Encabezado(p, false);

  // This printer prints no unit, affected invoice, item code or variants.
  // The quantity with its sign: the driver takes a credit note's lines as
  // returns and refuses a negative line inside a sale rather than print it
  // as sold.
  const auto [lineas, items] = Lineas(p, EstiloSeriales::Epson);
  qint32 directo = 0;
  const PagosFiscales pagos = Pagos(v, dev, &directo);
  const Monto pct = PorcentajeDescuento(v.Encabezado);
  if (!Preparado(h, lineas, pagos, pct, r)) return r;

  if (!AbrirPuerto(QStringLiteral("Abrir conexion a puerto COM") + QString::number(c.Puerto))) return r;

  if (!IniciarDocumento()) return r;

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
