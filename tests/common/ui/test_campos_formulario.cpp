// Amount, number, e-mail and code boxes driven as a person would: real
// widgets, real keys and clicks, the shared event-filter helper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include <QToolTip>

#include "MensajesGuionados.h"
#include "entorno/RegionalVelmora.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

#include <ostream>
#include <vector>

// googletest finds this overload through QString's own namespace, the global one, so it has to
// stay outside the unnamed namespace. It makes failures print readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Reads the amount with a point as decimal separator, whatever regional settings the fixture has
// set, and from text, so no binary rounding creeps into cases such as -0.005.
Monto M(const char* invariante) { return Monto::leerInvariante(QString::fromLatin1(invariante)).value(); }

// A data-entry window with one box of each kind and a button after them.
class Ventana : public ::testing::Test {
 protected:
  // Sets the regional format before any box is handed to the filter, since the masks and
  // separators expected below follow it: comma for decimals, point for groups.
  void SetUp() override {
    RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
    // Balloons and beeps are collected here instead of reaching the screen and the speaker. Both
    // callbacks capture this fixture and are held outside it, so TearDown has to remove them.
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString&, int icono) {
      globos.push_back({caja, texto, icono});
    });
    CamposFormulario::establecerPitido([this] { ++pitidos; });
    filtro = new FiltroCampos(&w);
    auto* l = new QVBoxLayout(&w);
    // Creation order is also the tab order, so Tab from one box lands on the next in this list.
    for (QLineEdit** e : {&monto, &numero, &correo, &codigo, &libre}) {
      *e = new QLineEdit(&w);
      l->addWidget(*e);
    }
    combo = new QComboBox(&w);
    combo->setEditable(true);
    l->addWidget(combo);
    boton = new QPushButton(QStringLiteral("Guardar"), &w);
    l->addWidget(boton);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), &w);
    // Marks the button as one that may take the focus from a box whose content would be refused.
    cancelar->setProperty("CausesValidation", false);
    l->addWidget(cancelar);
    w.resize(300, 320);
    w.show();
    // Widgets get keyboard focus in the active window, so the tests cannot begin before it is
    // active.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // Clears the callbacks while the fixture still exists. w is the first member declared and so the
  // last destroyed, after globos and pitidos, which the callbacks write to.
  void TearDown() override {
    CamposFormulario::establecerGlobo({});
    CamposFormulario::establecerPitido({});
    RegionalVelmora::restablecer();
  }

  // A failed ASSERT leaves this helper, not the test that called it; the test goes on with the
  // failure recorded.
  void enfocar(QWidget* caja) {
    caja->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(caja->hasFocus());
  }
  void tab(QWidget* desde) { QTest::keyClick(desde, Qt::Key_Tab); }
  QString ultimoGlobo() const { return globos.empty() ? QString() : globos.back().texto; }

  struct Globo {
    QWidget* caja;
    QString texto;
    int icono;
  };
  QWidget w;
  FiltroCampos* filtro = nullptr;
  QLineEdit* monto = nullptr;
  QLineEdit* numero = nullptr;
  QLineEdit* correo = nullptr;
  QLineEdit* codigo = nullptr;
  QLineEdit* libre = nullptr;
  QComboBox* combo = nullptr;
  QPushButton* boton = nullptr;
  QPushButton* cancelar = nullptr;
  std::vector<Globo> globos;
  int pitidos = 0;
};

}  // namespace

