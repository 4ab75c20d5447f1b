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
  // The name a new database is proposed with: the library's database name
  // ("VelmoraSystems" unless the program gives another) followed by "SQL",
  // the product's when the library has none.
  static QString NombreBaseDeDatosNueva();

  // The server database this installation works with now (the first
  // server connection of the list); empty when it has none.
  static QString NombreBaseDeDatosActual();
  // Databases every server has of its own or for trying things out
  // (information_schema, mysql, performance_schema, sys, test): never a
  // choice for the program's data.
  static bool EsBaseDelServidor(const QString& nombre);

  // The choices of the database-name question: for a new database (accion
  // 0) the proposed name; otherwise the databases of the server the open
  // connection db reaches, the server's own (EsBaseDelServidor) left out. *seleccion
  // receives the position of the entry to preselect (the product's or the
  // library's database name when present, else 0; -1 with no entry). A
  // server that cannot be read gives what was read before the failure.
  static QStringList LlenarListaBasesDeDatos(int accion, const QSqlDatabase& db, int* seleccion);
};
