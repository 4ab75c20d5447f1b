// The office sales window's small dialogs driven by their keys, offscreen:
// the global discount percentage and the question on closing a document in
// progress.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "cobros/ui/frmAccionDespuesDeGuardar.h"
#include "comunes/ui/TecladoNumericoPos.h"
#include "comunes/ui/frmDescuentoGlobal.h"

namespace {

TEST(frmDescuentoGlobalTeclas, UpAndDownStepWithinTheLimitsAndTextThatIsNoNumberStepsToOne) {
  // Each row gives the text before the key, the key and the text after it. 99 steps up to 100 and
  // 100 stays there, 0 stays at 0 on the way down, and 150 comes back to 100 instead of going to
  // 151. An empty field gives 1 for either key, so Down from it is not a step below zero.
  struct Caso {
    const char* inicial;
    Qt::Key tecla;
    const char* esperado;
  } const casos[] = {
      {"5", Qt::Key_Up, "6"},    {"5", Qt::Key_Down, "4"},  {"100", Qt::Key_Up, "100"}, {"0", Qt::Key_Down, "0"},
      {"", Qt::Key_Up, "1"},     {"", Qt::Key_Down, "1"},   {"99", Qt::Key_Up, "100"},  {"150", Qt::Key_Up, "100"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicial) + (c.tecla == Qt::Key_Up ? " up" : " down"));
    // The braces matter: with parentheses, f(Monto()) would be read as the declaration of a
    // function and no dialog would be built.
    frmDescuentoGlobal f{Monto()};
    // The text is put in from code, not typed, which lets the 150 row start above the limit.
    f.txtDescuento()->setText(QString::fromUtf8(c.inicial));
    QTest::keyClick(f.txtDescuento(), c.tecla);
    EXPECT_EQ(f.txtDescuento()->text(), QString::fromUtf8(c.esperado));
  }
}

TEST(frmDescuentoGlobalTeclas, DigitsAndOneDecimalSeparatorAreTypedAndTheAcceptedValueIsWithinTheLimit) {
  // The rows type their text key by key and then accept. 150 is read as 100, the minus of -3 does
  // not reach the value, and 1.5 and 1,5 both give 1.5. Letters alone, nothing, or a lone comma
  // are not accepted, and valor is not looked at in those rows.
  struct Caso {
    const char* tecleado;
    bool aceptado;
    const char* valor;
  } const casos[] = {
      {"20", true, "20"},   {"150", true, "100"}, {"-3", true, "3"},   {"1.5", true, "1.5"}, {"1,5", true, "1.5"},
      {"abc", false, "0"},  {"", false, "0"},     {"007", true, "7"},  {",", false, "0"},    {"99,99", true, "99.99"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    frmDescuentoGlobal f(Monto(5));
    // Shown because the last check tells a dialog kept open from a closed one by its visibility.
    f.show();
    // The dialog was built with 5; emptying the field first makes the typed keys its whole
    // content.
    f.txtDescuento()->clear();
    QTest::keyClicks(f.txtDescuento(), QString::fromUtf8(c.tecleado));
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    EXPECT_EQ(f.vAceptar(), c.aceptado);
    // A QDialog that has not been closed reports 0, the same value as Rejected, so this also holds
    // for the rows that stay open.
    EXPECT_EQ(f.result() == QDialog::Accepted, c.aceptado);
    // Compared as amounts and not as text, so 007 matches 7.
    if (c.aceptado) EXPECT_EQ(f.Valor(), *Monto::leerInvariante(QString::fromLatin1(c.valor)));
    // An empty field keeps the dialog open on it.
    EXPECT_EQ(f.isVisible(), !c.aceptado);
  }
}

TEST(frmDescuentoGlobalTeclas, CancelLeavesItUnacceptedWhateverTheFieldHolds) {
  frmDescuentoGlobal f(Monto(5));
  f.show();
  // 30 would be accepted by the button, so only the way of leaving decides the outcome.
  f.txtDescuento()->setText(QStringLiteral("30"));
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.vAceptar());
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Descuento Global"));
}

// A key pressed in the dialog once it is shown modally, then the answer.
ProcedimientosCobro::Accion Responder(qint32 guardada, bool abandonar, bool espera,
                                      const std::function<void(frmAccionDespuesDeGuardar&)>& accion) {
  // Preguntar does not return until the dialog closes, so the action has to be queued before the
  // call. The zero timer fires inside the dialog's own event loop, when it is already the active
  // modal widget.
  QTimer::singleShot(0, [accion] {
    auto* d = qobject_cast<frmAccionDespuesDeGuardar*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    accion(*d);
    // A key refused leaves the dialog open: it is closed as a cancel.
    if (d->isVisible()) d->reject();
  });
  return frmAccionDespuesDeGuardar::Preguntar(guardada, nullptr, abandonar, espera);
}

