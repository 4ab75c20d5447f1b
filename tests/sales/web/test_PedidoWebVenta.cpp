// A sale linked to a web-shop order, on each engine: the check before the
// payment with its one question, and inside the posting the credit of what
// was paid online applied to the sale's receivable, with nothing left of
// the sale when any of it fails.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <barrier>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "../posteo/PruebaPosteo.h"
#include "web/ITiendaWeb.h"
#include "web/PedidoWebVenta.h"

namespace {

// The shop, from the test: the order it holds (nullopt: gone), whether it
// can be read, and what applying a credit does. Each application is
// recorded and marks the credit as used on the posting's connection, so
// a rolled-back posting leaves no trace of it either.
class TiendaGrabada : public ITiendaWeb {
 public:
  std::optional<PedidoTiendaWeb> pedido;
  bool legible = true;
  bool aplicar = true;
  struct Aplicacion {
    qint32 idVenta, idCredito;
    QString cliente, cobrador;
  };
  std::vector<Aplicacion> aplicaciones;
  QStringList leidos;

  Lectura LeerPedido(clsDB&, const QString& idPedido, PedidoTiendaWeb& p, QString& motivo) override {
    leidos << idPedido;
    if (!legible) {
      motivo = QStringLiteral("sin tienda");
      return Lectura::Error;
    }
    if (!pedido) return Lectura::NoHallado;
    p = *pedido;
    return Lectura::Hallado;
  }
  ResultadoPasoVenta AplicarPagosPedido(clsDB& db, const EncabezadoVenta& v, qint32 idCredito,
                                        const QString& cobrador) override {
    {
      std::lock_guard<std::mutex> g(m);
      aplicaciones.push_back({v.idVenta, idCredito, v.idCliente, cobrador});
    }
    if (!aplicar) return {false, QStringLiteral("abono rechazado")};
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = -Haber WHERE idMovimientoCuenta = ?"),
                             nullptr, {idCredito}))
      return {false, QStringLiteral("abono no escrito")};
    if (alAplicar) alAplicar();
    return {true, {}};
  }
  // Called once the credit is applied, still inside the transaction.
  std::function<void()> alAplicar;
  std::mutex m;
};

PedidoTiendaWeb pedido(qint32 orden, const char* monto, const char* pagado) {
  PedidoTiendaWeb p;
  p.Orden = orden;
  p.MontoPedido = *Monto::leerInvariante(QString::fromLatin1(monto));
  p.Pagado = *Monto::leerInvariante(QString::fromLatin1(pagado));
  return p;
}

class PedidoWeb : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ITiendaWeb>(&tienda_);
    // The web area's own check and payments, as the program installs them.
    PrestarServicio<IPedidoWebVenta>(&pedidoWeb_);
  }
  void TearDown() override {
    PrestarServicio<IPedidoWebVenta>(nullptr);
    PrestarServicio<ITiendaWeb>(nullptr);
    PruebaPosteo::TearDown();
  }

  // A credit sale of 21 linked to order "W-1".
  SolicitudPosteoVenta ventaPedido() {
    SolicitudPosteoVenta s = venta();
    s.Contado = false;
    s.Pagos = {};
    s.Encabezado.ecPedido = QStringLiteral("W-1");
    return s;
  }
  // The check, as the validation runs it, on a header of order "W-1".
  struct Chequeo {
    bool ok = false, pedirPago = true, pedidoWeb = false;
    EncabezadoVenta e;
    QString motivo;
  };
  Chequeo verificar(const char* total, const char* pedidoEc = "W-1") {
    Chequeo c;
    c.e.ecPedido = QString::fromLatin1(pedidoEc);
    PedidoWebVenta w(&db_);
    c.ok = w.VerificarPedidoWebVenta(c.e, *Monto::leerInvariante(QString::fromLatin1(total)), c.pedirPago,
                                     c.pedidoWeb, c.motivo);
    return c;
  }
  QString todoConCuentas() {
    return todo() + QLatin1Char(' ') + valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta")).toString();
  }

  TiendaGrabada tienda_;
  PedidoWebVenta pedidoWeb_;
};

