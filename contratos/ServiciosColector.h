#pragma once
#include "RegistroServicios.h"


class QWidget;

// The portable data collector of the online services part.
class ServiciosColector {
 public:
  virtual ~ServiciosColector() = default;

  // clsAdquisicionColector.VentanaAdquirir, on the port stored in option 61.
  virtual void VentanaAdquirir(QWidget* propietario);
};
