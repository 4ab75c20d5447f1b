// The inventory listings (2, 35, 100, 128) in both shapes and as a count
// sheet: stock rows of the report's inventory (every inventory with an
// empty scope), serial rows by the row's warehouse, unit and layer, summed
// stock per item and unit, suppliers, committed stock of sales not yet
// realised, costs only with right 336, a user's fixed warehouses. On each
// engine.
#include <functional>

#include "PruebaInventario.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaListadoInventario.h"

namespace inventario_prueba {
namespace {

// Drives the inventory listing branch against a small fixed stock and compares the returned rows,
// in order, with rows worked out by hand. SetUp seeds the items, costs, stock and suppliers that
// the expected values come from. Each case then fills the shared filter through a callback, and
// Correr runs the branch and renders the chosen columns as text. The filter stays in the fixture
// afterwards, so a test can compare the run's description with it. Some callbacks also change the
// database, so those loops restore the seeded values before each case.
class ListadoInventario : public PruebaInventario {
 protected:
  // The base SetUp can skip or fail, and a fatal assertion there returns only from that function.
  // The check after it keeps the seeding from running on a fixture that was not completed.
  void SetUp() override {
    PruebaInventario::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    sql("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'D3', 'Tercero')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P7', 'SIETE'), ('P8', 'OCHO'), ('P9', 'NUEVE')");
    // Each item stands for one rule: A1 requires serials, A2 is exempt, A3 is hidden and must not
    // appear although it has stock, and A4 has costs but gets no stock row. A4 is therefore the
    // source of the rows with a NULL warehouse and quantity.
    Item(QStringLiteral("A1"), QStringLiteral("RequiereSeriales"), QStringLiteral("1"));
    Item(QStringLiteral("A2"), QStringLiteral("Exento"), QStringLiteral("1"));
    Item(QStringLiteral("A3"), QStringLiteral("Oculto"), QStringLiteral("1"));
    Item(QStringLiteral("A4"));
    // Inventory, item, current and average cost, maximum, minimum 1 and 2.
    const char* unidades[][7] = {{"DEF", "A1", "10", "8", "5", "3", "1"},  {"DEF", "A2", "4", "5", "10", "5", "2"},
                                 {"DEF", "A3", "1", "1", "0", "0", "0"},   {"DEF", "A4", "2", "2", "0", "0", "0"},
                                 {"INV2", "A1", "20", "20", "0", "0", "0"}};
    for (const auto& u : unidades)
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual, CostoPromedio, "
                         "ExistenciaMaxima, ExistenciaMinima, ExistenciaMinima2) VALUES ('%1', '%2', 'DEF', %3, %4, "
                         "%5, %6, %7)")
              .arg(QLatin1String(u[0]), QLatin1String(u[1]), QLatin1String(u[2]), QLatin1String(u[3]),
                   QLatin1String(u[4]), QLatin1String(u[5]), QLatin1String(u[6])));
    // A1 in three warehouses (2, 0 and 5, and 1 more of layer L2 in D3).
    const char* existencias[][5] = {{"DEF", "DEF", "A1", "DEF", "2"}, {"DEF", "D2", "A1", "DEF", "0"},
                                    {"DEF", "D3", "A1", "DEF", "5"},  {"DEF", "D3", "A1", "L2", "1"},
                                    {"DEF", "DEF", "A2", "DEF", "3"}, {"DEF", "DEF", "A3", "DEF", "1"},
                                    {"INV2", "D2", "A1", "DEF", "8"}};
    // The fifth value is used twice, as the quantity and inside the description, so a row with
    // stock 2 carries 'T:2'. The listings by warehouse return that text as cpoDESGLOSEPATRONES,
    // which tells apart the two D3 rows of A1.
    for (const auto& e : existencias)
      sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                         "Descripcion) VALUES ('%1', '%2', '%3', 'DEF', '%4', %5, 'T:%5')")
              .arg(QLatin1String(e[0]), QLatin1String(e[1]), QLatin1String(e[2]), QLatin1String(e[3]),
                   QLatin1String(e[4])));
    // A1 has two suppliers, A2 one and A4 none, which covers an item repeated per supplier and an
    // item without any. The supplier costs 9, 11 and 4 belong to these rows and are separate from
    // the item costs above.
    sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia, CostoActual, UltimaEntrada) "
        "VALUES ('DEF', 'A1', 'DEF', 'P7', 'R1', 9, 3), ('DEF', 'A1', 'DEF', 'P8', 'R2', 11, NULL), ('DEF', 'A2', "
        "'DEF', 'P9', NULL, 4, NULL)");
  }

  // A movement line; layer and sale are SQL (NULL or a literal).
  void Linea(int id, int tipo, const char* item, const char* deposito, const char* capa, const char* cant,
             const char* venta = "NULL", bool anulado = false, bool quitado = false, bool valido = true) {
    // Item and warehouse are quoted by the template, but layer and sale go in bare, so a literal
    // layer must bring its own quotes, as in "'L2'". The flags are bound in column order (Valido,
    // Anulado, Quitado), which differs from the order of the parameters.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, idItem, idDeposito, "
                       "idUnidad, ItemCapaCodigo, Cant, idVenta, Valido, Anulado, Quitado) VALUES (%1, 'DEF', %2, "
                       "'%3', '%4', 'DEF', %5, %6, %7, %8, %9, %10)")
            .arg(id)
            .arg(tipo)
            .arg(QLatin1String(item), QLatin1String(deposito), QLatin1String(capa), QLatin1String(cant),
                 QLatin1String(venta))
            .arg(valido ? 1 : 0)
            .arg(anulado ? 1 : 0)
            .arg(quitado ? 1 : 0));
  }
  // The warehouse given here is the serial's current one and may differ from the warehouse of its
  // movement line. The item is fixed to A1, so the line passed in should be a line of A1.
  void Serial(int linea, const char* serial, const char* deposito) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, "
                       "DepositoActual, idItemCompuesto) VALUES ('DEF', %1, '%2', '%3', 'A1')")
            .arg(linea)
            .arg(QLatin1String(serial), QLatin1String(deposito)));
  }

  std::unique_ptr<ContextoCorridaReporte> Corrida(int n, bool sinAlcance = false) {
    return Contexto(n, 0, sinAlcance);
  }
  // One run of report n with the filter given; its rows of those columns.
  QStringList Correr(int n, const std::function<void(FiltroItems&)>& elegir, const QStringList& columnas,
                     bool sinAlcance = false, bool costos = true, QString* descriptor = nullptr) {
    // Starting from a fresh filter keeps one case's choices out of the next. The callback runs
    // before the context is made and the report prepared, so any SQL it executes is already in
    // effect for the query.
    filtro = FiltroItems{};
    if (elegir) elegir(filtro);
    app.Conceder(336, costos);
    clsZelReportes reportes(conector);
    auto ctx = Corrida(n, sinAlcance);
    // These are EXPECT checks because ASSERT macros need a function returning void. After a
    // failure the run goes on to Filas, so a refused report can also show up as a row mismatch.
    EXPECT_TRUE(Admite(rama, *ctx));
    EXPECT_TRUE(rama.Preparar(reportes, *ctx)) << ctx->Motivo.toStdString();
    if (descriptor) *descriptor = ctx->DescripcionFiltro;
    return Filas(*ctx, columnas);
  }
  // The text is passed on unchanged, quotes included, which lets the cases with a quote in the
  // code check that it is compared as plain text.
  static FiltroItems::Eleccion Elegida(const char* texto) { return {1, QString::fromLatin1(texto)}; }
  RamaListadoInventario rama;
};

