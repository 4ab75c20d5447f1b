// The best and least sold items (23, 24): the items of the completed, not
// annulled sales of the run's company in the period, their lines neither
// annulled nor removed, summed once per item however many stock rows the
// item has, with the stock of warehouse and unit "DEF" summed apart over
// the run's inventory; ranked by quantity, equal quantities by item; "No
// Filtrar" lists every date; an empty scope every company. On each engine.
#include "PruebaCuentas.h"
#include "querybuilder/RamaMasMenosVendidos.h"

namespace cuentas_prueba {
namespace {

class ArticulosVendidos : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('SONY', 'Sony')"));
    Item(QStringLiteral("A"), QStringLiteral("SONY"));
    for (const char* i : {"B", "C", "D", "E"}) Item(QString::fromLatin1(i));
    // A's stock: two layers of the default warehouse and unit, another
    // warehouse, another unit and another inventory; B: one row; C none.
    existencia("DEF", "DEF", "A", "DEF", "DEF", "4");
    existencia("DEF", "DEF", "A", "DEF", "L2", "6");
    existencia("DEF", "D2", "A", "DEF", "DEF", "100");
    existencia("DEF", "DEF", "A", "CAJA", "DEF", "200");
    existencia("INV2", "DEF", "A", "DEF", "DEF", "1000");
    existencia("DEF", "DEF", "B", "DEF", "DEF", "7");
    // Sales of March: 1 completed, 2 completed, 3 annulled, 4 not
    // completed, 5 of another company, 6 of April.
    venta(1, "DEF", 1, 0, "2026-03-02 10:00:00");
    venta(2, "DEF", 1, 0, "2026-03-20 10:00:00");
    venta(3, "DEF", 1, 1, "2026-03-03 10:00:00");
    venta(4, "DEF", 0, 0, "2026-03-04 10:00:00");
    venta(5, "OTRA", 1, 0, "2026-03-05 10:00:00");
    venta(6, "DEF", 1, 0, "2026-04-02 10:00:00");
    linea(1, "A", "2", "100", "10", "14.4", 0, 0);
    linea(2, "A", "1", "50", "0", "8", 0, 0);
    linea(1, "B", "3", "30", "0", "4.8", 0, 0);
    linea(2, "C", "3", "60", "0", "9.6", 0, 0);
    // D: an annulled line and a removed one only; E: sold elsewhere only.
    linea(1, "D", "9", "90", "0", "0", 1, 0);
    linea(2, "D", "9", "90", "0", "0", 0, 1);
    linea(3, "E", "5", "5", "0", "0", 0, 0);
    linea(4, "E", "5", "5", "0", "0", 0, 0);
    linea(5, "E", "5", "5", "0", "0", 0, 0);
    linea(6, "B", "8", "80", "0", "0", 0, 0);
  }
  void existencia(const char* inv, const char* deposito, const char* item, const char* unidad, const char* capa,
                  const char* cantidad) {
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES "
                       "('%1', '%2', '%3', '%4', '%5', %6)")
            .arg(QLatin1String(inv), QLatin1String(deposito), QLatin1String(item), QLatin1String(unidad),
                 QLatin1String(capa), QLatin1String(cantidad)));
  }
  void venta(int id, const char* compania, int realizada, int anulada, const char* fecha) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, VentaRealizada, Anulado, "
                       "FechaValidacion) VALUES (%1, '%2', '%2', %3, %4, '%5')")
            .arg(id)
            .arg(QLatin1String(compania))
            .arg(realizada)
            .arg(anulada)
            .arg(QLatin1String(fecha)));
  }
  void linea(int venta, const char* item, const char* cant, const char* neto, const char* descuento,
             const char* impuesto, int anulado, int quitado) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioTotalNeto, "
                       "DescuentoTotalNeto, Impuesto, Anulado, Quitado) VALUES (2, '%1', %2, %3, %4, %5, %6, %7, %8)")
            .arg(QLatin1String(item))
            .arg(venta)
            .arg(QLatin1String(cant), QLatin1String(neto), QLatin1String(descuento), QLatin1String(impuesto))
            .arg(anulado)
            .arg(quitado));
  }
  RamaMasMenosVendidos rama;
};

TEST_P(ArticulosVendidos, CadaArticuloUnaVezConSuExistenciaYEnSuOrden) {
  const QStringList columnas{"cpoCODIGOITEM",   "cpoDESCRIPCION",     "cpoCANT", "cpoTOTALNETO", "cpoIMPUESTOS",
                             "cpoTOTALGENERAL", "cpoExistenciaActual"};
  const QString a = QStringLiteral("A|SONY: ARTICULO A|3|140|22.4|162.4|10");
  const QString b = QStringLiteral("B|ARTICULO B|3|30|4.8|34.8|7");
  const QString c = QStringLiteral("C|ARTICULO C|3|60|9.6|69.6|NULL");
  const struct {
    const char* que;
    int reporte;
    bool aceptar;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      // Equal quantities rank by item both ways.
      {"most sold in March", 23, true, false, {a, b, c}},
      {"least sold in March", 24, true, false, {a, b, c}},
      // Every date: April's B counts too.
      {"most sold, every date", 23, false, false, {QStringLiteral("B|ARTICULO B|11|110|4.8|114.8|7"), a, c}},
      {"least sold, every date", 24, false, false, {a, c, QStringLiteral("B|ARTICULO B|11|110|4.8|114.8|7")}},
      // Every company, and the stock of every inventory.
      {"empty scope",
       23,
       true,
       true,
       {QStringLiteral("E|ARTICULO E|5|5|0|5|NULL"), QStringLiteral("A|SONY: ARTICULO A|3|140|22.4|162.4|1010"), b, c}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    periodo = {};
    periodo.aceptar = k.aceptar;
    auto ctx = Contexto(k.reporte, k.sinAlcance);
    ctx->DescripcionFiltro = QStringLiteral("del llamador");
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), k.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, k.aceptar ? QStringLiteral("Marzo 2026") : QStringLiteral("del llamador"));
    EXPECT_EQ(periodo.cancelar, QStringList{QStringLiteral("&No Filtrar")});
    EXPECT_EQ(periodo.mensuales, QList<bool>{false});
  }
}

TEST_P(ArticulosVendidos, ElOrdenSigueLaCantidad) {
  // A third unit of C: C first in 23, last in 24.
  linea(2, "C", "1", "20", "0", "3.2", 0, 0);
  const struct {
    int reporte;
    QStringList items;
  } casos[] = {{23, {"C", "A", "B"}}, {24, {"A", "B", "C"}}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.reporte);
    auto ctx = Contexto(k.reporte);
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, {"cpoCODIGOITEM"}), k.items);
  }
  for (int n : {23, 24})
    EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), RegistroConstructoresReporte::ClaveNumerada(n)));
  EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_25")));
  EsperarRechazados(rama, 23, {{"an inventory sent as a value", [](ParametrosReporte& p) { p.Codigo("Inv", "DEF"); }}});
}

VELMORA_EN_CADA_MOTOR(ArticulosVendidos);

}  // namespace
}  // namespace cuentas_prueba
