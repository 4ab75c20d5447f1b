// The price dialogs of a sale as the user works them: what each accepts,
// what it refuses, and what it hands back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "comunes/ui/frmDescuentoGlobal.h"
#include "comunes/ui/frmDescuentoRenglon.h"
#include "comunes/ui/frmMontoVenta.h"
#include "comunes/ui/TecladoNumericoPos.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

void teclear(QLineEdit* caja, const QString& texto) {
  caja->clear();
  QTest::keyClicks(caja, texto);
}

// The global discount takes a percentage with a decimal comma, typed on the
// keyboard (either separator key, or the keypad's) or pressed on the pad;
// what would not be a percentage of 0 to 100 with two decimals is refused
// with a note, never dropped into another figure ("7,5" never becomes 75).
TEST(DialogosPrecios, GlobalDiscountTakesADecimalPercentage) {
  const QString coma = Monto::leerInvariante(QStringLiteral("0.5"))->aTextoLocal().mid(1, 1);
  const auto local = [&](const char* t) { return QString::fromLatin1(t).replace(QLatin1Char(','), coma); };
  struct Caso {
    const char* tecleado;
    const char* queda;  // in the field, with the locale's separator
    bool rehusado;      // a key was refused, with its note
  };
  const Caso casos[] = {
      {"7,5", "7,5", false},     {"7.5", "7,5", false},   {"12,25", "12,25", false}, {",5", ",5", false},
      {"15,5x", "15,5", true},   {"7,5,3", "7,53", true}, {"7,255", "7,25", true},   {"1000", "100", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    frmDescuentoGlobal f(Monto(5));
    f.show();
    QToolTip::hideText();
    teclear(f.txtDescuento(), QString::fromLatin1(c.tecleado));
    EXPECT_EQ(f.txtDescuento()->text(), local(c.queda));
    EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == f.MensajeTeclaRehusada(), c.rehusado);
  }
  // The keypad's decimal key of a keyboard.
  frmDescuentoGlobal teclado(Monto(5));
  teclado.txtDescuento()->clear();
  QTest::keyClick(teclado.txtDescuento(), Qt::Key_7);
  QTest::keyClick(teclado.txtDescuento(), Qt::Key_Period, Qt::KeypadModifier);
  QTest::keyClick(teclado.txtDescuento(), Qt::Key_5);
  EXPECT_EQ(teclado.txtDescuento()->text(), local("7,5"));
  teclado.accept();
  EXPECT_TRUE(teclado.vAceptar());
  EXPECT_EQ(teclado.Valor(), M("7.5"));
}

TEST(DialogosPrecios, GlobalDiscountPadTypesTheDecimalComma) {
  frmDescuentoGlobal f(Monto(10));
  EXPECT_EQ(f.txtDescuento()->text(), "10");
  TecladoNumericoPos* pad = f.Teclado();
  const QString coma = Monto::leerInvariante(QStringLiteral("0.5"))->aTextoLocal().mid(1, 1);
  for (const QString& tecla : {QStringLiteral("7"), coma, QStringLiteral("5")}) {
    ASSERT_GE(pad->Indice(tecla), 0) << tecla.toStdString();
    pad->EventoPulsacion(pad->Indice(tecla));
  }
  EXPECT_EQ(f.txtDescuento()->text(), QStringLiteral("7") + coma + QStringLiteral("5"));
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.Valor(), M("7.5"));
}

// Up and Down keep the decimals; the limits and a blank field stay as they
// were: above 100 becomes 100, a blank or a lone separator is not accepted.
TEST(DialogosPrecios, GlobalDiscountLimitsAndBlank) {
  const QString coma = Monto::leerInvariante(QStringLiteral("0.5"))->aTextoLocal().mid(1, 1);
  frmDescuentoGlobal f(M("7.5"));
  EXPECT_EQ(f.txtDescuento()->text(), QStringLiteral("7") + coma + QStringLiteral("5"));
  QTest::keyClick(f.txtDescuento(), Qt::Key_Up);
  EXPECT_EQ(f.txtDescuento()->text(), QStringLiteral("8") + coma + QStringLiteral("5"));
  teclear(f.txtDescuento(), QStringLiteral("99,5"));
  QTest::keyClick(f.txtDescuento(), Qt::Key_Up);
  EXPECT_EQ(f.txtDescuento()->text(), "100");
  teclear(f.txtDescuento(), QStringLiteral("150,5"));
  f.accept();
  EXPECT_EQ(f.txtDescuento()->text(), "100");
  EXPECT_EQ(f.Valor(), Monto(100));
  for (const char* vacio : {"", ","}) {
    SCOPED_TRACE(vacio);
    frmDescuentoGlobal g(Monto(5));
    g.show();
    teclear(g.txtDescuento(), QString::fromLatin1(vacio));
    g.accept();
    EXPECT_FALSE(g.vAceptar());
    EXPECT_NE(g.result(), QDialog::Accepted);
    EXPECT_EQ(QToolTip::text(), frmDescuentoGlobal::MensajeNumeroInvalido());
  }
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
