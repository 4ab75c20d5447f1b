/*
 * Seeds the supplier tables by plain SQL and puts a permission service in RegistroServicios that a
 * test steers through seguridad_. SetUp runs the base's first, then installs the service and adds
 * the rows; TearDown takes the service out before the base's own, so a derived fixture that
 * overrides either has to call it. Tests change data with sql() and read it back with valor() and
 * filas(), which go straight to the tables and so check the classes under test independently.
 */
#pragma once
// Suppliers on a fresh database of each engine made from the shipped
// scripts: "P1" and the built-in "DEF", an item "I1" with its main unit
// and a second unit, an item "I2" without a main unit, every right granted
// unless the test takes one away.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <set>

#include "EsquemaDePrueba.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"

class SeguridadProveedores : public ServiciosSeguridad {
 public:
  // Permission numbers refused from now on; while it is empty everything is granted. The registry
  // shares this object, so an insertion counts from the next check.
  std::set<qint32> negados;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    if (autorizadoPor) autorizadoPor->clear();
    return negados.count(permiso) == 0;
  }
};

class PruebaProveedores : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure inside the base's SetUp only returns from that function, so it has
    // to be asked for here before any SQL runs.
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadProveedores>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    // Added only where the scripts did not bring it, since a second row with the same code would
    // be refused.
    if (valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'DEF'").toInt() == 0)
      sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('DEF', 'PROVEEDOR PREDETERMINADO')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, Telefonos, DiasCredito) VALUES ('P1', 'UNO', "
        "'0212-1', 15)");
    sql("INSERT INTO Unidades (idUnidad) VALUES ('CAJA')");
    sql("INSERT INTO Unidades (idUnidad) VALUES ('PAQ')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I1', 'ITEM UNO')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I2', 'ITEM DOS')");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('I1', 'CAJA', 1)");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('I1', 'PAQ', 0)");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('I2', 'PAQ', 0)");
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }

  // ASSERT_TRUE leaves this helper only: the test is marked as failed, but its next statement
  // still runs.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // First column of the first row. A failed query and an empty result both give an invalid
  // QVariant, which reads as 0 or as an empty text.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  // The rows of a query, "a|b|NULL" each.
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    // After a failed exec next() returns false, so the caller gets an empty list besides the
    // recorded failure.
    while (q.next()) {
      QStringList f;
      // NULL is spelled out so that it differs from an empty text: 'A', NULL and '' give
      // "A|NULL|".
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  QStringList filas(const char* s) { return filas(QString::fromUtf8(s)); }

  std::shared_ptr<SeguridadProveedores> seguridad_;
};
