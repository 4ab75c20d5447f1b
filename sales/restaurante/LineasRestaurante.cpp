/*
 * Works on the lines of a restaurant account as the clsRenglonFactura collection holds them, and
 * moves stored lines between accounts in the database. The ticket and removal methods only pass
 * work to the collection, which keeps the queue and the log of removals. A move begins in
 * MoverRenglonOK, which asks for the target and the quantity and then hands over to
 * DividirRenglonACuenta or MoverRenglonACuenta. Each of those opens and ends its own transaction
 * and hands back a reason instead of showing it, so that no message box waits while the
 * transaction is open.
 */
#include "restaurante/LineasRestaurante.h"

#include <QCoreApplication>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "almacen/IComandas.h"
#include "restaurante/ICuentasRestaurant.h"
#include "preguntas/IDialogosVenta.h"

namespace {

void avisar(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, QCoreApplication::applicationName());
}

QString noSePudoMover() {
  return QStringLiteral("No se pudo mover el renglón. La cuenta destino podría no estar disponible");
}

}  // namespace

// The queue is taken in one call, before the first ticket prints, and the loop then runs over the
// numbers taken.
void LineasRestaurante::EnviarComandasEnCola(clsRenglonFactura& renglones) {
  auto comandas = Servicio<IComandas>();
  for (qint32 numero : renglones.TomarComandasPorImprimir()) comandas->ImprimirComanda(numero);
}

// Takes the numbers by the same call the printing path uses and lets them go, without asking for
// the ticket service.
void LineasRestaurante::DescartarComandasEnCola(clsRenglonFactura& renglones) { renglones.TomarComandasPorImprimir(); }

bool LineasRestaurante::AutorizarQuitarRenglonOK(clsRenglonFactura& renglones, qint32 id, bool paraAnular,
                                                 bool paraModificarCantidad) {
  return renglones.AutorizarQuitarRenglonOK(id, paraAnular, paraModificarCantidad);
}

void LineasRestaurante::RegistrarRenglonQuitado(clsRenglonFactura& renglones, qint32 id, const QString& autorizadoPor,
                                                const QString& comentarios, qint32 idRazon, bool paraAnular) {
  // The last argument ties the removal to its line only for an annulment; any other removal passes
  // 0 there.
  renglones.AgregarRenglonQuitado(
      RenglonQuitadoVenta::DeLinea(renglones.Linea(id), autorizadoPor, idRazon, comentarios, paraAnular ? id : 0));
}

bool LineasRestaurante::HayRenglonesQuitados(const clsRenglonFactura& renglones) {
  // Lines are numbered from 1 up to and including Renglones(), so an empty collection skips the
  // loop.
  for (qint32 i = 1; i <= renglones.Renglones(); ++i)
    if (renglones.Linea(i).Quitado) return true;
  return false;
}

// A line counts as new when it is neither removed nor read-only. With one sent line and one
// removed line the answer is false; one more line just typed in makes it true.
bool LineasRestaurante::TieneNuevosRenglones(const clsRenglonFactura& renglones) {
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    const LineaVenta& l = renglones.Linea(i);
    if (!l.Quitado && !l.SoloLectura) return true;
  }
  return false;
}

// The text starts with the document's discount and adds one row per line, removed lines included.
// The marks at the end are E for exempt or G for any other, the class number, and Q for removed or
// a dash, so removing a line changes the text even when its amounts stay the same.
QString LineasRestaurante::ImportesCuenta(const clsRenglonFactura& renglones, const Monto& descuentoDocumento) {
  QString t = descuentoDocumento.toStringFijo();
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    const LineaVenta& l = renglones.Linea(i);
    t += QLatin1Char('\n') + QString::number(l.idMovimientoInventario) + QLatin1Char(' ') + l.idItem +
         QLatin1Char(' ') + l.Cant.toStringFijo() + QLatin1Char(' ') + l.PrecioUnitario.toStringFijo() +
         QLatin1Char(' ') + l.DescuentoUnitario.toStringFijo() + QLatin1Char(' ') + l.DescuentoTotalNeto.toStringFijo() +
         QLatin1Char(' ') + l.PrecioTotalNeto.toStringFijo() + QLatin1Char(l.Exento ? 'E' : 'G') +
         QString::number(l.ClaseI) + QLatin1Char(l.Quitado ? 'Q' : '-');
  }
  return t;
}

