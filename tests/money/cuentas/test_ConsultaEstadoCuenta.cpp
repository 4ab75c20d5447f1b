// The statement query and the report choices on each engine: the query
// runs and gives the valid, unsettled movements of the account, of one
// party or all, of the session's company and branch, with its report
// columns; each option keeps out what it should; the statement asks how
// to present it and the planning which collector or route, and each goes
// to the printing with its report, title and query.
#include <gtest/gtest.h>

#include <QSqlRecord>

#include "FixtureProntoPago.h"
#include "ServiciosCompania.h"
#include "cuentas/ConsultaEstadoCuenta.h"
#include "cuentas/ReportesEstadoCuenta.h"

namespace {

using O = ConsultaEstadoCuenta::Opciones;

// Answers the question about taking in every company with a value the test sets, and counts how
// often it is asked, so a test can tell "asked and refused" from "never asked".
class CompaniasVarias : public ServiciosCompania {
 public:
  bool IncluirTodasLasCompanias() override {
    ++preguntas;
    return todas;
  }
  bool todas = false;
  // Adds up over the whole test and is not reset between queries, so the expectations are running
  // totals.
  int preguntas = 0;
};

// Takes the place of the report engine: it keeps a copy of each request and reports success, so
// that a test can look at what would have been printed. The reason argument is left as it came.
class ImpresionGrabada : public IImpresionReportesCuenta {
 public:
  bool Imprimir(const IServicioReportes::Solicitud& s, QString&) override {
    solicitudes.push_back(s);
    return true;
  }
  std::vector<IServicioReportes::Solicitud> solicitudes;
};

// Seeds one movement for each reason to be kept or left out, then lends the two doubles as
// services. Each amount is used once, so the concept built from origin and amount names exactly
// one row in the expected lists.
class EstadoCuenta : public PruebaProntoPago {
 protected:
  void SetUp() override {
    PruebaProntoPago::SetUp();
    // Returning from the base SetUp does not stop this one, so a skipped engine or a failed
    // preparation must be caught here before any insert runs.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion, Telefonos, Direccion, Representante) VALUES ('C2', 'DOS', "
        "'555-2', 'CALLE 2', 'REP 2')");
    sql("INSERT INTO Personal (idPersonal, Nombre, Telefonos) VALUES ('COB1', 'COBRADOR UNO', '555-9')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, Telefonos) VALUES ('PRV', 'PROVEEDOR', '555-7')");
    sql("INSERT INTO RutasVenta (idRuta) VALUES ('R1')");
    // Customer DEF: a sale due first, a credit note, an advance, a settled
    // sale, an invalid one, one of another company and one of another
    // branch; customer C2: a sale with a collector.
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-100", "0", "2026-02-10", "DEF", "DEF", 1, "NULL");
    // A positive amount is a credit. Due on 15 January, it comes before the advance of the 20th
    // and the sale of 10 February.
    mov("CXCOBRAR", "idCliente", "DEF", "NCREDITO", "20", "0", "2026-01-15", "DEF", "DEF", 1, "NULL");
    mov("CXCOBRAR", "idCliente", "DEF", "ADELANTO", "30", "0", "2026-01-20", "DEF", "DEF", 1, "NULL");
    // Amount and settled part add up to zero (-40 + 40), which is what makes a movement settled.
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-40", "40", "2026-01-05", "DEF", "DEF", 1, "NULL");
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-50", "0", "2026-01-06", "DEF", "DEF", 0, "NULL");
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-60", "0", "2026-01-07", "OTRA", "DEF", 1, "NULL");
    // Same company but branch SEDE2: it shows up once the query spans all companies, and goes
    // again for a user without that branch.
    mov("CXCOBRAR", "idCliente", "DEF", "VENTA", "-70", "0", "2026-01-08", "DEF", "SEDE2", 1, "NULL");
    // The one movement with a collector. The value carries its own quotes because mov() puts this
    // argument into the SQL as it is, which lets the others pass NULL.
    mov("CXCOBRAR", "idCliente", "C2", "VENTA", "-80", "0", "2026-01-09", "DEF", "DEF", 1, "'COB1'");
    mov("CXPAGAR", "idProveedor", "PRV", "COMPRA", "-90", "0", "2026-01-09", "DEF", "DEF", 1, "NULL");
    mov("CXPAGAR", "idProveedor", "PRV", "NCREDITO", "15", "0", "2026-01-10", "DEF", "DEF", 1, "NULL");
    // The services are lent as pointers to members of this fixture, so TearDown has to withdraw
    // them before the fixture is destroyed.
    PrestarServicio<ServiciosCompania>(&companias_);
    PrestarServicio<IImpresionReportesCuenta>(&impresion_);
  }
  void TearDown() override {
    // Withdrawn before the base cleans up; otherwise the next test could reach doubles that no
    // longer exist.
    PrestarServicio<ServiciosCompania>(nullptr);
    PrestarServicio<IImpresionReportesCuenta>(nullptr);
    PruebaProntoPago::TearDown();
  }
  void mov(const char* cuenta, const char* columna, const char* actor, const char* origen, const char* monto,
           const char* cancelado, const char* vence, const char* compania, const char* sede, int valido,
           const char* cobrador) {
    // The sign of the amount decides the side. A charge of -100 gives Debe 100 and Haber equal to
    // the settled part; a credit of 20 gives Debe 0 and Haber 20.
    const bool cargo = QString::fromLatin1(monto).startsWith(u'-');
    // The first arg() call fills %1 to %9 and the second %10 to %13. The charge is negated as
    // -(-100) with parentheses, because two dashes together would start an SQL comment. The
    // concept reuses %4 and %5, giving texts such as "VENTA -100".
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, %1, idOrigenMovimientoCuenta, Monto, Cancelado, Debe, "
                       "Haber, Valido, Vencimiento, Concepto, idCompania, idSedeCompania, Cobrador) VALUES ('%2', "
                       "'%3', '%4', %5, %6, %7, %8, %9, '%10 00:00:00', '%4 %5', '%11', '%12', %13)")
            .arg(QLatin1String(columna), QLatin1String(cuenta), QLatin1String(actor), QLatin1String(origen),
                 QLatin1String(monto), QLatin1String(cancelado),
                 cargo ? QStringLiteral("-(%1)").arg(QLatin1String(monto)) : QStringLiteral("0"),
                 cargo ? QLatin1String(cancelado) : QLatin1String(monto), QString::number(valido))
            .arg(QLatin1String(vence), QLatin1String(compania), QLatin1String(sede), QLatin1String(cobrador)));
  }
  // The concepts of the query's rows, in order ("" when it failed).
  QStringList filas(const QString& consulta) {
    QSqlQuery q(db());
    // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void. After
    // a failure next() yields nothing and the list comes back empty.
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << "\n" << q.lastError().text().toStdString();
    QStringList r;
    while (q.next()) r << q.record().value(QStringLiteral("cpoDESCRIPCION")).toString();
    return r;
  }
  // The options go in by reference because building the query can ask the user and write the
  // answer into them; a caller may read them afterwards. Company and branch are fixed to DEF, and
  // the party details returned in the last argument are dropped.
  QString consulta(const char* cuenta, const char* columna, const char* actor, O& o) {
    ConsultaEstadoCuenta::Actor a;
    // The syntax object of the current connection goes in, so the text is built for the engine
    // under test.
    return ConsultaEstadoCuenta::CadenaSQLReporteCuentas(db_.Sintaxis(), QString::fromLatin1(cuenta),
                                                         QString::fromLatin1(columna), QString::fromLatin1(actor),
                                                         QStringLiteral("DEF"), QStringLiteral("DEF"), o, a);
  }

  CompaniasVarias companias_;
  ImpresionGrabada impresion_;
};

