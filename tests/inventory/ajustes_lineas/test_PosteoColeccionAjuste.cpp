// The adjustment lines handed to the posting, on each engine: each lot of
// an item keeps its own line and its own stock row, an empty lot posts on
// the default one, and the header takes the collection's exact totals.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <barrier>

#include "../../sales/ajustes/PruebaConteo.h"
#include "EstacionEnHilo.h"
#include "LineasAjusteDePrueba.h"
#include "MensajesGuionados.h"
#include "ajustes/clsRenglonAjuste.h"
#include "IdentificadoresReales.h"

namespace {

// Adds a look at the stock of a single lot to the base fixture, since these tests turn on lots of
// one item not sharing a row.
class PosteoColeccionAjuste : public PruebaConteo {
 protected:
  // Inventory, warehouse and unit are fixed in the query, so it only serves lines built with the
  // default warehouse and unit.
  double stockCapa(const char* item, const char* capa) {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = "
                                            "'PRINCIPAL' AND idItem = '%1' AND idUnidad = 'UND' AND "
                                            "ItemCapaCodigo = '%2'")
                                 .arg(QString::fromLatin1(item), QString::fromLatin1(capa)));
    // A null answers -1, which keeps it apart from a stored quantity of 0.
    return v.isNull() ? -1 : v.toDouble();
  }
};

// Four lines go in and three remain: A in lot DEF with 12, A in lot L2 with 7 + 0.5 = 7.5, and B
// with 0.5. Posting sets each lot's stock to its counted quantity.
TEST_P(PosteoColeccionAjuste, CadaLoteDelMismoArticuloSeAjustaEnSuPropiaFila) {
  // Gives lot L2 a stock row of 3, the book quantity its line carries below.
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("3"), QStringLiteral("L2"));
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  bool condensar = true;
  ASSERT_EQ(r.Agregar(LineaA("A", "12", "10", "2", ""), condensar), 1);
  condensar = true;
  ASSERT_EQ(r.Agregar(LineaA("A", "7", "3", "2", "L2"), condensar), 2);
  EXPECT_FALSE(condensar);
  condensar = true;
  // A second count of lot L2 joins its own line, never lot DEF's.
  ASSERT_EQ(r.Agregar(LineaA("A", "0.5", "3", "2", "L2"), condensar), 2);
  condensar = true;
  ASSERT_EQ(r.Agregar(LineaA("B", "0.5", "5", "3"), condensar), 3);

  // Postear writes the totals and the document number into this header, and the checks below read
  // them from there.
  EncabezadoConteo e = encabezado();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(r.Postear(p, e)) << p.Motivo().toStdString();

  EXPECT_EQ(stockCapa("A", "DEF"), 12);
  EXPECT_EQ(stockCapa("A", "L2"), 7.5);
  EXPECT_EQ(stockCapa("B", "DEF"), 0.5);
  EXPECT_EQ(stockCapa("C", "DEF"), 83);  // not counted, untouched
  // 12 + 7.5 + 0.5 counted against 10 + 3 + 5 on the books; the joined line brings its book
  // quantity of 3 once, not twice.
  EXPECT_EQ(e.TotalCantidadFisica, m("20"));
  EXPECT_EQ(e.TotalCantidadInventario, m("18"));
  EXPECT_EQ(e.TotalCostoFisico, m("40.5"));     // 24 + 15 + 1.5
  EXPECT_EQ(e.TotalCostoInventario, m("41"));   // 20 + 6 + 15

  QSqlQuery q(db());
  // Sorted by item and lot so the rows line up with the expected table on every engine. Cant holds
  // the counted quantity: 12 for lot DEF, not the difference of 2.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem, ItemCapaCodigo, Cant FROM MovimientoInventario_A WHERE "
                                    "idAjuste = %1 ORDER BY idItem, ItemCapaCodigo")
                         .arg(e.idDocumento)));
  const struct {
    const char* item;
    const char* capa;
    double cant;
  } esperados[] = {{"A", "DEF", 12}, {"A", "L2", 7.5}, {"B", "DEF", 0.5}};
  for (const auto& x : esperados) {
    SCOPED_TRACE(x.capa);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(x.item));
    EXPECT_EQ(q.value(1).toString(), QString::fromLatin1(x.capa));
    EXPECT_EQ(q.value(2).toDouble(), x.cant);
  }
  // A fourth row would mean the second count of L2 had been posted apart from its line.
  EXPECT_FALSE(q.next());
  // The lines in memory are as they were.
  EXPECT_EQ(r.Renglones(), 3);
  EXPECT_EQ(r.Linea(1).ItemCapaCodigo, QStringLiteral("DEF"));
}

