// The composite items sold (126): the component units that left inside the
// composites of the valid movements of realised, not annulled sales of the
// report's inventory, validated in the period; the period as dates typed
// by hand (whole days) or as one cash day (its opening up to and including
// its closing, up to now for a day still open, only the sales its register
// took). Each question declinable. On each engine, grouping strictly on
// MariaDB.
#include "PruebaCaja.h"
#include "builders/RamaCompuestosVendidos.h"

namespace caja_iii_prueba {
namespace {

// Fila writes its expected text in this same order, so a column moved here has to move there too.
// The last two are totals over the grouped lines: the composites sold, and that number times the
// units in one composite (cpoUnidadesCombo).
const QStringList kColumnas{"cpoIdItem",
                            "cpoDescripcionItem",
                            "cpoUnidadItem",
                            "cpoUnidadesCombo",
                            "cpoUnidadAbreviatura",
                            "cpoidCompuesto",
                            "cpoDescripcionCompuesto",
                            "cpoSumaCantidadCompuesto",
                            "cpoSumaCantidadItem"};
// Positions in the option prompt, counted from 1. The test of declined questions uses 0 for a
// prompt left without an answer.
constexpr qint32 kFechas = 1;
constexpr qint32 kJornada = 2;

// SetUp writes one set of sales for all the tests: 21 to 27 around 1 to 3 March for the typed
// dates, 28 to 36 tied to registers for the cash days. The two groups do not overlap in time, so a
// sale added for one must keep clear of the other's periods. A test scripts its answers, builds
// the report and compares whole rows. Many sales are there to be left out, and one let in by
// mistake changes a quantity or adds a row.
class CompuestosVendidos : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // looked for here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Done before any report runs, as it changes the mode of the station's session: a query that
    // selects a column it neither groups by nor aggregates then fails instead of returning an
    // arbitrary value.
    AgrupacionEstricta();
    // O is what remains of O'R when the code is cut at its quote. Sale 36 is taken at that
    // register so that such a cut would show.
    Cajas({"C1", "C2", "O", "O'R"});
    Operaciones({"VENTA"});
    // ASSERT inside the helpers above leaves only the helper, so their failures are checked here
    // before rows that depend on them are written.
    if (HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')"));
    // Components and composites are items of the same shape. What makes K1 or K2 a composite is
    // the detail rows linea writes under its movement.
    for (const char* i : {"A", "B", "K1", "K2"}) {
      sqlCon(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"),
             {QString::fromLatin1(i), QStringLiteral("ARTICULO ") + QString::fromLatin1(i)});
      sqlCon(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, NombreCompletoPrincipal) "
                            "VALUES (?, 'DEF', 1, 'UNIDAD')"),
             {QString::fromLatin1(i)});
    }
    // Dates typed by hand: 1 to 3 March.
    dialogos.desde = QDate(2026, 3, 1);
    // The last day counts whole: sale 22, at 23:59:59 on the 3rd, is in, and sale 23, one second
    // later, is out.
    dialogos.hasta = QDate(2026, 3, 3);
    dialogos.descriptor = QStringLiteral("Del 1 al 3 de marzo");
    venta(21, "2026-03-01 00:00:00");
    // Two K1 with 2 A and 1 B in each: 4 units of A and 2 of B leave through this line.
    linea(211, 21, "K1", "2", {{"A", "2"}, {"B", "1"}});
    linea(212, 21, "K2", "1", {{"A", "3"}});
    venta(22, "2026-03-03 23:59:59");
    // The same composite with another quantity of its component.
    linea(221, 22, "K1", "1", {{"A", "4"}, {"B", "1"}});
    linea(222, 22, "K1", "5", {{"A", "2"}}, false);
    linea(223, 22, "K1", "7", {{"A", "2"}}, true, true);
    // Sales 23 to 27 carry the same line, one K1 with two A, and differ in what leaves them out:
    // too late, annulled, not realised, another inventory, too early. Letting one in would turn
    // the first expected row from 2 sold and 4 units into 3 and 6.
    venta(23, "2026-03-04 00:00:00");
    linea(231, 23, "K1", "1", {{"A", "2"}});
    venta(24, "2026-03-02 10:00:00", "DEF", true, true);
    linea(241, 24, "K1", "1", {{"A", "2"}});
    venta(25, "2026-03-02 10:00:00", "DEF", false);
    linea(251, 25, "K1", "1", {{"A", "2"}});
    venta(26, "2026-03-02 10:00:00", "INV2");
    linea(261, 26, "K1", "1", {{"A", "2"}});
    venta(27, "2026-02-28 23:59:59");
    linea(271, 27, "K1", "1", {{"A", "2"}});

