#include "ui/RegistroVentas.h"

#include <memory>

#include "RegistroServicios.h"
#include "lineas/ConsultasRenglonAplicacion.h"
#include "ui/DialogosVentaQt.h"
#include "venta/IDialogosVenta.h"

void RegistrarVentas() {
  RegistroServicios::Instalar<IDialogosVenta>(std::make_shared<DialogosVentaQt>());
  // ---- services each area of the sale installs
  RegistroServicios::Instalar<IConsultasRenglon>(std::make_shared<ConsultasRenglonAplicacion>());
}
