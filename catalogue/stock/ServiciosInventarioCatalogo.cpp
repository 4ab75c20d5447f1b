#include "stock/ServiciosInventarioCatalogo.h"

#include "depositos/AlmacenDepositos.h"
#include "nucleo/Core.h"
#include "stock/UnidadesInventario.h"

// The connection's own builder writes its statements: it is the one of the
// dialect connected.
QString ServiciosInventarioCatalogo::UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine&) {
  return UnidadesInventario(db).UnidadPrincipalItem(item);
}

bool ServiciosInventarioCatalogo::CrearDepositosPredeterminados(const QString& inventario) {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenDepositos(*db).CrearPredeterminados(inventario);
}

void ServiciosInventarioCatalogo::Instalar() {
  RegistroServicios::Instalar<ServiciosInventario>(std::make_shared<ServiciosInventarioCatalogo>());
}
