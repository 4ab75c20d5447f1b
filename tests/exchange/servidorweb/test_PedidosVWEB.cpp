// The orders window's reads: the order list and its filters, an order's
// priced content, its customer, payments and linked sales.
#include "PruebaPedidosVWEB.h"
#include "servidorweb/PedidosVWEB.h"

namespace {

class PedidosLeidos : public PruebaPedidosVWEB {
 protected:
  // Orders of every state: 1 open (user 10, two points), 2 processed
  // (user 20), 3 settled, 4 annulled, 5 open without point, 6 settled and
  // processed, 7 annulled and processed.
  void ordenes() {
    puntoDe("P2", 10, "CB", "SB", "Segunda");
    puntoDe("P1", 10, "CA", "SA", "Primera");
    puntoDe("P3", 20, "CC", "", "Tercera");
    pedido(1, 10, "150.5");
    pedido(2, 20, "20", false, false, true);
    pedido(3, 10, "30", true);
    pedido(4, 10, "40", false, true);
    pedido(5, 99, "50");
    pedido(6, 10, "60", true, false, true);
    pedido(7, 20, "70", false, true, true);
  }
  QStringList listados(const PedidosVWEB::Filtro& f) {
    QList<PedidosVWEB::Pedido> l;
    EXPECT_TRUE(PedidosVWEB::CargarPedidos(punto_, f, l));
    QStringList r;
    for (const auto& p : l)
      r << QStringLiteral("%1:%2:%3:%4")
               .arg(p.idPedido)
               .arg(p.idPunto, p.DescripcionPunto, p.MontoAPagar.toString());
    return r;
  }
};

TEST_P(PedidosLeidos, CadaFiltroMuestraSusPedidosUnaVezConElPrimerPunto) {
  ordenes();
  struct Caso {
    bool procesado, finiquitado;
    const char* punto;
    QStringList esperado;
  };
  const Caso casos[] = {
      {false, false, "", {"1:P1:Primera:150.5", "5:::50"}},
      {true, false, "", {"2:P3:Tercera:20"}},
      // Settled orders show with their box (never an always empty list).
      {false, true, "", {"3:P1:Primera:30"}},
      {true, true, "", {"6:P1:Primera:60"}},
      {false, false, "P2", {"1:P2:Segunda:150.5"}},
      {false, false, "P3", {}},
      {false, false, "P'x", {}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(listados({c.procesado, c.finiquitado, QString::fromUtf8(c.punto)}), c.esperado)
        << c.procesado << c.finiquitado << c.punto;
  QStringList puntos;
  ASSERT_TRUE(PedidosVWEB::PuntosConPedidos(punto_, puntos));
  EXPECT_EQ(puntos, QStringList({"P1", "P2", "P3"}));
}

TEST_P(PedidosLeidos, ElClienteEsElDelPrimerPuntoYSinPuntoEsDEF) {
  ordenes();
  puntoDe("P4", 30);
  pedido(8, 30);
  struct Caso {
    int pedido;
    const char* cliente;
    const char* sede;
  };
  // Order 1's user has two points: the first by code, whatever the order
  // the rows were written in; a point without branch keeps "DEF"; no point
  // or a point without customer: "DEF".
  const Caso casos[] = {{1, "CA", "SA"}, {2, "CC", "DEF"}, {5, "DEF", "DEF"}, {8, "DEF", "DEF"}, {999, "DEF", "DEF"}};
  for (const Caso& c : casos) {
    PedidosVWEB::Cliente cl;
    ASSERT_TRUE(PedidosVWEB::ClienteDelPedido(punto_, c.pedido, cl));
    EXPECT_EQ(cl.idCliente.toStdString(), c.cliente) << c.pedido;
    EXPECT_EQ(cl.idSede.toStdString(), c.sede) << c.pedido;
    EXPECT_EQ(cl.Encontrado(), QString::fromUtf8(c.cliente) != QStringLiteral("DEF"));
  }
}

TEST_P(PedidosLeidos, ElContenidoSePreciaConUnaFilaDelInventarioDeLaSede) {
  pedido(1, 10);
  item("A", "Alfa");
  item("B", "Beta");
  item("C", "Gama");
  // A's price exists in both inventories and in another cost layer: the
  // line is read once, at the inventory's default-layer price.
  precio("INV1", "A", "10");
  precio("INV2", "A", "12");
  precio("INV1", "A", "99", "L2");
  precio("INV2", "B", "5");
  carrito(1, 1, "A", "2");
  carrito(2, 1, "B", "3");
  carrito(3, 1, "C", "1.5");
  carrito(4, 2, "A", "7");
  struct Caso {
    const char* inv;
    qint32 conPrecio;
    const char* total;
    QStringList sinPrecio;
  };
  const Caso casos[] = {
      {"INV1", 1, "20", {"B - Beta (DEF, DEF)", "C - Gama (DEF, DEF)"}},
      {"INV2", 2, "39", {"C - Gama (DEF, DEF)"}},
      {"INV9", 0, "0", {"A - Alfa (DEF, DEF)", "B - Beta (DEF, DEF)", "C - Gama (DEF, DEF)"}},
  };
  for (const Caso& c : casos) {
    PedidosVWEB::Contenido x;
    ASSERT_TRUE(PedidosVWEB::ContenidoPedido(punto_, 1, QString::fromUtf8(c.inv), x));
    ASSERT_EQ(x.Renglones.size(), 3) << c.inv;
    EXPECT_EQ(x.RenglonesConPrecio, c.conPrecio) << c.inv;
    EXPECT_EQ(x.Total.toString().toStdString(), c.total) << c.inv;
    EXPECT_EQ(x.SinPrecio(), c.sinPrecio) << c.inv;
  }
  PedidosVWEB::Contenido x;
  ASSERT_TRUE(PedidosVWEB::ContenidoPedido(punto_, 1, QStringLiteral("INV1"), x));
  EXPECT_EQ(x.Renglones[2].Cantidad.toString(), QStringLiteral("1.5"));
  EXPECT_EQ(x.Renglones[0].Importe().toString(), QStringLiteral("20"));
}

TEST_P(PedidosLeidos, LosPagosActivosSeListanYNuloCuentaComoPendiente) {
  pedido(1, 10);
  pago(1, 1, "REF-1", "10.25", true, 0);
  pago(2, 1, "REF-2", "5", true, 1);
  pago(3, 1, QVariant(), "2", true, -1);
  pago(4, 1, "REF-4", "100", false, 0);
  pago(5, 2, "OTRO", "1", true, 0);
  QList<PedidosVWEB::Pago> l;
  Monto total;
  ASSERT_TRUE(PedidosVWEB::PagosPedido(punto_, 1, l, total));
  QStringList r;
  for (const auto& p : l) r << QStringLiteral("%1:%2:%3").arg(p.idPago).arg(p.Referencia).arg(p.Confirmado);
  EXPECT_EQ(r, QStringList({"1:REF-1:0", "2:REF-2:1", "3::0"}));
  // Confirmed or not, every listed payment counts.
  EXPECT_EQ(total.toString(), QStringLiteral("17.25"));
  struct Caso {
    int pago;
    bool pendiente;
  };
  for (const Caso c : {Caso{1, true}, Caso{2, false}, Caso{3, true}, Caso{4, false}, Caso{99, false}})
    EXPECT_EQ(PedidosVWEB::PagoPendiente(punto_, c.pago), c.pendiente) << c.pago;
  const auto d = PedidosVWEB::DatosPago(punto_, 3);
  ASSERT_TRUE(d.has_value());
  EXPECT_TRUE(d->Referencia.isEmpty());
  EXPECT_EQ(d->MontoPago.toString(), QStringLiteral("2"));
  EXPECT_EQ(d->Fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral("2026-03-05 10:20"));
  EXPECT_FALSE(PedidosVWEB::DatosPago(punto_, 99).has_value());
}

TEST_P(PedidosLeidos, LasVentasDelPedidoSumanValidasONo) {
  pedido(1, 10);
  sql(QStringLiteral("INSERT INTO Ventas (idVenta, GranTotal, VentaRealizada) VALUES (501, 10.5, 1)"));
  sql(QStringLiteral("INSERT INTO Ventas (idVenta, GranTotal, VentaRealizada) VALUES (502, 4, 0)"));
  sql(QStringLiteral("INSERT INTO vwebCarritoPedidosVenta (idPedido, idVenta) VALUES (1, 502)"));
  sql(QStringLiteral("INSERT INTO vwebCarritoPedidosVenta (idPedido, idVenta) VALUES (1, 501)"));
  QList<PedidosVWEB::Venta> l;
  Monto total;
  ASSERT_TRUE(PedidosVWEB::VentasPedido(punto_, 1, l, total));
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].idVenta, 501);
  EXPECT_TRUE(l[0].Valida);
  EXPECT_FALSE(l[1].Valida);
  // The link is dated by the database.
  EXPECT_TRUE(l[1].Fecha.isValid());
  EXPECT_EQ(total.toString(), QStringLiteral("14.5"));
}

VELMORA_EN_CADA_MOTOR(PedidosLeidos);

}  // namespace
