#include "stock/ServiciosInventarioCatalogo.h"

#include "nucleo/Core.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "stock/InstantaneaInventario.h"
#include "stock/UnidadesInventario.h"

// The connection's own builder writes its statements: it is the one of the
// dialect connected.
QString ServiciosInventarioCatalogo::UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine&) {
  return UnidadesInventario(db).UnidadPrincipalItem(item);
}

void ServiciosInventarioCatalogo::VerificarInstantaneaDiaria(qint32 dias) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (!ahora.isValid()) return;
  const typeDatosCompania compania = Servicio<ServiciosCompania>()->DatosCompania();
  InstantaneaInventario(*db).VerificarDiaria(compania.Inv, ahora.date(), ahora, dias, [&] {
    Servicio<ServiciosNube>()->AbrirNuevoLote(compania.idCompania, compania.idCompaniaSede);
  });
}

void ServiciosInventarioCatalogo::Instalar() {
  RegistroServicios::Instalar<ServiciosInventario>(std::make_shared<ServiciosInventarioCatalogo>());
}
