/*
 * Gives the assignment tests a database where sales can be inserted and the resulting documents
 * counted. SetUp makes sure the customer DEF exists, since venta() inserts each sale under it. The
 * registro and seguridad members lend themselves as services while the fixture lives, so code
 * under test reaches them without being handed either one.
 */
#pragma once
// A fresh database on each engine with sales to assign documents to, the
// scripted registration and security, and looks at what was written.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "RegistroDocumentoGrabado.h"
#include "SeguridadGrabada.h"
#include "clsRecordset.h"

class PruebaAsignacion : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The customer is inserted only when missing, so a schema that already brings DEF does not
    // cause a duplicate key.
    if (valor(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE idCliente = 'DEF'")).toInt() == 0)
      sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('DEF', 'CONTADO')"));
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  qint32 venta(const char* total, bool realizada = true, bool anulada = false) {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, GranTotal, VentaRealizada, Anulado) VALUES ('DEF', ") +
        QString::fromLatin1(total) + (realizada ? QStringLiteral(", 1") : QStringLiteral(", 0")) +
        (anulada ? QStringLiteral(", 1)") : QStringLiteral(", 0)")));
    // The highest idVenta is the new sale only while no other connection is inserting sales at the
    // same time.
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  qint32 documentos(qint32 idVenta) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Documentos WHERE idVenta = ") + QString::number(idVenta)).toInt();
  }
  RegistroDocumentoGrabado registro;
  SeguridadGrabada seguridad;
};
