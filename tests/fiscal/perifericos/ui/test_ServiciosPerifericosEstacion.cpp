// The workstation's device services before any device is configured: the
// till asks for the drawer and writes to the display, and nothing is
// opened or shown.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "perifericos/GavetaDinero.h"
#include "perifericos/VisorCliente.h"
#include "perifericos/ui/ServiciosPerifericosEstacion.h"

TEST(ServiciosPerifericosEstacion, SinDispositivosNadaSeAbreNiSeAvisa) {
  MensajesGuionados mensajes;
  ServiciosPerifericosEstacion s;
  for (const bool manual : {false, true}) {
    EXPECT_FALSE(s.AbrirGaveta(true, manual));
    EXPECT_EQ(s.UltimaApertura(), ResultadoPeriferico::SinDispositivo);
  }
  s.DetectarTipoGaveta();
  EXPECT_FALSE(s.Gaveta().Puerto()->PuertoHabilitado());
  s.EntradaPOS(1, QStringLiteral("ARROZ"), Monto(1), Monto(1), Monto(1));
  s.VisorIdle(true);
  s.Actualizar();
  s.DetectarVisor();
  EXPECT_FALSE(s.Visor().Habilitado());
  EXPECT_TRUE(mensajes.preguntas().empty());
}
