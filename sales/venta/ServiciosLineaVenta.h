#pragma once
#include <QString>
#include <QtGlobal>

#include "PeticionPrecio.h"
#include "fichas/CodigoItemResuelto.h"

class clsDB;
struct LineaVenta;

// What turning a typed code into a priced sale line calls on: the code's
// resolution, the item code length, the choice of a sale unit, the quantity
// by the unit's mode and the price look-up. The default answers from the
// catalogue and the price engine; tests put their own in its place.
class ServiciosLineaVenta {
 public:
  virtual ~ServiciosLineaVenta() = default;

  // Layer label, item code, barcode, serial number, in that order; the
  // item code is skipped when a barcode is required.
  virtual void ResolverCodigo(CodigoItemResuelto& r, bool exigirBarcode, clsDB& db);
  virtual qint32 LongitudCodigoItem(clsDB& db);
  // One of the item's sale units (the preselected one first); empty when
  // the item has none allowed for a sale.
  virtual QString SeleccionarPresentacion(clsDB& db, const QString& idItem, const QString& preseleccion);
  // The quantity by the unit's mode (scale, one piece, decimals, area) of
  // the line's item and unit. False when the user gave none (a scale
  // window or an area dialog dismissed).
  virtual bool CantidadSegunModo(clsDB& db, LineaVenta& linea);
  virtual bool UbicarPrecio(clsDB& db, PeticionPrecio& peticion);
};