// The order of these columns is the order of the values in every F({...}) row of the by-warehouse
// test, so both must change together. cpoCOSTOACTUAL and cpoCOSTOACTUALPROM are quantity times
// cost, while cpoCOSTOUNITARIO and cpoCOSTOPROMEDIO are the cost of one unit.
const QStringList kPorDeposito{"cpoidDEPOSITO",  "cpoCODIGOITEM",      "cpoUNIDAD",
                               "cpoCANTIDAD",    "cpoCOSTOACTUAL",     "cpoCOSTOACTUALPROM",
                               "cpoCOSTOUNITARIO", "cpoCOSTOPROMEDIO", "cpoDESGLOSEPATRONES"};
// The summed shape is compared without the warehouse and the stock row's description, since one
// row here can gather several warehouses and layers.
const QStringList kSumado{"cpoCODIGOITEM",    "cpoUNIDAD",       "cpoCANTIDAD", "cpoCOSTOACTUAL", "cpoCOSTOACTUALPROM",
                          "cpoCOSTOUNITARIO", "cpoCOSTOPROMEDIO"};

// Builds an expected row in the joined form the results are compared in. The word NULL stands for
// a null value and differs from an empty string, which is what the count sheet expects for the
// description.
QString F(std::initializer_list<const char*> valores) {
  QStringList r;
  for (const char* v : valores) r << QString::fromUtf8(v);
  return r.join(u'|');
}

