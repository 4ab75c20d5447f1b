// The identities this installation knows, by country code as the callers
// hand it (already lower-cased), and the printed form of a tax id.
#include <gtest/gtest.h>

#include "identity/FabricaIdentidadFiscal.h"
#include "identity/clsInfoFiscalClienteCO.h"
#include "identity/clsInfoFiscalClienteDO.h"
#include "identity/clsInfoFiscalClienteMX.h"
#include "identity/clsInfoFiscalClientePA.h"
#include "identity/clsInfoFiscalClienteVE.h"

namespace {

TEST(FabricaIdentidadFiscal, PorCodigoDePais) {
  enum Pais { kNinguno, kVE, kDO, kMX, kCO, kPA };
  struct Caso {
    const char* pais;
    Pais esperado;
  };
  const Caso casos[] = {
      {"ve", kVE}, {"do", kDO}, {"mx", kMX}, {"co", kCO}, {"pa", kPA},
      // The code is compared exactly: callers lower-case it, nobody trims it.
      {"VE", kNinguno}, {" ve", kNinguno}, {"ve ", kNinguno}, {"MX", kNinguno},
      // Countries that have no identity, and none at all.
      {"ar", kNinguno}, {"", kNinguno},
  };
  FabricaIdentidadFiscal f;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.pais);
    const auto i = f.Crear(QString::fromUtf8(k.pais));
    Pais obtenido = kNinguno;
    if (dynamic_cast<clsInfoFiscalClienteVE*>(i.get())) obtenido = kVE;
    if (dynamic_cast<clsInfoFiscalClienteDO*>(i.get())) obtenido = kDO;
    if (dynamic_cast<clsInfoFiscalClienteMX*>(i.get())) obtenido = kMX;
    if (dynamic_cast<clsInfoFiscalClienteCO*>(i.get())) obtenido = kCO;
    if (dynamic_cast<clsInfoFiscalClientePA*>(i.get())) obtenido = kPA;
    EXPECT_EQ(obtenido, k.esperado);
    EXPECT_EQ(i == nullptr, k.esperado == kNinguno);
  }
}

TEST(FabricaIdentidadFiscal, CadaPeticionEsUnaInstanciaNueva) {
  FabricaIdentidadFiscal f;
  const auto a = f.Crear(QStringLiteral("ve"));
  const auto b = f.Crear(QStringLiteral("ve"));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a.get(), b.get());
  // Recognising in one leaves the other as it was.
  a->ReconocerRif(QStringLiteral("J123456784"));
  EXPECT_FALSE(b->EsValido());
}

TEST(FabricaIdentidadFiscal, FormatoImpreso) {
  struct Caso {
    const char* pais;
    const char* texto;
    const char* impreso;
  };
  const Caso casos[] = {
      {"ve", "j-12345678-4", "J12345678-4"},
      {"ve", "1234567", "V01234567"},
      {"ve", "nada", ""},
      // A stray character makes it no id, as in the tax-id box.
      {"ve", "V12.345.678", ""},
      {"do", "1-01-12345-1", "101123451"},
      {"mx", "gode-561231-gr8", "GODE561231GR8"},
      {"co", "9001234568", "900123456-8"},
      {"pa", "8-123-456", "8-123-456"},
      {"pa", "ABC", ""},
      // A country without identity keeps the text as typed.
      {"ar", "20-12345678-9", "20-12345678-9"},
  };
  FabricaIdentidadFiscal f;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    EXPECT_EQ(f.FormatoImpreso(QString::fromUtf8(k.pais), QString::fromUtf8(k.texto)), QString::fromUtf8(k.impreso));
  }
}

}  // namespace
