#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// This computer as the shop's database server. Everything that needs root
// goes through one helper, velmora-servidor-local, started by pkexec with
// fixed arguments (the daily password on its standard input), and only
// when the person setting the computer up asks for it. The rest runs as
// that person's own operating-system account, which the helper lets into
// the new database through unix_socket: the schema is created from the
// script files and the daily login gets data rights on its tables, no DDL
// and no write on the published program updates. No server password is
// stored or asked.
class ZEL_DBCNXMANAGER_EXPORT ServidorLocal {
 public:
  // What the helper reported.
  struct Informe {
    // The helper's exit code; -1 when it could not be started.
    int codigo = -1;
    bool instalado = false;
    QString paquetesFaltantes;
    QString socket;
    quint16 puerto = 3306;
    // The operating-system account that may look after the database.
    QString cuenta;
    // Tables the database held when the helper looked; -1 unknown.
    int tablas = -1;
    // The firewall rule to add by hand; empty when no firewall is active.
    QString reglaCortafuegos;
    QString error;
    bool ok() const { return codigo == 0; }
  };

  // Settings (section "ServidorLocal"): "Pkexec" and "Ayudante" replace the
  // elevation program and the helper's path (tests put a recording
  // stand-in there); empty means the system's pkexec (on the search path;
  // empty when it has none) and the installed helper.
  static QString RutaPkexec();
  static QString RutaAyudante();

  // Whether the server package is installed (the helper says, without
  // root); with the packages to install otherwise.
  static Informe DetectarInstanciaLocal();

  // Runs the helper through pkexec (a missing pkexec or helper is told
  // without running anything): the server's settings, its restart, the
  // database and the accounts (the operating-system account's, the daily
  // login and its backup login, CuentaDiaria::LoginRespaldo, which restores
  // the backup the person chose). Nothing is shown; the caller tells.
  static Informe PrepararServidor(const QString& base, const QString& login, const QString& clave);

  // The operating-system account's connection to the database, through the
  // socket the helper reported (no password); closed and invalid on
  // failure, with the reason in *error.
  static QSqlDatabase AbrirComoAdministrador(const Informe& informe, const QString& base, const QString& nombreQt,
                                             QString* error);

  // Makes the database this system's when it is empty (after the person
  // agrees) and gives the daily login its data rights on every table, from
  // this computer and from the network. False with the reason in *error;
  // an empty *error means the person declined.
  static bool PrepararBaseDeDatos(const Informe& informe, const QString& base, const QString& login, QString* error);

  // The operating-system account's connection string.
  static QString CadenaAdministrador(const Informe& informe, const QString& base);
  // The daily login's connection to this computer's server; empty when a
  // value is refused.
  static QString CadenaConexionDiaria(const Informe& informe, const QString& base, const QString& login,
                                      const QString& clave);

  // The texts for the person: what went wrong, or what to do by hand.
  static QString TextoResultado(const Informe& informe);

 private:
  // Runs a program and reads its report; what it wrote to standard error
  // goes to *errores when given.
  static Informe Ejecutar(const QString& programa, const QStringList& argumentos, const QByteArray& entrada,
                          QString* errores = nullptr);
};
