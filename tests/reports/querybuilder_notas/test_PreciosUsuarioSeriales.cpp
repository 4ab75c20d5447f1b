// The user price list (16) composed from the price adjustment's selection,
// every code bound and a quoted one (which the run refuses) matched
// literally, the default tax on
// every price that is not exempt, ordered by brand and department; and the
// stored serial listing (54) of one instance, optionally of one item. Both
// whatever the company scope. On each engine.
#include "PruebaNotas.h"
#include "querybuilder/RamaPreciosUsuarioSeriales.h"

namespace notas_prueba {
namespace {

// Fixture for both reports, filled anew for each test. The data is built so that a dropped filter
// or join condition shows as extra rows or other amounts: two taxes, two units per item, two
// lists, two brands and two departments.
class PreciosUsuario : public PruebaNotas {
 protected:
  void SetUp() override {
    PruebaNotas::SetUp();
    // A skip or fatal failure inside the base SetUp returns only from that call, so it is checked
    // here before any insert runs.
    if (IsSkipped() || HasFatalFailure()) return;
    // An active tax that must not be chosen: the default is the one with IndiceClase 0, inserted
    // next. Were this one picked, A in DETAL would come out at 112 instead of 116.
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, IndiceClase, Activo, Alicuota) VALUES ('IVA12', 1, 1, 0.12)"));
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, IndiceClase, Activo, Alicuota) VALUES ('IVA16', 0, 1, 0.16)"));
    sql(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento) VALUES ('TEXTIL')"));
    // The doubled quote is SQL escaping inside the literal; the stored code is O'NEIL, with one
    // quote, which is what the expected rows and the brand filter use.
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('O''NEIL', 'O''Neil')"));
    sql(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('CAJA', 'Caja')"));
    for (const char* l : {"DETAL", "MAYOR"})
      sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('%1', '%1')").arg(QLatin1String(l)));
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('D1', "
                       "'ROPA', 'TEXTIL')"));
    // A and E of brand DEF (E exempt, with a former price), B of brand
    // O'NEIL in department D1; each with cost 40 (35 before) and prices in
    // DETAL and MAYOR. Only A has an on-hand row, in TIENDA.
    articulo("A", "DEF", "DEF");
    articulo("B", "O''NEIL", "D1");
    articulo("E", "DEF", "DEF");
    // The last argument compares contents through QByteArray, so only E gets exempt prices.
    for (const char* i : {"A", "B", "E"}) {
      precio("DETAL", i, "100", QByteArray(i) == "E");
      precio("MAYOR", i, "90", QByteArray(i) == "E");
    }
    // Must follow the price inserts, which store 0 as the former price. It touches E in both lists
    // and both units.
    sql(QStringLiteral("UPDATE Precios SET PrecioAnterior = 50 WHERE idItem = 'E'"));
    // The quantity is 0 on purpose: the warehouse case below still expects A, so having a row in
    // TIENDA is enough to be listed.
    sql(QStringLiteral("INSERT INTO Cantidades (idItem, idUnidad, Inv, ItemCapaCodigo, idDeposito, Cantidad) VALUES "
                       "('A', 'DEF', 'DEF', 'DEF', 'TIENDA', 0)"));
  }
  // Arguments are pasted into SQL text, so a quote in a code must arrive already doubled, as in
  // O''NEIL.
  void articulo(const char* id, const char* marca, const char* departamento) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento) VALUES ('%1', 'ITEM %1', "
                       "'%2', '%3')")
            .arg(QLatin1String(id), QLatin1String(marca), QLatin1String(departamento)));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'DEF', 1)")
            .arg(QLatin1String(id)));
    // A second unit that is not the principal one lists nothing.
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'CAJA', 0)")
            .arg(QLatin1String(id)));
    // Both units get the same inventory and cost rows, leaving EsPrincipal as the difference that
    // keeps CAJA out of the list.
    for (const char* u : {"DEF", "CAJA"}) {
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', '%1', '%2')")
              .arg(QLatin1String(id), QLatin1String(u)));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual, "
                         "CostoAnterior) VALUES ('DEF', '%1', '%2', 'DEF', 40, 35)")
              .arg(QLatin1String(id), QLatin1String(u)));
    }
  }
  // Prices both units alike, so a query that ignored the principal unit would return two rows
  // where the tests expect one.
  void precio(const char* lista, const char* item, const char* p, bool exento) {
    for (const char* u : {"DEF", "CAJA"})
      sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, PrecioAnterior, "
                         "Exento) VALUES ('DEF', '%1', '%2', '%3', 'DEF', %4, 0, %5)")
              .arg(QLatin1String(lista), QLatin1String(item), QLatin1String(u), QLatin1String(p))
              .arg(exento ? 1 : 0));
  }
  RamaPreciosUsuarioSeriales rama;
};

