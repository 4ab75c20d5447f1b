/*
 * Turns rows of MovimientoBancos into lines of accounting entries. Building the query is kept
 * apart from writing the lines, so the same writer serves a query of its own or a batch shared by
 * many payments and cut by key. Deposits of register cash open an entry of two lines per movement,
 * while other movements add their lines to the entry the caller has already numbered. The entry
 * and line counters travel by reference and hold the last number used, not the next free one.
 */
#include <QVariant>

#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// Fiscal document kinds of the bank lines.
constexpr qint32 kDocumentoDeposito = 9;
constexpr qint32 kDocumentoTransferencia = 13;
constexpr qint32 kDocumentoCheque = 14;

}  // namespace

// Condicion is pasted in as it comes, so it must name the table by its alias M, and the values of
// its placeholders are bound by whoever opens the query. A key column goes first in both the
// selection and the order, because aClave and enClave need the rows of one key together and the
// keys ascending.
QString GeneradorPreAsientos::sqlMovimientosBancos(const QString& Condicion, const QString& ColumnaClave) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Ordered by the movement, so that the same movements always give the
  // same entries and lines.
  return QStringLiteral("SELECT ") + seleccionClave(ColumnaClave) +
         QStringLiteral("M.idMovimiento, M.idOperacionBanco, M.idCB, M.Monto, M.Documento, M.InfoAdic, ") +
         s.FechaDia(QStringLiteral("M.Fecha")) + QStringLiteral(" AS DiaM FROM MovimientoBancos M WHERE ") +
         Condicion + QStringLiteral(" ORDER BY ") + ordenClave(ColumnaClave) + QStringLiteral("M.idMovimiento");
}

// Binds no values, so Condicion must carry its literals in the text. The null key makes the writer
// run through to the end of the recordset.
bool GeneradorPreAsientos::AgregarMovimientosBancos(qint32& NumeroAsiento, qint32& NumeroSubAsiento,
                                                    const QString& Condicion, typeTipoHecho& TipoHecho,
                                                    bool Invertir, bool EsReverso, const QString& idCliente,
                                                    const QString& idProveedor, const QString& idPersonal,
                                                    qint32 DireccionFlujo, const QString& Concepto, bool EsPago,
                                                    bool EsDeposito) {
  clsRecordset rs;
  if (!abrirFuente(rs, sqlMovimientosBancos(Condicion, QString()), {}, QStringLiteral("los movimientos bancarios")))
    return false;
  return escribirMovimientosBancos(rs, nullptr, NumeroAsiento, NumeroSubAsiento, TipoHecho, Invertir, EsReverso,
                                   idCliente, idProveedor, idPersonal, DireccionFlujo, Concepto, EsPago, EsDeposito);
}

