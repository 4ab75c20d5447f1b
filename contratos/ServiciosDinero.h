#pragma once
#include "RegistroServicios.h"

#include <QString>

#include "numeros/Monto.h"
#include "PeticionPrecio.h"
#include "typeCostoImportacion.h"

class clsDB;
class clsSQLSyntaxEngine;

// Prices and currencies, as that part of the program provides them
// (DineroComun, Dinero). Until it installs its own nothing is found: no
// exchange factor, no rate, no price, and the empty import-cost record.
class ServiciosDinero {
 public:
  virtual ~ServiciosDinero() = default;

  // DineroComun.ObtenerFactorCambio: the row of Monedas of the code (or of
  // the local or the foreign currency); false when there is none, and then
  // the outputs are left as they were.
  virtual bool ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo,
                                   bool& esLocal, bool buscarExtranjera, bool& esExtranjera);
  // Dinero.UbicarPrecio with no dialog of the caller's.
  virtual bool UbicarPrecio(PeticionPrecio& peticion, clsDB& db, const clsSQLSyntaxEngine& sintaxis);
  // Dinero.CostoImportacionVacio, prepared for a foreign currency when one
  // is given.
  virtual typeCostoImportacion CostoImportacionVacio(const QString& moneda);
  // Dinero.ObtenerTasaDeCambio: today's rate of the foreign currency on the
  // market ("DEF" for the payment windows), asking for it the first time of
  // the day. False when there is none to use.
  virtual bool ObtenerTasaDeCambio(const QString& extranjera, Monto& factor, const QString& mercado) { return false; }
  // Dinero.ActualizarCostoCompuestos: recomputes the cost of every composite
  // item that contains the item, inside the caller's transaction. False when
  // a cost could not be stored. Without the composite items part there is
  // no composite cost to recompute.
  virtual bool ActualizarCostoCompuestos(const QString& item, const QString& inventario) { return true; }
};
