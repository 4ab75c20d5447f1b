// The price listings (36, 52): prices of the report's inventory (every
// inventory with an empty scope) with the items dialog's filters, the tax
// at its exact rate, cost and margin only with right 336, hidden items never
// in the listings; the prices of the menu board's buttons when the touch
// point of sale has buttons. On each engine.
#include <functional>

#include "PruebaListados.h"
#include "querybuilder/RamaListadosPrecios.h"

namespace listados_prueba {
namespace {

// P1 carries the variety: two warehouses, two price lists and two inventories. P2 is exempt and
// has a zero cost, P3 is hidden, and P4 has a price but no stock row. The tests change the shared
// filter, rights, rate and dialog answers between cases, so each loop sets again what its cases
// touch.
class ListadosPrecios : public PruebaListados {
 protected:
  void SetUp() override {
    PruebaListados::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    // VIEJO has the same IndiceClase as IVA and differs by being inactive, so a lookup by class
    // alone would find two rates.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) VALUES ('IVA', 'IVA', 0.16, 0, 1), "
        "('RED', 'RED', 0.08, 1, 1), ('VIEJO', 'VIEJO', 0.12, 0, 0)");
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('MAYOR', 'AL MAYOR')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P9', 'DISTRIBUIDORA')");
    Item(QStringLiteral("P1"));
    // The second and third arguments are column names and their values, paired by position.
    Item(QStringLiteral("P2"), QStringLiteral("ClaseI, Exento"), QStringLiteral("1, 1"));
    Item(QStringLiteral("P3"), QStringLiteral("Oculto"), QStringLiteral("1"));
    Item(QStringLiteral("P4"));
    const struct {
      const char* inv;
      const char* item;
      const char* costo;
    } costos[] = {
        {"DEF", "P1", "80"}, {"DEF", "P2", "0"}, {"DEF", "P3", "4"}, {"DEF", "P4", "4"}, {"INV2", "P1", "100"}};
    // Each cost needs its unit and layer row for the same inventory and item, so both are written
    // from one table.
    for (const auto& c : costos) {
      const QString inv = QLatin1String(c.inv), item = QLatin1String(c.item);
      Costo(inv, item, QLatin1String(c.costo));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) VALUES ('%1', "
                         "'%2', 'DEF', 'DEF')")
              .arg(inv, item));
    }
    // P1 has a different price in each list and inventory (100, 90 and 200), so a join that mixes
    // lists or inventories shows up as a wrong amount.
    precio("DEF", "DEF", "P1", "100");
    precio("DEF", "MAYOR", "P1", "90");
    precio("DEF", "DEF", "P2", "50", true);
    precio("DEF", "DEF", "P3", "10");
    precio("DEF", "DEF", "P4", "10");
    precio("INV2", "DEF", "P1", "200");
    existencia("DEF", "DEF", "P1", "5");
    // A stock row holding zero, unlike P4, which has no row. The first prints warehouse D2 and
    // quantity 0, the second prints NULL for both, and leaving out zero stock must drop the two of
    // them.
    existencia("DEF", "D2", "P1", "0");
    existencia("DEF", "DEF", "P2", "3");
    existencia("DEF", "DEF", "P3", "1");
    existencia("INV2", "D2", "P1", "8");
    sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('DEF', 'P2', 'DEF', 'P9')");
  }
  // The unit and the layer are fixed at DEF, matching the rows SetUp writes for each item. The
  // price goes in unquoted, as a number.
  void precio(const char* inv, const char* lista, const char* item, const char* p, bool exento = false) {
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento) VALUES "
                       "('%1', '%2', '%3', 'DEF', 'DEF', %4, %5)")
            .arg(QLatin1String(inv), QLatin1String(lista), QLatin1String(item), QLatin1String(p),
                 QLatin1String(exento ? "1" : "0")));
  }
  // The quantity is used twice: 5 is stored with the description T:5, the text F36 expects in the
  // breakdown column.
  void existencia(const char* inv, const char* deposito, const char* item, const char* cant) {
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                       "Descripcion) VALUES ('%1', '%2', '%3', 'DEF', 'DEF', %4, 'T:%4')")
            .arg(QLatin1String(inv), QLatin1String(deposito), QLatin1String(item), QLatin1String(cant)));
  }
  // A null list sends no parameter, while an empty one sends it empty; both are tested, since
  // report 36 then lists nothing and report 52 lists them all. The scope and the mode come in the
  // opposite order to Contexto's.
  std::unique_ptr<ContextoCorridaReporte> Corrida(int n, const char* lista, bool sinAlcance = false, qint32 modo = 0) {
    auto c = Contexto(n, modo, sinAlcance);
    if (lista) c->Parametros.Codigo(QStringLiteral("idListaPrecios"), QString::fromLatin1(lista));
    return c;
  }
  // Static so that the cases' lambdas can call it without capturing the fixture.
  static FiltroItems::Eleccion Elegida(const char* texto) { return {1, QString::fromLatin1(texto)}; }
  RamaListadosPrecios rama;
};

