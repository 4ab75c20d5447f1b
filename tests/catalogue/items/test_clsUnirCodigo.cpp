// Merging one item code into another on both engines: the absorbed item's
// stock joins the surviving item's lot by lot in every inventory, its
// snapshot lines, movements, serials and references follow, its work rows
// go, and it is deleted or stays hidden; a refusal, a No or a failure in the
// middle leaves every table as it was.
#include <gtest/gtest.h>

#include <functional>

#include "PruebaCodigosItem.h"
#include "items/IProgresoUnion.h"
#include "items/clsUnirCodigo.h"

namespace {

class ProgresoAnotado : public IProgresoUnion {
 public:
  void Iniciar(int) override { fases.clear(); }
  void Fase(const QString& t) override { fases << t; }
  void Terminar() override { terminado = true; }
  QStringList fases;
  bool terminado = false;
};

class UnirCodigoPrueba : public PruebaCodigosItem {
 protected:
  void SetUp() override {
    PruebaCodigosItem::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Same warehouse, unit and lot: summed. A lot or a warehouse that only
    // one of them has: moved or kept. Both inventories.
    stock(QStringLiteral("DEF"), QStringLiteral("W1"), QStringLiteral("A"), QStringLiteral("DEF"), 10, 4, 1);
    // Same inventory, warehouse and lot as A's first row, so the two become one row of 10 + 5 =
    // 15.
    stock(QStringLiteral("DEF"), QStringLiteral("W1"), QStringLiteral("B"), QStringLiteral("DEF"), 5, 2, 3);
    stock(QStringLiteral("DEF"), QStringLiteral("W1"), QStringLiteral("B"), QStringLiteral("L2"), 3, 3, 0);
    // Only A has stock in W2, so this row has nothing to be summed with and must stay.
    stock(QStringLiteral("DEF"), QStringLiteral("W2"), QStringLiteral("A"), QStringLiteral("DEF"), 7, 0, 0);
    stock(QStringLiteral("INV2"), QStringLiteral("W1"), QStringLiteral("A"), QStringLiteral("L2"), 4, 1, 0);
    stock(QStringLiteral("INV2"), QStringLiteral("W1"), QStringLiteral("B"), QStringLiteral("L2"), 6, 2, 5);
    // A has no DEF lot in INV2, so this row must change owner rather than be added to another.
    stock(QStringLiteral("INV2"), QStringLiteral("W1"), QStringLiteral("B"), QStringLiteral("DEF"), 2, 0, 0);
    // A bystander in the same inventory, warehouse and lot as the summed rows; it would expose an
    // update that forgot to filter by item.
    stock(QStringLiteral("DEF"), QStringLiteral("W1"), QStringLiteral("OTRO"), QStringLiteral("DEF"), 9, 0, 0);
    instantanea(1, QStringLiteral("W1"), QStringLiteral("A"), 1, 1);
    // Snapshot 1 holds a line for both items, which must become one, while snapshot 2 below holds
    // only B's, which must be carried over.
    instantanea(1, QStringLiteral("W1"), QStringLiteral("B"), 2, 2);
    instantanea(2, QStringLiteral("W1"), QStringLiteral("B"), 5, 0);
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, idItem, Cant) VALUES "
                       "(1, 'DEF', 'B', 5), (2, 'INV2', 'B', 6), (3, 'DEF', 'A', 1)"));
    // The serials name the item in idItemCompuesto instead of idItem, so they need an update of
    // their own.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, idItemCompuesto, Serial) "
                       "VALUES (1, 'B', 'S1'), (2, 'B', 'S2')"));
    sql(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, Cant) "
                       "VALUES ('DEF', 'Z1', 'DEF', 'B', 'UND', 1), ('DEF', 'Z1', 'DEF', 'OTRO', 'UND', 2)"));
    sql(QStringLiteral("INSERT INTO Pos03Botones (idCategoria, idAmbiente, idItem) VALUES (1, 'BAR', 'B'), (2, 'BAR', 'A')"));
  }
  void TearDown() override {
    // The cell-text function is static and outlives a test. One test installs a lambda that refers
    // to its own local list, so it must be removed before another merge can call it.
    clsUnirCodigo::EstablecerTextoCeldas({});
    PruebaCodigosItem::TearDown();
  }

  // Merges the given item into A. The flag handed to the merge starts at false, so a caller sees
  // true only if UnirCodigo() set it.
  bool unir(const QString& absorber, bool* borrado = nullptr, IProgresoUnion* p = nullptr) {
    QString b = absorber;
    bool bo = false;
    const bool r = clsUnirCodigo(db_).UnirCodigo(QStringLiteral("A"), b, bo, p);
    if (borrado) *borrado = bo;
    return r;
  }
};

