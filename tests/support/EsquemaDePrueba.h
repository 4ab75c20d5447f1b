#pragma once
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>

#include "BaseDePruebas.h"
#include "EjecutorAccionesSQL.h"
#include "UbicacionScripts.h"

// Gives a fresh test database the tables of the shipped schema scripts, run
// as the program runs them for a new database.
inline ::testing::AssertionResult crearEsquemaDePrueba(QSqlDatabase db, MotorPrueba motor) {
  EjecutorAccionesSQL e(db, UbicacionScripts::Carpeta());
  e.DatabaseEstaCreadaYEnBlanco = true;
  e.Desatendido = true;
  if (motor == MotorPrueba::MariaDB) e.NombreDB = db.databaseName();
  QString descripcion;
  if (e.CrearBaseDeDatos(descripcion)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "schema scripts: " << e.UltimoError().toStdString();
}

#include "PruebaConMotor.h"
#include "clsDB.h"

// A database object on a fresh database made from the shipped scripts, on
// each engine.
class PruebaConEsquema : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
  }
  // The database object lets go of the connection before it is closed.
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
};
