#pragma once
#include <QtGlobal>

class clsDB;

// The longest item code of the database, 14 or 20 characters, from the
// database variable "LONGITEM". Read once per process: the answer of the
// first read that reached the database is kept until the program ends.
// A read that could not run (no database yet, a failed query) answers 14
// and is tried again at the next call, so an early call never fixes the
// length for the whole session.
class LongitudCodigoItem {
 public:
  static constexpr qint32 kCorta = 14;
  static constexpr qint32 kLarga = 20;

  // The application's database when db is null.
  static qint32 ObtenerLongitudCodigoItem(clsDB* db = nullptr);
  // Forgets the kept answer (a new database was opened).
  static void Olvidar();
  // Makes the framework's code boxes ask here.
  static void Instalar();
};
