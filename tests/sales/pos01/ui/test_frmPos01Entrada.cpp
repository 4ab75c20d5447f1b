// The keyboard point of sale's entry row and totals panel, driven by keys
// (offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <memory>

#include "entorno/RegionalVelmora.h"
#include "pos/EstadoEntradaPos.h"
#include "ui/frmPos01.h"
#include "venta/EntornoVenta.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

struct EntornoOpciones : EntornoVenta {
  std::map<qint32, qint32> numeros;
  bool Permiso(qint32, bool, bool) override { return false; }
  std::optional<qint32> NumeroOpcion(qint32 i) override {
    auto it = numeros.find(i);
    return it == numeros.end() ? std::nullopt : std::optional<qint32>(it->second);
  }
};

class frmPos01Entrada : public ::testing::Test {
 protected:
  void SetUp() override {
    RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates));
    entorno = std::make_shared<EntornoOpciones>();
    f = std::make_unique<frmPos01>(entorno);
    f->PrepararCamposEntrada();
    f->show();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  void TearDown() override {
    f.reset();
    RegionalVelmora::restablecer();
  }
  void Enfocar(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  std::shared_ptr<EntornoOpciones> entorno;
  std::unique_ptr<frmPos01> f;
};

TEST_F(frmPos01Entrada, LasFlechasDeLaCantidad) {
  const struct {
    const char* texto;
    Qt::Key tecla;
    const char* queda;
  } casos[] = {{"7", Qt::Key_Up, "8"},   {"7", Qt::Key_Down, "6"}, {"1", Qt::Key_Down, "1"},
               {"", Qt::Key_Up, "1"},    {"", Qt::Key_Down, "1"}};
  Enfocar(f->txtCantidad_);
  ASSERT_TRUE(f->txtCantidad_->hasFocus());
  EXPECT_FALSE(f->cmbItem_->isEnabled());
  for (const auto& c : casos) {
    f->txtCantidad_->setText(QString::fromLatin1(c.texto));
    QTest::keyClick(f->txtCantidad_, c.tecla);
    EXPECT_EQ(f->txtCantidad_->text(), QString::fromLatin1(c.queda)) << c.texto;
    EXPECT_TRUE(f->EstadoEntrada().CantidadEditada);
  }
  // Leaving the box takes the quantity into the line.
  f->txtCantidad_->setText(QStringLiteral("4"));
  f->LineaActual().PrecioUnitario = M("2.5");
  QTest::keyClick(f->txtCantidad_, Qt::Key_Up);
  QTest::keyClick(f->txtCantidad_, Qt::Key_Return);
  EXPECT_EQ(f->LineaActual().Cant, M("5"));
  EXPECT_EQ(f->txtImporte_->text(), QStringLiteral("12.50"));
  // Enter moves on to the price, as Tab.
  EXPECT_TRUE(f->txtPU_->hasFocus());
}

TEST_F(frmPos01Entrada, UnaCantidadQueNoEsNumeroNoDejaSalir) {
  Enfocar(f->txtCantidad_);
  f->txtCantidad_->clear();
  QTest::keyClick(f->txtCantidad_, Qt::Key_Return);
  EXPECT_EQ(f->txtCantidad_->text(), QStringLiteral("1"));
  EXPECT_TRUE(f->txtCantidad_->hasFocus());
}

// At most three characters; no minus sign without the negative-line right
// (a window without a sale holds none); letters are refused.
TEST_F(frmPos01Entrada, LoQueSeTecleaEnLaCantidad) {
  const struct {
    const char* tecleado;
    const char* queda;
  } casos[] = {{"1234", "123"}, {"-5", "5"}, {"a7", "7"}};
  Enfocar(f->txtCantidad_);
  for (const auto& c : casos) {
    f->txtCantidad_->clear();
    f->EstadoEntrada().CantidadEditada = false;
    QTest::keyClicks(f->txtCantidad_, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(f->txtCantidad_->text(), QString::fromLatin1(c.queda)) << c.tecleado;
    EXPECT_TRUE(f->EstadoEntrada().CantidadEditada);
  }
}

TEST_F(frmPos01Entrada, ShiftConFlechaVuelveAlArticulo) {
  Enfocar(f->txtDescuento_);
  EXPECT_FALSE(f->cmbItem_->isEnabled());
  QTest::keyClick(f->txtDescuento_, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_TRUE(f->cmbItem_->isEnabled());
  EXPECT_TRUE(f->cmbItem_->hasFocus());
}

// "%" after a number in the discount box: the percentage of the unit price
// is the discount per unit; the key never reaches the box.
TEST_F(frmPos01Entrada, PorcentajeEnElDescuento) {
  f->LineaActual().PrecioUnitario = M("80");
  f->LineaActual().Cant = M("3");
  Enfocar(f->txtDescuento_);
  QTest::keyClicks(f->txtDescuento_, QStringLiteral("25"));
  QTest::keyClick(f->txtDescuento_, Qt::Key_Percent);
  EXPECT_EQ(f->LineaActual().DescuentoUnitario, M("20"));
  EXPECT_EQ(f->LineaActual().DescuentoTotalNeto, M("60"));
  EXPECT_EQ(f->txtDescuento_->text(), QStringLiteral("20.00"));
  EXPECT_EQ(f->txtImporte_->text(), QStringLiteral("180.00"));
  EXPECT_TRUE(f->EstadoEntrada().DescuentoCambiadoManual);

  // Back in the article box, the marks of the line are gone.
  Enfocar(f->cmbItem_);
  f->cmbItem_->setEnabled(true);
  Enfocar(f->cmbItem_);
  EXPECT_FALSE(f->EstadoEntrada().DescuentoCambiadoManual);
}

// Without a sale open for entry a price with tax is refused: the price
// stays and nothing is marked.
TEST_F(frmPos01Entrada, PrecioConImpuestoSinVentaNoCambiaNada) {
  f->LineaActual().PrecioUnitario = M("50");
  Enfocar(f->txtPU_);
  QTest::keyClicks(f->txtPU_, QStringLiteral("112"));
  QTest::keyClick(f->txtPU_, Qt::Key_Plus);
  EXPECT_EQ(f->LineaActual().PrecioUnitario, M("50"));
  EXPECT_FALSE(f->EstadoEntrada().PrecioCambiadoManual);
  EXPECT_EQ(f->txtPU_->text(), QStringLiteral("112"));
}

TEST_F(frmPos01Entrada, ColorDelTotalSegunLaOpcion) {
  const struct {
    std::optional<qint32> opcion;
    const char* color;
  } casos[] = {{1, "#ffffff"}, {0, "#00ff00"}, {std::nullopt, "#00ff00"}};
  for (const auto& c : casos) {
    entorno->numeros.clear();
    if (c.opcion) entorno->numeros[53] = *c.opcion;
    f->ColoresTotal();
    EXPECT_TRUE(f->lblTotal_->styleSheet().contains(QString::fromLatin1(c.color))) << c.color;
  }
}

}  // namespace
