/*
 * Checks a document typed by its totals, turns it into a posting request and hands that to the
 * posting engine. Guardar sets the order: Verificar must pass first, because Solicitud repeats
 * none of its checks and needs the affected sale it found. The request carries a callback that the
 * engine runs inside its transaction, once the sale has its number, to write the base adjustments
 * and then the document row. Credit notes are checked with positive amounts and change sign only
 * while the request is built.
 */
#include "backoffice/GuardadoDocumentoPorTotales.h"

#include <QVariant>

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "documentos/RegistroDocumentosVenta.h"
#include "documentos/SolicitudDocumentoVenta.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

// Options for the reads in Verificar, which reports a failed query through its own motivo instead
// of a separate error notice.
OpcionesRs silencio() {
  OpcionesRs o;
  o.avisarError = false;
  return o;
}

}  // namespace

// Gives 0 for whatever is not a usable number, so callers need a single test: " 0012 " gives 12,
// while "", "0", "12a" and "2147483648" give 0, the last because it does not fit in 32 bits.
qint32 GuardadoDocumentoPorTotales::NumeroEntero(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return 0;
  // toInt would accept a leading sign, so "+5" has to be stopped here.
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
  bool ok = false;
  const qint32 n = t.toInt(&ok);
  return ok && n > 0 ? n : 0;
}

// Without an override the current context is read at each call, so Verificar and Solicitud each
// take their own.
ContextoAjusteSistema GuardadoDocumentoPorTotales::contexto() const {
  return Contexto ? *Contexto : ContextoAjusteSistema::Actual();
}

bool GuardadoDocumentoPorTotales::Verificar(const DocumentoPorTotales& d, qint32& idVentaAfectada,
                                            QString& motivo) const {
  // Stays 0 for an invoice and for each failed check; only a note whose invoice was found changes
  // it.
  idVentaAfectada = 0;
  const QString cliente = d.idCliente.trimmed();
  if (cliente.isEmpty()) {
    motivo = QStringLiteral("Debe indicar el cliente del documento.");
    return false;
  }
  // The code box may have been left without Enter: the customer is looked
  // up here, whatever the window checked.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ?"), {cliente},
                        silencio())) {
    motivo = QStringLiteral("No se pudo leer el cliente.");
    return false;
  }
  if (rs.Eof()) {
    motivo = QStringLiteral("El cliente ") + cliente + QStringLiteral(" no está registrado.");
    return false;
  }
  if (d.TipoDocumento != DocumentoPorTotales::Factura && d.TipoDocumento != DocumentoPorTotales::NotaDebito &&
      d.TipoDocumento != DocumentoPorTotales::NotaCredito) {
    motivo = QStringLiteral("Tipo de documento no válido.");
    return false;
  }
  if (NumeroEntero(d.Numero) == 0) {
    motivo = QStringLiteral("Debe introducir el número del documento (mayor que 0).");
    return false;
  }
  if (d.DiasVencimiento < 0) {
    motivo = QStringLiteral("Los días de vencimiento no pueden ser negativos.");
    return false;
  }
  // On credit the date itself is required, since it becomes the sale's Vencimiento; the number of
  // days does not replace it.
  if (d.ACredito() && !d.FechaVencimiento.isValid()) {
    motivo = QStringLiteral("Debe indicar la fecha de vencimiento.");
    return false;
  }
  // Tested here so that a null tax object in Guardar can only mean that the change of sign failed.
  if (!d.Impuestos) {
    motivo = QStringLiteral("Los impuestos del documento no fueron calculados.");
    return false;
  }
  const Monto calculado = d.Totales.TotalCalculado();
  // The comparison is exact and the total must be above 0, for credit notes too. Exempt 10, base
  // 100 and tax 16 need a total of 126; 126.01 is refused.
  if (d.Totales.Total <= Monto() || d.Totales.Total != calculado) {
    motivo = QStringLiteral("El total general (") + d.Totales.Total.toString() +
             QStringLiteral(") no coincide con la suma de exento, bases, impuestos y ajustes (") + calculado.toString() +
             QStringLiteral(").");
    return false;
  }
  if (d.EsNota()) {
    const qint32 factura = NumeroEntero(d.FacturaAfectada);
    if (factura == 0) {
      motivo = QStringLiteral("Una nota de crédito o débito requiere el número de la factura afectada.");
      return false;
    }
    const ContextoAjusteSistema c = contexto();
    clsRecordset f;
    // The invoice must belong to the same customer, company and branch and not be annulled. If
    // several sales carry the number, the descending order makes the first row the one with the
    // highest idVenta.
    if (!db_.AbrirRsParam(f,
                          QStringLiteral("SELECT D.idVenta FROM Documentos D INNER JOIN Ventas V ON V.idVenta = D.idVenta "
                                         "WHERE D.Tipo = 0 AND D.Numero = ? AND V.idCompania = ? AND "
                                         "V.idSedeCompania = ? AND V.idCliente = ? AND V.Anulado = 0 "
                                         "ORDER BY D.idVenta DESC"),
                          {factura, c.Compania, c.Sede, cliente}, silencio())) {
      motivo = QStringLiteral("No se pudo leer la factura afectada.");
      return false;
    }
    if (f.Eof()) {
      motivo = QStringLiteral("La factura afectada ") + QString::number(factura) +
               QStringLiteral(" no existe para este cliente en esta sede.");
      return false;
    }
    idVentaAfectada = f.Valor(0).toInt();
  }
  return true;
}