TEST_P(PedidoWeb, ElPedidoSeComparaConLaVentaAntesDelPago) {
  const struct {
    const char* caso;
    const char* pedidoEc;
    std::optional<PedidoTiendaWeb> pedido;
    bool legible;
    std::optional<int> respuesta;  // nothing: no question expected
    bool ok, pedirPago, pedidoWeb;
    const char* queda;  // ecPedido after the check
    const char* pagado;
  } casos[] = {
      {"unlinked: nothing read", "", pedido(7, "21", "21"), true, std::nullopt, true, true, false, "", "0"},
      {"order gone: an ordinary sale, told nothing", "W-1", std::nullopt, true, std::nullopt, true, true, false, "",
       "0"},
      {"shop unreadable stops", "W-1", std::nullopt, false, std::nullopt, false, true, false, "W-1", "0"},
      {"same amount: the order pays", "W-1", pedido(7, "21", "15"), true, std::nullopt, true, false, true, "W-1",
       "15"},
      {"different, Yes: still linked", "W-1", pedido(7, "120", "50"), true, vb::Yes, true, false, true, "W-1", "50"},
      // Independent of the order: its payment has to be asked.
      {"different, No: ordinary sale, payment asked", "W-1", pedido(7, "120", "50"), true, vb::No, true, true, false,
       "", "0"},
      {"different, Cancel stops", "W-1", pedido(7, "120", "50"), true, vb::Cancel, false, true, false, "W-1", "50"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    tienda_.pedido = c.pedido;
    tienda_.legible = c.legible;
    tienda_.leidos.clear();
    mensajes_.limpiar();
    if (c.respuesta) mensajes_.responder(*c.respuesta);
    const Chequeo r = verificar(c.respuesta ? "100" : "21", c.pedidoEc);
    EXPECT_EQ(r.ok, c.ok) << r.motivo.toStdString();
    EXPECT_EQ(r.pedirPago, c.pedirPago);
    EXPECT_EQ(r.pedidoWeb, c.pedidoWeb);
    EXPECT_EQ(r.e.ecPedido, QString::fromLatin1(c.queda));
    EXPECT_EQ(r.e.MontoPagadoPedido, *Monto::leerInvariante(QString::fromLatin1(c.pagado)));
    EXPECT_EQ(tienda_.leidos.size(), *c.pedidoEc ? 1 : 0);
    ASSERT_EQ(mensajes_.preguntas().size(), c.respuesta ? 1u : 0u);
    if (c.respuesta) {
      const auto& q = mensajes_.ultima();
      EXPECT_TRUE(q.texto.contains(QStringLiteral("Monto de la venta: ") + Monto(100).aTextoLocal()));
      EXPECT_TRUE(q.texto.contains(QStringLiteral("Monto del Pedido: ") + Monto(120).aTextoLocal()));
      EXPECT_EQ(q.estilo & 0xF, vb::YesNoCancel);
      EXPECT_EQ(q.estilo & vb::DefaultButton3, vb::DefaultButton3) << "Cancel is not preselected";
    }
  }
  // Until the shop is installed a linked sale is refused, never let through.
  PrestarServicio<ITiendaWeb>(nullptr);
  const Chequeo r = verificar("21");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.motivo.contains(QStringLiteral("no está disponible")));
}

