#pragma once
// A database object of the program opened on each engine's fresh test
// database, as the services of the data layer use it, with scripted prompts
// so an error display never waits for anyone.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

#include "MensajesGuionados.h"
#include "ConexionDePrueba.h"
#include "PruebaConMotor.h"
#include "ServidorMariaDB.h"
#include "CadenaConexion.h"
#include "clsDB.h"

class PruebaServiciosDB : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    mensajes = std::make_unique<MensajesGuionados>();
    ASSERT_TRUE(abrir(dbv)) << "could not open the database object";
  }
  void TearDown() override {
    dbp.reset();
    mensajes.reset();
    PruebaConMotor::TearDown();
  }

  QString cadena() const {
    return cadenaConexionDePrueba(motor(), db()).texto();
  }

  // Another station on the same database.
  bool abrir(clsDB& d) const {
    d.CadenaDeConexion(cadena());
    return d.AbrirDB(true, true);
  }

  void ejecutar(const QString& sql) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }

  QVariant valor(const QString& sql) {
    QSqlQuery q(db());
    if (!q.exec(sql) || !q.next()) return QVariant(QStringLiteral("<no row>"));
    return q.value(0);
  }
  int contar(const QString& sql) { return valor(sql).toInt(); }

  // Closed before the test database goes.
  std::unique_ptr<clsDB> dbp = std::make_unique<clsDB>();
  clsDB& dbv = *dbp;
  std::unique_ptr<MensajesGuionados> mensajes;
};
