// A web-shop order becomes a waiting sale through the sale's own posting:
// the sale, the order's claim and its link are stored together, once, or
// not at all.
#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PruebaPedidosVWEB.h"
#include "ServicioPrestado.h"
#include "lineas/ConsultasRenglonDB.h"
#include "posteo/PosteoVenta.h"
#include "servidorweb/GeneracionVentaPedidoVWEB.h"
#include "venta/EntornoVenta.h"

namespace {

using Estado = GeneracionVentaPedidoVWEB::Estado;
using Paso = VentaDesdePedidoVWEB::Paso;

// Every right granted, the options at their defaults.
class EntornoConDerechos : public EntornoVenta {
 public:
  bool Permiso(qint32, bool, bool) override { return true; }
  QString Usuario() override { return QStringLiteral("ana"); }
  // Having no stored value is what makes callers use their defaults; NumeroLocal does the same by
  // handing back porDefecto.
  std::optional<qint32> NumeroOpcion(qint32) override { return std::nullopt; }
  std::optional<QString> TextoOpcion(qint32) override { return std::nullopt; }
  qint32 NumeroLocal(const QString&, qint32 porDefecto) override { return porDefecto; }
  bool VentasHabilitadasEstacion() override { return true; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
};

class GeneracionVentaPedido : public PruebaPedidosVWEB {
 protected:
  void SetUp() override {
    PruebaPedidosVWEB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The walk-in customer and the default salesperson, as a new company
    // has them.
    for (const char* c : {"DEF", "CLI1"})
      if (filas(QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = '%1'").arg(QLatin1String(c))).isEmpty())
        sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES (?, 'Cliente')"), {c});
    if (filas(QStringLiteral("SELECT idPersonal FROM Personal WHERE idPersonal = 'DEF'")).isEmpty())
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('DEF', 'Vendedor')"));
    sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('CLI1', 'SD1', 'x')"));
    puntoDe("P1", 10, "CLI1", "SD1");
    item("A", "Aceite");
    item("B", "Brocha");
    // Z gets no price row below, so it is the order's line that cannot be sold.
    item("Z", "Sin precio");
    precio("INV1", "A", "2.5");
    precio("INV1", "B", "4");
    // The order's total matches its sellable lines: 2 x 2.5 + 3 x 4 = 17.
    pedido(1, 10, "17");
    carrito(1, 1, "A", "2");
    carrito(2, 1, "Z", "1");
    carrito(3, 1, "B", "3");
    compania_.d.Inv = QStringLiteral("INV1");
    // Guardar is given no poster, so the posting service is lent here for it to find.
    PrestarServicio<IPosteoVenta>(&posteo_);
  }
  void TearDown() override {
    // posteo_ is a member of the fixture, so the loan ends before the fixture is destroyed.
    PrestarServicio<IPosteoVenta>(nullptr);
    PruebaPedidosVWEB::TearDown();
  }
  // The price the locator gives: the list row's, the item "B" refused
  // when `sinB`.
  GeneracionVentaPedidoVWEB::Ubicador ubicador(bool sinB = false) {
    return [sinB](clsDB&, PeticionPrecio& p) {
      // Refuses B before setting a price, as a locator does that finds none.
      if (sinB && p.idItem == QStringLiteral("B")) return false;
      // 25000 ten-thousandths are 2.5. Z would get 4 here like B, so it is its missing price row,
      // not the locator, that keeps it out of the sale.
      p.Precio = p.idItem == QStringLiteral("A") ? Monto::desdeDiezmilesimas(25000) : Monto(4);
      // The price is granted only when the request forces list DEF and unit DEF. Any other request
      // counts as a refusal and the item would turn up in SinPrecio, so the tests that expect a
      // price also check how it was asked for.
      return p.ForzarLista && p.idLista == QStringLiteral("DEF") && p.Unidad == QStringLiteral("DEF");
    };
  }
  GeneracionVentaPedidoVWEB generacion(clsDB& db, bool sinB = false) {
    return GeneracionVentaPedidoVWEB(db, entorno_, ubicador(sinB));
  }
  QStringList ventas() {
    return filas(QStringLiteral("SELECT idCliente, idSede, idUsuario, Borrador, VentaRealizada, RealizadoPor, "
                                "DocumentoCompra, GranTotal FROM Ventas ORDER BY idVenta"));
  }
  // Joins four readings: the claim on order 1 with its user, then the number of order links, of
  // sales and of stock movements. One comparison thus shows whether anything of a sale was left
  // behind.
  QStringList estado() {
    return filas(QStringLiteral("SELECT Procesado, COALESCE(ProcesadoPor, '-') FROM vwebCarritoPedidos WHERE "
                                "idPedido = 1")) +
           filas(QStringLiteral("SELECT COUNT(*) FROM vwebCarritoPedidosVenta")) +
           filas(QStringLiteral("SELECT COUNT(*) FROM Ventas")) +
           filas(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A"));
  }
  // The untouched state: order 1 unclaimed and without a user, no link, no sale, no movement.
  const QStringList libre{"0|-", "0", "0", "0"};

  std::shared_ptr<EntornoConDerechos> entorno_ = std::make_shared<EntornoConDerechos>();
  // Bound to punto_, so a generation on another connection needs a poster of its own, as the
  // killed station has.
  PosteoVenta posteo_{&punto_};
  MensajesGuionados mensajes_;
};

TEST_P(GeneracionVentaPedido, ElPedidoSeVuelveUnaVentaEnEsperaDelClienteDelPunto) {
  auto g = generacion(punto_);
  // A line without price does not stop the order: Z is named in SinPrecio and the other two lines
  // make the sale.
  ASSERT_EQ(g.Componer(1, QStringLiteral("INV1"), QStringLiteral("ana")), Estado::Lista);
  EXPECT_EQ(g.SinPrecio(), QStringList({"Z - Sin precio (DEF, DEF)"}));
  EXPECT_EQ(g.Renglones(), 2);
  qint32 idVenta = 0;
  // The lambda runs only if the assertion fails, and then gathers the messages shown and the last
  // database error.
  ASSERT_TRUE(g.Guardar(nullptr, idVenta)) << [&] {
    std::string r;
    for (const auto& m : mensajes_.preguntas()) r += m.texto.toStdString() + "\n";
    return r + punto_.UltimoError().text().toStdString();
  }();
  ASSERT_GT(idVenta, 0);
  // A draft of the point's customer and branch, salesperson DEF, made by
  // the user, the order number its purchase document: 2 x 2.5 + 3 x 4.
  const QStringList v = ventas();
  ASSERT_EQ(v.size(), 1);
  // In column order: customer, branch, salesperson, draft 1, completed 0, user, purchase document
  // 1. The sale holds the user as ANA, while the order's claim below keeps ana as it was passed.
  EXPECT_TRUE(v[0].startsWith(QStringLiteral("CLI1|SD1|DEF|1|0|ANA|1|"))) << v[0].toStdString();
  // The total is the eighth column, index 7. It is compared as a Monto, so that 17 and 17.0000
  // count as equal on every engine.
  EXPECT_EQ(Monto::leer(v[0].section(QLatin1Char('|'), 7)), Monto(17))
      << filas(QStringLiteral("SELECT idItem, Cant, PrecioUnitario, PrecioTotalNeto FROM MovimientoInventario_A"))
             .join(QLatin1Char(' ')).toStdString() << " " << v[0].toStdString();
  EXPECT_EQ(filas(QStringLiteral("SELECT idItem FROM MovimientoInventario_A ORDER BY idItem")).size(), 2);
  EXPECT_EQ(filas(QStringLiteral("SELECT idPedido, idVenta FROM vwebCarritoPedidosVenta")),
            QStringList({QStringLiteral("1|") + QString::number(idVenta)}));
  EXPECT_EQ(filas(QStringLiteral("SELECT Procesado, ProcesadoPor FROM vwebCarritoPedidos")),
            QStringList({"1|ana"}));
  // The order has its sale now: a second generation is refused before
  // anything is priced.
  auto otra = generacion(punto_);
  EXPECT_EQ(otra.Componer(1, QStringLiteral("INV1"), QStringLiteral("ana")), Estado::Procesado);
  EXPECT_EQ(ventas().size(), 1);
}

TEST_P(GeneracionVentaPedido, LoQueNoSePuedeVenderSeNombraYSinRenglonesNoSeGuardaNada) {
  struct Caso {
    const char* que;
    bool sinB;
    const char* inventario;
    Estado estado;
    QStringList sinPrecio;
  };
  // Unsellable items are listed in the order of the cart's lines, A, Z, B. In the second case the
  // locator would accept all three, so the missing price rows alone leave the order empty.
  const Caso casos[] = {
      {"the locator refuses B", true, "INV1", Estado::Lista,
       {"Z - Sin precio (DEF, DEF)", "B - Brocha (DEF, DEF)"}},
      // Another branch's inventory has no price rows: nothing to sell.
      {"no price row in the inventory", false, "INV2", Estado::SinRenglones,
       {"A - Aceite (DEF, DEF)", "Z - Sin precio (DEF, DEF)", "B - Brocha (DEF, DEF)"}},
  };
  for (const Caso& c : casos) {
    auto g = generacion(punto_, c.sinB);
    EXPECT_EQ(g.Componer(1, QString::fromLatin1(c.inventario), QStringLiteral("ana")), c.estado) << c.que;
    EXPECT_EQ(g.SinPrecio(), c.sinPrecio) << c.que;
    // Saving after an empty composition must be refused and write nothing, which the state check
    // below confirms.
    if (c.estado == Estado::SinRenglones) {
      qint32 idVenta = 0;
      EXPECT_FALSE(g.Guardar(nullptr, idVenta)) << c.que;
    }
    // Also holds for the case that ended in Lista: composing alone claims nothing and writes
    // nothing.
    EXPECT_EQ(estado(), libre) << c.que;
  }
  // An order of a web user without point goes to the walk-in customer.
  pedido(2, 99, "5");
  carrito(9, 2, "A", "2");
  auto g = generacion(punto_);
  ASSERT_EQ(g.Componer(2, QStringLiteral("INV1"), QStringLiteral("ana")), Estado::Lista);
  EXPECT_EQ(g.Cliente().idCliente, QStringLiteral("DEF"));
  qint32 idVenta = 0;
  ASSERT_TRUE(g.Guardar(nullptr, idVenta));
  // One row is enough to expect, because no earlier case in this test stored a sale.
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, DocumentoCompra FROM Ventas")), QStringList({"DEF|2"}));
}

// Each line of the order is charged at its item's tax class, read through
// the line look-ups the sales floor installs: the reduced item at the
// reduced rate.
TEST_P(GeneracionVentaPedido, CadaRenglonTomaLaClaseDeSuArticulo) {
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                     "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1), ('IVA_080', 'IVA', 0.08, 'ALICUOTA "
                     "REDUCIDA', 1, 1)"));
  // Class 1 is the IndiceClase of the reduced tax inserted above; A is left as it was and is
  // expected in class 0.
  sql(QStringLiteral("UPDATE Items SET ClaseI = 1 WHERE idItem = 'B'"));
  ConsultasRenglonDB consultas(punto_);
  // Lent before Componer, so that the look-ups are in place for both the composition and the save.
  PrestarServicio<IConsultasRenglon>(&consultas);
  auto g = generacion(punto_);
  ASSERT_EQ(g.Componer(1, QStringLiteral("INV1"), QStringLiteral("ana")), Estado::Lista);
  qint32 idVenta = 0;
  ASSERT_TRUE(g.Guardar(nullptr, idVenta));
  // consultas is local to this test, so its loan is withdrawn once the sale is stored.
  PrestarServicio<IConsultasRenglon>(nullptr);
  // 2 x 2.5 at 16 % and 3 x 4 at 8 %.
  EXPECT_EQ(filas(QStringLiteral("SELECT M.idItem, M.ClaseI, T.idImpuesto FROM MovimientoInventario_A M INNER JOIN "
                                 "MovimientoInventario_Impuestos_A T ON T.idMovimientoInventario = "
                                 "M.idMovimientoInventario ORDER BY M.idItem")),
            QStringList({"A|0|IVA_160", "B|1|IVA_080"}));
  // One row per tax rather than per line: 5 at 16 % would be 0.80 and 12 at 8 % would be 0.96. The
  // number of rows is what is checked.
  EXPECT_EQ(filas(QStringLiteral("SELECT idImpuesto, Impuesto FROM Ventas_Impuestos ORDER BY idImpuesto")).size(), 2);
}

TEST_P(GeneracionVentaPedido, UnPedidoReclamadoEntreTantoOUnFalloDeshacenLaVenta) {
  // Composed here, claimed by another station before the save: the
  // posting rolls the sale back and says why.
  {
    auto g = generacion(punto_);
    ASSERT_EQ(g.Componer(1, QStringLiteral("INV1"), QStringLiteral("ana")), Estado::Lista);
    // Componer has already seen the order free, so only the claim made during the save can find
    // that luis took it.
    sql(QStringLiteral("UPDATE vwebCarritoPedidos SET Procesado = 1, ProcesadoPor = 'luis'"));
    qint32 idVenta = 0;
    EXPECT_FALSE(g.Guardar(nullptr, idVenta));
    EXPECT_EQ(idVenta, 0);
    // The other station's claim must survive the rollback: luis stays, and nothing of this sale
    // remains.
    EXPECT_EQ(estado(), QStringList({"1|luis", "0", "0", "0"}));
    ASSERT_FALSE(mensajes_.preguntas().empty());
    // Looks for the reason inside the message, since the posting may put words of its own around
    // it.
    EXPECT_TRUE(mensajes_.preguntas().back().texto.contains(VentaDesdePedidoVWEB::MotivoProcesado(1)));
    // Frees the order again; otherwise Componer would answer Procesado in the loop below.
    sql(QStringLiteral("UPDATE vwebCarritoPedidos SET Procesado = 0, ProcesadoPor = NULL"));
  }
  for (Paso paso : {Paso::Reclamo, Paso::Enlace}) {
    auto g = generacion(punto_);
    // Returning false at the chosen step makes the save fail there, while the other step goes on.
    // The sale must be undone whether the claim or the link is the one that fails.
    g.AlPaso = [paso](Paso p) { return p != paso; };
    ASSERT_EQ(g.Componer(1, QStringLiteral("INV1"), QStringLiteral("ana")), Estado::Lista);
    qint32 idVenta = 0;
    EXPECT_FALSE(g.Guardar(nullptr, idVenta));
    EXPECT_EQ(estado(), libre) << static_cast<int>(paso);
    EXPECT_EQ(punto_.NivelTransaccion(), 0);
  }
}

TEST_P(GeneracionVentaPedido, UnaEstacionMuertaConLaVentaEscritaNoDejaNada) {
  for (Paso donde : {Paso::Reclamo, Paso::Enlace}) {
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      enOtraConexion([&](clsDB& db) {
        // The fixture's poster writes through punto_; this one writes through the station's own
        // connection, so the sale belongs to the transaction that dies with it.
        PosteoVenta posteo(&db);
        PrestarServicio<IPosteoVenta>(&posteo);
        auto g = generacion(db);
        // Stops only at the chosen step and lets the other pass, so the second round gets beyond
        // the claim and halts at the link.
        g.AlPaso = [&](Paso p) {
          if (p == donde) detenerse();
          return true;
        };
        if (g.Componer(1, QStringLiteral("INV1"), QStringLiteral("ana")) != Estado::Lista) return;
        qint32 idVenta = 0;
        g.Guardar(nullptr, idVenta);
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse()) << static_cast<int>(donde);
    // Read after the death: the uncommitted sale, its movements, the claim and the link must all
    // be gone.
    EXPECT_EQ(estado(), libre) << static_cast<int>(donde);
  }
}

// The TEST_P bodies above run only through this instantiation, once for each engine.
VELMORA_EN_CADA_MOTOR(GeneracionVentaPedido);

}  // namespace
