/*
 * Reads the sources of the entries and writes the lines of the cash movements. A batch holds the
 * rows of many payments in ascending order of Clave: aClave opens it when first needed and moves
 * it up to a payment, and enClave tells the writer where that payment ends. The batch only moves
 * forward, so payments must be asked for in ascending order too. Cash movements arrive already
 * summed by group, and each group becomes one line of the caller's entry.
 */
#include <QVariant>

#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "numeros/TasaImpuesto.h"

namespace {

// Fiscal document kind of a cheque.
constexpr qint32 kDocumentoCheque = 14;

// The prefix in front of the caller's concept, without blanks at either
// end, so that an empty concept leaves the prefix alone.
QString conPrefijo(const QString& prefijo, const QString& concepto) {
  return (prefijo + u' ' + concepto).trimmed();
}

}  // namespace

// Database warnings are switched off here, so the only report of a failure is the reason given to
// fallar: que names what was being read, and the database's own error text follows it.
bool GeneradorPreAsientos::abrirFuente(clsRecordset& rs, const QString& sql, const QVariantList& valores,
                                       const QString& que, bool soloAvance) {
  const bool abierto = valores.isEmpty()
                           ? db_.AbrirRs(rs, sql, {.soloAvance = soloAvance, .avisarError = false})
                           : db_.AbrirRsParam(rs, sql, valores, {.soloAvance = soloAvance, .avisarError = false});
  if (abierto) return true;
  return fallar(QStringLiteral("No se pudieron leer %1: %2").arg(que, db_.UltimoError().text()));
}

// Reports failures in the same words as abrirFuente, but takes its statement from db_ by the SQL
// text, so whatever varies between calls belongs in valores and not in sql.
bool GeneradorPreAsientos::abrirFuenteReutilizable(clsRecordset& rs, const QString& sql, const QVariantList& valores,
                                                   const QString& que) {
  if (db_.SentenciaReutilizableSilenciosa(sql).Abrir(rs, valores)) return true;
  return fallar(QStringLiteral("No se pudieron leer %1: %2").arg(que, db_.UltimoError().text()));
}

// With keys 3, 5, 5, 8, asking for 4 stops on the first 5, and enClave then finds nothing for 4;
// asking for 5 next finds both rows. Asking for 3 after that would find nothing, as the rows are
// never read back. A key without rows is no failure: false means only that the batch could not be
// opened.
bool GeneradorPreAsientos::aClave(LoteFuente& lote, qint64 clave) {
  if (!lote.abierto) {
    if (!abrirFuente(lote.rs, lote.sql, lote.valores, lote.que)) return false;
    lote.abierto = true;
  }
  while (!lote.rs.Eof() && lote.rs.Largo(QStringLiteral("Clave")) < clave) lote.rs.MoveNext();
  return true;
}

// A null key stands for the whole recordset. The end is tested first, so that Clave is not read
// when there is no current row.
bool GeneradorPreAsientos::enClave(const clsRecordset& rs, const qint64* clave) {
  return !rs.Eof() && (!clave || rs.Largo(QStringLiteral("Clave")) == *clave);
}

QDateTime GeneradorPreAsientos::fechaFuente(const clsRecordset& rs, const QString& campo) {
  return clsRecordset::FechaHoraSinZonaDe(rs.Valor(campo));
}

// Carries its own comma so that it fits before a column list: M.idCuenta gives "M.idCuenta AS
// Clave, ", and no key gives nothing.
QString GeneradorPreAsientos::seleccionClave(const QString& ColumnaClave) {
  return ColumnaClave.isEmpty() ? QString() : ColumnaClave + QStringLiteral(" AS Clave, ");
}

// Repeats the column instead of the alias Clave, because the text also goes into GROUP BY, where
// not every database accepts an alias.
QString GeneradorPreAsientos::ordenClave(const QString& ColumnaClave) {
  return ColumnaClave.isEmpty() ? QString() : ColumnaClave + QStringLiteral(", ");
}

QString GeneradorPreAsientos::sqlMovimientosCaja(const QString& Condicion, const QString& ColumnaClave) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString dia = s.FechaDia(QStringLiteral("M.Fecha"));
  const QString docu =
      s.sIIF(QStringLiteral("M.idPuntoVenta IS NULL"), QStringLiteral("M.Documento"), QStringLiteral("NULL"));
  const QString grupo = ordenClave(ColumnaClave) + QStringLiteral("M.idFormaDePago, M.idPuntoVenta, M.CBDestino, ") +
                        dia + QStringLiteral(", ") + docu +
                        QStringLiteral(
                            ", PP.Comision, PP.RetISLRConcepto, PP.RetISLRPersoneria, "
                            "PP.RetISLRDomicilio, PP.idCBDestino");
  // Ordered by the whole group, so that the same movements always give
  // their lines in the same order.
  return QStringLiteral("SELECT ") + seleccionClave(ColumnaClave) +
         QStringLiteral("M.idFormaDePago, M.idPuntoVenta, M.CBDestino, ") + dia + QStringLiteral(" AS DiaM, ") + docu +
         QStringLiteral(
             " AS Docu, PP.Comision, PP.RetISLRConcepto, PP.RetISLRPersoneria, "
             "PP.RetISLRDomicilio, PP.idCBDestino, SUM(M.Monto) AS SumaMonto "
             "FROM MovimientoCaja M LEFT JOIN PuntosDePago PP ON M.idPuntoVenta = PP.idPunto "
             "WHERE ") +
         Condicion + QStringLiteral(" GROUP BY ") + grupo + QStringLiteral(" ORDER BY ") + grupo;
}

