#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The login the workstations use every day: it reads and writes the rows
// of one database and nothing else. No table can be created, altered or
// dropped through it, no other login made, and the published program
// installers (BinariosAct) only read, so a stolen workstation password
// cannot change the database's shape or the program the other stations
// install.
//
// The account is made only on the server itself, on an administrator's
// connection reached through the local socket (the set-up of "this
// computer as the server", run as the system account). A workstation never
// creates or alters a login.
class ZEL_DBCNXMANAGER_EXPORT CuentaDiaria {
 public:
  // The one table the daily login may only read.
  static QString TablaSoloLectura() { return QStringLiteral("BinariosAct"); }

  // Creates login@hostPermitido (or gives an existing one the new password)
  // with data rights on baseDatos: SELECT on every table, INSERT, UPDATE and
  // DELETE on every table but BinariosAct. hostPermitido is "%" for the
  // whole network, or a host, an address or a pattern like "192.168.1.%".
  // Refused (nothing run) on a connection that is not local to the server.
  static bool Crear(QSqlDatabase admin, const QString& baseDatos, const QString& login, const QString& clave,
                    const QString& hostPermitido, QString* error = nullptr);

  // The table rights again after an upgrade added tables; the password is
  // left alone.
  static bool ActualizarPermisos(QSqlDatabase admin, const QString& baseDatos, const QString& login,
                                 const QString& hostPermitido, QString* error = nullptr);

  // True when the connection's login holds more than data rights: any
  // global privilege (SUPER, CREATE USER, GRANT OPTION, ...), or CREATE,
  // ALTER, DROP and their kin on the database. *privilegios names them.
  // Always false on the embedded database.
  static bool EsAdministrador(QSqlDatabase db, QStringList* privilegios = nullptr);

  // The connection reaches the server through its socket or the loopback.
  static bool EsConexionLocal(const QSqlDatabase& db);
  static bool EsHostPermitidoValido(const QString& host);
};
