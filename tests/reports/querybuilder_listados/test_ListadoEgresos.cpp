// The expense listing (68): the purchases of the period in the report's
// company (every company with an empty scope), of one supplier when one is
// chosen, by economic-event type and subtype; purchases of an annulled goods
// entry left out. On each engine.
#include "PruebaListados.h"
#include "querybuilder/RamaListadoEgresos.h"

namespace listados_prueba {
namespace {

// Ten purchases set around March 2026, most of them differing from a plain listed one in a single
// point (entry, company, supplier or date), so a row missing from or extra in a listing points at
// the rule that failed.
class ListadoEgresos : public PruebaListados {
 protected:
  void SetUp() override {
    PruebaListados::SetUp();
    // A skip or fatal failure in the base SetUp returns from that call alone, so without this
    // check the inserts below would run with no database made.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PAPELERIA'), ('P2', 'TRANSPORTE'), "
        "('P3', NULL)");
    sql("INSERT INTO TipoHechoEconomico (idTipo, Descripcion) VALUES ('ZG', 'GASTOS')");
    sql("INSERT INTO SubTipoHechoEconomico (idTipo, idSubTipo, Descripcion) VALUES ('ZG', 'ZS1', 'OFICINA')");
    // Entry 1 annulled, entry 2 reversed by a later exit, entry 3 standing.
    sql("INSERT INTO IngresoMercancia (idIngreso, Anulado, idMovimientoAnulado) VALUES (1, 1, NULL), (2, 0, 5), "
        "(3, 0, NULL)");
    // Purchases 5, 7 and 10 mark the edges of the period: 31 March 23:59 is in, 1 April 00:00 and
    // 28 February 23:59:59 are out.
    compra(1, "DEF", "'P1'", "2026-03-05 10:00:00", "116", "'ZG'", "'ZS1'", "NULL");
    compra(2, "DEF", "'P2'", "2026-03-10 00:00:00", "50", "NULL", "NULL", "NULL");
    compra(3, "DEF", "'P1'", "2026-03-20 00:00:00", "70", "'ZG'", "'ZS1'", "1");
    compra(4, "DEF", "'P1'", "2026-03-21 00:00:00", "80", "'ZG'", "'ZS1'", "2");
    compra(5, "DEF", "'P1'", "2026-03-31 23:59:00", "90", "'ZG'", "'ZS1'", "3");
    compra(6, "OTRA", "'P1'", "2026-03-06 00:00:00", "60", "'ZG'", "'ZS1'", "NULL");
    compra(7, "DEF", "'P1'", "2026-04-01 00:00:00", "40", "'ZG'", "'ZS1'", "NULL");
    // A purchase without a supplier row is not listed.
    compra(8, "DEF", "NULL", "2026-03-07 00:00:00", "30", "NULL", "NULL", "NULL");
    compra(9, "DEF", "'P3'", "2026-03-08 00:00:00", "20", "NULL", "NULL", "NULL");
    compra(10, "DEF", "'P1'", "2026-02-28 23:59:59", "10", "'ZG'", "'ZS1'", "NULL");
  }
  // The company and the date are quoted by the statement; the other texts are spliced in as raw
  // SQL, so a caller writes 'P1' with its own quotes, or NULL for no value. The tax is fixed at 1
  // and the subtotal follows from the total: 116 is stored as 115 + 1.
  void compra(int id, const char* compania, const char* proveedor, const char* fecha, const char* total,
              const char* tipo, const char* subtipo, const char* entrada) {
    sql(QStringLiteral("INSERT INTO Compras (idCompra, idCompania, idProveedor, FechaCreacion, Documento, Descripcion, "
                       "SubTotal, Impuesto, Total, TipoHechoEconomicoCompra, SubTipoHechoEconomicoCompra, idEntrada) "
                       "VALUES (%1, '%2', %3, '%4', 'DOC-%1', 'COMPRA %1', %5 - 1, 1, %5, %6, %7, %8)")
            .arg(id)
            .arg(QLatin1String(compania), QLatin1String(proveedor), QLatin1String(fecha), QLatin1String(total),
                 QLatin1String(tipo), QLatin1String(subtipo), QLatin1String(entrada)));
  }
  RamaListadoEgresos rama;
  // The same order as the fields Fila writes; a column moved here must move there too.
  const QStringList columnas{"cpoidCompra",          "cpoFechaCompra",   "cpoProveedor", "cpoDocumento",
                             "cpoDescripcionCompra", "cpoSubTotal",      "cpoImpuestos", "cpoTotalGeneral",
                             "cpoCodigoHE",          "cpoDescripcionHE", "cpoCodigoSHE", "cpoDescripcionSHE"};
};

// The expected row as text, with NULL spelled out for a null column. Purchase 1 with total 116
// gives 1|2026-03-05 10:00|P1 PAPELERIA|DOC-1|COMPRA 1|115|1|116|ZG|GASTOS|ZS1|OFICINA. The total
// must be a readable amount, as the parsed result is used directly.
QString Fila(int id, const char* fecha, const char* proveedor, const char* total, bool clasificada) {
  const Monto t = *Monto::leerInvariante(QString::fromLatin1(total));
  return QStringLiteral("%1|%2|%3|DOC-%1|COMPRA %1|%4|1|%5|")
             .arg(id)
             .arg(QLatin1String(fecha), QLatin1String(proveedor), (t - Monto(1)).toString(), t.toString()) +
         (clasificada ? QStringLiteral("ZG|GASTOS|ZS1|OFICINA") : QStringLiteral("NULL|NULL|NULL|NULL"));
}

TEST_P(ListadoEgresos, LasComprasDelPeriodoPorClasificacion) {
  const QString f1 = Fila(1, "2026-03-05 10:00", "P1 PAPELERIA", "116", true);
  const QString f2 = Fila(2, "2026-03-10 00:00", "P2 TRANSPORTE", "50", false);
  const QString f5 = Fila(5, "2026-03-31 23:59", "P1 PAPELERIA", "90", true);
  // Purchase 6 belongs to company OTRA, so it is expected just in the cases with an empty scope.
  const QString f6 = Fila(6, "2026-03-06 00:00", "P1 PAPELERIA", "60", true);
  // P3 has a null description: its code and the separating blank still print, which is why the
  // text ends in a space.
  const QString f9 = Fila(9, "2026-03-08 00:00", "P3 ", "20", false);
  const struct {
    const char* proveedor;
    bool sinAlcance;
    QStringList filas;
    const char* descripcion;
  } casos[] = {
      // Unclassified first, each group by date; 3 and 4 were annulled
      // entries, 8 has no supplier, 7 and 10 lie outside March.
      {"", false, {f9, f2, f1, f5}, "Marzo 2026"},
      {"P1", false, {f1, f5}, "Marzo 2026\r\nProveedor: P1"},
      {" P2 ", false, {f2}, "Marzo 2026\r\nProveedor: P2"},
      // Every company.
      {"", true, {f9, f2, f1, f6, f5}, "Marzo 2026"},
      {"P1", true, {f1, f6, f5}, "Marzo 2026\r\nProveedor: P1"},
      // The chosen code is only ever a value.
      {"P1' OR '1'='1", false, {}, "Marzo 2026\r\nProveedor: P1' OR '1'='1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.proveedor) + (c.sinAlcance ? " sin alcance" : ""));
    // The scripted answer to the supplier prompt. An empty one lists all suppliers and adds no
    // line to the description; " P2 " must come out as P2 in both the filter and the description.
    app.elemento = QString::fromLatin1(c.proveedor);
    auto ctx = Contexto(68, 0, c.sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromLatin1(c.descripcion));
  }
  // The first case's period dialog: it filters on the purchase's creation date.
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("C.FechaCreacion"));
  EXPECT_EQ(dialogos.posiciones.value(0), 4);
  EXPECT_FALSE(dialogos.mensuales.value(0));
  EXPECT_EQ(app.pedidosElemento.value(0),
            QStringLiteral("idProveedor|SELECT idProveedor FROM Proveedores|Seleccionar proveedor"));
}

TEST_P(ListadoEgresos, UnaPreguntaDeclinadaNoPreparaNada) {
  const struct {
    const char* que;
    bool periodo;
    bool proveedor;
    int pedidos;
  } casos[] = {{"period declined", false, true, 0}, {"supplier prompt cancelled", true, false, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    dialogos.aceptarPeriodo = c.periodo;
    // An empty string is an accepted prompt with nothing chosen, while nullopt is a cancelled one.
    // With the period declined the supplier prompt must not be reached, hence 0 requests there and
    // 1 in the other case.
    app.elemento = c.proveedor ? std::optional<QString>(QString()) : std::nullopt;
    app.pedidosElemento.clear();
    auto ctx = Contexto(68);
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    // A user's refusal is not an error, so no reason is left to show.
    EXPECT_TRUE(ctx->Motivo.isEmpty());
    EXPECT_EQ(app.pedidosElemento.size(), c.pedidos);
  }
}

// An unattended run asks no supplier and lists them all; the period dialog
// is asked in express mode.
TEST_P(ListadoEgresos, ElModoExpresoNoPideProveedor) {
  // A prompt answered with nullopt would cancel the run, as in the test above, so Preparar can
  // succeed here just by not asking.
  app.elemento = std::nullopt;
  auto ctx = Contexto(68);
  ctx->Expreso = true;
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(app.pedidosElemento.isEmpty());
  EXPECT_EQ(dialogos.expresos, QList<bool>{true});
  EXPECT_EQ(Filas(*ctx, {"cpoidCompra"}), (QStringList{"9", "2", "1", "5"}));
  auto hostil = Contexto(68);
  // P1 is a real supplier, yet the run is refused: this report does not take the supplier as a
  // parameter from the caller.
  hostil->Parametros.Codigo(QStringLiteral("idProveedor"), QStringLiteral("P1"));
  EXPECT_FALSE(Admite(rama, *hostil));
}

// TEST_P only defines the test bodies; they need this instantiation to run.
VELMORA_EN_CADA_MOTOR(ListadoEgresos);

}  // namespace
}  // namespace listados_prueba
