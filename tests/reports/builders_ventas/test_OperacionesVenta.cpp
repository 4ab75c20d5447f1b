// The sales operations listing (122): the sales of the report's company
// created in the period, in the state the user picked, each with its
// lines (a sale without lines once), its first document of each kind and
// its moved size cells only; the period, then the state, each declinable.
// On each engine.
#include "PruebaVentasII.h"
#include "builders/RamaOperacionesVenta.h"
#include "clsDB.h"

namespace ventas_ii_prueba {
namespace {

// Checks the sales operations listing by seeding sales on both sides of March 2026 and running the
// report through builder II. A run first asks for the period, then for the state of the sales, and
// only then composes its query; scripted dialogs stand in for the user, so an answer must be
// queued before Construir is called. The rows are then read from the composed query or, in graphic
// mode, from the printed design. The scripted answers and the record of questions outlive a single
// run, so loops that count questions clear them first.
class OperacionesVenta : public PruebaVentasII {
 protected:
  void SetUp() override {
    PruebaVentasII::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The second company must exist before sale 5 is stored under it.
    OtraCompania();
    Cliente(QStringLiteral("C1"), 0);
    Vendedor(QStringLiteral("V01"));
    for (const char* i : {"A", "B"})
      Item(QLatin1String(i), QStringLiteral("idDepartamento, idMarca"), QStringLiteral("'DEF', 'DEF'"));
    // The period is March 2026 (the scripted dialog's).
    Venta({.id = 1, .cliente = "C1", .usuario = "V01", .fecha = "2026-03-02 10:00:00"});
    // Validated and then annulled, so it belongs to the second state only.
    Venta({.id = 2, .fecha = "2026-03-05 10:00:00", .anulada = true});
    // Annulled without having been validated, which is the third state.
    Venta({.id = 3, .fecha = "2026-03-06 10:00:00", .realizada = false, .anulada = true});
    // Gets no lines below, to show that such a sale is still listed once.
    Venta({.id = 4, .fecha = "2026-03-10 10:00:00"});
    Venta({.id = 5, .compania = "OTRA", .fecha = "2026-03-11 10:00:00"});
    // The first instant after the period; with sale 7, one second earlier, it pins the upper
    // limit: 7 is listed and 6 is not.
    Venta({.id = 6, .fecha = "2026-04-01 00:00:00"});
    Venta({.id = 7, .fecha = "2026-03-31 23:59:59"});
    // One second before the period starts, so it must stay out.
    Venta({.id = 8, .fecha = "2026-02-28 23:59:59"});
    // The listing shows both discounts as one figure, 1 + 0.5 = 1.5, and the total agrees with it:
    // 30 - 1.5 + 4.8 = 33.3.
    sql("UPDATE Ventas SET RealizadoPor = 'V01', SubTotal = 30, Descuentos = 1, OtroDescuento = 0.5, Impuestos = 4.8, "
        "GranTotal = 33.3, Notas = 'NOTA 1' WHERE idVenta = 1");
    // Never validated; validated after the period it was made in.
    sql("UPDATE Ventas SET FechaValidacion = NULL WHERE idVenta = 3");
    // Sale 7 stays in the March listing because the period filters on creation, yet the date
    // column shows this April validation.
    sql("UPDATE Ventas SET FechaValidacion = '2026-04-02 10:00:00' WHERE idVenta = 7");
    // id, sale, item, quantity, net amount (unit price 10).
    linea(11, 1, "A", "2", "20");
    linea(12, 1, "B", "1", "5");
    linea(21, 2, "A", "1", "10");
    linea(31, 3, "B", "1", "10");
    linea(51, 5, "A", "1", "10");
    linea(61, 6, "A", "1", "10");
    // The net amount is deliberately not quantity times price (3 x 10 = 30), so the expected 15
    // proves that the stored amount is listed.
    linea(71, 7, "B", "3", "15");
    linea(81, 8, "B", "1", "10");
    // Line 11 has the three kinds of size cells; only the moved ones show.
    for (int tipo : {1, 2, 3})
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, "
                         "Descripcion) VALUES (11, %1, 'T%1')")
              .arg(tipo));
    // Sale 1 has two invoices (the first names it) and a delivery note;
    // sale 7 a quotation.
    Documento(1, 1, 0, 100, "2026-03-02");
    // A second invoice for the same sale must neither replace number 100 nor repeat the sale's
    // lines.
    Documento(2, 1, 0, 101, "2026-03-03");
    Documento(3, 1, 1, 200, "2026-03-02");
    Documento(4, 7, 2, 300, "2026-03-31");
  }
  // Stores a valid line, neither annulled nor removed, at a fixed unit price of 10. Quantity and
  // amount come as text and enter the SQL unquoted, exactly as written.
  void linea(int id, int venta, const char* item, const char* cant, const char* importe) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, idUnidad, "
                       "Inv, idDeposito, Cant, PrecioUnitario, PrecioTotalNeto, Valido, Anulado, Quitado) VALUES (%1, "
                       "2, %2, '%3', 'DEF', 'DEF', 'DEF', %4, 10, %5, 1, 0, 0)")
            .arg(id)
            .arg(venta)
            .arg(QLatin1String(item), QLatin1String(cant), QLatin1String(importe)));
  }
  // The order of these names is the order of the values in the expected rows. cpoFECHA is the
  // validation date, so it is NULL for sale 3.
  const QStringList columnas{"cpoCODIGO",
                             "cpoFECHA",
                             "cpoFACTURA",
                             "cpoNE",
                             "cpoPRESUPUESTO",
                             "cpoANULADO",
                             "cpoDETALLE_CODIGOITEM",
                             "cpoDETALLE_CANT",
                             "cpoDETALLE_DESCRIPCIONPATRONES",
                             "cpoDETALLE_IMPORTE"};
};

