#include "entradas/ui/VentanasModulosFiscal.h"

#include "entradas/ui/VentanaImpresoraFiscal.h"

void VentanasModulosFiscal::MostrarVentanaImpresoraFiscal(QWidget* dueno) {
  VentanaImpresoraFiscal::MostrarVentanaImpresoraFiscal(dueno);
}