bool LineasRestaurante::MoverRenglonOK(const clsRenglonFactura& renglones, clsDB& db, qint32 numeroCC, qint32 id,
                                       const QString& ambienteActual) {
  // A line without a positive row number has no row in the database that could change account.
  if (renglones.Linea(id).idMovimientoInventario <= 0) return false;
  // Refused before any account is offered: the service is each account's
  // own, recomputed on its lines, and an account keeps one line of its own.
  if (renglones.Linea(id).EsTip) {
    avisar(ICuentasRestaurant::ServicioNoSeMueve());
    return false;
  }
  QString clave;
  // Closing the dialog without a choice ends the move quietly, as does an answer that is not a
  // number.
  if (!Servicio<IDialogosVenta>()->SeleccionarCuentaDestino(ambienteActual, numeroCC, clave)) return false;
  bool numerica = false;
  qint32 destino = clave.trimmed().toInt(&numerica);
  if (!numerica) return false;
  if (destino == numeroCC) {
    avisar(QStringLiteral("Se ha seleccionado esta misma cuenta"));
    return false;
  }
  // Of a line of more than one unit, how many move (all of it offered).
  const LineaVenta& l = renglones.Linea(id);
  // Starts as the whole line, so a line of one unit or less goes on without the question.
  Monto cantidad = l.Cant;
  if (l.Cant > Monto(1) &&
      !Servicio<IDialogosVenta>()->PedirMontoVenta(
          QStringLiteral("Cantidad a mover de %1 (hay %2)").arg(l.Descripcion, l.Cant.toString()), cantidad))
    return false;
  QString razon;
  // Fixed before the call below, because DividirRenglonACuenta writes the new account's number
  // over destino.
  const bool nueva = destino == 0;
  // A whole line to an existing account is a plain change of owner; the rest needs a split. For a
  // line of 3 units, 3 to account 25 goes through MoverRenglonACuenta, 2 to account 25 through
  // DividirRenglonACuenta, and any quantity to account 0 also through DividirRenglonACuenta, which
  // can hand back the new number.
  const bool movido = nueva || cantidad != l.Cant
                          ? DividirRenglonACuenta(renglones, db, numeroCC, id, cantidad, destino, razon)
                          : MoverRenglonACuenta(renglones, db, numeroCC, id, destino, razon);
  // Shown only now: the transaction is over.
  if (!movido) {
    avisar(razon);
    return false;
  }
  if (nueva)
    ServicioMensajes::MsgBox(QStringLiteral("El renglón pasó a la cuenta nueva %1").arg(destino), vb::Information,
                             QCoreApplication::applicationName());
  return true;
}

bool LineasRestaurante::DividirRenglonACuenta(const clsRenglonFactura& renglones, clsDB& db, qint32 numeroCC,
                                              qint32 id, const Monto& cantidad, qint32& destino, QString& razon) {
  const LineaVenta& l = renglones.Linea(id);
  if (!db.vBeginTrans()) {
    razon = db.UltimoError().text();
    return false;
  }
  // Callers build the reason before this runs, so a database error text is read before the
  // rollback.
  auto fallar = [&](const QString& porQue) {
    db.vRollBackTrans();
    razon = porQue;
    return false;
  };
  // The target is worked out in a local copy and handed back only after the commit, so a failed
  // split leaves the caller's destino as it was.
  qint32 hacia = destino;
  QString porQue;
  if (!Servicio<ICuentasRestaurant>()->DividirRenglon(db, numeroCC, l.idMovimientoInventario, cantidad, hacia, porQue))
    return fallar(porQue);
  const QString descripcion = QStringLiteral("Mover renglón desde cuenta %1 hacia %2: %3, (%4)")
                                  .arg(QString::number(numeroCC), QString::number(hacia), l.Descripcion,
                                       cantidad.toString());
  // The event is written through the same connection, inside the transaction: a move that cannot
  // be logged is rolled back with everything else.
  if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEventoMoverRenglon, QStringLiteral("RMRC"), descripcion,
                                                       l.idMovimientoInventario, {}, 0, &db))
    return fallar(QStringLiteral("No se pudo registrar el evento del movimiento del renglón"));
  if (!db.vCommitTrans(false)) return fallar(noSePudoMover() + QStringLiteral(": ") + db.UltimoError().text());
  destino = hacia;
  return true;
}

