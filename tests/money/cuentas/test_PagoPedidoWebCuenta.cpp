// A web order's payments, already a credit of the customer, pay the sale's
// receivable inside the sale's own transaction: as far as the credit goes,
// asking nothing, and all of it gone when the sale rolls back.
#include "PruebaPagoCuenta.h"
#include "cuentas/PagoPedidoWebCuenta.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

class PagoPedidoWeb : public PruebaPagoCuenta {
 protected:
  EncabezadoVenta venta(qint32 idVenta) {
    EncabezadoVenta e;
    e.idVenta = idVenta;
    e.idCliente = QStringLiteral("CLI-1");
    return e;
  }
  qint32 cargoDeVenta(double monto, qint32 idVenta) {
    const qint32 id = cargo(monto);
    sql(QStringLiteral("UPDATE MovimientoCuenta SET CodigoOrigen = %1 WHERE idMovimientoCuenta = %2")
            .arg(idVenta)
            .arg(id));
    return id;
  }
};

TEST_P(PagoPedidoWeb, ElCreditoDelPedidoPagaLaVentaHastaDondeAlcanza) {
  struct Caso {
    const char* nombre;
    double credito;
    double queda;        // open on the sale's receivable afterwards
    double quedaCredito; // left of the credit
  };
  for (const Caso& c : {Caso{"the credit covers the sale", 150, 0, 50}, Caso{"the credit falls short", 60, -40, 0}}) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM PagosCuenta_Detalle");
    sql("DELETE FROM PagosCuenta WHERE RebajaCredito = 1");
    sql("DELETE FROM PagosCuenta");
    sql("DELETE FROM MovimientoCuenta");
    ASSERT_TRUE(db_.vBeginTrans());
    const qint32 receivable = cargoDeVenta(100, 77);
    const qint32 credito = anticipo(c.credito);
    PagoPedidoWebCuenta web(nullptr, sesion_);
    const ResultadoPasoVenta r = web.AplicarPagosPedido(db_, venta(77), credito, QStringLiteral("DEF"));
    ASSERT_TRUE(r.Ok) << r.Motivo.toStdString();
    EXPECT_EQ(db_.NivelTransaccion(), 1) << "the sale's transaction stays the sale's";
    ASSERT_TRUE(db_.vCommitTrans());
    EXPECT_EQ(abierto(receivable), M(c.queda));
    EXPECT_EQ(abierto(credito), M(c.quedaCredito));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja").toInt(), 0);
    EXPECT_TRUE(guion_.preguntas().empty());
  }
}

// The order was paid online: the cashier who posts its sale takes no money
// on account, and needs no right of the accounts for it.
TEST_P(PagoPedidoWeb, ElCajeroSinDerechosDeCuentasAbonaElPedido) {
  seguridad_->propios.clear();
  ASSERT_TRUE(db_.vBeginTrans());
  const qint32 receivable = cargoDeVenta(100, 76);
  const qint32 credito = anticipo(100);
  PagoPedidoWebCuenta web(nullptr, sesion_);
  const ResultadoPasoVenta r = web.AplicarPagosPedido(db_, venta(76), credito, QStringLiteral("CAJERO"));
  ASSERT_TRUE(r.Ok) << r.Motivo.toStdString();
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(abierto(receivable), M(0));
  EXPECT_EQ(abierto(credito), M(0));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja").toInt(), 0);
}

TEST_P(PagoPedidoWeb, UnaVentaDeshechaNoDejaElPago) {
  ASSERT_TRUE(db_.vBeginTrans());
  cargoDeVenta(100, 78);
  const qint32 credito = anticipo(100);
  PagoPedidoWebCuenta web(nullptr, sesion_);
  ASSERT_TRUE(web.AplicarPagosPedido(db_, venta(78), credito, QStringLiteral("DEF")).Ok);
  db_.vRollBackTrans();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuenta").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCuenta").toInt(), 0);
}

TEST_P(PagoPedidoWeb, SinCuentaPorCobrarElCreditoQuedaAlCliente) {
  const qint32 credito = anticipo(80);
  PagoPedidoWebCuenta web(nullptr, sesion_);
  ASSERT_TRUE(web.AplicarPagosPedido(db_, venta(79), credito, QStringLiteral("DEF")).Ok);
  EXPECT_EQ(abierto(credito), M(80));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuenta").toInt(), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PagoPedidoWeb);
