/*
 * Prints the vouchers of one payment on account and invoices the sales that payment settled.
 * ReciboPago drives the printing: it reads the party through DatosReciboPago, prints the receipt,
 * then the withholding voucher and the cheque vouchers when asked, each through reporte, which
 * first checks that the report service is available. The invoicing is a separate path:
 * VentasFiniquitadas picks the sales and FacturarVentasFiniquitadas passes each one to the
 * facturar_ callback. Both paths start from the payment's stored rows, so the payment and its
 * detail must be written before either is called.
 */
#include "cuentas/ComprobantesPagoCuenta.h"

#include <QVariant>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "documentos/EmisionFacturaVenta.h"
#include "numeros/Monto.h"

ComprobantesPagoCuenta::ComprobantesPagoCuenta(clsDB& db, std::shared_ptr<IServicioReportes> reportes,
                                               std::function<bool(qint32)> facturar)
    : db_(db), reportes_(std::move(reportes)), facturar_(std::move(facturar)) {
  if (!reportes_) reportes_ = RegistroServicios::obtener<IServicioReportes>();
  // The default callback captures this object and uses its db_, so it is valid only as long as
  // this very object lives; a copy of the object would still call through the original.
  if (!facturar_)
    facturar_ = [this](qint32 idVenta) {
      return EmisionFacturaVenta(db_).EmitirFacturaVenta(idVenta, nullptr, true, true);
    };
}

bool ComprobantesPagoCuenta::disponible() {
  if (reportes_->Disponible()) return true;
  // The notice is given once per object: a receipt with a withholding voucher and three cheques
  // passes here several times, and avisado_ keeps the later calls silent.
  if (!avisado_) ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de comprobantes"));
  avisado_ = true;
  return false;
}

bool ComprobantesPagoCuenta::reporte(qint16 numero, const QString& titulo, const ParametrosReporte& parametros) {
  if (!disponible()) return false;
  IServicioReportes::Solicitud s;
  s.Numero = numero;
  s.Titulo = titulo;
  s.VistaPrevia = true;
  s.Parametros = parametros;
  return reportes_->Reporte(s);
}

std::optional<ComprobantesPagoCuenta::DatosRecibo> ComprobantesPagoCuenta::DatosReciboPago(qint32 idPagoCuenta) {
  DatosRecibo d;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT M.idCuenta, M.idCliente, M.idProveedor FROM MovimientoCuenta AS M INNER "
                                       "JOIN PagosCuenta_Detalle AS PD ON M.idMovimientoCuenta = PD.idMovimientoCuenta "
                                       "WHERE PD.idPagoCuenta = ? ORDER BY PD.idPagosCuenta_Detalle"),
                        {idPagoCuenta}))
    return std::nullopt;
  // A payment without detail rows gives an engaged but empty result, which the caller can tell
  // from the nullopt of a failed query.
  if (rs.Eof()) return d;
  // The code is trimmed and upper-cased before it is compared, so padding or lower case in the
  // stored value does not lose the title.
  const QString cuenta = rs.Texto(QStringLiteral("idCuenta")).trimmed().toUpper();
  QString sql;
  QString codigo;
  if (cuenta == QLatin1String("CXCOBRAR")) {
    d.Titulo = QStringLiteral("Cuentas por Cobrar");
    d.Etiqueta = QStringLiteral("Cliente:");
    sql = QStringLiteral("SELECT Descripcion AS cpoD FROM Clientes WHERE idCliente = ?");
    codigo = rs.Texto(QStringLiteral("idCliente"));
  } else if (cuenta == QLatin1String("CXPAGAR")) {
    d.Titulo = QStringLiteral("Cuentas por Pagar");
    d.Etiqueta = QStringLiteral("Acreedor:");
    sql = QStringLiteral("SELECT Descripcion AS cpoD FROM Proveedores WHERE idProveedor = ?");
    codigo = rs.Texto(QStringLiteral("idProveedor"));
  } else {
    // Any other account, staff included, prints without title, label or name.
    return d;
  }
  clsRecordset n;
  // A party that cannot be read leaves only Nombre empty; the title and label already chosen are
  // kept.
  if (db_.AbrirRsParam(n, sql, {codigo}) && !n.Eof()) d.Nombre = n.Texto(QStringLiteral("cpoD"));
  return d;
}