// ---------------------------------------------------------------- 36

const QStringList kColumnas36{"cpoidDEPOSITO",  "cpoCODIGOITEM", "cpoUNIDAD",      "cpoCAPA",   "cpoCANTIDAD",
                              "cpoCOSTO",       "cpoPRECIO",     "cpoMASIMPUESTO", "cpoMARGEN", "cpoDESGLOSEPATRONES",
                              "cpoDESCRIPCION", "cpoMARCA",      "cpoDEPARTAMENTO"};

// Unit, layer, brand and department are DEF for all the items. The breakdown follows the quantity:
// "5" gives T:5 and "NULL" stays NULL. The fields must keep the order of kColumnas36.
QString F36(const char* deposito, const char* item, const char* cant, const char* costo, const char* precio,
            const char* masImpuesto, const char* margen) {
  return QStringList{
      QLatin1String(deposito),
      QLatin1String(item),
      "DEF",
      "DEF",
      QLatin1String(cant),
      QLatin1String(costo),
      QLatin1String(precio),
      QLatin1String(masImpuesto),
      QLatin1String(margen),
      QString::fromLatin1(cant) == QLatin1String("NULL") ? QStringLiteral("NULL") : QStringLiteral("T:") + cant,
      QStringLiteral("ARTICULO ") + item,
      "DEF",
      "DEF"}
      .join(u'|');
}

