#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>

// Whether a database is one of this system's: its tables "Usuarios",
// "Valores" and "Companias" exist and "Valores" holds at least one row.
class ZEL_DBCNXMANAGER_EXPORT clsSchemaCheck {
 public:
  // With AvisarError, a missing table is told to the person (text 15005).
  static bool EsquemaOK(const QSqlDatabase& db, bool AvisarError);
};
