#pragma once
#include "precios/FilaPrecio.h"

class clsDB;

// Writes the stored prices (Precios). Every change keeps the price it
// replaces in PrecioAnterior (and PrecioAnterior_Ext) in the same
// statement, so the previous price is the one stored, not the one a window
// showed when it opened.
class AlmacenPrecios {
 public:
  enum class Resultado { Fallido, Actualizado, Insertado };

  // The row of the key updated, or inserted when there is none (with
  // PrecioAnterior 0). Two stations saving the same new key at once both
  // succeed: the later one updates the row the other inserted. Errors are
  // shown unless avisarError is off.
  static Resultado GuardarPrecio(clsDB& db, const FilaPrecio& fila, bool avisarError = true);
  // The insert half, for a key whose update found no row: one statement
  // that updates the row instead (moving the previous price) when another
  // station inserted it meanwhile. Insertado either way.
  static Resultado InsertarOActualizar(clsDB& db, const FilaPrecio& fila, bool avisarError = true);
};
