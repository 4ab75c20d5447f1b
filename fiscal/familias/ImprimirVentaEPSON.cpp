#include "familias/ImprimirVentaEPSON.h"

#include <array>

#include "familias/ITotalesTasasImpresora.h"
#include "impresora/VerificacionEmisionPrevia.h"

ResultadoImpresionFiscal ImprimirVentaEPSON::Imprimir(const PedidoImpresionFiscal& p) {
  ResultadoImpresionFiscal r;
  const VentaFiscal& v = p.Venta;
  const ConfiguracionImpresionFiscal& c = p.Configuracion;
  const bool dev = p.EsDevolucion;

  if (!Comenzar(p, QStringLiteral("EPSON"), r)) return r;

  // The whole document is prepared first: the driver may refuse a figure
  // its fields cannot hold before anything reaches the printer.
  const EncabezadoDocumentoFiscal h = Encabezado(p, true);

  // A return line's sign is the document's: the credit note says it.
  const auto [lineas, items] = Lineas(
      p, EstiloSeriales::Epson,
      [](LineaDocumentoFiscal& l, const RenglonVentaFiscal& rv) { AgregarUnidadYVariantes(l, rv, QLatin1Char('\r')); });
  qint32 directo = 0;
  const PagosFiscales pagos = Pagos(v, dev, &directo);
  const Monto pct = PorcentajeDescuento(v.Encabezado);
  const QString notas = c.SolicitarNota ? v.Encabezado.Notas : QString();
  if (!Preparado(h, lineas, pagos, pct, r)) return r;

  if (!AbrirPuerto(QStringLiteral("Abrir conexion a puerto COM") + QString::number(c.Puerto))) return r;
  if (p.VerificarEmisionPrevia && VerificacionEmisionPrevia(d_, e_).YaEmitido(p, r)) return r;

  if (!IniciarDocumento()) return r;
  r.NumeroCFObtenido = true;
  const qint32 cfAntes = d_.NumeroCF();
  Log(QStringLiteral("CF Acumulado: ") + QString::number(cfAntes) + QLatin1Char('\n'));
  Log(QStringLiteral("CF Dia: ") + QString::number(d_.NumeroCFDia()) + QLatin1Char('\n'));
  Log(QStringLiteral("Ultimo Z: ") + QString::number(d_.UltimoZLeido()) + QLatin1Char('\n'));
  LeerFecha(r);
  // From here on the printer may number the document: a failed attempt
  // keeps the number before it, so the next one asks the printer first.
  r.DocumentoIniciado = true;
  r.NumeroAntes = dev ? d_.NumeroNC() : cfAntes;

  if (!Paso([&] { return d_.DatosEncabezado(h); })) return r;
  if (!PasarLineas(lineas, items)) return r;

  Log(QStringLiteral("Totalizar y cerrar documento fiscal"));
  if (!Totalizar(dev, directo, pagos, pct, notas, v.Encabezado.OtroDescuento)) {
    LogError();
    return r;
  }
  // Closed on the printer: the sale is printed whatever follows.
  r.OK = true;
  r.DocumentoIniciado = false;
  r.RedondeosPorTasa = true;

  if (!p.EsNotaDeCreditoPorAnulacion) {
    LogOK();
    Log(QStringLiteral("Leer información de redondeo"));
    auto* t = dynamic_cast<ITotalesTasasImpresora*>(&d_);
    Monto exento;
    std::array<TotalTasaImpresora, 3> tasas{};
    if (t && Paso([&] { return t->TotalesObtenidosOK(exento, tasas); })) {
      for (const TotalTasaImpresora& k : tasas) {
        // A rate the printer did not use on this document adjusts nothing.
        if (k.Alicuota.esCero() && k.BaseImponible.esCero() && k.Impuesto.esCero()) continue;
        r.Redondeos.push_back(RedondeoTasaFiscal{k.Alicuota, k.BaseImponible, Monto(), k.Impuesto});
      }
      LogOK();
    } else {
      LogError();
    }
  } else {
    LogOK();
  }

  if (c.Cache && r.NumeroCFObtenido) {
    // The counters read when the document opened, one document later.
    Log(QStringLiteral("Determinar Datos de Ultima Transacción (C)"));
    r.NumeroCF = (dev ? d_.NumeroNC() : d_.NumeroCF()) + 1;
    r.NumeroCFDia = d_.NumeroCFDia() + 1;
    r.UltimoZ = d_.UltimoZLeido();
    r.NumeroSerialImpresora = d_.SerialImpresora();
    LogOK();
  } else {
    LeerUltimaTransaccion(r, dev, true);
  }
  return r;
}
