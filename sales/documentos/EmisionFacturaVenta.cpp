/*
 * Decides whether a stored sale may be invoiced now and hands it to one of the two issuing routes.
 * EmitirFacturaVenta looks for an earlier document, then checks the user's right, then asks; the
 * first refusal ends the call with false. Only after that are the routes resolved, with an enabled
 * fiscal printer taking precedence over the report. The SQL in this code only reads; numbering and
 * storing the document belong to the route.
 */
#include "documentos/EmisionFacturaVenta.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "companias/FormatoNumeroDocumento.h"
#include "comunes/PermisosDocumentoVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "documentos/SolicitudDocumentoVenta.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"
#include "seguridad/Seguridad.h"

namespace {
// The common library's default date mask, as the warnings show dates.
const QString kMascaraFecha = QStringLiteral("dd-mmm-yy Hh:Nn");

// Options for a read whose failure is answered by the return value alone, with the database
// object's own message turned off.
OpcionesRs Callado() {
  OpcionesRs o;
  o.avisarError = false;
  return o;
}
}  // namespace

// True means "do not go on", which covers both a document found and a read that failed: a sale
// whose documents are unknown is not issued a second time.
bool EmisionFacturaVenta::YaEmitida(qint32 idVenta) {
  clsRecordset rs;
  // The database object tells its own error; the issue just does not go on.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idFactura, Numero, PrefijoNumero, Fecha FROM Documentos "
                                       "WHERE idVenta = ? AND (Tipo = ? OR Tipo = ?) ORDER BY idFactura"),
                        {idVenta, static_cast<qint32>(SolicitudDocumentoVenta::Factura),
                         static_cast<qint32>(SolicitudDocumentoVenta::NotaCredito)}))
    return true;
  if (rs.Eof()) return false;
  // The rows come ordered by idFactura, so with several documents the message names the one with
  // the lowest key.
  const QVariant fecha = rs.Valor(QStringLiteral("Fecha"));
  ServicioMensajes::MsgBox(QStringLiteral("Ya se emitió una factura bajo el número ") +
                               FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")),
                                                             rs.Texto(QStringLiteral("Numero"))) +
                               QStringLiteral(" el día ") +
                               (fecha.isNull() ? QString() : FormatoValores::formatear(fecha.toDateTime(), kMascaraFecha)),
                           vb::Exclamation, Seguridad::NombreProducto());
  return true;
}

bool EmisionFacturaVenta::Permitida(qint32 idVenta) {
  // The kind issued is the sale's own: a credit note for a total below 0.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = ?"), {idVenta}, Callado()) ||
      rs.Eof())
    return false;
  // A total that does not convert to an amount counts as an invoice. A total of -50 asks for the
  // credit note's right; 0 and 50 ask for the invoice's.
  const auto total = Monto::desdeVariant(rs.Valor(QStringLiteral("GranTotal")));
  const qint32 tipo = total && *total < Monto() ? SolicitudDocumentoVenta::NotaCredito : SolicitudDocumentoVenta::Factura;
  return PermisosDocumentoVenta(db_).PermisoEmitirFactura(tipo, idVenta);
}

bool EmisionFacturaVenta::EmitirFacturaVenta(qint32 idVenta, std::shared_ptr<clsRenglonFactura>* renglones,
                                             bool verificarEmitida, bool preguntar, bool puntoDeVenta) {
  bool emitir = true;
  if (verificarEmitida && YaEmitida(idVenta)) emitir = false;
  if (!emitir) return false;
  // Before the question: asking to issue what may not be issued is useless.
  if (!Permitida(idVenta)) return false;
  if (preguntar &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Desea emitir la factura ahora?"), vb::YesNo | vb::Question,
                               Seguridad::NombreProducto()) != vb::Yes)
    return false;

  // Resolved at each call when none was injected, so routes installed after this object was built
  // are still found.
  const std::shared_ptr<IRutasEmisionFactura> rutas =
      rutas_ ? rutas_ : RegistroServicios::obtener<IRutasEmisionFactura>();
  // The fiscal route returns here, before the reset below, so the caller's lines stay held on this
  // path.
  if (rutas->ImpresoraFiscalHabilitada()) return rutas->ImprimirVentaFiscal(idVenta);
  const bool ok =
      puntoDeVenta ? rutas->ImprimirDocumentoReporte(idVenta, SolicitudDocumentoVenta::Factura,
                                                     {.EsPuntoDeVenta = true, .Confirmar = true})
                   : rutas->ImprimirFacturaReporte(idVenta, SolicitudDocumentoVenta::Factura);
  // Runs whether or not the report printed; the caller must not count on its lines after a false
  // result either.
  if (renglones) renglones->reset();
  return ok;
}