// ---------------------------------------------------------------- by warehouse

TEST_P(ListadoInventario, PorDeposito) {
  // A4 has no stock row, so its quantity and extended costs are NULL, yet its unit costs still
  // come from ItemsUnidadesInv.
  const QString a4 = F({"NULL", "A4", "DEF", "NULL", "NULL", "NULL", "2", "2", "NULL"});
  // A stock row of zero is not the same as a missing one: D2 gives 0 and extended costs of 0,
  // where A4 gives NULL.
  const QString d2 = F({"D2", "A1", "DEF", "0", "0", "0", "10", "8", "T:0"});
  // Five units at a current cost of 10 and an average of 8 give 50 and 40. Layer L2 of the same
  // warehouse stays a row of its own, with 1 unit giving 10 and 8.
  const QString d3 = F({"D3", "A1", "DEF", "5", "50", "40", "10", "8", "T:5"});
  const QString d3l2 = F({"D3", "A1", "DEF", "1", "10", "8", "10", "8", "T:1"});
  const QString def1 = F({"DEF", "A1", "DEF", "2", "20", "16", "10", "8", "T:2"});
  const QString def2 = F({"DEF", "A2", "DEF", "3", "12", "15", "4", "5", "T:3"});
  struct Caso {
    const char* que;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
    bool sinAlcance = false;
    bool costos = true;
  };
  // Turns on grouping by warehouse and then applies the case's own choices, if it has some. The
  // inner lambda captures mas by value because it is stored in the case table and called after
  // agrupar has returned.
  const auto agrupar = [](std::function<void(FiltroItems&)> mas = {}) {
    return [mas](FiltroItems& f) {
      f.agruparPorDepositos = true;
      if (mas) mas(f);
    };
  };
  // The stock cases compare each row by itself. With maximum 5 and minimums 3 and 1 for A1, D3
  // with 5 reaches the maximum, and the rows with 0, 1 and 2 are at or below the first minimum.
  // Between both minimums only 2 remains, because 1 equals the second minimum and is left out. A4
  // has a NULL quantity and matches none of the four. Ordering by stock works inside each
  // warehouse: in D3 the row with 1 comes before the row with 5, yet D3 still precedes DEF.
  const Caso casos[] = {
      {"everything but the hidden item", agrupar(), {a4, d2, d3, d3l2, def1, def2}},
      {"no costs without right 336",
       agrupar(),
       {F({"NULL", "A4", "DEF", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}),
        F({"D2", "A1", "DEF", "0", "NULL", "NULL", "NULL", "NULL", "T:0"}),
        F({"D3", "A1", "DEF", "5", "NULL", "NULL", "NULL", "NULL", "T:5"}),
        F({"D3", "A1", "DEF", "1", "NULL", "NULL", "NULL", "NULL", "T:1"}),
        F({"DEF", "A1", "DEF", "2", "NULL", "NULL", "NULL", "NULL", "T:2"}),
        F({"DEF", "A2", "DEF", "3", "NULL", "NULL", "NULL", "NULL", "T:3"})},
       false,
       false},
      {"count sheet: an empty box and unit costs",
       agrupar([](FiltroItems& f) { f.mostrarCantidad = false; }),
       {F({"NULL", "A4", "DEF", "[        ]", "2", "2", "2", "2", ""}),
        F({"D2", "A1", "DEF", "[        ]", "10", "8", "10", "8", ""}),
        F({"D3", "A1", "DEF", "[        ]", "10", "8", "10", "8", ""}),
        F({"D3", "A1", "DEF", "[        ]", "10", "8", "10", "8", ""}),
        F({"DEF", "A1", "DEF", "[        ]", "10", "8", "10", "8", ""}),
        F({"DEF", "A2", "DEF", "[        ]", "4", "5", "4", "5", ""})}},
      {"without zero stock nor missing rows", agrupar([](FiltroItems& f) { f.incluirCantidadCero = false; }),
       {d3, d3l2, def1, def2}},
      {"every inventory",
       agrupar(),
       {a4, d2, F({"D2", "A1", "DEF", "8", "160", "160", "20", "20", "T:8"}), d3, d3l2, def1, def2},
       true},
      {"one warehouse", agrupar([](FiltroItems& f) { f.deposito = Elegida("D3"); }), {d3, d3l2}},
      {"exempt items", agrupar([](FiltroItems& f) { f.soloExento = true; }), {def2}},
      {"a class", agrupar([](FiltroItems& f) { f.clase = Elegida("DEF"); }), {a4, d2, d3, d3l2, def1, def2}},
      {"a department no item is in", agrupar([](FiltroItems& f) { f.departamento = Elegida("NADA"); }), {}},
      {"a brand that reads as a condition", agrupar([](FiltroItems& f) { f.marca = Elegida("DEF' OR '1'='1"); }),
       {}},
      {"a supplier's items of the inventory", agrupar([](FiltroItems& f) { f.proveedor = Elegida("P9"); }), {def2}},
      {"at or above the maximum", agrupar([](FiltroItems& f) { f.existencia = 1; }), {d3}},
      {"at or below the minimum", agrupar([](FiltroItems& f) { f.existencia = 2; }), {d2, d3l2, def1, def2}},
      {"at or below the second minimum", agrupar([](FiltroItems& f) { f.existencia = 3; }), {d2, d3l2}},
      {"between both minimums", agrupar([](FiltroItems& f) { f.existencia = 4; }), {def1, def2}},
      {"not inventoried",
       agrupar([this](FiltroItems& f) {
         // The change is made inside the callback so that it applies to this case only; the update
         // at the top of the loop undoes it before the next one.
         sql("UPDATE Items SET Inventariar = 0 WHERE idItem = 'A2'");
         f.inventariar = 2;
       }),
       {def2}},
      {"active items",
       agrupar([this](FiltroItems& f) {
         sql("UPDATE Items SET Activo = 0 WHERE idItem = 'A1'");
         f.soloActivos = true;
       }),
       {a4, def2}},
      {"a code range",
       agrupar([](FiltroItems& f) {
         // No end code is set, so the range runs from A2 upwards. It leaves A2 and A4, since A3 is
         // hidden.
         f.desde = QStringLiteral("A2");
         f.desdeEsPrimero = false;
       }),
       {a4, def2}},
      {"ordered by stock", agrupar([](FiltroItems& f) { f.ordenar = 3; }), {a4, d2, d3l2, d3, def1, def2}},
      {"ordered by description", agrupar([](FiltroItems& f) { f.ordenar = 4; }), {a4, d2, d3, d3l2, def1, def2}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Restores the flags that two of the cases change. Without it A1 would stay inactive after the
    // active items case, and the later ordering cases would lose its rows.
    sql("UPDATE Items SET Inventariar = 1, Activo = 1");
    QString descriptor;
    EXPECT_EQ(Correr(2, c.elegir, kPorDeposito, c.sinAlcance, c.costos, &descriptor), c.filas);
    // filtro still holds the choices of the run just made, so the description is checked against
    // the same filter and not against a copied text.
    EXPECT_EQ(descriptor, filtro.Descriptor(QStringLiteral("\r\n"), {}));
    EXPECT_EQ(inventarioDepositos, c.sinAlcance ? QString() : QStringLiteral("DEF"));
  }
}

// ---------------------------------------------------------------- summed

TEST_P(ListadoInventario, Sumado) {
  // The sum covers all of A1's rows in DEF: 2 + 0 + 5 + 1 = 8, which gives 80 at the current cost
  // and 64 at the average.
  const QString a1 = F({"A1", "DEF", "8", "80", "64", "10", "8"});
  const QString a2 = F({"A2", "DEF", "3", "12", "15", "4", "5"});
  // With no stock row to add up, the sum stays NULL instead of turning into 0, and so do the
  // extended costs.
  const QString a4 = F({"A4", "DEF", "NULL", "NULL", "NULL", "2", "2"});
  struct Caso {
    const char* que;
    int reporte;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
    bool sinAlcance = false;
    bool costos = true;
  };
  // Here the restrictions act on the total. A1 reaches its maximum of 5 with 8 in all, while A2
  // has 3 against 10. Choosing D3 adds both layers there, 5 + 1 = 6, so the costs are 60 and 48.
  // With every inventory in scope, A1 gives two rows, because DEF and INV2 have costs of their own
  // and their stock is not added together.
  const Caso casos[] = {
      {"one row per item and unit", 2, {}, {a1, a2, a4}},
      {"the costs listing alike", 35, {}, {a1, a2, a4}},
      {"without zero stock: the missing row is left out", 2,
       [](FiltroItems& f) { f.incluirCantidadCero = false; }, {a1, a2}},
      {"zero rows left out before summing", 2,
       [this](FiltroItems& f) {
         // With the D3 default layer at zero, A1 keeps 2 in DEF and 1 in layer L2, so the total is
         // 3 and the costs are 30 and 24.
         sql("UPDATE Cantidades SET Cantidad = 0 WHERE idItem = 'A1' AND idDeposito = 'D3' AND ItemCapaCodigo = 'DEF'");
         f.incluirCantidadCero = false;
       },
       {F({"A1", "DEF", "3", "30", "24", "10", "8"}), a2}},
      {"count sheet", 2, [](FiltroItems& f) { f.mostrarCantidad = false; },
       {F({"A1", "DEF", "[        ]", "10", "8", "10", "8"}), F({"A2", "DEF", "[        ]", "4", "5", "4", "5"}),
        F({"A4", "DEF", "[        ]", "2", "2", "2", "2"})}},
      {"no costs without right 336", 35, {},
       {F({"A1", "DEF", "8", "NULL", "NULL", "NULL", "NULL"}), F({"A2", "DEF", "3", "NULL", "NULL", "NULL", "NULL"}),
        F({"A4", "DEF", "NULL", "NULL", "NULL", "NULL", "NULL"})},
       false, false},
      {"each inventory apart", 2, {}, {a1, F({"A1", "DEF", "8", "160", "160", "20", "20"}), a2, a4}, true},
      {"the stock restriction on the sum", 2, [](FiltroItems& f) { f.existencia = 1; }, {a1}},
      {"one warehouse: items without stock there are left out", 2,
       [](FiltroItems& f) { f.deposito = Elegida("D3"); }, {F({"A1", "DEF", "6", "60", "48", "10", "8"})}},
      {"a user's fixed warehouse, another one chosen", 2,
       [this](FiltroItems& f) {
         // The user is tied to DEF while the filter asks for D3. The fixed warehouse wins, so A1
         // shows the 2 units of DEF and not the 6 of D3, and A2 is still listed.
         sql("DELETE FROM UsuariosDepositos");
         sql("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('PRUEBA', 'DEF', 'DEF')");
         f.deposito = Elegida("D3");
       },
       {F({"A1", "DEF", "2", "20", "16", "10", "8"}), a2}},
      {"serials are not listed summed", 2, [](FiltroItems& f) { f.mostrarSeriales = true; }, {a1, a2, a4}},
      {"ordered by stock", 2, [](FiltroItems& f) { f.ordenar = 3; }, {a4, a2, a1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Puts back the quantity and the absence of fixed warehouses before the callback runs.
    // Otherwise the zeroed row would turn the 8 of the later cases into 3, and the tie to DEF
    // would narrow the cases after it.
    sql("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A1' AND idDeposito = 'D3' AND ItemCapaCodigo = 'DEF'");
    sql("DELETE FROM UsuariosDepositos");
    EXPECT_EQ(Correr(c.reporte, c.elegir, kSumado, c.sinAlcance, c.costos), c.filas);
  }
}

// ---------------------------------------------------------------- serials

TEST_P(ListadoInventario, SerialesPorDepositoUnidadYCapa) {
  Linea(1, 1, "A1", "DEF", "NULL", "3");
  Linea(2, 1, "A1", "D3", "'L2'", "1");
  Linea(3, 1, "A1", "DEF", "NULL", "1", "NULL", true);
  Linea(4, 4, "A1", "DEF", "NULL", "1");
  Serial(1, "S1", "DEF");
  Serial(1, "S2", "DEF");
  // S6 entered with a line of DEF but its current warehouse is D2. It is expected on the D2 row,
  // even though the stock there is 0.
  Serial(1, "S6", "D2");
  Serial(2, "S3", "D3");
  Serial(3, "S4", "DEF");  // an annulled line
  Serial(4, "S5", "DEF");  // a transfer line
  const QStringList columnas{"cpoidDEPOSITO", "cpoCODIGOITEM", "cpoCANTIDAD", "cpoSERIAL"};
  struct Caso {
    const char* que;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
  };
  // The quantity is repeated on each serial's row, so DEF shows 2 for both S1 and S2 and the
  // column can't be added up. A stock row without serials still appears once, with NULL. S4 and S5
  // are absent.
  const QStringList todas{"NULL|A4|NULL|NULL", "D2|A1|0|S6", "D3|A1|5|NULL", "D3|A1|1|S3",
                          "DEF|A1|2|S1",       "DEF|A1|2|S2", "DEF|A2|3|NULL"};
  const Caso casos[] = {
      // S3 is of layer L2: only on that row, never on D3's default layer.
      {"one row per serial of the row's warehouse, unit and layer", {}, todas},
      {"only items that require serials",
       [](FiltroItems& f) { f.soloSerializados = true; },
       {"D2|A1|0|S6", "D3|A1|5|NULL", "D3|A1|1|S3", "DEF|A1|2|S1", "DEF|A1|2|S2"}},
      {"serialised only with nothing else chosen still restricts",
       [](FiltroItems& f) {
         // Leaving out zero stock also drops the D2 row, and S6 with it, although the serial
         // itself exists.
         f.soloSerializados = true;
         f.incluirCantidadCero = false;
       },
       {"D3|A1|5|NULL", "D3|A1|1|S3", "DEF|A1|2|S1", "DEF|A1|2|S2"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Grouping and serials are set before the case's own choices, because serials are listed only
    // by warehouse.
    EXPECT_EQ(Correr(2,
                     [&c](FiltroItems& f) {
                       f.agruparPorDepositos = true;
                       f.mostrarSeriales = true;
                       if (c.elegir) c.elegir(f);
                     },
                     columnas),
              c.filas);
  }

  // The design's warehouse footer and report footer are hidden with serials.
  auto d = DisenoPrueba({{"H_cpoidDEPOSITO", TipoSeccion::GroupHeader, "cpoidDEPOSITO", {}, false},
                         {"Detail", TipoSeccion::Detail, nullptr, {"txtcpoCODIGOITEM"}},
                         {"F_cpoidDEPOSITO", TipoSeccion::GroupFooter, nullptr, {}},
                         {"ReportFooter", TipoSeccion::ReportFooter, nullptr, {}}});
  const struct {
    const char* que;
    bool agrupar, seriales;
    bool cabecera, pie, pieReporte;
  } disenos[] = {{"by warehouse", true, false, true, true, true},
                 {"by warehouse with serials", true, true, true, false, false},
                 {"summed", false, false, false, false, true}};
  for (const auto& x : disenos) {
    SCOPED_TRACE(x.que);
    // All the rows of this table share one design, and Preparar changes its sections. Making them
    // visible again first means that each result comes from this run: the report footer hidden by
    // the serials row must be visible for the summed one.
    for (const char* s : {"H_cpoidDEPOSITO", "F_cpoidDEPOSITO", "ReportFooter"})
      ConsultaListadoReporte::Visible(d.get(), QString::fromLatin1(s), true);
    filtro = FiltroItems{};
    filtro.agruparPorDepositos = x.agrupar;
    filtro.mostrarSeriales = x.seriales;
    auto ctx = Corrida(2);
    // The context receives a plain pointer while d keeps the design. It is set before Preparar,
    // which is the call that shows or hides the sections.
    ctx->Diseno = d.get();
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(d->Propiedad(QStringLiteral("H_cpoidDEPOSITO"), QStringLiteral("Visible")).toBool(), x.cabecera);
    EXPECT_EQ(d->Propiedad(QStringLiteral("F_cpoidDEPOSITO"), QStringLiteral("Visible")).toBool(), x.pie);
    EXPECT_EQ(d->Propiedad(QStringLiteral("ReportFooter"), QStringLiteral("Visible")).toBool(), x.pieReporte);
  }
}

// ---------------------------------------------------------------- suppliers

TEST_P(ListadoInventario, Proveedores) {
  // cpoCOSTOPROVEEDOR is the supplier's own cost, 9 for P7 on A1, and not the item's current cost
  // of 10.
  const QStringList columnas{"cpoPROVEEDOR",        "cpoDESCRIPCIONPROVEEDOR", "cpoCODIGOITEM",
                             "cpoCANTIDAD",         "cpoCOSTOPROVEEDOR",       "cpoPROVEEDORENTRADA",
                             "cpoREFERENCIAPROVEEDOR"};
  struct Caso {
    const char* que;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
    bool costos = true;
  };
  // The stock is the item's total and is not divided among suppliers, so P7 and P8 both show 8 for
  // A1. Without the right to see costs only the supplier's cost turns NULL; the entry and the
  // reference remain.
  const Caso casos[] = {
      {"one row per supplier, an item without one once",
       {},
       {"NULL|NULL|A4|NULL|NULL|NULL|NULL", "P7|SIETE|A1|8|9|3|R1", "P8|OCHO|A1|8|11|NULL|R2",
        "P9|NUEVE|A2|3|4|NULL|NULL"}},
      {"a supplier's rows only", [](FiltroItems& f) { f.proveedor = Elegida("P8"); }, {"P8|OCHO|A1|8|11|NULL|R2"}},
      {"a supplier code with a quote matches literally", [](FiltroItems& f) { f.proveedor = Elegida("P8' OR 'x'='x"); },
       {}},
      {"the supplier's cost needs right 336",
       {},
       {"NULL|NULL|A4|NULL|NULL|NULL|NULL", "P7|SIETE|A1|8|NULL|3|R1", "P8|OCHO|A1|8|NULL|NULL|R2",
        "P9|NUEVE|A2|3|NULL|NULL|NULL"},
       false},
      {"by warehouse, suppliers first",
       [](FiltroItems& f) {
         // Grouping splits the 8 units of A1 into its four stock rows, in the order D2, D3, D3
         // with layer L2, and DEF. The supplier's data repeats on each of them.
         f.agruparPorDepositos = true;
         f.proveedor = Elegida("P7");
       },
       {"P7|SIETE|A1|0|9|3|R1", "P7|SIETE|A1|5|9|3|R1", "P7|SIETE|A1|1|9|3|R1", "P7|SIETE|A1|2|9|3|R1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(Correr(100, c.elegir, columnas, false, c.costos), c.filas);
  }
}

// ---------------------------------------------------------------- committed

TEST_P(ListadoInventario, ExistenciaComprometida) {
  // Only sale 1 is open: not realised and not annulled. The lines tied to sales 2 and 3 must add
  // nothing to the committed stock.
  Venta({.id = 1, .realizada = false, .adelantado = true});
  Venta({.id = 2});
  Venta({.id = 3, .realizada = false, .adelantado = true, .anulada = true});
  // This commits 1.5 of the 2 units in DEF and leaves 0.5 available. The next line commits the
  // single unit of layer L2 in D3 and leaves 0, while the default layer there keeps all 5.
  Linea(11, 2, "A1", "DEF", "NULL", "1.5", "1");
  Linea(12, 2, "A1", "D3", "'L2'", "1", "1");
  Linea(13, 2, "A2", "DEF", "NULL", "1", "1", false, true);  // removed
  Linea(14, 2, "A2", "DEF", "NULL", "1", "2");               // realised
  Linea(15, 2, "A2", "DEF", "NULL", "2", "3");               // annulled sale
  const QStringList columnas{"cpoidDEPOSITO", "cpoCODIGOITEM", "cpoCANTIDAD", "cpoComprometido", "cpoDisponible"};
  struct Caso {
    const char* que;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
    bool sinAlcance = false;
  };
  // A row with nothing committed shows 0, not NULL. A2 keeps its 3 available because each of its
  // three lines is ruled out for a different reason.
  const QStringList sinCero{"D3|A1|5|0|5", "D3|A1|1|1|0", "DEF|A1|2|1.5|0.5", "DEF|A2|3|0|3"};
  const Caso casos[] = {
      {"committed and available per stock row", [](FiltroItems& f) { f.incluirCantidadCero = false; }, sinCero},
      // The dialog locks both boxes: never summed, never a count sheet.
      {"always by warehouse with quantities",
       [](FiltroItems& f) {
         // Grouping and quantities are switched off on purpose, and the result must equal the
         // previous case, which shows that report 128 does not follow these two choices.
         f.incluirCantidadCero = false;
         f.agruparPorDepositos = false;
         f.mostrarCantidad = false;
       },
       sinCero},
      {"zero and missing rows when asked",
       {},
       {"NULL|A4|NULL|0|NULL", "D2|A1|0|0|0", "D3|A1|5|0|5", "D3|A1|1|1|0", "DEF|A1|2|1.5|0.5", "DEF|A2|3|0|3"}},
      {"every inventory",
       [](FiltroItems& f) { f.incluirCantidadCero = false; },
       {"D2|A1|8|0|8", "D3|A1|5|0|5", "D3|A1|1|1|0", "DEF|A1|2|1.5|0.5", "DEF|A2|3|0|3"},
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(Correr(128, c.elegir, columnas, c.sinAlcance), c.filas);
  }
}

// ---------------------------------------------------------------- fixed warehouses

TEST_P(ListadoInventario, DepositosFijosDelUsuario) {
  // The second code is D'X, with the quote doubled for SQL. No stock exists there, so that user's
  // listing must come back empty instead of failing or showing other warehouses.
  sql("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('PRUEBA', 'DEF', 'D3'), ('OTRO', 'DEF', "
      "'D''X')");
  const QStringList columnas{"cpoidDEPOSITO", "cpoCODIGOITEM", "cpoCANTIDAD"};
  struct Caso {
    const char* que;
    const char* usuario;
    const char* vendedor;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
    const char* sufijo;
  };
  const QString sufijo = QStringLiteral("\r\nDepósitos restringidos al usuario ");
  // A null sufijo means that no restriction text is expected. In the last case the same user has a
  // salesperson code, so the tie to D3 does not apply and the chosen D2 is honoured, with its zero
  // row.
  const Caso casos[] = {
      {"only the user's warehouses", "PRUEBA", "", {}, {"D3|A1|5", "D3|A1|1"}, "PRUEBA"},
      {"another warehouse chosen is ignored", "PRUEBA", "",
       [](FiltroItems& f) { f.deposito = Elegida("DEF"); }, {"D3|A1|5", "D3|A1|1"}, "PRUEBA"},
      {"with other filters", "PRUEBA", "", [](FiltroItems& f) { f.existencia = 1; }, {"D3|A1|5"}, "PRUEBA"},
      {"a warehouse code with a quote matches literally", "OTRO", "", {}, {}, "OTRO"},
      {"a user selling as a salesperson is not tied", "PRUEBA", "V1", [](FiltroItems& f) { f.deposito = Elegida("D2"); },
       {"D2|A1|0"}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Both values are set in each case, so the salesperson of one can't carry over into another
    // and lift the restriction there.
    app.usuario = QString::fromLatin1(c.usuario);
    app.vendedor = QString::fromLatin1(c.vendedor);
    QString descriptor;
    EXPECT_EQ(Correr(2,
                     [&c](FiltroItems& f) {
                       f.agruparPorDepositos = true;
                       if (c.elegir) c.elegir(f);
                     },
                     columnas, false, true, &descriptor),
              c.filas);
    // The restriction is told after the filter's own description, and the filter text itself is
    // unchanged. This holds even when the chosen warehouse was ignored, as with DEF in the second
    // case.
    EXPECT_EQ(descriptor, filtro.Descriptor(QStringLiteral("\r\n"), {}) +
                              (c.sufijo ? sufijo + QString::fromLatin1(c.sufijo) : QString()));
  }
}

// ---------------------------------------------------------------- the dialog

TEST_P(ListadoInventario, DialogoPorReporte) {
  const struct {
    int reporte;
    bool seriales;
    bool agruparFijo;
  } casos[] = {{2, true, false}, {35, false, false}, {100, false, false}, {128, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.reporte);
    // Clearing the recorded dialog setup first makes the checks below depend on this report's run
    // and not on values left by the previous one.
    preparacion = {};
    filtro = FiltroItems{};
    auto ctx = Corrida(c.reporte);
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(preparacion.habilitarSeriales, c.seriales);
    // Only report 128 fixes the grouping. The same flag gives the next two checks: its quantity
    // box is disabled, and zero stock starts as an explicit false, while the others leave that
    // start value unset.
    EXPECT_EQ(preparacion.agruparPorDepositosFijo.has_value(), c.agruparFijo);
    EXPECT_EQ(preparacion.habilitarMostrarCantidad, !c.agruparFijo);
    EXPECT_EQ(preparacion.incluirCantidadCeroInicial, c.agruparFijo ? std::optional<bool>(false) : std::nullopt);
    EXPECT_TRUE(preparacion.habilitarInventariar);
    EXPECT_TRUE(preparacion.habilitarSoloExento);
  }

  // Declined: nothing is bound, no reason to tell.
  aceptarDepositos = false;
  for (int n : {2, 35, 100, 128}) {
    SCOPED_TRACE(n);
    auto ctx = Corrida(n);
    // A statement is placed in the context beforehand, so the empty SQL checked below proves that
    // Preparar clears it when the dialog is declined.
    ctx->SQL = QStringLiteral("SELECT 1");
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_TRUE(ctx->Motivo.isEmpty());
  }

  // The listings take no values: a caller's text for a number is refused.
  auto ctx = Corrida(2);
  ctx->Parametros.Codigo(QStringLiteral("idDeposito"), QStringLiteral("1 OR 1=1"));
  EXPECT_FALSE(Admite(rama, *ctx));
  // The branch is chosen by both names: 36 is not one of its reports, and REPORTES_2 under another
  // first name is refused as well.
  EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_36")));
  EXPECT_FALSE(rama.Prepara(QStringLiteral("OTRO"), QStringLiteral("REPORTES_2")));
  EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_128")));
}

// TEST_P bodies run only when their suite is instantiated, so the tests above depend on this line.
VELMORA_EN_CADA_MOTOR(ListadoInventario);

}  // namespace
}  // namespace inventario_prueba
