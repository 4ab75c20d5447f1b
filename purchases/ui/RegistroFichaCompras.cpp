/*
 * Connects the purchase card and the removal of purchases to the application's registries; the
 * callbacks look up the database, session and environment when they run, not at registration.
 */
#include "ui/RegistroFichaCompras.h"

#include <memory>

#include "RegistroServicios.h"
#include "caja/SesionCaja.h"
#include "compras/EliminacionCompraCuenta.h"
#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "ui/frmCompras.h"

void RegistrarFichaCompras() {
  // The mode passed on opening is ignored.
  FabricaFichas::Registrar(frmCompras::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmCompras(EntornoCompras::DeLaAplicacion()); });
  // The supplier statement removes the purchase behind a payable it deletes.
  RegistroServicios::Instalar<IComprasCuenta>(std::make_shared<EliminacionCompraCuenta>(
      [] { return Core::BaseDatosAplicacion(); }, [] { return SesionCaja::DeLaAplicacion(); }));
}
