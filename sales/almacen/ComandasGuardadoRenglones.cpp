/*
 * Puts stored sale lines on kitchen tickets in two ways: one pass numbers the lines that still
 * lack a ticket, the other takes back what the kitchen already has of a whole account. Both select
 * rows with at least one destination in MovimientoInventario_A_ComanderasDestino, create the
 * ticket through IComandas, write its number on each row and then store how many rows it covers. A
 * failure returns false with the reason and undoes nothing here, so the caller has to roll back.
 */
#include "almacen/ComandasGuardadoRenglones.h"

#include "RegistroServicios.h"
#include "almacen/IComandas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/clsRenglonFactura.h"

#include <vector>

bool ComandasGuardadoRenglones::PendientesOK(clsRenglonFactura& renglones, clsDB& db, qint32 idVenta, QString& razon) {
  // Tickets of an earlier attempt that was rolled back were never stored.
  renglones.TomarComandasPorImprimir();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  const QString sql =
      QStringLiteral(
          "SELECT idMovimientoInventario, Quitado, idComanda, idComandaAnulacion FROM MovimientoInventario_A WHERE "
          "idVenta = %1 AND ((Quitado = %2 AND idComanda IS NULL) OR (Quitado = %3 AND idComandaAnulacion IS NULL)) "
          "AND EXISTS (SELECT 1 FROM MovimientoInventario_A_ComanderasDestino C WHERE C.idMovimientoInventario = "
          "MovimientoInventario_A.idMovimientoInventario) ORDER BY idMovimientoInventario")
          .arg(QString::number(idVenta), s.sFalse(), s.sTrue());
  if (!db.AbrirRs(rs, sql, {.avisarError = false})) {
    razon = db.UltimoError().text();
    return false;
  }
  auto comandas = Servicio<IComandas>();
  qint32 numeros[2] = {0, 0};  // new lines, annulments
  qint32 cuentas[2] = {0, 0};
  for (; !rs.Eof(); rs.MoveNext()) {
    // k selects the ticket, its counter and the column to fill: 0 for a line that stands, 1 for a
    // removed one. The ticket is created at the first row of its kind, so three new lines and one
    // removed line give two tickets with counts 3 and 1.
    const int k = rs.Logico(QStringLiteral("Quitado")) ? 1 : 0;
    if (numeros[k] == 0 && !comandas->CrearComanda(db, idVenta, k == 1, numeros[k], razon)) return false;
    const QString columna = k == 1 ? QStringLiteral("idComandaAnulacion") : QStringLiteral("idComanda");
    qint32 n = 0;
    // Exactly one row must change; any other count fails the call, so a ticket never counts a line
    // that does not carry its number.
    if (!db.EjecutarSQL(QStringLiteral("UPDATE MovimientoInventario_A SET %1 = %2 WHERE idMovimientoInventario = %3")
                            .arg(columna, QString::number(numeros[k]),
                                 QString::number(rs.Entero(QStringLiteral("idMovimientoInventario")))),
                        &n, {.avisarError = false}) ||
        n != 1) {
      razon = QStringLiteral("No se pudo anotar la comanda del renglón: ") + db.UltimoError().text();
      return false;
    }
    ++cuentas[k];
  }
  for (int k = 0; k < 2; ++k)
    if (numeros[k] != 0 && !comandas->EstablecerNumeroRenglones(db, numeros[k], cuentas[k], razon)) return false;
  // Queued only after all numbers and counts are written, so a failure above leaves no ticket of
  // this call waiting to print.
  for (int k = 0; k < 2; ++k)
    if (numeros[k] != 0) renglones.EncolarComanda(numeros[k]);
  return true;
}

bool ComandasGuardadoRenglones::AnulacionCuentaOK(clsDB& db, qint32 idVenta, QString& razon) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  const QString sql =
      QStringLiteral(
          "SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE idVenta = ? AND Quitado = %1 AND idComanda "
          "IS NOT NULL AND idComandaAnulacion IS NULL AND EXISTS (SELECT 1 FROM "
          "MovimientoInventario_A_ComanderasDestino C WHERE C.idMovimientoInventario = "
          "MovimientoInventario_A.idMovimientoInventario) ORDER BY idMovimientoInventario")
          .arg(s.sFalse());
  if (!db.AbrirRsParam(rs, sql, {idVenta}, {.avisarError = false})) {
    razon = db.UltimoError().text();
    return false;
  }
  // The ids are gathered first: an empty list returns before a ticket is created, and the list's
  // size later becomes the ticket's line count.
  std::vector<qint32> lineas;
  for (; !rs.Eof(); rs.MoveNext()) lineas.push_back(rs.Entero(QStringLiteral("idMovimientoInventario")));
  if (lineas.empty()) return true;
  auto comandas = Servicio<IComandas>();
  qint32 numero = 0;
  if (!comandas->CrearComanda(db, idVenta, true, numero, razon)) return false;
  for (qint32 id : lineas) {
    qint32 n = 0;
    if (!db.EjecutarSQLParam(
            QStringLiteral("UPDATE MovimientoInventario_A SET idComandaAnulacion = ? WHERE idMovimientoInventario = ?"),
            &n, {numero, id}, {.avisarError = false}) ||
        n != 1) {
      razon = QStringLiteral("No se pudo anotar la comanda del renglón: ") + db.UltimoError().text();
      return false;
    }
  }
  return comandas->EstablecerNumeroRenglones(db, numero, static_cast<qint32>(lineas.size()), razon);
}
