#pragma once
#include <memory>

#include "venta/ServiciosValidacionVentaDelegada.h"

class clsDB;

// What follows the validation of a sale, with the warranty document made
// here; every other step goes on to the implementation installed before.
class ValidacionVentaConGarantia : public ServiciosValidacionVentaDelegada {
 public:
  // db: the connection the document is read from; null: the application's.
  explicit ValidacionVentaConGarantia(std::shared_ptr<ServiciosValidacionVenta> anterior, clsDB* db = nullptr);

  bool EmitirDocumentoGarantia(qint32 idVenta) override;

 private:
  clsDB* db_;
};
