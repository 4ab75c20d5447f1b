#pragma once
#include <memory>

#include "caja/SesionCaja.h"
#include "correccion/IVentanaCorreccionFormaDePago.h"

class QWidget;
class clsDB;
class frmCambioFormaDePago;

// The payment-form window of a correction, shown modally over the register
// window and let go with this object.
class VentanaCorreccionFormaDePago : public IVentanaCorreccionFormaDePago {
 public:
  VentanaCorreccionFormaDePago(clsDB& db, SesionCaja sesion, QWidget* dueno);
  ~VentanaCorreccionFormaDePago() override;

  bool LlenarCodigo(const QString& idCaja) override;
  bool Mostrar() override;
  CambioFormaDePago::Eleccion Elegida() const override;

  frmCambioFormaDePago& Ventana() { return *ventana_; }

 private:
  std::unique_ptr<frmCambioFormaDePago> ventana_;
};