TEST_F(Ventana, TypingAPointInACommaLocaleInsertsTheCommaAndASecondSeparatorIsRefused) {
  filtro->moneda(monto);
  enfocar(monto);
  // The point is turned into the locale's comma as it is typed and counts as an accepted key,
  // hence no beep.
  QTest::keyClicks(monto, QStringLiteral("12.5"));
  EXPECT_EQ(monto->text(), QStringLiteral("12,5"));
  EXPECT_EQ(pitidos, 0);
  // A separator is already there, so both spellings of it are refused with one beep each.
  QTest::keyClick(monto, Qt::Key_Period);
  QTest::keyClick(monto, Qt::Key_Comma);
  EXPECT_EQ(monto->text(), QStringLiteral("12,5"));
  EXPECT_EQ(pitidos, 2);
  QTest::keyClicks(monto, QStringLiteral("x "));
  EXPECT_EQ(monto->text(), QStringLiteral("12,5"));
  EXPECT_EQ(pitidos, 4);
  // Editing keys and shortcuts are not filtered.
  QTest::keyClick(monto, Qt::Key_Backspace);
  QTest::keyClick(monto, Qt::Key_Home);
  QTest::keyClick(monto, Qt::Key_Delete);
  // From "12,5" Backspace takes the 5, and Home with Delete takes the 1, leaving "2,".
  EXPECT_EQ(monto->text(), QStringLiteral("2,"));
  QTest::keyClick(monto, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(monto->selectedText(), QStringLiteral("2,"));
  EXPECT_EQ(pitidos, 4);
}

TEST_F(Ventana, MinusOnlyIntoAnEmptyBoxOrOverTheWholeText) {
  filtro->moneda(monto);
  enfocar(monto);
  QTest::keyClicks(monto, QStringLiteral("125"));
  QTest::keyClick(monto, Qt::Key_Minus);
  EXPECT_EQ(monto->text(), QStringLiteral("125"));
  EXPECT_EQ(pitidos, 1);
  // With everything selected the minus replaces the text and so ends up first, as it would in an
  // empty box.
  monto->selectAll();
  QTest::keyClick(monto, Qt::Key_Minus);
  EXPECT_EQ(monto->text(), QStringLiteral("-"));
  // The 4 goes in and the second minus is refused, which brings the beeps to 2.
  QTest::keyClicks(monto, QStringLiteral("4-"));
  EXPECT_EQ(monto->text(), QStringLiteral("-4"));
  EXPECT_EQ(pitidos, 2);

  // The last argument forbids negatives, so the minus is refused even in an empty box. With the
  // point refused too, "-7.5" leaves "75" and two more beeps.
  filtro->numero(numero, QVariant(), QVariant(), false);
  enfocar(numero);
  QTest::keyClicks(numero, QStringLiteral("-7.5"));
  EXPECT_EQ(numero->text(), QStringLiteral("75"));
  EXPECT_EQ(pitidos, 4);
}

TEST_F(Ventana, AmountShowsPlainWhileEditingAndWithItsMaskOtherwise) {
  // The focus is put elsewhere first, because handing over a box that holds it shows the plain
  // amount instead of the mask.
  enfocar(libre);
  monto->setText(QStringLiteral("1234,5"));
  filtro->moneda(monto);
  EXPECT_EQ(monto->text(), QStringLiteral("1.234,50"));
  EXPECT_EQ(monto->property("DataField").toString(), QStringLiteral("#,##0.00"));
  EXPECT_TRUE(monto->alignment() & Qt::AlignRight);
  enfocar(monto);
  // Gaining the focus drops the group point and the padding zero: "1.234,50" becomes "1234,5".
  EXPECT_EQ(monto->text(), QStringLiteral("1234,5"));
  // Arriving by Tab selects the whole text in a QLineEdit, and the 6 would replace it; End drops
  // the selection and puts the cursor last.
  QTest::keyClick(monto, Qt::Key_End);
  QTest::keyClicks(monto, QStringLiteral("6"));
  tab(monto);
  EXPECT_FALSE(monto->hasFocus());
  EXPECT_EQ(monto->text(), QStringLiteral("1.234,56"));
  // A box already holding the focus when it is handed over shows the plain amount.
  enfocar(numero);
  numero->setText(QStringLiteral("2.000,1"));
  filtro->moneda(numero);
  EXPECT_EQ(numero->text(), QStringLiteral("2000,1"));
  CamposFormulario::Valor_CampoMoneda(monto, M("-0.005"));
  EXPECT_EQ(monto->text(), QStringLiteral("0,00"));  // half to even, no sign on zero
  CamposFormulario::Valor_CampoMoneda(monto, M("1000000"));
  EXPECT_EQ(monto->text(), QStringLiteral("1.000.000,00"));
}

TEST_F(Ventana, FormatoCampoMonedaWithThreeDecimals) {
  CamposFormulario::FormatoCampoMoneda(monto, 3);
  EXPECT_EQ(monto->property("DataField").toString(), QStringLiteral("#,##0.000"));
  EXPECT_EQ(monto->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  // Halfway between 1234.567 and 1234.568, so the rounding picks the even last digit, 8.
  CamposFormulario::Valor_CampoMoneda(monto, M("1234.5675"));
  EXPECT_EQ(monto->text(), QStringLiteral("1.234,568"));
  CamposFormulario::FormatoCampoMoneda(monto, 0);
  CamposFormulario::Valor_CampoMoneda(monto, M("7"));
  // With 0 decimals the separator still stays at the end of the text.
  EXPECT_EQ(monto->text(), QStringLiteral("7,"));
}

TEST_F(Ventana, AmountLimitsKeepTheFocusInTheBoxUntilTheAmountFits) {
  // Each flag says whether the amount after it applies. The lower limit is exclusive, so 0 itself
  // is refused; the upper one is inclusive, so 100 passes and 100,01 does not.
  filtro->limitesMoneda(monto, true, Monto(), true, Monto(100));
  QSignalSpy clics(boton, &QPushButton::clicked);
  enfocar(monto);
  QTest::keyClicks(monto, QStringLiteral("0"));
  tab(monto);
  EXPECT_TRUE(monto->hasFocus());
  EXPECT_EQ(ultimoGlobo(), QStringLiteral("Monto debe ser mayor que 0,00"));
  EXPECT_EQ(globos.back().caja, monto);
  EXPECT_EQ(globos.back().icono, 48);
  EXPECT_EQ(monto->text(), QStringLiteral("0"));  // not formatted: the box was never left

  // A click elsewhere is refused as well, and the button never acts.
  QTest::mouseClick(boton, Qt::LeftButton);
  // The press moves the focus first and the refusal brings it back, so the rest of that click must
  // not reach the button.
  EXPECT_TRUE(monto->hasFocus());
  EXPECT_EQ(clics.count(), 0);
  // One balloon for the Tab and one for the click: a refused attempt is reported once.
  EXPECT_EQ(globos.size(), 2u);
  // The same through the window, as the platform delivers a real click.
  const QPoint enVentana = boton->mapTo(&w, boton->rect().center());
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, enVentana);
  EXPECT_TRUE(monto->hasFocus());
  EXPECT_EQ(clics.count(), 0);

  // The refused text is still in the box, so it is selected for the new amount to replace it.
  monto->selectAll();
  QTest::keyClicks(monto, QStringLiteral("100,01"));
  tab(monto);
  EXPECT_TRUE(monto->hasFocus());
  EXPECT_EQ(ultimoGlobo(), QStringLiteral("Monto debe ser menor o igual a 100,00"));

  monto->selectAll();
  QTest::keyClicks(monto, QStringLiteral("100"));
  // The accepted click below must add no balloon to those already collected.
  const size_t antes = globos.size();
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, enVentana);
  EXPECT_TRUE(boton->hasFocus());
  // The click that moves the focus out of a valid box also presses the button; the user need not
  // click twice.
  EXPECT_EQ(clics.count(), 1);
  EXPECT_EQ(globos.size(), antes);
  EXPECT_EQ(monto->text(), QStringLiteral("100,00"));
  // Another click once the box is valid acts at once.
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(clics.count(), 2);
}

