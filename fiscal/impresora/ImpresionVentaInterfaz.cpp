/*
 * Takes a sale through the driver's steps in a fixed order: rates, port, AbrirCF, header, lines,
 * barcode, withholdings, Totalizar, then the numbers and the optional copy. Imprimir drives it all
 * and fills one result as it goes, so an early exit still hands back what was learned up to that
 * point. The static helpers turn stored sale figures into what the driver takes, without touching
 * the printer. The document's steps go through Paso, which deals with lost replies. The counters
 * read before the document are kept, because the new number may be worked out from them.
 */
#include "impresora/ImpresionVentaInterfaz.h"

#include <utility>

#include "impresora/BitacoraRutinaFiscal.h"
#include "impresora/VerificacionEmisionPrevia.h"
#include "mensajes/ServicioMensajes.h"

namespace {

Monto Absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

}  // namespace

ImpresionVentaInterfaz::ImpresionVentaInterfaz(IImpresoraFiscal& driver, IEntornoImpresionFiscal& entorno)
    : d_(driver), e_(entorno) {}

// Signs drop out, so a return stored with negative amounts gives the same percentage as its sale.
// SubTotal 200, Descuentos 50 and OtroDescuento 15 give a base of 150 and 15 * 100 / 150 = 10.
Monto ImpresionVentaInterfaz::PorcentajeDescuentoGlobal(const EncabezadoVentaFiscal& e) {
  // Without a subtotal there is nothing a percentage could stand for.
  if (e.SubTotal.esCero() || e.OtroDescuento.esCero()) return Monto();
  const Monto base = Absoluto(e.SubTotal - e.Descuentos);
  // The discounts may use up the subtotal exactly, and the division below would then have a zero
  // divisor.
  if (base.esCero()) return Monto();
  return Absoluto(e.OtroDescuento) * 100 / base;
}

// With payments on record a sale answers code 0, so the driver registers the non-zero entries; a
// credit note answers 1 and closes with one medium. Without payments the array stays at zero and
// the code alone closes the document: 2 for a sale, 1 for a credit note. formaDePagoDirecto must
// point to a variable, as both paths write it.
PagosFiscales ImpresionVentaInterfaz::ArregloPagos(const TotalesPagoFiscal& t, bool esDevolucion,
                                                   qint32* formaDePagoDirecto) {
  // Cash of 80 paid with a note of 100 gives p[0] = 100 on a sale and 80 on a credit note.
  PagosFiscales p{};
  if (t.HayPagos) {
    // A sale prints what the customer handed over (never less than what it
    // took); a credit note only what was applied.
    p[0] = !esDevolucion && t.EfectivoEntregado > t.Efectivo ? t.EfectivoEntregado : t.Efectivo;
    p[4] = t.Cheques;
    p[5] = t.Otros;
    p[8] = t.TarjetasDebito;
    p[12] = t.TarjetasCredito;
    *formaDePagoDirecto = esDevolucion ? 1 : 0;
  } else {
    *formaDePagoDirecto = esDevolucion ? 1 : 2;
  }
  return p;
}

// A negative width prints nothing, 0 prints the plain number, and a positive width both pads and
// cuts. Sale 42 with width 6 gives 000042; sale 12345 with width 3 keeps its last digits, 345.
QString ImpresionVentaInterfaz::TextoNumeroOrden(qint32 idVenta, qint32 ancho) {
  if (ancho < 0) return {};
  const QString orden = QStringLiteral("ORDEN No. ");
  if (ancho == 0) return orden + QString::number(idVenta);
  return orden + (QString(ancho, QLatin1Char('0')) + QString::number(idVenta)).right(ancho);
}

// A positive qint32 has at most ten digits, so twelve places cut nothing: sale 42 becomes
// 000000000042.
QString ImpresionVentaInterfaz::TextoBarcode(qint32 idVenta) {
  return (QString(12, QLatin1Char('0')) + QString::number(idVenta)).right(12);
}

void ImpresionVentaInterfaz::Log(const QString& texto) { BitacoraRutinaFiscal(e_, d_).Log(texto); }
void ImpresionVentaInterfaz::LogOK() { BitacoraRutinaFiscal(e_, d_).LogOK(); }
void ImpresionVentaInterfaz::LogError() { BitacoraRutinaFiscal(e_, d_).LogError(); }
void ImpresionVentaInterfaz::LogErrorImpresora() { BitacoraRutinaFiscal(e_, d_).LogErrorImpresora(); }

template <class F>
bool ImpresionVentaInterfaz::Paso(F&& operacion) {
  // A lost reply: the printer may have acted.
  return BitacoraRutinaFiscal(e_, d_).Paso(std::forward<F>(operacion));
}

