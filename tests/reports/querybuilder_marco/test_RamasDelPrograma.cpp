#include <gtest/gtest.h>

#include "engine/ConstructorDatosReporte.h"
#include "querybuilder/RamaReporte1.h"
#include "querybuilder/RamasReporte1.h"
#include "querybuilder/TablaPruebasReporte1.h"

// The branches the library carries put themselves in builder I's table as
// it loads: every test of the dispatch table reaches one.
TEST(RamasDelPrograma, CadaPruebaDelConstructorITieneSuRama) {
  for (int prueba = 1; prueba <= TablaPruebasReporte1::kPruebas; ++prueba)
    EXPECT_NE(RamasReporte1::Global().Rama(prueba), nullptr)
        << prueba << ": " << TablaPruebasReporte1::ClavesDePrueba(prueba).size() << " keys, the first "
        << TablaPruebasReporte1::ClavesDePrueba(prueba).value(0);
}
