// Which installed printer the print dialog's answer means.
#include <gtest/gtest.h>

#include "perifericos/EleccionImpresora.h"

TEST(EleccionImpresora, ExactaAntesQuePorComienzo) {
  const QStringList instaladas = {
      QStringLiteral("EPSON_TM_T20_caja"), QStringLiteral("EPSON"), QStringLiteral("Laser_Oficina"),
      QStringLiteral("laser_oficina_2"), QStringLiteral("HP"), QStringLiteral("hp"),
  };
  const struct {
    const char* elegida;
    const char* esperada;
  } casos[] = {
      // The exact name wins over an earlier or later one that begins with it.
      {"EPSON", "EPSON"},
      {"Laser_Oficina", "Laser_Oficina"},
      // Case is kept apart when both exist.
      {"hp", "hp"},
      {"HP", "HP"},
      // Only the case differs: that printer.
      {"LASER_OFICINA", "Laser_Oficina"},
      // A name cut short: the first printer that begins with it.
      {"EPSON_TM", "EPSON_TM_T20_caja"},
      {"laser_oficina_", "laser_oficina_2"},
      {"Canon", ""},
      {"", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(EleccionImpresora::Elegir(instaladas, QString::fromUtf8(c.elegida)), QString::fromUtf8(c.esperada))
        << c.elegida;
}

TEST(EleccionImpresora, UbicarPideElNombreExacto) {
  const QStringList instaladas = {QStringLiteral("EPSON_TM"), QStringLiteral("EPSON")};
  EXPECT_EQ(EleccionImpresora::Ubicar(instaladas, QStringLiteral("EPSON")), QStringLiteral("EPSON"));
  EXPECT_TRUE(EleccionImpresora::Ubicar(instaladas, QStringLiteral("epson")).isEmpty());
  EXPECT_TRUE(EleccionImpresora::Ubicar(instaladas, QStringLiteral("EPS")).isEmpty());
}
