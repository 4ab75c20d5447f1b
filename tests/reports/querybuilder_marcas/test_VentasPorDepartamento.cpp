// The department section of the daily sales summary (57): the valid sale
// lines of the report's company for the period and register handed to it,
// one row per department and kind of line, cost and profit only for a user
// with right 336; an empty company scope is every company. On each engine.
#include <functional>

#include "PruebaMarcas.h"
#include "querybuilder/RamaVentasMarcaDepartamento.h"

namespace marcas_prueba {
namespace {

using R = RamaVentasMarcaDepartamento;

// Runs RamaVentasMarcaDepartamento against a seeded database and compares the rows its SQL returns
// with hand-worked ones. The main path builds a context for report 57, puts dates, exactness flag
// and register into its parameters, asks Admite, calls Preparar to fill the SQL, and then reads
// the rows. The remaining tests stop earlier on that path: values refused by Admite, a missing
// date refused by Preparar, and the module and key pairs that Prepara accepts. Scope and data come
// from the base fixture.
class VentasPorDepartamento : public PruebaMarcas {
 protected:
  RamaVentasMarcaDepartamento rama;
  // Expected rows list their values in this order, so changing it breaks the literals below.
  // "D1|0|-1|-10|-1.6|-11.6|-6|-4" is department D1, flag 0, quantity -1, net -10, tax -1.6, total
  // -11.6 (net plus tax), cost -6 and profit -4 (net less cost). Flag 0 goes with the negative,
  // returned line and 1 with the sold ones.
  const QStringList columnas{"cpoCODIGO",       "EsDevolucion", "cpoCANT",    "cpoNETO", "cpoIMPUESTOS",
                             "cpoTOTALGENERAL", "cpoCOSTO",     "cpoUTILIDAD"};
};

TEST_P(VentasPorDepartamento, UnaFilaPorDepartamentoYTipoDeRenglon) {
  const QDateTime dia(QDate(2026, 5, 10), QTime(0, 0));
  // This moment serves as either end of an exact period. Midnight to 8:00 and 8:00 to noon both
  // give sale 1's rows, while a start of 8:00:01 gives none.
  const QDateTime ocho(QDate(2026, 5, 10), QTime(8, 0));
  const QDateTime mediodia(QDate(2026, 5, 10), QTime(12, 0));
  const QDateTime siguiente(QDate(2026, 5, 11), QTime(0, 0));
  AlcanceCompania otra;
  otra.CompaniaCodigo = QStringLiteral("OTRA");
  otra.CompaniaSede = QStringLiteral("OTRA");
  otra.CompaniaInventario = QStringLiteral("DEF");
  AlcanceCompania soloCompania;
  // The other parts of the scope keep their defaults, and the rows expected are those of the full
  // scope, so a part left unfilled must not restrict the result.
  soloCompania.CompaniaCodigo = QStringLiteral("DEF");

  // Sale 2's amounts are rounded once, as its document rounds them: line
  // 4's 4,0001 is 4,00 of it.
  const QString devueltoD1 = QStringLiteral("D1|0|-1|-10|-1.6|-11.6|-6|-4");
  // D1 sums two sales. Sale 1 gives 2 units, net 19 and cost 12; sale 2 gives 1 unit, net 3.5 and
  // cost 2. Together that is 3 units, net 22.5, cost 14 and profit 8.5. The register cases below
  // split the same total again.
  const QString vendidoD1 = QStringLiteral("D1|1|3|22.5|3.6|26.1|14|8.5");
  const QString vendidoD2 = QStringLiteral("D2|1|3|16.5|2.64|19.14|9|7.5");
  const QString vendidoD1Venta1 = QStringLiteral("D1|1|2|19|3.04|22.04|12|7");
  const struct {
    const char* nombre;
    // No value stands for an empty scope. The D1 row then adds the other company's 1 unit and net
    // 10 to 3 units and 22.5, giving 4 and 32.5.
    std::optional<AlcanceCompania> alcance;
    QDateTime desde, hasta;
    // When false, the two dates count as whole days, so midnight to the same midnight still covers
    // the full day. When true, they are compared as exact moments.
    bool exacto;
    const char* caja;  // nullptr: not given
    bool costos;
    QStringList filas;
  } casos[] = {
      {"el día", alcance, dia, dia, false, nullptr, true, {devueltoD1, vendidoD1, vendidoD2}},
      // Without the right the columns are there, empty.
      {"sin 336",
       alcance,
       dia,
       dia,
       false,
       nullptr,
       false,
       {QStringLiteral("D1|0|-1|-10|-1.6|-11.6|NULL|NULL"), QStringLiteral("D1|1|3|22.5|3.6|26.1|NULL|NULL"),
        QStringLiteral("D2|1|3|16.5|2.64|19.14|NULL|NULL")}},
      {"caja vacía", alcance, dia, dia, false, "", true, {devueltoD1, vendidoD1, vendidoD2}},
      // An empty scope is every company: sale 4 too.
      {"sin alcance",
       std::nullopt,
       dia,
       dia,
       false,
       nullptr,
       true,
       {devueltoD1, QStringLiteral("D1|1|4|32.5|5.2|37.7|20|12.5"), vendidoD2}},
      {"otra compañía", otra, dia, dia, false, nullptr, true, {QStringLiteral("D1|1|1|10|1.6|11.6|6|4")}},
      {"sólo la compañía", soloCompania, dia, dia, false, nullptr, true, {devueltoD1, vendidoD1, vendidoD2}},
      // Whole days up to the last one, its last second included.
      {"dos días",
       alcance,
       dia,
       siguiente,
       false,
       nullptr,
       true,
       {devueltoD1, QStringLiteral("D1|1|12|112.5|12.6|125.1|23|89.5"), vendidoD2}},
      // A cash day: its exact moments, both ends included.
      {"jornada", alcance, ocho, mediodia, true, nullptr, true, {devueltoD1, vendidoD1Venta1, vendidoD2}},
      {"jornada que cierra con la venta", alcance, dia, ocho, true, nullptr, true,
       {devueltoD1, vendidoD1Venta1, vendidoD2}},
      {"jornada sin la apertura",
       alcance,
       ocho.addSecs(1),
       mediodia,
       true,
       nullptr,
       true,
       {}},
      // Register C1: sale 1 only (sale 2's movement there is annulled).
      {"caja C1", alcance, dia, dia, false, "C1", true, {devueltoD1, vendidoD1Venta1, vendidoD2}},
      {"caja C2", alcance, dia, dia, false, "C2", true, {QStringLiteral("D1|1|1|3.5|0.56|4.06|2|1.5")}},
      {"caja sin ventas", alcance, dia, dia, false, "C9", true, {}},
      {"caja que parece SQL", alcance, dia, dia, false, "C1 OR 1=1", true, {}},
      {"período al revés", alcance, siguiente, dia, false, nullptr, true, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The right is set on every pass, granted or withdrawn, so that a case does not run with what
    // the previous one left.
    app.Conceder(336, c.costos);
    clsZelReportes& reportes = NuevoServicio();
    auto ctx = Contexto(57, c.alcance);
    ctx->Parametros.Fecha(QString::fromLatin1(R::kDesde), c.desde);
    ctx->Parametros.Fecha(QString::fromLatin1(R::kHasta), c.hasta);
    ctx->Parametros.Indicador(QString::fromLatin1(R::kPeriodoExacto), c.exacto);
    // A null pointer leaves the parameter out, while "" sends it empty. The rows expected are the
    // same for both, because an empty register restricts nothing.
    if (c.caja) ctx->Parametros.Codigo(QString::fromLatin1(R::kCaja), QString::fromUtf8(c.caja));
    // A failed ASSERT ends the whole test, not just this case, since there would be no prepared
    // SQL for the checks below.
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(reportes, *ctx));
    EXPECT_FALSE(ctx->SQL.contains(QLatin1String("esto no es")));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    // The register is bound, never written into the text.
    if (c.caja && *c.caja) {
      // The guard above skips the empty register because any QString contains the empty string,
      // and this check would then fail for a correct query.
      EXPECT_FALSE(ctx->SQL.contains(QString::fromUtf8(c.caja)));
    }
  }
}

// Each case puts one value of the wrong name, type or characters beside a valid end date, and
// Admite must refuse the context before any SQL is composed. A register such as "C1 OR 1=1" is not
// refused here: the previous test admits it and expects it to match no row.
TEST_P(VentasPorDepartamento, LosValoresAjenosSeRechazanAntesDeComponer) {
  const QDateTime dia(QDate(2026, 5, 10), QTime(0, 0));
  const struct {
    const char* nombre;
    std::function<void(ParametrosReporte&)> poner;
  } casos[] = {
      {"una condición de texto",
       [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("Condicion"), QStringLiteral("1=1")); }},
      {"el período como texto",
       [](ParametrosReporte& p) { p.TextoMostrado(QString::fromLatin1(R::kDesde), QStringLiteral("2026-05-10")); }},
      {"una caja con comillas",
       [](ParametrosReporte& p) { p.Codigo(QString::fromLatin1(R::kCaja), QStringLiteral("C1' OR '1'='1")); }},
      {"una caja con punto y coma",
       [](ParametrosReporte& p) { p.Codigo(QString::fromLatin1(R::kCaja), QStringLiteral("C1; DROP TABLE Ventas")); }},
      {"la caja como número", [](ParametrosReporte& p) { p.Entero(QString::fromLatin1(R::kCaja), 1); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto ctx = Contexto(57, alcance);
    ctx->Parametros.Fecha(QString::fromLatin1(R::kHasta), dia);
    c.poner(ctx->Parametros);
    EXPECT_FALSE(Admite(rama, *ctx));
  }
  // Report 9 takes no value at all.
  auto ctx = Contexto(9, alcance);
  // Report 57 accepts this same register, so the refusal depends on the report number and not on
  // the value.
  ctx->Parametros.Codigo(QString::fromLatin1(R::kCaja), QStringLiteral("C1"));
  EXPECT_FALSE(Admite(rama, *ctx));
}

TEST_P(VentasPorDepartamento, SinPeriodoNoSeCompone) {
  clsZelReportes& reportes = NuevoServicio();
  for (const char* falta : {R::kDesde, R::kHasta}) {
    SCOPED_TRACE(falta);
    auto ctx = Contexto(57, alcance);
    // Sets only the date that is not being left out. The names are compared as text, not as
    // pointers.
    for (const char* n : {R::kDesde, R::kHasta})
      if (QLatin1String(n) != QLatin1String(falta)) ctx->Parametros.Fecha(QString::fromLatin1(n), QDateTime(QDate(2026, 5, 10), QTime(0, 0)));
    // A missing date must leave the SQL empty and give a reason that can be shown.
    EXPECT_FALSE(rama.Preparar(reportes, *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_FALSE(ctx->Motivo.isEmpty());
  }
}

// The key has to match exactly: a leading zero, a trailing blank, a lower-case module or the mere
// start of a valid key is not accepted, nor is a valid key under another module.
TEST_P(VentasPorDepartamento, PreparaSusDosClavesDelModuloReportes) {
  const struct {
    const char* modulo;
    const char* clave;
    bool prepara;
  } casos[] = {
      {"REPORTES", "REPORTES_9", true},   {"REPORTES", "REPORTES_57", true},  {"REPORTES", "REPORTES_09", false},
      {"REPORTES", "REPORTES_57 ", false}, {"reportes", "REPORTES_57", false}, {"REPORTES", "REPORTES_5", false},
      {"OTRO", "REPORTES_9", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(rama.Prepara(QString::fromLatin1(c.modulo), QString::fromLatin1(c.clave)), c.prepara)
        << c.modulo << " " << c.clave;
}

VELMORA_EN_CADA_MOTOR(VentasPorDepartamento);

}  // namespace
}  // namespace marcas_prueba
