// A window's layout kept in the user's settings, and Enter moving through a
// window's fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ui/EnterSiguienteControl.h"
#include "ui/PosicionVentana.h"
#include "utilidades/Registry.h"

namespace {

class Ventanas : public PruebaConEntorno {
 protected:
  // The Tag property is the name the layout is stored under, as in frmPrueba_L. Both kinds of
  // window start at 400 by 300; the fixed one has equal minimum and maximum sizes, which is what
  // makes it not resizable.
  static std::unique_ptr<QWidget> ventana(bool redimensionable) {
    auto v = std::make_unique<QWidget>();
    v->setProperty("Tag", QStringLiteral("frmPrueba"));
    if (redimensionable)
      v->resize(400, 300);
    else
      v->setFixedSize(400, 300);
    return v;
  }
  // An invalid variant means that nothing was stored. The read alone would leave a 0 in its place,
  // which could not be told from a saved zero.
  static QVariant guardado(const char* sufijo) {
    QVariant v;
    // Just a starting value: the read replaces it with the type found.
    int tipo = 1;
    if (!Registry::LeerValorRegistro(QStringLiteral("Ventanas"), QStringLiteral("frmPrueba") + QLatin1String(sufijo),
                                     v, tipo))
      return QVariant();
    return v;
  }
  MensajesGuionados mensajes;
};

// A window partly beyond the left or top edge has negative coordinates, which must survive the
// trip through the registry: -40 is stored and read as -40.
TEST_F(Ventanas, UnaVentanaMasAllaDelBordeGuardaSuLugarConSigno) {
  struct Caso {
    QPoint lugar;
    QSize tamano;
  };
  const Caso casos[] = {
      {QPoint(-40, -25), QSize(420, 310)},
      {QPoint(-300, 20), QSize(500, 200)},
      {QPoint(30, 40), QSize(640, 480)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lugar.x());
    auto v = ventana(true);
    v->resize(c.tamano);
    v->move(c.lugar);
    PosicionVentana::GuardarPosicionVentana(v.get());
    EXPECT_TRUE(mensajes.preguntas().empty());
    EXPECT_EQ(guardado("_L").toInt(), c.lugar.x());
    EXPECT_EQ(guardado("_T").toInt(), c.lugar.y());
    EXPECT_EQ(guardado("_W").toInt(), c.tamano.width());
    EXPECT_EQ(guardado("_H").toInt(), c.tamano.height());
    // 0 is the normal state; a maximized window stores 2.
    EXPECT_EQ(guardado("_WS").toString(), QStringLiteral("0"));

    // Starts at another place and, for these rows, another size, so a match can come only from the
    // stored values.
    auto otra = ventana(true);
    otra->move(5, 5);
    PosicionVentana::CargarPosicionVentana(otra.get());
    EXPECT_EQ(otra->pos(), c.lugar);
    EXPECT_EQ(otra->size(), c.tamano);
  }
}

TEST_F(Ventanas, UnaVentanaDeBordeFijoSoloGuardaYRecuperaSuLugar) {
  auto v = ventana(false);
  v->move(-10, 15);
  PosicionVentana::GuardarPosicionVentana(v.get());
  EXPECT_FALSE(guardado("_W").isValid());
  EXPECT_FALSE(guardado("_H").isValid());
  EXPECT_EQ(guardado("_L").toInt(), -10);

  // A size saved by some other means is not applied to a fixed window.
  ASSERT_TRUE(Registry::GuardarValorRegistro(QStringLiteral("Ventanas"), QStringLiteral("frmPrueba_W"), 900, 1));
  auto otra = ventana(false);
  PosicionVentana::CargarPosicionVentana(otra.get());
  EXPECT_EQ(otra->pos(), QPoint(-10, 15));
  // The stored width of 900 is ignored and the window keeps its own 400 by 300.
  EXPECT_EQ(otra->size(), QSize(400, 300));
}

// Each coordinate is judged by itself: the one that is off the screen goes back to 0 and the other
// stays. With a window 400 wide, -400 leaves nothing in sight and becomes 0, while -399 still
// shows one column and is kept.
TEST_F(Ventanas, UnLugarFueraDeLaPantallaVuelveACero) {
  // The far limits are taken from the screen the test runs on, so the rows do not depend on its
  // resolution.
  const QRect p = QGuiApplication::primaryScreen()->geometry();
  struct Caso {
    int izquierda, arriba;
    QPoint esperado;
  };
  const Caso casos[] = {
      {p.width() + 1, 10, QPoint(0, 10)},
      {10, p.height() + 1, QPoint(10, 0)},
      // Wholly beyond the left or top edge: nothing of it would show.
      {-400, 10, QPoint(0, 10)},
      {10, -5000, QPoint(10, 0)},
      {-399, -299, QPoint(-399, -299)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.izquierda << "," << c.arriba);
    // Written straight to the registry so that loading is tested apart from saving.
    ASSERT_TRUE(Registry::GuardarValorRegistro(QStringLiteral("Ventanas"), QStringLiteral("frmPrueba_L"),
                                               c.izquierda, 1));
    ASSERT_TRUE(
        Registry::GuardarValorRegistro(QStringLiteral("Ventanas"), QStringLiteral("frmPrueba_T"), c.arriba, 1));
    auto v = ventana(false);
    PosicionVentana::CargarPosicionVentana(v.get());
    EXPECT_EQ(v->pos(), c.esperado);
  }
}

TEST_F(Ventanas, ElEstadoMaximizadoSeGuardaSinLugar) {
  auto v = ventana(true);
  v->move(20, 20);
  v->setWindowState(Qt::WindowMaximized);
  PosicionVentana::GuardarPosicionVentana(v.get());
  EXPECT_EQ(guardado("_WS").toString(), QStringLiteral("2"));
  // The place given by the move above must not be stored while the window is maximized.
  EXPECT_FALSE(guardado("_L").isValid());
  auto otra = ventana(true);
  PosicionVentana::CargarPosicionVentana(otra.get());
  EXPECT_TRUE(otra->windowState() & Qt::WindowMaximized);
  // Has the same Tag, so it finds the same stored state, but a window that cannot be resized is
  // not maximized by it.
  auto fija = ventana(false);
  PosicionVentana::CargarPosicionVentana(fija.get());
  EXPECT_FALSE(fija->windowState() & Qt::WindowMaximized);
}

// Without a Tag the stored name would be the bare suffix, so that is the name looked for.
TEST_F(Ventanas, SinTagNoSeGuardaNada) {
  QWidget v;
  v.move(-5, -5);
  PosicionVentana::GuardarPosicionVentana(&v);
  QVariant x;
  int tipo = 0;
  EXPECT_FALSE(Registry::LeerValorRegistro(QStringLiteral("Ventanas"), QStringLiteral("_WS"), x, tipo));
}

class Enter : public PruebaConEntorno {
 protected:
  // The order of addition is also the tab order. The layout hands the widgets to the window, which
  // deletes them with itself, so the plain pointers below need no delete.
  void SetUp() override {
    auto* l = new QVBoxLayout(&ventana);
    for (auto* w : std::initializer_list<QWidget*>{a, etiqueta, b, c, boton, d}) l->addWidget(w);
    b->setEnabled(false);
    d->setFocusPolicy(Qt::ClickFocus);  // out of the tab order
    ventana.show();
    // hasFocus is true only inside the active window, so the tests cannot start before it is
    // active.
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  }
  QWidget ventana;
  QLineEdit* a = new QLineEdit;
  QLabel* etiqueta = new QLabel(QStringLiteral("etiqueta"));
  QLineEdit* b = new QLineEdit;
  QCheckBox* c = new QCheckBox;
  QPushButton* boton = new QPushButton(QStringLiteral("Aceptar"));
  QLineEdit* d = new QLineEdit;
};

// The key goes in by reference: a handled Enter, 13, comes back as 0 so the caller sees it was
// used up, while another key comes back unchanged and the focus stays.
TEST_F(Enter, PasaAlSiguienteQueLoAceptaYDaLaVuelta) {
  struct Caso {
    QWidget* desde;
    QWidget* hacia;
  };
  const Caso casos[] = {
      {a, c},      // the label and the disabled box are passed over
      {c, boton},  //
      {boton, a},  // the last one outside the tab order: round to the first
      {d, a},
  };
  for (const auto& caso : casos) {
    caso.desde->setFocus();
    ASSERT_TRUE(caso.desde->hasFocus());
    int tecla = 13;
    EnterSiguienteControl::Tecla(tecla, &ventana);
    EXPECT_EQ(tecla, 0);
    EXPECT_TRUE(caso.hacia->hasFocus()) << QApplication::focusWidget()->metaObject()->className();
  }
  a->setFocus();
  int otra = 'x';
  EnterSiguienteControl::Tecla(otra, &ventana);
  EXPECT_EQ(otra, 'x');
  EXPECT_TRUE(a->hasFocus());
}

// With b disabled in SetUp and d out of the tab order, disabling these two leaves a as the one
// candidate. The Enter is still used up.
TEST_F(Enter, SinOtroControlQueLoAcepteElFocoSeQueda) {
  c->setEnabled(false);
  boton->setEnabled(false);
  a->setFocus();
  int tecla = 13;
  EnterSiguienteControl::Tecla(tecla, &ventana);
  EXPECT_EQ(tecla, 0);
  EXPECT_TRUE(a->hasFocus());
}

TEST_F(Enter, UnCampoVigiladoNoRecibeElEnter) {
  EnterSiguienteControl filtro;
  filtro.Vigilar(a);
  bool aceptado = false;
  // returnPressed would fire if the key got as far as the line edit, so it shows whether the
  // filter stopped it first.
  QObject::connect(a, &QLineEdit::returnPressed, [&] { aceptado = true; });
  a->setFocus();
  QTest::keyClick(a, Qt::Key_Return);
  EXPECT_TRUE(c->hasFocus());
  EXPECT_FALSE(aceptado);
  QTest::keyClick(c, Qt::Key_Return);  // not watched: the key reaches it
  EXPECT_TRUE(c->hasFocus());
}

// An editable combo, a date edit and a spin box each contain an inner line edit. The move must
// treat the outer control as one stop and must not land inside sinFoco, so three moves lead from a
// through combo and fecha to b.
TEST(EnterControles, UnControlDeVariasPartesRecibeElFocoComoUno) {
  QWidget ventana;
  auto* l = new QVBoxLayout(&ventana);
  auto* a = new QLineEdit;
  auto* combo = new QComboBox;
  combo->setEditable(true);
  auto* fecha = new QDateEdit;
  auto* sinFoco = new QSpinBox;
  sinFoco->setFocusPolicy(Qt::NoFocus);
  auto* b = new QLineEdit;
  for (auto* w : std::initializer_list<QWidget*>{a, combo, fecha, sinFoco, b}) l->addWidget(w);
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

  a->setFocus();
  ASSERT_TRUE(EnterSiguienteControl::Mover(&ventana));
  EXPECT_TRUE(combo->hasFocus());
  ASSERT_TRUE(EnterSiguienteControl::Mover(&ventana));
  EXPECT_TRUE(fecha->hasFocus()) << QApplication::focusWidget()->metaObject()->className();
  ASSERT_TRUE(EnterSiguienteControl::Mover(&ventana));
  EXPECT_TRUE(b->hasFocus()) << QApplication::focusWidget()->metaObject()->className();
}

}  // namespace
