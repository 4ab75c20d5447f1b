// The sale lines (11): every line of the completed, not annulled sales of
// the report's company, annulled and removed lines left out, one row per
// line whatever its pattern rows; one item or the items dialog's filters,
// the period, and the four kinds of line; cost, profit and margin NULL
// without right 336, and a margin only over a cost that is not zero. On
// each engine.
#include "PruebaVentas.h"
#include "querybuilder/RamaRenglonesVentas.h"

namespace ventas_prueba {
namespace {

class RenglonesVentas : public PruebaVentas {
 protected:
  void SetUp() override {
    PruebaVentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    OtraCompania();
    sql("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('M1', 'MARCA UNO')");
    sql("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES ('C1', 'CLASE UNO')");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('D1', 'DEPTO UNO', 'C1')");
    Item(QStringLiteral("A1"), QStringLiteral("idMarca, idDepartamento"), QStringLiteral("'M1', 'D1'"));
    Item(QStringLiteral("A2"));
    Item(QStringLiteral("A3"));
    Venta(VentaTotales{.id = 1});
    Venta(VentaTotales{.id = 2, .fecha = "2026-03-20 18:30:00"});
    Venta(VentaTotales{.id = 3, .anulada = true});
    Venta(VentaTotales{.id = 4, .realizada = false});
    Venta(VentaTotales{.id = 5, .compania = "OTRA", .fecha = "2026-03-05 09:00:00"});
    Venta(VentaTotales{.id = 6, .fecha = "2026-04-02 10:00:00"});
    // The unit price is not below the unit cost alone, but is below it
    // with the cost of sale added.
    Renglon({.id = 10, .venta = 1, .cant = "2", .pu = "50", .pt = "100", .cu = "30", .ct = "60", .capu = "25",
             .capt = "40", .impuesto = "16"});
    // A discount that takes the price below cost, in another warehouse.
    Renglon({.id = 11, .venta = 1, .item = "A2", .pu = "40", .pt = "40", .du = "10", .dt = "10", .cu = "40",
             .ct = "40", .impuesto = "4.8", .deposito = "D2"});
    // A price changed by hand, its own description, no cost: no margin.
    Renglon({.id = 12, .venta = 1, .pu = "20", .pt = "20", .impuesto = "3.2", .manual = true, .personal = true});
    Patron(12, 1, "S:1");
    Patron(12, 2, "S:9");
    Renglon({.id = 13, .venta = 1, .pu = "5", .pt = "5", .anulado = true});
    Renglon({.id = 14, .venta = 1, .pu = "5", .pt = "5", .quitado = true});
    // A unit cost but no total: the margin is not a division by zero.
    Renglon({.id = 20, .venta = 2, .item = "A3", .cant = "0", .pu = "10", .cu = "5"});
    Renglon({.id = 30, .venta = 3, .pu = "5", .pt = "5"});
    Renglon({.id = 40, .venta = 4, .pu = "5", .pt = "5"});
    Renglon({.id = 50, .venta = 5, .pu = "7", .pt = "7", .compania = "OTRA"});
    Renglon({.id = 60, .venta = 6, .pu = "9", .pt = "9"});
  }
  RamaRenglonesVentas rama;
  const QStringList columnas{"cpoCODIGOVENTA", "cpoCODIGOITEM",       "cpoCANT",     "cpoDESCRIPCIONTALLA",
                             "cpoDESCRIPCION", "cpoMARCA",            "cpoDEPARTAMENTO", "cpoCOSTOTOTAL",
                             "cpoCOSTOCAPTOTAL", "cpoPRECIOTOTALBRUTO", "cpoDESCUENTO", "cpoTOTALNETO",
                             "cpoGANANCIA",    "cpoIMPUESTO",         "cpoTOTALMASIMPUESTO", "cpoTOTALMARGEN",
                             "cpoREALIZADOPOR", "cpoVFECHAHORA",      "cpoFECHAHORA"};
};

const QString r10 = "1|A1|2|NULL|ARTICULO A1|M1|D1|60|40|100|0|100|0|16|116|0|DEF|2026-03-02 10:00|2026-03-02 10:00";
const QString r11 =
    "1|A2|1|NULL|ARTICULO A2|DEF|DEF|40|0|40|10|30|-10|4.8|34.8|-0.25|DEF|2026-03-02 10:00|2026-03-02 10:00";
const QString r12 =
    "1|A1|1|S:1|(CAMBIADO) ARTICULO A1|M1|D1|0|0|20|0|20|20|3.2|23.2|NULL|DEF|2026-03-02 10:00|2026-03-02 10:00";
const QString r20 = "2|A3|0|NULL|ARTICULO A3|DEF|DEF|0|0|0|0|0|0|0|0|NULL|DEF|2026-03-20 18:30|2026-03-20 18:30";
const QString r50 = "5|A1|1|NULL|ARTICULO A1|M1|D1|0|0|7|0|7|7|0|7|NULL|DEF|2026-03-05 09:00|2026-03-05 09:00";
const QString r60 = "6|A1|1|NULL|ARTICULO A1|M1|D1|0|0|9|0|9|9|0|9|NULL|DEF|2026-04-02 10:00|2026-04-02 10:00";

// The row without its cost, profit and margin, as a user without right
// 336 sees it.
QString SinCostos(const QString& fila) {
  QStringList c = fila.split(u'|');
  for (int i : {7, 8, 12, 15}) c[i] = QStringLiteral("NULL");
  return c.join(u'|');
}

FiltroItems::Eleccion Elegida(const char* texto) { return {1, QString::fromLatin1(texto)}; }

TEST_P(RenglonesVentas, LosRenglonesDeCadaTipoYFiltro) {
  const QString todos = QStringLiteral("(Todos los elementos)\r\n");
  const QString marzo = QStringLiteral("Marzo 2026\r\n");
  struct Caso {
    const char* que;
    qint32 tipo;
    QStringList filas;
    QString descriptor;
    const char* item = nullptr;
    std::function<void(FiltroItems&)> elegir = {};
    bool sinAlcance = false;
    bool costos = true;
    bool periodo = true;
    bool aceptarItems = true;
  };
  const Caso casos[] = {
      {"every line", 1, {r10, r11, r12, r20}, todos + marzo},
      {"lines with a discount", 2, {r11}, todos + marzo + "Solo renglones con descuento\r\n"},
      {"prices changed by hand", 3, {r12}, todos + marzo + "Solo renglones con precios modificados manualmente\r\n"},
      // Against the unit cost alone: line 10 is below cost only with the
      // cost of sale.
      {"prices below cost", 4, {r11}, todos + marzo + "Solo renglones con precios por debajo del costo\r\n"},
      {"no costs without right 336",
       1,
       {SinCostos(r10), SinCostos(r11), SinCostos(r12), SinCostos(r20)},
       todos + marzo,
       nullptr,
       {},
       false,
       false},
      {"every company", 1, {r10, r11, r12, r20, r50}, todos + marzo, nullptr, {}, true},
      {"no period", 1, {r10, r11, r12, r20, r60}, todos, nullptr, {}, false, true, false},
      {"the items dialog declined", 1, {r10, r11, r12, r20}, todos + marzo, nullptr, {}, false, true, true, false},
      {"one item", 1, {r10, r12}, "Artículo: A1\r\n" + marzo, "A1"},
      // Codes are matched as written: one that is no item lists nothing.
      {"an item code that is no item", 1, {}, "Artículo: A1 OR 1=1\r\n" + marzo, "A1 OR 1=1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesVentas::Limpiar();
    OpcionesVentas::respuestas = {c.tipo};
    app.Conceder(336, c.costos);
    dialogos.aceptarPeriodo = c.periodo;
    aceptarDepositos = c.aceptarItems;
    filtro = FiltroItems{};
    depositosPedidos = 0;
    clsZelReportes reportes(conector);
    auto ctx = Contexto(11, 0, c.sinAlcance);
    if (c.item) ctx->Parametros.Codigo(QStringLiteral("idItem"), QString::fromUtf8(c.item));
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(reportes, *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QString(c.descriptor));
    // With an item the dialog is never shown.
    EXPECT_EQ(depositosPedidos, c.item ? 0 : 1);
    ASSERT_EQ(OpcionesVentas::preguntas.size(), 1);
    EXPECT_EQ(OpcionesVentas::preguntas[0].titulo, QStringLiteral("Filtrar Reporte"));
    EXPECT_EQ(OpcionesVentas::preguntas[0].opciones,
              (QStringList{"Todos los renglones", "Renglones con descuento", "Renglones con precios modificados",
                           "Renglones con precios por debajo del costo"}));
    EXPECT_EQ(OpcionesVentas::preguntas[0].predeterminada, 1);
  }
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("V.FechaCreacion"));
  EXPECT_EQ(dialogos.posiciones.value(0), 0);
  // The supplier, stock and listing boxes mean nothing for sold lines.
  EXPECT_EQ(preparacion.agruparPorDepositosFijo, std::optional<bool>(false));
  EXPECT_FALSE(preparacion.habilitarExistencia);
  EXPECT_FALSE(preparacion.habilitarIncluirCantidadCero);
}

TEST_P(RenglonesVentas, LosFiltrosDelDialogoDeArticulos) {
  app.Conceder(336);
  struct Caso {
    const char* que;
    std::function<void(FiltroItems&)> elegir;
    QStringList filas;
  };
  const Caso casos[] = {
      {"a class", [](FiltroItems& f) { f.clase = Elegida("C1"); }, {r10, r12}},
      // A class chosen with a department filters by the class only.
      {"a class and a department",
       [](FiltroItems& f) {
         f.clase = Elegida("C1");
         f.departamento = Elegida("DEF");
       },
       {r10, r12}},
      {"a department", [](FiltroItems& f) { f.departamento = Elegida("DEF"); }, {r11, r20}},
      {"a brand", [](FiltroItems& f) { f.marca = Elegida("M1"); }, {r10, r12}},
      {"a warehouse", [](FiltroItems& f) { f.deposito = Elegida("D2"); }, {r11}},
      {"a code range",
       [](FiltroItems& f) {
         f.desde = QStringLiteral("A2");
         f.desdeEsPrimero = false;
       },
       {r11, r20}},
      {"a brand that reads as a condition", [](FiltroItems& f) { f.marca = Elegida("M1' OR '1'='1"); }, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesVentas::Limpiar();
    OpcionesVentas::respuestas = {1};
    filtro = FiltroItems{};
    c.elegir(filtro);
    ASSERT_FALSE(filtro.ReporteLibre());
    auto ctx = Contexto(11);
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro,
              filtro.Descriptor(QStringLiteral("\r\n"), QStringLiteral("\r\n")) + QStringLiteral("Marzo 2026\r\n"));
  }
}

TEST_P(RenglonesVentas, LaPrimeraPreguntaCanceladaNoPreparaNada) {
  OpcionesVentas::Limpiar();
  auto ctx = Contexto(11);
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(ctx->Motivo.isEmpty());
  EXPECT_EQ(depositosPedidos, 0);
  EXPECT_TRUE(dialogos.campos.isEmpty());

  // An item of another kind, or a code that closes its quotes, is refused
  // before anything is asked.
  const std::function<void(ParametrosReporte&)> hostiles[] = {
      [](ParametrosReporte& p) { p.Entero(QStringLiteral("idItem"), 1); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idItem"), QStringLiteral("A1' OR '1'='1")); },
      [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("sql"), QStringLiteral("SELECT 1")); },
  };
  for (const auto& poner : hostiles) {
    OpcionesVentas::Limpiar();
    OpcionesVentas::respuestas = {1};
    auto otro = Contexto(11);
    poner(otro->Parametros);
    EXPECT_FALSE(Admite(rama, *otro));
    EXPECT_FALSE(rama.Preparar(Reportes(), *otro));
    EXPECT_TRUE(otro->SQL.isEmpty());
    EXPECT_FALSE(otro->Motivo.isEmpty());
    EXPECT_TRUE(OpcionesVentas::preguntas.isEmpty());
  }
}

VELMORA_EN_CADA_MOTOR(RenglonesVentas);

}  // namespace
}  // namespace ventas_prueba