TEST_P(PreciosUsuario, LaSeleccionDelAjusteConElImpuesto) {
  const QStringList columnas{"cpoCODIGOITEM",       "cpoCODIGOLISTA",  "cpoDESCRIPCIONITEM",
                             "cpoPRECIOACTUAL",     "cpoPRECIOMASIMPUESTO", "cpoPRECIOANTERIORMASIMPUESTO",
                             "cpoGANANCIA",         "cpoGANANCIAANTERIOR", "cpoCOSTOANTERIOR"};
  // Price 100 with 16% tax gives 116, and 100 less the cost 40 gives a profit of 60. The former
  // profit is the former price less the current cost, not the former one: 0 - 40 = -40, and for E
  // 50 - 40 = 10. The description starts with the brand's code, not its name.
  const QString aD = QStringLiteral("A|DETAL|DEF: ITEM A|100|116|0|60|-40|35");
  const QString aM = QStringLiteral("A|MAYOR|DEF: ITEM A|90|104.4|0|50|-40|35");
  // An exempt item's former price carries no tax either.
  const QString eD = QStringLiteral("E|DETAL|DEF: ITEM E|100|100|50|60|10|35");
  const QString eM = QStringLiteral("E|MAYOR|DEF: ITEM E|90|90|50|50|10|35");
  const QString bD = QStringLiteral("B|DETAL|O'NEIL: ITEM B|100|116|0|60|-40|35");
  const QString bM = QStringLiteral("B|MAYOR|O'NEIL: ITEM B|90|104.4|0|50|-40|35");
  // Rows are compared in order. Brand DEF comes before O'NEIL, so E precedes B although its code
  // is later, and DETAL precedes MAYOR within an item. The code range includes both ends: B to E
  // keeps B and E.
  const struct {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> codigos;
    QStringList filas;
  } casos[] = {
      {"todo", {}, {aD, aM, eD, eM, bD, bM}},
      {"una lista", {{"idListaPrecios", "DETAL"}}, {aD, eD, bD}},
      {"el inventario", {{"idInventario", "DEF"}}, {aD, aM, eD, eM, bD, bM}},
      {"otro inventario", {{"idInventario", "OTRO"}}, {}},
      {"una marca con comilla, literal", {{"idMarca", "O'NEIL"}}, {bD, bM}},
      {"una comilla que no es condición", {{"idMarca", "X' OR 1=1 --"}}, {}},
      {"un departamento", {{"idDepartamento", "D1"}, {"idListaPrecios", "MAYOR"}}, {bM}},
      // A chosen class makes the department ineffective.
      {"una clase", {{"idClase", "TEXTIL"}, {"idDepartamento", "DEF"}}, {bD, bM}},
      {"un depósito", {{"idDeposito", "TIENDA"}}, {aD, aM}},
      {"un rango", {{"CodigoDesde", "B"}, {"CodigoHasta", "E"}}, {eD, eM, bD, bM}},
      {"desde", {{"CodigoDesde", "C"}}, {eD, eM}},
  };
  for (const auto& c : casos)
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::string(c.nombre) + (sinAlcance ? " sin alcance" : ""));
      // Each run needs its own context, because Preparar leaves the query, the reason and the
      // filter description in it.
      auto ctx = Contexto(16, sinAlcance);
      for (const auto& [nombre, valor] : c.codigos)
        ctx->Parametros.Codigo(QString::fromLatin1(nombre), QString::fromUtf8(valor));
      // Text to be shown may hold a quote without the run being refused, unlike a code.
      ctx->Parametros.TextoMostrado(QStringLiteral("Filtro"), QStringLiteral("Marca: O'NEIL"));
      // The run refuses a code with a quote; given anyway, it is a value
      // matched as written.
      EXPECT_EQ(Admite(rama, *ctx), !c.nombre || std::string(c.nombre).find("comilla") == std::string::npos);
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(Filas(*ctx, columnas), c.filas);
      // The branch ends the shown text with a CR LF pair.
      EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marca: O'NEIL\r\n"));
    }
  // Without a default tax every price is listed as it is.
  sql(QStringLiteral("DELETE FROM Impuestos WHERE IndiceClase = 0"));
  // IVA12 is still active here, yet A stays at 100: another active tax does not stand in for the
  // missing default.
  auto ctx = Contexto(16);
  ctx->Parametros.Codigo(QStringLiteral("idListaPrecios"), QStringLiteral("DETAL"));
  ctx->Parametros.Codigo(QStringLiteral("idMarca"), QStringLiteral("DEF"));
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_EQ(Filas(*ctx, {"cpoCODIGOITEM", "cpoPRECIOMASIMPUESTO"}), (QStringList{"A|100", "E|100"}));
}

