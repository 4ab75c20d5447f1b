#pragma once
#include <QSqlError>
#include <memory>

#include "clsDB.h"
#include "clsRecordset.h"

// The rows of one search query as the fetch hands them to the window, or
// why there are none.
struct ResultadoConsultaBusqueda {
  // The database object the rows were read through (for a background fetch,
  // its own, whose connection has already been let go); declared first so
  // that it outlives the recordset that names it.
  std::unique_ptr<clsDB> db;
  // The reader of a window's own search thread, when the rows came through
  // it; kept as long as the rows that name it.
  std::shared_ptr<clsDB> lector;
  clsRecordset rs;
  bool exito = false;
  QSqlError error;
};
