#pragma once
// The insurer authorisations on a fresh database of each engine made from
// the shipped scripts: the customer "CLI1" with the patient "PAC1", the
// insurer "ASEG1" with the plans "A" and "B" and the fee schedule of plan
// "A": "C1" (no key), "C2" (needs a key, current amount 80). The code under
// test works through db_, opened as a workstation opens the database (on
// MariaDB under the daily login the program creates); the test's own set-up
// and checks use the administrator's connection db().
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "clinica/EntornoClinica.h"

class EntornoClinicaClaves : public EntornoClinica {
 public:
  QString usuario = QStringLiteral("ANA");
  QString Usuario() override { return usuario; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
};

class PruebaClaves : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente) VALUES ('CLI1')");
    sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', 'PAC1')");
    sql("INSERT INTO Aseguradoras (idAseguradora, Descripcion, idCliente) VALUES ('ASEG1', 'SEGUROS UNO', 'CLI1')");
    sql("INSERT INTO AseguradorasPlanes (idAseguradora, idPlan) VALUES ('ASEG1', 'A')");
    sql("INSERT INTO AseguradorasPlanes (idAseguradora, idPlan) VALUES ('ASEG1', 'B')");
    sql("INSERT INTO AseguradorasBaremos (idAseguradora, idPlan, CodigoBaremo, Descripcion, RequiereClave) VALUES "
        "('ASEG1', 'A', 'C1', 'CONSULTA', 0)");
    sql("INSERT INTO AseguradorasBaremos (idAseguradora, idPlan, CodigoBaremo, Descripcion, RequiereClave, "
        "MontoActual) VALUES ('ASEG1', 'A', 'C2', 'CIRUGIA', 1, 80)");
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("claves"), estacion, error))
        << error.toStdString();
    db_.Conexion(estacion);
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // The next insert of an authorisation fails once `antes` of them are
  // stored, as a full disk or a lost link would make it fail half-way.
  void fallarTrasClaves(int antes) {
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER falla_claves BEFORE INSERT ON AseguradorasClaves WHEN (SELECT COUNT(*) FROM "
                         "AseguradorasClaves) >= %1 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(antes));
    else
      sql(QStringLiteral("CREATE TRIGGER falla_claves BEFORE INSERT ON AseguradorasClaves FOR EACH ROW BEGIN IF "
                         "(SELECT COUNT(*) FROM AseguradorasClaves) >= %1 THEN SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla'; END IF; END")
              .arg(antes));
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  // A value as the checks compare it: NULL spelt out, amounts without
  // their trailing zeros (the engines keep them differently).
  static QString texto(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    QString t = v.toString();
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    if (decimal.match(t).hasMatch()) {
      while (t.endsWith(u'0')) t.chop(1);
      if (t.endsWith(u'.')) t.chop(1);
    }
    return t;
  }
  // Rows as "a|b|c".
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    if (!q.exec(consulta)) return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next()) {
      QStringList c;
      for (int i = 0; i < q.record().count(); ++i) c << texto(q.value(i));
      r << c.join(QLatin1Char('|'));
    }
    return r;
  }
  QStringList filas(const char* s) { return filas(QString::fromUtf8(s)); }
  int claves() { return valor("SELECT COUNT(*) FROM AseguradorasClaves").toInt(); }
  // The fee schedule's amount as a number (NULL as "NULL").
  QString montoActual(const char* codigo) {
    const QVariant v = valor(QStringLiteral("SELECT MontoActual FROM AseguradorasBaremos WHERE CodigoBaremo = '%1'")
                                 .arg(QLatin1String(codigo)));
    return v.isNull() ? QStringLiteral("NULL") : QString::number(v.toDouble());
  }

  EstacionDiaria estacion_;
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  std::shared_ptr<EntornoClinicaClaves> clinica_ = std::make_shared<EntornoClinicaClaves>();
};