TEST_P(ListadosPrecios, InventarioPreciosPorDeposito) {
  // Price with tax is 10 * 1.16 = 11.6, and the margin is taken over the cost: (10 - 4) / 4 = 1.5.
  // With no stock row the warehouse is null, and such rows are expected ahead of D2 and DEF.
  const QString p4 = F36("NULL", "P4", "NULL", "4", "10", "11.6", "1.5");
  // 100 * 1.16 = 116 and (100 - 80) / 80 = 0.25.
  const QString p1d2 = F36("D2", "P1", "0", "80", "100", "116", "0.25");
  const QString p1 = F36("DEF", "P1", "5", "80", "100", "116", "0.25");
  // An exempt price is its own price with tax; a zero cost has no margin.
  const QString p2 = F36("DEF", "P2", "3", "0", "50", "50", "NULL");
  // A maximum of 4 lies between P1's stock of 0 in D2 and 5 in DEF, so the case above the maximum
  // must find the DEF row alone. The other cases do not filter on it.
  sql("UPDATE ItemsUnidadesInv SET ExistenciaMaxima = 4 WHERE idItem = 'P1'");
  struct Caso {
    const char* que;
    const char* lista;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
    bool sinAlcance = false;
    bool costos = true;
  };
  // The other amounts follow the same sums. List MAYOR has just P1, at 90: 90 * 1.16 = 104.4 and
  // (90 - 80) / 80 = 0.125. In INV2 the cost is 100 and the price 200, giving 232 and a margin of
  // 1. P3 is hidden and appears in none of the cases.
  const Caso casos[] = {
      {"everything of list DEF", "DEF", {}, {p4, p1d2, p1, p2}},
      {"no costs without right 336",
       "DEF",
       {},
       {F36("NULL", "P4", "NULL", "NULL", "10", "11.6", "NULL"), F36("D2", "P1", "0", "NULL", "100", "116", "NULL"),
        F36("DEF", "P1", "5", "NULL", "100", "116", "NULL"), F36("DEF", "P2", "3", "NULL", "50", "50", "NULL")},
       false,
       false},
      {"another list",
       "MAYOR",
       {},
       {F36("D2", "P1", "0", "80", "90", "104.4", "0.125"), F36("DEF", "P1", "5", "80", "90", "104.4", "0.125")}},
      {"an empty list matches no price", "", {}, {}},
      {"no list given", nullptr, {}, {}},
      {"every inventory", "DEF", {}, {p4, p1d2, F36("D2", "P1", "8", "100", "200", "232", "1"), p1, p2}, true},
      {"without zero stock", "DEF", [](FiltroItems& f) { f.incluirCantidadCero = false; }, {p1, p2}},
      {"one warehouse", "DEF", [](FiltroItems& f) { f.deposito = Elegida("D2"); }, {p1d2}},
      {"exempt items", "DEF", [](FiltroItems& f) { f.soloExento = true; }, {p2}},
      {"a brand", "DEF", [](FiltroItems& f) { f.marca = Elegida("DEF"); }, {p4, p1d2, p1, p2}},
      {"a class", "DEF", [](FiltroItems& f) { f.clase = Elegida("DEF"); }, {p4, p1d2, p1, p2}},
      {"a department no item is in", "DEF", [](FiltroItems& f) { f.departamento = Elegida("NADA"); }, {}},
      {"a supplier", "DEF", [](FiltroItems& f) { f.proveedor = Elegida("P9"); }, {p2}},
      {"above the maximum", "DEF", [](FiltroItems& f) { f.existencia = 1; }, {p1}},
      {"not inventoried",
       "DEF",
       [this](FiltroItems& f) {
         // Changes the stored item as well as the filter; the reset at the top of the loop undoes
         // it for the next case.
         sql("UPDATE Items SET Inventariar = 0 WHERE idItem = 'P4'");
         f.inventariar = 2;
       },
       {p4}},
      {"active items",
       "DEF",
       [this](FiltroItems& f) {
         sql("UPDATE Items SET Activo = 0 WHERE idItem = 'P2'");
         f.soloActivos = true;
       },
       {p4, p1d2, p1}},
      {"a code range",
       "DEF",
       [](FiltroItems& f) {
         // From P2 on, the codes are P2, P3 and P4; P3 stays out because it is hidden.
         f.desde = QStringLiteral("P2");
         f.desdeEsPrimero = false;
       },
       {p4, p2}},
      {"a brand that reads as a condition", "DEF", [](FiltroItems& f) { f.marca = Elegida("DEF' OR '1'='1"); }, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Must come before elegir, which may itself update the items; run after it, this would undo
    // the case's own change.
    sql("UPDATE Items SET Inventariar = 1, Activo = 1");
    filtro = FiltroItems{};
    if (c.elegir) c.elegir(filtro);
    // Without the right the margin must be null along with the cost, because price and margin
    // together give the cost back: 100 / 1.25 = 80.
    app.Conceder(336, c.costos);
    // Made anew after the right is set, so that a case does not depend on a reports object used
    // under the previous one's rights.
    clsZelReportes reportes(conector);
    auto ctx = Corrida(36, c.lista, c.sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(reportes, *ctx));
    EXPECT_EQ(Filas(*ctx, kColumnas36), c.filas);
    // The list's line is there even when no list was sent; it then holds the label with no code.
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Lista de Precios: ") +
                                          QString::fromLatin1(c.lista ? c.lista : "") + QStringLiteral(" \r\n") +
                                          filtro.Descriptor(QStringLiteral("\r\n"), {}));
    // The warehouse dialog is given the report's inventory, or an empty one when the scope is
    // empty.
    EXPECT_EQ(inventarioDepositos, c.sinAlcance ? QString() : QStringLiteral("DEF"));
  }
  // Always grouped by warehouse, with the membership and exempt filters.
  EXPECT_EQ(preparacion.agruparPorDepositosFijo, std::optional<bool>(true));
  EXPECT_TRUE(preparacion.habilitarInventariar);
  EXPECT_TRUE(preparacion.habilitarSoloExento);
  EXPECT_TRUE(preparacion.habilitarExistencia);
  // The warehouse stays open to choice here, which the case with one warehouse depends on; report
  // 52 fixes it to all.
  EXPECT_FALSE(preparacion.todosLosDepositosFijo);
}

