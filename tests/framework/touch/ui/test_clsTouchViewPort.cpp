// The touch view port over a host's controls: the bars and the container
// laid out in the frame, the bars the panel's size enables, a bar's click,
// and a drag with the pointer that follows it while held and is brought back
// within bounds on the release; a panel that fits never moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "ImpresionQt.h"
#include "touch/ui/clsTouchViewPort.h"

namespace {

class ViewPortTouch : public ::testing::Test {
 protected:
  // A frame of 300 x 200 (a container of 240 x 140) and a panel of the size.
  void armar(QSize panel) {
    host = std::make_unique<QWidget>();
    marco = new QWidget(host.get());
    marco->setGeometry(0, 0, 300, 200);
    contenedor = new QWidget(marco);
    clsTouchViewPort::Botones b{};
    for (int i = 0; i < 8; ++i) b[i] = botones[i] = new QPushButton(marco);
    interno = new QWidget(contenedor);
    interno->resize(panel);
    vp = std::make_unique<clsTouchViewPort>();
    vp->EstablecerControles(marco, contenedor, b, interno);
    vp->ReAcomodar();
    host->resize(300, 200);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  }

  void raton(QWidget* w, QEvent::Type tipo, QPoint local, Qt::MouseButtons botonesAbajo) {
    const QPointF global = w->mapToGlobal(QPointF(local));
    QMouseEvent e(tipo, QPointF(local), global, Qt::LeftButton, botonesAbajo, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // A drag from a point of the widget by (dx, dy); the panel's position
  // while the button is still held is kept.
  void arrastrar(QWidget* w, QPoint desde, QPoint delta) {
    raton(w, QEvent::MouseButtonPress, desde, Qt::LeftButton);
    raton(w, QEvent::MouseMove, desde + delta, Qt::LeftButton);
    durante = interno->pos();
    raton(w, QEvent::MouseButtonRelease, desde + delta, Qt::NoButton);
  }

  std::unique_ptr<QWidget> host;
  QWidget* marco = nullptr;
  QWidget* contenedor = nullptr;
  QPushButton* botones[8] = {};
  QWidget* interno = nullptr;
  std::unique_ptr<clsTouchViewPort> vp;
  QPoint durante;
};

TEST_F(ViewPortTouch, ControlesUbicadosYBarrasSegunElPanel) {
  ASSERT_NO_FATAL_FAILURE(armar({500, 100}));  // only wider
  EXPECT_EQ(contenedor->geometry(), QRect(30, 30, 240, 140));
  EXPECT_EQ(botones[1]->geometry(), QRect(30, 170, 240, 30));
  EXPECT_EQ(botones[3]->geometry(), QRect(270, 30, 30, 140));
  const bool habilitados[] = {false, false, true, true, true, true, false, false};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(botones[i]->isEnabled(), habilitados[i]) << i;
    EXPECT_EQ(botones[i]->focusPolicy(), Qt::NoFocus) << i;
  }
  // The panel grows taller: the host says so and the bars follow.
  interno->resize(500, 300);
  vp->EstablecerOverFlow();
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(botones[i]->isEnabled()) << i;
}

TEST_F(ViewPortTouch, LasBarrasMuevenElPanel) {
  ASSERT_NO_FATAL_FAILURE(armar({500, 400}));
  QTest::mouseClick(botones[3], Qt::LeftButton);  // right
  QTest::mouseClick(botones[1], Qt::LeftButton);  // down
  EXPECT_EQ(interno->pos(), QPoint(-60, -60));
  QTest::mouseClick(botones[6], Qt::LeftButton);  // bottom-right corner
  EXPECT_EQ(interno->pos(), QPoint(-260, -260));
  QTest::mouseClick(botones[4], Qt::LeftButton);
  EXPECT_EQ(interno->pos(), QPoint(0, 0));
  QTest::mouseClick(botones[1], Qt::LeftButton);
  // Laying out again (the host was resized) always goes back to 0, 0.
  marco->resize(400, 300);
  vp->ReAcomodar();
  EXPECT_EQ(interno->pos(), QPoint(0, 0));
  EXPECT_EQ(contenedor->geometry(), QRect(30, 30, 340, 240));
}

TEST_F(ViewPortTouch, ArrastreLibreMientrasSeSostieneYAcotadoAlSoltar) {
  const struct {
    const char* caso;
    QSize panel;
    bool sobreContenedor;
    QPoint delta;
    QPoint durante;
    QPoint final;
  } casos[] = {
      {"dentro de los limites", {500, 400}, false, {-100, -50}, {-100, -50}, {-100, -50}},
      {"mas alla de 0 a la derecha", {500, 400}, false, {40, -30}, {40, -30}, {0, -30}},
      {"mas alla del propio tamano", {500, 400}, false, {-900, -700}, {-900, -700}, {-500, -400}},
      {"cada direccion por separado", {500, 400}, false, {-650, 25}, {-650, 25}, {-500, 0}},
      {"desde el contenedor", {500, 400}, true, {-70, -20}, {-70, -20}, {-70, -20}},
      {"un panel que cabe no se arrastra", {200, 100}, false, {-50, -50}, {0, 0}, {0, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ASSERT_NO_FATAL_FAILURE(armar(c.panel));
    QWidget* w = c.sobreContenedor ? contenedor : interno;
    arrastrar(w, QPoint(5, 5), c.delta);
    EXPECT_EQ(durante, c.durante);
    EXPECT_EQ(interno->pos(), c.final);
    EXPECT_FALSE(vp->Arrastrando());
  }
}

TEST_F(ViewPortTouch, OtroBotonDelRatonNoArrastra) {
  ASSERT_NO_FATAL_FAILURE(armar({500, 400}));
  const QPointF global = interno->mapToGlobal(QPointF(5, 5));
  QMouseEvent p(QEvent::MouseButtonPress, QPointF(5, 5), global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(interno, &p);
  EXPECT_FALSE(vp->Arrastrando());
}

}  // namespace
