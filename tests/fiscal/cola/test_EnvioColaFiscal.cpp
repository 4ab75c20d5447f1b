// When the controller leaves a sale to the queue instead of printing it.
#include <gtest/gtest.h>

#include "cola/EnvioColaFiscal.h"

namespace {

TEST(EnvioColaFiscal, CuandoSeEnviaACola) {
  struct Caso {
    const char* nombre;
    qint32 compartir;
    qint32 tipo;
    bool lineas;
    bool servidor;
    bool antes;      // queued before any printer is opened
    bool sinImpresora;  // queued for want of a printer
  };
  const Caso casos[] = {
      {"estación que comparte", 1, 0, true, false, true, false},
      {"comparte con otro valor", 2, 0, true, false, false, false},
      {"no comparte, con impresora", 0, 0, true, false, false, false},
      {"sin tipo de impresora", 0, -1, true, false, false, true},
      {"sin tipo ni líneas válidas", 0, -1, false, false, false, false},
      // The server never sends back what it was given to print.
      {"el servidor que comparte", 1, 0, true, true, false, false},
      {"el servidor sin tipo de impresora", 0, -1, true, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(EnvioColaFiscal::EnviarAntesDeAbrir(c.compartir, c.servidor), c.antes);
    EXPECT_EQ(EnvioColaFiscal::EnviarSinImpresora(c.tipo, c.lineas, c.servidor), c.sinImpresora);
  }
}

}  // namespace
