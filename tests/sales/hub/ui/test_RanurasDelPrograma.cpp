// The hub as the program installs it: card 18 makes the hub, a keyboard
// slot makes its own keyboard point of sale and a touch slot its own touch
// point of sale (both refused here, since the user lacks their right, so
// the slots stay free); card 80 is the touch point of sale.
#include <gtest/gtest.h>

#include "DispositivosDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include <QLabel>

#include "fichas/FabricaFichas.h"
#include "texto/TablaCadenas.h"
#include "montaje/ui/RegistroVentas.h"
#include "servicios/ServiciosNucleo.h"
#include "touch/ui/frmPos03.h"
#include "pos/ui/frmPuntoDeVenta.h"

namespace {

class RanurasDelPrograma : public PruebaConEntorno {};

TEST_F(RanurasDelPrograma, EachSlotGetsItsOwnPointOfSale) {
  SeguridadDePrueba seguridad;
  MensajesGuionados mensajes;
  // As the program starts: the core, then the sales floor.
  ServiciosNucleo::Instalar();
  RegistrarVentas();
  std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(frmPuntoDeVenta::kFicha, 0));
  auto* hub = dynamic_cast<frmPuntoDeVenta*>(ficha.get());
  ASSERT_NE(hub, nullptr);
  hub->EstablecerPitido([] {});

  EXPECT_FALSE(hub->mMostrarFicha(1));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, TablaCadenas::zelVuzazir().texto(10006));
  EXPECT_EQ(hub->VentanaRanura(1), nullptr);
  EXPECT_EQ(hub->lblEstado(1)->text(), QStringLiteral("LIBRE"));

  EXPECT_FALSE(hub->mMostrarFicha(4));
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.ultima().texto, TablaCadenas::zelVuzazir().texto(10006));
  EXPECT_EQ(hub->VentanaRanura(4), nullptr);
  EXPECT_EQ(hub->lblEstado(4)->text(), QStringLiteral("LIBRE"));

  std::unique_ptr<FichaRegistro> touch(FabricaFichas::CrearFormFicha(frmPos03::kFicha, 0));
  EXPECT_NE(dynamic_cast<frmPos03*>(touch.get()), nullptr);
}

}  // namespace
