#include <gtest/gtest.h>

#include "builders/RamasReporte2.h"
#include "builders/RamasReporte3.h"
#include "builders/TablaPruebasReporte2.h"
#include "builders/TablaPruebasReporte3.h"
#include "querybuilder/RamaReporte1.h"

// The branches the library carries put themselves in the tables of
// builders II and III as it loads: every entry of each reaches one.
TEST(RamasDelPrograma, CadaEntradaDeLosConstructoresIIYIIITieneSuRama) {
  for (int prueba = 1; prueba <= TablaPruebasReporte2::kPruebas; ++prueba)
    EXPECT_NE(RamasReporte2::Global().Rama(prueba), nullptr)
        << "builder II, entry " << prueba << ", the first key " << TablaPruebasReporte2::ClavesDePrueba(prueba).value(0);
  for (int prueba = 1; prueba <= TablaPruebasReporte3::kPruebas; ++prueba)
    EXPECT_NE(RamasReporte3::Global().Rama(prueba), nullptr)
        << "builder III, key " << TablaPruebasReporte3::ClavesDePrueba(prueba).value(0);
}
