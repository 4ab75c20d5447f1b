#pragma once
#include <QString>

#include "numeros/Monto.h"

class QWidget;
class clsRecordset;
class clsSQLSyntaxEngine;

// Field routines shared by the panels of the generic code-table card.
class CamposFichaTipo2 {
 public:
  static constexpr const char* kTituloValidacion = "Error de validación";
  static constexpr const char* kSeRequiereDatos = "Se requiere datos en este campo";

  // A required text box: an empty text shows a balloon on the box ("Se
  // requiere datos en este campo: " and the caption without its colons)
  // and gives false. A text of blanks counts as filled.
  static bool Requerido(QWidget* caja, const QString& etiqueta);

  // An amount box bound to a column: formatted with 2 decimals and set to
  // the column's value, or to porDefecto for a new record or a NULL. A
  // percentage column holds a fraction (0.03) and is shown as 3.
  static void EnlazarMonto(QWidget* caja, const clsRecordset& rs, const QString& campo, bool nuevo,
                           const Monto& porDefecto = Monto(), bool porcentaje = false);
  // The box's amount as a SQL literal; a percentage is stored as the
  // fraction (3 is written 0.03), worked out here and not by the database.
  static QString LiteralMonto(const clsSQLSyntaxEngine& sql, QWidget* caja, bool porcentaje = false);
};