TEST_F(Ventana, AFocusChangeWithoutAClickDoesNotSwallowTheNextClick) {
  filtro->moneda(monto);
  QSignalSpy clics(boton, &QPushButton::clicked);
  enfocar(monto);
  boton->setFocus(Qt::MouseFocusReason);  // as the wheel does: no press follows
  // The box is still empty, so the focus is refused and comes back although no button was pressed.
  EXPECT_TRUE(monto->hasFocus());
  // Gives queued events their turn before the real click arrives.
  QCoreApplication::processEvents();
  QTest::keyClicks(monto, QStringLiteral("3"));
  QTest::mouseClick(boton, Qt::LeftButton);
  // If the refusal above still had a click to discard, this one would be lost and the count would
  // be 0.
  EXPECT_EQ(clics.count(), 1);
  EXPECT_EQ(monto->text(), QStringLiteral("3,00"));
}

TEST_F(Ventana, AnEmptyAmountBoxCannotBeLeftButACancelButtonStillTakesTheFocus) {
  filtro->moneda(monto);
  QSignalSpy clics(cancelar, &QPushButton::clicked);
  enfocar(monto);
  tab(monto);
  EXPECT_TRUE(monto->hasFocus());
  EXPECT_EQ(ultimoGlobo(), QStringLiteral("Debe introducir un monto válido, sin dejar la casilla en blanco."));
  // The box is as empty as it was for the Tab, but this button has CausesValidation set to false,
  // so the same content no longer holds the focus.
  QTest::mouseClick(cancelar, Qt::LeftButton);
  EXPECT_TRUE(cancelar->hasFocus());
  EXPECT_EQ(clics.count(), 1);
  // The single balloon is the Tab's; leaving for the cancel button added none.
  EXPECT_EQ(globos.size(), 1u);
}

