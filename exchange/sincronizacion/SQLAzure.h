#pragma once
#include <QString>

class clsDB;

// The edition of the connected SQL Server and whether it is the cloud
// edition. Only SQL Server has an edition: on the embedded database and on
// MariaDB the answer is empty without asking the server anything.
class SQLAzure {
 public:
  // The server's edition, read once per process; an empty answer (a failed
  // query among them) is asked again on the next call.
  static QString EdicionServidorSQL(clsDB& db);
  // The edition contains "Azure", in any letter case.
  static bool EsSQLAzure(clsDB& db);
  static bool EsEdicionAzure(const QString& edicion);
  // Forgets the kept edition (a test's fresh start).
  static void Olvidar();
};