// puerto goes into the log text only. The driver opens the port it was given beforehand, so the
// two must agree for the log to be true.
bool ImpresionVentaInterfaz::AbrirPuerto(qint32 puerto) {
  Log(QStringLiteral("Abrir conexion a puerto COM") + QString::number(puerto));
  const bool ok = d_.LoopAbrirPuerto(false);
  if (ok)
    LogOK();
  else
    LogError();
  return ok;
}

// Mode 2 ignores the answer of its box, which offers OK alone. Mode 0 and any unknown mode fall to
// the default and print no copy.
bool ImpresionVentaInterfaz::ConfirmarCopia(qint32 copias) {
  switch (copias) {
    case 1:
      Log(QStringLiteral("Esperar para imprimir copia (3 segundos)"));
      e_.Esperar(3500);
      LogOK();
      return true;
    case 2:
      e_.Preguntar(QStringLiteral("Haga clic para imprimir la copia"), vb::OKOnly | vb::Information);
      return true;
    case 3:
      return e_.Preguntar(QStringLiteral("¿Imprimir copia de Factura?"), vb::OKCancel | vb::Question) == vb::OK;
    case 4:
      return e_.Preguntar(QStringLiteral("¿Imprimir copia de Factura?"),
                          vb::OKCancel | vb::Question | vb::DefaultButton2) == vb::OK;
    default:
      return false;
  }
}

