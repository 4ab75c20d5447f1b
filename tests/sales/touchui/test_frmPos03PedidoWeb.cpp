// F12 of the touch window hands the new sale to the customer web shop's
// order acquisition (offscreen, each engine): an order acquired brings its
// customer to the window; one refused or cancelled leaves everything as it
// was, and a window that is not entering a sale does not ask.
#include <gtest/gtest.h>

#include "PruebaPos03.h"
#include "touch/IAdquisicionPedidoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

class TiendaPedidosPos03 : public IAdquisicionPedidoVenta {
 public:
  bool AdquirirPedido(clsRegistroVenta& venta) override {
    ++llamadas;
    if (!acepta) return false;
    EncabezadoVenta e = venta.Encabezado();
    e.idCliente = QStringLiteral("C1");
    venta.Encabezado(e);
    return true;
  }
  int llamadas = 0;
  bool acepta = false;
};

class frmPos03PedidoWeb : public PruebaPos03 {
 protected:
  void SetUp() override {
    PruebaPos03::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tienda_ = std::make_shared<TiendaPedidosPos03>();
    RegistroServicios::Instalar<IAdquisicionPedidoVenta>(tienda_);
  }
  void TearDown() override {
    ventana_.reset();
    RegistroServicios::Retirar<IAdquisicionPedidoVenta>();
    PruebaPos03::TearDown();
  }
  std::shared_ptr<TiendaPedidosPos03> tienda_;
};

TEST_P(frmPos03PedidoWeb, F12TraeElClienteDelPedidoSoloCuandoSeAdquiere) {
  ventana_ = std::make_unique<frmPos03>(entorno_, &db_);
  frmPos03& f = *ventana_;
  f.Rutas = rutas_;
  f.PreguntarModoMenuboard = [] { return 1; };
  f.ElegirPuntoVistaPrevia = [](QString&) { return false; };
  if (f.PermisoOK()) {
    EXPECT_TRUE(f.LlenarCodigo());
  }
  f.resize(1200, 800);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  ASSERT_TRUE(f.TieneVenta());
  ASSERT_TRUE(f.Agregar());
  f.CodigoDelCliente(QStringLiteral("DEF"));

  // Refused or cancelled: the shop was asked, nothing changed.
  QTest::keyClick(&f, Qt::Key_F12);
  EXPECT_EQ(tienda_->llamadas, 1);
  EXPECT_EQ(f.CodigoDelCliente(), QStringLiteral("DEF"));

  tienda_->acepta = true;
  QTest::keyClick(&f, Qt::Key_F12);
  EXPECT_EQ(tienda_->llamadas, 2);
  EXPECT_EQ(f.CodigoDelCliente(), QStringLiteral("C1"));
  EXPECT_EQ(f.Venta().Encabezado().idCliente, QStringLiteral("C1"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(frmPos03PedidoWeb);
