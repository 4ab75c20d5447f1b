#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <functional>

// Copies of an embedded (SQLite) database file made and put back through
// SQLite's online backup API, so the database may stay in use meanwhile:
// the copy reads one consistent state (work another connection has not
// committed is not in it), and putting a copy back is one write
// transaction on the working file. Other connections keep their handles
// and see the restored content at their next statement; a process killed
// half-way leaves the previous content, since the transaction never
// committed. (Moving a file over a database in WAL mode that others hold
// open would pair their write-ahead log with the new file.)
class ZEL_DBCNXMANAGER_EXPORT RespaldoSQLite {
 public:
  // Pages left and total, after each step of putting a copy back.
  using Avance = std::function<void(int restantes, int total)>;

  // A self-contained copy of the database origen in the new file destino
  // (rollback journal, no write-ahead log beside it).
  static bool Copiar(const QString& origen, const QString& destino, QString* error = nullptr,
                     int esperaMs = 30000);
  // archivo is a sound database of this system; its DBVERSION in *version.
  static bool Comprobar(const QString& archivo, qint64* version = nullptr, QString* error = nullptr);
  // The content of copia becomes the content of the working database
  // destino, in one transaction. Waits up to esperaMs for others' write
  // work to end, then gives up leaving destino as it was.
  static bool Reemplazar(const QString& copia, const QString& destino, QString* error = nullptr,
                         int esperaMs = 30000, const Avance& avance = {});
};
