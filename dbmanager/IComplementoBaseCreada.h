#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

#include "enumSintaxisSQL.h"

// What the rest of the program adds to a database the scripts have just
// created, on the same connection (the one that may change the schema),
// before the database is handed to the daily login: the full-text indexes,
// which the daily login can neither make nor needs to. The program's core
// installs it (RegistroServicios); without one nothing is added.
class ZEL_DBCNXMANAGER_EXPORT IComplementoBaseCreada {
 public:
  virtual ~IComplementoBaseCreada();
  // False, with the reason in *error, when a part could not be added; the
  // new database stands all the same.
  virtual bool Completar(QSqlDatabase db, enumSintaxisSQL sintaxis, QString* error) = 0;
};