// Expects a document that Verificar accepted. ImpuestosDocumento can still come back null when the
// taxes of a credit note cannot change sign, so the caller must test it before posting.
SolicitudPosteoVenta GuardadoDocumentoPorTotales::Solicitud(const DocumentoPorTotales& d,
                                                            qint32 idVentaAfectada) const {
  SolicitudPosteoVenta s;
  s.EsNueva = true;
  s.Contado = !d.ACredito();
  // -1 marks a cash sale, which keeps it apart from a credit sale agreed at 0 days.
  s.DiasCreditoAcordados = d.ACredito() ? d.DiasVencimiento : -1;
  // A credit note gives back: it is stored as every return is, with its
  // totals and tax rows below 0, so the account credits the customer and
  // the cash box pays out instead of charging. The window shows and checks
  // the amounts as printed, all of them positive.
  const bool credito = d.TipoDocumento == DocumentoPorTotales::NotaCredito;
  s.ImpuestosDocumento = credito ? ImpuestosConSigno(d) : d.Impuestos;
  EncabezadoVenta& e = s.Encabezado;
  e.idCliente = d.idCliente.trimmed();
  e.idUsuario = QStringLiteral("DEF");
  e.CotizarEn = 0;
  e.Borrador = false;
  e.FactorDeCambioUtilizado = Monto(1);
  e.ModoMostrarDivisa = 0;
  e.OtroDescuento = Monto();
  e.PuntoDeVenta = false;
  e.DocumentoCompra = d.DocumentoCompra;
  e.EsNota = true;
  const ContextoAjusteSistema c = contexto();
  e.RealizadoPor = (c.Usuario.isEmpty() ? UsuarioActual::nombre() : c.Usuario).toUpper();
  e.Notas = d.Descripcion;
  e.idVentaAfectada = idVentaAfectada;
  e.VentaACredito = d.ACredito();
  e.Vencimiento = d.ACredito() ? d.FechaVencimiento : QDateTime();
  const TotalesDocumentoPorTotales t = credito ? ConSigno(d.Totales) : d.Totales;
  // SubTotal is what remains after the taxes, so it includes exempt amounts and adjustments: a
  // total of 126 with 16 of tax leaves 110. For a credit note the same figures are -126, -16 and
  // -110.
  Monto impuestos;
  for (int i = 0; i < TotalesDocumentoPorTotales::kClases; ++i) impuestos += t.Impuesto[i];
  e.Impuestos = impuestos;
  e.GranTotal = t.Total;
  e.SubTotal = t.Total - impuestos;
  e.DocumentoPreestablecido = true;
  e.TipoDocumentoPreestablecido = d.TipoDocumento;
  DatosDocumento& doc = e.DatosDocumentoPreestablecido;
  doc.Fecha = d.FechaDocumento;
  // Going through NumeroEntero normalizes the typed text, so "0012" is stored as "12".
  doc.Numero = QString::number(NumeroEntero(d.Numero));
  doc.NumeroControl = QString::number(NumeroEntero(d.NumeroControl));
  // The dash is added only to a prefix that exists; an empty one must not become a lone "-".
  doc.PrefijoNumeroControl = d.PrefijoControl.isEmpty() ? QString() : d.PrefijoControl + QLatin1Char('-');
  // The control number is optional, unlike the document number: blank or unreadable text gives 0
  // and counts as having none.
  doc.TieneControl = NumeroEntero(d.NumeroControl) != 0;

  // The document row is written by the posting's own transaction.
  const auto alPaso = AlPaso;
  // Captures copies, not this object or the document, so it does not depend on their lifetime or
  // on later changes to AlPaso. It writes through the db it receives, to stay in the posting's
  // transaction, and takes idVenta from g because the number did not exist when the request was
  // built.
  s.DentroDeLaTransaccion = [alPaso, c, t](clsDB& db, const EncabezadoVenta& g, QString& motivo) {
    // The bases as the printed document shows them: each class's
    // adjustment goes with its tax row.
    for (int i = 0; i < TotalesDocumentoPorTotales::kClases; ++i) {
      // A class without an adjustment is skipped, so AlPaso is called with Redondeo once per
      // adjusted class. A base of 100 adjusted by 0.01 is stored as 100.01, or as -100.01 on a
      // credit note.
      if (t.RedondeoBase[i].esCero()) continue;
      if ((alPaso && !alPaso(Paso::Redondeo)) ||
          !AlmacenImpuestos::EstablecerRedondeo(db, AlmacenImpuestos::kVenta, g.idVenta, t.Alicuota[i],
                                                t.BaseImponible[i] + t.RedondeoBase[i], Monto())) {
        motivo = QStringLiteral("No se pudo guardar el redondeo de la base imponible.");
        return false;
      }
    }
    if (alPaso && !alPaso(Paso::Documento)) {
      motivo = QStringLiteral("No se pudo registrar el documento de la venta.");
      return false;
    }
    // Read from the header the engine passes in, where the numbers were already normalized above.
    const DatosDocumento& x = g.DatosDocumentoPreestablecido;
    SolicitudDocumentoVenta sd;
    sd.idVenta = g.idVenta;
    sd.Tipo = g.TipoDocumentoPreestablecido;
    sd.idCompania = c.Compania;
    sd.idSedeCompania = c.Sede;
    // The number typed from the printed document: no series moves.
    sd.NumeroFiscal = x.Numero.toInt();
    sd.Fecha = x.Fecha;
    sd.NumeroControl = x.NumeroControl.toInt();
    sd.PrefijoNumeroControl = x.PrefijoNumeroControl;
    sd.Preparada = true;
    DocumentoVentaRegistrado r;
    // The outcome and motivo of the registration become those of the callback, so a refused number
    // fails the whole posting.
    return RegistroDocumentosVenta(db).Registrar(sd, r, motivo);
  };
  return s;
}