bool LineasRestaurante::MoverRenglonACuenta(const clsRenglonFactura& renglones, clsDB& db, qint32 numeroCC,
                                            qint32 id, qint32 destino, QString& razon) {
  const LineaVenta& l = renglones.Linea(id);
  // Checked here as well because this method can be called without MoverRenglonOK; the update
  // repeats the test on the stored row with PorcentajeTip IS NULL.
  if (l.EsTip) {
    razon = ICuentasRestaurant::ServicioNoSeMueve();
    return false;
  }
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // Its own %1 is filled here, before the text joins the statement below, where %1 means the
  // target account.
  const QString abierta = QStringLiteral(" AND VentaRealizada = %1 AND Anulado = %1").arg(s.sFalse());
  const QString sql =
      // The line keeps the waiter who took it: its own, or the source
      // account's (set before idVenta changes: MariaDB assigns in order).
      QStringLiteral("UPDATE MovimientoInventario_A SET idVendedor = COALESCE(idVendedor, (SELECT VV.idUsuario FROM "
                     "Ventas VV WHERE VV.idVenta = %3)), idVenta = %1 WHERE idMovimientoInventario = %2 AND idVenta = %3 "
                     "AND PorcentajeTip IS NULL AND EXISTS (SELECT 1 FROM Ventas VO WHERE VO.idVenta = %3") +
      abierta + QStringLiteral(") AND EXISTS (SELECT 1 FROM Ventas VD WHERE VD.idVenta = %1") + abierta +
      QStringLiteral(")");
  if (!db.vBeginTrans()) {
    razon = db.UltimoError().text();
    return false;
  }
  auto fallar = [&](const QString& porQue) {
    db.vRollBackTrans();
    razon = porQue;
    return false;
  };
  // Counts the rows changed. Each condition of the move is in the WHERE clause, so a refusal shows
  // up as 0 rows and not as an SQL error.
  qint32 n = 0;
  if (!db.EjecutarSQL(sql.arg(QString::number(destino), QString::number(l.idMovimientoInventario),
                              QString::number(numeroCC)),
                      &n, {.avisarError = false}))
    return fallar(noSePudoMover() + QStringLiteral(": ") + db.UltimoError().text());
  // The row already moved by another station, or either account closed.
  if (n != 1) return fallar(noSePudoMover());
  auto cuentas = Servicio<ICuentasRestaurant>();
  QString porQue;
  // The source has lost an amount and the target has gained it, so both totals are worked out
  // again before the commit; if either fails, the row goes back too.
  if (!cuentas->RecalcularCuenta(db, numeroCC, porQue) || !cuentas->RecalcularCuenta(db, destino, porQue))
    return fallar(porQue);
  const QString descripcion = QStringLiteral("Mover renglón desde cuenta %1 hacia %2: %3, (%4)")
                                  .arg(QString::number(numeroCC), QString::number(destino), l.Descripcion,
                                       l.Cant.toString());
  if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEventoMoverRenglon, QStringLiteral("RMRC"), descripcion,
                                                       l.idMovimientoInventario, {}, 0, &db))
    return fallar(QStringLiteral("No se pudo registrar el evento del movimiento del renglón"));
  if (!db.vCommitTrans(false)) return fallar(noSePudoMover() + QStringLiteral(": ") + db.UltimoError().text());
  return true;
}
