/*
 * Holds the steps that the family routines assemble into a document. Static helpers turn the
 * request into header, line and payment records without touching the printer, while the other
 * methods drive the driver d_ and report to the environment e_. A routine starts with Comenzar,
 * has its records checked by Preparado, and only then opens the port and sends. Operations that
 * print or read the document go through Paso, which may run them again, so each lambda must be
 * repeatable with the same data.
 */
#include "familias/RutinaVentaFamilia.h"

#include "impresora/BitacoraRutinaFiscal.h"
#include "familias/ITotalizarConNotas.h"
#include "familias/IVerificacionCamposFiscales.h"
#include "impresora/ImpresionVentaInterfaz.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaCamposExcedidos = 62300;

QString Cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

Monto Absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

}  // namespace

RutinaVentaFamilia::RutinaVentaFamilia(IImpresoraFiscal& driver, IEntornoImpresionFiscal& entorno)
    : d_(driver), e_(entorno) {}

Monto RutinaVentaFamilia::PorcentajeDescuento(const EncabezadoVentaFiscal& e) {
  // The lines' own discounts already went with each line: the document's
  // percentage is its own discount over what the lines left, as on the
  // interface printers.
  return ImpresionVentaInterfaz::PorcentajeDescuentoGlobal(e);
}

PagosFiscales RutinaVentaFamilia::Pagos(const VentaFiscal& v, bool esDevolucion, qint32* formaDePagoDirecto) {
  // A sale prints what the customer handed over, a credit note gives back
  // only what was applied; the VAT withheld is among the other forms.
  return ImpresionVentaInterfaz::ArregloPagos(v.Pagos, esDevolucion, formaDePagoDirecto);
}

// Example: quantity -2, serials "A1 x" and "B2", texts "negro" and none. Epson gives "A1", CR,
// "negro", CR, "B2"; VMAX gives "A1 negro", CR LF, "B2".
QString RutinaVentaFamilia::TextoSeriales(const RenglonVentaFiscal& r, bool seriales, EstiloSeriales estilo) {
  if (!seriales || !(r.RequiereSerial || r.RequiereSerialCompuesto)) return {};
  const QString separador = estilo == EstiloSeriales::Epson      ? QStringLiteral("\r")
                            : estilo == EstiloSeriales::Bematech ? QStringLiteral(" ")
                                                                 : QStringLiteral("\r\n");
  const QString antesDelTexto = estilo == EstiloSeriales::Epson ? QStringLiteral("\r") : QStringLiteral(" ");
  // The sign is dropped so that a negative quantity still lists its serials; a quantity of 2.5
  // rounds to 2.
  const qint64 n = Absoluto(r.Cant).aEntero64();
  QString extra;
  // Bounded by the quantity and by the list: 5 units with 3 serials write 3, and 2 units with 3
  // serials write 2.
  for (qint64 i = 0; i < n && i < r.Seriales.size(); ++i) {
    QString s = r.Seriales.at(static_cast<int>(i));
    const int blanco = s.indexOf(QLatin1Char(' '));
    if (blanco >= 0) s.truncate(blanco);
    // A serial that starts with a blank is cut to nothing; it is skipped together with its text,
    // and no stray separator is left.
    if (s.isEmpty()) continue;
    // Texts pair with serials by position and their list may be shorter; a serial past its end is
    // written alone.
    const QString texto = i < r.TextosSeriales.size() ? r.TextosSeriales.at(static_cast<int>(i)).trimmed() : QString();
    if (!extra.isEmpty()) extra += separador;
    extra += s;
    if (!texto.isEmpty()) extra += antesDelTexto + texto;
  }
  return extra;
}

// Each log call builds its own BitacoraRutinaFiscal over the same environment and driver, so the
// routine holds no log state of its own.
void RutinaVentaFamilia::Log(const QString& texto) { BitacoraRutinaFiscal(e_, d_).Log(texto); }
void RutinaVentaFamilia::LogOK() { BitacoraRutinaFiscal(e_, d_).LogOK(); }
void RutinaVentaFamilia::LogError() { BitacoraRutinaFiscal(e_, d_).LogError(); }
void RutinaVentaFamilia::LogErrorImpresora() { BitacoraRutinaFiscal(e_, d_).LogErrorImpresora(); }

