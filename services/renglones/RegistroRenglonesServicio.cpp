#include "renglones/RegistroRenglonesServicio.h"

#include "RegistroServicios.h"
#include "ordenes/IFabricaRenglonesOrdenServicio.h"
#include "precios/ServiciosPrecioRenglonServicio.h"
#include "renglones/PrecioRenglonServicioVenta.h"
#include "renglones/ServiciosVentaRenglones.h"
#include "renglones/clsRenglonServicio.h"
#include "nucleo/Core.h"

namespace {

class FabricaRenglonesServicio : public IFabricaRenglonesOrdenServicio {
 public:
  std::unique_ptr<IRenglonesOrdenServicio> Crear(clsDB& db) override {
    return std::make_unique<clsRenglonServicio>(db);
  }
};

// Each sale gets service lines of its own, on the application's
// connection. Only the making is answered here: every other member stays
// the seam's default on purpose, since the sale's own collection answers
// it for that sale (a sale without one has no service lines).
class FabricaServiciosVenta : public IEditorRenglonServicio {
 public:
  std::shared_ptr<IEditorRenglonServicio> NuevaColeccion() override {
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return nullptr;
    return std::make_shared<ServiciosVentaRenglones>(*db);
  }
};

}  // namespace

void RegistroRenglonesServicio::Instalar() {
  RegistroServicios::Instalar<IFabricaRenglonesOrdenServicio>(std::make_shared<FabricaRenglonesServicio>());
  RegistroServicios::Instalar<IEditorRenglonServicio>(std::make_shared<FabricaServiciosVenta>());
  // A sale line's new price reaches the service line it bills.
  RegistroServicios::Instalar<ServiciosPrecioRenglonServicio>(std::make_shared<PrecioRenglonServicioVenta>());
}

void RegistroRenglonesServicio::Retirar() {
  RegistroServicios::Retirar<IFabricaRenglonesOrdenServicio>();
  RegistroServicios::Retirar<IEditorRenglonServicio>();
  RegistroServicios::Retirar<ServiciosPrecioRenglonServicio>();
}
