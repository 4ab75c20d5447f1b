// Balloon tips on edit boxes, and the message box in their place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QWidget>

#include "MensajesGuionados.h"
#include "ui/BalonesEdicion.h"

// Gives each test a shown window with an edit box and, 16 pixels beneath it, a button. The tip
// belongs to the whole application, not to the window, hence the cleanup after each test.
class Balones : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana.resize(300, 120);
    caja = new QLineEdit(&ventana);
    caja->setGeometry(10, 10, 200, 24);
    boton = new QPushButton(QStringLiteral("Aceptar"), &ventana);
    boton->setGeometry(10, 50, 100, 24);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  }
  // A tip fades out after a moment; the next test must start without one.
  void TearDown() override {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
  }

  QWidget ventana;
  QLineEdit* caja = nullptr;
  QPushButton* boton = nullptr;
  // Records the message boxes asked for, so an empty preguntas() proves that no box took the place
  // of the balloon.
  MensajesGuionados guion;
};

TEST_F(Balones, ShownOnALineEditWithTitleAndTextWithoutWaiting) {
  BalonesEdicion::XP_MessageBoxBalon(caja, QStringLiteral("Debe introducir un monto válido"),
                                     QStringLiteral("Error de validación"), 48);
  // Checked right after the call with no event processing between, so the tip has to be up by the
  // time the call returns.
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), BalonesEdicion::textoBalon(QStringLiteral("Error de validación"),
                                                         QStringLiteral("Debe introducir un monto válido"),
                                                         BalonesEdicion::Advertencia));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("<b>Error de validación</b>")));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Debe introducir un monto válido")));
  EXPECT_TRUE(guion.preguntas().empty());
}

TEST_F(Balones, AnEmptyTitleBecomesTheProductNameInTheCallersVariable) {
  QString titulo;
  BalonesEdicion::XP_MessageBoxBalon(caja, QStringLiteral("Texto"), titulo, 64);
  // The title is an in-out argument: an empty one is replaced in the caller's own variable, not
  // just in the tip.
  EXPECT_EQ(titulo, QStringLiteral("Velmora"));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("<b>Velmora</b>")));
}

TEST_F(Balones, StyleGivesTheIcon) {
  struct Caso { int estilo; BalonesEdicion::Icono icono; };
  // The style is matched as a whole value: 48 gives the warning icon, but 48 + 4 = 52 falls back
  // to the information one, as 0 and 32 do.
  const Caso casos[] = {{48, BalonesEdicion::Advertencia}, {16, BalonesEdicion::Error},
                        {64, BalonesEdicion::Informacion}, {0, BalonesEdicion::Informacion},
                        {32, BalonesEdicion::Informacion}, {48 + 4, BalonesEdicion::Informacion}};
  for (const auto& c : casos) EXPECT_EQ(BalonesEdicion::iconoDeEstilo(c.estilo), c.icono) << c.estilo;
  // The three icons look different.
  const QString a = BalonesEdicion::textoBalon(QStringLiteral("T"), QStringLiteral("x"), BalonesEdicion::Advertencia);
  const QString e = BalonesEdicion::textoBalon(QStringLiteral("T"), QStringLiteral("x"), BalonesEdicion::Error);
  const QString i = BalonesEdicion::textoBalon(QStringLiteral("T"), QStringLiteral("x"), BalonesEdicion::Informacion);
  EXPECT_NE(a, e);
  EXPECT_NE(a, i);
  EXPECT_NE(e, i);
}

TEST_F(Balones, MarkupInTheTextsIsShownAsWritten) {
  // A tip is rendered as rich text, so the caller's <, > and & have to be escaped and the line
  // feed turned into a break; otherwise the <b> typed here would vanish into formatting.
  BalonesEdicion::XP_MessageBoxBalon(caja, QStringLiteral("Monto <b>debe</b> ser mayor que 5\nFavor"),
                                     QStringLiteral("A & B"));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Monto &lt;b&gt;debe&lt;/b&gt; ser mayor que 5<br>Favor")));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("<b>A &amp; B</b>")));
}

TEST_F(Balones, OtherEditBoxesTakeBalloonsButAButtonShowsNothing) {
  // Both locals are children of ventana but are destroyed first, at the end of the test, and leave
  // their parent's list as they go.
  QComboBox combo(&ventana);
  QTextEdit editor(&ventana);
  EXPECT_TRUE(BalonesEdicion::esCuadroEdicion(caja));
  EXPECT_TRUE(BalonesEdicion::esCuadroEdicion(&combo));
  EXPECT_TRUE(BalonesEdicion::esCuadroEdicion(&editor));
  EXPECT_FALSE(BalonesEdicion::esCuadroEdicion(boton));
  EXPECT_FALSE(BalonesEdicion::esCuadroEdicion(nullptr));

  // A control that is no edit box, or a null one, gets nothing at all: neither a tip nor the
  // message box.
  BalonesEdicion::XP_MessageBoxBalon(boton, QStringLiteral("Texto"), QStringLiteral("T"));
  BalonesEdicion::XP_MessageBoxBalon(nullptr, QStringLiteral("Texto"), QStringLiteral("T"));
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_TRUE(guion.preguntas().empty());
}

