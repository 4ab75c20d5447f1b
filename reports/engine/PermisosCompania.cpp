/*
 * Fills the four company and branch rights, asking the application about each number under module
 * "REPORTES" with an empty text as second argument.
 */
#include "PermisosCompania.h"

#include "IAplicacion.h"

namespace {
bool permiso(IAplicacion& app, qint32 numero) {
  return app.tienePermiso(numero, QString(), QStringLiteral("REPORTES"), false, false, nullptr);
}
}  // namespace

PermisosCompania PermisosCompania::Cargar(IAplicacion& app) {
  PermisosCompania p;
  p.ElegirCompania = permiso(app, 171);
  p.TodasCompanias = permiso(app, 172);
  p.ElegirSede = permiso(app, 173);
  p.TodasSedes = permiso(app, 174);
  return p;
}
