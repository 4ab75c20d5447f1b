// What acts on stored data from the lines of a sale window: the unit cost
// of a stored line set by hand (its right, its event, one transaction, on
// each engine and from two stations at once), and the exchange of goods at
// the same price.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "EstacionEnHilo.h"
#include "DocumentoEntradaSalida.h"
#include "EsquemaDePrueba.h"
#include "FalsosPrecios.h"
#include "MensajesGuionados.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "precios/CambioMercanciaVenta.h"
#include "precios/CostoRenglonVenta.h"

namespace {

using R = CostoRenglonVenta::Resultado;

// Keeps the same two lines in the database and in memory, so a test can check that a change
// reaches both or neither. The members are public because the case tables below reach them through
// a CostoRenglon reference, which protected access would not allow from the derived test classes.
class CostoRenglon : public PruebaConEsquema {
 public:
  VecinosPrecios vecinos;
  MensajesGuionados mensajes;
  clsRenglonFactura lineas;
  int venta = 0;
  int otraVenta = 0;
  int id1 = 0;  // the first line's ledger row

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A query that fails and one that finds no row both give an invalid QVariant, without failing
  // the test here.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // When no amount can be made of the value the result is the lowest Monto, so a figure that could
  // not be read does not pass for a cost of 0.
  Monto monto(const QString& texto) { return Monto::desdeVariant(valor(texto)).value_or(Monto::minimo()); }
  int nuevaVenta() {
    sql(
        QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) VALUES ('DEF', 'DEF', "
                       "'DEF', 'DEF')"));
    // The new id is read back as the highest one, which holds only while no other station is
    // adding sales.
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  // A stored line of the sale, also put in memory.
  void renglon(int idVenta, const char* item, const char* cant, const char* costo, const char* cap) {
    // Quantity, unit cost and CAP share, from which the other figures follow. For 2, 5 and 0.5 the
    // net total is 10, the CAP unit cost 2.5 and the CAP net 5.
    const Monto c = M(cant), u = M(costo), p = M(cap);
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, CostoUnitario, "
                       "CostoTotalNeto, CostoCAPUnitario, CostoCAPNeto, PorcentajeCAP) VALUES (2, '%1', %2, %3, %4, "
                       "%5, %6, %7, %8)")
            .arg(QString::fromLatin1(item))
            .arg(idVenta)
            .arg(c.toString(), u.toString(), (u * c).toString(), (u * p).toString(), (u * p * c).toString(),
                 p.toString()));
    LineaVenta l;
    // This id ties the line in memory to its ledger row; a line whose id is 0 counts as not yet
    // stored.
    l.idMovimientoInventario =
        valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
    l.idItem = QString::fromLatin1(item);
    l.Cant = c;
    l.CostoUnitario = u;
    l.CostoTotalNeto = u * c;
    l.CostoCAPUnitario = u * p;
    l.CostoCAPNeto = u * p * c;
    l.PorcentajeCAP = p;
    bool condensar = false;
    lineas.AgregarLinea(l, condensar);
  }
  // Sums the sale's totals from its own ledger rows. For the two lines of SetUp that is 10 + 3 =
  // 13 of cost and 5 + 1.5 = 6.5 of CAP.
  void totales(int idVenta) {
    sql(QStringLiteral("UPDATE Ventas SET CostoActual = (SELECT SUM(CostoTotalNeto) FROM MovimientoInventario_A "
                       "WHERE idVenta = %1), CostoCAP = (SELECT SUM(CostoCAPNeto) FROM MovimientoInventario_A WHERE "
                       "idVenta = %1) WHERE idVenta = %1")
            .arg(idVenta));
  }
  // The stored figures a change may touch.
  struct Guardado {
    Monto costo1, total1, cap1, capNeto1, costoVenta, capVenta;
    int eventos = 0;
    // Compares every figure and the event count, so one expectation covers the ledger row, the
    // sale's totals and the log.
    bool operator==(const Guardado&) const = default;
  };
  // Reads the row of id1 and the totals of whichever sale the member venta names at that moment; a
  // test can point venta elsewhere to read another sale. The event count is not limited to one
  // sale.
  Guardado guardado() {
    const int id = id1;
    const QString fila = QStringLiteral(" FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(id);
    const QString ventaFila = QStringLiteral(" FROM Ventas WHERE idVenta = %1").arg(venta);
    Guardado g;
    g.costo1 = monto(QStringLiteral("SELECT CostoUnitario") + fila);
    g.total1 = monto(QStringLiteral("SELECT CostoTotalNeto") + fila);
    g.cap1 = monto(QStringLiteral("SELECT CostoCAPUnitario") + fila);
    g.capNeto1 = monto(QStringLiteral("SELECT CostoCAPNeto") + fila);
    g.costoVenta = monto(QStringLiteral("SELECT CostoActual") + ventaFila);
    g.capVenta = monto(QStringLiteral("SELECT CostoCAP") + ventaFila);
    g.eventos = valor(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = 'COSTV'")).toInt();
    return g;
  }

  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it must be
    // checked here before any SQL is run.
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"P1", "P2", "P3"}) sql(QStringLiteral("INSERT INTO Items (idItem) VALUES ('%1')").arg(i));
    venta = nuevaVenta();
    otraVenta = nuevaVenta();
    renglon(venta, "P1", "2", "5", "0.5");
    renglon(venta, "P2", "1", "3", "0.5");
    totales(venta);
    // Lines are numbered from 1, so this is the row of P1, the one most tests change.
    id1 = lineas.Linea(1).idMovimientoInventario;
    // The right is granted by default; a test of a refusal has to take it away.
    vecinos.seguridad.concedidos = {CostoRenglonVenta::kPermisoCambiarCosto};
  }
};