TEST_P(PedidoWeb, LoPagadoEnLineaAbonaLaCuentaDeLaVenta) {
  SolicitudPosteoVenta s = ventaPedido();
  s.Encabezado.MontoPagadoPedido = Monto(50);
  s.Encabezado.OrdenPedido = 77;
  auto p = posteo(db_);
  const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const qint32 id = r.Encabezado.idVenta;
  EXPECT_EQ(cobro_.cuentasPedidas, 1);
  ASSERT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 1);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idMovimientoCuenta, idCuenta, idOrigenMovimientoCuenta, Haber, Monto, "
                                    "Concepto, idVenta, CodigoOrigen, idCliente, idPersonal, Valido, Cancelado "
                                    "FROM MovimientoCuenta")) &&
              q.next());
  EXPECT_EQ(q.value(1).toString(), "CXCOBRAR");
  EXPECT_EQ(q.value(2).toString(), "NCVENTA");
  EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 50);
  EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 50);
  EXPECT_EQ(q.value(5).toString(), "Pagos pedido B2B No. 77");
  EXPECT_EQ(q.value(6).toInt(), id);
  EXPECT_EQ(q.value(7).toInt(), id);
  EXPECT_EQ(q.value(8).toString(), "DEF");
  EXPECT_EQ(q.value(9).toString(), "DEF");
  EXPECT_EQ(q.value(10).toInt(), 1);
  // ... and the shop applied exactly that credit, for the sale's user.
  ASSERT_EQ(tienda_.aplicaciones.size(), 1u);
  EXPECT_EQ(tienda_.aplicaciones[0].idVenta, id);
  EXPECT_EQ(tienda_.aplicaciones[0].idCredito, q.value(0).toInt());
  EXPECT_EQ(tienda_.aplicaciones[0].cobrador, "DEF");
  EXPECT_DOUBLE_EQ(q.value(11).toDouble(), -50);
  EXPECT_EQ(valor(QStringLiteral("SELECT DescripcionModoPago FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
            PedidoWebVenta::TextoCreditoCeroDias());
  EXPECT_EQ(PedidoWebVenta::TextoCreditoCeroDias(), QStringLiteral("Crédito: 0 Días."));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PedidoWeb, SinNadaQueAbonarNoSeEscribeNiSeAplica) {
  const struct {
    const char* caso;
    const char* ecPedido;
    const char* total;
    const char* pagado;
  } casos[] = {
      {"nothing paid online", "W-1", "21", "0"},
      {"a sale of 0", "W-1", "0", "50"},
      {"unlinked", "", "21", "50"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EncabezadoVenta e;
    e.ecPedido = QString::fromLatin1(c.ecPedido);
    e.idVenta = 1;
    e.idCliente = QStringLiteral("DEF");
    e.GranTotal = *Monto::leerInvariante(QString::fromLatin1(c.total));
    e.MontoPagadoPedido = *Monto::leerInvariante(QString::fromLatin1(c.pagado));
    e.DescripcionModoPago = QStringLiteral("antes");
    SesionCaja sesion;
    sesion.loteAbierto = [](clsDB&) { return 0; };
    PedidoWebVenta w(&db_);
    const ResultadoPasoVenta r = w.RegistrarPagosPedido(db_, sesion, e);
    EXPECT_TRUE(r.Ok) << r.Motivo.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 0);
    EXPECT_TRUE(tienda_.aplicaciones.empty());
    EXPECT_EQ(e.DescripcionModoPago, "antes");
  }
}

// The credit written and the payment not applied would leave the sale
// owed and the customer in credit: it stops the save, which keeps nothing,
// and once the shop answers the same request stores one sale.
TEST_P(PedidoWeb, UnAbonoFallidoDetieneElGuardadoYNoDejaNada) {
  SolicitudPosteoVenta s = ventaPedido();
  s.Encabezado.MontoPagadoPedido = Monto(21);
  s.Encabezado.OrdenPedido = 5;
  const QString antes = todoConCuentas();
  const struct {
    const char* caso;
    bool tienda, areaWeb;
    QString motivo;
  } casos[] = {
      {"the shop refuses", true, true, QStringLiteral("abono rechazado")},
      {"no shop installed", false, true,
       IPosteoVenta::NoDisponible(QStringLiteral("El abono de los pagos de pedidos web"))},
      // Without the web area a linked sale is never saved as if its order
      // were settled.
      {"no web area installed", true, false, IPosteoVenta::NoDisponible(QStringLiteral("La tienda web"))},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PrestarServicio<ITiendaWeb>(c.tienda ? &tienda_ : nullptr);
    PrestarServicio<IPedidoWebVenta>(c.areaWeb ? &pedidoWeb_ : nullptr);
    tienda_.aplicar = false;
    auto p = posteo(db_);
    const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
    EXPECT_FALSE(r.Guardado);
    EXPECT_EQ(r.Motivo, c.motivo);
    EXPECT_EQ(todoConCuentas(), antes);
  }
  PrestarServicio<ITiendaWeb>(&tienda_);
  PrestarServicio<IPedidoWebVenta>(&pedidoWeb_);
  tienda_.aplicar = true;
  auto p = posteo(db_);
  const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idVenta = %1").arg(r.Encabezado.idVenta)), 1);
  EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 1);
}

