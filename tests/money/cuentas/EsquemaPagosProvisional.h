/*
 * Brings a test database up to the payment tables the ledger tests write to, adding one column to
 * MovimientoCuenta and creating PagosCuenta with its detail table. Column types are chosen once
 * per engine and then pasted into the statements. Failures are gathered into the returned text
 * instead of stopping the run, so an empty result means that nothing failed, whether or not
 * anything had to be created.
 */
#pragma once
// The payment tables as the ledger describes them, for a database whose
// shipped scripts do not create them yet: each statement runs only when
// its table or column is missing, so the shipped schema wins once it has
// them.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>


inline QString completarEsquemaPagos(QSqlDatabase db) {
  const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
  // SQLite accepts AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY, so the two
  // engines cannot share one key definition.
  const QString clave = sqlite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                               : QStringLiteral("INT NOT NULL AUTO_INCREMENT PRIMARY KEY");
  const QString monto = QStringLiteral("DECIMAL(19, 4) NOT NULL DEFAULT 0");
  // SQLite compares text by case unless told otherwise; with NOCASE a code stored as 'CLI-1' is
  // also found as 'cli-1'.
  const QString codigo = sqlite ? QStringLiteral("VARCHAR(20) COLLATE NOCASE") : QStringLiteral("VARCHAR(20)");
  auto correr = [&](const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql) ? QString() : sql + QStringLiteral(": ") + q.lastError().text();
  };
  QString error;
  // A missing MovimientoCuenta gives an empty record, so the ALTER is tried then too and its error
  // ends up in the result.
  if (!db.record(QStringLiteral("MovimientoCuenta")).contains(QStringLiteral("FechaUltimoPago")))
    error += correr(QStringLiteral("ALTER TABLE MovimientoCuenta ADD FechaUltimoPago DATETIME NULL"));
  // Some servers report table names in lower case, hence the comparison without case. This one
  // check decides for both tables: the detail table is not looked for separately.
  if (!db.tables().contains(QStringLiteral("PagosCuenta"), Qt::CaseInsensitive)) {
    // UNIQUE on RebajaCreditoidPagoCuenta lets a payment have at most one companion, while
    // ordinary payments can all hold NULL there. The table comes before its detail table, which
    // refers to it.
    error += correr(QStringLiteral("CREATE TABLE PagosCuenta (idPagoCuenta ") + clave + QStringLiteral(", idCliente ") +
                    codigo + QStringLiteral(" NULL, idProveedor ") + codigo + QStringLiteral(" NULL, idPersonal ") +
                    codigo + QStringLiteral(" NULL, Fecha DATETIME NULL, idCobrador ") + codigo +
                    QStringLiteral(" NULL, Monto ") + monto +
                    QStringLiteral(", RealizadoPor VARCHAR(50) NULL, BaseRetencionMonto ") + monto +
                    QStringLiteral(", RetencionMonto ") + monto + QStringLiteral(", BaseRetencionImpuesto ") + monto +
                    QStringLiteral(", RetencionImpuesto ") + monto +
                    QStringLiteral(", Valido SMALLINT NOT NULL DEFAULT 0, Anulado SMALLINT NOT NULL DEFAULT 0, "
                                   "FechaAnulacion DATETIME NULL, RebajaCredito SMALLINT NOT NULL DEFAULT 0, "
                                   "RebajaCreditoidPagoCuenta INT NULL UNIQUE REFERENCES PagosCuenta (idPagoCuenta), "
                                   "idLoteTransporte INT NULL, RWVS INT NOT NULL DEFAULT 0)"));
    error += correr(QStringLiteral("CREATE TABLE PagosCuenta_Detalle (idPagosCuenta_Detalle ") + clave +
                    QStringLiteral(", idPagoCuenta INT NOT NULL REFERENCES PagosCuenta (idPagoCuenta) ON DELETE "
                                   "CASCADE, idMovimientoCuenta INT NOT NULL REFERENCES MovimientoCuenta "
                                   "(idMovimientoCuenta), Saldo ") +
                    monto + QStringLiteral(", MontoAPagar ") + monto + QStringLiteral(", BaseRetencion ") + monto +
                    QStringLiteral(", Retencion ") + monto + QStringLiteral(", BaseRetencionImpuesto ") + monto +
                    QStringLiteral(", RetencionImpuesto ") + monto + QStringLiteral(", TotalPago ") + monto +
                    QStringLiteral(", CodigoParaXML INT NULL, TipoXML INT NULL, PctRetencionISRL DECIMAL(19, 4) NULL, "
                                   "PctRetencionISRLBase DECIMAL(19, 4) NULL, RetencionISLRSustraendo DECIMAL(19, 4) "
                                   "NULL, idComprobantesRetencionISLRCxP INT NULL)"));
  }
  return error;
}