// Starts from a full copy so that the rates keep their sign: a base of -100 at 16 still matches a
// tax of -16, and the total remains the sum of its parts.
TotalesDocumentoPorTotales GuardadoDocumentoPorTotales::ConSigno(const TotalesDocumentoPorTotales& t) {
  TotalesDocumentoPorTotales n = t;
  n.Exento = -t.Exento;
  for (int i = 0; i < TotalesDocumentoPorTotales::kClases; ++i) {
    n.BaseImponible[i] = -t.BaseImponible[i];
    n.Impuesto[i] = -t.Impuesto[i];
    n.Retencion[i] = -t.Retencion[i];
    n.RedondeoBase[i] = -t.RedondeoBase[i];
  }
  n.Total = -t.Total;
  n.OtroMonto = -t.OtroMonto;
  return n;
}

std::shared_ptr<const clsImpuesto> GuardadoDocumentoPorTotales::ImpuestosConSigno(const DocumentoPorTotales& d) {
  if (!d.Impuestos) return {};
  // Works on a copy because the window still shows the document's own taxes as positive amounts.
  auto m = std::make_shared<clsImpuesto>(*d.Impuestos);
  // The bases, exempt amounts and taxes change sign; the withholding is
  // worked out again from the taxes so it follows them.
  if (!m->InvertirSigno()) return {};
  m->RefrescarEsquemaRetencionCache();
  return m;
}

// When a check fails the result goes back with only Motivo filled in, and the posting engine is
// not called.
ResultadoPosteoVenta GuardadoDocumentoPorTotales::Guardar(const DocumentoPorTotales& d, IVentanaVenta* ventana) {
  ResultadoPosteoVenta r;
  qint32 afectada = 0;
  if (!Verificar(d, afectada, r.Motivo)) return r;
  const SolicitudPosteoVenta s = Solicitud(d, afectada);
  // Verificar has already ruled out missing taxes, so null here means InvertirSigno failed;
  // stopping now keeps a credit note from being posted without its taxes.
  if (!s.ImpuestosDocumento) {
    r.Motivo = QStringLiteral("Monto fuera de rango");
    return r;
  }
  return posteo_.GuardarVenta(s, ventana);
}
