// The presentations of an item on both engines: tabs, the values of a unit
// in the inventory in use, its stock, and the store of its costs, limits,
// sale multiple and quantity mode.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "items/AlmacenUnidadesItem.h"

namespace {

using U = AlmacenUnidadesItem;

// Each test starts from one item, A, with a single unit DEF whose costs are 10 current and 8
// previous in both the inventory row and the cost layer row. A test saves a change through
// GuardarUnidad and then reads the tables with plain SQL, so the store is checked without relying
// on its own reads.
class UnidadesPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // tested here before any SQL runs against a database that may not be open.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("A"));
    unidad(QStringLiteral("A"), QStringLiteral("DEF"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual, "
                       "CostoAnterior) VALUES ('DEF', 'A', 'DEF', 'DEF', 10, 8)"));
    // This is an UPDATE because the inventory row has to exist already by this point. An UPDATE
    // that matches no row raises no error and would leave the costs unset.
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 10, CostoAnterior = 8, CostoPromedio = 9 "
                       "WHERE idItem = 'A'"));
  }
  // Builds a change that repeats the stored costs, so a test alters just the fields it is about
  // and any other difference in the tables comes from the save.
  U::Cambio cambio(const QString& unidad = QStringLiteral("DEF")) {
    U::Cambio c;
    c.inventario = QStringLiteral("DEF");
    c.idItem = QStringLiteral("A");
    c.idUnidad = unidad;
    c.CostoActual = Monto(10);
    c.CostoAnterior = Monto(8);
    c.CostoPromedio = Monto(9);
    // The cost as it was when the unit was loaded. The save compares it with CostoActual to tell
    // an edited cost from an untouched one, so equal values here mean no cost change.
    c.CostoActualCargado = Monto(10);
    c.MultiploVenta = QStringLiteral("1");
    return c;
  }
  // Gives the two costs as "current/previous", for example "10/8". A failed query or an absent row
  // gives an empty string, which matches none of the expected texts and so fails the comparison.
  QString costos(const QString& tabla) {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT CostoActual, CostoAnterior FROM %1 WHERE idItem='A' AND idUnidad='DEF' AND "
                               "Inv='DEF'")
                    .arg(tabla)) ||
        !q.next())
      return {};
    return Monto::desdeVariant(q.value(0))->toString() + QLatin1Char('/') +
           Monto::desdeVariant(q.value(1))->toString();
  }
};

TEST_P(UnidadesPrueba, ElCostoAnteriorEsElQueDejoDeSerActual) {
  U::Cambio c = cambio();
  // The loaded cost is 10 and the new one 12, so 10 becomes the previous cost and the 8 carried in
  // the change is ignored, giving 12/10 in both tables.
  c.CostoActual = Monto(12);
  ASSERT_TRUE(U(db_).GuardarUnidad(c));
  EXPECT_EQ(costos(QStringLiteral("ItemsUnidadesInv")), QStringLiteral("12/10"));
  EXPECT_EQ(costos(QStringLiteral("ItemsUnidadesInvCapas")), QStringLiteral("12/10"));
  // With the current cost unchanged, the previous cost is the box's.
  c = cambio();
  // The loaded cost has to move to 12 together with the current one. Left at 10 it would read as
  // another cost change, and 10 would be stored as previous in place of the 7 set below.
  c.CostoActual = c.CostoActualCargado = Monto(12);
  c.CostoAnterior = Monto(7);
  ASSERT_TRUE(U(db_).GuardarUnidad(c));
  EXPECT_EQ(costos(QStringLiteral("ItemsUnidadesInvCapas")), QStringLiteral("12/7"));
}

