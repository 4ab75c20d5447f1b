// The choose-an-option question: its rules, both windows on their own, and
// PromptOpciones driven through its modal window with the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "dialogos/ReglasPromptOpciones.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/DialogoOpciones.h"
#include "ui/PictureBox.h"
#include "ui/frmDLGOpciones.h"
#include "ui/frmDLGOpcionesTouch.h"

namespace {
const QString kUno = QStringLiteral("Seleccionar uno solo (simple)");
const QString kVarios = QStringLiteral("Seleccionar varios (surtido)");
const QString kTitulo = QStringLiteral("Modalidad de selección");

// topLevelWidgets also lists hidden windows, so this finds a window that was closed but not
// destroyed, not just one on screen.
bool hayVentanaDeOpciones() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<frmDLGOpciones*>(w) || qobject_cast<frmDLGOpcionesTouch*>(w)) return true;
  return false;
}
}  // namespace

TEST(ReglasPromptOpciones, UsableArguments) {
  struct Caso { qint32 n; const char* opcion1; bool ok; };
  // With separate arguments the count runs from 1 to 4, and the first caption must not be empty
  // even when the count is good.
  const Caso casos[] = {{1, "a", true}, {4, "a", true}, {0, "a", false}, {5, "a", false},
                        {-1, "a", false}, {2, "", false}};
  for (const auto& c : casos)
    EXPECT_EQ(ReglasPromptOpciones::argumentosValidos(c.n, QString::fromUtf8(c.opcion1)), c.ok) << c.n;
}

// Given as a list, a question takes one to eight alternatives.
TEST(ReglasPromptOpciones, UsableListsOfAlternatives) {
  // Eight is the upper limit, so adding one more is refused. An empty first caption spoils the
  // list even if a later one has text.
  const QStringList ocho{"1", "2", "3", "4", "5", "6", "7", "8"};
  EXPECT_TRUE(ReglasPromptOpciones::argumentosValidos(QStringList({"a"})));
  EXPECT_TRUE(ReglasPromptOpciones::argumentosValidos(ocho));
  EXPECT_FALSE(ReglasPromptOpciones::argumentosValidos(ocho + QStringList({"9"})));
  EXPECT_FALSE(ReglasPromptOpciones::argumentosValidos(QStringList()));
  EXPECT_FALSE(ReglasPromptOpciones::argumentosValidos(QStringList({"", "b"})));
}

TEST(ReglasPromptOpciones, StartingSelectionAndTouchDefault) {
  struct Caso { qint32 pred, n; int inicial, touch; };
  // The default comes in counted from 1 and goes out as an index from 0: 2 of 2 gives 1 for both
  // windows. Outside 1..n the radio buttons fall back to the first, index 0, while the touch
  // window gets -1, no default at all.
  const Caso casos[] = {{1, 2, 0, 0}, {2, 2, 1, 1}, {5, 2, 0, -1}, {0, 3, 0, -1}, {-2, 3, 0, -1}, {3, 2, 0, -1}};
  for (const auto& c : casos) {
    EXPECT_EQ(ReglasPromptOpciones::indiceInicial(c.pred, c.n), c.inicial) << c.pred << "/" << c.n;
    EXPECT_EQ(ReglasPromptOpciones::indicePredeterminadoTouch(c.pred, c.n), c.touch) << c.pred << "/" << c.n;
  }
}

