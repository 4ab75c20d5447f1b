#pragma once
#include <memory>

#include "ServiciosVentanasModulosDelegados.h"

// The main window's windows that belong to sales: the point-of-sale hub.
// Every other entry goes on to the service installed before this one, which
// this one keeps alive.
class VentanasModulosVentas : public ServiciosVentanasModulosDelegados {
 public:
  explicit VentanasModulosVentas(std::shared_ptr<ServiciosVentanasModulos> siguiente = nullptr)
      : ServiciosVentanasModulosDelegados(siguiente.get()), anterior_(std::move(siguiente)) {}

  // A new hub with the program's slot windows; the caller owns it.
  QWidget* CrearPuntoDeVenta() override;
  qint32 VentasEnEsperaPuntoDeVenta(QWidget* hub) override;

 private:
  std::shared_ptr<ServiciosVentanasModulos> anterior_;
};
