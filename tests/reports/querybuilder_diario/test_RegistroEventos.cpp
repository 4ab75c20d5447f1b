// The event log (67) and its section of the daily summary (10): every event
// of the period by date and id, with its type's text (an event of a type
// without a row still listed), negative types for the group "ADMIN" only,
// events of every company; the section counts per event code for periods
// of eight days or more. On each engine.
#include "PruebaDiario.h"
#include "querybuilder/RamaRegistroEventos.h"

namespace diario_prueba {
namespace {

// Seeds a shop with eight events placed around one day, 2026-05-04, and reads back the rows that
// the event log and its summary section prepare from them. Each test sets the user's group, builds
// a fresh run context, has the branch fill it with SQL and values, and compares the rows read
// through that context with pipe-joined texts. The group has to be set before the branch prepares,
// because it decides whether negative types are listed. The expected rows share the fixture's
// events, so a changed insert changes the lists and counts of several tests.
class RegistroEventos : public PruebaDiario {
 protected:
  void SetUp() override {
    PruebaDiario::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Types 1, 2 and -1 get a row and type 5 gets none, which leaves event 4 without a type text.
    sql("INSERT INTO Tipos_Eventos (idClasificacionEvento, Descripcion) VALUES (1, 'VENTA ANULADA'), (2, 'CIERRE'), "
        "(-1, 'INTERNO')");
    // Stored out of date order.
    evento(1, "2026-05-04 10:00:00", 1, "VAN", "Venta 12", "DEF");
    // Events 2, 3 and 7 share the same second, so only the id can order them: 2, 3, 7.
    evento(2, "2026-05-04 09:00:00", 2, "CIE", "Cierre C1", "DEF");
    evento(3, "2026-05-04 09:00:00", -1, "INT", "Interno", "DEF");
    evento(4, "2026-05-04 12:00:00", 5, "XYZ", "Sin tipo", "DEF");
    // Events 5 and 6 stand just outside the day, one minute before it opens and exactly at the
    // next midnight, so a one-day period that took either end too widely would list one of them.
    evento(5, "2026-05-03 23:59:00", 1, "VAN", "Ayer", "DEF");
    evento(6, "2026-05-05 00:00:00", 1, "VAN", "Mañana", "DEF");
    evento(7, "2026-05-04 09:00:00", 1, "VAN", "Venta 13", "DEF");
    evento(8, "2026-05-04 13:00:00", 1, "VAN", "Otra compañía", "OTRA");
  }
  // The three texts go in through one arg call, which replaces them in a single pass, so a percent
  // sign inside one is not taken for a place marker. The event's text is read as UTF-8 because
  // some carry accents.
  void evento(int id, const char* fecha, int tipo, const char* codigo, const char* texto, const char* compania) {
    sql(QStringLiteral("INSERT INTO Eventos (idEvento, Fecha, RealizadoPor, Tipo, NombreCorto, Descripcion, "
                       "idCompania) VALUES (%1, '%2', 'ANA', %3, '%4', '%5', '%6')")
            .arg(id)
            .arg(QLatin1String(fecha))
            .arg(tipo)
            .arg(QLatin1String(codigo), QString::fromUtf8(texto), QLatin1String(compania)));
  }
  std::unique_ptr<ContextoCorridaReporte> Seccion(const QDateTime& desde, const QDateTime& hasta, bool exacto,
                                                  std::optional<qint64> dias, bool sinAlcance = false) {
    auto c = Contexto(10, 1, sinAlcance);
    c->Parametros.Fecha(QStringLiteral("Desde"), desde);
    c->Parametros.Fecha(QStringLiteral("Hasta"), hasta);
    c->Parametros.Indicador(QStringLiteral("PeriodoExacto"), exacto);
    // Without a value the parameter is not sent at all, which is a different case from sending 0.
    if (dias) c->Parametros.Entero(QStringLiteral("CantidadDias"), *dias);
    return c;
  }
  RamaRegistroEventos rama;
  // The order of these columns is the order of the pieces in Fila; change both together.
  const QStringList detalle{"cpoCODIGO", "cpoFECHA", "cpoUSUARIO", "cpoDETALLES", "cpoDESCRIPCION", "lblcpoDETALLE"};
  const QStringList cuenta{"cpoCODIGO", "cpoDESCRIPCION", "cpoDETALLES"};
};

const QDateTime d4(QDate(2026, 5, 4), QTime(0, 0));

// The date and the user are fixed, so this only describes events of 2026-05-04 recorded by ANA.
QString Fila(int id, const char* hora, const char* texto, const char* descripcion) {
  return QStringLiteral("%1|2026-05-04 %2|ANA|%3|%4|DETALLES")
      .arg(id)
      .arg(QLatin1String(hora), QString::fromUtf8(texto), QString::fromUtf8(descripcion));
}
const QString e2 = Fila(2, "09:00", "Cierre C1", "CIE: CIERRE");
const QString e3 = Fila(3, "09:00", "Interno", "INT: INTERNO");
const QString e7 = Fila(7, "09:00", "Venta 13", "VAN: VENTA ANULADA");
const QString e1 = Fila(1, "10:00", "Venta 12", "VAN: VENTA ANULADA");
// With no type row the description keeps the code and the colon, and nothing follows them.
const QString e4 = Fila(4, "12:00", "Sin tipo", "XYZ: ");
const QString e8 = Fila(8, "13:00", "Otra compañía", "VAN: VENTA ANULADA");

TEST_P(RegistroEventos, ElRegistroListaLosEventosDelPeriodoPorFechaYNumero) {
  const struct {
    const char* grupo;
    QStringList filas;
  } casos[] = {
      {"VENTAS", {e2, e7, e1, e4, e8}},
      {"ADMIN", {e2, e3, e7, e1, e4, e8}},
      // Only "ADMIN" written so sees the negative types.
      {"admin", {e2, e7, e1, e4, e8}},
      {"", {e2, e7, e1, e4, e8}},
  };
  for (const auto& c : casos) {
    // The same rows are expected with and without a company scope, so event 8 of the other company
    // must appear both times.
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::string(c.grupo) + (sinAlcance ? ", no scope" : ""));
      app.grupo = QString::fromLatin1(c.grupo);
      auto ctx = Contexto(67, 1, sinAlcance);
      ASSERT_TRUE(Admite(rama, *ctx));
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
      EXPECT_EQ(Filas(*ctx, detalle), c.filas);
      EXPECT_EQ(ctx->DescripcionFiltro, periodo.descriptor);
    }
  }
  // The log asks for its period on the event's date field; value(0) reads the first request noted,
  // and gives an empty text rather than failing if there was none.
  EXPECT_EQ(periodo.campos.value(0), QStringLiteral("Fecha"));
  EXPECT_EQ(periodo.posiciones.value(0), 0);
  EXPECT_FALSE(periodo.mensuales.value(0));
}

