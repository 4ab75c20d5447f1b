#pragma once

class IAplicacion;

// The four rights of module "REPORTES" that govern choosing another company
// or branch for a report (171-174), read once when a service object is made.
struct PermisosCompania {
  bool ElegirCompania = false;  // 171
  bool TodasCompanias = false;  // 172
  bool ElegirSede = false;      // 173
  bool TodasSedes = false;      // 174

  // Asks the application for the four rights, without prompting anybody.
  static PermisosCompania Cargar(IAplicacion& aplicacion);

  bool operator==(const PermisosCompania&) const = default;
};
