// Sales by brand or department (9): the period and the filters asked, the
// sale lines summed into the sales items table under an instance of the
// report service (its rows kept until the service object ends, none left
// behind by a declined question), then one row per brand, department and
// kind of line in the order the user chose. On each engine.
#include <functional>

#include "PruebaMarcas.h"
#include "computed/clsReporteTemporal.h"
#include "querybuilder/RamaVentasMarcaDepartamento.h"

namespace marcas_prueba {
namespace {

class VentasPorMarca : public PruebaMarcas {
 protected:
  int FilasTemporales() { return contar(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems")); }

  RamaVentasMarcaDepartamento rama;
  const QStringList columnas{"cpo_AGRUPAR01", "cpo_AGRUPAR02", "cpoEsDevolucion", "cpoSUMA_CANTIDAD", "cpoSUMA_NETO"};
};

TEST_P(VentasPorMarca, UnaFilaPorMarcaDepartamentoYTipoEnElOrdenElegido) {
  const QString devueltoA = QStringLiteral("M1|D1|0|-1|-11.6");
  const QString vendidoA = QStringLiteral("M1|D1|1|2|22.04");
  // Sale 2's amounts rounded once, as its document rounds them.
  const QString vendidoC = QStringLiteral("M2|D1|1|1|4.06");
  // Lines 3 and 7: the fill takes lines not yet validated too.
  const QString vendidoB = QStringLiteral("M2|D2|1|4|24.94");
  const struct {
    const char* nombre;
    std::optional<AlcanceCompania> alcance;
    qint32 ordenar;
    const char* vendedor;
    const char* marca;  // the items filter's brand; nullptr: every item
    QStringList filas;
  } casos[] = {
      {"sin ordenar", alcance, 3, "", nullptr, {devueltoA, vendidoA, vendidoC, vendidoB}},
      {"mayor venta primero", alcance, 1, "", nullptr, {vendidoB, vendidoA, vendidoC, devueltoA}},
      {"menor venta primero", alcance, 2, "", nullptr, {devueltoA, vendidoC, vendidoA, vendidoB}},
      // An empty scope is every company: sale 4 too.
      {"sin alcance", std::nullopt, 3, "", nullptr,
       {devueltoA, QStringLiteral("M1|D1|1|3|33.64"), vendidoC, vendidoB}},
      // A user with an assigned salesperson sees that salesperson's sales.
      {"vendedor asignado", alcance, 3, "V01", nullptr,
       {devueltoA, vendidoA, QStringLiteral("M2|D2|1|3|19.14")}},
      {"una marca", alcance, 3, "", "M2", {vendidoC, vendidoB}},
      {"una marca que parece SQL", alcance, 3, "", "M2' OR '1'='1", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    dialogos.ordenar = c.ordenar;
    dialogos.libre = c.marca == nullptr;
    dialogos.valores = QStringList(FiltroItems::kNumeroListas);
    if (c.marca) dialogos.valores[FiltroItems::kMarca] = QString::fromUtf8(c.marca);
    app.vendedor = QString::fromLatin1(c.vendedor);
    clsZelReportes& reportes = NuevoServicio();
    auto ctx = Contexto(9, c.alcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(reportes, *ctx));
    EXPECT_FALSE(ctx->SQL.contains(QLatin1String("esto no es")));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    // The rows stay while the service object lives, under its instance
    // only, and go with it.
    ASSERT_EQ(ctx->Valores.size(), 1);
    const QString instancia = ctx->Valores.at(0).toString();
    EXPECT_EQ(FilasTemporales(),
              contar(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems WHERE idInstancia = ?"),
                     {instancia}));
    CerrarServicio();
    EXPECT_EQ(FilasTemporales(), 0);
  }
}

TEST_P(VentasPorMarca, ElDescriptorEsElPeriodoYLasEleccionesLineaPorLinea) {
  dialogos.libre = false;
  dialogos.valores[FiltroItems::kMarca] = QStringLiteral("M1");
  dialogos.filtro = QStringLiteral("Marca: M1. ");
  clsZelReportes& reportes = NuevoServicio();
  auto ctx = Contexto(9, alcance);
  ASSERT_TRUE(rama.Preparar(reportes, *ctx));
  EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Del 10/05/2026 al 10/05/2026\r\nTodas las ventas válidas\r\n"
                                                   "Marca: M1. "));
  EXPECT_EQ(Filas(*ctx, columnas), (QStringList{QStringLiteral("M1|D1|0|-1|-11.6"), QStringLiteral("M1|D1|1|2|22.04")}));
}

TEST_P(VentasPorMarca, UnaPreguntaDeclinadaNoDejaFilas) {
  const struct {
    const char* nombre;
    std::function<void(GuionDialogos&)> declinar;
    int periodos, items, listados;
  } casos[] = {
      {"el período", [](GuionDialogos& g) { g.aceptarPeriodo = false; }, 1, 0, 0},
      {"los artículos", [](GuionDialogos& g) { g.aceptarItems = false; }, 1, 1, 0},
      {"las opciones del listado", [](GuionDialogos& g) { g.aceptarListado = false; }, 1, 1, 1},
      {"el tipo de ventas", [](GuionDialogos&) { TipoVentasGuionado::respuesta = 0; }, 1, 1, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    dialogos = GuionDialogos{};
    TipoVentasGuionado::respuesta = 3;
    c.declinar(dialogos);
    clsZelReportes& reportes = NuevoServicio();
    auto ctx = Contexto(9, alcance);
    EXPECT_FALSE(rama.Preparar(reportes, *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    // A user's cancel gives no reason to show.
    EXPECT_TRUE(ctx->Motivo.isEmpty());
    EXPECT_EQ(dialogos.periodos, c.periodos);
    EXPECT_EQ(dialogos.items, c.items);
    EXPECT_EQ(dialogos.listados, c.listados);
    EXPECT_EQ(FilasTemporales(), 0);
    CerrarServicio();
  }
}

TEST_P(VentasPorMarca, UnaTransaccionAbiertaNoPreguntaNiLlena) {
  clsZelReportes& reportes = NuevoServicio();
  ASSERT_TRUE(db_.vBeginTrans());
  auto ctx = Contexto(9, alcance);
  EXPECT_FALSE(rama.Preparar(reportes, *ctx));
  EXPECT_FALSE(ctx->Motivo.isEmpty());
  EXPECT_EQ(dialogos.periodos, 0);
  EXPECT_EQ(dialogos.items, 0);
  db_.vRollBackTrans();
  EXPECT_EQ(FilasTemporales(), 0);
}

VELMORA_EN_CADA_MOTOR(VentasPorMarca);

}  // namespace
}  // namespace marcas_prueba