// The entry number comes by value: cash lines always join the entry the caller has opened.
bool GeneradorPreAsientos::AgregarMovimientosCaja(qint32 NumeroAsiento, qint32& NumeroSubAsiento,
                                                  const QString& Condicion, typeTipoHecho& TipoHecho, bool Invertir,
                                                  bool EsReverso, const QString& idCliente,
                                                  const QString& idProveedor, const QString& idPersonal,
                                                  qint32 DireccionFlujo, const QString& Concepto, bool EsPago) {
  clsRecordset rs;
  if (!abrirFuente(rs, sqlMovimientosCaja(Condicion, QString()), {}, QStringLiteral("los movimientos de caja")))
    return false;
  return escribirMovimientosCaja(rs, nullptr, NumeroAsiento, NumeroSubAsiento, TipoHecho, Invertir, EsReverso,
                                 idCliente, idProveedor, idPersonal, DireccionFlujo, Concepto, EsPago);
}

// Needs rs on the first row of the key and leaves it on the first row after. NumeroSubAsiento
// comes in as the last line used, so each group takes the next one.
bool GeneradorPreAsientos::escribirMovimientosCaja(clsRecordset& rs, const qint64* clave, qint32 NumeroAsiento,
                                                   qint32& NumeroSubAsiento, typeTipoHecho& TipoHecho, bool Invertir,
                                                   bool EsReverso, const QString& idCliente,
                                                   const QString& idProveedor, const QString& idPersonal,
                                                   qint32 DireccionFlujo, const QString& Concepto, bool EsPago) {
  for (; enClave(rs, clave); rs.MoveNext()) {
    clsPreAsientoDetalle linea(db_);
    ++NumeroSubAsiento;
    typeDocumentoAsiento documento;
    const bool conPunto = !rs.EsNulo(QStringLiteral("idPuntoVenta"));
    const bool conDestino = !rs.EsNulo(QStringLiteral("CBDestino"));
    QString prefijo;
    // A terminal outranks a destination account: a row with both is treated as a card, a row with
    // only the account as a cheque, and a row with neither as cash.
    if (conDestino && !conPunto) {
      TipoHecho.idTipo = EsPago ? QStringLiteral("PMB") : QStringLiteral("CMB");
      TipoHecho.idSubTipo = QStringLiteral("DEF");
      documento.ConDocumento = !rs.EsNulo(QStringLiteral("Docu"));
      documento.TipoDocumento = kDocumentoCheque;
      documento.NumeroDocumento = rs.Texto(QStringLiteral("Docu"));
      prefijo = QStringLiteral("CHEQUE ") + rs.Texto(QStringLiteral("CBDestino"));
    } else if (!conPunto) {
      TipoHecho.idTipo = EsPago ? QStringLiteral("PPC") : QStringLiteral("CPC");
      TipoHecho.idSubTipo = QStringLiteral("EFE");
      prefijo = QStringLiteral("EFECTIVO");
    } else {
      TipoHecho.idTipo = EsPago ? QStringLiteral("PMEB") : QStringLiteral("CMEB");
      // TCREDITO, in upper or lower case, is the one form that gives TDC; any other form paid
      // through a terminal gives TDE.
      TipoHecho.idSubTipo = rs.Texto(QStringLiteral("idFormaDePago")).compare(QStringLiteral("TCREDITO"),
                                                                             Qt::CaseInsensitive) == 0
                                ? QStringLiteral("TDC")
                                : QStringLiteral("TDE");
      prefijo = TipoHecho.idSubTipo + u' ' + rs.Texto(QStringLiteral("idPuntoVenta"));
    }

    Monto importe = rs.MontoCampo(QStringLiteral("SumaMonto"));
    if (Invertir) importe = -importe;
    const QDateTime diaM = fechaFuente(rs, QStringLiteral("DiaM"));
    linea.Preparar(periodo_, TipoHecho, documento, EsReverso, importe, Monto(), diaM, NumeroSubAsiento, QString(),
                   diaM);
    linea.idCliente = idCliente;
    linea.idProveedor = idProveedor;
    linea.idPersonal = idPersonal;
    linea.TipoFlujo = 1;
    linea.DireccionFlujo = DireccionFlujo;
    linea.Concepto(Concepto);
    // The concept is taken only when the terminal has all three retention fields filled. Rows
    // without a terminal have them null from the left join.
    if (!rs.EsNulo(QStringLiteral("RetISLRConcepto")) && !rs.EsNulo(QStringLiteral("RetISLRPersoneria")) &&
        !rs.EsNulo(QStringLiteral("RetISLRDomicilio")))
      linea.ISLRRetenidoBancoConcepto = rs.Texto(QStringLiteral("RetISLRConcepto"));
    if (conDestino && !conPunto) {
      linea.idCuentaBancaria = rs.Texto(QStringLiteral("CBDestino"));
    } else if (conPunto) {
      // The money of a terminal goes to the terminal's own account, whatever CBDestino the
      // movement has. The commission is set only when the amounts are not inverted, and an
      // unreadable one falls back to the default rate.
      linea.idCuentaBancaria = rs.Texto(QStringLiteral("idCBDestino"));
      // The terminal's commission is a rate of eight decimals, kept as
      // stored.
      if (!Invertir)
        linea.EstablecerPorcentajeComisionBancaria(
            TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Comision"))).value_or(TasaImpuesto()));
    }
    // The concept is set first and read back here, so the prefix goes in front of the text as the
    // line holds it: "TDC 4 COBRO" for terminal 4 and the concept COBRO.
    linea.Concepto(conPrefijo(prefijo, linea.Concepto()));
    if (!GuardarLineaAsiento(linea, NumeroAsiento)) return false;
  }
  return true;
}