// Keys match as whole text, so 016 is not 16. A parameter must have both a declared name and the
// right kind: idListaPrecios is refused as a number, and Filtro as a code.
TEST_P(PreciosUsuario, SoloValoresNuncaUnaConsulta) {
  for (const char* clave : {"REPORTES_16", "REPORTES_54"})
    EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  for (const char* clave : {"REPORTES_016", "REPORTES_56", "REPORTES_1"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  EsperarRechazados(
      rama, 16,
      {{"a query in the first id", [](ParametrosReporte& p) { p.Codigo("id1", "SELECT * FROM Precios"); }},
       {"the list as a number", [](ParametrosReporte& p) { p.Entero("idListaPrecios", 1); }},
       {"the description as a code", [](ParametrosReporte& p) { p.Codigo("Filtro", "x"); }}});
  EsperarRechazados(rama, 54,
                    {{"a query in the first id", [](ParametrosReporte& p) { p.Codigo("id1", "SELECT 1"); }},
                     {"the instance as a number", [](ParametrosReporte& p) { p.Entero("idInstancia", 1); }},
                     {"a period", [](ParametrosReporte& p) { p.Fecha("Desde", QDateTime::currentDateTime()); }}});
}

TEST_P(PreciosUsuario, LosSerialesGuardadosDeUnaInstancia) {
  Item(QStringLiteral("TV"));
  Item(QStringLiteral("RADIO"));
  // The serial is pasted into the SQL, so R''1 below is stored as R'1.
  const auto fila = [this](const char* instancia, const char* serial, const char* item, int ordenar) {
    sql(QStringLiteral("INSERT INTO RptTemporal_SerialesMostrar (idInstancia, Serial, idItem, Deposito, Ordenar) "
                       "VALUES ('%1', '%2', '%3', 'DEF', %4)")
            .arg(QLatin1String(instancia), QLatin1String(serial), QLatin1String(item))
            .arg(ordenar));
  };
  // Ordenar runs against the serials' own order: sorting by serial would give R'1, S-1, S-2, while
  // the expected rows are S-2, S-1, R'1.
  fila("I1", "S-2", "TV", 1);
  fila("I1", "S-1", "TV", 2);
  fila("I1", "R''1", "RADIO", 3);
  // Same item and same Ordenar as the first row of I1, so only the instance separates them.
  fila("I2", "S-9", "TV", 1);
  const struct {
    const char* instancia;
    const char* item;
    QStringList filas;
  } casos[] = {
      {"I1", "", {"TV|S-2|ARTICULO TV", "TV|S-1|ARTICULO TV", "RADIO|R'1|ARTICULO RADIO"}},
      {"I1", "RADIO", {"RADIO|R'1|ARTICULO RADIO"}},
      {"I2", "", {"TV|S-9|ARTICULO TV"}},
      {"I1' OR '1'='1", "", {}},
      {"I1", "TV' --", {}},
  };
  for (const auto& c : casos)
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::string(c.instancia) + " " + c.item + (sinAlcance ? " sin alcance" : ""));
      auto ctx = Contexto(54, sinAlcance);
      ctx->Parametros.Codigo(QStringLiteral("idInstancia"), QString::fromLatin1(c.instancia));
      // An empty item in the table means the parameter is not sent at all, which lists every item
      // of the instance.
      if (*c.item) ctx->Parametros.Codigo(QStringLiteral("idItem"), QString::fromLatin1(c.item));
      ctx->Parametros.TextoMostrado(QStringLiteral("Descripcion"), QStringLiteral("Disponibles"));
      // A quote in either code refuses the run. Preparar is called all the same, to show that the
      // value is compared literally: as SQL text, the fourth case would match all four stored
      // rows, but it lists none.
      EXPECT_EQ(Admite(rama, *ctx), !QByteArray(c.instancia).contains('\'') && !QByteArray(c.item).contains('\''));
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(Filas(*ctx, {"cpoidItem", "Serial", "Descripcion"}), c.filas);
      EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Disponibles\r\n"));
    }
  // Without an instance there is nothing to list.
  auto ctx = Contexto(54);
  // The instance is required: without it Preparar fails, gives a reason and leaves the query
  // empty.
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_FALSE(ctx->Motivo.isEmpty());
  EXPECT_TRUE(ctx->SQL.isEmpty());
}

// TEST_P only defines the tests; this instantiation is what makes them run, once per engine.
VELMORA_EN_CADA_MOTOR(PreciosUsuario);

}  // namespace
}  // namespace notas_prueba
