#pragma once
#include <memory>

#include "ServiciosVentanasModulosDelegados.h"

// The main window's windows that belong to fiscal printing: the fiscal
// printer window for reports and maintenance. Every other entry goes on to
// the service installed before this one, which this one keeps alive.
class VentanasModulosFiscal : public ServiciosVentanasModulosDelegados {
 public:
  explicit VentanasModulosFiscal(std::shared_ptr<ServiciosVentanasModulos> siguiente = nullptr)
      : ServiciosVentanasModulosDelegados(siguiente.get()), anterior_(std::move(siguiente)) {}

  void MostrarVentanaImpresoraFiscal(QWidget* dueno) override;
  // The IMEI check window.
  bool VerificarIMEI(QWidget* dueno, const QString& imei) override;

 private:
  std::shared_ptr<ServiciosVentanasModulos> anterior_;
};