TEST_P(UnirCodigoPrueba, LasExistenciasSeSumanLotePorLoteEnTodosLosInventariosSinPerderNada) {
  // Counts A and B together. Afterwards A alone must show the same totals, so nothing may be lost
  // or counted twice.
  const auto antes = totales({QStringLiteral("A"), QStringLiteral("B")});
  const auto otro = totales({QStringLiteral("OTRO")});
  // The merge asks for confirmation before it starts, so the answer has to be ready before the
  // call.
  mensajes_.responder(vb::Yes);
  ProgresoAnotado progreso;
  bool borrado = false;
  ASSERT_TRUE(unir(QStringLiteral("B"), &borrado, &progreso));

  EXPECT_EQ(totales({QStringLiteral("A")}), antes);
  EXPECT_EQ(totales({QStringLiteral("OTRO")}), otro);
  // Covers moved rows, deleted work rows and the item card itself: whatever happened to them, no
  // row may still name B.
  for (const char* t : {"Cantidades", "InstantaneasInventario_Detalle", "MovimientoInventario_A", "Items",
                        "ItemsUnidades", "AjusteInventarioTomas", "Pos03Botones"})
    EXPECT_EQ(cuantos(QStringLiteral("%1 WHERE idItem = 'B'").arg(QLatin1String(t))), 0) << t;
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Seriales_A WHERE idItemCompuesto = 'A'")), 2);
  // B's two movements join the one A already had.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem = 'A'")), 3);
  // Other items' work in progress, of any workstation, stays.
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioTomas WHERE idItem = 'OTRO'")), 1);
  // One row per key: the summed ones hold both, the moved ones kept theirs.
  EXPECT_EQ(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv='DEF' AND idDeposito='W1' AND "
                                 "idItem='A' AND ItemCapaCodigo='DEF'"))
                .toInt(),
            15);
  // In INV2 lot L2, A was set up with 0 as its last figure and B with 5, giving 5.
  EXPECT_EQ(valor(QStringLiteral("SELECT C36 FROM Cantidades WHERE Inv='INV2' AND idItem='A' AND ItemCapaCodigo='L2'"))
                .toInt(),
            5);
  // An empty cell counts as none.
  EXPECT_EQ(valor(QStringLiteral("SELECT C02 FROM Cantidades WHERE Inv='INV2' AND idItem='A' AND "
                                 "ItemCapaCodigo='L2'"))
                .toInt(),
            0);
  // The summed rows' text named the old figures; a moved row's still fits.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Descripcion FROM Cantidades WHERE Inv='DEF' AND idDeposito='W1' AND "
                                   "idItem='A' AND ItemCapaCodigo='DEF'"))
                  .isNull());
  // Lot L2 in DEF came from B alone, so its figures did not change and its text is kept.
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Cantidades WHERE Inv='DEF' AND idItem='A' AND "
                                 "ItemCapaCodigo='L2'"))
                .toString(),
            QStringLiteral("TEXTO B"));
  // This includes A's W2 row, whose quantity the merge did not alter.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem='A' AND EnviadoVWeb <> 0")), 0);
  // OTRO keeps its flag at 1, so the reset is limited to the surviving item.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem='OTRO' AND EnviadoVWeb = 1")), 1);

  EXPECT_TRUE(borrado);
  EXPECT_EQ(seguridad_.eventos, QStringList{QStringLiteral("39|FUSI|Item B fue absorbido por A|A")});
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La operación se realizó exitosamente"));
  EXPECT_TRUE(progreso.terminado);
  // Only the first and last phases are fixed by position. The deletion of B is merely required to
  // appear, which leaves the phases between free to change.
  EXPECT_EQ(progreso.fases.first(), QStringLiteral("Iniciando Transacción"));
  EXPECT_EQ(progreso.fases.last(), QStringLiteral("Finalizando Transacción"));
  EXPECT_TRUE(progreso.fases.contains(QStringLiteral("Eliminando Item B")));
}

