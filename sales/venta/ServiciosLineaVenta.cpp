/*
 * Default steps from a typed code to a priced line, each handed to the catalogue, the scale or the
 * price engine over the caller's database. Nothing is remembered between calls, so the caller
 * keeps the order: the quantity step reads idItem and idUnidad, which must already be on the line.
 */
#include "venta/ServiciosLineaVenta.h"

#include "RegistroServicios.h"
#include "ServiciosDinero.h"
#include "balanza/Balanza.h"
#include "balanza/IDialogosBalanza.h"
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
  // The filters go by position: moving the single Si would filter on something else.
  return c.SeleccionarPresentacion(idItem, no, no, no, ConsultasInventario::Si, no, preseleccion);
}

bool ServiciosLineaVenta::CantidadSegunModo(clsDB& db, LineaVenta& linea) {
  Balanza balanza(db, Servicio<IDialogosBalanza>().get());
  // Quantity, flag and mode data are worked on as copies, so a false return leaves these fields of
  // the line as they were.
  Monto cantidad = linea.Cant;
  // Each new line starts typed; only its own mode fixes the quantity.
  bool fijada = false;
  DatosModoCantidad info = linea.ModoCant;
  // The keyboard sale has no weighed-label price: its lines are weighed.
  if (!balanza.ObtenerCantidadSegunModo(linea.idItem, linea.idUnidad, cantidad, fijada, Monto(), info)) return false;
  linea.Cant = cantidad;
  linea.UtilizaBalanzaVenta = fijada;
  linea.ModoCant = info;
  return true;
}

bool ServiciosLineaVenta::UbicarPrecio(clsDB& db, PeticionPrecio& peticion) {
  return Servicio<ServiciosDinero>()->UbicarPrecio(peticion, db, db.Sintaxis());
}