TEST_P(ListadosPrecios, InventarioPreciosAgrupaPorDepositoEnElDiseno) {
  // Both group sections start hidden and the header is bound to another field, so the checks below
  // pass only if the branch shows them and binds the header itself.
  auto d = DisenoPrueba({{"H_cpoidDEPOSITO", TipoSeccion::GroupHeader, "otro", {}, false},
                         {"Detail", TipoSeccion::Detail, nullptr, {"txtcpoCODIGOITEM"}},
                         {"F_cpoidDEPOSITO", TipoSeccion::GroupFooter, nullptr, {}, false}});
  auto ctx = Corrida(36, "DEF", false, 1);
  // The context is given a plain pointer. The design is declared first, so it is destroyed after
  // the context that points to it.
  ctx->Diseno = d.get();
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(d->Propiedad(QStringLiteral("H_cpoidDEPOSITO"), QStringLiteral("Visible")).toBool());
  EXPECT_TRUE(d->Propiedad(QStringLiteral("F_cpoidDEPOSITO"), QStringLiteral("Visible")).toBool());
  EXPECT_EQ(d->Propiedad(QStringLiteral("H_cpoidDEPOSITO"), QStringLiteral("DataField")).toString(),
            QStringLiteral("cpoidDEPOSITO"));
  EXPECT_FALSE(ctx->DatosEnlazados);

  // Declined: nothing prepared, no reason to tell.
  aceptarDepositos = false;
  // Both reports open the same items dialog, so declining it must stop either one.
  for (int n : {36, 52}) {
    auto declinado = Corrida(n, "DEF");
    EXPECT_FALSE(rama.Preparar(Reportes(), *declinado)) << n;
    EXPECT_TRUE(declinado->SQL.isEmpty()) << n;
    EXPECT_TRUE(declinado->Motivo.isEmpty()) << n;
  }
  // A value a caller may not send.
  auto hostil = Corrida(36, "DEF' OR '1'='1");
  // Text of this kind sent as a parameter is refused by Admite, before any query is built. Picked
  // in the dialog, as in the cases of the test above, it is admitted and simply matches no row.
  EXPECT_FALSE(Admite(rama, *hostil));
  auto otro = Corrida(52, "DEF");
  otro->Parametros.TextoMostrado(QStringLiteral("Orden"), QStringLiteral("1; DROP TABLE Items"));
  EXPECT_FALSE(Admite(rama, *otro));
}

// ---------------------------------------------------------------- 52

const QStringList kColumnas52{"cpoidLista",           "cpoCODIGOITEM",       "cpoCANTIDAD",    "cpoPRECIOSINIMPUESTO",
                              "cpoPRECIOCONIMPUESTO", "cpoDESCRIPCIONLISTA", "cpoDESCRIPCION", "cpoMARCA",
                              "cpoDEPARTAMENTO"};

// Any list other than DEF is given MAYOR's description, so a third list would need its own text
// here. The row has no warehouse column: P1's two rows in a list differ just by quantity, 0 in D2
// and 5 in DEF.
QString F52(const char* lista, const char* item, const char* cant, const char* precio, const char* conImpuesto) {
  const QString descripcion = QString::fromLatin1(lista) == QLatin1String("DEF")
                                  ? QStringLiteral("LISTA PREDETERMINADA")
                                  : QStringLiteral("AL MAYOR");
  return QStringList{QLatin1String(lista),
                     QLatin1String(item),
                     QLatin1String(cant),
                     QLatin1String(precio),
                     QLatin1String(conImpuesto),
                     descripcion,
                     QStringLiteral("ARTICULO ") + item,
                     "DEF",
                     "DEF"}
      .join(u'|');
}

