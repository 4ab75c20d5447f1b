/*
 * Checks the factory that builds a printer driver from its type. Registrar stores a creating
 * function in a table shared by the whole process, an empty function removes it, and Crear then
 * returns null and explains why in the error text.
 */
#include <gtest/gtest.h>

#include "impresora/FabricaImpresorasFiscales.h"
#include "ImpresoraFiscalGrabadora.h"

namespace {

class FabricaImpresorasFiscalesTest : public ::testing::Test {
 protected:
  // Registrations outlive the test that made them. The first test expects kBMC to have no driver,
  // so without this cleanup its result would depend on the order of the run.
  void TearDown() override {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, {});
  }
};

TEST_F(FabricaImpresorasFiscalesTest, UnTipoSinControladorLoDiceYNoCreaNada) {
  QString error;
  EXPECT_FALSE(FabricaImpresorasFiscales::Disponible(TipoImpresoraFiscal::kBMC));
  EXPECT_EQ(FabricaImpresorasFiscales::Crear(TipoImpresoraFiscal::kBMC, &error), nullptr);
  EXPECT_TRUE(error.endsWith(QStringLiteral("no está disponible en esta instalación."))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("BMC"))) << error.toStdString();
}

TEST_F(FabricaImpresorasFiscalesTest, CadaTipoCreaElSuyoYQuitarloLoVuelveNoDisponible) {
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [] {
    auto d = std::make_unique<ImpresoraFiscalGrabadora>();
    // Both types create the same class here, so the protocol name is what tells one creating
    // function from the other.
    d->protocolo = QStringLiteral("BMC/TFHKA");
    return d;
  });
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, [] {
    auto d = std::make_unique<ImpresoraFiscalGrabadora>();
    d->protocolo = QStringLiteral("CFDI");
    return d;
  });
  auto bmc = FabricaImpresorasFiscales::Crear(TipoImpresoraFiscal::kBMC);
  auto cfdi = FabricaImpresorasFiscales::Crear(TipoImpresoraFiscal::kFacturaElectronica);
  ASSERT_NE(bmc, nullptr);
  ASSERT_NE(cfdi, nullptr);
  EXPECT_EQ(bmc->NombreProtocolo(), QStringLiteral("BMC/TFHKA"));
  EXPECT_EQ(cfdi->NombreProtocolo(), QStringLiteral("CFDI"));

  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
  QString error;
  EXPECT_EQ(FabricaImpresorasFiscales::Crear(TipoImpresoraFiscal::kBMC, &error), nullptr);
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
