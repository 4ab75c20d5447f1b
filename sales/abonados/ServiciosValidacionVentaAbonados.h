#pragma once
#include <memory>

#include "abonados/AbonadosVenta.h"
#include "venta/ServiciosValidacionVentaDelegada.h"

// The validation's services with the subscriber lines marked after each
// validated sale or return; every other member is answered by the services
// installed before (kept, not replaced).
class ServiciosValidacionVentaAbonados : public ServiciosValidacionVentaDelegada {
 public:
  explicit ServiciosValidacionVentaAbonados(std::shared_ptr<ServiciosValidacionVenta> anterior,
                                            clsDB* db = nullptr)
      : ServiciosValidacionVentaDelegada(std::move(anterior)), abonados_(db) {}

  bool ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla) override;

 private:
  AbonadosVenta abonados_;
};
