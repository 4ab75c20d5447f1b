// The price dialogs of a sale as the user works them: what each accepts,
// what it refuses, and what it hands back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "comunes/ui/frmDescuentoGlobal.h"
#include "comunes/ui/frmDescuentoRenglon.h"
#include "comunes/ui/frmMontoVenta.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

void teclear(QLineEdit* caja, const QString& texto) {
  caja->clear();
  QTest::keyClicks(caja, texto);
}

TEST(DialogosPrecios, GlobalDiscountTakesAWholePercentage) {
  frmDescuentoGlobal f(5);
  EXPECT_EQ(f.txtDescuento()->text(), "5");
  teclear(f.txtDescuento(), QStringLiteral("15,5x"));
  EXPECT_EQ(f.txtDescuento()->text(), "155");  // only digits get in
  teclear(f.txtDescuento(), QStringLiteral("20"));
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.Valor(), 20);
}

TEST(DialogosPrecios, AnAmountIsAcceptedOnlyWhenItIsOne) {
  frmMontoVenta f(QStringLiteral("Introduzca el factor"), M("4.5"));
  EXPECT_EQ(f.Valor(), M("4.5"));
  teclear(f.txtMonto(), QStringLiteral("abc"));
  EXPECT_FALSE(f.cmdAceptar()->isEnabled());
  EXPECT_FALSE(f.Valor());
  teclear(f.txtMonto(), M("36.25").aTextoLocal());
  EXPECT_TRUE(f.cmdAceptar()->isEnabled());
  EXPECT_EQ(f.Valor(), M("36.25"));
}

TEST(DialogosPrecios, LineDiscountByFinalPriceAndRefusals) {
  using F = DescuentoRenglonPedido::Forma;
  PeticionDescuentoRenglon p;
  p.PrecioBase = M("50");
  p.Alicuota = M("0.12");
  struct Caso {
    F forma;
    const char* tecleado;
    bool aceptado;
  };
  const Caso casos[] = {{F::PrecioFinal, "56", false}, {F::Monto, "60", false}, {F::PrecioFinal, "50.4", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    frmDescuentoRenglon f(p);
    f.ElegirForma(c.forma);
    teclear(f.txtValor(), M(c.tecleado).aTextoLocal());
    f.accept();
    EXPECT_EQ(f.result() == QDialog::Accepted, c.aceptado);
    if (c.aceptado) {
      EXPECT_TRUE(f.Respuesta().EsConImpuesto);
      EXPECT_EQ(f.Respuesta().Valor, M("5.6"));
    }
  }
}

}  // namespace
