// The emulations as the settings windows and the report engine see them.
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "RegistroServicios.h"
#include "ServiciosImpresionTexto.h"
#include "ServiciosReportes.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "ui/RegistroImpresionTexto.h"

namespace {

class EmulacionesParaOtros : public PruebaConEntorno {
 protected:
  void TearDown() override { RegistroServicios::Retirar<ServiciosImpresionTexto>(); }
};

TEST_F(EmulacionesParaOtros, LasOpcionesListanLasDoceEmulacionesComoEstanGuardadas) {
  // Before the library is installed nobody offers an emulation.
  EXPECT_TRUE(Servicio<ServiciosReportes>()->EmulacionesTextoPlano().isEmpty());

  RegistrarImpresionTexto();
  auto lista = Servicio<ServiciosReportes>()->EmulacionesTextoPlano();
  ASSERT_EQ(lista.size(), 12);
  EXPECT_EQ(lista.front(), qMakePair(QStringLiteral("01 Epson ESC/P"), 1));
  EXPECT_EQ(lista[2], qMakePair(QStringLiteral("03 Epson ESC/POS"), 3));
  EXPECT_EQ(lista.back().second, 12);

  // A name saved by the editor is what the list shows afterwards.
  clsJqdDefinicionImpresora definicion;
  definicion.SetNombreEmulacion(5, QStringLiteral("Cocina"));
  ASSERT_TRUE(definicion.GuardarConfiguracionEmulacion(clsJqdDefinicionImpresora::RutaPorDefecto()));
  lista = Servicio<ServiciosReportes>()->EmulacionesTextoPlano();
  ASSERT_EQ(lista.size(), 12);
  EXPECT_EQ(lista[4], qMakePair(QStringLiteral("05 Cocina"), 5));
}

}  // namespace