TEST_P(ListadosPrecios, ListadoGeneralDeTodosLosPrecios) {
  // Ordered by list, then by item code. The hidden P3 is missing although it has both a price and
  // stock.
  const QStringList todas{F52("DEF", "P1", "0", "100", "116"),    F52("DEF", "P1", "5", "100", "116"),
                          F52("DEF", "P2", "3", "50", "50"),      F52("DEF", "P4", "NULL", "10", "11.6"),
                          F52("MAYOR", "P1", "0", "90", "104.4"), F52("MAYOR", "P1", "5", "90", "104.4")};
  struct Caso {
    const char* que;
    const char* lista;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
    bool sinAlcance = false;
    // In hundred-millionths: 16000000 is 0.16. The exact-rate case uses 7654321, that is
    // 0.07654321, so 100 becomes 107.654321 and prints as 107.6543, and 10 prints as 10.7654. The
    // exempt P2 stays at 50 under either rate.
    qint64 tasa = 16000000;
  };
  const Caso casos[] = {
      {"every list", nullptr, {}, todas},
      {"an empty list is every list", "", {}, todas},
      {"one list", "MAYOR", {}, {F52("MAYOR", "P1", "0", "90", "104.4"), F52("MAYOR", "P1", "5", "90", "104.4")}},
      // The rate as it is, eight decimals: a money literal of the factor
      // (1.0765) would give 107.65.
      {"the exact rate",
       "DEF",
       {},
       {F52("DEF", "P1", "0", "100", "107.6543"), F52("DEF", "P1", "5", "100", "107.6543"),
        F52("DEF", "P2", "3", "50", "50"), F52("DEF", "P4", "NULL", "10", "10.7654")},
       false,
       7654321},
      {"stock above zero only",
       nullptr,
       [](FiltroItems& f) { f.incluirCantidadCero = false; },
       {F52("DEF", "P1", "5", "100", "116"), F52("DEF", "P2", "3", "50", "50"),
        F52("MAYOR", "P1", "5", "90", "104.4")}},
      {"every inventory",
       "DEF",
       {},
       {F52("DEF", "P1", "0", "100", "116"), F52("DEF", "P1", "5", "100", "116"), F52("DEF", "P1", "8", "200", "232"),
        F52("DEF", "P2", "3", "50", "50"), F52("DEF", "P4", "NULL", "10", "11.6")},
       true},
      {"a supplier", nullptr, [](FiltroItems& f) { f.proveedor = Elegida("P9"); }, {F52("DEF", "P2", "3", "50", "50")}},
      {"a code range",
       "DEF",
       [](FiltroItems& f) {
         // Up to P1, so P2 and P4 fall outside the range.
         f.hasta = QStringLiteral("P1");
         f.hastaEsUltimo = false;
       },
       {F52("DEF", "P1", "0", "100", "116"), F52("DEF", "P1", "5", "100", "116")}},
      {"a department that reads as a condition",
       nullptr,
       [](FiltroItems& f) { f.departamento = Elegida("DEF' OR '1'='1"); },
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    filtro = FiltroItems{};
    if (c.elegir) c.elegir(filtro);
    // The rate comes from the application on each run, so it is set before Preparar builds the
    // query.
    app.tasa = TasaImpuesto::desdeCienMillonesimas(c.tasa);
    auto ctx = Corrida(52, c.lista, c.sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, kColumnas52), c.filas);
    const QString lista = QString::fromLatin1(c.lista ? c.lista : "");
    // With a list the text opens with its code, after two blanks where report 36 has one. With no
    // list, or an empty one, it starts directly at the line break.
    EXPECT_EQ(ctx->DescripcionFiltro,
              (lista.isEmpty() ? QString() : QStringLiteral("Lista de Precios:  ") + lista + u' ') +
                  QStringLiteral("\r\n") + filtro.Descriptor(QStringLiteral("\r\n"), {}));
  }
  // No buttons: nothing asked.
  EXPECT_TRUE(OpcionesListados::preguntas.isEmpty());
  // Never grouped by warehouse, every warehouse, no stock condition.
  EXPECT_EQ(preparacion.agruparPorDepositosFijo, std::optional<bool>(false));
  // Filtering by stock limits is not offered, but leaving out zero stock still is; the case with
  // stock above zero uses it.
  EXPECT_FALSE(preparacion.habilitarExistencia);
  EXPECT_TRUE(preparacion.habilitarIncluirCantidadCero);
  EXPECT_TRUE(preparacion.todosLosDepositosFijo);
  EXPECT_TRUE(preparacion.habilitarInventariar);
}

