#pragma once
#include "ServiciosDinero.h"

// The currency side of the money services: currency rows, the empty
// import-cost record and the rate of the day, on the program's own
// database. The price look-up stays the seam's own until the price engine
// takes this place.
class ServiciosDineroMonedas : public ServiciosDinero {
 public:
  bool ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo, bool& esLocal,
                           bool buscarExtranjera, bool& esExtranjera) override;
  typeCostoImportacion CostoImportacionVacio(const QString& moneda) override;
  bool ObtenerTasaDeCambio(const QString& extranjera, Monto& factor, const QString& mercado) override;

  static void Instalar();
};