TEST(frmAccionDespuesDeGuardarTeclas, ADigitAnswersAtOnceUnlessItsAnswerIsNotOffered) {
  // Keys 1 to 4 answer with options 0 to 3. Key 2 needs abandonar and key 3 needs espera; 5 and 0
  // match no answer. The opcion of an unanswered row is not compared.
  struct Caso {
    const char* tecla;
    bool abandonar;
    bool espera;
    bool respondido;
    qint32 opcion;
  } const casos[] = {
      {"1", true, true, true, 0},    {"2", true, true, true, 1},    {"3", true, true, true, 2},
      {"4", true, true, true, 3},    {"2", false, true, false, 0},  {"3", true, false, false, 0},
      {"1", false, false, true, 0},  {"4", false, false, true, 3},  {"5", true, true, false, 0},
      {"0", true, true, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tecla) + (c.abandonar ? "" : " no abandon") + (c.espera ? "" : " no hold"));
    const auto a = Responder(0, c.abandonar, c.espera, [&](frmAccionDespuesDeGuardar& d) {
      // The key reaches the dialog through whichever control gets it.
      QTest::keyClicks(d.chkPredeterminar(), QString::fromUtf8(c.tecla));
    });
    // An unanswered key shows up as a cancel because Responder rejects the dialog it finds still
    // open.
    EXPECT_EQ(!a.Cancelado, c.respondido);
    if (c.respondido) EXPECT_EQ(a.Opcion, c.opcion);
  }
}

TEST(frmAccionDespuesDeGuardarTeclas, TheDefaultIsAskedForOnlyWithAnAcceptedAnswer) {
  // The box is ticked before both exits, so the difference in Predeterminar comes from the button
  // alone.
  const auto cancelada = Responder(3, true, true, [](frmAccionDespuesDeGuardar& d) {
    d.chkPredeterminar()->setChecked(true);
    QTest::mouseClick(d.Botones()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  EXPECT_TRUE(cancelada.Cancelado);
  EXPECT_FALSE(cancelada.Predeterminar);
  const auto aceptada = Responder(3, true, true, [](frmAccionDespuesDeGuardar& d) {
    d.chkPredeterminar()->setChecked(true);
    QTest::mouseClick(d.Botones()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  EXPECT_FALSE(aceptada.Cancelado);
  EXPECT_TRUE(aceptada.Predeterminar);
  EXPECT_EQ(aceptada.Opcion, 3);
}

TEST(frmAccionDespuesDeGuardarTeclas, AStoredDefaultThatIsNotOfferedOpensOnTheFirstAnswer) {
  // Stored option 2 depends on espera, the last argument, and option 1 on abandonar, the one
  // before it. With its own flag off each falls back to 0; option 2 with only abandonar off is
  // kept.
  frmAccionDespuesDeGuardar espera(2, nullptr, true, false);
  EXPECT_EQ(espera.Opcion(), 0);
  EXPECT_FALSE(espera.Eleccion(2)->isEnabled());
  frmAccionDespuesDeGuardar abandonar(1, nullptr, false, true);
  EXPECT_EQ(abandonar.Opcion(), 0);
  frmAccionDespuesDeGuardar ofrecida(2, nullptr, false, true);
  EXPECT_EQ(ofrecida.Opcion(), 2);
  EXPECT_TRUE(ofrecida.Eleccion(0)->isEnabled());
  EXPECT_TRUE(ofrecida.Eleccion(3)->isEnabled());
}

}  // namespace

namespace {

TEST(frmDescuentoGlobalTeclas, ThePadTypesDigitsAndItsDecimalKey) {
  frmDescuentoGlobal f(Monto(5));
  f.show();
  TecladoNumericoPos* t = f.Teclado();
  ASSERT_NE(t, nullptr);
  // The first key replaces the value shown.
  for (const char* tecla : {"2", "5"}) QTest::mouseClick(t->Tecla(QString::fromLatin1(tecla)), Qt::LeftButton);
  EXPECT_EQ(f.txtDescuento()->text(), QStringLiteral("25"));
  QPushButton* decimal = nullptr;
  // The decimal key may carry a point or a comma, so both labels are tried and the expected text
  // is built from the label found.
  for (const char* d : {".", ","})
    if (!decimal) decimal = t->Tecla(QString::fromLatin1(d));
  ASSERT_NE(decimal, nullptr);
  QTest::mouseClick(decimal, Qt::LeftButton);
  // A second separator would not be a number: refused.
  QTest::mouseClick(decimal, Qt::LeftButton);
  QTest::mouseClick(t->Tecla(QStringLiteral("5")), Qt::LeftButton);
  EXPECT_EQ(f.txtDescuento()->text(), QStringLiteral("25") + decimal->text() + QStringLiteral("5"));
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(f.Valor(), *Monto::leerInvariante(QStringLiteral("25.5")));
}

}  // namespace