TEST(ReglasPromptOpciones, DigitKeysChooseOnlyAlternativesShown) {
  struct Caso { int tecla; Qt::KeyboardModifiers mod; qint32 total; int indice; };
  // A digit gives its value less one when it lies in 1..total, so 4 of 4 gives 3 and 5 of 4 gives
  // -1. Key 0 never chooses. The keypad and Shift are let through, but Alt and Ctrl combinations
  // are not taken as digits.
  const Caso casos[] = {{Qt::Key_1, Qt::NoModifier, 2, 0},      {Qt::Key_2, Qt::NoModifier, 2, 1},
                        {Qt::Key_3, Qt::NoModifier, 2, -1},     {Qt::Key_0, Qt::NoModifier, 2, -1},
                        {Qt::Key_4, Qt::NoModifier, 4, 3},      {Qt::Key_5, Qt::NoModifier, 4, -1},
                        {Qt::Key_2, Qt::KeypadModifier, 2, 1},  {Qt::Key_1, Qt::ShiftModifier, 2, 0},
                        {Qt::Key_1, Qt::AltModifier, 2, -1},    {Qt::Key_1, Qt::ControlModifier, 2, -1},
                        {Qt::Key_A, Qt::NoModifier, 4, -1},     {Qt::Key_1, Qt::NoModifier, 0, -1}};
  for (const auto& c : casos)
    EXPECT_EQ(ReglasPromptOpciones::indiceDeTecla(c.tecla, c.mod, c.total), c.indice) << c.tecla << " " << c.total;
}

TEST(ReglasPromptOpciones, TitleCaptionsAndResult) {
  EXPECT_EQ(ReglasPromptOpciones::titulo(QString()), QStringLiteral("Favor elija una opción"));
  EXPECT_EQ(ReglasPromptOpciones::titulo(kTitulo), kTitulo);
  // The number shown is the index plus one, the same digit that chooses the alternative on the
  // keyboard. An empty caption still keeps its number.
  EXPECT_EQ(ReglasPromptOpciones::leyendaTouch(0, kUno), QStringLiteral("1 - ") + kUno);
  EXPECT_EQ(ReglasPromptOpciones::leyendaTouch(3, QString()), QStringLiteral("4 - "));
  // Cancelling wins over whatever index is selected, so index 2 gives 0. Otherwise the result is
  // the index plus one (3 gives 4), which leaves 0 free to mean cancelled.
  EXPECT_EQ(ReglasPromptOpciones::resultado(true, 2), 0);
  EXPECT_EQ(ReglasPromptOpciones::resultado(false, 0), 1);
  EXPECT_EQ(ReglasPromptOpciones::resultado(false, 3), 4);
}

// The windows on their own, shown without blocking.
TEST(frmDLGOpciones, DigitTypedAnywhereChoosesAndCloses) {
  frmDLGOpciones frm;
  // The digit keys are checked against this count, which the caller has to set: with 2, the digit
  // 3 below is ignored.
  frm.TotalOpciones = 2;
  frm.opt(0)->setChecked(true);
  frm.show();
  // Keys go to child buttons and not to the window, because the digits must work whichever control
  // has the focus. Neither 3 nor 0 may close the window or move the choice.
  QTest::keyClick(frm.bCancelar(), Qt::Key_3);
  QTest::keyClick(frm.opt(0), Qt::Key_0);
  EXPECT_TRUE(frm.isVisible());
  EXPECT_EQ(frm.OpcionElegida, 0);
  // A valid digit selects and accepts in one step: index 1 is stored and no further key is needed.
  QTest::keyClick(frm.opt(0), Qt::Key_2);
  EXPECT_FALSE(frm.isVisible());
  EXPECT_FALSE(frm.Cancelado);
  EXPECT_EQ(frm.OpcionElegida, 1);
  EXPECT_EQ(frm.result(), QDialog::Accepted);
}