TEST_P(OperacionesVenta, LasVentasDelPeriodoEnElEstadoElegidoConSusLineas) {
  const QString valida1a = QStringLiteral("1|2026-03-02 10:00|100|200|NULL|NULL|A|2|T1|20");
  const QString valida1b = QStringLiteral("1|2026-03-02 10:00|100|200|NULL|NULL|B|1|NULL|5");
  // No lines: once, its line columns NULL.
  const QString valida4 = QStringLiteral("4|2026-03-10 10:00|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
  // Made on the period's last moment, validated after it.
  const QString valida7 = QStringLiteral("7|2026-04-02 10:00|NULL|NULL|300|NULL|B|3|NULL|15");
  // respuesta is the option's position counted from 1, and estado is the sentence that choice
  // leaves in the filter description, worded differently from the option itself.
  const struct {
    const char* nombre;
    qint32 respuesta;
    bool sinAlcance;
    QStringList filas;
    const char* estado;
  } casos[] = {
      {"válidas", 1, false, {valida1a, valida1b, valida4, valida7}, "Solo ventas válidas"},
      {"anuladas después de validar",
       2,
       false,
       {QString::fromUtf8("2|2026-03-05 10:00|NULL|NULL|NULL|( A N U L A D O )|A|1|NULL|10")},
       "Solo ventas anuladas después de validar"},
      // Never validated: no validation date, the period is the creation's.
      {"anuladas antes de validar",
       3,
       false,
       {QString::fromUtf8("3|NULL|NULL|NULL|NULL|( A N U L A D O )|B|1|NULL|10")},
       "Solo ventas anuladas antes de validar"},
      // No company in the scope: every company's sales, under their own
      // WHERE.
      {"sin alcance",
       1,
       true,
       {valida1a, valida1b, valida4, QStringLiteral("5|2026-03-11 10:00|NULL|NULL|NULL|NULL|A|1|NULL|10"), valida7},
       "Solo ventas válidas"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Without this, questions from the previous case would still be counted and the check for
    // exactly one would fail from the second round on.
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas.push_back(c.respuesta);
    dialogos.campos.clear();
    auto ctx = Contexto(RamaOperacionesVenta::kListado, 0, c.sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026\r\n") + QString::fromUtf8(c.estado));
    // The period is asked for once, on the creation date; asking on the validation date would lose
    // sale 3, which has none.
    EXPECT_EQ(dialogos.campos, QStringList{"E.FechaCreacion"});
    ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
    const auto& p = OpcionesGuionadas::preguntas.first();
    EXPECT_EQ(p.titulo, QString::fromUtf8("¿Qué desea mostrar?"));
    EXPECT_EQ(p.opciones, (QStringList{QString::fromUtf8("Solo ventas válidas"),
                                       QString::fromUtf8("Anuladas despúes de validar"),
                                       QStringLiteral("Anuladas antes de validar")}));
    EXPECT_EQ(p.predeterminada, 1);
  }
}

TEST_P(OperacionesVenta, LaCabeceraDeLaVentaYLosDatosDeLaLinea) {
  OpcionesGuionadas::respuestas.push_back(1);
  auto ctx = Contexto(RamaOperacionesVenta::kListado);
  ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
  const QStringList f =
      Filas(*ctx, {"cpoCLIENTE_CODIGO", "cpoCLIENTE_NOMBRE", "cpoNOMBREUSUARIO", "cpoVendedor", "cpoAmbiente",
                   "cpoMesa", "cpoSUBTOTAL", "cpoDESCUENTOS", "cpoIMPUESTOS", "cpoGRANTOTAL", "cpoOBSERVACIONES",
                   "cpoDETALLE_DESCRIPCIONITEM", "cpoDETALLE_CODIGOMARCA", "cpoDETALLE_CODIGODEPARTAMENTO",
                   "cpoDETALLE_UNIDAD", "cpoDETALLE_DEPOSITO", "cpoDETALLE_COSTOUNITARIO"});
  // first() must not be called on an empty list, so an empty result stops the test here.
  ASSERT_FALSE(f.isEmpty());
  EXPECT_EQ(f.first(), QStringLiteral("C1|CLIENTE C1|V01|V01|NULL|NULL|30|1.5|4.8|33.3|NOTA 1|ARTICULO A|DEF|DEF|DEF|"
                                      "DEF|10"));
}

// Declining is the user's choice and not an error: the run returns false with no SQL and, unlike a
// refused value, with no reason. The question count shows the order, since a declined period means
// the state is never asked.
TEST_P(OperacionesVenta, UnPeriodoOUnaPreguntaDeclinadosNoDejanNada) {
  const struct {
    const char* que;
    bool periodo;
    qint32 respuesta;
    // Answer 0 picks nothing and 4 lies past the three options; both are treated as declined after
    // one question.
    int preguntas;
  } casos[] = {{"período", false, 1, 0}, {"estado", true, 0, 1}, {"respuesta fuera de la lista", true, 4, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas.push_back(c.respuesta);
    dialogos.aceptarPeriodo = c.periodo;
    auto diseno = Diseno();
    // Graphic mode is used so that the check on DatosEnlazados means something; text mode leaves
    // it false anyway.
    auto ctx = Contexto(RamaOperacionesVenta::kListado, 1);
    ctx->Diseno = diseno.get();
    EXPECT_FALSE(Construir(*ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_TRUE(ctx->Motivo.isEmpty());
    EXPECT_FALSE(ctx->DatosEnlazados);
    EXPECT_EQ(OpcionesGuionadas::preguntas.size(), c.preguntas);
  }
}

TEST_P(OperacionesVenta, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    // Each round's run asks for the state again, so each round queues its own answer.
    OpcionesGuionadas::respuestas.push_back(1);
    auto diseno = Diseno();
    auto ctx = Contexto(RamaOperacionesVenta::kListado, modo);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_FALSE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    // The bound design prints a row per line, a sale without lines once.
    QString error;
    ASSERT_TRUE(diseno->Ejecutar(error)) << error.toStdString();
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoCODIGO")), (QStringList{"1", "1", "4", "7"}));
  }
}

// The run must refuse before any dialog opens, because waiting for a user inside a transaction
// would keep it open for as long as they take.
TEST_P(OperacionesVenta, NadaQueElProgramaEnvieYNingunaPreguntaConUnaTransaccionAbierta) {
  // The listing takes no values from a caller.
  EsperarRechazados(marco, RamaOperacionesVenta::kListado,
                    {{"compañía", [](ParametrosReporte& p) { p.Codigo("idCompania", "OTRA"); }},
                     {"condición", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }},
                     {"desde", [](ParametrosReporte& p) { p.Fecha("Desde", QDateTime::currentDateTime()); }}});
  // With a usable answer queued and the period accepted, the open transaction is the only thing
  // left that can make the run fail.
  OpcionesGuionadas::respuestas.push_back(1);
  // Starts as true so that the check below cannot pass if the lambda never runs.
  bool preparado = true;
  QString motivo;
  db_.EjecutarTransaccion(
      [&] {
        auto ctx = Contexto(RamaOperacionesVenta::kListado);
        preparado = Construir(*ctx);
        motivo = ctx->Motivo;
        return false;
      },
      1);
  EXPECT_FALSE(preparado);
  // Here a reason is required, which tells this refusal apart from a declined dialog.
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_TRUE(dialogos.campos.isEmpty());
  EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty());
}

VELMORA_EN_CADA_MOTOR(OperacionesVenta);

}  // namespace
}  // namespace ventas_ii_prueba