// With a key, rs must already stand on the first row of that key; on return it stands on the first
// row after it, ready for the next payment. TipoHecho is overwritten by each movement booked.
// After a failed save the counters stay where they had got to.
bool GeneradorPreAsientos::escribirMovimientosBancos(clsRecordset& rs, const qint64* clave, qint32& NumeroAsiento,
                                                     qint32& NumeroSubAsiento, typeTipoHecho& TipoHecho,
                                                     bool Invertir, bool EsReverso, const QString& idCliente,
                                                     const QString& idProveedor, const QString& idPersonal,
                                                     qint32 DireccionFlujo, const QString& Concepto, bool EsPago,
                                                     bool EsDeposito) {
  for (; enClave(rs, clave); rs.MoveNext()) {
    Monto importe = rs.MontoCampo(QStringLiteral("Monto"));
    // Lets payments and collections share the writer: with Invertir set, a stored -250.00 is
    // booked as 250.00.
    if (Invertir) importe = -importe;
    // A movement of nothing books nothing and takes no number.
    if (importe.esCero()) continue;

    const QDateTime dia = fechaFuente(rs, QStringLiteral("DiaM"));
    const QString idCB = rs.Texto(QStringLiteral("idCB"));
    const QString operacion = rs.Texto(QStringLiteral("idOperacionBanco"));
    typeDocumentoAsiento documento;
    documento.ConDocumento = !rs.EsNulo(QStringLiteral("Documento"));
    documento.NumeroDocumento = rs.Texto(QStringLiteral("Documento"));

    if (EsDeposito) {
      ++NumeroAsiento;
      NumeroSubAsiento = 1;
      TipoHecho = {QStringLiteral("DBCC"), QStringLiteral("EFE")};
      documento.TipoDocumento = kDocumentoDeposito;
    } else {
      ++NumeroSubAsiento;
      // The order decides: an operation code holding both CHQ and TRA counts as a cheque.
      if (operacion.contains(QStringLiteral("CHQ"), Qt::CaseInsensitive)) {
        TipoHecho = {EsPago ? QStringLiteral("PMB") : QStringLiteral("CMB"), QStringLiteral("CHQ")};
        documento.TipoDocumento = kDocumentoCheque;
      } else if (operacion.contains(QStringLiteral("TRA"), Qt::CaseInsensitive)) {
        TipoHecho = {EsPago ? QStringLiteral("PMEB") : QStringLiteral("CMEB"), QStringLiteral("TRA")};
        documento.TipoDocumento = kDocumentoTransferencia;
      } else {
        TipoHecho = {EsPago ? QStringLiteral("PMB") : QStringLiteral("CMB"), QStringLiteral("DEPE")};
        // Drops the number read above, so that these operations carry no document even when the
        // row has one.
        documento = typeDocumentoAsiento();
      }
    }

    if (EsDeposito) {
      // The cash leaves the register first: the entry takes this line's day.
      clsPreAsientoDetalle retiro(db_);
      retiro.Preparar(periodo_, typeTipoHecho{QStringLiteral("SCP"), QStringLiteral("DEPEFE")}, documento, EsReverso,
                      importe, Monto(), dia, NumeroSubAsiento,
                      QStringLiteral("RETIRO DE EFECTIVO CAJA PARA DEPOSITAR A CUENTA ") + idCB, dia);
      retiro.TipoFlujo = 1;
      retiro.DireccionFlujo = 1;
      if (!GuardarLineaAsiento(retiro, NumeroAsiento)) return false;
      // The deposit line below follows the withdrawal in the same entry, with the same amount,
      // document and day.
      NumeroSubAsiento = 2;
    }

    clsPreAsientoDetalle linea(db_);
    // Deposits are described by the movement's own InfoAdic; the caller's Concepto serves the
    // other movements only.
    linea.Preparar(periodo_, TipoHecho, documento, EsReverso, importe, Monto(), dia, NumeroSubAsiento,
                   EsDeposito ? QStringLiteral("DEPOSITO ") + rs.Texto(QStringLiteral("InfoAdic")) : Concepto, dia);
    linea.idCliente = idCliente;
    linea.idProveedor = idProveedor;
    linea.idPersonal = idPersonal;
    linea.TipoFlujo = 1;
    linea.DireccionFlujo = DireccionFlujo;
    linea.idCuentaBancaria = idCB;
    if (!GuardarLineaAsiento(linea, NumeroAsiento)) return false;
  }
  return true;
}

// NumeroAsiento comes in as the last entry used and leaves the same way; a period without such
// deposits leaves it unchanged. The direction 0 passed for the deposit line is the opposite of the
// 1 set on the withdrawal.
bool GeneradorPreAsientos::AgregarDepositosEfectivo(qint32& NumeroAsiento) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Only the deposits of register cash (their register number is below 0)
  // that still stand: an annulled deposit moved no money.
  const QString condicion = CondicionFechasPeriodo(QStringLiteral("M.Fecha")) +
                            QStringLiteral(" AND M.idOperacionBanco = ") + s.Strg(QStringLiteral("DEPEFE"), false) +
                            QStringLiteral(" AND M.idCaja < 0 AND M.idCompania = ") +
                            s.Strg(periodo_.idCompania, false) + QStringLiteral(" AND M.Anulado = ") + s.sFalse();
  // Only a place to count in: the writer sets it back to 1 at each deposit.
  qint32 NumeroSubAsiento = 0;
  typeTipoHecho hecho;
  return AgregarMovimientosBancos(NumeroAsiento, NumeroSubAsiento, condicion, hecho, false, false, QString(),
                                  QString(), QString(), 0, QString(), false, true);
}