TEST(frmDLGOpciones, CaptionsPictureAndWaysToClose) {
  struct Caso { const char* como; bool cancelado; };
  // Accepting is the only one of the four ways that does not count as cancelling. Each way gets a
  // new window, since each ends by closing it.
  const Caso casos[] = {{"aceptar", false}, {"cancelar", true}, {"esc", true}, {"cerrar", true}};
  for (const auto& c : casos) {
    frmDLGOpciones frm;
    EXPECT_EQ(frm.bAceptar()->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(frm.bCancelar()->text(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(frm.bAceptar()->isDefault());
    EXPECT_EQ(frm.pb()->size(), QSize(48, 48));
    // Compares the centre with the corner to show that something was drawn, without tying the test
    // to the exact colours of the picture.
    EXPECT_NE(frm.pb()->superficie().pixel(24, 24), frm.pb()->superficie().pixel(0, 0));
    frm.TotalOpciones = 3;
    frm.show();
    frm.opt(2)->click();
    EXPECT_TRUE(frm.isVisible());  // selecting only selects
    EXPECT_EQ(frm.OpcionElegida, 2);
    // Converted to std::string so that == compares the text; on two const char* it would compare
    // addresses.
    const std::string como = c.como;
    if (como == "aceptar") QTest::mouseClick(frm.bAceptar(), Qt::LeftButton);
    if (como == "cancelar") QTest::mouseClick(frm.bCancelar(), Qt::LeftButton);
    if (como == "esc") QTest::keyClick(&frm, Qt::Key_Escape);
    if (como == "cerrar") frm.close();
    EXPECT_FALSE(frm.isVisible()) << como;
    EXPECT_EQ(frm.Cancelado, c.cancelado) << como;
    // The selected index survives a cancel, so a caller must look at Cancelado before it uses
    // OpcionElegida.
    EXPECT_EQ(frm.OpcionElegida, 2) << como;
  }
}

TEST(frmDLGOpciones, ALongCaptionWidensTheWindowAndAShortOneDoesNot) {
  frmDLGOpciones frm;
  frm.opt(0)->setText(QStringLiteral("Pago por Caja"));
  frm.opt(1)->setText(QStringLiteral("Transferencia"));
  frm.setWindowTitle(QStringLiteral("Sí"));
  frm.adjustSize();
  // Measured on the same window with the same two options, so that only the title can account for
  // the difference found below.
  const int corto = frm.width();
  const QString largo = QStringLiteral("Seleccionar Destino del Pago de la cuenta del cliente");
  frm.setWindowTitle(largo);
  frm.adjustSize();
  // The layout does not take a window title into account by itself. The title's own text width is
  // the least the window may have.
  EXPECT_GE(frm.width(), QFontMetrics(QApplication::font()).horizontalAdvance(largo));
  EXPECT_GT(frm.width(), corto);
}

TEST(frmDLGOpcionesTouch, LayoutFollowsTheNumberOfAlternatives) {
  frmDLGOpcionesTouch cuatro;
  // A new window is already laid out for four, so asking for four must move nothing. Its height is
  // the reference for the smaller layouts below.
  const int altoCuatro = cuatro.height();
  const int topeCancelar = cuatro.bCancelar()->y();
  cuatro.NumeroOpciones(4);
  EXPECT_EQ(cuatro.height(), altoCuatro);
  EXPECT_EQ(cuatro.bCancelar()->y(), topeCancelar);

  frmDLGOpcionesTouch tres;
  tres.NumeroOpciones(3);
  // One step is a button plus a gap of 12. With three alternatives, the cancel button moves up
  // into the fourth place and the window loses one step of height.
  const int paso = tres.opt(1)->y() - tres.opt(0)->y();
  EXPECT_EQ(paso, tres.opt(0)->height() + 12);
  // isHidden and not isVisible: the window has not been shown, so isVisible would be false for
  // every button.
  EXPECT_FALSE(tres.opt(2)->isHidden());
  EXPECT_TRUE(tres.opt(3)->isHidden());
  EXPECT_EQ(tres.bCancelar()->y(), tres.opt(2)->y() + paso);
  EXPECT_EQ(tres.height(), altoCuatro - paso);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tres.opt(i)->width(), tres.opt(0)->width());

  frmDLGOpcionesTouch una;
  una.NumeroOpciones(1);
  // With a single alternative three steps go, and the cancel button sits directly below the first
  // button.
  EXPECT_EQ(una.bCancelar()->y(), una.opt(0)->y() + paso);
  EXPECT_EQ(una.height(), altoCuatro - 3 * paso);
  EXPECT_EQ(una.bCancelar()->text(), QStringLiteral("Esc - Cancelar"));
}

TEST(frmDLGOpcionesTouch, EveryButtonChoosesAndCloses) {
  // Clicking an alternative closes the window, so each of the four needs a new one. Unlike the
  // radio buttons, a click here both selects and accepts.
  for (int i = 0; i < 4; ++i) {
    frmDLGOpcionesTouch frm;
    frm.NumeroOpciones(4);
    frm.TotalOpciones = 4;
    frm.show();
    QTest::mouseClick(frm.opt(i), Qt::LeftButton);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(frm.Cancelado);
    EXPECT_EQ(frm.OpcionElegida, i);
  }
  frmDLGOpcionesTouch frm;
  // The digit 4 is refused because of this count alone; NumeroOpciones was not called, so the
  // buttons are still laid out for four.
  frm.TotalOpciones = 2;
  frm.show();
  QTest::keyClick(frm.opt(0), Qt::Key_4);
  EXPECT_TRUE(frm.isVisible());
  QTest::keyClick(frm.opt(0), Qt::Key_Escape);
  EXPECT_FALSE(frm.isVisible());
  EXPECT_TRUE(frm.Cancelado);
}

// PromptOpciones through its modal window. The action runs on the window as
// soon as it is up; a watchdog closes anything still open so a broken test
// fails instead of hanging.
class PromptOpciones : public ::testing::Test {
 protected:
  // What the window looked like when it opened. It is copied out because PromptOpciones returns
  // only after the window has closed, when it can no longer be asked. An index of -1 means none.
  struct Visto {
    bool abierto = false;
    QString clase, titulo;
    QStringList leyendas;  // of the alternatives shown
    int marcada = -1;
    int predeterminada = -1;
  };

  // Must be called before PromptOpciones, which blocks until its window closes. The timers armed
  // here fire inside that window's own event loop. The action is captured by value, as it runs
  // after this function has returned.
  void alAbrirse(std::function<void(QDialog*)> accion) {
    // A test may arm this more than once. Without the disconnects, the earlier actions would run
    // again on the next window.
    sondeo_.disconnect();
    vigia_.disconnect();
    sondeo_.setInterval(5);
    QObject::connect(&sondeo_, &QTimer::timeout, [this, accion] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Keeps polling until the modal window is really visible; before that its buttons would
      // count as not shown.
      if (!d || !d->isVisible()) return;
      // Stopped before the action, which sends events and could otherwise let another tick run it
      // a second time.
      sondeo_.stop();
      // Has to come before the action, which as a rule closes the window.
      mirar(d);
      accion(d);
    });
    sondeo_.start();
    vigia_.setSingleShot(true);
    // Rejecting the window ends its modal loop, so PromptOpciones returns and the test goes on to
    // fail in TearDown through colgado_.
    QObject::connect(&vigia_, &QTimer::timeout, [this] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        colgado_ = true;
        d->reject();
      }
    });
    // Five seconds counted from here; arming again restarts the count.
    vigia_.start(5000);
  }

  // Runs after each test of the fixture: it fails if the watchdog had to step in, or if a window
  // was left undestroyed even though hidden.
  void TearDown() override {
    sondeo_.stop();
    vigia_.stop();
    EXPECT_FALSE(colgado_) << "the window was left open";
    EXPECT_FALSE(hayVentanaDeOpciones());
  }

  void mirar(QDialog* d) {
    visto.abierto = true;
    visto.clase = QString::fromUtf8(d->metaObject()->className());
    visto.titulo = d->windowTitle();
    // Goes up to the limit for lists, so it serves windows of any size. Buttons are found by
    // object name, opt0 onwards; those missing or hidden are skipped.
    for (int i = 0; i < ReglasPromptOpciones::kMaximoOpcionesLista; ++i) {
      auto* b = d->findChild<QAbstractButton*>(QStringLiteral("opt%1").arg(i));
      if (!b || !b->isVisible()) continue;
      visto.leyendas << b->text();
      // Filled for the radio buttons. The next line takes push buttons only, so predeterminada
      // stays -1 in the radio window.
      if (b->isChecked()) visto.marcada = i;
      if (auto* pb = qobject_cast<QPushButton*>(b); pb && pb->isDefault()) visto.predeterminada = i;
    }
  }

  // Finds a control by its object name and gives null if there is none, so renaming opt0, bAceptar
  // or bCancelar breaks these tests.
  static QWidget* hijo(QDialog* d, const char* nombre) { return d->findChild<QWidget*>(QString::fromUtf8(nombre)); }

  Visto visto;
  QTimer sondeo_, vigia_;
  bool colgado_ = false;
};