TEST_P(CostoRenglon, TheNewCostGoesToTheLineTheSaleAndTheLogAtOnce) {
  // The answers the cost prompt will give, in order.
  vecinos.dialogos.montos = {M("7")};
  CostoRenglonVenta c(lineas, db_);
  QString error;
  ASSERT_EQ(c.CambiarRenglonCosto(1, venta, &error), R::Guardado) << error.toStdString();
  const Guardado g = guardado();
  // With quantity 2 and a CAP share of 0.5, a cost of 7 gives 7 x 2 = 14, 7 x 0.5 = 3.5 and 3.5 x
  // 2 = 7. The sale's CAP is that 7 plus the 1.5 of the other line.
  EXPECT_EQ(g.costo1, M("7"));
  EXPECT_EQ(g.total1, M("14"));
  EXPECT_EQ(g.cap1, M("3.5"));
  EXPECT_EQ(g.capNeto1, M("7"));
  EXPECT_EQ(g.costoVenta, M("17"));  // 14 + the other line's 3
  EXPECT_EQ(g.capVenta, M("8.5"));
  EXPECT_EQ(g.eventos, 1);
  // The event was logged while a transaction was open, and the level of 0 that follows shows that
  // the transaction was closed before the call returned.
  EXPECT_EQ(vecinos.seguridad.eventosEnTransaccion, 1);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT AutorizadoPor FROM Eventos WHERE NombreCorto = 'COSTV'")).toString(),
            "SUPERVISOR");
  // The right offers another user's authorisation and says when refused.
  ASSERT_EQ(vecinos.seguridad.preguntas.size(), 1u);
  // The number is written out instead of taken from the constant, so a change of the constant
  // makes the test fail.
  EXPECT_EQ(vecinos.seguridad.preguntas[0].permiso, 608);
  EXPECT_TRUE(vecinos.seguridad.preguntas[0].autorizacion);
  EXPECT_TRUE(vecinos.seguridad.preguntas[0].mensaje);
  EXPECT_EQ(vecinos.dialogos.textosMonto.at(0), "Favor introduzca el costo unitario de este renglón");
  // The prompt is shown the cost the line has now, 5, and not an empty amount.
  EXPECT_EQ(vecinos.dialogos.montosMostrados.at(0), M("5"));
  const LineaVenta& l = lineas.Linea(1);
  EXPECT_EQ(l.CostoUnitario, M("7"));
  EXPECT_EQ(l.CostoTotalNeto, M("14"));
  EXPECT_EQ(l.CostoCAPUnitario, M("3.5"));
  EXPECT_EQ(l.CostoCAPNeto, M("7"));
  EXPECT_EQ(mensajes.ultima().texto, "Costo actual ajustado con éxito");

  // A cost of 0 is a cost.
  vecinos.dialogos.montos = {Monto()};
  ASSERT_EQ(c.CambiarRenglonCosto(1, venta), R::Guardado);
  EXPECT_EQ(guardado().total1, Monto());
  EXPECT_EQ(guardado().capNeto1, Monto());
  // Only the other line's 3 is left, so the total is summed anew with the zero counted.
  EXPECT_EQ(guardado().costoVenta, M("3"));
}

