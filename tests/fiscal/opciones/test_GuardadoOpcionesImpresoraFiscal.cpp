// Saving the options window's settings: the key password rule, what the
// electronic invoice needs before anything is written, and that a refused
// save leaves every stored setting as it was.
#include <gtest/gtest.h>

#include "AyudaOpciones.h"
#include "CompaniaEnMemoria.h"
#include "opciones/CambioClaveCFDI.h"
#include "opciones/GuardadoOpcionesImpresoraFiscal.h"
#include "opciones/clsOpcionManager.h"

using namespace ayuda_opciones;
using Config = ConfiguracionImpresoraFiscal;
using G = GuardadoOpcionesImpresoraFiscal;

namespace {

// Checks the password decision alone first, then whole saves through G::Guardar. A save takes the
// settings and the signature files with their password; the options go to the test's registry and
// the issuer's values to the in-memory company. For the electronic invoice type, everything is
// judged before the first write, so a refusal must leave both places empty. Accepted saves are
// read back with a new load or from the company's values.
TEST(CambioClaveCFDI, SoloDosCajasIgualesYNoVaciasCambianLaClave) {
  struct Caso {
    const char* clave;
    const char* repetida;
    CambioClaveCFDI esperado;
  };
  // The boxes are compared exactly: capitals and a trailing space count as differences. A single
  // space in both is not empty, so it changes the password.
  const Caso casos[] = {
      {"", "", CambioClaveCFDI::SinCambio},
      {"s3creto", "s3creto", CambioClaveCFDI::Cambiar},
      {"s3creto", "", CambioClaveCFDI::NoCoinciden},
      {"", "s3creto", CambioClaveCFDI::NoCoinciden},
      {"s3creto", "S3creto", CambioClaveCFDI::NoCoinciden},
      {"s3creto ", "s3creto", CambioClaveCFDI::NoCoinciden},
      {" ", " ", CambioClaveCFDI::Cambiar},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(DecidirCambioClaveCFDI(QString::fromUtf8(k.clave), QString::fromUtf8(k.repetida)), k.esperado)
        << k.clave << "|" << k.repetida;
}

class GuardadoOpciones : public PruebaOpciones {
 protected:
  // Loads through an option manager of its own, so nothing held by the manager that saved can
  // stand in for a stored value.
  Config cargar() {
    clsOpcionManager o(zel);
    return Config::Cargar(zel, o, nullptr);
  }
  // The configuration is passed by reference because Guardar may correct it, as the shared printer
  // test shows.
  G::Resultado guardar(Config& c, const G::FirmaCFDI& f) {
    clsOpcionManager o(zel);
    return G::Guardar(c, f, zel, o, nullptr);
  }
  // A configuration that passes every issuer check. Each refusal case spoils one thing in it, so
  // the reported falla has a single possible cause.
  static Config CFDICompleto() {
    Config c;
    c.Tipo = Config::kTipoCFDI;
    c.Habilitada = true;
    c.CFDICalle = QStringLiteral("Reforma");
    c.CFDIRegimen = QStringLiteral("601");
    c.CFDICodigoPostal = QStringLiteral("06600");
    c.CFDIEstado = QStringLiteral("Ciudad de México");
    return c;
  }
  CompaniaEnMemoria compania;
};

TEST_F(GuardadoOpciones, LoQueFaltaAlEmisorSeDiceYNoSeEscribeNada) {
  struct Caso {
    const char* que;
    std::function<void(Config&, G::FirmaCFDI&)> cambiar;
    G::Falla falla;
  };
  // The first three cases spoil the signature and the rest the issuer's data. A street of two
  // spaces counts as missing.
  const Caso casos[] = {
      {"solo el CER", [](Config&, G::FirmaCFDI& f) { f.ArchivoCER = QStringLiteral("/tmp/a.cer"); },
       G::Falla::FaltaUnArchivo},
      {"solo el KEY", [](Config&, G::FirmaCFDI& f) { f.ArchivoKEY = QStringLiteral("/tmp/a.key"); },
       G::Falla::FaltaUnArchivo},
      {"claves distintas", [](Config&, G::FirmaCFDI& f) { f.Clave = QStringLiteral("a"); },
       G::Falla::ClavesDistintas},
      {"sin calle", [](Config& c, G::FirmaCFDI&) { c.CFDICalle = QStringLiteral("  "); }, G::Falla::FaltaCalle},
      {"sin regimen", [](Config& c, G::FirmaCFDI&) { c.CFDIRegimen.clear(); }, G::Falla::FaltaRegimen},
      {"sin codigo postal", [](Config& c, G::FirmaCFDI&) { c.CFDICodigoPostal.clear(); },
       G::Falla::FaltaCodigoPostal},
      // An installation without the states to choose from has none chosen.
      {"sin estado", [](Config& c, G::FirmaCFDI&) { c.CFDIEstado.clear(); }, G::Falla::FaltaEstado},
  };
  for (const Caso& k : casos) {
    // Built anew for each case, or the change made by one would still be there in the next.
    Config c = CFDICompleto();
    G::FirmaCFDI f;
    k.cambiar(c, f);
    const G::Resultado r = guardar(c, f);
    EXPECT_EQ(r.falla, k.falla) << k.que;
    EXPECT_FALSE(G::TextoFalla(r.falla).isEmpty()) << k.que;
    // Nothing at all was stored: not the options, not the issuer.
    EXPECT_FALSE(leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Tipo"))) << k.que;
    EXPECT_TRUE(compania.valores.isEmpty()) << k.que;
  }
}

TEST_F(GuardadoOpciones, OtroTipoNoMiraElEmisor) {
  Config c;
  // A lone CER and an unrepeated password would both be refused for kTipoCFDI; with this type they
  // are neither judged nor stored, and the save succeeds.
  c.Tipo = Config::kTipoBMC;
  G::FirmaCFDI f;
  f.ArchivoCER = QStringLiteral("/tmp/a.cer");
  f.Clave = QStringLiteral("x");
  const G::Resultado r = guardar(c, f);
  EXPECT_EQ(r.falla, G::Falla::Ninguna);
  EXPECT_FALSE(r.ArchivosGuardados || r.ClaveGuardada);
  EXPECT_TRUE(compania.valores.isEmpty());
  EXPECT_EQ(cargar().Tipo, Config::kTipoBMC);
}

TEST_F(GuardadoOpciones, LaClaveCambiaSelladaSoloConDosCajasIguales) {
  {
    // Neither files nor password is a valid save: the password entry is not even created.
    Config c = CFDICompleto();
    const G::Resultado r = guardar(c, {});
    EXPECT_EQ(r.falla, G::Falla::Ninguna);
    EXPECT_FALSE(r.ClaveGuardada);
    EXPECT_FALSE(compania.valores.contains(QStringLiteral("CFDI_PWKEY")));
  }
  Config c = CFDICompleto();
  // Given in field order: the CER file, the KEY file, the password and its repetition.
  G::FirmaCFDI f{QStringLiteral("/tmp/a.cer"), QStringLiteral("/tmp/a.key"), QStringLiteral("ñ-clave"),
                 QStringLiteral("ñ-clave")};
  const G::Resultado r = guardar(c, f);
  ASSERT_EQ(r.falla, G::Falla::Ninguna);
  EXPECT_TRUE(r.ArchivosGuardados);
  EXPECT_TRUE(r.ClaveGuardada);
  EXPECT_EQ(compania.valores[QStringLiteral("CFDI_CER")].archivo, QStringLiteral("/tmp/a.cer"));
  EXPECT_EQ(compania.valores[QStringLiteral("CFDI_KEY")].archivo, QStringLiteral("/tmp/a.key"));
  // Looks at the raw stored text, where no readable part of the password may remain; the next
  // check goes through ClaveCFDI, which gets it opened.
  EXPECT_FALSE(compania.valores[QStringLiteral("CFDI_PWKEY")].texto.contains(QStringLiteral("clave")));
  EXPECT_EQ(Config::ClaveCFDI().value_or(QString()), QStringLiteral("ñ-clave"));
  // Two empty boxes later keep the stored password.
  Config otra = CFDICompleto();
  ASSERT_EQ(guardar(otra, {}).falla, G::Falla::Ninguna);
  EXPECT_EQ(Config::ClaveCFDI().value_or(QString()), QStringLiteral("ñ-clave"));
}

TEST_F(GuardadoOpciones, LaColaNoComparteImpresora) {
  Config c;
  c.Tipo = Config::kTipoCola;
  c.Compartir = true;
  ASSERT_EQ(guardar(c, {}).falla, G::Falla::Ninguna);
  // Guardar clears the flag in the caller's own object too, so what the caller holds agrees with
  // what a new load gives.
  EXPECT_FALSE(c.Compartir);
  const Config leida = cargar();
  EXPECT_EQ(leida.Tipo, Config::kTipoCola);
  EXPECT_FALSE(leida.Compartir);
}

TEST_F(GuardadoOpciones, UnRegistroQueNoSePuedeEscribirSeDice) {
  Config c;
  romperRaiz(HKEY_LOCAL_MACHINE);
  // A failed check here does not end the test, so the root is repaired in either case.
  EXPECT_EQ(guardar(c, {}).falla, G::Falla::Escritura);
  repararRaiz(HKEY_LOCAL_MACHINE);
}

}  // namespace