TEST_F(PromptOpciones, DefaultOutOfRangeSelectsTheFirstAndAcceptReturnsIt) {
  // Return goes to the window itself and presses its default button. The default of 5 is beyond 2
  // alternatives, so index 0 is selected and 1 comes back.
  alAbrirse([](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(false, 2, 5, kTitulo, kUno, kVarios), 1);
  EXPECT_EQ(visto.clase, QStringLiteral("frmDLGOpciones"));
  EXPECT_EQ(visto.titulo, kTitulo);
  EXPECT_EQ(visto.leyendas, QStringList({kUno, kVarios}));
  EXPECT_EQ(visto.marcada, 0);
}

TEST_F(PromptOpciones, DefaultChoiceIsSelectedAndReturnedOnEnter) {
  // Key_Enter is the keypad's key and Key_Return the main one; Qt tells them apart and both have
  // to accept. Default 2 selects index 1 and returns 2.
  alAbrirse([](QDialog* d) { QTest::keyClick(d, Qt::Key_Enter); });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(false, 3, 2, kTitulo, kUno, kVarios, QStringLiteral("Otro")), 2);
  EXPECT_EQ(visto.marcada, 1);
  EXPECT_EQ(visto.leyendas.size(), 3);
}

TEST_F(PromptOpciones, ArrowKeysMoveTheChoiceBeforeAccepting) {
  alAbrirse([](QDialog* d) {
    // Arrow keys move between radio buttons only in the active window; alone
    // in its process the dialog is not activated by a window manager.
    QApplication::setActiveWindow(d);
    hijo(d, "opt0")->setFocus();
    // The choice starts at the first option, so a result of 2 can only come from the arrow key
    // having moved it.
    QTest::keyClick(hijo(d, "opt0"), Qt::Key_Down);
    QTest::mouseClick(hijo(d, "bAceptar"), Qt::LeftButton);
  });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(false, 2, 1, kTitulo, kUno, kVarios), 2);
}

