#pragma once
#include <QString>
#include <QtGlobal>

#include "TablaAnfitrion.h"

class clsDB;

// The document tables that record a chosen account of a chart (its plan
// and stored code) on one of their rows, each with its key column and the
// two columns it keeps them in. Only these tables and columns are ever
// written: a caller names its table by this list, never by text.
class CuentaAnfitrion {
 public:
  using Tabla = TablaAnfitrion;

  struct Definicion {
    QString tabla;
    QString campoClave;
    QString campoPlan;
    QString campoCuenta;
  };
  static Definicion De(Tabla tabla);

  // Records the plan and the stored account on the row of the key; both
  // empty clear both columns (NULL). True when exactly one row was written:
  // no row of that key, an account that is not in the plan, or a plan
  // without an account write nothing. Database errors are shown unless
  // `avisarError` is false.
  static bool Actualizar(clsDB& db, Tabla tabla, qint64 clave, const QString& plan, const QString& cuenta,
                         bool avisarError = true);
};
