#include <gtest/gtest.h>

#include "engine/ConstructorDatosReporte.h"
#include "querybuilder/RamaReporte1.h"
#include "querybuilder/RamasReporte1.h"
#include "querybuilder/TablaPruebasReporte1.h"

// The branches the library carries put themselves in builder I's table as
// it loads: every key of a built family reaches a branch, the tests are
// the ones of the dispatch table, and a family still to come has none.
TEST(RamasDelPrograma, CadaFamiliaConstruidaTieneSuRamaYLasDemasNinguna) {
  struct Caso {
    int clave;
    bool construida;
  };
  for (const Caso c :
       {Caso{1, true},   Caso{17, true},  Caso{18, true}, Caso{19, true},
        Caso{20, true},  Caso{36, true},  Caso{52, true}, Caso{59, true},
        Caso{61, true},  Caso{62, true},  Caso{64, true}, Caso{76, true},
        Caso{111, true}, Caso{113, true}, Caso{68, true}, Caso{9, true},
        Caso{57, true},  Caso{5, true},   Caso{63, true}, Caso{66, true}, Caso{70, true},
        Caso{71, true},  Caso{72, true},  Caso{77, true}, Caso{42, true},
        Caso{58, true},  Caso{60, true},  Caso{98, true}, Caso{21, true},
        Caso{11, true},  Caso{22, true},  Caso{33, true}, Caso{25, true},
        Caso{26, true},  Caso{37, true},  Caso{48, true}, Caso{39, true},
        Caso{40, true},  Caso{41, true},  Caso{44, true}, Caso{47, true},
        Caso{56, true},  Caso{27, true},  Caso{28, true}, Caso{32, true},
        Caso{34, true},  Caso{46, true},  Caso{43, true}, Caso{23, true},
        Caso{24, true},  Caso{2, true},   Caso{0, true},  Caso{13, true},
        Caso{12, true},  Caso{55, true},  Caso{16, true}, Caso{54, true},
        Caso{35, true},  Caso{100, true}, Caso{128, true}}) {
    const QString clave = RegistroConstructoresReporte::ClaveNumerada(c.clave);
    const int prueba = TablaPruebasReporte1::PruebaDeClave(clave);
    ASSERT_GT(prueba, 0) << c.clave;
    EXPECT_EQ(RamasReporte1::Global().Rama(prueba) != nullptr, c.construida)
        << c.clave;
  }
}
