#pragma once
#include "VelmoraDatosExport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class clsSQLSyntaxEngine;

// Opening a QtSql connection from a connection string, and moving it to
// another catalogue, done the same way by every database object of the
// program (the main one and the connection manager's).
class VELMORA_DATOS_EXPORT AperturaConexion {
 public:
  // Opens db from the connection string (its "Provider" names the Qt
  // driver), set up as every connection of the program is. db is reused
  // when it already has that driver; otherwise it is (re)created under
  // nombreConexionQt. False with *error on failure.
  static bool abrir(QSqlDatabase& db, const QString& nombreConexionQt, const QString& cadena,
                    QSqlError* error = nullptr);

  // The connection string that opens another connection to the same
  // database as c, with its login, for work done beside it (a background
  // reader, a thread of its own).
  static QString cadenaOtraConexion(const QSqlDatabase& c);
  // True for a database that no other connection can reach (SQLite in
  // memory): work beside c must run on c itself.
  static bool soloEstaConexion(const QSqlDatabase& c);

  // A catalogue name that may become part of a statement: letters, digits,
  // "_" and "$" only, as the connection definitions name databases.
  static bool esNombreCatalogoSeguro(const QString& nombre);

  // Makes catalogo the current database of an open MariaDB connection.
  // False, and nothing run, for a name that is not a plain identifier.
  static bool cambiarCatalogo(QSqlDatabase& db, const clsSQLSyntaxEngine& sintaxis, const QString& catalogo,
                              QSqlError* error = nullptr);

  // Error number of a driver error (the server's own code); -1 when none.
  static int numeroError(const QSqlError& e);
  // The server's text of an error, else the driver's.
  static QString textoError(const QSqlError& e);
  // Why a connection to a server did not open, in words a person reads:
  // the login refused, nothing answering at host:port, a name not found,
  // a database missing or out of the login's reach. It names the server
  // (host:port), the database and the login, never the password; the
  // server's own text follows in brackets. Empty for an error it does not
  // know, and for any engine but the server's.
  static QString explicarFallo(const QString& cadena, int numeroError, const QString& textoServidor = {});
  // True for an error that means the link to a MariaDB server is gone (or
  // for a connection that is no longer open): the statement did not fail
  // on its own merits and may run again on a new connection.
  static bool esEnlacePerdido(const QSqlDatabase& db, bool esMySQL, const QSqlError& error);
};
