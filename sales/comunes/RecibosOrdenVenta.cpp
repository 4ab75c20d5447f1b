/*
 * Finds the open receipts that already paid the order lines a sale invoices. The ids from
 * LineasCompletas go into Abiertos, whose result feeds Total for the amount and Movimientos for
 * the ids to spend. The code reads and words messages but writes nothing to the database.
 */
#include "comunes/RecibosOrdenVenta.h"

#include <QStringList>
#include <QVariant>

#include <algorithm>

#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "lineas/LineaVenta.h"

namespace {
QString enMonedaRecibo(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }
}  // namespace

std::vector<qint32> RecibosOrdenVenta::LineasCompletas(const std::vector<LineaVenta>& lineas) {
  std::vector<qint32> r;
  for (const LineaVenta& l : lineas) {
    // Removed lines, lines without an order and lines that bill one particular instalment are
    // skipped; an idCuota of -1 is what marks a line billed whole.
    if (l.Quitado || l.InfoCuota.idOrden <= 0 || l.InfoCuota.idCuota != -1) continue;
    const qint32 id = l.InfoCuota.Linea.idOrdenServicioDetalle;
    // Several sale lines can point to the same order line, so its id is kept once, in the order
    // first met.
    if (id > 0 && std::find(r.begin(), r.end(), id) == r.end()) r.push_back(id);
  }
  return r;
}

std::optional<std::vector<RecibosOrdenVenta::Recibo>> RecibosOrdenVenta::Abiertos(
    const QString& idCliente, const std::vector<qint32>& lineasOrden) {
  std::vector<Recibo> r;
  // An empty list means there is nothing to apply, which callers can tell apart from the nullopt
  // of a failed query. Leaving here also avoids an empty IN list, which standard SQL does not
  // accept.
  if (lineasOrden.empty() || idCliente.trimmed().isEmpty()) return r;
  QStringList marcas;
  // The values must follow the order of the placeholders: customer, Valido 1, Anulado 0, then the
  // line ids. Two lines make "?, ?" and five values.
  QVariantList valores{idCliente, 1, 0};
  for (qint32 id : lineasOrden) {
    marcas << QStringLiteral("?");
    valores << id;
  }
  clsRecordset rs;
  // The subquery returns a receipt once even when it is linked to several instalments; a join
  // would repeat it and Total would count it twice.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT M.idMovimientoCuenta, M.Monto, M.Cancelado FROM MovimientoCuenta M "
                                       "WHERE M.idCuenta = 'CXCOBRAR' AND M.idCliente = ? AND M.Valido = ? AND "
                                       "M.Anulado = ? AND M.idMovimientoCuenta IN (SELECT C.idMovimientoCuenta FROM "
                                       "OrdenServiciosDetalleCuotas C WHERE C.idOrdenServicioDetalle IN (") +
                            marcas.join(QStringLiteral(", ")) +
                            QStringLiteral(")) ORDER BY M.idMovimientoCuenta"),
                        valores, {.avisarError = false}))
    return std::nullopt;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Cancelado carries the opposite sign, so it is added: 100 and -40 leave 60 open, while 100
    // and -100 leave 0 and the receipt is dropped.
    const Monto abierto = rs.MontoCampo(QStringLiteral("Monto")) + rs.MontoCampo(QStringLiteral("Cancelado"));
    if (Monto() < abierto) r.push_back({rs.Entero(QStringLiteral("idMovimientoCuenta")), abierto});
  }
  return r;
}

Monto RecibosOrdenVenta::Total(const std::vector<Recibo>& recibos) {
  Monto t;
  for (const Recibo& x : recibos) t += x.abierto;
  return t;
}

std::vector<qint32> RecibosOrdenVenta::Movimientos(const std::vector<Recibo>& recibos) {
  std::vector<qint32> r;
  for (const Recibo& x : recibos) r.push_back(x.idMovimientoCuenta);
  return r;
}

QString RecibosOrdenVenta::TextoAplicados(const Monto& aplicado, const Monto& restante) {
  // The minus sign is part of the text, so aplicado is passed as a positive amount.
  return QStringLiteral("El cliente ya pagó parte de esta orden de servicio con recibos: se aplican a esta factura.") +
         QStringLiteral("\r\n\r\nRecibos aplicados: -") + enMonedaRecibo(aplicado) +
         QStringLiteral("\r\nTotal Restante por Pagar: ") + enMonedaRecibo(restante);
}

QString RecibosOrdenVenta::TextoYaNoAlcanzan() {
  return QStringLiteral(
      "Los recibos de la orden de servicio ya no alcanzan para lo que se rebajó de la factura: otra estación pudo "
      "haberlos usado mientras tanto. Intente de nuevo.");
}
