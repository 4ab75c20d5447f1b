// The program's serial collections get the entry window once it is
// installed, and none before.
#include <gtest/gtest.h>

#include "RegistroServicios.h"
#include "seriales/IFabricaVentanaSeriales.h"
#include "seriales/ui/VentanaSeriales.h"
#include "seriales/ui/frmSerialesRenglones.h"

namespace {

TEST(InstalacionVentanaSeriales, CadaColeccionRecibeSuPropiaVentana) {
  RegistroServicios::Retirar<IFabricaVentanaSeriales>();
  EXPECT_EQ(Servicio<IFabricaVentanaSeriales>()->Crear(), nullptr);
  InstalarVentanaSeriales();
  std::unique_ptr<IVentanaSeriales> una = Servicio<IFabricaVentanaSeriales>()->Crear();
  std::unique_ptr<IVentanaSeriales> otra = Servicio<IFabricaVentanaSeriales>()->Crear();
  ASSERT_NE(una, nullptr);
  EXPECT_NE(dynamic_cast<frmSerialesRenglones*>(una.get()), nullptr);
  EXPECT_NE(una.get(), otra.get());
  // Made hidden, with nothing accepted yet.
  EXPECT_FALSE(dynamic_cast<frmSerialesRenglones*>(una.get())->isVisible());
  EXPECT_FALSE(una->Acepto());
  RegistroServicios::Retirar<IFabricaVentanaSeriales>();
}

}  // namespace
