// The sales relations by movement (22) and by day (33): completed, not
// annulled sales of the report's company validated in the period, of the
// kind of sales and the operations asked, each sale once with the number of
// its first invoice or credit note, one customer when sent; cost and profit
// only with right 336. On each engine.
#include "PruebaVentas.h"
#include "querybuilder/RamaRelacionVentas.h"

namespace ventas_prueba {
namespace {

class RelacionVentas : public PruebaVentas {
 protected:
  void SetUp() override {
    PruebaVentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    Cliente(QStringLiteral("C1"), 1);
    Venta(VentaTotales{.id = 1, .cliente = "C1", .descuentos = "5", .otroDescuento = "5", .impuestos = "14.4",
                       .granTotal = "104.4"});
    Venta(VentaTotales{.id = 2, .fecha = "2026-03-02 11:00:00", .subTotal = "50", .impuestos = "8", .granTotal = "58",
                       .costo = "30"});
    // A return.
    Venta(VentaTotales{.id = 3, .fecha = "2026-03-03 10:00:00", .subTotal = "-20", .impuestos = "-3.2",
                       .granTotal = "-23.2", .costo = "-12"});
    Venta(VentaTotales{.id = 4, .anulada = true});
    Venta(VentaTotales{.id = 5, .realizada = false});
    Venta(VentaTotales{.id = 6, .compania = "OTRA", .fecha = "2026-03-05 10:00:00"});
    Venta(VentaTotales{.id = 7, .fecha = "2026-04-02 10:00:00"});
    // Sale 1 has an invoice and a credit note; sale 2 only a delivery note;
    // sale 3 an invoice without prefix. A document of no sale must not hide
    // the sales not yet invoiced.
    Documento(1, 1, 0, 7, "2026-03-02 00:00:00", "NULL", "NULL", "'A-'");
    Documento(2, 1, 6, 2, "2026-03-02 00:00:00", "NULL", "NULL", "'NC-'");
    Documento(3, 2, 1, 1, "2026-03-02 00:00:00", "NULL", "NULL", "'NE-'");
    Documento(4, 3, 0, 8, "2026-03-03 00:00:00");
    Documento(5, 4, 0, 9, "2026-03-02 00:00:00", "NULL", "NULL", "'A-'");
    sql("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero) VALUES (6, NULL, 0, 10)");
  }
  // Runs one report with the answers given; the rows of its query.
  std::unique_ptr<ContextoCorridaReporte> Correr(int n, std::deque<qint32> respuestas, bool costos = true,
                                                 const char* cliente = nullptr, bool sinAlcance = false) {
    OpcionesVentas::Limpiar();
    OpcionesVentas::respuestas = std::move(respuestas);
    app.Conceder(336, costos);
    clsZelReportes reportes(conector);
    auto ctx = Contexto(n, 0, sinAlcance);
    if (cliente) ctx->Parametros.Codigo(QStringLiteral("idCliente"), QString::fromLatin1(cliente));
    EXPECT_TRUE(Admite(rama, *ctx));
    EXPECT_TRUE(rama.Preparar(reportes, *ctx)) << ctx->Motivo.toStdString();
    return ctx;
  }
  // Whether the query has that column.
  bool TieneColumna(const ContextoCorridaReporte& c, const QString& columna) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, c.SQL, c.Valores, {.avisarError = false}));
    return rs.IndiceCampo(columna) >= 0;
  }
  RamaRelacionVentas rama;
};

const QStringList kColumnas22{"cpoCODIGO",    "cpoDOCUMENTO", "cpoUSUARIO",   "cpoFECHAVALIDACION", "cpoCODIGOCLIENTE",
                              "cpoSUBTOTAL",  "cpoDESCUENTOS", "cpoOTRODESCUENTO", "cpoNETO",        "cpoIMPUESTOS",
                              "cpoGRANTOTAL", "cpoNUMERO",     "cpoTIPO",       "cpoFECHAIMPRESION"};
const QString v1 = "1|A-00007|ANA|2026-03-02 10:00|C1|100|10|5|90|14.4|104.4|0|0|";
const QString v2 = "2||ANA|2026-03-02 11:00|DEF|50|0|0|50|8|58|0|0|";
const QString v3 = "3|00008|ANA|2026-03-03 10:00|DEF|-20|0|0|-20|-3.2|-23.2|0|0|";
const QString v6 = "6||ANA|2026-03-05 10:00|DEF|100|0|0|100|16|116|0|0|";

TEST_P(RelacionVentas, PorMovimientoEnLasNueveRespuestas) {
  const QString tipos[] = {"Sólo ventas válidas facturadas", "Sólo ventas válidas aún sin facturar",
                           "Todas las ventas válidas"};
  const QString operaciones[] = {"Ventas y Devoluciones", "Solo Ventas", "Solo Devoluciones"};
  const struct {
    qint32 tipo, operaciones;
    QStringList filas;
  } casos[] = {
      {1, 1, {v1, v3}}, {1, 2, {v1}}, {1, 3, {v3}},         {2, 1, {v2}},     {2, 2, {v2}},
      {2, 3, {}},       {3, 1, {v1, v2, v3}}, {3, 2, {v1, v2}}, {3, 3, {v3}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.operaciones));
    auto ctx = Correr(22, {c.tipo, c.operaciones});
    EXPECT_EQ(Filas(*ctx, kColumnas22), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026\r\n") + tipos[c.tipo - 1] + QStringLiteral("\r\n") +
                                          operaciones[c.operaciones - 1]);
    ASSERT_EQ(OpcionesVentas::preguntas.size(), 2);
    EXPECT_EQ(OpcionesVentas::preguntas[0].titulo, QStringLiteral("¿Qué tipo de ventas desea mostrar?"));
    EXPECT_EQ(OpcionesVentas::preguntas[1].titulo, QStringLiteral("¿Qué operaciones desea mostrar?"));
  }
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("Ventas.FechaValidacion"));
  EXPECT_EQ(dialogos.posiciones.value(0), 0);
}