bool ComprobantesPagoCuenta::ReciboPago(qint32 idPagoCuenta, bool retencionISLR, bool cheques) {
  if (!disponible()) return false;
  const std::optional<DatosRecibo> d = DatosReciboPago(idPagoCuenta);
  // A failed lookup does not stop the receipt: it prints with an empty label and name, since the
  // report itself is driven by idPagoCuenta.
  const DatosRecibo datos = d.value_or(DatosRecibo{});
  ParametrosReporte recibo;
  recibo.Entero(QStringLiteral("idPagoCuenta"), idPagoCuenta);
  recibo.TextoMostrado(QStringLiteral("Etiqueta"), datos.Etiqueta);
  recibo.TextoMostrado(QStringLiteral("Nombre"), datos.Nombre);
  bool alguno = reporte(kReporteRecibo, QStringLiteral("Comprobante / Recibo de Pago\r\n") + datos.Titulo, recibo);
  if (retencionISLR) {
    clsRecordset rs;
    // One row is enough here, as the query only tests whether the payment has a withholding that
    // names a supplier. Without one the voucher is skipped even when it was asked for.
    const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
        1, QStringLiteral("SELECT idPagoCuenta FROM PagosCuentaRetenciones WHERE idPagoCuenta = ? AND idProveedor IS "
                          "NOT NULL"));
    if (db_.AbrirRsParam(rs, sql, {idPagoCuenta}) && !rs.Eof()) {
      ParametrosReporte retencion;
      retencion.Entero(QStringLiteral("idPagoCuenta"), idPagoCuenta);
      // reporte stands to the left of the || so that it runs even when the receipt has already
      // printed; with alguno first, short-circuiting would skip the voucher. The cheques below
      // follow the same order.
      alguno = reporte(kReporteRetencion, QStringLiteral("COMPROBANTE DE RETENCIÓN IMPUESTO SOBRE LA RENTA"), retencion) ||
               alguno;
    }
  }
  if (cheques) alguno = ImprimirComprobantesCheque(idPagoCuenta) > 0 || alguno;
  return alguno;
}

int ComprobantesPagoCuenta::ImprimirComprobantesCheque(qint32 idPagoCuenta) {
  // Without the banks installed no payment has cheques.
  if (!db_.ExisteTabla(QStringLiteral("MovimientoBancos"))) return 0;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idMovimiento FROM MovimientoBancos WHERE idPagoCuenta = ? AND "
                                       "idOperacionBanco = ? ORDER BY idMovimiento"),
                        {idPagoCuenta, QStringLiteral("CHQ")}))
    return 0;
  // The ids are gathered first and printed afterwards, so no report runs halfway through reading
  // the recordset.
  std::vector<qint32> cheques;
  for (; !rs.Eof(); rs.MoveNext()) cheques.push_back(rs.Entero(QStringLiteral("idMovimiento")));
  int impresos = 0;
  for (qint32 id : cheques) {
    ParametrosReporte cheque;
    cheque.Entero(QStringLiteral("idMovimiento"), id);
    // A voucher that fails is just not counted and the loop goes on: three cheques with one
    // failure return 2.
    if (reporte(kReporteCheque, QStringLiteral("Comprobante de Cheque"), cheque)) ++impresos;
  }
  return impresos;
}

std::vector<qint32> ComprobantesPagoCuenta::VentasFiniquitadas(qint32 idPagoCuenta) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  std::vector<qint32> ventas;
  clsRecordset rs;
  // Settled in full is decided here on the exact amounts, not by the
  // engine's arithmetic.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT V.idVenta AS CodVenta, MC.Monto, MC.Cancelado FROM PagosCuenta_Detalle PCD INNER JOIN "
                         "MovimientoCuenta MC ON (PCD.idMovimientoCuenta = MC.idMovimientoCuenta AND "
                         "MC.idOrigenMovimientoCuenta = ? AND MC.FacturarAlFiniquitarPago = ") +
              s.sTrue() +
              QStringLiteral(") INNER JOIN Ventas V ON (MC.CodigoOrigen = V.idVenta AND V.VentaRealizada = ") +
              s.sTrue() + QStringLiteral(" AND V.Anulado = ") + s.sFalse() +
              QStringLiteral(") WHERE PCD.idPagoCuenta = ? ORDER BY V.idVenta"),
          {QStringLiteral("VENTA"), idPagoCuenta}))
    return ventas;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Monto and Cancelado carry opposite signs, so a settled movement adds up to exactly zero:
    // 150.00 and -150.00 pass, while 150.00 and -149.99 leave 0.01 and the sale is skipped.
    if (rs.MontoCampo(QStringLiteral("Monto")) + rs.MontoCampo(QStringLiteral("Cancelado")) != Monto()) continue;
    const qint32 v = rs.Entero(QStringLiteral("CodVenta"));
    // A sale can come back in several rows when several detail lines or movements lead to it.
    // ORDER BY V.idVenta puts the repeats together, so comparing with the last one kept is enough:
    // 7, 7, 9 gives 7, 9.
    if (ventas.empty() || ventas.back() != v) ventas.push_back(v);
  }
  return ventas;
}

int ComprobantesPagoCuenta::FacturarVentasFiniquitadas(qint32 idPagoCuenta) {
  int emitidas = 0;
  // The list is complete before the first invoice is issued, and a sale that is not invoiced does
  // not stop the ones after it.
  for (qint32 idVenta : VentasFiniquitadas(idPagoCuenta))
    if (facturar_(idVenta)) ++emitidas;
  return emitidas;
}
