#pragma once
#include <QString>

class clsSQLSyntaxEngine;
struct DatosRolServicio;

// The row of a service role.
class AlmacenRolesServicio {
 public:
  // The INSERT of a new role or the UPDATE of an existing one. Percentages
  // are stored as fractions (15 is written 0.15), worked out here.
  static QString TextoGuardar(const clsSQLSyntaxEngine& sql, const QString& codigo, const DatosRolServicio& datos,
                              bool nuevo);
};
