#include "stock/ServiciosInventarioCatalogo.h"

#include "stock/UnidadesInventario.h"

// The connection's own builder writes its statements: it is the one of the
// dialect connected.
QString ServiciosInventarioCatalogo::UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine&) {
  return UnidadesInventario(db).UnidadPrincipalItem(item);
}

void ServiciosInventarioCatalogo::Instalar() {
  RegistroServicios::Instalar<ServiciosInventario>(std::make_shared<ServiciosInventarioCatalogo>());
}