// Declining the period is the user's choice, so the run stops without a reason, unlike the section
// below, which must give one when its dates are missing.
TEST_P(RegistroEventos, ElPeriodoDeclinadoNoPreparaNada) {
  periodo.aceptar = false;
  auto ctx = Contexto(67);
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(ctx->Motivo.isEmpty());
  EXPECT_TRUE(ctx->DescripcionFiltro.isEmpty());
}

// A count of 0, of 7 or none at all gives the detail, and 8 gives the counts. In the nine days
// from the 3rd to the 11th, VAN appears in events 1, 5, 6, 7 and 8, hence 5. With a plain period
// the last day counts whole, so 4 to 4 May reaches event 8 at 13:00; with an exact one the closing
// second is included, so 09:00 to 10:00 still takes event 1.
TEST_P(RegistroEventos, LaSeccionDetallaHastaSieteDiasYCuentaLosDemas) {
  const QDateTime d3(QDate(2026, 5, 3), QTime(0, 0));
  const QDateTime d11(QDate(2026, 5, 11), QTime(0, 0));
  // In the counts a code without a type row has a Null description, where the detail shows an
  // empty text after the colon.
  const QString cCie = QStringLiteral("CIE|CIERRE|1"), cInt = QStringLiteral("INT|INTERNO|1"),
                cVan = QStringLiteral("VAN|VENTA ANULADA|5"), cXyz = QStringLiteral("XYZ|NULL|1");
  const struct {
    const char* que;
    QDateTime desde, hasta;
    bool exacto;
    std::optional<qint64> dias;
    const char* grupo;
    bool contado;
    QStringList filas;
  } casos[] = {
      {"one day, count 0", d4, d4, false, 0, "VENTAS", false, {e2, e7, e1, e4, e8}},
      {"one day, count 7", d4, d4, false, 7, "VENTAS", false, {e2, e7, e1, e4, e8}},
      {"one day, no count", d4, d4, false, std::nullopt, "ADMIN", false, {e2, e3, e7, e1, e4, e8}},
      {"a cash day to the second",
       QDateTime(QDate(2026, 5, 4), QTime(9, 0)),
       QDateTime(QDate(2026, 5, 4), QTime(10, 0)),
       true,
       0,
       "VENTAS",
       false,
       {e2, e7, e1}},
      {"nine days, count 8", d3, d11, false, 8, "VENTAS", true, {cCie, cVan, cXyz}},
      {"nine days, count 8, admin", d3, d11, false, 8, "ADMIN", true, {cCie, cInt, cVan, cXyz}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    app.grupo = QString::fromLatin1(c.grupo);
    auto ctx = Seccion(c.desde, c.hasta, c.exacto, c.dias);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, c.contado ? cuenta : detalle), c.filas);
  }
  EXPECT_TRUE(periodo.campos.isEmpty()) << "the section asks nothing";
}

