#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QStringList>

// File-type filters as the callers write them, "Description|patterns|..."
// with ";" between patterns ("Textos (*.txt)|*.txt;*.csv|Todos|*.*"), turned
// into the file dialog's name filters.
class ZEL_VUZAZIR_EXPORT FiltroDialogo {
 public:
  // One name filter per description and pattern pair. "*.*" becomes "*" so
  // that files without an extension are listed too; a description's own
  // trailing "(patterns)" is replaced by the real ones; a description
  // without patterns is dropped.
  static QStringList aFiltrosQt(const QString& filtro);
};
