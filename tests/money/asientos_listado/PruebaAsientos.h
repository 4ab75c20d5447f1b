/*
 * Builds the common ground for tests of the pre-entry listing: a database with the event catalogue
 * in place, and helpers that write pre-entry lines into it. SetUp() fills the period in memory and
 * completes the catalogue; the row of the period itself is written only when a test calls
 * periodo(). Lines then go through clsPreAsientoDetalle and not through plain SQL, so they are
 * stored as that class stores them. The sql() and valor() helpers cover the rest on the same
 * connection.
 */
#pragma once
// A fresh database of the shipped scripts with one period of pre-entries to
// fill (company C1, instance {I}, February 2026, second fortnight), the
// event catalogue the listing names, and a writer of lines, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "EsquemaDePrueba.h"
#include "asientos/clsPreAsientoDetalle.h"
#include "asientos/typePreAsiento.h"

class PruebaAsientos : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skipped or failed base leaves no database to work on, and its return does not stop this
    // method.
    if (IsSkipped() || HasFatalFailure()) return;
    periodo_.idCompania = QStringLiteral("C1");
    periodo_.InstanciaDB = QStringLiteral("{I}");
    periodo_.Anno = 2026;
    periodo_.Mes = 2;
    periodo_.Quincena = 2;
    asegurarCatalogo();
  }

  // The event types, subtypes and account types the lines name, made where
  // this build's scripts have no such table (or column) yet.
  void asegurarCatalogo() {
    // Each table is made only when missing, so the same rows can be inserted whatever the scripts
    // bring. The order counts: tables first, then the added column, then the rows that use them.
    if (!db_.ExisteTabla(QStringLiteral("TiposCuentasContables")))
      sql("CREATE TABLE TiposCuentasContables (idTipoCuentaContable VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion "
          "VARCHAR(100) NULL)");
    if (!db_.ExisteTabla(QStringLiteral("TipoHechoEconomico")))
      sql("CREATE TABLE TipoHechoEconomico (idTipo VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion VARCHAR(100) NULL)");
    // Asked after the CREATE above, which leaves this column out, so a table made just now gets it
    // here too.
    if (!db().record(QStringLiteral("TipoHechoEconomico")).contains(QStringLiteral("idTipoCuentaContable")))
      sql("ALTER TABLE TipoHechoEconomico ADD idTipoCuentaContable VARCHAR(12) NULL");
    if (!db_.ExisteTabla(QStringLiteral("SubTipoHechoEconomico")))
      sql("CREATE TABLE SubTipoHechoEconomico (idTipo VARCHAR(12) NOT NULL, idSubTipo VARCHAR(12) NOT NULL, "
          "Descripcion VARCHAR(100) NULL, PRIMARY KEY (idTipo, idSubTipo))");
    sql("INSERT INTO TiposCuentasContables (idTipoCuentaContable, Descripcion) VALUES ('ACT', 'Activo')");
    sql("INSERT INTO TipoHechoEconomico (idTipo, Descripcion, idTipoCuentaContable) VALUES ('VTA', 'Venta', 'ACT')");
    // An event type with neither account type nor subtypes, for the lines whose lookups find
    // nothing.
    sql("INSERT INTO TipoHechoEconomico (idTipo, Descripcion, idTipoCuentaContable) VALUES ('SIN', 'Sin cuenta', "
        "NULL)");
    sql("INSERT INTO SubTipoHechoEconomico (idTipo, idSubTipo, Descripcion) VALUES ('VTA', 'DEF', "
        "'(predeterminado)')");
    sql("INSERT INTO SubTipoHechoEconomico (idTipo, idSubTipo, Descripcion) VALUES ('VTA', 'EFE', 'Efectivo')");
    // A document type without abbreviation.
    sql("INSERT INTO TiposDocumentosFiscales (Codigo, Descripcion, Abreviatura, EsFiscal) VALUES (99, 'OTRO', NULL, "
        "0)");
  }

  // Writes the header row of a period. SetUp() does not call it, so a test may also start without
  // one, or add others.
  void periodo(const typePreAsiento& p) {
    sql(QStringLiteral("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES "
                       "('%1', '%2', %3, %4, %5)")
            .arg(p.idCompania, p.InstanciaDB)
            .arg(p.Anno)
            .arg(p.Mes)
            .arg(p.Quincena));
  }

  // The defaults describe a complete line, a sale of 100 in cash without document, client or
  // supplier. A test sets only the fields it is about.
  struct Linea {
    qint32 asiento = 1;
    qint32 sub = 1;
    qint32 direccion = 0;
    bool reverso = false;
    const char* monto = "100";
    const char* tipo = "VTA";
    const char* subtipo = "EFE";
    const char* concepto = "VENTA";
    qint32 tipoDocumento = -1;  // none
    const char* documento = "";
    const char* cliente = "";
    const char* proveedor = "";
    qint32 tipoFlujo = 0;
  };
  ::testing::AssertionResult escribir(clsDB& db, const typePreAsiento& p, const Linea& l) {
    clsPreAsientoDetalle d(db);
    typeDocumentoAsiento doc;
    // Document types start at 0, so -1 stands for none, and the document is then passed on as it
    // was constructed.
    if (l.tipoDocumento >= 0) {
      doc.ConDocumento = true;
      doc.TipoDocumento = l.tipoDocumento;
      doc.NumeroDocumento = QString::fromUtf8(l.documento);
    }
    d.idCliente = QString::fromUtf8(l.cliente);
    d.idProveedor = QString::fromUtf8(l.proveedor);
    d.DireccionFlujo = l.direccion;
    d.TipoFlujo = l.tipoFlujo;
    // Preparar() fills the line and Guardar() stores it under its entry number. The amount must be
    // a readable number, as the result is dereferenced at once. The day is 16 plus the last digit
    // of the entry: entry 1 falls on the 17th, 9 on the 25th and 10 on the 16th, so each stays
    // inside the second fortnight.
    d.Preparar(p, {QString::fromUtf8(l.tipo), QString::fromUtf8(l.subtipo)}, doc, l.reverso,
               *Monto::leerInvariante(QString::fromUtf8(l.monto)), Monto(),
               QDateTime(QDate(2026, 2, 16 + l.asiento % 10), QTime(10, 0)), l.sub, QString::fromUtf8(l.concepto),
               QDateTime(QDate(2026, 2, 20), QTime(0, 0)));
    if (d.Guardar(l.asiento)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << d.Motivo().toStdString();
  }
  // Short form for the usual case: the connection and period of the fixture, with a failure
  // reported on the spot.
  void escribir(const Linea& l) { ASSERT_TRUE(escribir(db_, periodo_, l)); }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Literals are read as UTF-8, which keeps accented text whole.
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // Expects a row: an empty result is recorded as a failure. A query for something that may be
  // absent should use COUNT(*).
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }

  // Filled anew by SetUp() for each test, so a test may change it without affecting the next.
  typePreAsiento periodo_;
};
