// The items transferred between warehouses (110): per item, destination
// and origin, the quantities of the ledger rows of transfers validated in
// the period, within the report's inventory, their cost quantity times the
// unit's current cost, NULL without right 336; grouped strictly on
// MariaDB. On each engine.
#include "PruebaBancos.h"
#include "builders/RamaArticulosTrasladados.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace bancos_prueba {
namespace {

class ArticulosTrasladados : public PruebaBancos {
 protected:
  void SetUp() override {
    PruebaBancos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    Item(QStringLiteral("A"));
    Item(QStringLiteral("B"));
    Costo(QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("2.5"));
    Costo(QStringLiteral("DEF"), QStringLiteral("B"), QStringLiteral("4"));
    Costo(QStringLiteral("INV2"), QStringLiteral("A"), QStringLiteral("100"));
    // 1 in March; 2 in April; 3 in March in the second inventory; 4 never
    // validated.
    traslado(1, "DEF", "'2026-03-10 12:00:00'");
    traslado(2, "DEF", "'2026-04-02 12:00:00'");
    traslado(3, "INV2", "'2026-03-11 12:00:00'");
    traslado(4, "DEF", "NULL");
    // id, transfer, inventory, item, quantity, to, from. The origin's row
    // is negative and counts in its own pair; 13 adds to 10's pair.
    linea(10, "1", "DEF", "A", "3", "D2", "DEF");
    linea(11, "1", "DEF", "A", "-3", "DEF", "D2");
    linea(12, "1", "DEF", "B", "2", "D2", "DEF");
    linea(13, "1", "DEF", "A", "1", "D2", "DEF");
    linea(20, "2", "DEF", "A", "5", "D2", "DEF");
    linea(30, "3", "INV2", "A", "7", "D2", "DEF");
    linea(40, "4", "DEF", "B", "6", "D2", "DEF");
    // Not a transfer's.
    linea(50, "NULL", "DEF", "A", "9", "D2", "DEF");
  }
  void traslado(int id, const char* inv, const char* validado) {
    sql(QStringLiteral("INSERT INTO TrasladoMercancia (idTraslado, Inv, FechaCreacion, FechaValidacion) VALUES (%1, "
                       "'%2', '2026-03-01 08:00:00', %3)")
            .arg(id)
            .arg(QLatin1String(inv), QLatin1String(validado)));
  }
  void linea(int id, const char* traslado, const char* inv, const char* item, const char* cant, const char* hasta,
             const char* desde) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idTraslado, Inv, idItem, "
                       "idUnidad, Cant, idDeposito, idDepositoAnterior, Fecha) VALUES (%1, 3, %2, '%3', '%4', 'DEF', "
                       "%5, '%6', '%7', '2026-03-10 12:00:00')")
            .arg(id)
            .arg(QLatin1String(traslado), QLatin1String(inv), QLatin1String(item), QLatin1String(cant),
                 QLatin1String(hasta), QLatin1String(desde)));
  }
  const QStringList columnas{"cpoCodigo",   "cpoDescripcion", "cpoDepositoHasta",
                             "cpoDepositoDesde", "cpoCantidad", "cpoCostoActual"};
};