// Two stations validating the same stored sale of an order: one posts it
// with one credit applied, the other is told of the conflict and writes
// nothing.
TEST_P(PedidoWeb, DosEstacionesValidanLaMismaVentaDelPedido) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    SolicitudPosteoVenta s = guardada();
    s.Contado = false;
    s.Pagos = {};
    s.Encabezado.ecPedido = QStringLiteral("W-%1").arg(vuelta);
    s.Encabezado.MontoPagadoPedido = Monto(21);
    s.Encabezado.OrdenPedido = vuelta;
    tienda_.aplicaciones.clear();
    std::barrier juntos(2);
    ResultadoPosteoVenta r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      auto p = posteo(otra);
      juntos.arrive_and_wait();
      r[i] = p->GuardarVenta(s, nullptr);
    });
    EXPECT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1) << r[0].Motivo.toStdString() << " / "
                                                           << r[1].Motivo.toStdString();
    EXPECT_EQ(int(r[0].ConflictoConcurrencia) + int(r[1].ConflictoConcurrencia), 1);
    const qint32 id = s.Encabezado.idVenta;
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idVenta = %1").arg(id)), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idVenta = %1 AND Cancelado = -Haber").arg(id)), 1);
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba WHERE idVenta = %1").arg(id)), 1);
  }
}

// A station killed while it credits an order's payments, or after, up to
// its commit: the database holds the sale with its receivable and its one
// applied credit, or nothing of it.
TEST_P(PedidoWeb, UnaEstacionMuertaAlAbonarDejaLaVentaEnteraONada) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 100000 WHERE idItem IN ('A', 'Y') AND idUnidad = 'UND' AND "
                     "ItemCapaCodigo = 'DEF'"));
  // nullopt: killed while the credit is applied.
  const std::optional<PosteoVenta::Paso> puntos[] = {std::nullopt, PosteoVenta::Paso::Renglones,
                                                     PosteoVenta::Paso::Sello, PosteoVenta::Paso::Confirmado};
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int realizadas = 0, muertes = 0;
  for (int i = 0; std::chrono::steady_clock::now() < fin; ++i) {
    const auto donde = puntos[i % 4];
    SCOPED_TRACE(QStringLiteral("kill %1 at %2")
                     .arg(i)
                     .arg(donde ? PosteoVenta::NombrePaso(*donde) : QStringLiteral("the credit"))
                     .toStdString());
    SolicitudPosteoVenta s = ventaPedido();
    s.Encabezado.MontoPagadoPedido = Monto(21);
    s.Encabezado.OrdenPedido = i;
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      if (!donde) tienda_.alAplicar = [&] { detenerse(); };
      auto p = posteo(db);
      p->AlPaso = [&](PosteoVenta::Paso x) {
        if (donde && x == *donde) detenerse();
        return true;
      };
      p->GuardarVenta(s, nullptr);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    ++muertes;
    if (donde == PosteoVenta::Paso::Confirmado) ++realizadas;
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta M WHERE Cancelado = -Haber AND Haber = 21 AND EXISTS (SELECT 1 "
                                     "FROM Ventas V WHERE V.idVenta = M.idVenta AND V.VentaRealizada = 1)")),
              realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), realizadas);
    EXPECT_EQ(stock("A"), 100000 - 2 * realizadas);
    if (HasFailure()) return;
  }
  std::printf("%d kills, %d sales committed\n", muertes, realizadas);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PedidoWeb);
