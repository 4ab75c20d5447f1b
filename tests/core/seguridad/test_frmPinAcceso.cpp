// The login's PIN pad: what each way of typing leaves in the box, when it
// accepts by itself, and the key that cancels or deletes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "seguridad/ui/frmPinAcceso.h"

namespace {
struct Caso {
  const char* nombre;
  std::function<void(frmPinAcceso&)> entrada;
  const char* numero;  // what the login gets; "" when nothing was accepted
  const char* caja;    // what stays in the box
};
void pulsar(frmPinAcceso& p, const char* digitos) {
  for (const char* c = digitos; *c; ++c) QTest::mouseClick(p.bNumero(*c - '0'), Qt::LeftButton);
}
}  // namespace

TEST(PadPin, EachWayOfTypingGivesTheFiveAsciiDigitsOrNothing) {
  const Caso casos[] = {
      {"keypad, fifth digit accepts", [](frmPinAcceso& p) { pulsar(p, "12345"); }, "12345", "12345"},
      {"leading zeros kept", [](frmPinAcceso& p) { pulsar(p, "00042"); }, "00042", "00042"},
      {"four digits wait", [](frmPinAcceso& p) { pulsar(p, "1234"); }, "", "1234"},
      {"typed, letters dropped", [](frmPinAcceso& p) { QTest::keyClicks(p.txtPin(), "1a2b3c45"); }, "12345", "12345"},
      {"Enter accepts nothing",
       [](frmPinAcceso& p) {
         QTest::keyClicks(p.txtPin(), "123");
         QTest::keyClick(p.txtPin(), Qt::Key_Return);
       },
       "", "123"},
      {"pasted with other characters",
       [](frmPinAcceso& p) {
         QApplication::clipboard()->setText(QStringLiteral(" 9-8 7\t6x54321"));
         p.txtPin()->paste();
       },
       "98765", "98765"},
      {"non-ASCII digits are no digits",
       [](frmPinAcceso& p) {
         QApplication::clipboard()->setText(QString::fromUtf8("١٢٣٤٥１２３４５"));
         p.txtPin()->paste();
       },
       "", ""},
      {"a delete, then the digit again",
       [](frmPinAcceso& p) {
         pulsar(p, "1239");
         QTest::mouseClick(p.bBorrar(), Qt::LeftButton);
         pulsar(p, "45");
       },
       "12345", "12345"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmPinAcceso p;
    p.show();
    c.entrada(p);
    EXPECT_EQ(p.Numero(), QString::fromLatin1(c.numero));
    EXPECT_EQ(p.SeAcepto(), *c.numero != 0);
    EXPECT_EQ(p.txtPin()->text(), QString::fromLatin1(c.caja));
    EXPECT_EQ(p.txtPin()->echoMode(), QLineEdit::Password);
  }
}

// The bottom key cancels while the box is empty and deletes otherwise; Esc
// cancels only an empty box.
TEST(PadPin, TheBottomKeyCancelsOnlyAnEmptyBox) {
  frmPinAcceso p;
  p.show();
  EXPECT_EQ(p.bBorrar()->text(), QStringLiteral("Cancelar"));
  pulsar(p, "7");
  EXPECT_EQ(p.bBorrar()->text(), QStringLiteral("Borrar"));
  QTest::keyClick(&p, Qt::Key_Escape);
  EXPECT_TRUE(p.isVisible());
  QTest::mouseClick(p.bBorrar(), Qt::LeftButton);
  EXPECT_EQ(p.txtPin()->text(), QString());
  EXPECT_EQ(p.bBorrar()->text(), QStringLiteral("Cancelar"));
  EXPECT_TRUE(p.isVisible());
  QTest::mouseClick(p.bBorrar(), Qt::LeftButton);
  EXPECT_FALSE(p.isVisible());
  EXPECT_FALSE(p.SeAcepto());
  EXPECT_EQ(p.Numero(), QString());

  frmPinAcceso vacio;
  vacio.show();
  QTest::keyClick(&vacio, Qt::Key_Escape);
  EXPECT_FALSE(vacio.isVisible());
  EXPECT_FALSE(vacio.SeAcepto());
}