TEST_P(EstadoCuenta, LaConsultaDaLosMovimientosAbiertosConSusColumnas) {
  O o;
  const QString sql = consulta("CXCOBRAR", "idCliente", "DEF", o);
  // Comparing the whole list checks the order by due date as well as the content. The settled -40,
  // the invalid -50, the -60 of another company, the -70 of another branch and the -80 of C2 must
  // all be missing.
  EXPECT_EQ(filas(sql), (QStringList{"NCREDITO 20", "ADELANTO 30", "VENTA -100"}));
  QSqlQuery q(db());
  // Run again to get at the record itself; next() puts the query on the first row, the credit
  // note, which the value checks below rely on.
  ASSERT_TRUE(q.exec(sql) && q.next());
  const QSqlRecord r = q.record();
  for (const char* c : {"cpoCompania", "cpoEtiquetaCompania", "cpoCODIGOMOVIMIENTO", "cpoORIGEN", "cpoCONTADOR",
                        "cpoDESCRIPCION", "cpoDOCUMENTOSCUENTA", "cpoDESCRIPCIONGENERAL", "cpoVENCE", "cpoDEBE",
                        "cpoHABER", "cpoSALDO", "cpoIDACTOR", "cpoNOMBREACTOR", "cpoTELEFONOACTOR",
                        "cpoSoloUnaCompania", "cpoD1", "cpoD2", "cpoD3"})
    EXPECT_TRUE(r.contains(QString::fromLatin1(c))) << c;
  EXPECT_EQ(r.value(QStringLiteral("cpoEtiquetaCompania")).toString(), QString::fromUtf8("Compañía: DEF"));
  EXPECT_EQ(r.value(QStringLiteral("cpoDESCRIPCIONGENERAL")).toString(), "NCREDITO 20");
  // The balance has the opposite sign to the stored amount: the credit of 20 comes out as
  // -20.0000, so what the customer owes counts as positive.
  EXPECT_EQ(Monto::desdeVariant(r.value(QStringLiteral("cpoSALDO")))->toStringFijo(), "-20.0000");
}

