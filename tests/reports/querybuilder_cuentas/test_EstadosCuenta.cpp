// The account statements (32 detailed, 46 summarised) and the collection
// planning (34): the accounts' statement query over the values the window
// sent, per party kind and account, one party or all, with or without
// advances, by collector or route; no company sent takes the run's, and an
// empty scope every company; the three keys read the same rows for the same
// values; hostile values refused or matched literally; without the
// accounts' part the report is not available. On each engine.
#include "PruebaCuentas.h"
#include "ConsultaReportesCuentas.h"
#include "cuentas/ConsultaReportesCuentasLibro.h"
#include "querybuilder/RamaEstadosCuenta.h"

namespace cuentas_prueba {
namespace {

// Seeds movements that each differ from the wanted rows in one respect, so a missing condition in
// the query shows up as an extra row. The tests put values on a run context, let the branch
// prepare its query and compare the rows that query returns.
class EstadosCuenta : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    // The base SetUp cannot stop this one by skipping or failing, so the state is checked before
    // anything is written to the database.
    if (IsSkipped() || HasFatalFailure()) return;
    // The branch gets its statement query from this service and refuses to prepare without it, as
    // the last test shows.
    RegistroServicios::Instalar<ConsultaReportesCuentas>(std::make_shared<ConsultaReportesCuentasLibro>());
    sql(
        QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Telefonos, Direccion, Representante) VALUES "
                       "('C2', 'DOS', '555-2', 'CALLE 2', 'REP 2')"));
    sql(QStringLiteral(
        "INSERT INTO Personal (idPersonal, Nombre, Telefonos) VALUES ('COB1', 'COBRADOR UNO', '555-9')"));
    sql(
        QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, Telefonos) VALUES ('PRV', 'PROVEEDOR', "
                       "'555-7')"));
    sql(QStringLiteral("INSERT INTO RutasVenta (idRuta) VALUES ('R1')"));
    // Customer DEF: a sale due last, a credit note, an advance, a settled
    // sale, an invalid one, one of another company and one of another
    // branch; customer C2: a sale with a collector, on route R1; a supplier
    // and a staff member.
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-100", "0", "2026-02-10", "DEF", "DEF", 1, "NULL");
    mov("CXCOBRAR", "idCliente", "DEF", "NCREDITO", "20", "0", "2026-01-15", "DEF", "DEF", 1, "NULL");
    mov("CXCOBRAR", "idCliente", "DEF", "ADELANTO", "30", "0", "2026-01-20", "DEF", "DEF", 1, "NULL");
    // Fully settled, 40 against 40, so it is expected in no result, although its due date is the
    // earliest.
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-40", "40", "2026-01-05", "DEF", "DEF", 1, "NULL");
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-50", "0", "2026-01-06", "DEF", "DEF", 0, "NULL");
    // The rows of the other company and the other branch appear only when no company is sent and
    // the run's scope is empty.
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-60", "0", "2026-01-07", "OTRA", "DEF", 1, "NULL");
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-70", "0", "2026-01-08", "DEF", "SEDE2", 1, "NULL");
    mov("CXCOBRAR", "idCliente", "C2", "VENTA", "-80", "0", "2026-01-09", "DEF", "DEF", 1, "'COB1'");
    mov("CXPAGAR", "idProveedor", "PRV", "COMPRA", "-90", "0", "2026-01-09", "DEF", "DEF", 1, "NULL");
    mov("CXPAGAR", "idProveedor", "PRV", "NCREDITO", "15", "0", "2026-01-10", "DEF", "DEF", 1, "NULL");
    // Partly paid: 25 lent and 5 returned still leaves a balance, so the row stays, with 25 in the
    // debit column and 5 in the credit column.
    mov("PERSONAL", "idPersonal", "COB1", "PRESTAMO", "-25", "5", "2026-01-11", "DEF", "DEF", 1, "NULL");
    // A movement reaches its route in steps: its CodigoOrigen names sale 501, the sale names
    // customer C2 and its branch S1, and that branch's address names route R1.
    sql(
        QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion, Direccion, PersonaContacto, "
                       "Telefonos) VALUES ('C2', 'S1', 'SEDE UNO', 'AV 1', 'ANA', '555-1')"));
    sql(QStringLiteral("INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idRuta) VALUES ('C2', 'S1', 'R1')"));
    sql(
        QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, idSede, idCompania, idSedeCompania) VALUES (501, 'C2', "
                       "'S1', 'DEF', 'DEF')"));
    // This closes the chain to the route. Without it the C2 sale would count as having no route,
    // and the planning by route would lose its R1 row.
    sql(QStringLiteral("UPDATE MovimientoCuenta SET CodigoOrigen = 501 WHERE idCliente = 'C2'"));
  }
  void TearDown() override {
    // The service goes before the base is torn down. The last test has already withdrawn it by
    // then, so this call must also cope with finding nothing.
    RegistroServicios::Retirar<ConsultaReportesCuentas>();
    PruebaCuentas::TearDown();
  }
  void mov(const char* cuenta, const char* columna, const char* actor, const char* origen, const char* monto,
           const char* cancelado, const char* vence, const char* compania, const char* sede, int valido,
           const char* cobrador) {
    // A negative amount is a charge: "-100" with "0" settled gives Debe 100 and Haber 0, and "-25"
    // with "5" gives 25 and 5. A positive one is a credit: "20" gives Debe 0 and Haber 20.
    const bool cargo = QString::fromLatin1(monto).startsWith(u'-');
    // The first arg call fills %1 to %9 and the second %10 to %13, so no value may contain a
    // percent marker. The brackets in "-(%1)" keep "-100" from becoming "--100", which SQL reads
    // as a comment. Cobrador goes in unquoted, so callers pass NULL or a code with its own quotes.
    // Concepto joins origin and amount, as in "VENTA -100", to name the row in the results.
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, %1, idOrigenMovimientoCuenta, Monto, Cancelado, Debe, "
                       "Haber, Valido, Vencimiento, Concepto, idCompania, idSedeCompania, Cobrador) VALUES ('%2', "
                       "'%3', '%4', %5, %6, %7, %8, %9, '%10 00:00:00', '%4 %5', '%11', '%12', %13)")
            .arg(QLatin1String(columna), QLatin1String(cuenta), QLatin1String(actor), QLatin1String(origen),
                 QLatin1String(monto), QLatin1String(cancelado),
                 cargo ? QStringLiteral("-(%1)").arg(QLatin1String(monto)) : QStringLiteral("0"),
                 cargo ? QLatin1String(cancelado) : QLatin1String(monto), QString::number(valido))
            .arg(QLatin1String(vence), QLatin1String(compania), QLatin1String(sede), QLatin1String(cobrador)));
  }
  // The values the statement window sends for its session's company.
  static void enviados(ParametrosReporte& p, qint64 clase, const char* actor, bool adelantos = true,
                       bool conCompania = true) {
    p.Entero(QStringLiteral("ClaseCuenta"), clase);
    // A null actor sends no idActor, which means all parties of that kind; it is not the same as
    // sending an empty code. The kinds used are 1 for customers, 2 for suppliers and 3 for staff.
    if (actor) p.Codigo(QStringLiteral("idActor"), QString::fromLatin1(actor));
    // Left out together, the two codes make the branch fall back on the scope of the run.
    if (conCompania) {
      p.Codigo(QStringLiteral("idCompania"), QStringLiteral("DEF"));
      p.Codigo(QStringLiteral("idSedeCompania"), QStringLiteral("DEF"));
    }
    p.Indicador(QStringLiteral("TodasLasCompanias"), false);
    p.Indicador(QStringLiteral("IncluirAdelantos"), adelantos);
  }
  // One branch object serves all the cases of a test while each case gets a new context, so
  // anything the branch kept between runs would show in a later case.
  RamaEstadosCuenta rama;
};