ResultadoImpresionFiscal ImpresionVentaInterfaz::Imprimir(const PedidoImpresionFiscal& p) {
  ResultadoImpresionFiscal r;
  const VentaFiscal& v = p.Venta;
  const ConfiguracionImpresionFiscal& c = p.Configuracion;
  const bool dev = p.EsDevolucion;

  // Copied before anything can be refused, so even a failed result tells the caller how this
  // driver numbers its documents.
  r.CorrelativoAutomaticoFactura = d_.CorrelativoAutomaticoFactura();
  r.CorrelativoAutomaticoNC = d_.CorrelativoAutomaticoNC();
  r.MismoCorrelativoParaFacturaYNDC = d_.MismoCorrelativoParaFacturaYNDC();
  d_.Tasa1Alicuota(p.Tasas[0]);
  d_.Tasa2Alicuota(p.Tasas[1]);
  d_.Tasa3Alicuota(p.Tasas[2]);

  Log(d_.NombreProtocolo() + QLatin1Char('\n'));
  // An exchange is refused before the port is touched. It bypasses terminar, which would ask the
  // driver for PuedeReintentar and overwrite the false set here.
  if (v.EsCambio) {
    Log(QStringLiteral("Esta impresora fiscal no soporta cambios de mercancía\n"));
    r.PuedeReintentar = false;
    return r;
  }
  d_.FactorTimeout(3);

  // Common exit of the paths below. On failure it takes the reason and the retry answer from the
  // driver while that is still alive. It works on r by reference, so r.OK must be settled before
  // the call.
  auto terminar = [&] {
    Log(QStringLiteral("Resultado Operación: ") + (r.OK ? QStringLiteral("OK") : QStringLiteral("ERROR")));
    if (!r.OK) {
      r.PuedeReintentar = d_.PuedeReintentar();
      r.Motivo = d_.UltimoErrorString().trimmed();
    }
    return r;
  };

  if (!AbrirPuerto(c.Puerto)) return terminar();

  // A driver that can cancel settles an annulment here and prints no credit note for it. A refused
  // cancellation ends the routine as well, without falling back to printing.
  if (d_.SoportaCancelacion() && p.EsNotaDeCreditoPorAnulacion) {
    Log(QStringLiteral("Cancelar Documento Fiscal"));
    r.OK = Paso([&] { return d_.Cancelar(v.Encabezado); });
    if (r.OK)
      LogOK();
    else
      LogErrorImpresora();
    return terminar();
  }

  // Has to come before AbrirCF: when YaEmitido finds the document already issued, nothing may be
  // printed a second time.
  if (p.VerificarEmisionPrevia && VerificacionEmisionPrevia(d_, e_).YaEmitido(p, r)) return terminar();

  Log(QStringLiteral("Iniciar Documento Fiscal"));
  if (!Paso([&] { return d_.AbrirCF(); })) {
    LogErrorImpresora();
    return terminar();
  }
  LogOK();
  r.NumeroCFObtenido = true;
  // Taken now because the driver's counters may move once the document is numbered; the cached
  // branch further down compares against these values.
  const qint32 cfAntes = d_.NumeroCF();
  const qint32 cfDiaAntes = d_.NumeroCFDia();
  const qint32 zAntes = d_.UltimoZLeido();
  const qint32 ncAntes = d_.NumeroNC();
  Log(QStringLiteral("CF leido acumulado: ") + QString::number(cfAntes) + QLatin1Char('\n'));
  Log(QStringLiteral("CF leido dia: ") + QString::number(cfDiaAntes) + QLatin1Char('\n'));
  Log(QStringLiteral("Ultimo cierre Z: ") + QString::number(zAntes) + QLatin1Char('\n'));
  {
    QDateTime f;
    r.FechaObtenida = d_.FechaObtenida(f);
    if (r.FechaObtenida) r.Fecha = f;
  }
  // From here on the printer may number the document.
  r.DocumentoIniciado = true;
  // An exit between here and the reset after Totalizar leaves DocumentoIniciado set, next to the
  // counter as it stood before, so the caller can see that the outcome is in doubt and compare
  // numbers.
  r.NumeroAntes = dev ? ncAntes : cfAntes;

  EncabezadoDocumentoFiscal h;
  h.Nombre = v.ClienteNombre;
  h.RIF = v.ClienteRIF;
  h.Direccion = v.ClienteDireccion;
  h.Vendedor = v.Encabezado.idUsuario;
  h.EsDevolucion = dev;
  h.DAF_Numero = p.DAF_Numero;
  h.DAF_Fecha = p.DAF_Fecha;
  h.DAF_SerialIF = p.DAF_SerialIF;
  // ImprimirOrdenCompra serves as the width in TextoNumeroOrden, so a negative setting leaves the
  // order number out.
  h.NumeroOrden = TextoNumeroOrden(v.Encabezado.idVenta, c.ImprimirOrdenCompra);
  h.DireccionClienteCalle = v.SedeCalle;
  h.DireccionClienteComunidad = v.SedeComunidad;
  h.DireccionClienteParroquia = v.SedeParroquia;
  h.DireccionClienteMunicipio = v.SedeMunicipio;
  h.DireccionClienteEstado = v.SedeEstado;
  h.DireccionClientePais = v.SedePais;
  h.DAF_Prefijo = p.DAF_Prefijo;
  h.DAF_MontoTotal = p.DAF_MontoTotal;
  if (!v.Encabezado.DocumentoCompra.isEmpty() && c.IncluirOC)
    h.OrdenDeCompra = (c.IncluirOCEtiqueta + QLatin1Char(' ') + v.Encabezado.DocumentoCompra).trimmed();
  if (!Paso([&] { return d_.DatosEncabezado(h); })) return terminar();

  bool lineasOK = true;
  const int total = v.RenglonesNoQuitados();
  int hechas = 0;
  for (const RenglonVentaFiscal& rv : v.Renglones) {
    if (rv.Quitado) continue;
    LineaDocumentoFiscal l;
    if ((rv.RequiereSerial || rv.RequiereSerialCompuesto) && c.Seriales) {
      // Cant may be negative on a return, and there may be fewer serials than units: Cant -2 with
      // three serials takes the first two, Cant 3 with one serial takes that one. Seriales and
      // TextosSeriales share their index, so a text stays with its own serial even when an empty
      // one is skipped.
      const qint64 n = Absoluto(rv.Cant).aEntero64();
      for (qint64 i = 0; i < n && i < rv.Seriales.size(); ++i) {
        const QString s = rv.Seriales.at(static_cast<int>(i));
        if (s.isEmpty()) continue;
        if (!l.TextoExtra.isEmpty()) l.TextoExtra += QLatin1Char('\n');
        l.TextoExtra += s;
        const int k = static_cast<int>(i);
        if (k < rv.TextosSeriales.size() && !rv.TextosSeriales.at(k).isEmpty())
          l.TextoExtra += QLatin1Char(' ') + rv.TextosSeriales.at(k);
      }
    }
    l.TextoExtra += rv.ResumenVariantes;
    Log(QStringLiteral("Agregar Item ") + rv.idItem);
    l.EsDevolucion = dev;
    l.Descripcion = rv.Descripcion;
    l.Alicuota = rv.AlicuotaImpuesto;
    l.Cantidad = rv.Cant;
    l.PrecioUnit = rv.PrecioUnitario;
    l.DescuentoUnitario = rv.Descuento + rv.DescuentoPrP;
    l.AbreviaturaUnidad = rv.Abreviatura;
    l.Exento = rv.Exento;
    l.SoloDescripcionCompleta = c.ObligarDescripcionCompleta || rv.EsDescripcionAlternativa;
    l.CodigoItem = rv.idItem;
    // The first refused line ends the loop, and lineasOK then keeps an incomplete document from
    // being totalled.
    if (!Paso([&] { return d_.PasarLinea(l); })) {
      LogErrorImpresora();
      lineasOK = false;
      break;
    }
    LogOK();
    e_.Progreso(++hechas, total);
  }

  bool totalOK = false;
  if (lineasOK) {
    // The barcode is an extra: a refusal is logged and the document goes on to its totals.
    if (c.Barcode) {
      Log(QStringLiteral("Establecer Código de Barras"));
      if (Paso([&] { return d_.EstablecerBarcode(TextoBarcode(v.Encabezado.idVenta), true); }))
        LogOK();
      else
        LogErrorImpresora();
    }
    // Classes 0 to 2 become the driver's rates 1 to 3. The calls are made even for zero amounts,
    // and their answers are dropped because a refused withholding does not stop the document.
    Log(QStringLiteral("Registrar Retenciones IVA"));
    for (qint32 clase = 0; clase < 3; ++clase)
      Paso([&] { return d_.RegistrarRetencionIVA(clase + 1, false, v.RetencionIVAClase[clase]); });
    LogOK();
    if (v.RetencionISLR) {
      Log(QStringLiteral("Registrar Retenciones ISLR"));
      Paso([&] { return d_.RegistrarRetencionISLR(false, v.MontoRetencionISLR); });
      LogOK();
    }
    Log(QStringLiteral("Totalizar y cerrar documento fiscal"));
    const Monto pct = PorcentajeDescuentoGlobal(v.Encabezado);
    qint32 directo = 0;
    const PagosFiscales pagos = ArregloPagos(v.Pagos, dev, &directo);
    totalOK = Paso([&] { return d_.Totalizar(dev, directo, pagos, pct); });
    if (totalOK)
      LogOK();
    else
      LogError();
  } else {
    Log(QStringLiteral("Totalizar y cerrar documento fiscal"));
    LogError();
  }
  if (!totalOK) return terminar();

  Log(QStringLiteral("Leer información de redondeo"));
  // A total the driver did not read goes in as zero. The driver reports positive figures, so those
  // of a credit note are negated.
  r.TotalSubTotal = d_.TotalSubTotalOK() ? d_.TotalSubTotal() : Monto();
  r.TotalImpuesto = d_.TotalImpuestoOK() ? d_.TotalImpuesto() : Monto();
  if (dev) {
    r.TotalSubTotal = -r.TotalSubTotal;
    r.TotalImpuesto = -r.TotalImpuesto;
  }
  // An annulment's totals are stored in r but marked as not read.
  r.TotalesLeidos = !p.EsNotaDeCreditoPorAnulacion;
  LogOK();

  // The document is issued from here on, whatever the number read says.
  r.OK = true;
  r.DocumentoIniciado = false;
  if (c.Cache && r.NumeroCFObtenido) {
    Log(QStringLiteral("Determinar Datos de Ultima Transacción (C)"));
    // A driver that numbers the document itself as it totals it (the
    // electronic invoice takes its folio then) already knows the number:
    // the counter read at the start is no counter of its own.
    const qint32 antes = dev ? ncAntes : cfAntes;
    // With 120 read at the start, a driver that still answers 120 gives 121, and one that already
    // answers 125 gives 125.
    const qint32 ahora = dev ? d_.NumeroNC() : d_.NumeroCF();
    r.NumeroCF = ahora > antes ? ahora : antes + 1;
    r.NumeroCFDia = cfDiaAntes + 1;
    r.UltimoZ = zAntes;
    r.NumeroSerialImpresora = d_.SerialImpresora();
    LogOK();
  } else {
    Log(QStringLiteral("Obtener Datos de Ultima Transacción"));
    if (Paso([&] { return d_.LeerInfo(); })) {
      r.NumeroCFObtenido = true;
      r.NumeroCF = dev ? d_.NumeroNC() : d_.NumeroCF();
      r.NumeroCFDia = d_.NumeroCFDia();
      r.UltimoZ = d_.UltimoZLeido();
      r.NumeroSerialImpresora = d_.SerialImpresora();
      LogOK();
    } else {
      // The number is unknown: -1 makes the caller ask for it, never a
      // number left from an earlier sale.
      r.NumeroSerialImpresora = QStringLiteral("IF");
      r.NumeroCF = -1;
      r.NumeroCFDia = 0;
      r.UltimoZ = -1;
      LogErrorImpresora();
    }
  }

  // The copy is requested as the range from NumeroCF to itself, so the number must be known.
  // ConfirmarCopia stands last in the condition so that nobody is asked when no copy is possible.
  // A failed copy leaves r.OK true, since the original is already issued.
  if (!dev && r.NumeroCF >= 0 && ConfirmarCopia(d_.Copias())) {
    Log(QStringLiteral("Emitir copia del documento, favor esperar"));
    if (Paso([&] { return d_.ImprimirCopiaDocumentoNumero(r.NumeroCF, r.NumeroCF, QStringLiteral("F")); }))
      LogOK();
    else
      LogErrorImpresora();
  }
  r.RutaArchivoBinario = d_.RutaArchivoDigital();
  r.ClaseArchivoBinario = d_.ClaseArchivoDigital();
  r.RequiereTimbrado = d_.RequiereTimbradoDocumento();
  r.RequiereCopiaFisica = d_.RequiereCopiaFisica();
  return terminar();
}
