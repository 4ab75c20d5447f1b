#pragma once
#include "ServiciosColector.h"

// The collector the other parts reach (the options window's collector
// test): one acquisition in the collector window on the port and speed of
// the system options; the items read are not kept.
class ServiciosColectorEnLinea : public ServiciosColector {
 public:
  // Puts the collector window behind clsAdquisicionColector and this
  // service behind ServiciosColector.
  static void Instalar();

  void VentanaAdquirir(QWidget* propietario) override;
};