TEST_F(Ventana, ABoxSwitchedOffLosesTheFocusWithoutValidating) {
  filtro->moneda(monto);
  enfocar(monto);
  QTest::keyClicks(monto, QStringLiteral("1234"));
  // Disabling a focused widget makes Qt take its focus away. The amount still gets its mask, but
  // nothing may pull the focus back.
  monto->setEnabled(false);
  EXPECT_FALSE(monto->hasFocus());
  EXPECT_EQ(monto->text(), QStringLiteral("1.234,00"));
  monto->setEnabled(true);
  enfocar(monto);
  // An empty amount would be refused if hiding the box validated it, so the empty globos below
  // proves the check did not run.
  monto->clear();
  monto->hide();
  EXPECT_FALSE(monto->hasFocus());
  EXPECT_TRUE(globos.empty());
}

TEST_F(Ventana, NumberBelowItsLowerLimitBecomesTheLimitWithABeepAndLeaves) {
  // Unlike an amount outside its limits, a number below its limit is corrected: 0 becomes 1 with a
  // beep, and the focus moves on.
  filtro->numero(numero, 1);
  enfocar(numero);
  QTest::keyClicks(numero, QStringLiteral("0"));
  tab(numero);
  EXPECT_EQ(numero->text(), QStringLiteral("1"));
  EXPECT_EQ(pitidos, 1);
  EXPECT_FALSE(numero->hasFocus());
  EXPECT_TRUE(globos.empty());

  bool cancel = false;
  numero->setText(QStringLiteral("25"));
  // The upper limit corrects in the same way: 25 becomes 20 and cancel stays false.
  CamposFormulario::CampoNumeroValidate(numero, cancel, 1, 20);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(numero->text(), QStringLiteral("20"));
  numero->clear();
  CamposFormulario::CampoNumeroValidate(numero, cancel, 1, 20);
  // There is no number to correct in an empty box, so this one is refused with a balloon.
  EXPECT_TRUE(cancel);
  EXPECT_EQ(ultimoGlobo(), QStringLiteral("Debe introducir un número válido, sin dejar la casilla en blanco."));
}

