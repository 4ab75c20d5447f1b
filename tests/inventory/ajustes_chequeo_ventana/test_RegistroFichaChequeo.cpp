// Card 48 is the stock check window, tagged with its right 26057, which
// decides whether it may open.
#include <gtest/gtest.h>

#include <memory>

#include "ajustes/ui/RegistroFichaChequeo.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "registro/Fichas.h"

namespace {

TEST(FichaChequeo, LaFicha48EsLaVentanaDeChequeoConSuDerecho) {
  for (const bool conDerecho : {true, false}) {
    SCOPED_TRACE(conDerecho);
    qint32 pedido = 0;
    RegistroFichaChequeo::EstablecerEntorno([&] {
      frmChequeoInventario::Entorno e;
      e.sesion.usuario = QStringLiteral("ANA");
      e.permiso = [&](qint32 p) {
        pedido = p;
        return conDerecho;
      };
      return e;
    });
    RegistroFichaChequeo::Registrar();
    FichaRegistro* v = nullptr;
    EXPECT_TRUE(Fichas::CrearFormFicha(48, v));
    std::unique_ptr<FichaRegistro> ventana(v);
    auto* f = dynamic_cast<frmChequeoInventario*>(ventana.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(pedido, 26057);
    EXPECT_EQ(f->PermisoOK(), conDerecho);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Chequeo de Inventario"));
    EXPECT_EQ(f->property(ZelC_ConfiguracionesVentana::kPropiedadTag).toString(), QStringLiteral("26057"));
    EXPECT_TRUE(f->PermitirEdicion());
    EXPECT_TRUE(f->PermitirEliminar());
    EXPECT_FALSE(f->PermitirAgregar());
    EXPECT_FALSE(f->CampoMostrar());
    // Without a database there is nothing to offer: it does not open.
    EXPECT_FALSE(f->LlenarCodigo());
    RegistroFichaChequeo::Quitar();
    RegistroFichaChequeo::EstablecerEntorno({});
  }
}

}  // namespace