TEST_P(ArticulosTrasladados, CantidadesYCostoPorParDeDepositosDelInventario) {
  AgrupacionEstricta();
  if (HasFatalFailure()) return;
  const struct {
    const char* nombre;
    const char* inventario;  // the scope's; "" none
    bool sinAlcance;
    bool costos;
    QDate desde, hasta;
    QStringList filas;
  } casos[] = {
      // Cost is quantity times unit cost: 4 × 2.5, not 2.5 twice.
      {"marzo",
       "DEF",
       false,
       true,
       {2026, 3, 1},
       {2026, 3, 31},
       {"A|ARTICULO A|D2|DEF|4|10", "B|ARTICULO B|D2|DEF|2|8", "A|ARTICULO A|DEF|D2|-3|-7.5"}},
      {"sin derecho a costos",
       "DEF",
       false,
       false,
       {2026, 3, 1},
       {2026, 3, 31},
       {"A|ARTICULO A|D2|DEF|4|NULL", "B|ARTICULO B|D2|DEF|2|NULL", "A|ARTICULO A|DEF|D2|-3|NULL"}},
      // The last day counts whole.
      {"marzo y abril",
       "DEF",
       false,
       true,
       {2026, 3, 1},
       {2026, 4, 2},
       {"A|ARTICULO A|D2|DEF|9|22.5", "B|ARTICULO B|D2|DEF|2|8", "A|ARTICULO A|DEF|D2|-3|-7.5"}},
      {"otro inventario", "INV2", false, true, {2026, 3, 1}, {2026, 3, 31}, {"A|ARTICULO A|D2|DEF|7|700"}},
      // No inventory in the scope: every inventory's, each at its own
      // cost.
      {"sin alcance",
       "",
       true,
       true,
       {2026, 3, 1},
       {2026, 3, 31},
       {"A|ARTICULO A|D2|DEF|11|710", "B|ARTICULO B|D2|DEF|2|8", "A|ARTICULO A|DEF|D2|-3|-7.5"}},
      {"sin traslados", "DEF", false, true, {2026, 5, 1}, {2026, 5, 31}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    app.Conceder(336, c.costos);
    NuevoServicio();
    alcance.CompaniaInventario = QString::fromLatin1(c.inventario);
    dialogos.desde = c.desde;
    dialogos.hasta = c.hasta;
    dialogos.descriptor = QStringLiteral("Periodo elegido");
    auto ctx = Contexto(RamaArticulosTrasladados::kTrasladados, 0, c.sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Periodo elegido"));
    // On the validation date, "Este mes" offered first, not by month.
    EXPECT_EQ(dialogos.campos.last(), QStringLiteral("T.FechaValidacion"));
    EXPECT_EQ(dialogos.posiciones.last(), 4);
    EXPECT_FALSE(dialogos.mensuales.last());
  }
}

TEST_P(ArticulosTrasladados, ElPeriodoCanceladoNoComponeNada) {
  dialogos.aceptarPeriodo = false;
  auto diseno = Diseno({"cpoCodigo"});
  auto ctx = Contexto(RamaArticulosTrasladados::kTrasladados, 1);
  ctx->Diseno = diseno.get();
  EXPECT_FALSE(Construir(*ctx));
  EXPECT_TRUE(ctx->Motivo.isEmpty());
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_FALSE(ctx->DatosEnlazados);
}

TEST_P(ArticulosTrasladados, NoTomaValoresDelQueLlama) {
  EsperarRechazados(marco, RamaArticulosTrasladados::kTrasladados,
                    {{"condición", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }},
                     {"inventario", [](ParametrosReporte& p) { p.Codigo("Inv", "DEF' OR '1'='1"); }}});
  // An inventory with SQL in it reaching the query is bound: no rows.
  ConsultaListadoReporte q;
  RamaArticulosTrasladados::Consulta(QStringLiteral("DEF' OR '1'='1"), QDateTime(QDate(2026, 3, 1), QTime()),
                                     QDateTime(QDate(2026, 3, 31), QTime()), true, q);
  EXPECT_EQ(Filas(q.SQL(), q.Valores(), columnas), QStringList{});
}

TEST_P(ArticulosTrasladados, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  AgrupacionEstricta();
  if (HasFatalFailure()) return;
  app.Conceder(336);
  NuevoServicio();
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    auto diseno = Diseno({"cpoCodigo", "cpoCantidad"});
    auto ctx = Contexto(RamaArticulosTrasladados::kTrasladados, modo);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_FALSE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(diseno->Ejecutar(error)) << error.toStdString();
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoCodigo")), (QStringList{"A", "B", "A"}));
  }
}

VELMORA_EN_CADA_MOTOR(ArticulosTrasladados);

}  // namespace
}  // namespace bancos_prueba
