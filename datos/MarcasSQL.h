#pragma once
#include "VelmoraDatosExport.h"

#include <QString>

#include "enumSintaxisSQL.h"

class QSqlQuery;

// The "?" markers of a statement, as its engine reads the text: a "?" in a
// quoted text or name, or in a comment, is none. MariaDB escapes with a
// backslash inside quotes and takes "#" and "-- " as the start of a comment;
// SQLite takes brackets as the quotes of a name and "--" as a comment.
//
// A prepared statement binds exactly its markers. The drivers bind a list
// of values only when it has one for each marker, and otherwise each goes
// its own way: SQLite's reads past the list when it is longer, and the
// MariaDB client runs a statement used before on the buffers of its last
// run, freed since. Another count is refused before the driver sees it,
// alike on both engines.
class VELMORA_DATOS_EXPORT MarcasSQL {
 public:
  static qsizetype Contar(const QString& sql, enumSintaxisSQL sintaxis);
  // False, the query then holding the error, when a prepared statement of
  // `marcas` markers is given another count of values.
  static bool Coinciden(QSqlQuery& q, qsizetype marcas, qsizetype valores);
};
