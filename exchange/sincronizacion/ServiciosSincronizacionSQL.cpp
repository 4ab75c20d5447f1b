/*
 * Passes the cloud edition question on to SQLAzure and registers itself as the implementation that
 * RegistroServicios holds for ServiciosSincronizacion.
 */
#include "sincronizacion/ServiciosSincronizacionSQL.h"

#include <memory>

#include "RegistroServicios.h"
#include "sincronizacion/SQLAzure.h"

bool ServiciosSincronizacionSQL::EsSQLAzure(clsDB& db) { return SQLAzure::EsSQLAzure(db); }

void ServiciosSincronizacionSQL::Instalar() {
  RegistroServicios::Instalar<ServiciosSincronizacion>(std::make_shared<ServiciosSincronizacionSQL>());
}
