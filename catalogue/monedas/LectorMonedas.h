#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "typeCostoImportacion.h"

class clsDB;

// The currency rows of Monedas as the cost and import routines read them
// (DineroComun.ObtenerFactorCambio) and the empty import-cost record every
// import cost starts from (Dinero.CostoImportacionVacio).
class LectorMonedas {
 public:
  explicit LectorMonedas(clsDB& db) : db_(db) {}

  // The row of the code, or of the local currency (buscarLocal), or of the
  // foreign currency of reference (buscarExtranjera): code, factor, symbol
  // and marks, the factor with the eight decimals of its column. False when there is none or it could not be read; the
  // outputs then keep their values. Either way a factor of 0 comes back 1.
  bool ObtenerFactorCambio(QString& codigo, TasaImpuesto& factor, bool buscarLocal, QString& simbolo, bool& esLocal,
                           bool buscarExtranjera, bool& esExtranjera);
  // The same with the factor as money (four decimals, half to even), for
  // the callers that keep it so.
  bool ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo, bool& esLocal,
                           bool buscarExtranjera, bool& esExtranjera);

  // Every amount 0, factors 1, the national import taxes 0.5 % each; with a
  // currency code, its code and its conversion factor (1 for an unknown
  // currency).
  typeCostoImportacion CostoImportacionVacio(const QString& moneda);
  // The record without a currency, which needs no database.
  static typeCostoImportacion CostoImportacionSinMoneda();

 private:
  clsDB& db_;
};
