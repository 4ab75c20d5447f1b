/*
 * Fills the database in SetUp and gives tests short helpers to add orders and read rows back as
 * text. Orders and their lines go in through orden() and renglon(), which return the key of the
 * new row so that the first feeds the second. Both rest on sql() to write and valor() to read, all
 * on the connection of the base fixture. filas() and huella() turn rows into strings, so a test
 * can compare states with a plain equality.
 */
#pragma once
// The fixture of the service history: a fresh database with two customers
// (one whose code holds a quote), orders of their patients in every state
// the history tells apart, and the clinic's tables, which the clinic's own
// scripts will bring.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "ordenes/HistorialServicios.h"

class PruebaHistorial : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a failure in the base SetUp does not stop this one by itself, and without this
    // check the statements below would run on a database that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    const bool maria = motor() == MotorPrueba::MariaDB;
    // SQLite compares text by case unless told otherwise, while MariaDB's usual collations ignore
    // it; the suffix makes the short tables behave alike on both.
    const QString ci = maria ? QString() : QStringLiteral(" COLLATE NOCASE");
    // The appointments' table of the shipped scripts gives way to the short one
    // these tests write.
    sql("DROP TABLE IF EXISTS tlvCitas");
    // The patients' table is the shipped one: other tables' keys name it.
    for (const QString& t : {QStringLiteral("ServiciosHistorias (idHistoria INTEGER, CodigoHistoria INTEGER, idCliente "
                                            "VARCHAR(20)%1, idPaciente VARCHAR(20)%1, Habilitada INTEGER, Activa "
                                            "INTEGER)"),
                             QStringLiteral("tlvCitas (idCita INTEGER, idCliente VARCHAR(20)%1, idPaciente VARCHAR(20)%1)"),
                             QStringLiteral("tlvPlanesDeTratamiento (idPlan INTEGER, idCliente VARCHAR(20)%1, idPaciente "
                                            "VARCHAR(20)%1)")}) {
      // Stand-ins of the clinic's tables with only the columns used here.
      sql(QStringLiteral("DROP TABLE IF EXISTS ") + t.left(t.indexOf(u' ')));
      // The text up to the first blank is the table's name, and arg() puts the collation at each
      // %1, so one string serves for both the drop and the create.
      sql(QStringLiteral("CREATE TABLE ") + t.arg(ci));
    }
    // The quote is doubled for SQL: O'NEIL is written O''NEIL and stored with a single quote, in
    // the code and in the name alike.
    for (const char* c : {"CLI1", "O'NEIL", "CLI3"})
      sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                         "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                         "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('%1', 1, 'NOMBRE %1', 0, 0, 0, 0, 0, "
                         "'DEF', 'DEF', 'DEF', 'DEF', 0)")
              .arg(QString::fromUtf8(c).replace(u'\'', QStringLiteral("''"))));
    // BORRADO gets no row here, so the order line that uses it has only its own text to show.
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('CONSULTA', 'Consulta general')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('LIMPIEZA', 'Limpieza dental')");
    for (const char* p : {"PAC1", "PAC2"}) sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', '%1')").arg(QLatin1String(p)));
    // 1: financed, two lines; 2: not financed; 3: not valid; 4: another
    // patient; 5: the same patient code of another customer; 6: no patient;
    // 7: the customer with a quote.
    financiada_ = orden("CLI1", "PAC1", true, true, "2026-03-01 10:00:00");
    // Of 100, 30 and 50 are paid, which leaves 20; the next line leaves 60 of its 80.
    renglon(financiada_, "CONSULTA", "'DR1'", "100", "30", "50");
    renglon(financiada_, "BORRADO", "NULL", "80", "0", "20");
    contado_ = orden("CLI1", "PAC1", true, false, "2026-04-02 11:00:00");
    renglon(contado_, "LIMPIEZA", "'DR2'", "40", "40", "0");
    // This order and the next three have amounts of their own, 999 down to 996, so a line that
    // turns up where it should not can be told by its figure.
    renglon(orden("CLI1", "PAC1", false, true, "2026-04-03 11:00:00"), "CONSULTA", "NULL", "999", "0", "0");
    renglon(orden("CLI1", "PAC2", true, true, "2026-04-04 11:00:00"), "CONSULTA", "NULL", "998", "0", "0");
    renglon(orden("CLI3", "PAC1", true, true, "2026-04-05 11:00:00"), "CONSULTA", "NULL", "997", "0", "0");
    renglon(orden("CLI1", nullptr, true, true, "2026-04-06 11:00:00"), "CONSULTA", "NULL", "996", "0", "0");
    renglon(orden("O'NEIL", "P'1", true, false, "2026-04-07 11:00:00"), "CONSULTA", "NULL", "12.5", "0", "0");
  }

  // A null patient is stored as NULL. The key is read back as the highest one, which holds while
  // keys grow and nothing else inserts orders in between.
  qint32 orden(const char* cliente, const char* paciente, bool valido, bool financiado, const char* fecha) {
    auto lit = [](const char* t) {
      return t ? QStringLiteral("'") + QString::fromUtf8(t).replace(u'\'', QStringLiteral("''")) + u'\''
               : QStringLiteral("NULL");
    };
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente, Valido, TieneVariasCuotas, FechaCreacion) "
                       "VALUES (%1, %2, %3, %4, '%5')")
            .arg(lit(cliente), lit(paciente), valido ? QStringLiteral("1") : QStringLiteral("0"),
                 financiado ? QStringLiteral("1") : QStringLiteral("0"), QLatin1String(fecha)));
    return valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  }
  // personal goes into the statement as it stands, so the caller writes "'DR1'" with its quotes or
  // "NULL". The item is used twice, as the code and within the line's text.
  qint32 renglon(qint32 idOrden, const char* item, const char* personal, const char* precio, const char* facturado,
                 const char* recibo) {
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Descripcion, PrimerPersonal, Cant, "
                       "MasImpuesto, MontoPagadoFactura, MontoPagadoAdelanto) VALUES (%1, 0, '%2', 'texto %2', %3, 1, "
                       "%4, %5, %6)")
            .arg(idOrden)
            .arg(QLatin1String(item), QLatin1String(personal), QLatin1String(precio), QLatin1String(facturado),
                 QLatin1String(recibo)));
    return valor("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt();
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // The ASSERT leaves only this helper: the test is marked as failed, but the caller goes on with
  // its next statement.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  // A query that fails or finds no row gives an invalid QVariant, whose toInt() is 0, without
  // reporting anything.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // One string per row, its values joined by "|". NULL is spelled out so that it differs from an
  // empty text: 1, NULL and '' give "1|NULL|".
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // Every row the patients' deletion may touch.
  QStringList huella() {
    // Each table's name precedes its rows, and these are sorted by their first column, so two
    // snapshots are equal when nothing changed.
    QStringList r;
    for (const char* t : {"Clientes", "ClientesPacientes", "ServiciosHistorias", "tlvCitas", "tlvPlanesDeTratamiento",
                          "AtencionClientePaciente", "OrdenServicios"})
      r << QString::fromLatin1(t)
        << filas(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
    return r;
  }

  qint32 financiada_ = 0;
  qint32 contado_ = 0;
  MensajesGuionados mensajes_;
};
