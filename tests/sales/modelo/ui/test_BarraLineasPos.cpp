// The scroll bar of the point of sale's line list: a new row that leaves it
// looking the same does not paint it again; one that moves its handle or
// its ends does, and what the screen holds is what a whole repaint draws.
#include <gtest/gtest.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "modelo/ui/VistaLineasPos.h"

namespace {

class Filas : public QAbstractTableModel {
 public:
  explicit Filas(int n) : n_(n) {}
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : n_; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex& i, int rol) const override {
    if (rol != Qt::DisplayRole || !i.isValid()) return {};
    return QStringLiteral("F%1 C%2").arg(i.row()).arg(i.column());
  }
  void Agregar() {
    beginInsertRows({}, n_, n_);
    ++n_;
    endInsertRows();
  }

 private:
  int n_;
};

class ContadorPintura : public QObject {
 public:
  int pinturas = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++pinturas;
    return false;
  }
};

void Asentar() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

struct CasoBarra {
  const char* caso;
  int filas;
  bool alFinal;   // the list scrolled down to its last row
  bool pintada;   // the bar painted again for one more row
};

class BarraLineasPosCasos : public ::testing::TestWithParam<CasoBarra> {};

TEST_P(BarraLineasPosCasos, UnaFilaMasPintaLaBarraSoloSiCambiaLoQueMuestra) {
  const CasoBarra& c = GetParam();
  Filas modelo(c.filas);
  VistaLineasPos vista;
  vista.setModel(&modelo);
  vista.verticalHeader()->hide();
  vista.verticalHeader()->setDefaultSectionSize(20);
  vista.resize(300, 10 * 20 + 2 * vista.frameWidth() + vista.horizontalHeader()->sizeHint().height());
  vista.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
  Asentar();
  QScrollBar* barra = vista.verticalScrollBar();
  ASSERT_TRUE(barra->isVisible());
  if (c.alFinal) barra->setValue(barra->maximum());
  Asentar();
  const int valor = barra->value();
  ContadorPintura contador;
  barra->installEventFilter(&contador);

  modelo.Agregar();
  Asentar();

  EXPECT_EQ(contador.pinturas > 0, c.pintada) << c.caso;
  EXPECT_EQ(barra->maximum(), c.filas + 1 - 10) << c.caso;
  EXPECT_EQ(barra->value(), valor) << c.caso;
  const QImage enPantalla =
      vista.screen()->grabWindow(vista.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage entera = vista.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(enPantalla == entera) << c.caso;

  // The bar still scrolls the list.
  barra->setValue(barra->value() == 0 ? 3 : 0);
  Asentar();
  EXPECT_EQ(vista.rowAt(0), barra->value()) << c.caso;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BarraLineasPosCasos,
    ::testing::Values(
        // A long sale: the handle is as short as it gets and stays on top.
        CasoBarra{"venta larga", 200, false, false},
        // A short one: the handle gets shorter.
        CasoBarra{"venta corta", 12, false, true},
        // At the last row the handle leaves the bottom end.
        CasoBarra{"al final", 200, true, true}),
    [](const ::testing::TestParamInfo<CasoBarra>& i) { return "caso" + std::to_string(i.index); });

}  // namespace
