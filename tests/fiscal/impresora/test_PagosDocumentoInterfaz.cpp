/*
 * Checks the payments and line texts that the controller hands to the printer. Each test changes
 * the fixture's venta, then builds a controller, prints, and inspects the document recorded in
 * vistos.
 */
#include <gtest/gtest.h>

#include "PruebaControladorImpresora.h"

namespace {

class PagosDocumentoInterfazTest : public PruebaControladorImpresora {};

// What the customer handed over prints a sale (the printer gives the
// change); a credit note gives back only what was applied.
TEST_F(PagosDocumentoInterfazTest, EfectivoEntregadoEnVentasYAplicadoEnNotasDeCredito) {
  struct Caso {
    bool devolucion;
    const char* esperado;
  };
  // 232 is applied and 250 handed over, so the sale carries 18 of change and the credit note none.
  for (const Caso c : {Caso{false, "250"}, Caso{true, "232"}}) {
    SCOPED_TRACE(c.devolucion);
    // Drops the previous pass's document, so that index 0 is the one printed now.
    vistos.clear();
    venta.Pagos.Efectivo = M("232");
    venta.Pagos.EfectivoEntregado = M("250");
    venta.Pagos.Otros = M("3");
    auto ctl = Controlador();
    ctl->EsDevolucion = c.devolucion;
    ASSERT_TRUE(ctl->ImprimirFiscal()) << ctl->Log().toStdString();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].pagos[0], M(c.esperado));
    EXPECT_EQ(vistos[0].pagos[5], M("3"));  // the VAT withheld is counted once
    EXPECT_EQ(vistos[0].formaDePagoDirecto, c.devolucion ? 1 : 0);
  }
}

TEST_F(PagosDocumentoInterfazTest, ElTextoDeCadaSerialSigueAlSerial) {
  RenglonVentaFiscal r = Renglon("S1", "3", "10", "0.16");
  r.RequiereSerial = true;
  r.Seriales = {QStringLiteral("SN1"), QStringLiteral("SN2 A"), QStringLiteral("SN3")};
  // Texts pair with serials by position. The empty one must leave "SN2 A" without a trailing
  // space, and the line break inside the third is kept as it is.
  r.TextosSeriales = {QStringLiteral("Color: Rojo"), QString(), QStringLiteral("\r\nGarantía")};
  venta.Renglones = {r};
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  ASSERT_EQ(vistos.size(), 1u);
  ASSERT_EQ(vistos[0].lineas.size(), 1u);
  EXPECT_EQ(vistos[0].lineas[0].TextoExtra, QStringLiteral("SN1 Color: Rojo\nSN2 A\nSN3 \r\nGarantía"));
}

}  // namespace