TEST_P(EstadosCuenta, CadaCuentaYPartePorSusValores) {
  // In order of due date: 15 January, 20 January, 10 February. The sale was inserted first, so
  // insertion order would not give this result.
  const QStringList def{"DEF|NCREDITO 20|0|20", "DEF|ADELANTO 30|0|30", "DEF|VENTA -100|100|0"};
  const struct {
    const char* que;
    int reporte;
    std::function<void(ParametrosReporte&)> poner;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      {"one customer, detailed", 32, [](ParametrosReporte& p) { enviados(p, 1, "DEF"); }, false, def},
      {"the same values, summarised", 46, [](ParametrosReporte& p) { enviados(p, 1, "DEF"); }, false, def},
      {"every customer, by party", 46, [](ParametrosReporte& p) { enviados(p, 1, nullptr); }, false,
       QStringList{"C2|VENTA -80|80|0"} + def},
      {"advances left out",
       32,
       [](ParametrosReporte& p) { enviados(p, 1, "DEF", false); },
       false,
       {"DEF|NCREDITO 20|0|20", "DEF|VENTA -100|100|0"}},
      {"a supplier",
       32,
       [](ParametrosReporte& p) { enviados(p, 2, "PRV"); },
       false,
       {"PRV|COMPRA -90|90|0", "PRV|NCREDITO 15|0|15"}},
      {"the staff", 46, [](ParametrosReporte& p) { enviados(p, 3, nullptr); }, false, {"COB1|PRESTAMO -25|25|5"}},
      {"a customer code that reads as a condition",
       32,
       [](ParametrosReporte& p) { enviados(p, 1, "DEF OR 1=1"); },
       false,
       {}},
      {"a customer code that is a pattern", 32, [](ParametrosReporte& p) { enviados(p, 1, "D%"); }, false, {}},
      {"a party of another kind", 32, [](ParametrosReporte& p) { enviados(p, 2, "DEF"); }, false, {}},
      // No company sent: the run's; an empty scope: every company.
      {"no company sent", 32, [](ParametrosReporte& p) { enviados(p, 1, "DEF", true, false); }, false, def},
      {"no company sent, empty scope",
       32,
       [](ParametrosReporte& p) { enviados(p, 1, "DEF", true, false); },
       true,
       {"DEF|VENTA -70|70|0", "DEF|NCREDITO 20|0|20", "DEF|ADELANTO 30|0|30", "DEF|VENTA -100|100|0",
        "DEF|VENTA -60|60|0"}},
      {"the company sent, empty scope", 32, [](ParametrosReporte& p) { enviados(p, 1, "DEF"); }, true, def},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    auto ctx = Contexto(c.reporte, c.sinAlcance);
    c.poner(ctx->Parametros);
    // Codes such as "DEF OR 1=1" and "D%" are admitted as values. They must then be compared as
    // whole codes and match no party, so the expected result is empty, not an error.
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    // The order is part of the check. With an empty scope the sale of 60 comes last although it is
    // due first, on 7 January, because company OTRA sorts after DEF; the sale of 70 from SEDE2
    // leads because within a company the due date decides, not the branch.
    EXPECT_EQ(Filas(*ctx, {"cpoIDACTOR", "cpoDESCRIPCION", "cpoDEBE", "cpoHABER"}), c.filas);
    EXPECT_TRUE(ctx->DescripcionFiltro.isEmpty());
  }
}

