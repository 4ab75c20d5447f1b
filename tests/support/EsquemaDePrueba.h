#pragma once
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>

#include "BaseDePruebas.h"
#include "EjecutorAccionesSQL.h"
#include "PlantillaEsquema.h"
#include "UbicacionScripts.h"

// Runs the shipped schema scripts on an open, empty database, as the
// program runs them for a new database.
inline bool ejecutarScriptsEsquema(QSqlDatabase db, MotorPrueba motor, QString* error) {
  EjecutorAccionesSQL e(db, UbicacionScripts::Carpeta());
  e.DatabaseEstaCreadaYEnBlanco = true;
  e.Desatendido = true;
  if (motor == MotorPrueba::MariaDB) e.NombreDB = db.databaseName();
  QString descripcion;
  if (e.CrearBaseDeDatos(descripcion)) return true;
  if (error) *error = e.UltimoError();
  return false;
}

// Gives a fresh test database the tables of the shipped schema scripts: a
// copy of the run's template made from them (see PlantillaEsquema), or the
// scripts themselves when the template is turned off or the database
// already holds tables.
inline ::testing::AssertionResult crearEsquemaDePrueba(QSqlDatabase db, MotorPrueba motor) {
  QString error;
  if (PlantillaEsquema::Activa()) {
    const auto r = PlantillaEsquema::Aplicar(
        db, motor, UbicacionScripts::Carpeta(),
        [motor](QSqlDatabase d, QString* e) { return ejecutarScriptsEsquema(d, motor, e); }, &error);
    if (r == PlantillaEsquema::Resultado::Hecho) return ::testing::AssertionSuccess();
    if (r == PlantillaEsquema::Resultado::Fallo)
      return ::testing::AssertionFailure() << "schema template: " << error.toStdString();
  }
  if (ejecutarScriptsEsquema(db, motor, &error)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "schema scripts: " << error.toStdString();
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
    ASSERT_TRUE(crearEsquema());
  }
  // The tables the test works on: those of a new database by default; a
  // test of an upgraded database makes them its own way.
  virtual ::testing::AssertionResult crearEsquema() { return crearEsquemaDePrueba(db(), motor()); }
  // The database object lets go of the connection before it is closed.
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
};
