#pragma once
#include <memory>

#include "servicios/ISalidaInsumosOrdenVenta.h"

class EntornoServicios;

// The exit of an order's consumed supplies for the sale that invoices the
// order whole: the order's lines read on the sale's connection, and the
// supplies without an exit posted in the sale's transaction.
class SalidaInsumosOrdenServicio : public ISalidaInsumosOrdenVenta {
 public:
  explicit SalidaInsumosOrdenServicio(std::shared_ptr<EntornoServicios> entorno = nullptr);
  bool DarSalidaInsumosOrden(clsDB& db, qint32 idOrden, QString& razon) override;

 private:
  std::shared_ptr<EntornoServicios> entorno_;
};