TEST_P(EstadosCuenta, LaPlanificacionPorCobradorOPorRuta) {
  const struct {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
    QStringList filas;
  } casos[] = {
      {"one collector",
       [](ParametrosReporte& p) {
         // Mode 0 plans by collector and mode 1 by route; the column cpoIDZONACOBRADOR carries the
         // collector's or the route's code accordingly.
         p.Entero(QStringLiteral("Modo"), 0);
         p.Codigo(QStringLiteral("idCobrador"), QStringLiteral("COB1"));
       },
       {"COB1|VENTA -80"}},
      {"every collector, credit notes out",
       [](ParametrosReporte& p) { p.Entero(QStringLiteral("Modo"), 0); },
       {"NULL|ADELANTO 30", "NULL|VENTA -100", "COB1|VENTA -80"}},
      {"a collector that reads as a condition",
       [](ParametrosReporte& p) {
         p.Entero(QStringLiteral("Modo"), 0);
         p.Codigo(QStringLiteral("idCobrador"), QStringLiteral("COB1 OR 1=1"));
       },
       {}},
      {"one route",
       [](ParametrosReporte& p) {
         p.Entero(QStringLiteral("Modo"), 1);
         p.Codigo(QStringLiteral("idRuta"), QStringLiteral("R1"));
       },
       {"R1|VENTA -80"}},
      {"only customers on a route",
       [](ParametrosReporte& p) {
         p.Entero(QStringLiteral("Modo"), 1);
         // Drops the customers without a route, so the two DEF rows that "every route" lists under
         // NULL are gone.
         p.Indicador(QStringLiteral("SoloConRuta"), true);
       },
       {"R1|VENTA -80"}},
      {"every route",
       [](ParametrosReporte& p) { p.Entero(QStringLiteral("Modo"), 1); },
       {"NULL|ADELANTO 30", "NULL|VENTA -100", "R1|VENTA -80"}},
  };
  for (const auto& c : casos)
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::string(c.que) + (sinAlcance ? " sin alcance" : ""));
      auto ctx = Contexto(34, sinAlcance);
      // The common values go in first and the case adds its planning values on top. All customers
      // are asked for, since the planning does not accept a single party.
      enviados(ctx->Parametros, 1, nullptr);
      c.poner(ctx->Parametros);
      ctx->Parametros.TextoMostrado(QStringLiteral("Subtitulo"), QString::fromUtf8("Planificación por Cobrador"));
      ASSERT_TRUE(Admite(rama, *ctx));
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(Filas(*ctx, {"cpoIDZONACOBRADOR", "cpoDESCRIPCION"}), c.filas);
      // The caption sent as Subtitulo becomes the filter description, whereas the plain statements
      // leave that description empty.
      EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8("Planificación por Cobrador"));
    }
}