// The callback must run once for each pair of inventory and lot, not once per row. A ends with
// five stock rows but only four calls are expected, because W1 and W2 share lot DEF in inventory
// DEF.
TEST_P(UnirCodigoPrueba, LosTextosDeCeldasSeRehacenPorInventarioYLote) {
  QStringList llamadas;
  clsUnirCodigo::EstablecerTextoCeldas([&llamadas](clsDB&, const QString& inv, const QString& lote, const QString& i) {
    llamadas << inv + QLatin1Char('|') + lote + QLatin1Char('|') + i;
    return true;
  });
  mensajes_.responder(vb::Yes);
  ASSERT_TRUE(unir(QStringLiteral("B")));
  // Sorted because the order of the calls is not part of what is checked; a repeated call would
  // still make the lists differ.
  llamadas.sort();
  EXPECT_EQ(llamadas, (QStringList{QStringLiteral("DEF|DEF|A"), QStringLiteral("DEF|L2|A"),
                                   QStringLiteral("INV2|DEF|A"), QStringLiteral("INV2|L2|A")}));
}

TEST_P(UnirCodigoPrueba, UnItemQueOtrosRegistrosNombranQuedaOcultoYLaUnionSeGuarda) {
  // The foreign key has no cascade, and the merge does not re-point this table, so the engine
  // refuses to delete B while the row exists.
  sql(QStringLiteral("CREATE TABLE Referencias (idItem %1 NOT NULL, FOREIGN KEY (idItem) REFERENCES Items (idItem))").arg(tipoCodigo()));
  sql(QStringLiteral("INSERT INTO Referencias VALUES ('B')"));
  mensajes_.responder(vb::Yes);
  bool borrado = true;
  ASSERT_TRUE(unir(QStringLiteral("B"), &borrado));
  // Keeping the card is not a failure: the call returns true and only this flag tells the caller
  // that B still exists.
  EXPECT_FALSE(borrado);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem = 'B' AND Oculto = 1")), 1);
  // The refused deletion must not undo the rest of the merge, so B's stock has still moved to A.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem = 'B'")), 0);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("La operación se realizó exitosamente, el Item B quedó oculto en la base de datos"));
}