// An empty collection is refused with a reason, and neither the tables in the snapshot nor the
// header's document number change.
TEST_P(PosteoColeccionAjuste, SinRenglonesNadaSeEscribe) {
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  const QString antes = foto();
  EncabezadoConteo e = encabezado();
  PosteoConteo p = posteo(db_);
  EXPECT_FALSE(r.Postear(p, e));
  EXPECT_EQ(p.Motivo(), QStringLiteral("Esta operación no tiene renglones"));
  EXPECT_EQ(foto(), antes);
  EXPECT_EQ(e.idDocumento, 0);
}

// Item C comes before A and lot L2 before DEF, so neither a sort by item nor one by lot would give
// the expected order; loading has to follow the order of the lines as posted.
TEST_P(PosteoColeccionAjuste, UnAjustePosteadoSeCargaEnElOrdenDeSusRenglones) {
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("3"), QStringLiteral("L2"));
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  const LineaAjuste lineas[] = {LineaA("C", "80", "83", "1"), LineaA("A", "4.5", "3", "2", "L2"),
                                LineaA("A", "9", "10", "2")};
  for (const LineaAjuste& l : lineas) {
    // Declared inside the loop so each Agregar starts with merging allowed; the three lines differ
    // in item or lot, so none merges.
    bool condensar = true;
    ASSERT_GT(r.Agregar(l, condensar), 0);
  }
  EncabezadoConteo e = encabezado();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(r.Postear(p, e)) << p.Motivo().toStdString();

  clsRenglonAjuste cargado;
  bool condensar = false;
  // A line already in the collection shows that loading replaces the contents: three lines are
  // expected, not four.
  cargado.Agregar(LineaA("X", "1"), condensar);
  ASSERT_TRUE(cargado.CargarRenglones(db_, e.idDocumento)) << cargado.Motivo().toStdString();
  ASSERT_EQ(cargado.Renglones(), 3);
  // Each cost is the difference times the unit cost: (80 - 83) x 1 = -3, (4.5 - 3) x 2 = 3 and (9
  // - 10) x 2 = -2.
  const struct {
    const char *item, *capa, *actual, *anterior, *diferencia, *costo;
  } esperados[] = {{"C", "DEF", "80", "83", "-3", "-3"},
                   {"A", "L2", "4.5", "3", "1.5", "3"},
                   {"A", "DEF", "9", "10", "-1", "-2"}};
  for (qint32 n = 1; n <= 3; ++n) {
    const auto& x = esperados[n - 1];
    SCOPED_TRACE(n);
    const LineaAjuste& l = cargado.Linea(n);
    EXPECT_EQ(l.idItem, QString::fromLatin1(x.item));
    EXPECT_EQ(l.ItemCapaCodigo, QString::fromLatin1(x.capa));
    // The posted lines said ARTÍCULO, so this text does not come from them.
    EXPECT_EQ(l.Descripcion, QStringLiteral("ITEM ") + l.idItem);
    EXPECT_EQ(l.CantidadActual, m(x.actual));
    EXPECT_EQ(l.CantidadAnterior, m(x.anterior));
    EXPECT_EQ(l.Diferencia, m(x.diferencia));
    // The ledger keeps the cost of the difference, not of the count.
    EXPECT_EQ(l.CostoTotal, m(x.costo));
    EXPECT_EQ(l.idDeposito, QStringLiteral("PRINCIPAL"));
    EXPECT_EQ(l.idUnidad, QStringLiteral("UND"));
    // Loaded lines come back unconfirmed, although they were confirmed when posted.
    EXPECT_FALSE(l.Valido);
  }
  // Another adjustment's number loads nothing.
  ASSERT_TRUE(cargado.CargarRenglones(db_, e.idDocumento + 1));
  EXPECT_EQ(cargado.Renglones(), 0);
}

