// Card 35 opens the purchase register, with its permission and title.
#include <gtest/gtest.h>

#include <memory>

#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "fichas/FabricaFichas.h"
#include "ui/RegistroFichaCompras.h"
#include "ui/frmCompras.h"

namespace {

// Denies the purchase permission and grants any other, so a refusal seen through it shows that
// card 35 asks for frmCompras::kPermiso.
class SeguridadSinCompras : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permiso != frmCompras::kPermiso;
  }
};

TEST(RegistroFichaCompras, LaFicha35AbreLasComprasConSuPermiso) {
  ServiciosSeguridad seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  // Clears card 35 first, so the card created below can only come from RegistrarFichaCompras.
  FabricaFichas::Quitar(35);
  RegistrarFichaCompras();
  {
    std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(35, 0));
    auto* f = dynamic_cast<frmCompras*>(ficha.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Compras y Gastos Varios"));
    EXPECT_EQ(f->vNombreTabla(), QStringLiteral("Compras"));
    EXPECT_EQ(f->vNombreCC(), QStringLiteral("idCompra"));
  }
  SeguridadSinCompras sin;
  PrestarServicio<ServiciosSeguridad>(&sin);
  {
    // Without the permission the factory still returns a card, not null; the refusal shows in
    // PermisoOK and PermitirEdicion.
    std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(35, 0));
    ASSERT_NE(ficha, nullptr);
    EXPECT_FALSE(ficha->PermisoOK());
    EXPECT_FALSE(ficha->PermitirEdicion());
  }
  // The registries outlive this test, while the lent service is a local: both entries are
  // withdrawn before it is destroyed.
  FabricaFichas::Quitar(35);
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

}  // namespace
