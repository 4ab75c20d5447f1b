#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// Reading pieces out of pages that other systems send back (answer pages of
// the online look-ups): both searches are case-sensitive, as the pages'
// markers are written.
class ZEL_VUZAZIR_EXPORT Texto {
 public:
  // True when buscado occurs in texto. An empty buscado occurs everywhere.
  static bool Contiene(const QString& texto, const QString& buscado);

  // The text after the first occurrence of inicio up to the next occurrence
  // of fin (searched from the end of inicio); the rest of the text when fin
  // does not follow; empty when inicio does not occur. Either way leading
  // and trailing spaces are removed; tabs and line breaks stay.
  static QString ExtraerEntre(const QString& texto, const QString& inicio, const QString& fin);

  // texto reduced, in order, to the characters that occur in permitidos.
  static QString FiltrarCaracteres(const QString& texto, const QString& permitidos);
};