TEST_F(Ventana, EmailIsStoredCleanOrKeepsTheFocus) {
  filtro->email(correo);
  enfocar(correo);
  QTest::keyClicks(correo, QStringLiteral("MAILTO:Ana@Tienda.COM"));
  tab(correo);
  // The mailto prefix is removed whatever its case, and the address is stored in lower case.
  EXPECT_EQ(correo->text(), QStringLiteral("ana@tienda.com"));
  EXPECT_FALSE(correo->hasFocus());
  struct Caso { const char* texto; };
  for (const Caso c : {Caso{"@tienda.com"}, Caso{"ab"}, Caso{"sin-arroba"}}) {
    enfocar(correo);
    correo->setText(QString::fromLatin1(c.texto));
    tab(correo);
    EXPECT_TRUE(correo->hasFocus()) << c.texto;
    // A refused address stays as typed so the person can correct it.
    EXPECT_EQ(correo->text(), QString::fromLatin1(c.texto));
    EXPECT_EQ(ultimoGlobo(), QStringLiteral("Debe escribir una dirección e-mail válida (usuario@dominio.com)"));
  }
  // An address is optional: an empty box can be left, whereas an amount box cannot.
  correo->clear();
  tab(correo);
  EXPECT_FALSE(correo->hasFocus());
}

TEST_F(Ventana, CodesAreNormalisedOnLeavingAndCutToTheirLength) {
  filtro->codigo(codigo, 4);
  enfocar(codigo);
  QTest::keyClicks(codigo, QStringLiteral("  ab cd  "));
  tab(codigo);
  // Trimming, upper case and underscores come first and give "AB_CD"; the cut to 4 follows.
  // Cutting the raw text first would have kept just "AB".
  EXPECT_EQ(codigo->text(), QStringLiteral("AB_C"));
  codigo->setText(QStringLiteral(" art 0001 extra larga de veinte "));
  CamposFormulario::AcomodarCodigo_STD_Item(codigo);
  // The normalised text is cut at 20 characters, which falls right after LARGA.
  EXPECT_EQ(codigo->text(), QStringLiteral("ART_0001_EXTRA_LARGA"));
  codigo->setText(QStringLiteral(" x y "));
  CamposFormulario::AcomodarCodigo_STD(codigo);
  EXPECT_EQ(codigo->text(), QStringLiteral("X_Y"));
}

