/*
 * Reads a posted purchase with its payable rows and writes a corrected header back in one
 * transaction. Leer collects the RWVS stamps of the purchase and of its CXPAGAR movements. Guardar
 * takes that reading, checks the texts with Revisar before opening the transaction, and updates a
 * row only while its stamp is still the one read. The steps ask paso first, so the AlPaso hook can
 * stop the work at a chosen point, and a failure at any of them undoes the whole correction.
 */
#include "compras/CorreccionEncabezadoCompra.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "compras/PosteoCompra.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/SaldosCuentasLibro.h"

namespace {

QVariant textoONulo(const QString& t) {
  // Blank text is stored as NULL, typed as a string for the binding: "  " gives NULL and " A1 "
  // gives "A1".
  const QString v = t.trimmed();
  return v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v);
}
// A date without its time.
QVariant dia(const QDateTime& f) {
  return f.isValid() ? QVariant(QDateTime(f.date(), QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
}
// A lot of 0 or less means there is none, and is stored as NULL.
QVariant loteONulo(qint32 lote) { return lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)); }

}  // namespace

CorreccionEncabezadoCompra::CorreccionEncabezadoCompra(clsDB& db, SesionCaja sesion)
    : db_(db), sesion_(std::move(sesion)) {}

std::optional<CorreccionEncabezadoCompra::Leido> CorreccionEncabezadoCompra::Leer(qint32 idCompra) {
  Leido l;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT RWVS, Fiscal, TipoDocumento, idProveedor FROM Compras WHERE idCompra = ? "
                                       "AND idCompania = ? AND idSedeCompania = ?"),
                        {idCompra, sesion_.idCompania, sesion_.idSedeCompania}, {.avisarError = false}))
    return std::nullopt;
  // A purchase not found is still a successful reading: idCompra stays 0, which Guardar answers
  // with NoExiste. An empty optional is kept for a query that failed.
  if (rs.Eof()) return l;
  l.idCompra = idCompra;
  l.RWVS = rs.Entero(QStringLiteral("RWVS"));
  l.Fiscal = rs.Logico(QStringLiteral("Fiscal"));
  l.TipoDocumento = rs.Entero(QStringLiteral("TipoDocumento"));
  l.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  clsRecordset c;
  // A purchase may have several payable rows, so the stamp of each is kept for its own check in
  // Guardar. The order by key makes the updates run in a fixed order.
  if (!db_.AbrirRsParam(c,
                        QStringLiteral("SELECT idMovimientoCuenta, RWVS FROM MovimientoCuenta WHERE idCuenta = 'CXPAGAR' "
                                       "AND idOrigenMovimientoCuenta IN ('COMPRA', 'NCCOMPRA') AND CodigoOrigen = ? AND "
                                       "idCompania = ? AND idSedeCompania = ? ORDER BY idMovimientoCuenta"),
                        {idCompra, sesion_.idCompania, sesion_.idSedeCompania}, {.avisarError = false}))
    return std::nullopt;
  for (; !c.Eof(); c.MoveNext())
    l.cuentas.push_back({c.Entero(QStringLiteral("idMovimientoCuenta")), c.Entero(QStringLiteral("RWVS"))});
  return l;
}

QString CorreccionEncabezadoCompra::Revisar(const EncabezadoCompra& e) {
  struct Largo {
    const QString* texto;
    qsizetype maximo;
    const char* nombre;
  };
  const Largo largos[] = {
      {&e.Descripcion, 255, "La descripción"},
      {&e.Documento, 30, "El número de documento"},
      {&e.NumeroControl, 30, "El número de control"},
      {&e.DocumentoAfectado, 30, "El documento afectado"},
      {&e.NumeroPedido, 30, "El número de pedido"},
  };
  // Lengths are measured without the outer spaces because textoONulo stores them that way: a
  // 30-character document number with a space at each end passes.
  for (const Largo& l : largos)
    if (l.texto->trimmed().size() > l.maximo)
      return QString::fromUtf8(l.nombre) + QString::fromUtf8(" no puede tener más de ") + QString::number(l.maximo) +
             QStringLiteral(" caracteres.");
  if (!e.FechaCreacion.isValid()) return QStringLiteral("Indique la fecha de la compra.");
  return {};
}

