// The identities this installation knows, by country code as the callers
// hand it (already lower-cased), and the printed form of a tax id.
#include <gtest/gtest.h>

#include "identity/FabricaIdentidadFiscal.h"
#include "identity/clsInfoFiscalClienteVE.h"

namespace {

TEST(FabricaIdentidadFiscal, PorCodigoDePais) {
  struct Caso {
    const char* pais;
    bool venezuela;
  };
  const Caso casos[] = {
      {"ve", true},
      // The code is compared exactly: callers lower-case it, nobody trims it.
      {"VE", false}, {" ve", false}, {"ve ", false},
      // Countries that have no identity yet, and none at all.
      {"ar", false}, {"co", false}, {"", false},
  };
  FabricaIdentidadFiscal f;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.pais);
    const auto i = f.Crear(QString::fromUtf8(k.pais));
    EXPECT_EQ(dynamic_cast<clsInfoFiscalClienteVE*>(i.get()) != nullptr, k.venezuela);
    if (!k.venezuela) {
      EXPECT_EQ(i, nullptr);
    }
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