TEST_F(Ventana, EditableComboBoxIsAnAmountBoxToo) {
  filtro->moneda(combo);
  enfocar(combo);
  // Keys go to whichever widget holds the focus, so the test need not know whether that is the
  // combo or its inner line edit.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3.25"));
  EXPECT_EQ(combo->currentText(), QStringLiteral("3,25"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period);
  EXPECT_EQ(pitidos, 1);
  tab(QApplication::focusWidget());
  EXPECT_FALSE(combo->hasFocus());
  EXPECT_EQ(combo->currentText(), QStringLiteral("3,25"));
  EXPECT_EQ(combo->property("DataField").toString(), QStringLiteral("#,##0.00"));
  // "3,25" reads the same with or without the mask, so 1234 is used to show that leaving the combo
  // really formats it.
  combo->setFocus(Qt::TabFocusReason);
  combo->lineEdit()->setText(QStringLiteral("1234"));
  tab(QApplication::focusWidget());
  EXPECT_EQ(combo->currentText(), QStringLiteral("1.234,00"));
}

TEST_F(Ventana, WindowsOwnRuleRunsOnLeavingAndCanKeepTheFocus) {
  int llamadas = 0;
  // The rule gets the box and a flag by reference; setting the flag keeps the focus in the box.
  filtro->alValidar(libre, [&](QWidget* caja, bool& cancela) {
    ++llamadas;
    cancela = static_cast<QLineEdit*>(caja)->text() != QStringLiteral("ok");
  });
  enfocar(libre);
  QTest::keyClicks(libre, QStringLiteral("no"));
  tab(libre);
  EXPECT_TRUE(libre->hasFocus());
  libre->setText(QStringLiteral("ok"));
  tab(libre);
  EXPECT_FALSE(libre->hasFocus());
  // One call for each attempt to leave; taking the focus back does not run the rule again.
  EXPECT_EQ(llamadas, 2);
}

TEST_F(Ventana, ValidarTodoFocusesTheFirstBoxThatFails) {
  filtro->moneda(monto);
  filtro->email(correo);
  monto->setText(QStringLiteral("5"));
  correo->setText(QStringLiteral("@x"));
  enfocar(libre);
  // The amount passes and the address fails, so the focus jumps to correo even though neither box
  // had it.
  EXPECT_FALSE(filtro->validarTodo(&w));
  EXPECT_TRUE(correo->hasFocus());
  // A domain without a dot is accepted.
  correo->setText(QStringLiteral("a@x"));
  EXPECT_TRUE(filtro->validarTodo(&w));
}

TEST_F(Ventana, ModifiedIsSignalledForEditsNotForRefusedKeys) {
  // QSignalSpy stores arguments as QVariant, which needs the pointer type registered to read it
  // back below.
  qRegisterMetaType<QWidget*>();
  filtro->moneda(monto);
  QSignalSpy modificado(filtro, &FiltroCampos::modificado);
  enfocar(monto);
  QTest::keyClicks(monto, QStringLiteral("1a"));
  // The 1 is signalled and the refused letter is not, since the text did not change.
  EXPECT_EQ(modificado.count(), 1);
  QTest::keyClick(monto, Qt::Key_Backspace);
  EXPECT_EQ(modificado.count(), 2);
  EXPECT_EQ(modificado.at(0).at(0).value<QWidget*>(), monto);
}

TEST_F(Ventana, LeavingForAnotherWindowNeitherValidatesNorFormats) {
  filtro->moneda(monto);
  enfocar(monto);
  QTest::keyClicks(monto, QStringLiteral("12,5"));
  // A second top-level window takes the focus by activation, which is not the same as leaving the
  // box for another one of its window.
  QWidget otra;
  otra.show();
  QApplication::setActiveWindow(&otra);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
  EXPECT_EQ(monto->text(), QStringLiteral("12,5"));
  EXPECT_TRUE(globos.empty());
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_TRUE(monto->hasFocus());
  QTest::keyClicks(monto, QStringLiteral("5"));
  // The 5 is appended, so coming back kept the cursor where it was and neither selected nor
  // formatted the text.
  EXPECT_EQ(monto->text(), QStringLiteral("12,55"));
  tab(monto);
  EXPECT_EQ(monto->text(), QStringLiteral("12,55"));
}

TEST_F(Ventana, KeyPressMembersChangeTheKeyForTheCaller) {
  const AjustesCampos a = AjustesCampos::regionales();
  monto->setText(QStringLiteral("12"));
  // The key code is an in-out argument: it comes back unchanged, replaced by another key, or as 0
  // when refused.
  qint16 k = '.';
  bool modificado = false;
  CamposFormulario::CampoMonedaKeyPress(a, monto, k, &modificado);
  EXPECT_EQ(k, ',');
  EXPECT_TRUE(modificado);
  monto->setText(QStringLiteral("1,2"));
  k = ',';
  // The pointer that reports a change may be left out. The comma is refused because "1,2" already
  // has one.
  CamposFormulario::CampoMonedaKeyPress(a, monto, k);
  EXPECT_EQ(k, 0);
  EXPECT_EQ(pitidos, 1);
  k = '-';
  modificado = false;
  CamposFormulario::CampoNumeroKeyPress(numero, k, false, &modificado);
  EXPECT_EQ(k, 0);
  // A refused key leaves the flag as the caller set it.
  EXPECT_FALSE(modificado);
  k = '9';
  CamposFormulario::CampoNumeroKeyPress(numero, k, false, &modificado);
  EXPECT_EQ(k, '9');
  EXPECT_TRUE(modificado);
}

TEST_F(Ventana, ValidateMembersReportThroughCancelAndKeepGoodValues) {
  const AjustesCampos a = AjustesCampos::regionales();
  bool cancel = false;
  monto->setText(QStringLiteral("100"));
  // Here the lower limit is switched off and just the inclusive upper one applies, so exactly 100
  // passes.
  CamposFormulario::CampoMonedaValidate(a, monto, cancel, false, Monto(), true, Monto(100));
  EXPECT_FALSE(cancel);
  monto->setText(QStringLiteral("100,01"));
  CamposFormulario::CampoMonedaValidate(a, monto, cancel, false, Monto(), true, Monto(100));
  EXPECT_TRUE(cancel);
  AjustesCampos tresDecimales = a;
  // The message writes its limit with the mask from these settings, hence "0,000" here where two
  // decimals give "0,00". A copy keeps the other checks on the regional mask.
  tresDecimales.sDefaultMascaraMoneda = QStringLiteral("#,##0.000");
  monto->setText(QStringLiteral("0"));
  // Has to be reset by hand, because the refusal just above left it true.
  cancel = false;
  CamposFormulario::CampoMonedaValidate(tresDecimales, monto, cancel, true, Monto());
  EXPECT_TRUE(cancel);
  EXPECT_EQ(ultimoGlobo(), QStringLiteral("Monto debe ser mayor que 0,000"));
  // Cancel is only ever set, never cleared.
  monto->setText(QStringLiteral("5"));
  CamposFormulario::CampoMonedaValidate(a, monto, cancel);
  EXPECT_TRUE(cancel);
}

TEST_F(Ventana, CheckBoxesAndSelection) {
  QCheckBox chk(&w);
  chk.setTristate(true);
  chk.setCheckState(Qt::PartiallyChecked);
  // The half-checked state of a tristate box counts as not checked.
  EXPECT_FALSE(CamposFormulario::Dev_CheckBox(&chk));
  CamposFormulario::Set_CheckBox(&chk, true);
  EXPECT_EQ(chk.checkState(), Qt::Checked);
  EXPECT_TRUE(CamposFormulario::Dev_CheckBox(&chk));
  // Without a second argument the box is unchecked.
  CamposFormulario::Set_CheckBox(&chk);
  EXPECT_EQ(chk.checkState(), Qt::Unchecked);

  libre->setText(QStringLiteral("texto"));
  CamposFormulario::TextBoxResaltar(libre);
  EXPECT_EQ(libre->selectedText(), QStringLiteral("texto"));
  // A null widget is ignored as well, so callers need not check first.
  CamposFormulario::TextBoxResaltar(nullptr);
  CamposFormulario::TextBoxResaltar(boton);  // no text to select: ignored
  combo->lineEdit()->setText(QStringLiteral("abc"));
  CamposFormulario::TextBoxResaltar(combo);
  EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("abc"));
}