TEST_F(PromptOpciones, DigitsBeyondTheCountAreIgnoredAndAValidOneChoosesAtOnce) {
  // Recorded inside the action and checked afterwards. Capturing it by reference works because
  // PromptOpciones does not return until the window has closed.
  bool seguiaAbierto = false;
  alAbrirse([&seguiaAbierto](QDialog* d) {
    QTest::keyClick(hijo(d, "opt0"), Qt::Key_3);
    QTest::keyClick(hijo(d, "bAceptar"), Qt::Key_0);
    seguiaAbierto = d->isVisible();
    QTest::keyClick(hijo(d, "opt0"), Qt::Key_2);
  });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(false, 2, 1, kTitulo, kUno, kVarios), 2);
  EXPECT_TRUE(seguiaAbierto);
}

TEST_F(PromptOpciones, EscapeCancelButtonAndCloseBoxReturnZero) {
  for (const char* como : {"esc", "cancelar", "cerrar"}) {
    const std::string c = como;
    alAbrirse([c](QDialog* d) {
      if (c == "esc") QTest::keyClick(d, Qt::Key_Escape);
      if (c == "cancelar") QTest::mouseClick(hijo(d, "bCancelar"), Qt::LeftButton);
      if (c == "cerrar") d->close();
    });
    // The default is the second alternative, so accepting by mistake would return 2 and not 0.
    EXPECT_EQ(DialogoOpciones::PromptOpciones(false, 2, 2, kTitulo, kUno, kVarios), 0) << c;
  }
}

