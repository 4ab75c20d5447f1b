/*
 * Builds an account field already bound to its owner and two boxes, and hands its ownership to the
 * caller through the returned pointer.
 */
#include "asientos/ui/SeleccionCuentaPlanAplicacion.h"

#include "asientos/ui/clsSeleccionarCuentaPlan.h"

std::unique_ptr<ISeleccionCuentaPlan::Campo> SeleccionCuentaPlanAplicacion::Crear(QWidget* dueno, QLineEdit* codigo,
                                                                                    QLineEdit* nombre) {
  auto campo = std::make_unique<clsSeleccionarCuentaPlan>();
  campo->EstablecerPadre(dueno, codigo, nombre);
  return campo;
}