TEST_P(EstadosCuenta, SusClavesValoresYSinLaParteDeCuentas) {
  for (const char* clave : {"REPORTES_32", "REPORTES_46", "REPORTES_34"})
    EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  // The key must match exactly: a leading zero, a neighbouring number or a trailing space is
  // enough to be turned down.
  for (const char* clave : {"REPORTES_032", "REPORTES_33", "REPORTES_34 "})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  // Each value is refused for its type, its name or its content: the kind must be a number, Modo
  // belongs to the planning only, and a quote is not accepted in a code, unlike the quote-free
  // "DEF OR 1=1" above.
  EsperarRechazados(rama, 32,
                    {{"the kind as text", [](ParametrosReporte& p) { p.Codigo("ClaseCuenta", "1"); }},
                     {"a caller's query", [](ParametrosReporte& p) { p.TextoMostrado("sql", "SELECT 1"); }},
                     {"a planning value", [](ParametrosReporte& p) { p.Entero("Modo", 0); }},
                     {"a quote in the party", [](ParametrosReporte& p) { p.Codigo("idActor", "DEF' OR '1'='1"); }}});
  EsperarRechazados(rama, 34, {{"one party", [](ParametrosReporte& p) { p.Codigo("idActor", "DEF"); }}});

  // A kind of account that is none: refused with the reason.
  for (qint64 clase : {0, 4}) {
    // 0 and 4 lie just outside the valid kinds 1 to 3. The refusal must leave a reason for the
    // user and no query text that a caller could run by mistake.
    auto ctx = Contexto(32);
    enviados(ctx->Parametros, clase, "DEF");
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_FALSE(ctx->Motivo.isEmpty());
    EXPECT_TRUE(ctx->SQL.isEmpty());
  }
  // Without the accounts' part the statement is not available.
  RegistroServicios::Retirar<ConsultaReportesCuentas>();
  auto ctx = Contexto(46);
  // The same values prepared report 46 in the first test, so only the withdrawn service can
  // explain the refusal here.
  enviados(ctx->Parametros, 1, "DEF");
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_EQ(ctx->Motivo, QString::fromUtf8("El estado de cuenta no está disponible en esta instalación."));
}

// Tests written with TEST_P run only once they are instantiated; this supplies the engines as the
// parameter.
VELMORA_EN_CADA_MOTOR(EstadosCuenta);

}  // namespace
}  // namespace cuentas_prueba
