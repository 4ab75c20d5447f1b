/*
 * Puts in place what the tests of the chart of accounts need around the store: SetUp lends the
 * security service, makes the test's database the application's, and then loads accounts and a
 * second plan. TearDown takes both back before the base class does its own part. The helpers write
 * and read the tables with plain SQL, so what a test expects does not depend on the store it
 * checks.
 */
#pragma once
// The built-in chart of accounts of a fresh database of each engine, made
// from the shipped scripts, with a few accounts of three levels, a second
// plan, and a security that grants the rights the test names.
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"

class SeguridadPlan : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos{26090, 26091};
  // Counts only the questions about 26091, so a test can tell how often the right to edit was
  // asked for whatever else is checked.
  int preguntas = 0;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    if (permiso == 26091) ++preguntas;
    return permisos.contains(permiso);
  }
};

class PruebaPlanCuentas : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // What is registered is a pointer to a member of this fixture, so it must be withdrawn before
    // the fixture goes.
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&db_, nullptr);
    for (const char* c : {"1|ACTIVO", "1.01|CIRCULANTE", "1.01.001|CAJA", "1.01.002|BANCOS", "1.02|FIJO", "2|PASIVO",
                          "2.01|CORTO PLAZO"})
      cuenta("DEF", QString::fromUtf8(c));
    sql(
        QStringLiteral("INSERT INTO PlanesDeCuenta (idPlan, Descripcion, Mascara, DescripcionMascara) VALUES "
                       "('ALT', 'PLAN ALTERNO', '[0-9][0-9].[0-9][0-9].', '99.99')"));
    cuenta("ALT", QStringLiteral("10|OTRO ACTIVO"));
  }
  void TearDown() override {
    // TearDown runs also when SetUp stopped early, so these two calls can come without anything
    // having been set.
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }
  // "shown|name" of an account of the plan.
  void cuenta(const char* plan, const QString& fila) {
    // A code is stored with a closing point and shown without it: 1.01 is stored as 1.01. and so
    // 1. is a prefix of 1.01. but not of 10.
    const QStringList p = fila.split(u'|');
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO PlanesDeCuentaDetalle (idPlan, idCuentaDetalle, idCuentaDetalleMostrar, "
                       "Descripcion) VALUES (?, ?, ?, ?)"));
    for (const QVariant& v :
         {QVariant(QString::fromLatin1(plan)), QVariant(p[0] + u'.'), QVariant(p[0]), QVariant(p[1])})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    // A failed query and a missing row both give an invalid value, which reads as null and as 0.
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // The plan's accounts as "stored=name" in code order.
  QStringList cuentas(const QString& plan = QStringLiteral("DEF")) {
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("SELECT idCuentaDetalle, Descripcion FROM PlanesDeCuentaDetalle WHERE idPlan = ? ORDER BY "
                       "idCuentaDetalle"));
    q.addBindValue(plan);
    QStringList r;
    // A failed query must not pass for a plan without accounts.
    if (!q.exec()) return {QStringLiteral("error")};
    while (q.next()) r << q.value(0).toString() + u'=' + q.value(1).toString();
    return r;
  }
  void enlace(const char* compania, int tipo, const char* cuenta) {
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO PlanesDeCuentaDetalleEnlaces (idCompania, idPlan, Tipo, idCuentaDetalle) "
                       "VALUES (?, 'DEF', ?, ?)"));
    q.addBindValue(QString::fromLatin1(compania));
    q.addBindValue(tipo);
    q.addBindValue(QString::fromLatin1(cuenta));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // A purchase row of the default company; its number.
  qint64 compra() {
    QSqlQuery q(db());
    EXPECT_TRUE(
        q.exec(QStringLiteral("INSERT INTO Compras (idCompania, idSedeCompania, Descripcion) VALUES ('DEF', "
                              "'DEF', 'COMPRA DE PRUEBA')")))
        << q.lastError().text().toStdString();
    return valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toLongLong();
  }

  SeguridadPlan seguridad_;
  MensajesGuionados mensajes_;
};