// Each case breaks one condition and leaves the others met. The first two still have a valid 7
// waiting as the answer, so a check that let them through would change the stored cost and be
// noticed.
TEST_P(CostoRenglon, NothingIsAskedOrWrittenWithoutALineARightOrACost) {
  struct Caso {
    const char* nombre;
    bool guardada;
    bool derecho;
    std::optional<Monto> respuesta;
    bool preguntado;
  };
  const Caso casos[] = {
      {"renglon sin guardar", false, true, M("7"), false},
      {"derecho negado", true, false, M("7"), false},
      {"pregunta cancelada", true, true, std::nullopt, true},
      {"costo negativo", true, true, M("-1"), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Guardado antes = guardado();
    const int id = lineas.Linea(1).idMovimientoInventario;
    // Clearing the id makes the line look unsaved while its row stays in the database. The id is
    // put back at the end of the loop, since the next cases need a stored line.
    if (!c.guardada) lineas.LineaEditable(1).idMovimientoInventario = 0;
    vecinos.seguridad.concedidos.clear();
    if (c.derecho) vecinos.seguridad.concedidos.insert(608);
    vecinos.seguridad.preguntas.clear();
    vecinos.dialogos.textosMonto.clear();
    vecinos.dialogos.montos = {c.respuesta};
    mensajes.limpiar();
    EXPECT_EQ(CostoRenglonVenta(lineas, db_).CambiarRenglonCosto(1, venta), R::NadaHecho);
    // An unsaved line is turned away before the right is even asked; in the other cases the right
    // is asked first and the cost afterwards.
    EXPECT_EQ(vecinos.seguridad.preguntas.empty(), !c.guardada);
    EXPECT_EQ(vecinos.dialogos.textosMonto.size(), c.preguntado ? 1u : 0u);
    EXPECT_EQ(guardado(), antes);
    EXPECT_EQ(lineas.Linea(1).CostoUnitario, M("5"));
    EXPECT_TRUE(mensajes.preguntas().empty());
    lineas.LineaEditable(1).idMovimientoInventario = id;
  }
}

// A failure at any step rolls everything back: the ledger row, the sale's
// totals, the log and the line in memory keep their old figures.
TEST_P(CostoRenglon, AFailureAtEachStepLeavesNothingHalfWritten) {
  struct Caso {
    const char* nombre;
    // A function and not a number, because the sale ids are known only once SetUp has run; the
    // fixture is passed in since a lambda with captures would not convert to this pointer.
    int (*venta)(CostoRenglon&);
    bool fallarEvento;
  };
  const Caso casos[] = {
      {"venta inexistente", [](CostoRenglon&) { return 999999; }, false},
      {"renglon de otra venta", [](CostoRenglon& p) { return p.otraVenta; }, false},
      {"evento rechazado", [](CostoRenglon& p) { return p.venta; }, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Guardado antes = guardado();
    // Swaps venta for a moment so that guardado reads the other sale's totals, then restores it.
    // The ledger figures are those of id1 in both snapshots.
    const Guardado otraAntes = [&] {
      const int v = venta;
      venta = otraVenta;
      const Guardado g = guardado();
      venta = v;
      return g;
    }();
    vecinos.seguridad.fallarEvento = c.fallarEvento;
    vecinos.dialogos.montos = {M("7")};
    mensajes.limpiar();
    QString error;
    // The new cost of 7 is valid and the right is granted in each case, so the failure comes from
    // the sale id or from the refused event.
    EXPECT_EQ(CostoRenglonVenta(lineas, db_).CambiarRenglonCosto(1, c.venta(*this), &error), R::Fallido);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(guardado(), antes);
    const int v = venta;
    venta = otraVenta;
    // When the line is charged to a sale it does not belong to, that sale's totals must stay as
    // they were too.
    EXPECT_EQ(guardado(), otraAntes);
    venta = v;
    EXPECT_EQ(lineas.Linea(1).CostoUnitario, M("5"));
    // The old figure, 5 x 0.5 x 2 = 5: the line in memory must not take the new cost when the
    // database kept the old one.
    EXPECT_EQ(lineas.Linea(1).CostoCAPNeto, M("5"));
    EXPECT_TRUE(mensajes.preguntas().empty());
    vecinos.seguridad.fallarEvento = false;
  }
}

// A station that dies before its commit leaves nothing of the change: the
// line, the totals and the log go together or not at all.
TEST_P(CostoRenglon, AStationKilledBeforeCommitLeavesNothing) {
  const Guardado antes = guardado();
  EnConexionPropia(base(), [&](clsDB& otra) {
    // This outer transaction makes the one inside CambiarRenglonCosto a nested one. The call can
    // report Guardado, yet nothing lasts until the outer level commits, which here never happens.
    ASSERT_TRUE(otra.vBeginTrans());
    vecinos.dialogos.montos = {M("7")};
    clsRenglonFactura suyas;
    LineaVenta l = lineas.Linea(1);
    bool condensar = false;
    // The other station works on its own copy of the line, tied to the same ledger row by the
    // copied id, so the fixture's lines are not altered.
    suyas.AgregarLinea(l, condensar);
    ASSERT_EQ(CostoRenglonVenta(suyas, otra).CambiarRenglonCosto(1, venta), R::Guardado);
    // The process goes: its connection closes with the transaction open.
  });
  EXPECT_EQ(guardado(), antes);
}

// Two stations change two lines of one sale at once: the second waits for
// the first, and the sale's total counts both new costs.
TEST_P(CostoRenglon, TwoStationsChangingLinesOfOneSaleBothCount) {
  // Both stations draw from this one list: 7 goes to the first call and 4 to the second, so the
  // first must have finished before the other thread is started.
  vecinos.dialogos.montos = {M("7"), M("4")};
  // Held open past the first change, so that its uncommitted update of the sale is still pending
  // when the second station arrives.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_EQ(CostoRenglonVenta(lineas, db_).CambiarRenglonCosto(1, venta), R::Guardado);
  // Atomic because one thread writes it while the other polls it. The result and the error text
  // are plain variables, read only after Esperar.
  std::atomic<bool> empezo{false};
  R resultadoB = R::NadaHecho;
  QString errorB;
  EstacionEnHilo b;
  b.Lanzar(base(), [&](clsDB& otra) {
    clsRenglonFactura suyas;
    LineaVenta l = lineas.Linea(2);
    bool condensar = false;
    suyas.AgregarLinea(l, condensar);
    empezo = true;
    resultadoB = CostoRenglonVenta(suyas, otra).CambiarRenglonCosto(1, venta, &errorB);
  });
  while (!empezo.load()) std::this_thread::yield();
  // The flag is raised just before the call, so this pause gives the second station time to reach
  // its wait. If it is slower it merely runs after the commit, and the expected totals are the
  // same.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  // An expectation and not an assertion: should the commit fail, the test must still go on to
  // Esperar and join the thread.
  EXPECT_TRUE(db_.vCommitTrans(false));
  b.Esperar();
  EXPECT_EQ(resultadoB, R::Guardado) << errorB.toStdString();
  const Guardado g = guardado();
  EXPECT_EQ(g.costoVenta, M("18"));  // 7 x 2 + 4 x 1
  // 7 x 2 x 0.5 = 7 plus 4 x 1 x 0.5 = 2. A total summed without the first station's change would
  // keep its old 5 and give 7.
  EXPECT_EQ(g.capVenta, M("9"));
  EXPECT_EQ(g.eventos, 2);
}

// ---- exchange of goods at the same price

struct PosteoPrueba : ServiciosEntradaSalidaInventario {
  std::vector<DocumentoEntradaSalida> documentos;
  bool fallar = false;
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& d, QWidget*, clsDB&, QString& numero,
                                      QString& error) override {
    if (fallar) {
      error = QStringLiteral("sin existencia");
      return false;
    }
    documentos.push_back(d);
    numero = QStringLiteral("C-1");
    return true;
  }
};

// Needs no schema: the database object is never opened, and the posting it is passed to ignores
// it. Only the posting is lent here, not the inventory's own exchange, so the sale side has to
// build the document itself.
class CambioMercancia : public ::testing::Test {
 protected:
  MensajesGuionados mensajes;
  PosteoPrueba posteo;
  clsRenglonFactura lineas;
  clsDB db;
  void SetUp() override { PrestarServicio<ServiciosEntradaSalidaInventario>(&posteo); }
  void TearDown() override { PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr); }
  void Agregar(const char* item, const char* precio, const char* cant) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QStringLiteral("ARTICULO ") + l.idItem;
    l.idUnidad = QStringLiteral("UND");
    l.idDeposito = QStringLiteral("TIENDA");
    l.PrecioUnitario = M(precio);
    l.Cant = M(cant);
    bool condensar = false;
    lineas.AgregarLinea(l, condensar);
  }
};

