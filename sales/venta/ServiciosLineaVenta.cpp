#include "venta/ServiciosLineaVenta.h"

#include "RegistroServicios.h"
#include "ServiciosDinero.h"
#include "clsDB.h"
#include "codigos/ResolucionCodigoItem.h"
#include "lineas/LineaVenta.h"
#include "stock/ConsultasInventario.h"

void ServiciosLineaVenta::ResolverCodigo(CodigoItemResuelto& r, bool exigirBarcode, clsDB& db) {
  ResolucionCodigoItem::ResolverCodigoItem(r, {}, nullptr, false, exigirBarcode, &db);
}

qint32 ServiciosLineaVenta::LongitudCodigoItem(clsDB& db) { return ResolucionCodigoItem::ObtenerLongitudCodigoItem(&db); }

QString ServiciosLineaVenta::SeleccionarPresentacion(clsDB& db, const QString& idItem, const QString& preseleccion) {
  ConsultasInventario c(db);
  const qint32 no = ConsultasInventario::Ignorar;
  return c.SeleccionarPresentacion(idItem, no, no, no, ConsultasInventario::Si, no, preseleccion);
}

bool ServiciosLineaVenta::CantidadSegunModo(clsDB&, LineaVenta&) { return true; }

bool ServiciosLineaVenta::UbicarPrecio(clsDB& db, PeticionPrecio& peticion) {
  return Servicio<ServiciosDinero>()->UbicarPrecio(peticion, db, db.Sintaxis());
}
