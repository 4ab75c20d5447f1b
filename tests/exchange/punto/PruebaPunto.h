#pragma once
// A fresh database of each engine made from the shipped scripts, whose
// fixtures the test writes through the administrator's connection, and a
// database object for the code under test on the station's own
// connection: on MariaDB under a daily login the program creates.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <utility>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "clsDB.h"

class PruebaPunto : public PruebaConEsquema {
 protected:
  // Each test program names its station's login apart: the programs run at
  // once against one private server.
  explicit PruebaPunto(QString estacion = QStringLiteral("punto")) : nombreEstacion_(std::move(estacion)) {}

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, nombreEstacion_, conexion_, error))
        << error.toStdString();
    punto_.Conexion(conexion_);
  }
  void TearDown() override {
    punto_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  // A statement of the fixture with its values bound.
  void sql(const QString& s, const QVariantList& p = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : p) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }

  QString nombreEstacion_;
  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB punto_;
};
