#pragma once

class clsRecordset;
class clsSQLSyntaxEngine;

// Whether the lines of a stored inventory document lie in the archive
// tables (column RenglonesArchivados of the document tables).
class Historicos {
 public:
  // The document windows look in the archive for every document.
  static bool LeerRenglonesArchivados(const clsRecordset& rs, const clsSQLSyntaxEngine* sintaxis = nullptr);
  // Sets RenglonesArchivados of the current (or new) row; the caller stores
  // the row. A set without that column, or with no row to set, is left
  // unchanged and no error is raised.
  static void MarcarRenglonesArchivados(clsRecordset& rs, bool Valor, const clsSQLSyntaxEngine* sintaxis = nullptr);
};