    // The cash day of register C1 on 20 February, from 08:00:00 to 20:15:30.
    sql(QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, "
                       "FechaCierre) VALUES (7, 'C1', 'DEF', 'DEF', '2026-02-20 08:00:00', '2026-02-20 20:15:30')"));
    // A day still open, and one of a register whose code has a quote.
    sql(QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura) "
                       "VALUES (8, 'C1', 'DEF', 'DEF', '2026-03-05 08:00:00')"));
    // The doubled quote is how an SQL literal writes a single one, so the code stored is O'R, the
    // same that Cajas bound as a value.
    sql(QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, "
                       "FechaCierre) VALUES (9, 'O''R', 'DEF', 'DEF', '2026-03-06 08:00:00', '2026-03-06 20:00:00')"));
    // Sales meant to stay out of a cash day sell ten composites and those inside it four at most,
    // so a wrong one stands out: sale 32 would turn 1 K1 and 2 units of A into 11 and 22.
    ventaEnCaja(28, "2026-02-20 08:00:00", "C1");
    linea(281, 28, "K1", "1", {{"A", "2"}});
    ventaEnCaja(29, "2026-02-20 20:15:30", "C1");
    linea(291, 29, "K2", "2", {{"A", "3"}});
    ventaEnCaja(30, "2026-02-20 20:15:31", "C1");
    linea(301, 30, "K1", "10", {{"A", "2"}});
    ventaEnCaja(31, "2026-02-20 07:59:59", "C1");
    linea(311, 31, "K1", "10", {{"A", "2"}});
    // Inside the day, paid at another register.
    ventaEnCaja(32, "2026-02-20 10:00:00", "C2");
    linea(321, 32, "K1", "10", {{"A", "2"}});
    ventaEnCaja(33, "2026-03-05 09:00:00", "C1");
    linea(331, 33, "K1", "3", {{"B", "1"}});
    // Validated after now: beyond the open day's end.
    ventaEnCaja(34, "2099-01-01 09:00:00", "C1");
    linea(341, 34, "K1", "10", {{"B", "1"}});
    ventaEnCaja(35, "2026-03-06 10:00:00", "O'R");
    linea(351, 35, "K2", "4", {{"B", "2"}});
    ventaEnCaja(36, "2026-03-06 11:00:00", "O");
    linea(361, 36, "K2", "10", {{"B", "2"}});
  }
  // Writes the sale without any goods; linea adds those. The one moment given serves as both
  // creation and validation date.
  void venta(int id, const char* fecha, const char* inv = "DEF", bool realizada = true, bool anulada = false) {
    sqlCon(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, idUsuario, "
                          "VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, FechaValidacion) VALUES (?, 'DEF', "
                          "'DEF', ?, 'DEF', 'DEF', ?, 0, ?, ?, ?)"),
           {id, QString::fromLatin1(inv), realizada ? 1 : 0, anulada ? 1 : 0, QString::fromLatin1(fecha),
            QString::fromLatin1(fecha)});
  }
  // The sale row written by venta names no register, so the cash movement added here, at the
  // sale's own moment, is what ties it to one. The code is bound as a value, so O'R needs no
  // doubled quote.
  void ventaEnCaja(int id, const char* fecha, const char* caja) {
    venta(id, fecha);
    sqlCon(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Monto, Fecha, idVenta, "
                          "Anulado, idCompania, idSedeCompania) VALUES (?, 'VENTA', 'EFECTIVO', 1, ?, ?, 0, 'DEF', "
                          "'DEF')"),
           {QString::fromLatin1(caja), QString::fromLatin1(fecha), id});
  }
  // cant is the quantity inside one unit of the composite, not in the whole line.
  struct Componente {
    const char* item;
    const char* cant;
  };
  void linea(int id, int venta, const char* compuesto, const char* cant, std::initializer_list<Componente> componentes,
             bool valido = true, bool anulado = false) {
    sqlCon(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, "
                          "idUnidad, Inv, idDeposito, Cant, PrecioUnitario, PrecioTotalNeto, Valido, Anulado, Quitado) "
                          "VALUES (?, 2, ?, ?, 'DEF', 'DEF', 'DEF', ?, 10, 10, ?, ?, 0)"),
           {id, venta, QString::fromLatin1(compuesto), QString::fromLatin1(cant), valido ? 1 : 0, anulado ? 1 : 0});
    for (const Componente& c : componentes)
      sqlCon(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, "
                            "idUnidad, Cant) VALUES (?, ?, 'DEF', ?)"),
             {id, QString::fromLatin1(c.item), QString::fromLatin1(c.cant)});
  }
  // Fila("A", "2", "K1", "2", "4") gives A|ARTICULO A|DEF|2|UNIDAD|K1|ARTICULO K1|2|4. The total
  // comes from the caller and is not multiplied here, so the caller must keep it equal to
  // porUnidad times vendidos.
  static QString Fila(const char* componente, const char* porUnidad, const char* compuesto, const char* vendidos,
                      const char* unidades) {
    return QStringLiteral("%1|ARTICULO %1|DEF|%2|UNIDAD|%3|ARTICULO %3|%4|%5")
        .arg(QLatin1String(componente), QLatin1String(porUnidad), QLatin1String(compuesto), QLatin1String(vendidos),
             QLatin1String(unidades));
  }
};

