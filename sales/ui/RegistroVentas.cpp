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
// ---- q: the money of a posted sale
#include "posteo/CobroPosteoVenta.h"
#include "posteo/ICobroPosteoVenta.h"
#include "cobros/CobrosVenta.h"
#include "venta/ICobrosVenta.h"
// ---- end q

void RegistrarVentas() {
  // cash: a box's state read from its movements, over the core's service.
  RegistroServicios::Instalar<ServiciosCaja>(
      std::make_shared<ServiciosCajaVentas>(RegistroServicios::obtener<ServiciosCaja>()));
  RegistroServicios::Instalar<IDialogosVenta>(std::make_shared<DialogosVentaQt>());
  // ---- services each area of the sale installs
  RegistroServicios::Instalar<IConsultasRenglon>(std::make_shared<ConsultasRenglonAplicacion>());
  // posting: the sale transaction.
  RegistroServicios::Instalar<IPosteoVenta>(std::make_shared<PosteoVenta>());
  // ---- q: its payments in the box and its receivable, inside its transaction.
  RegistroServicios::Instalar<ICobroPosteoVenta>(std::make_shared<CobroPosteoVenta>());
  // The stored sale's cash and receivable facts, from the box and ledger.
  RegistroServicios::Instalar<ICobrosVenta>(std::make_shared<CobrosVenta>());
  // ---- end q
  // goods entries and exits: posted in a transaction of their own.
  RegistroServicios::Instalar<ServiciosEntradaSalidaInventario>(std::make_shared<PosteoEntradaSalida>());
}
