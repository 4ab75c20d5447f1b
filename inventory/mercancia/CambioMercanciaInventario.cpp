/*
 * Makes a goods exchange by building a line collection for that single call and handing the work
 * to its method of the same name.
 */
#include "CambioMercanciaInventario.h"

#include "ConsultasMercanciaDB.h"
#include "ConsultasOpuestosMercanciaDB.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "clsRenglonESInventario.h"

bool CambioMercanciaInventario::CambiarMercanciaMismoPrecio(const Lado& entra, const Lado& sale,
                                                            const Monto& cantidad, QWidget* dueno, clsDB& db,
                                                            QString& error) {
  clsRenglonESInventario renglones(nullptr, std::make_shared<ConsultasMercanciaDB>(db, inventario_), inventario_);
  // The collection takes its opposite-document queries separately from its constructor, so they
  // are set before the exchange starts.
  renglones.EstablecerConsultasOpuestos(std::make_shared<ConsultasOpuestosMercanciaDB>(db));
  return renglones.CambiarMercanciaMismoPrecio(entra.idItem, entra.idUnidad, entra.idDeposito, sale.idItem,
                                               sale.idUnidad, sale.idDeposito, cantidad, dueno, db,
                                               *Servicio<ServiciosEntradaSalidaInventario>(), error);
}

void CambioMercanciaInventario::Instalar(const QString& inventario) {
  // The inventory text is kept in the installed object, so exchanges made through it share the
  // value given here.
  RegistroServicios::Instalar<ServiciosCambioMercancia>(std::make_shared<CambioMercanciaInventario>(inventario));
}