TEST_P(UnirCodigoPrueba, UnFalloEnMedioLoDejaTodoComoEstaba) {
  // The last re-pointed table refuses: a row of A is already there.
  sql(QStringLiteral("CREATE TABLE gaaServiciosInmuebles (idItem %1 NOT NULL PRIMARY KEY)").arg(tipoCodigo()));
  // Turning B into A here would repeat the primary key, so the update fails after earlier tables
  // have already been changed.
  sql(QStringLiteral("INSERT INTO gaaServiciosInmuebles VALUES ('A'), ('B')"));
  const QStringList antes = todo();
  mensajes_.responder(vb::Yes);
  bool borrado = true;
  EXPECT_FALSE(unir(QStringLiteral("B"), &borrado));
  EXPECT_FALSE(borrado);
  // The listing was taken after the extra table was filled, so equality means the earlier updates
  // were rolled back as well.
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // The merge event must not outlive the rolled back work it describes.
  EXPECT_TRUE(seguridad_.eventos.isEmpty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se pudo completar la transacción"));
}

TEST_P(UnirCodigoPrueba, UnNoOUnItemSinElegirNoCambianNada) {
  const QStringList antes = todo();
  mensajes_.responder(vb::No);
  EXPECT_FALSE(unir(QStringLiteral("B")));
  // The title names the absorbed item first and the survivor second; swapping them would ask the
  // user to confirm the opposite merge.
  EXPECT_EQ(mensajes_.preguntas().front().titulo, QStringLiteral("El Item B sera absorbido por el Item A"));
  // Without a touch search window nothing can be chosen.
  mensajes_.limpiar();
  EXPECT_FALSE(unir(QString()));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se pudo completar la transacción"));
  EXPECT_EQ(todo(), antes);
  // A card without a code says nothing at all.
  mensajes_.limpiar();
  QString b = QStringLiteral("B");
  bool borrado = false;
  // Called directly because unir() always passes A as the surviving item.
  EXPECT_FALSE(clsUnirCodigo(db_).UnirCodigo(QString(), b, borrado));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(UnirCodigoPrueba, LasUnionesQueNoProcedenSeRechazanConSuMotivo) {
  // The message lists a whole group of attributes, not just the one that differs. Changing only
  // Inventariar on B yields four lines, and changing only the scale setting yields two.
  const QString dif = QStringLiteral("El Item A y el Item B tienen características diferentes. Favor asegurese que "
                                     "coincidan los siguientes atributos: \r\n\r\n");
  struct Caso {
    const char* nombre;
    QString absorber;
    std::function<void()> preparar;
    QString motivo;
  };
  const QString c = tipoCodigo();
  // The unit check wants exactly one unit per item: an item with two and an item with none get the
  // same message. Most cases spoil a single attribute, so the reason given can be tied to it.
  const std::vector<Caso> casos{
      {"mismo codigo", QStringLiteral("a"), [] {}, QStringLiteral("Los códigos de Item son iguales")},
      {"componente", QStringLiteral("B"),
       [&] {
         sql(QStringLiteral("CREATE TABLE ItemCompuestoDetalle (idItem %1 NOT NULL, idRenglon %1 NOT NULL)").arg(c));
         sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle VALUES ('OTRO', 'B')"));
       },
       QStringLiteral("El Item B aparece como parte de un item compuesto")},
      {"varias unidades", QStringLiteral("B"), [&] { unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false); },
       QStringLiteral("El Item A tiene multiples unidades registradas")},
      {"absorbido sin unidad", QStringLiteral("B"),
       [&] { sql(QStringLiteral("DELETE FROM ItemsUnidades WHERE idItem = 'B'")); },
       QStringLiteral("El Item B tiene multiples unidades registradas")},
      {"oculto", QStringLiteral("B"), [&] { sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = 'A'")); },
       QStringLiteral("Para poder fusionarse, el Item A debe ser del tipo artículo y no debe estar oculto")},
      {"servicio", QStringLiteral("B"), [&] { sql(QStringLiteral("UPDATE Items SET TipoItem = 2 WHERE idItem = 'A'")); },
       QStringLiteral("Para poder fusionarse, el Item A debe ser del tipo artículo y no debe estar oculto")},
      {"inventariar", QStringLiteral("B"),
       [&] { sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'B'")); },
       dif + QStringLiteral("Serializados o no serializados.\r\nCampo Inventariar.\r\nCampo Item Nacional o "
                            "Importado\r\nCampo Patrones/Tallas")},
      {"balanza", QStringLiteral("B"),
       [&] { sql(QStringLiteral("UPDATE ItemsUnidades SET UtilizaBalanzaVenta = 1 WHERE idItem = 'B'")); },
       dif + QStringLiteral("Utiliza Balanza.\r\nUnidad de Presentación.")},
      {"departamento con seriales", QStringLiteral("B"),
       [&] {
         // Both items are changed so that they still agree on serials, which leaves the department
         // as the only difference.
         sql(QStringLiteral("UPDATE Items SET RequiereSeriales = 1 WHERE idItem IN ('A', 'B')"));
         sql(QStringLiteral("UPDATE Items SET idDepartamento = 'ROPA' WHERE idItem = 'B'"));
       },
       QStringLiteral("Los Items A y B deben pertenecer al mismo departamento")},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Each case starts from the fixture: undo what the previous one set.
    sql(QStringLiteral("UPDATE Items SET Oculto = 0, TipoItem = 0, Inventariar = 1, RequiereSeriales = 0, "
                       "idDepartamento = 'DEF'"));
    sql(QStringLiteral("UPDATE ItemsUnidades SET UtilizaBalanzaVenta = 0"));
    sql(QStringLiteral("DELETE FROM ItemsUnidades WHERE idUnidad = 'CAJA'"));
    // The case that deletes B's only unit would otherwise make the following cases stop at the
    // unit check.
    if (cuantos(QStringLiteral("ItemsUnidades WHERE idItem = 'B'")) == 0) unidad(QStringLiteral("B"), QStringLiteral("UND"), true);
    if (db_.ExisteTabla(QStringLiteral("ItemCompuestoDetalle"))) sql(QStringLiteral("DROP TABLE ItemCompuestoDetalle"));
    k.preparar();
    // Taken after the preparation, so only what the refused merge itself might write can make the
    // listings differ.
    const QStringList antes = todo();
    mensajes_.limpiar();
    EXPECT_FALSE(unir(k.absorber));
    // Fatal because the lines below index both messages. Exactly two also means that the
    // confirmation was not asked: the reason comes first, then the general failure notice.
    ASSERT_EQ(mensajes_.preguntas().size(), 2u);
    EXPECT_EQ(mensajes_.preguntas()[0].texto, k.motivo);
    EXPECT_EQ(mensajes_.preguntas()[0].titulo, QStringLiteral("No se puede fusionar Items"));
    EXPECT_EQ(mensajes_.preguntas()[1].texto, QStringLiteral("No se pudo completar la transacción"));
    EXPECT_EQ(todo(), antes);
  }
}

// Instantiates the suite, so that the cases above run on the engines under test.
VELMORA_EN_CADA_MOTOR(UnirCodigoPrueba);

}  // namespace