// Runs one query for each option, each against the same seeded movements, and checks the rows left
// together with whether the user was asked about advances.
TEST_P(EstadoCuenta, CadaOpcionDejaFueraLoQueDebe) {
  struct Caso {
    const char* nombre;
    const char* cuenta;
    const char* columna;
    const char* actor;
    // Applied to fresh options, so a case states just what differs from the defaults.
    std::function<void(O&)> opciones;
    int respuestaAdelantos;  // 0 when not asked
    QStringList esperado;
  };
  const Caso casos[] = {
      {"every customer", "CXCOBRAR", "idCliente", "", [](O& o) { o.todos = true; }, 0,
       {"VENTA -80", "NCREDITO 20", "ADELANTO 30", "VENTA -100"}},
      {"a party never loaded", "CXCOBRAR", "idCliente", "", [](O&) {}, 0, {}},
      {"receivables without credit notes on account", "CXCOBRAR", "idCliente", "DEF",
       [](O& o) { o.soloMostrarVencimientos = true; }, 0, {"ADELANTO 30", "VENTA -100"}},
      {"payables keep their credit notes", "CXPAGAR", "idProveedor", "PRV",
       [](O& o) { o.soloMostrarVencimientos = true; }, 0, {"COMPRA -90", "NCREDITO 15"}},
      {"advances left out by the answer", "CXCOBRAR", "idCliente", "DEF",
       [](O& o) { o.preguntarIncluirAdelantos = true; }, vb::No, {"NCREDITO 20", "VENTA -100"}},
      {"advances kept by the answer", "CXCOBRAR", "idCliente", "DEF",
       [](O& o) { o.preguntarIncluirAdelantos = true; }, vb::Yes, {"NCREDITO 20", "ADELANTO 30", "VENTA -100"}},
      {"a condition naming the party table", "CXCOBRAR", "idCliente", "",
       [](O& o) {
         // No party is given here, so all of them must be let in first and the added condition
         // does the narrowing.
         o.todos = true;
         // The marks between ## have to be replaced by the party's table and its description
         // column before the engine sees them. 'DOS' is the description of C2, so its sale alone
         // remains.
         o.agregarWhere = QStringLiteral("MC.idCliente IN (SELECT idCliente FROM ##tablaactor## WHERE "
                                         "##descripcionactor## = 'DOS')");
       },
       0, {"VENTA -80"}},
      {"another order", "CXCOBRAR", "idCliente", "DEF",
       [](O& o) { o.sustituirOrden = QStringLiteral(" ORDER BY MC.Vencimiento DESC"); }, 0,
       {"VENTA -100", "ADELANTO 30", "NCREDITO 20"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Questions left from the case before would spoil the count below.
    guion_.limpiar();
    // Queued before the query is built, because the question is asked while its text is being
    // made. The test relies on vb::Yes and vb::No both being other than zero.
    if (c.respuestaAdelantos) guion_.responder(c.respuestaAdelantos);
    O o;
    c.opciones(o);
    EXPECT_EQ(filas(consulta(c.cuenta, c.columna, c.actor, o)), c.esperado);
    EXPECT_EQ(guion_.preguntas().size(), c.respuestaAdelantos ? 1u : 0u);
    if (c.respuestaAdelantos) {
      EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("¿Desea incluir los adelantos realizados?"));
    }
  }
}

// With this type the query text comes back empty, yet the advances question is still asked and its
// answer is kept in the options for the caller.
TEST_P(EstadoCuenta, OtroTipoNoConsultaPeroPregunta) {
  guion_.responder(vb::No);
  O o;
  o.tipo = 1;
  o.preguntarIncluirAdelantos = true;
  EXPECT_TRUE(consulta("CXCOBRAR", "idCliente", "DEF", o).isEmpty());
  // Read after the call: the No has reached the caller's own options object.
  EXPECT_FALSE(o.incluirAdelantos);
  EXPECT_EQ(guion_.preguntas().size(), 1u);
}

TEST_P(EstadoCuenta, TodasLasCompaniasSoloCuandoSePermiteYSeQuiere) {
  O o;
  o.habilitarVariasCompanias = true;
  // The option merely allows the question. The service is asked, answers no, and the three rows of
  // company and branch DEF remain.
  EXPECT_EQ(filas(consulta("CXCOBRAR", "idCliente", "DEF", o)).size(), 3);
  EXPECT_EQ(companias_.preguntas, 1);
  companias_.todas = true;
  // New options, so nothing the first query may have written into the others carries over.
  O todas;
  todas.habilitarVariasCompanias = true;
  // The branch filter goes along with the company one, so the -70 of SEDE2 comes in. Company comes
  // before due date in the order: the -60 of OTRA, due 7 January, stands after the -100 of DEF,
  // due 10 February.
  EXPECT_EQ(filas(consulta("CXCOBRAR", "idCliente", "DEF", todas)),
            (QStringList{"VENTA -70", "NCREDITO 20", "ADELANTO 30", "VENTA -100", "VENTA -60"}));
  // The service would now say yes, but without the option it is not even asked: the count stays at
  // 2.
  O sinPermitir;
  EXPECT_EQ(filas(consulta("CXCOBRAR", "idCliente", "DEF", sinPermitir)).size(), 3);
  EXPECT_EQ(companias_.preguntas, 2) << "asked without being allowed";

  // A user given some branches sees every company's movements only there.
  for (const char* c : {"DEF", "OTRA"}) {
    const QString co = QString::fromLatin1(c);
    // Company and branch are added only when the prepared database lacks them, so neither is
    // inserted twice.
    if (valor(QStringLiteral("SELECT COUNT(*) FROM Companias WHERE idCompania = '%1'").arg(co)).toInt() == 0)
      sql(QStringLiteral("INSERT INTO Companias (idCompania) VALUES ('%1')").arg(co));
    if (valor(QStringLiteral("SELECT COUNT(*) FROM CompaniasSede WHERE idCompania = '%1' AND idCompaniaSede = 'DEF'")
                  .arg(co))
            .toInt() == 0)
      sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('%1', 'DEF', 'DEF')").arg(co));
  }
  sql("INSERT INTO Usuarios (idUsuario) VALUES ('ANA')");
  sql("INSERT INTO CompaniasUsuarios (idUsuario, idCompania, idSedeCompania) VALUES ('ANA', 'DEF', 'DEF')");
  // With this row she has branch DEF in both companies, and SEDE2 in neither.
  sql("INSERT INTO CompaniasUsuarios (idUsuario, idCompania, idSedeCompania) VALUES ('ANA', 'OTRA', 'DEF')");
  O ana;
  ana.habilitarVariasCompanias = true;
  // Naming the user is what brings in the branch restriction. The service still answers yes from
  // above, so all companies are in play.
  ana.usuario = QStringLiteral("ANA");
  EXPECT_EQ(filas(consulta("CXCOBRAR", "idCliente", "DEF", ana)),
            (QStringList{"NCREDITO 20", "ADELANTO 30", "VENTA -100", "VENTA -60"}))
      << "not the branch SEDE2, which is not hers";
}

// Follows each statement from the user's choices to the recorded request: report number, title,
// preview and parameters. It then rebuilds the query from those parameters to count its rows.
TEST_P(EstadoCuenta, ElEstadoPreguntaComoPresentarloYSeImprimeConSuTitulo) {
  PreguntasGrabadas p(db_);
  // The parties are listed by scope number: place 1 holds customer DEF and place 2 supplier PRV,
  // as the row counts of the cases for scopes 1 and 2 show.
  ReportesEstadoCuenta::Contexto ctx{QStringLiteral("DEF"), QStringLiteral("DEF"), {{}, "DEF", "PRV", {}}};
  struct Caso {
    std::function<ReportesEstadoCuenta::Resultado(ReportesEstadoCuenta&)> emitir;
    // The presentation picked, counted from 1: 1 is the detailed one and leads to report 32, 2 the
    // summary and report 46, for receivables and payables alike.
    qint32 opcion;
    qint16 reporte;
    const char* titulo;
    int filas;
  };
  // EmitirEstadoCuentaCxC(0) covers DEF with 3 rows, and (1) every customer with 4, as C2 adds its
  // sale. Staff have no movements, and a statement with 0 rows still goes to print.
  const Caso casos[] = {
      {[](ReportesEstadoCuenta& r) { return r.EmitirEstadoCuentaCxC(0); }, 1, 32, "Estado de Cuenta", 3},
      {[](ReportesEstadoCuenta& r) { return r.EmitirEstadoCuentaCxC(1); }, 2, 46, "Estado de Cuenta", 4},
      {[](ReportesEstadoCuenta& r) { return r.EmitirEstadoCuenta(1, 0); }, 1, 32, "Estado Cuentas por Cobrar", 3},
      {[](ReportesEstadoCuenta& r) { return r.EmitirEstadoCuenta(2, 0); }, 2, 46, "Cuentas por Pagar a Proveedores",
       2},
      {[](ReportesEstadoCuenta& r) { return r.EmitirEstadoCuenta(3, 1); }, 1, 32, "Cuentas por Pagar a Personal", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    impresion_.solicitudes.clear();
    // Answers the question about advances. The Yes keeps them, so ADELANTO 30 is among DEF's 3
    // rows.
    guion_.responder(vb::Yes);
    p.opcion = c.opcion;
    ReportesEstadoCuenta r(db_, ctx, p);
    EXPECT_EQ(c.emitir(r), ReportesEstadoCuenta::Resultado::Impreso);
    // ASSERT, because the element read next would not exist if nothing had been printed.
    ASSERT_EQ(impresion_.solicitudes.size(), 1u);
    const auto& s = impresion_.solicitudes[0];
    EXPECT_EQ(s.Numero, c.reporte);
    EXPECT_EQ(s.Titulo, QString::fromUtf8(c.titulo));
    EXPECT_TRUE(s.VistaPrevia);
    // The statement goes by its values; the query they make has its rows.
    for (const QString& n : s.Parametros.Nombres())
      EXPECT_NE(s.Parametros.TipoDe(n), ParametrosReporte::Tipo::TextoMostrado) << n.toStdString();
    // Number and parameters must be enough to make the query again. The rebuilding asks nothing
    // about companies: the total of 2 checked after the loop is used up by the two
    // EmitirEstadoCuentaCxC cases.
    EXPECT_EQ(filas(ReportesEstadoCuenta::ConsultaReporte(db_.Sintaxis(), s.Numero, s.Parametros)).size(), c.filas);
    EXPECT_EQ(p.opcionesVistas, (QStringList{"Estado de Cuenta Detallado", "Estado de Cuenta Resumido"}));
    EXPECT_EQ(p.predeterminadaVista, 1);
    // The last thing recorded, so the presentation is the final choice put to the user through
    // this object.
    EXPECT_EQ(p.vistas.back(), QString::fromUtf8("opcion:¿Cómo desea presentar el reporte?"));
  }
  // Only the customers' statement offers every company.
  EXPECT_EQ(companias_.preguntas, 2);
  // No presentation chosen, or an unknown scope or tab: nothing printed.
  impresion_.solicitudes.clear();
  // Zero stands for leaving the choice of presentation without picking one.
  p.opcion = 0;
  guion_.responder(vb::Yes);
  ReportesEstadoCuenta r(db_, ctx, p);
  EXPECT_EQ(r.EmitirEstadoCuenta(1, 0), ReportesEstadoCuenta::Resultado::Cancelado);
  // Scopes 1 to 3 are used above, as are tabs 0 and 1; the next number in each case is ignored,
  // which is a different result from a cancelled choice.
  EXPECT_EQ(r.EmitirEstadoCuenta(4, 0), ReportesEstadoCuenta::Resultado::Ignorado);
  EXPECT_EQ(r.EmitirEstadoCuentaCxC(2), ReportesEstadoCuenta::Resultado::Ignorado);
  EXPECT_TRUE(impresion_.solicitudes.empty());
}

// Links C2's movement to a route by way of its sale and the customer's branch, then runs the
// planning for each way of answering the collector and route pickers.
TEST_P(EstadoCuenta, LaPlanificacionFiltraPorCobradorORutaYSeEjecuta) {
  // C2's sale goes to its branch on route R1.
  sql("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion, Direccion, PersonaContacto, Telefonos) VALUES "
      "('C2', 'S1', 'SEDE UNO', 'AV 1', 'ANA', '555-1')");
  sql("INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idRuta) VALUES ('C2', 'S1', 'R1')");
  sql("INSERT INTO Ventas (idCliente, idSede, idCompania, idSedeCompania) VALUES ('C2', 'S1', 'DEF', 'DEF')");
  const qint32 v = ultimo("Ventas", "idVenta");
  // CodigoOrigen ties the movement to the sale, and the sale's customer and branch lead to R1.
  // DEF's movements get no such link, so they have no route.
  sql(QStringLiteral("UPDATE MovimientoCuenta SET CodigoOrigen = %1 WHERE idCliente = 'C2'").arg(v));
  PreguntasGrabadas p(db_);
  ReportesEstadoCuenta::Contexto ctx{QStringLiteral("DEF"), QStringLiteral("DEF"), {}};
  struct Caso {
    const char* nombre;
    qint32 modo;
    // False when the picker is cancelled, which is not the same as accepting it with nothing
    // chosen.
    bool acepta;
    const char* elemento;
    QStringList esperado;
    const char* subtitulo;
  };
  // Accepting an empty route keeps the movements that have some route, so just -80; cancelling
  // applies no route filter and keeps all three. For collectors both ways give the same rows. The
  // credit note of 20 never appears. C2's sale comes last although it is due first, so due date is
  // not the leading order.
  const Caso casos[] = {
      {"one collector", 0, true, "COB1", {"VENTA -80"}, "Planificación por Cobrador"},
      {"every collector", 0, true, "", {"ADELANTO 30", "VENTA -100", "VENTA -80"}, "Planificación por Cobrador"},
      {"collector picker cancelled", 0, false, "", {"ADELANTO 30", "VENTA -100", "VENTA -80"},
       "Planificación por Cobrador"},
      {"one route", 1, true, "R1", {"VENTA -80"}, "Planificación por Rutas de Entrega"},
      {"any route", 1, true, "", {"VENTA -80"}, "Planificación por Rutas de Entrega"},
      {"route picker cancelled", 1, false, "", {"ADELANTO 30", "VENTA -100", "VENTA -80"},
       "Planificación por Rutas de Entrega"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    impresion_.solicitudes.clear();
    p.aceptarElemento = c.acepta;
    p.elemento = QString::fromLatin1(c.elemento);
    ReportesEstadoCuenta r(db_, ctx, p);
    EXPECT_EQ(r.PlanificacionCobranzasCxC(c.modo), ReportesEstadoCuenta::Resultado::Impreso);
    ASSERT_EQ(impresion_.solicitudes.size(), 1u);
    const auto& s = impresion_.solicitudes[0];
    EXPECT_EQ(s.Numero, 34);
    EXPECT_EQ(s.Titulo, "Cobranzas");
    // The subtitle travels as displayed text, a kind of parameter the statement requests above do
    // not carry.
    EXPECT_EQ(s.Parametros.LeerTextoMostrado(QStringLiteral("Subtitulo")), QString::fromUtf8(c.subtitulo));
    EXPECT_EQ(filas(ReportesEstadoCuenta::ConsultaReporte(db_.Sintaxis(), s.Numero, s.Parametros)), c.esperado);
  }
  // One entry is recorded per case and the list is not emptied between them, so 0 is the first
  // collector picker and 3 the first route picker.
  EXPECT_EQ(p.vistas[0], "elemento:Cobrador|Cobrador|Favor seleccione si desea especificar un cobrador");
  EXPECT_EQ(p.vistas[3], "elemento:idRuta|Ruta|Favor seleccione si desea especificar una ruta");
  // The script is not cleared in the loop, so this holds for all six cases.
  EXPECT_TRUE(guion_.preguntas().empty()) << "the planning asked about advances";
}

// With no printing service both reports end as NoImpreso, but they differ in who tells the user:
// the planning leaves the reason in Motivo(), while the statement shows it.
TEST_P(EstadoCuenta, SinMotorDeReportesSeDiceQueNoEstaDisponible) {
  // Takes back the double lent in SetUp, leaving the service absent.
  PrestarServicio<IImpresionReportesCuenta>(nullptr);
  const QString noDisponible =
      QString::fromUtf8("La impresión de los estados de cuenta no está disponible en esta instalación.");
  PreguntasGrabadas p(db_);
  ReportesEstadoCuenta r(db_, {QStringLiteral("DEF"), QStringLiteral("DEF"), {}}, p);
  // The planning gives the reason back to its caller.
  EXPECT_EQ(r.PlanificacionCobranzasCxC(0), ReportesEstadoCuenta::Resultado::NoImpreso);
  EXPECT_EQ(r.Motivo(), noDisponible);
  // Checked before the statement runs, since that one does add a message.
  EXPECT_TRUE(guion_.preguntas().empty());
  // The statement tells it.
  guion_.responder(vb::Yes);
  EXPECT_EQ(r.EmitirEstadoCuenta(2, 1), ReportesEstadoCuenta::Resultado::NoImpreso);
  ASSERT_FALSE(guion_.preguntas().empty());
  EXPECT_EQ(guion_.ultima().texto, noDisponible);
}

// Instantiates the suite for the engines; a TEST_P without an instantiation has no tests to run.
VELMORA_EN_CADA_MOTOR(EstadoCuenta);

}  // namespace
