/*
 * Writes the rows of a saved purchase straight into the tables, without running the posting code,
 * so that a test can start from an exact state. The writers build on each other through the keys
 * they return: compra gives the id that cuenta, caja and enlace hang from, cuenta gives the
 * movement that pago pays, and cerrarJornada closes over the cash rows already written. Statements
 * go through sql and readings through valor, both of which mark the running test as failed on an
 * error. Keys are read back as the highest in the table, so the writers suit one thread at a time.
 */
#pragma once
// Saved purchases on a fresh database of each engine made from the shipped
// scripts, in two companies and two branches: supplier "P1" (and "P2"),
// the register "DEF" open, and small writers of what the posting and the
// payments leave (a purchase, its payable, a payment of it, its cash
// payment, a closed shift).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "IdentificadoresReales.h"

class PruebaMantenimiento : public PruebaConEsquema {
 protected:
  // The defaults describe an ordinary fiscal purchase from P1 in company and branch DEF, so
  // compra({}) is enough for most tests and a case changes only the field it is about.
  struct Compra {
    QString compania = QStringLiteral("DEF");
    QString sede = QStringLiteral("DEF");
    QString proveedor = QStringLiteral("P1");
    bool fiscal = true;
    bool creditoFiscal = true;
    qint32 tipo = 0;
    // Empty: the next of "A-001", "A-002"... (a supplier's document is
    // booked once).
    QString documento;
    QString descripcion = QStringLiteral("COMPRA");
    bool importacion = false;
    bool comprobanteEmitido = false;
    QDateTime fecha = QDateTime(QDate(2026, 6, 1), QTime(9, 30));
  };

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'FERRETERIA UNO')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P2', 'PAPELERIA DOS')");
    // The register's RWVS counter starts at 0, so a test can tell from its value how often an
    // operation moved it.
    sql("INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta, RWVS) VALUES ('DEF', 'DEF', 'DEF', 1, "
        "0)");
  }

  static SesionCaja sesion(const QString& compania = QStringLiteral("DEF"), const QString& sede = QStringLiteral("DEF")) {
    SesionCaja s;
    s.idEstacion = reales::Estacion();
    s.idCompania = compania;
    s.idSedeCompania = sede;
    s.usuario = reales::Usuario();
    // The clock is fixed at 2 June 2026, 10:00, which falls after the default purchase date (1
    // June, 9:30) and after the 18:00 closing that cerrarJornada writes.
    s.ahora = [] { return QDateTime(QDate(2026, 6, 2), QTime(10, 0)); };
    s.loteAbierto = [](clsDB&) { return 0; };
    return s;
  }

  void sql(const QString& texto, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
    // Values are bound by position, so the list must follow the order of the question marks in the
    // text.
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // GoogleTest's ASSERT macros need a void function, so a failure is added by hand and an empty
  // QVariant returned. A query that yields no row counts as a failure too.
  QVariant valor(const QString& texto, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    q.prepare(texto);
    for (const QVariant& v : valores) q.addBindValue(v);
    if (!q.exec() || !q.next()) {
      ADD_FAILURE() << texto.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }
  // desde is everything after FROM, the WHERE included. A broken query converts to 0 but also
  // fails the test, so it cannot pass for an expected count of 0.
  int filas(const QString& desde, const QVariantList& valores = {}) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde, valores).toInt();
  }
  // Gives the key of the row just inserted only while keys grow and nobody else is writing to that
  // table.
  qint32 ultimo(const char* tabla, const char* clave) {
    return valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(clave), QLatin1String(tabla))).toInt();
  }

  qint32 compra(const Compra& c) {
    // Pads the counter to three digits: the first purchase without a document gets "A-001". The
    // counter does not move when the caller supplies a number.
    const QString documento =
        c.documento.isEmpty() ? QStringLiteral("A-%1").arg(++documentos_, 3, 10, QLatin1Char('0')) : c.documento;
    sql(QStringLiteral("INSERT INTO Compras (Fiscal, idCompania, idSedeCompania, idProveedor, FechaCreacion, "
                       "FechaFactura, Descripcion, TipoDocumento, Documento, NumeroControl, SubTotal, Impuesto, Total, "
                       "CreditoFiscal, CreditoFiscalDeducible, OrigenCompra, Vencimiento, ComprobanteRetencionEmitido) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '00-1', '100', '16', '116', ?, 0, ?, ?, ?)"),
        {c.fiscal ? 1 : 0, c.compania, c.sede, c.proveedor, c.fecha, QDateTime(QDate(2026, 5, 30), QTime(0, 0)),
         c.descripcion, c.tipo, documento, c.creditoFiscal ? 1 : 0, c.importacion ? 1 : 0,
         QDateTime(QDate(2026, 7, 1), QTime(0, 0)), c.comprobanteEmitido ? 1 : 0});
    return ultimo("Compras", "idCompra");
  }
  qint32 compraDe(const char* compania, const char* sede, const char* documento) {
    Compra c;
    c.compania = QString::fromLatin1(compania);
    c.sede = QString::fromLatin1(sede);
    c.documento = QString::fromLatin1(documento);
    return compra(c);
  }
  // The payable the posting writes: 116 owed.
  qint32 cuenta(qint32 idCompra, const QString& compania = QStringLiteral("DEF"),
                const QString& sede = QStringLiteral("DEF")) {
    // CodigoOrigen holds the purchase id and is the link back to it. The supplier is fixed as P1,
    // whatever supplier the purchase has.
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idProveedor, idOrigenMovimientoCuenta, CodigoOrigen, "
                       "Monto, MontoBruto, Debe, Valido, Fecha, FechaValidacion, Vencimiento, idCompania, "
                       "idSedeCompania, Concepto) VALUES ('CXPAGAR', 'P1', 'COMPRA', ?, '-116', '-100', '116', 1, ?, ?, "
                       "?, ?, ?, 'COMPRA')"),
        {idCompra, QDateTime(QDate(2026, 6, 1), QTime(9, 30)), QDateTime(QDate(2026, 6, 1), QTime(9, 30)),
         QDateTime(QDate(2026, 7, 1), QTime(0, 0)), compania, sede});
    return ultimo("MovimientoCuenta", "idMovimientoCuenta");
  }
  // Pays 50 of the 116, so the payable is left partly paid. The header goes in first because the
  // detail row needs its key.
  void pago(qint32 idMovimientoCuenta) {
    sql("INSERT INTO PagosCuenta (idProveedor, Monto, Valido, idCompania, idSedeCompania) VALUES ('P1', '50', 1, "
        "'DEF', 'DEF')");
    sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, MontoAPagar) VALUES (?, ?, "
                       "'50')"),
        {ultimo("PagosCuenta", "idPagoCuenta"), idMovimientoCuenta});
  }
  qint32 caja(qint32 idCompra) {
    // idJornada is left out, so the payment belongs to no shift until cerrarJornada assigns it
    // one.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, Monto, idCompra, idCompania, "
                       "idSedeCompania) VALUES ('DEF', 'COMPRA', '-116', ?, 'DEF', 'DEF')"),
        {idCompra});
    return ultimo("MovimientoCaja", "idMovimiento");
  }
  // Puts all cash rows that have no shift into a closed one. Call it after caja, since a payment
  // written later would stay outside.
  void cerrarJornada() {
    sql("INSERT INTO JornadaCaja (idCaja, idCompania, idSedeCompania, FechaCierre) VALUES ('DEF', 'DEF', 'DEF', "
        "'2026-06-01 18:00:00')");
    sql(QStringLiteral("UPDATE MovimientoCaja SET idJornada = ? WHERE idJornada IS NULL"),
        {ultimo("JornadaCaja", "idJornada")});
  }
  int documentos_ = 0;

  void enlace(qint32 idCompra, qint32 movimiento) {
    // movimiento is stored as given; no goods document is created for it.
    sql(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (?, ?, 0)"),
        {idCompra, movimiento});
  }
};