bool RutinaVentaFamilia::Comenzar(const PedidoImpresionFiscal& p, const QString& protocolo,
                                  ResultadoImpresionFiscal& r) {
  r.NumeroCFObtenido = false;
  Log(QStringLiteral("PROTOCOLO FISCAL ") + protocolo + QLatin1Char('\n'));
  // An exchange is turned away before the rate is set and the capabilities are copied, so on this
  // path the result does not carry them. A retry would meet the same refusal.
  if (p.Venta.EsCambio) {
    Log(QStringLiteral("Esta impresora fiscal no soporta cambios de mercancía\n"));
    r.PuedeReintentar = false;
    return false;
  }
  d_.Tasa1Alicuota(p.Tasas[0]);
  CopiarCapacidades(r);
  return true;
}

EncabezadoDocumentoFiscal RutinaVentaFamilia::Encabezado(const PedidoImpresionFiscal& p, bool conFacturaAfectada) {
  const VentaFiscal& v = p.Venta;
  EncabezadoDocumentoFiscal h;
  h.Nombre = v.ClienteNombre;
  h.RIF = v.ClienteRIF;
  h.Direccion = v.ClienteDireccion;
  h.Telefono = v.ClienteTelefono;
  h.Vendedor = v.Vendedor;
  h.EsDevolucion = p.EsDevolucion;
  if (conFacturaAfectada) {
    // The affected invoice travels with the header record (the line record
    // has no place for it); the driver prints it on the credit note.
    h.DAF_Numero = p.DAF_Numero;
    h.DAF_Fecha = p.DAF_Fecha;
    h.DAF_SerialIF = p.DAF_SerialIF;
  }
  return h;
}

LineaDocumentoFiscal RutinaVentaFamilia::Linea(const PedidoImpresionFiscal& p, const RenglonVentaFiscal& rv,
                                               EstiloSeriales e) {
  const ConfiguracionImpresionFiscal& c = p.Configuracion;
  LineaDocumentoFiscal l;
  l.TextoExtra = TextoSeriales(rv, c.Seriales, e);
  l.EsDevolucion = p.EsDevolucion;
  l.Descripcion = rv.Descripcion;
  l.Alicuota = rv.AlicuotaImpuesto;
  l.Cantidad = rv.Cant;
  l.PrecioUnit = rv.PrecioUnitario;
  // Both discounts are per unit and are added: 1.50 and 0.50 send 2.00.
  l.DescuentoUnitario = rv.Descuento + rv.DescuentoPrP;
  l.Exento = rv.Exento;
  l.SoloDescripcionCompleta = c.ObligarDescripcionCompleta || rv.EsDescripcionAlternativa;
  return l;
}

RutinaVentaFamilia::LineasDocumento RutinaVentaFamilia::Lineas(const PedidoImpresionFiscal& p, EstiloSeriales e,
                                                               const CompletarLinea& completar) {
  LineasDocumento d;
  for (const RenglonVentaFiscal& rv : p.Venta.Renglones) {
    // A removed row is left out of both vectors, which keeps lineas[i] and items[i] on the same
    // row; PasarLineas relies on that pairing. Three rows with the second removed give two lines,
    // reported as 1 of 2 and 2 of 2.
    if (rv.Quitado) continue;
    LineaDocumentoFiscal l = Linea(p, rv, e);
    // An empty std::function throws when called, and the default argument is an empty one, hence
    // the test.
    if (completar) completar(l, rv);
    d.lineas.push_back(l);
    d.items.push_back(rv.idItem);
  }
  return d;
}

void RutinaVentaFamilia::AgregarUnidadYVariantes(LineaDocumentoFiscal& l, const RenglonVentaFiscal& rv,
                                                 QChar separador) {
  // The separator goes in only between two texts: serial "A1" and variants "Rojo" with a blank
  // give "A1 Rojo", but without serials just "Rojo". It must run after TextoExtra holds the
  // serials, as Linea leaves it.
  if (!l.TextoExtra.isEmpty() && !rv.ResumenVariantes.isEmpty()) l.TextoExtra += separador;
  l.TextoExtra += rv.ResumenVariantes;
  l.Cantidad = Absoluto(l.Cantidad);
  l.AbreviaturaUnidad = rv.Abreviatura;
  l.CodigoItem = rv.idItem;
}

void RutinaVentaFamilia::LeerFecha(ResultadoImpresionFiscal& r) {
  QDateTime f;
  r.FechaObtenida = d_.FechaObtenida(f);
  // The date in the result is left untouched when the driver gives none, so FechaObtenida has to
  // be looked at before Fecha.
  if (r.FechaObtenida) r.Fecha = f;
}

bool RutinaVentaFamilia::Preparado(const EncabezadoDocumentoFiscal& h, const std::vector<LineaDocumentoFiscal>& lineas,
                                   const PagosFiscales& pagos, const Monto& porcentaje, ResultadoImpresionFiscal& r) {
  if (CamposAdmitidos(h, lineas, pagos, porcentaje)) return true;
  // The same figures would be refused again, so the caller is told not to retry.
  r.PuedeReintentar = false;
  return false;
}

