// The main window's point-of-sale command as the program wires it: once the
// sales registration ran, the module windows make a new hub each time, and
// every other module window still reaches what was installed before sales.
#include <gtest/gtest.h>

#include "../../hub/DispositivosDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosVentanasModulos.h"
#include "montaje/ui/RegistroVentas.h"
#include "servicios/ServiciosNucleo.h"
#include "pos/ui/frmPuntoDeVenta.h"

namespace {

// Module windows installed before sales: counts what reaches it.
class ModulosAnteriores : public ServiciosVentanasModulos {
 public:
  QWidget* CrearPuntoDeVenta() override {
    ++hubs;
    return nullptr;
  }
  void MostrarCFDI(QWidget*) override { ++cfdi; }
  int hubs = 0;
  int cfdi = 0;
};

class PuntoDeVentaDelPrograma : public PruebaConEntorno {
 protected:
  void TearDown() override { RegistroServicios::Retirar<ServiciosVentanasModulos>(); }
};

TEST_F(PuntoDeVentaDelPrograma, TheMainWindowsCommandGetsANewHubAndTheOtherWindowsGoOn) {
  SeguridadDePrueba seguridad;
  MensajesGuionados mensajes;
  auto anteriores = std::make_shared<ModulosAnteriores>();
  RegistroServicios::Instalar<ServiciosVentanasModulos>(anteriores);
  // As the program starts: the core, then the sales floor.
  ServiciosNucleo::Instalar();
  RegistrarVentas();

  auto modulos = Servicio<ServiciosVentanasModulos>();
  std::unique_ptr<QWidget> uno(modulos->CrearPuntoDeVenta());
  std::unique_ptr<QWidget> otro(modulos->CrearPuntoDeVenta());
  ASSERT_NE(dynamic_cast<frmPuntoDeVenta*>(uno.get()), nullptr);
  ASSERT_NE(dynamic_cast<frmPuntoDeVenta*>(otro.get()), nullptr);
  EXPECT_NE(uno.get(), otro.get());
  EXPECT_EQ(anteriores->hubs, 0);

  modulos->MostrarCFDI(nullptr);
  EXPECT_EQ(anteriores->cfdi, 1);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