TEST_F(CambioMercancia, OnlyTwoDifferentItemsAtOnePriceAreExchanged) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> lineas;  // item, price
  };
  const Caso casos[] = {
      {"una", {{"A", "10"}}},
      {"tres", {{"A", "10"}, {"B", "10"}, {"C", "10"}}},
      {"mismo item", {{"A", "10"}, {"A", "10"}}},
      {"otro precio", {{"A", "10"}, {"B", "10.01"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one fixture, so the lines and messages of the case before must go first or
    // the counts would add up.
    lineas.Limpiar();
    mensajes.limpiar();
    for (const auto& [item, precio] : c.lineas) Agregar(item, precio, "1");
    EXPECT_FALSE(CambioMercanciaVenta(lineas, db).CambiarMercanciaMismoPrecio(nullptr));
    // One message and no more: the refusal comes in place of the confirmation question, not after
    // it.
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, "Seleccione primero dos artículos diferentes que tengan el mismo precio");
  }
  EXPECT_TRUE(posteo.documentos.empty());
}

TEST_F(CambioMercancia, TheFirstLineComesInAndTheSecondGoesOutForTheFirstsQuantity) {
  Agregar("A", "10", "2");
  Agregar("B", "10", "5");
  // Answers are used in order, so the first attempt is declined and the second, on the same lines,
  // is confirmed.
  mensajes.responder(vb::No).responder(vb::Yes);
  EXPECT_FALSE(CambioMercanciaVenta(lineas, db).CambiarMercanciaMismoPrecio(nullptr));
  EXPECT_TRUE(posteo.documentos.empty());
  // The second button, No, is the default, so pressing Enter without reading does not make the
  // exchange.
  EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_EQ(mensajes.ultima().texto,
            "¿Seguro desea realizar el cambio?\r\n\r\nEntra a Inventario: \r\nA: ARTICULO A\r\n\r\nSale de "
            "Inventario:\r\nB: ARTICULO B\r\n\r\nCantidad: " +
                FormatoValores::formatear(M("2"), AjustesCampos().sDefaultMascaraMoneda));

  ASSERT_TRUE(CambioMercanciaVenta(lineas, db).CambiarMercanciaMismoPrecio(nullptr));
  ASSERT_EQ(posteo.documentos.size(), 1u);
  const auto& r = posteo.documentos[0].Renglones;
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(r[0].idItem, "A");
  EXPECT_TRUE(r[0].EsEntrada);
  EXPECT_EQ(r[0].Cantidad, M("2"));
  EXPECT_EQ(r[0].idDeposito, "TIENDA");
  EXPECT_EQ(r[1].idItem, "B");
  EXPECT_FALSE(r[1].EsEntrada);
  // B's own line holds 5, but 2 goes out: the first line's quantity rules both sides.
  EXPECT_EQ(r[1].Cantidad, M("2"));
  EXPECT_EQ(mensajes.ultima().texto, "Cambio registrado con éxito");
}

TEST_F(CambioMercancia, APostingRefusedOrMissingSaysWhy) {
  Agregar("A", "10", "1");
  Agregar("B", "10", "1");
  posteo.fallar = true;
  mensajes.responder(vb::Yes);
  EXPECT_FALSE(CambioMercanciaVenta(lineas, db).CambiarMercanciaMismoPrecio(nullptr));
  // The posting's own text reaches the user unchanged.
  EXPECT_EQ(mensajes.ultima().texto, "sin existencia");
  // With neither the exchange nor the posting lent, the confirmed change has nobody to make it and
  // must end in a message, not in a success.
  PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
  mensajes.responder(vb::Yes);
  EXPECT_FALSE(CambioMercanciaVenta(lineas, db).CambiarMercanciaMismoPrecio(nullptr));
  EXPECT_TRUE(mensajes.ultima().texto.contains("no está disponible"));
}

}  // namespace

// Runs the TEST_P cases of CostoRenglon on each engine; those of CambioMercancia are plain TEST_F
// and run once.
VELMORA_EN_CADA_MOTOR(CostoRenglon);
