/*
 * Sets a new controller to maintenance before its window exists, then runs that window modally.
 */
#include "entradas/ui/VentanaImpresoraFiscal.h"

#include <memory>

#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/ui/frmImpresoraFiscal.h"

void VentanaImpresoraFiscal::MostrarVentanaImpresoraFiscal(QWidget* propietario) {
  auto controlador = std::make_unique<ControladorImpresoraFiscal>();
  controlador->Accion(ControladorImpresoraFiscal::kMantenimiento);
  {
    // The inner block destroys the window first, while the controller it was given still exists.
    frmImpresoraFiscal ventana(*controlador, propietario);
    ventana.exec();
  }
}