TEST_P(RegistroEventos, LaSeccionSinPeriodoSeDeclinaYLoAjenoSeRechaza) {
  // Only the day count is given, and it cannot stand in for the two dates.
  auto sinPeriodo = Contexto(10);
  sinPeriodo->Parametros.Entero(QStringLiteral("CantidadDias"), 0);
  EXPECT_FALSE(rama.Preparar(Reportes(), *sinPeriodo));
  EXPECT_TRUE(sinPeriodo->SQL.isEmpty());
  EXPECT_FALSE(sinPeriodo->Motivo.isEmpty());
  // The end falls a day before the start, and the branch refuses it rather than preparing an empty
  // list.
  auto alReves = Seccion(d4, d4.addDays(-1), false, 0);
  EXPECT_FALSE(rama.Preparar(Reportes(), *alReves));

  // Each entry breaks one rule on names or types: a count sent as text, a parameter the section
  // does not know, a date sent as text, and a start date for the log, which asks for its own
  // period.
  const struct {
    int clave;
    std::function<void(ParametrosReporte&)> poner;
  } ajenos[] = {
      {10, [](ParametrosReporte& p) { p.Codigo("CantidadDias", "8"); }},
      {10, [](ParametrosReporte& p) { p.Codigo("Condicion", "Eventos.Fecha > 0"); }},
      {10, [](ParametrosReporte& p) { p.Codigo("Desde", "2026-05-04' OR '1'='1"); }},
      {67, [](ParametrosReporte& p) { p.Fecha("Desde", QDateTime(QDate(2026, 5, 4), QTime(0, 0))); }},
  };
  for (const auto& c : ajenos) {
    auto ctx = Contexto(c.clave);
    c.poner(ctx->Parametros);
    EXPECT_FALSE(Admite(rama, *ctx)) << c.clave;
  }
  for (const char* clave : {"REPORTES_67", "REPORTES_10"})
    EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  // The key must match whole: a leading zero, a trailing space, a shorter or a longer number is
  // another report.
  for (const char* clave : {"REPORTES_067", "REPORTES_10 ", "REPORTES_1", "REPORTES_100"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
}

VELMORA_EN_CADA_MOTOR(RegistroEventos);

}  // namespace
}  // namespace diario_prueba