bool RutinaVentaFamilia::IniciarDocumento() {
  Log(QStringLiteral("Iniciar Documento Fiscal"));
  // Run through Paso, so an opening whose reply was lost can be sent again before it counts as
  // failed.
  if (!Paso([&] { return d_.AbrirCF(); })) {
    LogErrorImpresora();
    return false;
  }
  LogOK();
  return true;
}

void RutinaVentaFamilia::CopiarCapacidades(ResultadoImpresionFiscal& r) {
  r.CorrelativoAutomaticoFactura = d_.CorrelativoAutomaticoFactura();
  r.CorrelativoAutomaticoNC = d_.CorrelativoAutomaticoNC();
  r.MismoCorrelativoParaFacturaYNDC = d_.MismoCorrelativoParaFacturaYNDC();
}

bool RutinaVentaFamilia::CamposAdmitidos(const EncabezadoDocumentoFiscal& h,
                                         const std::vector<LineaDocumentoFiscal>& lineas, const PagosFiscales& pagos,
                                         const Monto& porcentaje) {
  // The check is optional for a driver: one that does not implement the interface lets the
  // document through here, and its figures are not checked at this point.
  auto* v = dynamic_cast<IVerificacionCamposFiscales*>(&d_);
  if (!v || v->VerificarCampos(h, lineas, pagos, porcentaje)) return true;
  Log(Cadena(kCadenaCamposExcedidos,
             "Verificar montos del documento: una cifra no cabe en los campos de la impresora fiscal. "
             "El documento no se envió."));
  LogErrorImpresora();
  return false;
}

bool RutinaVentaFamilia::AbrirPuerto(const QString& texto) {
  Log(texto);
  // Opening the port does not go through Paso, and a failure logs the plain error without the
  // printer's status texts.
  if (!d_.LoopAbrirPuerto(false)) {
    LogError();
    return false;
  }
  LogOK();
  return true;
}

bool RutinaVentaFamilia::Totalizar(bool dev, qint32 directo, const PagosFiscales& pagos, const Monto& porcentaje,
                                   const QString& notas, const Monto& montoDescuento) {
  // A driver without this interface gets the plain Totalizar, and the notes and discount amount
  // are dropped without a log line. A caller that needs them printed cannot tell from the return
  // value.
  if (auto* t = dynamic_cast<ITotalizarConNotas*>(&d_))
    return Paso([&] { return t->TotalizarConNotas(dev, directo, pagos, porcentaje, notas, montoDescuento); });
  return Paso([&] { return d_.Totalizar(dev, directo, pagos, porcentaje); });
}

// The items serve only the log but are indexed alongside the lines, so there must be at least as
// many. When a line is refused, the earlier ones have already gone to the printer and the document
// is left open for the caller to deal with.
bool RutinaVentaFamilia::PasarLineas(const std::vector<LineaDocumentoFiscal>& lineas,
                                     const std::vector<QString>& items) {
  const int total = static_cast<int>(lineas.size());
  for (int i = 0; i < total; ++i) {
    Log(QStringLiteral("Agregar Item ") + items[static_cast<size_t>(i)]);
    if (!Paso([&] { return d_.PasarLinea(lineas[static_cast<size_t>(i)]); })) {
      LogErrorImpresora();
      return false;
    }
    LogOK();
    // Progress counts accepted lines, so it is reported after the driver takes the line and
    // reaches total only when all have gone.
    e_.Progreso(i + 1, total);
  }
  return true;
}

void RutinaVentaFamilia::LeerUltimaTransaccion(ResultadoImpresionFiscal& r, bool dev, bool ncPropio) {
  Log(QStringLiteral("Obtener Datos de Ultima Transacción"));
  if (Paso([&] { return d_.LeerInfo(); })) {
    r.NumeroCFObtenido = true;
    // For a credit note with counters CF 120 and NC 7, ncPropio gives 7; without it the single
    // counter is read and gives 120.
    r.NumeroCF = dev && ncPropio ? d_.NumeroNC() : d_.NumeroCF();
    r.NumeroCFDia = d_.NumeroCFDia();
    r.UltimoZ = d_.UltimoZLeido();
    r.NumeroSerialImpresora = d_.SerialImpresora();
    LogOK();
  } else {
    // The number is unknown: -1 makes the caller ask for it.
    r.NumeroSerialImpresora = QStringLiteral("IF");
    r.NumeroCF = -1;
    r.NumeroCFDia = 0;
    r.UltimoZ = -1;
    LogErrorImpresora();
  }
}
