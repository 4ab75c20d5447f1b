#pragma once
#include <memory>

#include "ServiciosVentanasModulosDelegados.h"

// The main window's review of the electronic invoices ("Revisar CFDI").
// Every other entry goes on to the service installed before this one,
// which this one keeps alive.
class VentanasModulosCFDI : public ServiciosVentanasModulosDelegados {
 public:
  explicit VentanasModulosCFDI(std::shared_ptr<ServiciosVentanasModulos> siguiente = nullptr)
      : ServiciosVentanasModulosDelegados(siguiente.get()), anterior_(std::move(siguiente)) {}

  void MostrarCFDI(QWidget* dueno) override;

 private:
  std::shared_ptr<ServiciosVentanasModulos> anterior_;
};