TEST_F(Balones, WithoutBalloonsAMessageBoxWithTheStyleAndTitleUnlessTurnedOff) {
  QString titulo;
  // The last argument turns balloons off, and the true before it allows the message box instead.
  // The empty title is filled in on this path too.
  BalonesEdicion::XP_MessageBoxBalon(caja, QStringLiteral("Debe introducir un valor"), titulo, 16, true, false);
  ASSERT_EQ(guion.preguntas().size(), 1u);
  EXPECT_EQ(guion.ultima().texto, QStringLiteral("Debe introducir un valor"));
  EXPECT_EQ(guion.ultima().estilo, 16);
  EXPECT_EQ(guion.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(titulo, QStringLiteral("Velmora"));
  EXPECT_FALSE(QToolTip::isVisible());

  // The fallback does not depend on the kind of control.
  BalonesEdicion::XP_MessageBoxBalon(boton, QStringLiteral("Otro"), QStringLiteral("Error"), 48, true, false);
  EXPECT_EQ(guion.preguntas().size(), 2u);
  EXPECT_EQ(guion.ultima().titulo, QStringLiteral("Error"));

  // With both flags false the call is silent, so the count stays at the 2 questions already asked.
  BalonesEdicion::XP_MessageBoxBalon(caja, QStringLiteral("Nada"), QStringLiteral("T"), 48, false, false);
  EXPECT_EQ(guion.preguntas().size(), 2u);
  EXPECT_FALSE(QToolTip::isVisible());
}

// A tip that opens under the pointer closes at once (the pointer "leaves"
// the button it rests on): a balloon asked for by a click on a button right
// under the box opens above the box instead, and under it otherwise.
TEST_F(Balones, OpensUnderTheBoxUnlessThePointerRestsThere) {
  // Qt has no public type for its tip window, so it is looked up by class name among the visible
  // top-level widgets.
  const auto tip = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible()) return w;
    // The cast gives both returns the same type, which the lambda's deduced return type requires.
    return static_cast<QWidget*>(nullptr);
  };
  // Room above and below the box on the screen.
  ventana.move(100, 250);
  // The window system may apply the move later, and the screen positions below would be wrong if
  // read before that.
  ASSERT_TRUE(QTest::qWaitFor([this] { return ventana.pos() == QPoint(100, 250); }, 3000));
  const int arriba = caja->mapToGlobal(QPoint(0, 0)).y();
  const int abajo = caja->mapToGlobal(QPoint(0, caja->height())).y();
  struct Caso {
    const char* donde;
    QPoint puntero;
    bool debajo;
  };
  // In window coordinates the first point is (30, 62) and the second (40, 54), both on the button,
  // where a tip opening under the box would cover the pointer. The third lies 150 pixels past the
  // window's right edge.
  const Caso casos[] = {
      {"on the button under the box", boton->mapToGlobal(QPoint(20, 12)), false},
      {"right under the box", caja->mapToGlobal(QPoint(30, caja->height() + 20)), false},
      {"far from the box", ventana.mapToGlobal(QPoint(ventana.width() + 150, 0)), true},
  };
  for (const Caso& c : casos) {
    QCursor::setPos(c.puntero);
    // Without a pointer that really moves, the cases would all measure the same place, so the
    // whole test is skipped rather than failed.
    if (QCursor::pos() != c.puntero) GTEST_SKIP() << "this platform does not move the pointer";
    BalonesEdicion::XP_MessageBoxBalon(caja, QStringLiteral("El código de la cuenta debe comenzar por 1."),
                                       QStringLiteral("Detalle Plan de Cuentas"), 48);
    QWidget* t = tip();
    ASSERT_NE(t, nullptr) << c.donde;
    // A tip under the pointer would be closed again, so this must hold wherever the tip opens.
    EXPECT_FALSE(t->frameGeometry().contains(QCursor::pos())) << c.donde;
    if (c.debajo)
      EXPECT_GE(t->geometry().top(), abajo) << c.donde;
    else
      EXPECT_LE(t->geometry().bottom(), arriba) << c.donde;
    // Waits until the tip has gone, or tip() could find the previous case's tip in the next round.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
  }
}