TEST_P(CompuestosVendidos, PorFechasOPorUnaJornadaDeCaja) {
  const struct {
    const char* nombre;
    qint32 opcion;
    const char* jornada;
    bool sinAlcance;
    QStringList filas;
    const char* descriptor;
  } casos[] = {
      // 1 March 00:00 up to, not including, 4 March 00:00.
      {"fechas",
       kFechas,
       nullptr,
       false,
       {Fila("A", "2", "K1", "2", "4"), Fila("A", "3", "K2", "1", "3"), Fila("A", "4", "K1", "1", "4"),
        Fila("B", "1", "K1", "3", "3")},
       "Del 1 al 3 de marzo"},
      // No inventory in the scope: the second inventory's sale counts too.
      {"fechas sin alcance",
       kFechas,
       nullptr,
       true,
       {Fila("A", "2", "K1", "3", "6"), Fila("A", "3", "K2", "1", "3"), Fila("A", "4", "K1", "1", "4"),
        Fila("B", "1", "K1", "3", "3")},
       "Del 1 al 3 de marzo"},
      // Its opening and closing moments in, a second either side out, and
      // only the sales of its register.
      {"jornada",
       kJornada,
       "7",
       false,
       {Fila("A", "2", "K1", "1", "2"), Fila("A", "3", "K2", "2", "6")},
       "Jornada Caja desde el 20-feb-26 08:00 hasta el 20-feb-26 20:15"},
      // A register whose code has a quote is matched as it is.
      {"caja con comillas",
       kJornada,
       "9",
       false,
       {Fila("B", "2", "K2", "4", "8")},
       "Jornada Caja desde el 06-mar-26 08:00 hasta el 06-mar-26 20:00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Drops the previous case's answer and recorded question, or the check for exactly one
    // question below would count both cases.
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas.push_back(c.opcion);
    dialogos.campos.clear();
    app.jornada = c.jornada ? std::optional<QString>(QString::fromLatin1(c.jornada)) : std::nullopt;
    app.busquedas = 0;
    auto ctx = Contexto(RamaCompuestosVendidos::kCompuestos, 0, c.sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    // Comparing string lists is sensitive to order, so this also fixes the sort: A before B, and
    // the rows of A by units per composite.
    EXPECT_EQ(Filas(*ctx, kColumnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8(c.descriptor));
    EXPECT_EQ(dialogos.campos.size(), c.opcion == kFechas ? 1 : 0);
    // The days are asked over the column the query bounds: the period
    // dialog opens no period of days over no column.
    if (c.opcion == kFechas) {
      EXPECT_EQ(dialogos.campos, QStringList{QStringLiteral("V.FechaValidacion")});
    }
    // The path not chosen has to stay silent: the search window opens for a cash day and not for
    // typed dates.
    EXPECT_EQ(app.busquedas, c.opcion == kJornada ? 1 : 0);
    ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
    const auto& p = OpcionesGuionadas::preguntas.first();
    EXPECT_EQ(p.titulo, QString::fromUtf8("¿Cómo desea restringir el reporte?"));
    EXPECT_EQ(p.opciones, (QStringList{QStringLiteral("Selección manual de intervalo de fechas."),
                                       QStringLiteral("Obtener intervalos de las jornadas de caja.")}));
    EXPECT_EQ(p.predeterminada, 1);
  }
}

// A day still open runs up to the server's clock: a sale validated after
// now is not in it.
TEST_P(CompuestosVendidos, UnaJornadaAbiertaLlegaHastaAhora) {
  OpcionesGuionadas::respuestas.push_back(kJornada);
  app.jornada = QStringLiteral("8");
  auto ctx = Contexto(RamaCompuestosVendidos::kCompuestos);
  ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
  // Sale 33 alone: 3 K1 with 1 B in each. Sales 35 and 36 also come after this opening, and once
  // the clock has passed them it is their registers that keep them out.
  EXPECT_EQ(Filas(*ctx, kColumnas), QStringList{Fila("B", "1", "K1", "3", "3")});
  // The end of the text is the clock's moment, so only the fixed start is compared.
  EXPECT_TRUE(ctx->DescripcionFiltro.startsWith(QStringLiteral("Jornada Caja desde el 05-mar-26 08:00 hasta el ")))
      << ctx->DescripcionFiltro.toStdString();
}

// Each case declines one question and leaves the others answerable, so that refusal is what stops
// the run. Graphic mode with a design is used because only there could data be left bound.
TEST_P(CompuestosVendidos, UnaPreguntaDeclinadaNoDejaNada) {
  const struct {
    const char* que;
    qint32 opcion;
    bool jornada;
    bool periodo;
  } casos[] = {{"cómo restringir", 0, true, true}, {"ninguna jornada", kJornada, false, true},
               {"fechas", kFechas, true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas.push_back(c.opcion);
    app.jornada = c.jornada ? std::optional<QString>(QStringLiteral("7")) : std::nullopt;
    dialogos.aceptarPeriodo = c.periodo;
    const Corrida r = Correr(RamaCompuestosVendidos::kCompuestos, 1, QStringLiteral("cpoIdItem"));
    NadaPreparado(r);
  }
}

TEST_P(CompuestosVendidos, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    OpcionesGuionadas::respuestas.push_back(kFechas);
    const Corrida r = Correr(RamaCompuestosVendidos::kCompuestos, modo, QStringLiteral("cpoIdItem"));
    ASSERT_TRUE(r.hecho) << r.ctx->Motivo.toStdString();
    EXPECT_FALSE(r.ctx->SQL.isEmpty());
    EXPECT_EQ(r.ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(r.diseno->Ejecutar(error)) << error.toStdString();
    // One printed detail per row of the typed dates: A at 2, 3 and 4 units, then B.
    EXPECT_EQ(Impreso(*r.diseno, QStringLiteral("cpoIdItem")), (QStringList{"A", "A", "A", "B"}));
  }
}

TEST_P(CompuestosVendidos, NadaQueElProgramaEnvieYNingunaPreguntaConUnaTransaccionAbierta) {
  EsperarRechazados(marco, RamaCompuestosVendidos::kCompuestos,
                    {{"caja", [](ParametrosReporte& p) { p.Codigo("idCaja", "C1' OR '1'='1"); }},
                     {"jornada como texto", [](ParametrosReporte& p) { p.Codigo("idJornada", "7; DROP TABLE Items"); }},
                     {"desde", [](ParametrosReporte& p) { p.Fecha("Desde", QDateTime::currentDateTime()); }}});
  // Good answers wait for both paths, so a question asked in spite of the open transaction would
  // be answered and recorded, and the checks for empty records would fail.
  OpcionesGuionadas::respuestas.push_back(kFechas);
  app.jornada = QStringLiteral("7");
  SinPreguntasEnTransaccion(RamaCompuestosVendidos::kCompuestos);
}

VELMORA_EN_CADA_MOTOR(CompuestosVendidos);

}  // namespace
}  // namespace caja_iii_prueba
