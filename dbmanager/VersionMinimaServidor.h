#pragma once
#include <QString>

#include "ZelDBCnxManagerExport.h"

// The oldest database engines this program runs on: the connection check
// and the maintenance routines ask the same.
class ZEL_DBCNXMANAGER_EXPORT VersionMinimaServidor {
 public:
  static constexpr int kMariaDBMayor = 10;
  static constexpr int kMariaDBMenor = 5;
  static constexpr int kSQLiteMayor = 3;
  static constexpr int kSQLiteMenor = 8;

  // A version text as the engine reports it ("10.11.6-MariaDB-0+deb12u1",
  // "3.40.1"): whether it is this minimum or newer; unreadable is too old.
  static bool Suficiente(const QString& version, bool servidor);
  // "MariaDB 10.5" or "SQLite 3.8".
  static QString Nombre(bool servidor);
};
