// Card 1 opens the suppliers card; opened in mode 1 it creates occasional
// suppliers, in any other mode ordinary ones.
#include <gtest/gtest.h>

#include <memory>

#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "fichas/FabricaFichas.h"
#include "ui/RegistroFichaProveedores.h"
#include "ui/frmProveedores.h"

namespace {

TEST(RegistroFichaProveedores, LaFicha1AbreLosProveedoresYSuModoOcasional) {
  ServiciosSeguridad seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  FabricaFichas::Quitar(1);
  RegistrarFichaProveedores();
  for (const auto& [modo, ocasional] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
    SCOPED_TRACE(modo);
    std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(1, modo));
    auto* f = dynamic_cast<frmProveedores*>(ficha.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DefectoProveedorOcasional, ocasional);
  }
  FabricaFichas::Quitar(1);
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

}  // namespace
