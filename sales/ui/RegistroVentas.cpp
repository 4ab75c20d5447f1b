#include "ui/RegistroVentas.h"

#include <memory>

#include "RegistroServicios.h"
#include "lineas/ConsultasRenglonAplicacion.h"
#include "posteo/PosteoVenta.h"
#include "ui/DialogosVentaQt.h"
#include "venta/IDialogosVenta.h"
// cash
#include "ServiciosCaja.h"
#include "caja/ServiciosCajaVentas.h"
// goods entries and exits
#include "ServiciosEntradaSalidaInventario.h"
#include "entradas/PosteoEntradaSalida.h"
// ---- Q5: kitchen tickets
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "restaurante/ComandasVenta.h"
#include "ui/VentanasRestauranteQt.h"
// ---- end Q5

void RegistrarVentas() {
  // cash: a box's state read from its movements, over the core's service.
  RegistroServicios::Instalar<ServiciosCaja>(
      std::make_shared<ServiciosCajaVentas>(RegistroServicios::obtener<ServiciosCaja>()));
  RegistroServicios::Instalar<IDialogosVenta>(std::make_shared<DialogosVentaQt>());
  // ---- services each area of the sale installs
  RegistroServicios::Instalar<IConsultasRenglon>(std::make_shared<ConsultasRenglonAplicacion>());
  // posting: the sale transaction.
  RegistroServicios::Instalar<IPosteoVenta>(std::make_shared<PosteoVenta>());
  // goods entries and exits: posted in a transaction of their own.
  RegistroServicios::Instalar<ServiciosEntradaSalidaInventario>(std::make_shared<PosteoEntradaSalida>());
  // ---- Q5: kitchen tickets numbered in the save of the lines, printed from
  // the program's database after it committed.
  RegistroServicios::Instalar<IComandas>(std::make_shared<ComandasVenta>(
      [] { return Core::BaseDatosAplicacion(); },
      [] { return Core::EstacionAplicacion() ? Core::EstacionAplicacion()->idWS() : QString(); }));
  // The table a waiter picks.
  RegistroServicios::Instalar<IVentanasRestaurante>(std::make_shared<VentanasRestauranteQt>());
  // ---- end Q5
}