TEST(CamposVentanas, ClearEstadoEmptiesTheFirstPanelOrTheSimpleText) {
  QMainWindow v;
  auto* barra = new QStatusBar(&v);
  barra->setObjectName(QStringLiteral("StatusBar1"));
  v.setStatusBar(barra);
  auto* panel1 = new QLabel(QStringLiteral("Listo"));
  auto* panel2 = new QLabel(QStringLiteral("NUM"));
  barra->addWidget(panel1);
  barra->addWidget(panel2);
  CamposFormulario::ClearEstado_STD(&v);
  EXPECT_TRUE(panel1->text().isEmpty());
  // Just the first panel is emptied; the others keep their text.
  EXPECT_EQ(panel2->text(), QStringLiteral("NUM"));
  // Style 1 switches the bar to its simple text, so the message is cleared this time and not a
  // panel.
  barra->setProperty("Style", 1);
  barra->showMessage(QStringLiteral("Guardando"));
  CamposFormulario::ClearEstado_STD(&v);
  EXPECT_TRUE(barra->currentMessage().isEmpty());
  QWidget sinBarra;
  CamposFormulario::ClearEstado_STD(&sinBarra);  // left alone
  CamposFormulario::ClearEstado_STD(nullptr);
}

TEST(CamposVentanas, PopupMenuOpensJustBelowTheButtonWhereverItSits) {
  QWidget v;
  v.resize(400, 300);
  auto* marco = new QFrame(&v);
  // Inside the frame the first button's own position, (10, 20), is not its position in the window,
  // which is (40, 60). Using the former would open the menu 30 pixels too far left and 40 too
  // high.
  marco->setGeometry(30, 40, 200, 100);
  auto* enMarco = new QPushButton(QStringLiteral("Opciones"), marco);
  enMarco->setGeometry(10, 20, 80, 25);
  auto* directo = new QPushButton(QStringLiteral("Más"), &v);
  directo->setGeometry(250, 10, 80, 25);
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  QMenu menu;
  menu.addAction(QStringLiteral("Uno"));
  for (QPushButton* b : {enMarco, directo}) {
    CamposFormulario::PopupMenuBoton_STD(b, &menu, &v);
    // The call returns with the menu still open; one that waited for a choice would block the test
    // here.
    EXPECT_TRUE(menu.isVisible());
    // The expected point is the button's lower left corner: (40, 85) in the window for the framed
    // button and (250, 35) for the other.
    EXPECT_EQ(menu.pos(), v.mapToGlobal(b->mapTo(&v, QPoint(0, b->height()))));
    menu.hide();
  }
}