TEST_P(UnidadesPrueba, MultiploYLimites) {
  struct {
    const char* multiplo;
    // A multiple of 0 or 1, an empty text and the comma text "2,6" are stored as null, while "3.4"
    // is cut to 3. The order matters: "2,6" after "5" shows that an old value is cleared, and the
    // last case leaves the 3 that the read at the end expects.
    QVariant esperado;
  } casos[] = {{"0", QVariant()}, {"1", QVariant()}, {"", QVariant()}, {"5", 5}, {"2,6", QVariant()}, {"3.4", 3}};
  for (const auto& k : casos) {
    U::Cambio c = cambio();
    c.MultiploVenta = QString::fromLatin1(k.multiplo);
    c.ExistenciaMaxima = QStringLiteral("20");
    c.ExistenciaMinima = QStringLiteral("");
    // A text that is no number is stored as null, the same as an empty one, and does not make the
    // save fail.
    c.ExistenciaMinima2 = QStringLiteral("x");
    ASSERT_TRUE(U(db_).GuardarUnidad(c)) << k.multiplo;
    const QVariant v = valor(QStringLiteral("SELECT MultiploVenta FROM ItemsUnidades WHERE idItem='A'"));
    // Null and numeric results are brought to the same form as the expected column, so the
    // comparison does not depend on the type each database driver returns.
    EXPECT_EQ(v.isNull() ? QVariant() : QVariant(v.toInt()), k.esperado) << k.multiplo;
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT ExistenciaMaxima FROM ItemsUnidadesInv WHERE idItem='A'")).toInt(), 20);
  EXPECT_TRUE(valor(QStringLiteral("SELECT ExistenciaMinima FROM ItemsUnidadesInv WHERE idItem='A'")).isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT ExistenciaMinima2 FROM ItemsUnidadesInv WHERE idItem='A'")).isNull());
  U::DatosUnidad d;
  // The unit is passed empty. DEF is the item's one unit here, and its values are the ones that
  // must come back.
  ASSERT_TRUE(U(db_).LeerUnidad(QStringLiteral("DEF"), QStringLiteral("A"), QString(), d));
  EXPECT_EQ(d.MultiploVenta.value_or(-1), 3);
  EXPECT_EQ(d.ExistenciaMaxima.value_or(-1), 20);
}

TEST_P(UnidadesPrueba, BalanzaEnLaUnidadDEFNombraLaMedidaYQuitaLaDeLasOtras) {
  U::Cambio c = cambio();
  // Quantity mode 1 on unit DEF makes the save write the measure's name and abbreviation too,
  // although the change sets neither.
  c.ModoCantidad = 1;
  ASSERT_TRUE(U(db_).GuardarUnidad(c));
  EXPECT_EQ(valor(QStringLiteral("SELECT NombreCompletoPrincipal FROM ItemsUnidades WHERE idItem='A'")).toString(),
            QStringLiteral("Kilogramo"));
  EXPECT_EQ(valor(QStringLiteral("SELECT AbreviaturaPrincipal FROM ItemsUnidades WHERE idItem='A'")).toString(),
            QStringLiteral("Kg"));
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
  // The mode of CAJA is set directly in the table so that the next save of DEF has something to
  // reset. Saving DEF in a scale mode must bring it from 3 to 0.
  sql(QStringLiteral("UPDATE ItemsUnidades SET UtilizaBalanzaVenta = 3 WHERE idUnidad = 'CAJA'"));
  ASSERT_TRUE(U(db_).GuardarUnidad(c));
  EXPECT_EQ(valor(QStringLiteral("SELECT UtilizaBalanzaVenta FROM ItemsUnidades WHERE idUnidad='CAJA'")).toInt(), 0);
  QList<U::Presentacion> p;
  ASSERT_TRUE(U(db_).Presentaciones(QStringLiteral("A"), p));
  ASSERT_EQ(p.size(), 2);
  // DEF has to come first even though CAJA precedes it alphabetically, so the list is not in plain
  // code order.
  EXPECT_EQ(p[0].idUnidad, QStringLiteral("DEF"));
  EXPECT_EQ(U::CaptionUnidad(p[0].idUnidad, p[0].NombreCompletoPrincipal), QStringLiteral("DEF (Kilogramo)"));
  // Without a name, DEF falls back to "Por unidad", while another unit such as CAJA shows its bare
  // code with no brackets.
  EXPECT_EQ(U::CaptionUnidad(QStringLiteral("DEF"), QString()), QStringLiteral("DEF (Por unidad)"));
  EXPECT_EQ(U::CaptionUnidad(QStringLiteral("CAJA"), QString()), QStringLiteral("CAJA"));
}

TEST_P(UnidadesPrueba, UnaUnidadSinFilasDelInventarioSeCreaAlGuardar) {
  U::Cambio c = cambio();
  // SetUp stores rows for inventory DEF alone, so this save finds nothing to update in INV2 and
  // has to insert.
  c.inventario = QStringLiteral("INV2");
  c.CostoActual = Monto(3);
  // Nothing was loaded for this inventory, so the loaded cost stays at the default Monto.
  c.CostoActualCargado = Monto();
  ASSERT_TRUE(U(db_).GuardarUnidad(c));
  // The helper receives the table name together with its WHERE clause as one text.
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE Inv='INV2' AND idItem='A' AND CostoActual=3")), 1);
  // The other inventory's values stay.
  EXPECT_EQ(costos(QStringLiteral("ItemsUnidadesInv")), QStringLiteral("10/8"));
}

TEST_P(UnidadesPrueba, LaExistenciaEsDeTodosLosDepositosYLotesDelInventario) {
  // Two warehouses of the inventory hold 2.5 and 1, the second under lot L1, so the stock is 3.5,
  // or 35000 in ten-thousandths. The 100 held in INV2 must stay out of the sum.
  existencia(QStringLiteral("DEF"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "2.5");
  existencia(QStringLiteral("DEF"), QStringLiteral("D2"), QStringLiteral("A"), QStringLiteral("DEF"), "1",
             QStringLiteral("L1"));
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "100");
  U u(db_);
  EXPECT_EQ(u.Existencia(QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("DEF")).value_or(Monto()),
            Monto::desdeDiezmilesimas(35000));
  // A unit with no stock rows yields no value at all, which a caller can tell apart from a stock
  // of zero.
  EXPECT_FALSE(u.Existencia(QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("CAJA")).has_value());
}

TEST(ModoPermitido, SoloLaUnidadDEFDeUnArticuloSimpleTomaFracciones) {
  struct {
    const char* item;
    const char* unidad;
    int modo;
    bool admite;
    int esperado;
    // Tells whether a refused mode must come with a warning. Item A in unit CAJA drops from mode 1
    // to 0 silently, whereas mode 3 with admite false, or mode 1 on item DEF, drops to 0 with a
    // text. Mode 2 passes even with admite false, mode 0 gives no warning, and "def" counts as
    // DEF.
    bool aviso;
  } casos[] = {
      {"A", "DEF", 1, true, 1, false},  {"A", "def", 4, true, 4, false},  {"A", "CAJA", 1, true, 0, false},
      {"A", "DEF", 3, false, 0, true},  {"DEF", "DEF", 1, true, 0, true}, {"A", "DEF", 2, false, 2, false},
      {"A", "DEF", 0, true, 0, false},  {"def", "DEF", 0, true, 0, false},
  };
  for (const auto& c : casos) {
    // Declared inside the loop so that a warning from one case cannot carry over into the next.
    QString aviso;
    EXPECT_EQ(U::ModoPermitido(QString::fromLatin1(c.item), QString::fromLatin1(c.unidad), c.modo, c.admite, &aviso),
              c.esperado)
        << c.item << c.unidad << c.modo;
    EXPECT_EQ(!aviso.isEmpty(), c.aviso) << c.item << c.unidad << c.modo;
  }
}

}  // namespace

// Runs the TEST_P cases above on each engine. ModoPermitido is a plain TEST, needs no database and
// runs once.
VELMORA_EN_CADA_MOTOR(UnidadesPrueba);
