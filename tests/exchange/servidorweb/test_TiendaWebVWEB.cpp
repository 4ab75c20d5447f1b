// A sale linked to a web order reads it from the exchange's order tables:
// only a valid order, and only its valid payments count as paid.
#include "PruebaServidorWeb.h"
#include "encabezado/EncabezadoVenta.h"
#include "servidorweb/TiendaWebVWEB.h"

namespace {

// The accounts' side: records what it was asked to pay.
class TiendaAnterior : public ITiendaWeb {
 public:
  ResultadoPasoVenta AplicarPagosPedido(clsDB&, const EncabezadoVenta& venta, qint32 idCredito,
                                        const QString& cobrador) override {
    pedidos << QStringLiteral("%1|%2|%3").arg(venta.idVenta).arg(idCredito).arg(cobrador);
    return {true, {}};
  }
  QStringList pedidos;
};

class TiendaWeb : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const auto& [id, orden, monto, valido] :
         {std::tuple{"W-1", "41", "30", 1}, {"W'2", "42", "12.5", 1}, {"W-3", "43", "9", 0}})
      sql(QStringLiteral("INSERT INTO ecPedidos (idPedido, Orden, Monto, Valido) VALUES (?, ?, ?, ?)"),
          {id, orden, monto, valido});
    for (const auto& [id, monto, valido] :
         {std::tuple{"W-1", "10", 1}, {"W-1", "5.25", 1}, {"W-1", "100", 0}, {"W-3", "9", 1}})
      sql(QStringLiteral("INSERT INTO ecPagosPedidos (idPedido, Monto, Valido) VALUES (?, ?, ?)"), {id, monto, valido});
  }
};

TEST_P(TiendaWeb, ElPedidoValidoSeLeeConSusPagosValidos) {
  struct Caso {
    const char* pedido;
    ITiendaWeb::Lectura lectura;
    qint32 orden;
    qint64 monto;
    qint64 pagado;
  };
  const Caso casos[] = {
      {"W-1", ITiendaWeb::Lectura::Hallado, 41, 300000, 152500},
      // A quote in the key is only data; no payment rows: nothing paid.
      {"W'2", ITiendaWeb::Lectura::Hallado, 42, 125000, 0},
      // An order no longer valid, or not there, is not linked.
      {"W-3", ITiendaWeb::Lectura::NoHallado, 0, 0, 0},
      {"W-9", ITiendaWeb::Lectura::NoHallado, 0, 0, 0},
      {"' OR '1'='1", ITiendaWeb::Lectura::NoHallado, 0, 0, 0},
  };
  TiendaWebVWEB tienda(nullptr);
  for (const Caso& c : casos) {
    PedidoTiendaWeb p;
    p.Orden = 7;
    QString motivo;
    EXPECT_EQ(tienda.LeerPedido(punto_, QString::fromUtf8(c.pedido), p, motivo), c.lectura) << c.pedido;
    EXPECT_EQ(p.Orden, c.orden) << c.pedido;
    EXPECT_EQ(p.MontoPedido, Monto::desdeDiezmilesimas(c.monto)) << c.pedido;
    EXPECT_EQ(p.Pagado, Monto::desdeDiezmilesimas(c.pagado)) << c.pedido;
    EXPECT_TRUE(motivo.isEmpty()) << c.pedido;
  }
}

TEST_P(TiendaWeb, ElAbonoDeLosPagosQuedaEnLasCuentas) {
  auto anterior = std::make_shared<TiendaAnterior>();
  TiendaWebVWEB tienda(anterior);
  EncabezadoVenta e;
  e.idVenta = 77;
  EXPECT_TRUE(tienda.AplicarPagosPedido(punto_, e, 5, QStringLiteral("ANA")).Ok);
  EXPECT_EQ(anterior->pedidos, QStringList({"77|5|ANA"}));
  // Without the accounts the payment is not available, never taken as done.
  TiendaWebVWEB sola(nullptr);
  const ResultadoPasoVenta r = sola.AplicarPagosPedido(punto_, e, 5, QStringLiteral("ANA"));
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Motivo.contains(QStringLiteral("no está disponible")));
}

VELMORA_EN_CADA_MOTOR(TiendaWeb);

}  // namespace
