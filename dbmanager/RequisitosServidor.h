#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// What this program needs of a MariaDB server itself, whatever database it
// works on: settings that no filling of a database can change. They are
// checked before anything is written to an empty database, so that a
// server that can never serve is refused with its database untouched, and
// they are the server's lines of the connection check.
class ZEL_DBCNXMANAGER_EXPORT RequisitosServidor {
 public:
  // The server's own values, as it reports them.
  struct Variables {
    QString version;     // VERSION()
    QString minusculas;  // @@lower_case_table_names
  };

  static Variables Leer(QSqlDatabase db);

  // A MariaDB of the oldest version this program runs on, or newer.
  static bool VersionSuficiente(const Variables& v);
  // The Parts spell table names in varying case; only a server that folds
  // them finds every table.
  static bool MinusculasCorrectas(const Variables& v);

  // Empty when the server serves this program; otherwise why it does not,
  // that nothing was written in `base`, and what to ask the server's
  // administrator or provider for.
  static QString Rechazo(QSqlDatabase db, const QString& base);

  // Test runs only: the values a server with other settings would report
  // (an empty function reads the server again).
  using Lector = std::function<Variables(QSqlDatabase)>;
  static void SustituirLectura(Lector lector);
};
