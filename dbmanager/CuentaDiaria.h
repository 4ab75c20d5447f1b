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
//
// Beside it, the backup login (LoginRespaldo: the daily login's name with
// "_respaldo", and its password) backs the database up and restores it:
// it holds every right on the database but the grant option, and on the
// databases a restore loads into and sets aside during the swap (the
// database's name followed by "_rs_" and "_rt_"). It reaches the server only
// from the server computer itself, so the daily password typed on a
// workstation gives no more than data rights there.
class ZEL_DBCNXMANAGER_EXPORT CuentaDiaria {
 public:
  // The backup login of a daily login.
  static QString LoginRespaldo(const QString& loginDiario);
  static bool EsLoginRespaldo(const QString& login);
  // Where the backup login may connect from: the server computer only.
  static QStringList HostsRespaldo();
  // For the person who sets the server up: which login backs up.
  static QString TextoLoginRespaldo(const QString& loginDiario);

  // The one table the daily login may only read.
  static QString TablaSoloLectura() { return QStringLiteral("BinariosAct"); }

  // Creates login@hostPermitido (or gives an existing one the new password)
  // with data rights on baseDatos: SELECT on every table, INSERT, UPDATE and
  // DELETE on every table but BinariosAct. hostPermitido is "%" for the
  // whole network, or a host, an address or a pattern like "192.168.1.%".
  // Then the backup login, with the same password, on HostsRespaldo().
  // Refused (nothing run) on a connection that is not local to the server.
  static bool Crear(QSqlDatabase admin, const QString& baseDatos, const QString& login, const QString& clave,
                    const QString& hostPermitido, QString* error = nullptr);

  // The table rights again after an upgrade added tables; the password is
  // left alone. Refused for an account that does not exist: no grant here
  // ever makes one, whatever the server's sql_mode.
  static bool ActualizarPermisos(QSqlDatabase admin, const QString& baseDatos, const QString& login,
                                 const QString& hostPermitido, QString* error = nullptr);

  // True when the connection's login holds more than data rights: any
  // global privilege (SUPER, CREATE USER, GRANT OPTION, ...), or CREATE,
  // ALTER, DROP and their kin on the database. *privilegios names them.
  // Always false on the embedded database.
  static bool EsAdministrador(QSqlDatabase db, QStringList* privilegios = nullptr);
  // True when the connection's login holds its rights on its own database
  // alone: no global privilege and none on any other database (the one
  // login a hosting provider gives with a database).
  static bool SoloSobreSuBase(QSqlDatabase db);

  // The connection reaches the server through its socket or the loopback.
  static bool EsConexionLocal(const QSqlDatabase& db);
  static bool EsHostPermitidoValido(const QString& host);
};