TEST_P(RelacionVentas, PorMovimientoCostosClienteYCompania) {
  // Cost and profit follow the listing's columns with right 336.
  auto conCostos = Correr(22, {3, 1});
  EXPECT_EQ(Filas(*conCostos, {"cpoCODIGO", "cpoCOSTOACTUAL", "cpoUTILIDAD"}),
            (QStringList{"1|60|30", "2|30|20", "3|-12|-8"}));
  auto sinCostos = Correr(22, {3, 1}, false);
  EXPECT_EQ(Filas(*sinCostos, kColumnas22), (QStringList{v1, v2, v3}));
  EXPECT_FALSE(TieneColumna(*sinCostos, QStringLiteral("cpoCOSTOACTUAL")));
  EXPECT_FALSE(TieneColumna(*sinCostos, QStringLiteral("cpoUTILIDAD")));

  // One customer: the last three months offered, the customer last in the
  // descriptor.
  dialogos.posiciones.clear();
  auto cliente = Correr(22, {3, 1}, true, "C1");
  EXPECT_EQ(Filas(*cliente, kColumnas22), (QStringList{v1}));
  EXPECT_TRUE(cliente->DescripcionFiltro.endsWith(QStringLiteral("\r\nCliente: C1")));
  EXPECT_EQ(dialogos.posiciones.value(0), 6);
  auto otro = Correr(22, {3, 1}, true, "C1 OR 1=1");
  EXPECT_EQ(Filas(*otro, kColumnas22), QStringList{});

  // Every company; a cancelled second answer shows sales and returns.
  auto todas = Correr(22, {3}, true, nullptr, true);
  EXPECT_EQ(Filas(*todas, kColumnas22), (QStringList{v1, v2, v3, v6}));
}

TEST_P(RelacionVentas, UnaRespuestaDeclinadaNoPreparaNada) {
  const struct {
    const char* que;
    int reporte;
    bool periodo;
    std::deque<qint32> respuestas;
    int preguntas;
  } casos[] = {
      {"22 period declined", 22, false, {3, 1}, 0},
      {"22 kind cancelled, nothing more asked", 22, true, {}, 1},
      {"33 period declined", 33, false, {3}, 0},
      {"33 kind cancelled", 33, true, {}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesVentas::Limpiar();
    OpcionesVentas::respuestas = c.respuestas;
    dialogos.aceptarPeriodo = c.periodo;
    auto ctx = Contexto(c.reporte);
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_TRUE(ctx->Motivo.isEmpty());
    EXPECT_EQ(OpcionesVentas::preguntas.size(), c.preguntas);
  }
  // A customer sent as a number, or a code that closes its quotes, is
  // refused before anything is asked.
  for (bool numero : {true, false}) {
    OpcionesVentas::Limpiar();
    dialogos.campos.clear();
    auto ctx = Contexto(22);
    if (numero)
      ctx->Parametros.Entero(QStringLiteral("idCliente"), 1);
    else
      ctx->Parametros.Codigo(QStringLiteral("idCliente"), QStringLiteral("C1' OR '1'='1"));
    EXPECT_FALSE(Admite(rama, *ctx));
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_TRUE(dialogos.campos.isEmpty());
  }
}

TEST_P(RelacionVentas, PorDiaEnLasTresRespuestas) {
  const QStringList columnas{"cpoDIA",       "cpoTOTALMOVIMIENTOS", "cpoSUBTOTAL",   "cpoDESCUENTOS", "cpoNETO",
                             "cpoIMPUESTOS", "cpoGRANTOTAL",        "cpoCOSTOACTUAL", "cpoUTILIDAD"};
  const QString d2 = "2026-03-02 00:00|2|150|10|140|22.4|162.4|90|50";
  const QString d3 = "2026-03-03 00:00|1|-20|0|-20|-3.2|-23.2|-12|-8";
  const struct {
    qint32 tipo;
    QStringList filas;
    const char* texto;
  } casos[] = {
      {1, {"2026-03-02 00:00|1|100|10|90|14.4|104.4|60|30", d3}, "Sólo ventas válidas facturadas"},
      {2, {"2026-03-02 00:00|1|50|0|50|8|58|30|20"}, "Sólo ventas válidas aún sin facturar"},
      {3, {d2, d3}, "Todas las ventas válidas"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    auto ctx = Correr(33, {c.tipo});
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026\r\n") + QString::fromUtf8(c.texto));
    EXPECT_EQ(OpcionesVentas::preguntas.size(), 1);
  }
  // Without right 336 no cost columns; every company adds the other one's
  // day.
  auto sinCostos = Correr(33, {3}, false, nullptr, true);
  EXPECT_EQ(Filas(*sinCostos, columnas.mid(0, 7)),
            (QStringList{"2026-03-02 00:00|2|150|10|140|22.4|162.4", "2026-03-03 00:00|1|-20|0|-20|-3.2|-23.2",
                         "2026-03-05 00:00|1|100|0|100|16|116"}));
  EXPECT_FALSE(TieneColumna(*sinCostos, QStringLiteral("cpoCOSTOACTUAL")));
  EXPECT_FALSE(TieneColumna(*sinCostos, QStringLiteral("cpoUTILIDAD")));
}

VELMORA_EN_CADA_MOTOR(RelacionVentas);

}  // namespace
}  // namespace ventas_prueba
