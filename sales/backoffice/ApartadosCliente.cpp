/*
 * Lists a customer's layaway rows and removes one of them. Both work on the same condition, the
 * customer's code with idVenta null, so a row a sale has taken is neither listed nor removable.
 * Quitar runs its read, DELETE and event inside one transaction body, which leaves its outcome in
 * r and any database error text in detalle; the message is put together after the transaction has
 * ended.
 */
#include "backoffice/ApartadosCliente.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "nucleo/Core.h"

bool ApartadosCliente::Leer(const QString& idCliente, std::vector<Linea>& lineas) {
  lineas.clear();
  clsRecordset rs;
  // The LEFT JOIN keeps a layaway row whose item is no longer in Items; it is listed without a
  // description.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT MI.idMovimientoInventario, MI.idItem, I.Descripcion, "
                                       "MI.PrecioTotalNeto + MI.Impuesto AS cpoPRECIO, MI.Cant, MI.Fecha FROM "
                                       "MovimientoInventario_A MI LEFT JOIN Items I ON MI.idItem = I.idItem WHERE "
                                       "MI.idCliente = ? AND MI.idVenta IS NULL ORDER BY MI.idMovimientoInventario"),
                        {idCliente}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Linea l;
    l.idMovimientoInventario = rs.Entero(QStringLiteral("idMovimientoInventario"));
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.Precio = rs.MontoCampo(QStringLiteral("cpoPRECIO"));
    l.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    l.Fecha = rs.Valor(QStringLiteral("Fecha")).toDateTime();
    lineas.push_back(std::move(l));
  }
  return true;
}

ApartadosCliente::Resultado ApartadosCliente::Quitar(qint32 idMovimientoInventario, const QString& idCliente,
                                                     QString& motivo) {
  motivo.clear();
  Resultado r = Resultado::Error;
  QString detalle;
  const auto cuerpo = [&]() -> bool {
    r = Resultado::Error;
    clsRecordset rs;
    // Item and quantity are read before the DELETE because the event text needs them and the row
    // is gone afterwards.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idItem, Cant FROM MovimientoInventario_A WHERE "
                                         "idMovimientoInventario = ? AND idCliente = ? AND idVenta IS NULL"),
                          {idMovimientoInventario, idCliente}, {.avisarError = false})) {
      // Copied at once, since later statements on the connection may replace the last error.
      detalle = db_.UltimoError().text();
      return false;
    }
    if (rs.Eof()) {
      r = Resultado::NoEncontrada;
      return false;
    }
    const QString item = rs.Texto(QStringLiteral("idItem"));
    const Monto cant = rs.MontoCampo(QStringLiteral("Cant"));
    qint32 n = 0;
    // The customer's code in the condition: a key from a stale list never
    // removes another customer's line.
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = ? "
                                             "AND idCliente = ? AND idVenta IS NULL"),
                              &n, {idMovimientoInventario, idCliente}, {.avisarError = false})) {
      detalle = db_.UltimoError().text();
      return false;
    }
    // The row was there a moment ago, but another station may have sold or removed it between the
    // read and the DELETE. Then n is 0 and the body stops before an event is written for a removal
    // that did not happen.
    if (n != 1) {
      r = Resultado::NoEncontrada;
      return false;
    }
    const QString descripcion = QString::fromUtf8("Artículo apartado quitado: ") + item + QStringLiteral(" x ") +
                                cant.toString() + QStringLiteral(" del cliente ") + idCliente +
                                QString::fromUtf8("; lo abonado queda como adelanto del cliente");
    // Passing db_ puts the event in this transaction. If it cannot be written, r is still Error
    // and the body returns false, so the line is not removed without its event.
    if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, NombreEvento(), descripcion,
                                                         idMovimientoInventario, idCliente, 0, &db_))
      return false;
    r = Resultado::Quitada;
    return true;
  };
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion(cuerpo);
  // The body sets Quitada before the commit. If the commit then fails, the row is still there, and
  // the result must not say otherwise.
  if (fin != clsDB::FinTransaccion::Confirmada && r == Resultado::Quitada) r = Resultado::Error;
  if (r == Resultado::Quitada) return r;
  // Only an Error with a captured database text gets that text after the colon; NoEncontrada shows
  // its message alone.
  motivo = Core::CargarTextoRecurso(r == Resultado::NoEncontrada ? 64507 : 15001);
  if (r == Resultado::Error && !detalle.isEmpty()) motivo += QStringLiteral(": ") + detalle;
  return r;
}