CorreccionEncabezadoCompra::Resultado CorreccionEncabezadoCompra::Guardar(const Leido& l, const EncabezadoCompra& e,
                                                                         QString& motivo) {
  motivo.clear();
  // The stamps of one purchase cannot guard the header of another, so both numbers must agree.
  if (l.idCompra == 0 || l.idCompra != e.idCompra) {
    motivo = TextoNoExiste();
    return Resultado::NoExiste;
  }
  // Checked before the transaction starts, so a refusal has nothing to roll back.
  if (motivo = Revisar(e); !motivo.isEmpty()) return Resultado::Rechazado;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!db_.vBeginTrans()) {
    motivo = QString::fromUtf8("No se pudo iniciar la transacción.");
    return Resultado::Fallido;
  }
  // The lot is read inside the transaction that stamps the row, so that it
  // cannot be closed in between.
  const QVariant lote = loteONulo(sesion_.LoteAbierto(db_));
  // From here on each failure returns through this function, so the transaction is closed before
  // the caller gets the result and can show a message.
  auto fallo = [&](Resultado r, const QString& por) {
    db_.vRollBackTrans();
    motivo = por;
    return r;
  };
  const QString noGuardado = QStringLiteral("No se pudieron guardar los datos del encabezado.");
  const QString documento = e.Documento.trimmed();

  // A supplier's document is booked once: the same check as the posting,
  // made while the supplier's row holds back another station doing it.
  if (!paso(Paso::Documento)) return fallo(Resultado::Fallido, noGuardado);
  // Expenses and purchases with a blank document number skip the check, so blank numbers may
  // repeat.
  if (l.Fiscal && !documento.isEmpty()) {
    clsRecordset rs;
    // Setting the key to itself changes no data but locks the supplier's row until the transaction
    // ends. It must come before the count: otherwise two stations could both count zero and both
    // store the same number.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Proveedores SET idProveedor = idProveedor WHERE idProveedor = ?"),
                              nullptr, {l.idProveedor}, {.avisarError = false}) ||
        !db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT COUNT(*) FROM Compras WHERE idCompania = ? AND idProveedor = ? AND "
                                         "TipoDocumento = ? AND Documento = ? AND Fiscal = ") +
                              s.sTrue() + QStringLiteral(" AND idCompra <> ?"),
                          {sesion_.idCompania, l.idProveedor, l.TipoDocumento, documento, l.idCompra},
                          {.avisarError = false}))
      return fallo(Resultado::Fallido, noGuardado);
    // The purchase itself is left out of the count, so saving it again with its own number gives 0
    // and goes on.
    if (!rs.Eof() && rs.Valor(0).toInt() > 0)
      return fallo(Resultado::DocumentoRepetido, PosteoCompra::TextoDocumentoRepetido(documento));
  }

  // The purchase: its issue date only when it carries tax (an expense
  // keeps the one it has).
  QString sql = QStringLiteral(
      "UPDATE Compras SET Descripcion = ?, Documento = ?, NumeroControl = ?, DocumentoAfectado = ?, NumeroPedido = ?, "
      "FechaCreacion = ?, CreditoFiscalDeducible = ?, Vencimiento = ?");
  QVariantList v{textoONulo(e.Descripcion),       textoONulo(e.Documento), textoONulo(e.NumeroControl),
                 textoONulo(e.DocumentoAfectado), textoONulo(e.NumeroPedido), dia(e.FechaCreacion),
                 e.CreditoFiscalDeducible ? 1 : 0, dia(e.Vencimiento)};
  // The column and its value are added at the same point of the text and of the list. The
  // placeholders are matched by position, so moving one without the other would shift the values
  // that follow.
  if (l.Fiscal) {
    sql += QStringLiteral(", FechaFactura = ?");
    v << dia(e.FechaFactura);
  }
  sql += QStringLiteral(", idLoteTransporte = ?, RWVS = RWVS + 1 WHERE idCompra = ? AND RWVS = ? AND Fiscal = ? AND "
                        "idCompania = ? AND idSedeCompania = ?");
  v << lote << l.idCompra << l.RWVS << (l.Fiscal ? 1 : 0) << sesion_.idCompania << sesion_.idSedeCompania;
  qint32 n = 0;
  if (!paso(Paso::Compra) || !db_.EjecutarSQLParam(sql, &n, v, {.avisarError = false}))
    return fallo(Resultado::Fallido, noGuardado);
  // With stamp 7 read, the update matches RWVS = 7 and leaves 8. A station still holding 7 then
  // updates no row, n is 0 and its correction is refused.
  if (n != 1) return fallo(Resultado::Conflicto, TextoConflicto());

  // The payable: dated on the book day and due with the purchase.
  for (const Cuenta& c : l.cuentas) {
    // CodigoOrigen ties the row to this purchase besides its stamp. If the second of two rows has
    // changed, the first one and the purchase are rolled back with it.
    if (!paso(Paso::Cuenta) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Fecha = ?, Vencimiento = ?, "
                                             "idLoteTransporte = ?, RWVS = RWVS + 1 WHERE idMovimientoCuenta = ? AND "
                                             "RWVS = ? AND CodigoOrigen = ?"),
                              &n, {dia(e.FechaCreacion), dia(e.Vencimiento), lote, c.idMovimientoCuenta, c.RWVS, l.idCompra},
                              {.avisarError = false}))
      return fallo(Resultado::Fallido, noGuardado);
    if (n != 1) return fallo(Resultado::Conflicto, TextoConflicto());
  }
  // A purchase without payable rows or without a supplier has no ageing to move. The balance
  // object is given this same connection, the one with the transaction open.
  if (!l.cuentas.isEmpty() && !l.idProveedor.isEmpty()) {
    SaldosCuentasLibro saldos([this] { return &db_; }, [this] { return sesion_; });
    if (!paso(Paso::Saldo) || !saldos.Marcar(ClaseCuenta::Pagar, l.idProveedor))
      return fallo(Resultado::Fallido, noGuardado);
  }
  // A commit that fails also goes through the rollback and is reported as not saved.
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false)) return fallo(Resultado::Fallido, noGuardado);
  return Resultado::Guardado;
}
