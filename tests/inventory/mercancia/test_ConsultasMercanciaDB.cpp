// Goods lines on each engine: what the collection reads of the item master,
// and a collection handed whole to the goods posting.
#include <gtest/gtest.h>

#include "PruebaMercanciaDB.h"

namespace {

// Checks ConsultasMercanciaDB against real tables, then the path from typed lines to posted rows.
// Both tests run once per engine through the macro at the end. The second builds a
// clsRenglonESInventario on those same queries, adds lines of both directions, turns them into a
// document and posts the collection. It then reads stock and ledger back, so an amount changed
// anywhere between the collection and the tables shows up as a different row.
Monto M(const char* t) { return Mp(t); }

class MercanciaDB : public PruebaMercanciaDB {};

TEST_P(MercanciaDB, LeeClaseLotesComponentesYDescripcion) {
  ConsultasMercanciaDB c(db_, QStringLiteral("DEF"));
  EXPECT_EQ(c.ClaseImpuestoItem(QStringLiteral("B")), 1);
  EXPECT_EQ(c.ClaseImpuestoItem(QStringLiteral("A")), 0);
  EXPECT_EQ(c.ClaseImpuestoItem(QStringLiteral("NOEXISTE")), 0);
  EXPECT_TRUE(c.CapasDepartamento(QStringLiteral("B")).AplicaCapas);
  EXPECT_TRUE(c.CapasDepartamento(QStringLiteral("B")).AplicaCapasPerecedero);
  EXPECT_FALSE(c.CapasDepartamento(QStringLiteral("A")).AplicaCapas);

  const QList<ComponenteMercancia> k = c.Componentes(QStringLiteral("KIT"));
  ASSERT_EQ(k.size(), 2);
  EXPECT_EQ(k[0].idItem, QStringLiteral("A"));
  EXPECT_EQ(k[0].idUnidad, QStringLiteral("UND"));
  EXPECT_EQ(k[1].idItem, QStringLiteral("PIEZA"));
  EXPECT_EQ(k[1].Cant, M("2.5"));
  EXPECT_EQ(k[1].idUnidad, QStringLiteral("CJ"));  // its principal unit
  EXPECT_FALSE(k[1].EsMP);
  // Rows of an item that is not composite are not components.
  EXPECT_TRUE(c.Componentes(QStringLiteral("KIT0")).isEmpty());
  EXPECT_TRUE(c.Componentes(QStringLiteral("A")).isEmpty());

  // The apostrophe has to reach the query as part of the code. The last check in this test relies
  // on the same rule: its quotes are plain text that matches no item.
  EXPECT_EQ(c.DescripcionItem(QStringLiteral("O'BRIEN")), std::optional<QString>(QStringLiteral("ITEM O'BRIEN")));
  // An item that is found answers with a filled optional even when its description is empty; only
  // the absent code below gives none.
  EXPECT_EQ(c.DescripcionItem(QStringLiteral("PIEZA")), std::optional<QString>(QString()));
  EXPECT_FALSE(c.DescripcionItem(QStringLiteral("' OR '1'='1")));
}

// The lines typed go to the posting as they stand: stock by lot, the ledger
// rows with the lines' amounts, the lines of the other direction as the
// companion exit.
TEST_P(MercanciaDB, LaColeccionSePosteaTalComoLaMuestra) {
  auto consultas = std::make_shared<ConsultasMercanciaDB>(db_, QStringLiteral("DEF"));
  clsRenglonESInventario c(impuestoGeneral(), consultas, QStringLiteral("DEF"));
  bool condensar = true;
  DatosLineaMercancia a = linea("A", "2", "10", "1", true, "");
  ASSERT_EQ(c.Agregar(a, condensar), 1);
  DatosLineaMercancia a2 = linea("A", "1", "10", "1", true, "");
  condensar = true;
  ASSERT_EQ(c.Agregar(a2, condensar), 1);
  DatosLineaMercancia b = linea("B", "2", "7.5", "0", true, "L1");
  condensar = true;
  ASSERT_EQ(c.Agregar(b, condensar), 2);
  EXPECT_TRUE(c.Linea(2).AplicaCapas);
  DatosLineaMercancia sale = linea("A", "1", "10", "0", false, "");
  ASSERT_EQ(c.Agregar(sale, condensar), 3);

  DocumentoEntradaSalida encabezado;
  encabezado.EsEntrada = true;
  DocumentoEntradaSalida d = c.DocumentoParaPosteo(encabezado);
  ASSERT_EQ(d.Renglones.size(), 3);
  EXPECT_EQ(d.Inv, QStringLiteral("DEF"));
  // This DEF is the lot code a line typed without a lot receives; the one above is the inventory's
  // code.
  EXPECT_EQ(d.Renglones[0].ItemCapaCodigo, QStringLiteral("DEF"));
  QString error;
  ASSERT_TRUE(postear(db_, c, true, error)) << error.toStdString();

  EXPECT_EQ(stock("A"), 7.0);  // 5 + 3 - 1
  EXPECT_EQ(stock("B", "L1"), 2.0);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, idItem, ItemCapaCodigo, Cant, PrecioUnitario, PrecioTotalNeto, "
                                    "DescuentoTotalNeto, Impuesto, AlicuotaImpuesto, ClaseI FROM "
                                    "MovimientoInventario_A ORDER BY Tipo, idItem")));
  QStringList filas;
  while (q.next()) {
    QStringList f;
    for (int i = 0; i < 10; ++i) {
      const QVariant v = q.value(i);
      // Columns 3 to 8 pass through Monto so that each engine's numeric format ends as the same
      // text. An unreadable value becomes the minimum amount and fails the comparison instead of
      // passing for 0.
      f << (i >= 3 && i <= 8 ? Monto::desdeVariant(v).value_or(Monto::minimo()).toString() : v.toString());
    }
    filas << f.join(QLatin1Char('|'));
  }
  // First row: 3 x 10 = 30, less 3 of discount, leaves 27, and 27 x 0.12 = 3.24.
  EXPECT_EQ(filas, QStringList({QStringLiteral("0|A|DEF|3|10|30|3|3.24|0.12|0"),
                                QStringLiteral("0|B|L1|2|7.5|15|0|0|0|1"),
                                QStringLiteral("1|A|DEF|1|10|10|0|1.2|0.12|0")}));
}

VELMORA_EN_CADA_MOTOR(MercanciaDB);

}  // namespace
