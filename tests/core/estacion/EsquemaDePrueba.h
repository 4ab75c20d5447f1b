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
