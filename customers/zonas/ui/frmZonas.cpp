/*
 * Describes the zones table to the generic code-and-description card, which does the editing. The
 * lambda builds an AlmacenZonas on the database it is handed, so the card's reads and writes
 * follow that class's rules.
 */
#include "zonas/ui/frmZonas.h"

#include "zonas/AlmacenZonas.h"

namespace {

FichaEstandar::Definicion definicionZonas() {
  FichaEstandar::Definicion d;
  d.Ficha = frmZonas::kFicha;
  d.Permiso = frmZonas::kPermiso;
  d.Tabla = QStringLiteral("Zonas");
  d.CampoClave = QStringLiteral("idZona");
  d.LongitudCodigo = 12;
  return d;
}

}  // namespace

frmZonas::frmZonas(QWidget* parent)
    : FichaCodigoDescripcion(
          definicionZonas(), QStringLiteral("Zonas de Ventas y Servicios"),
          [](clsDB& db) { return std::make_unique<AlmacenZonas>(db); }, false, parent) {
  setObjectName(QStringLiteral("frmZonas"));
}
