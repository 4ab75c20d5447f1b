#pragma once
#include <QtGlobal>

class IDatosMonedas;
class QWidget;
class clsDB;
class clsRenglonFactura;

// An exchange of goods at the same price chosen as a sale of two lines: the
// customer brings back the first line's item and takes the second's. No
// sale is recorded: one goods document posts the entry of the first and
// the exit of the second, for the first line's quantity.
class CambioMercanciaVenta {
 public:
  // Prices are compared with the company currency's tolerance when given,
  // exactly otherwise.
  CambioMercanciaVenta(clsRenglonFactura& lineas, clsDB& db, const IDatosMonedas* monedas = nullptr);

  // True when the exchange was confirmed and posted.
  bool CambiarMercanciaMismoPrecio(QWidget* dueno);

 private:
  clsRenglonFactura& lineas_;
  clsDB& db_;
  const IDatosMonedas* monedas_;
};
