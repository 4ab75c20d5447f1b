#include "renglones/RegistroRenglonesServicio.h"

#include "RegistroServicios.h"
#include "ordenes/IFabricaRenglonesOrdenServicio.h"
#include "renglones/clsRenglonServicio.h"

namespace {

class FabricaRenglonesServicio : public IFabricaRenglonesOrdenServicio {
 public:
  std::unique_ptr<IRenglonesOrdenServicio> Crear(clsDB& db) override {
    return std::make_unique<clsRenglonServicio>(db);
  }
};

}  // namespace

void RegistroRenglonesServicio::Instalar() {
  RegistroServicios::Instalar<IFabricaRenglonesOrdenServicio>(std::make_shared<FabricaRenglonesServicio>());
}

void RegistroRenglonesServicio::Retirar() { RegistroServicios::Retirar<IFabricaRenglonesOrdenServicio>(); }
