#pragma once

class QWidget;

// The portable data collector of the online services part.
class ServiciosColector {
 public:
  virtual ~ServiciosColector() = default;

  // clsAdquisicionColector.VentanaAdquirir, on the port stored in option 61.
  virtual void VentanaAdquirir(QWidget* propietario);

  static ServiciosColector& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosColector* servicio);
};
