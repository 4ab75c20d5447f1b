#pragma once
#include "ServiciosDinero.h"

// The money services of the catalogue: currency rows, the empty import-cost
// record and the rate of the day on the program's own database, the price
// look-up of a line, and the composites' costs after a component's change.
class ServiciosDineroMonedas : public ServiciosDinero {
 public:
  bool ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo, bool& esLocal,
                           bool buscarExtranjera, bool& esExtranjera) override;
  typeCostoImportacion CostoImportacionVacio(const QString& moneda) override;
  bool ObtenerTasaDeCambio(const QString& extranjera, Monto& factor, const QString& mercado) override;
  bool UbicarPrecio(PeticionPrecio& peticion, clsDB& db, const clsSQLSyntaxEngine& sintaxis) override;
  bool ActualizarCostoCompuestos(const QString& item, const QString& inventario) override;

  static void Instalar();
};