TEST_P(ListadosPrecios, ElMenuBoardSoloConSusBotones) {
  // P1's button is at list MAYOR, so the board must show 90 and not DEF's 100. The rows come by
  // list and then by the button's order: in DEF, P4 (1) goes before P3 (3), the reverse of their
  // codes.
  sql("INSERT INTO Pos03Botones (idAmbiente, idItem, idLista, Orden) VALUES ('DEF', 'P1', 'MAYOR', '2'), "
      "('DEF', 'P4', 'DEF', '1'), ('DEF', 'P3', 'DEF', '3')");
  const struct {
    // 1 and 2 pick the first and second option, and 0 cancels the question.
    qint32 respuesta;
    bool preparado;
    QStringList filas;
    const char* descripcion;
    // How often the items dialog must open: the board's prices take no filter, so choosing them
    // skips it.
    int dialogos;
  } casos[] = {
      // The buttons' items at the buttons' lists; the hidden P3 too is a
      // button's, and its price prints on the board.
      {1,
       true,
       {F52("DEF", "P4", "NULL", "10", "11.6"), F52("DEF", "P3", "1", "10", "11.6"),
        F52("MAYOR", "P1", "0", "90", "104.4"), F52("MAYOR", "P1", "5", "90", "104.4")},
       "Precios del Menu Board",
       0},
      {2,
       true,
       {F52("DEF", "P1", "0", "100", "116"), F52("DEF", "P1", "5", "100", "116"), F52("DEF", "P2", "3", "50", "50"),
        F52("DEF", "P4", "NULL", "10", "11.6"), F52("MAYOR", "P1", "0", "90", "104.4"),
        F52("MAYOR", "P1", "5", "90", "104.4")},
       "\r\n(Todos los elementos)",
       1},
      {0, false, {}, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    // Questions, answers and the dialog count add up across runs; they are cleared so that the
    // checks below see this case alone.
    OpcionesListados::Limpiar();
    OpcionesListados::respuestas = {c.respuesta};
    depositosPedidos = 0;
    // The section is a page footer here and starts hidden; the branch must find it by name and
    // show it, though the design has no matching header.
    auto d = DisenoPrueba({{"Detail", TipoSeccion::Detail, nullptr, {"txtcpoCODIGOITEM"}},
                           {"F_cpoidDEPOSITO", TipoSeccion::PageFooter, nullptr, {}, false}});
    auto ctx = Corrida(52, nullptr, false, 1);
    ctx->Diseno = d.get();
    ASSERT_EQ(rama.Preparar(Reportes(), *ctx), c.preparado);
    // Fatal on purpose: the next checks read the first question by index.
    ASSERT_EQ(OpcionesListados::preguntas.size(), 1);
    EXPECT_EQ(OpcionesListados::preguntas[0].titulo, QStringLiteral("Mostrar Precios"));
    EXPECT_EQ(OpcionesListados::preguntas[0].opciones,
              (QStringList{"Solo precios del MenuBoard", "Todos los precios"}));
    EXPECT_EQ(depositosPedidos, c.dialogos);
    if (!c.preparado) {
      EXPECT_TRUE(ctx->SQL.isEmpty());
      // A cancelled run has no query, so its rows cannot be read.
      continue;
    }
    EXPECT_EQ(Filas(*ctx, kColumnas52), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromLatin1(c.descripcion));
    EXPECT_TRUE(d->Propiedad(QStringLiteral("F_cpoidDEPOSITO"), QStringLiteral("Visible")).toBool());
  }
}

// Unlike a dialog the user declines, a missing rate is a failure, so a reason must be given. It is
// found before the items dialog opens, and the user is not asked for filters in vain.
TEST_P(ListadosPrecios, SinImpuestoVigenteNoHayPrecioConImpuesto) {
  app.tasa = std::nullopt;
  auto ctx = Corrida(52, "DEF");
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_FALSE(ctx->Motivo.isEmpty());
  EXPECT_EQ(depositosPedidos, 0);
}

VELMORA_EN_CADA_MOTOR(ListadosPrecios);

}  // namespace
}  // namespace listados_prueba
