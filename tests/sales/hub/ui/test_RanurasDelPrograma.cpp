// The hub as the program installs it: card 18 makes the hub, a keyboard
// slot makes its own keyboard point of sale (refused here, since the user
// lacks its right, so the slot stays free) and a touch slot says the touch
// point of sale is not available.
#include <gtest/gtest.h>

#include "DispositivosDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include <QLabel>

#include "fichas/FabricaFichas.h"
#include "texto/TablaCadenas.h"
#include "ui/RegistroVentas.h"
#include "ui/frmPuntoDeVenta.h"

namespace {

class RanurasDelPrograma : public PruebaConEntorno {};

TEST_F(RanurasDelPrograma, KeyboardSlotsGetTheKeyboardPointOfSaleAndTouchSlotsAreNotAvailable) {
  SeguridadDePrueba seguridad;
  MensajesGuionados mensajes;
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
  EXPECT_EQ(mensajes.ultima().texto, TablaCadenas::zelVuzazir().texto(61500));
  EXPECT_EQ(hub->VentanaRanura(4), nullptr);
}

}  // namespace