// A line may be posted without a unit. After a successful posting the unit used is written back to
// the line in memory; after a refused one the line keeps its empty unit.
TEST_P(PosteoColeccionAjuste, UnaLineaSinUnidadQuedaConLaPrincipalTrasPostear) {
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  bool condensar = false;
  ASSERT_EQ(r.Agregar(LineaA("B", "6", "5", "3", "DEF", "PRINCIPAL", ""), condensar), 1);
  EncabezadoConteo e = encabezado();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(r.Postear(p, e)) << p.Motivo().toStdString();
  EXPECT_EQ(stock("B"), 6);
  EXPECT_EQ(r.Linea(1).idUnidad, QStringLiteral("UND"));
  // A composite line refused: nothing stays, the lines as they were.
  item(QStringLiteral("K"), 1);
  // Taken after item K is created, so that its creation does not count as a change.
  const QString antes = foto();
  clsRenglonAjuste k;
  condensar = false;
  k.Agregar(LineaA("K", "1", "0", "1", "DEF", "PRINCIPAL", ""), condensar);
  EncabezadoConteo ek = encabezado();
  // Reuses the posting object that has just succeeded; its Motivo must now describe this refusal.
  EXPECT_FALSE(k.Postear(p, ek));
  EXPECT_TRUE(p.Motivo().endsWith(QStringLiteral("Verifique que el Item K no sea un artículo compuesto o servicio")));
  EXPECT_EQ(foto(), antes);
  EXPECT_TRUE(k.Linea(1).idUnidad.isEmpty());
}

// Two stations count a lot never stored: it is created once, and the
// adjustment stored last finds what the first had set.
TEST_P(PosteoColeccionAjuste, DosEstacionesCreanElMismoLoteUnaVez) {
  // Holds both stations until each is ready, so that their postings overlap as closely as
  // possible.
  std::barrier juntos(2);
  // Each station writes only to its own index, and the values are checked after both have
  // finished.
  bool ok[2] = {false, false};
  QString motivo[2];
  EstacionesALaVez(base(), 2, [&](int n, clsDB& otra) {
    clsRenglonAjuste r;
    // No notice is wanted from inside a station's thread.
    r.AvisarCondensado = false;
    bool condensar = true;
    r.Agregar(LineaA("A", n == 0 ? "4" : "6", "0", "2", "L9"), condensar);
    EncabezadoConteo e = encabezado();
    // Posts through the station's own connection, not the fixture's db_, under station number n +
    // 1.
    PosteoConteo p(otra, contexto_, reales::Estacion(n + 1));
    juntos.arrive_and_wait();
    ok[n] = r.Postear(p, e);
    motivo[n] = p.Motivo();
  });
  EXPECT_TRUE(ok[0]) << motivo[0].toStdString();
  EXPECT_TRUE(ok[1]) << motivo[1].toStdString();
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Cantidades WHERE idItem = 'A' AND ItemCapaCodigo = 'L9'")), 1);
  // The highest number marks the adjustment stored last. Either station may win, so the expected
  // values below depend on which one did.
  const int ultimo = cuenta(QStringLiteral("SELECT MAX(idAjuste) FROM AjusteInventario"));
  const bool ganoSegunda =
      valor(QStringLiteral("SELECT Estacion FROM AjusteInventario WHERE idAjuste = %1").arg(ultimo)).toString() ==
      reales::Estacion(2);
  // If station 2 stored last, stock is 6 and its movement shows 4 as the previous quantity,
  // although its line said 0: the posting uses the stock it finds, not the figure the line
  // brought.
  EXPECT_EQ(stockCapa("A", "L9"), ganoSegunda ? 6 : 4);
  EXPECT_EQ(valor(QStringLiteral("SELECT CantAnterior FROM MovimientoInventario_A WHERE idAjuste = %1").arg(ultimo))
                .toDouble(),
            ganoSegunda ? 4 : 6);
  // Sharing one stock row must not cost either station its movement.
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")), 2);
}

// Supplies the engines as parameters; without them the TEST_P bodies above would not run.
VELMORA_EN_CADA_MOTOR(PosteoColeccionAjuste);

}  // namespace