TEST_F(PromptOpciones, EmptyTitleAndOmittedCountShowOneAlternative) {
  alAbrirse([](QDialog* d) { QTest::keyClick(d, Qt::Key_1); });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(false, 1, 0, QString(), kUno), 1);
  EXPECT_EQ(visto.titulo, QStringLiteral("Favor elija una opción"));
  EXPECT_EQ(visto.leyendas, QStringList({kUno}));

  // mirar appends to the captions, so without this reset the second window's would be added to the
  // first's.
  visto = {};
  alAbrirse([](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
  qint32 n = 1;
  // The count decides, not the captions given: with 1, the second caption is left out.
  EXPECT_EQ(DialogoOpciones::PromptOpciones(false, n, 0, QString(), kUno, kVarios), 1);
  EXPECT_EQ(visto.leyendas.size(), 1);
}

TEST_F(PromptOpciones, UnusableArgumentsReturnZeroWithoutAWindow) {
  struct Caso { qint32 n; QString opcion1; };
  const Caso casos[] = {{0, kUno}, {5, kUno}, {-1, kUno}, {2, QString()}};
  // Both kinds of window follow the same rules, and the 0 returned is the same value as for a
  // cancel.
  for (bool touch : {false, true}) {
    for (const auto& c : casos) {
      EXPECT_EQ(DialogoOpciones::PromptOpciones(touch, c.n, 1, kTitulo, c.opcion1, kVarios), 0)
          << touch << " " << c.n;
      EXPECT_FALSE(hayVentanaDeOpciones());
    }
  }
  EXPECT_FALSE(visto.abierto);
}

TEST_F(PromptOpciones, UnattendedInstancesNeverShowTheWindow) {
  ServicioMensajes::establecerDesatendido(true);
  const qint32 normal = DialogoOpciones::PromptOpciones(false, 2, 1, kTitulo, kUno, kVarios);
  const qint32 touch = DialogoOpciones::PromptOpciones(true, 2, 1, kTitulo, kUno, kVarios);
  // The switch is static and outlives the test. It is put back before the results are checked, as
  // later tests need their windows to open.
  ServicioMensajes::establecerDesatendido(false);
  EXPECT_EQ(normal, 0);
  EXPECT_EQ(touch, 0);
  EXPECT_FALSE(visto.abierto);
}

TEST_F(PromptOpciones, TouchFlagChoosesLargeButtonsNumberedInTheirCaptions) {
  // The third button is index 2, so the result is 3. The default of 0 is no alternative, so no
  // button is marked as default.
  alAbrirse([](QDialog* d) { QTest::mouseClick(hijo(d, "opt2"), Qt::LeftButton); });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(true, 3, 0, QString(), kUno, kVarios, QStringLiteral("Ninguno")), 3);
  EXPECT_EQ(visto.clase, QStringLiteral("frmDLGOpcionesTouch"));
  EXPECT_EQ(visto.titulo, QStringLiteral("Favor elija una opción"));
  EXPECT_EQ(visto.leyendas, QStringList({QStringLiteral("1 - ") + kUno, QStringLiteral("2 - ") + kVarios,
                                         QStringLiteral("3 - Ninguno")}));
  EXPECT_EQ(visto.predeterminada, -1);
}

