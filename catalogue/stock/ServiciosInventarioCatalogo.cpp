#include "stock/ServiciosInventarioCatalogo.h"

#include "ServiciosMantenimientoInventario.h"
#include "stock/UnidadesInventario.h"

// The connection's own builder writes its statements: it is the one of the
// dialect connected.
QString ServiciosInventarioCatalogo::UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine&) {
  return UnidadesInventario(db).UnidadPrincipalItem(item);
}

// The run shows its progress in the process window, which keeps its outcome
// (MinimosInventario::RecalcularMinimos does the work there).
bool ServiciosInventarioCatalogo::RecalcularMinimos(QObject* propietario) {
  // Without the window the user keeps being told the run is not available.
  if (!RegistroServicios::Instalado<ServiciosMantenimientoInventario>())
    return ServiciosInventario::RecalcularMinimos(propietario);
  return Servicio<ServiciosMantenimientoInventario>()->RecalcularMinimos(propietario);
}

void ServiciosInventarioCatalogo::Instalar() {
  RegistroServicios::Instalar<ServiciosInventario>(std::make_shared<ServiciosInventarioCatalogo>());
}
