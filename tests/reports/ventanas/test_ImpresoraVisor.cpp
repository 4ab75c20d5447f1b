/*
 * Checks how a report's stored printer settings are laid over the page setup in use. Each case
 * starts from the same page, applies one set of settings and reads the page back. Sizes are in
 * twips, 1440 to the inch, so Letter is 12240 by 15840.
 */
#include <gtest/gtest.h>

#include "ImpresionQt.h"
#include "engine/ImpresoraVisor.h"

namespace {

// Tray, paper and orientation replace the page's own only when above 0. Legal is 12240 by 20160,
// and orientation 2 swaps the sides. With the printer not installed these three stay and the name
// is emptied, yet copies and quality still apply.
TEST(ImpresoraVisor, SoloLoConfiguradoSobreCeroCambiaLaPagina) {
  struct Caso {
    const char* que;
    bool instalada;
    int bandeja, papel, orientacion;
    // expected
    int eBandeja, ePapel, eOrientacion;
    double eAncho, eAlto;
    const char* eImpresora;
  } casos[] = {
      {"todo configurado", true, 4, 5, 2, 4, 5, 2, 20160, 12240, "Laser"},      // Legal, landscape
      {"sin configurar: lo de la impresora", true, 0, 0, 0, 7, 1, 1, 12240, 15840, "Laser"},
      {"negativos: lo de la impresora", true, -1, -1, -1, 7, 1, 1, 12240, 15840, "Laser"},
      {"solo orientación", true, 0, 0, 2, 7, 1, 2, 15840, 12240, "Laser"},
      {"A4", true, 0, 9, 0, 7, 9, 1, 11900, 16840, "Laser"},
      {"no instalada: la predeterminada, nada más", false, 4, 5, 2, 7, 1, 1, 12240, 15840, ""},
  };
  for (const auto& c : casos) {
    typeConfiguracionReporte t;
    t.NombreImpresora_Windows = QStringLiteral("Laser");
    t.PreferirBandeja_Windows = c.bandeja;
    t.PreferirTamanoPapel_Windows = c.papel;
    t.PreferirOrientacion_Windows = c.orientacion;
    t.NumeroCopias_Windows = 2;
    t.CopiasIntercaladas_Windows = true;
    t.CalidadImpresion_Windows = -2;
    ConfiguracionPagina p;  // Letter portrait
    p.bandeja = 7;
    p.papel = 1;
    p.orientacion = 1;
    // Neither expected name, so each case proves that the name was written.
    p.impresora = QStringLiteral("Otra");
    EXPECT_TRUE(ImpresoraVisor::Aplicar(t, c.instalada, p)) << c.que;
    EXPECT_EQ(p.bandeja, c.eBandeja) << c.que;
    EXPECT_EQ(p.papel, c.ePapel) << c.que;
    EXPECT_EQ(p.orientacion, c.eOrientacion) << c.que;
    EXPECT_NEAR(p.ancho, c.eAncho, 2) << c.que;
    EXPECT_NEAR(p.alto, c.eAlto, 2) << c.que;
    EXPECT_EQ(p.impresora, QString::fromLatin1(c.eImpresora)) << c.que;
    EXPECT_EQ(p.copias, 2) << c.que;
    EXPECT_EQ(p.calidad, -2) << c.que;
  }
}

// Zero copies end as 1, while a quality of 0 keeps the page's -3.
TEST(ImpresoraVisor, CopiasYCalidadFueraDeRango) {
  typeConfiguracionReporte t;
  t.NumeroCopias_Windows = 0;
  t.CalidadImpresion_Windows = 0;
  ConfiguracionPagina p;
  p.calidad = -3;
  EXPECT_FALSE(ImpresoraVisor::Aplicar(t, false, p));
  EXPECT_EQ(p.copias, 1);
  EXPECT_EQ(p.calidad, -3);
}

}  // namespace