TEST(CamposGlobo, WithoutAWindowOnScreenTheMessageGoesThroughThePromptService) {
  MensajesGuionados guion;
  // Never shown, so there is no place on screen for a balloon to point at.
  QLineEdit suelta;
  bool cancel = false;
  CamposFormulario::CampoEmailValidate(&suelta, cancel);
  // Empty is accepted and asks nothing, which leaves the single question counted below to the "x".
  EXPECT_FALSE(cancel);
  suelta.setText(QStringLiteral("x"));
  CamposFormulario::CampoEmailValidate(&suelta, cancel);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(guion.preguntas().size(), 1u);
  EXPECT_EQ(guion.ultima().texto, QStringLiteral("Debe escribir una dirección e-mail válida (usuario@dominio.com)"));
  EXPECT_EQ(guion.ultima().estilo, vb::Exclamation);
  EXPECT_EQ(guion.ultima().titulo, QStringLiteral("Velmora"));
}

namespace {

// The balloon of a refused box is the program's own (no scripted one): it
// must still be there once the box has taken the focus back, and name the
// box it is about.
TEST_F(Ventana, ARefusedNumberIsNamedInABalloonThatOutlivesTheFocusComingBack) {
  // Removes the fixture's collector, so refusals go through the program's own balloon and QToolTip
  // can be inspected.
  CamposFormulario::establecerGlobo({});
  numero->setAccessibleName(QStringLiteral("Existencia máxima"));
  filtro->numero(numero, QVariant(), QVariant(), true);
  // Tab and a click take different routes out of the box, and the returning focus must not close
  // the balloon in either.
  for (const bool conRaton : {false, true}) {
    SCOPED_TRACE(conRaton);
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    enfocar(numero);
    // Twenty nines exceed a 64-bit integer, so the text is all digits and still refused, with the
    // same words as an empty box.
    numero->setText(QStringLiteral("99999999999999999999"));
    if (conRaton) QTest::mouseClick(boton, Qt::LeftButton);
    else tab(numero);
    EXPECT_TRUE(numero->hasFocus());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Existencia máxima")));
    EXPECT_TRUE(QToolTip::text().contains(
        QStringLiteral("Debe introducir un número válido, sin dejar la casilla en blanco.")))
        << QToolTip::text().toStdString();
  }
  // TearDown does not touch tips, so this one is hidden here before another test can see it.
  QToolTip::hideText();
}

}  // namespace
