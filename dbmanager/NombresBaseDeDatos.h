#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The name proposed for the program's database and the databases a server
// offers to link to.
class ZEL_DBCNXMANAGER_EXPORT NombresBaseDeDatos {
 public:
  // The product name without blanks, followed by "SQL".
  static QString NombreBaseDeDatosPredeterminado();

  // The choices of the database-name question: for a new database (accion
  // 0) the proposed name; otherwise the databases of the server the open
  // connection db reaches, its own system databases left out. *seleccion
  // receives the position of the entry to preselect (the product's or the
  // library's database name when present, else 0; -1 with no entry). A
  // server that cannot be read gives what was read before the failure.
  static QStringList LlenarListaBasesDeDatos(int accion, const QSqlDatabase& db, int* seleccion);
};
