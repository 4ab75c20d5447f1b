#pragma once
#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "BaseDePruebas.h"

// Most tests start on a fresh database made from the shipped schema
// scripts, and running the scripts costs far more than most tests. The
// scripts are therefore run once into a template, shared by every test
// program of the run, and each fresh database is a copy of it: a file copy
// on SQLite, a copy of the tables, their rows, views and triggers on the
// run's MariaDB server. The template is known by a digest of the scripts
// and of the program's own libraries, so a changed script or a rebuilt
// script runner makes a new one.
class PlantillaEsquema {
 public:
  // Runs the scripts on an open connection to an empty database.
  using Creador = std::function<bool(QSqlDatabase db, QString* error)>;

  enum class Resultado { Hecho, NoVacia, Fallo };

  // Gives `db` (open, empty) the template's tables, made with `crear` the
  // first time. NoVacia leaves a database that holds tables alone (the
  // caller runs the scripts on it itself); Fallo comes with *error.
  static Resultado Aplicar(QSqlDatabase db, MotorPrueba motor, const QString& carpetaScripts, const Creador& crear,
                           QString* error);

  // VELMORA_PLANTILLA_ESQUEMA=0 turns the template off.
  static bool Activa();
};