TEST_F(PromptOpciones, TouchEnterPressesTheDefaultAlternativeOnly) {
  alAbrirse([](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(true, 2, 2, kTitulo, kUno, kVarios), 2);
  EXPECT_EQ(visto.predeterminada, 1);

  // Without a default alternative Enter chooses nothing.
  bool seguiaAbierto = false;
  alAbrirse([&seguiaAbierto](QDialog* d) {
    QTest::keyClick(d, Qt::Key_Return);
    // In a dialog, Qt lets a push button with the focus answer Enter even when it is not the
    // default. Sending the key straight to the first button checks that this does not happen here.
    QTest::keyClick(hijo(d, "opt0"), Qt::Key_Return);
    seguiaAbierto = d->isVisible();
    QTest::keyClick(d, Qt::Key_Escape);
  });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(true, 2, 0, kTitulo, kUno, kVarios), 0);
  EXPECT_TRUE(seguiaAbierto);
}

TEST_F(PromptOpciones, TouchDigitsAndEscape) {
  alAbrirse([](QDialog* d) {
    // Sent to the cancel button to show that a digit out of range neither chooses nor presses the
    // button that has the focus.
    QTest::keyClick(hijo(d, "bCancelar"), Qt::Key_3);
    QTest::keyClick(d, Qt::Key_2);
  });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(true, 2, 1, kTitulo, kUno, kVarios), 2);

  alAbrirse([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(true, 2, 1, kTitulo, kUno, kVarios), 0);
}

// Five alternatives given as a list: all shown, in order, on either window;
// the fifth chosen by its digit (or its button), the default preselected.
TEST_F(PromptOpciones, AListOfFiveShowsThemAllAndTheFifthDigitChoosesIt) {
  const QStringList cinco{QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres"),
                          QStringLiteral("Cuatro"), QStringLiteral("Cinco")};
  alAbrirse([](QDialog* d) { QTest::keyClick(d, Qt::Key_5); });
  // In this form the count is the length of the list and the first number is the default. Default
  // 1 selects index 0, yet the digit 5 returns 5.
  EXPECT_EQ(DialogoOpciones::PromptOpciones(false, 1, kTitulo, cinco), 5);
  EXPECT_EQ(visto.clase, QStringLiteral("frmDLGOpciones"));
  EXPECT_EQ(visto.leyendas, cinco);
  EXPECT_EQ(visto.marcada, 0);

  visto = {};
  alAbrirse([](QDialog* d) { QTest::mouseClick(hijo(d, "opt4"), Qt::LeftButton); });
  EXPECT_EQ(DialogoOpciones::PromptOpciones(true, 5, kTitulo, cinco), 5);
  EXPECT_EQ(visto.clase, QStringLiteral("frmDLGOpcionesTouch"));
  // ASSERT, because reading the fifth caption below needs it to exist.
  ASSERT_EQ(visto.leyendas.size(), 5);
  EXPECT_EQ(visto.leyendas[4], QStringLiteral("5 - Cinco"));
  EXPECT_EQ(visto.predeterminada, 4);

  // Nine are more than a window takes: nothing is shown.
  visto = {};
  // Five plus the first four make nine, one over the limit of eight.
  EXPECT_EQ(DialogoOpciones::PromptOpciones(false, 1, kTitulo, cinco + cinco.mid(0, 4)), 0);
  EXPECT_FALSE(visto.abierto);
}

TEST(frmDLGOpcionesTouch, AWindowMadeForFiveFitsThePointOfSaleScreen) {
  // The second argument makes room for more than the usual four buttons; NumeroOpciones then lays
  // them out. The cancel button again sits one step below the last alternative.
  frmDLGOpcionesTouch cinco(nullptr, 5);
  cinco.NumeroOpciones(5);
  EXPECT_FALSE(cinco.opt(4)->isHidden());
  EXPECT_EQ(cinco.bCancelar()->y(), cinco.opt(4)->y() + cinco.opt(1)->y() - cinco.opt(0)->y());
  frmDLGOpcionesTouch ocho(nullptr, ReglasPromptOpciones::kMaximoOpcionesLista);
  ocho.NumeroOpciones(ReglasPromptOpciones::kMaximoOpcionesLista);
  EXPECT_LE(ocho.height(), 768);
}
