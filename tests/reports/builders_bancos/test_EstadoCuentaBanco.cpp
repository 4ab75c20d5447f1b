// The bank statement (74) and the cheque voucher (75): a closing's
// movements with its balances, one movement, the open movements of one
// account or of every account of the company (asked when an account is
// given), one kind of operation only; movements of a day by id; deposits,
// withdrawals, zero amounts and reconciled marks. On each engine.
#include "PruebaBancos.h"
#include "builders/RamaEstadoCuentaBanco.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace bancos_prueba {
namespace {

// Seeds three accounts of two companies with movements whose running balances follow on from one
// another, then runs reports 74 and 75 and compares the rows as joined text. The main test is a
// table: each entry gives the parameters, the scripted answer to the account question, and the
// rows and description expected. Answers and the questions asked are kept in OpcionesGuionadas,
// outside the fixture object, so the loop clears them before each entry. The other tests cover the
// cheque fields, a blank company, a cancelled question, refused parameters and binding to a
// design.
class EstadoCuentaBanco : public PruebaBancos {
 protected:
  void SetUp() override {
    PruebaBancos::SetUp();
    // The base's SetUp may have skipped or failed and still return here; seeding must not go on in
    // that case.
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    sql("DELETE FROM MovimientoBancos");
    sql("DELETE FROM OperacionBancos");
    // The doubled quote stores the code CH'Q, which the case with a quote looks for.
    sql("INSERT INTO OperacionBancos (idOperacionBanco, Descripcion) VALUES ('DEP', 'DEPOSITO'), ('CHQ', 'CHEQUE'), "
        "('CH''Q', 'CON COMILLA')");
    sql("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BAN1', 'BANCO UNO'), ('BAN2', 'BANCO DOS')");
    // CTA3 shares its bank with CTA1 but belongs to the other company, so its movement 6 would
    // show up in a list that lost the company condition.
    sql("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES ('CTA1', 'BAN1', 'DEF'), ('CTA2', 'BAN2', "
        "'DEF'), ('CTA3', 'BAN1', 'OTRA')");
    // The closing's balances are what its two movements make: 100 + 80 = 180, then 180 - 30 = 150.
    sql("INSERT INTO JornadaBancos (idJornada, idCB, SaldoInicial, SaldoFinal, Valido) VALUES (7, 'CTA1', 100, 150, 1)");
    // id, account, operation, amount, date, info, reconciled, closing,
    // running balances, company. 2 and 1 share a day: 1 comes first.
    movimiento(2, "CTA1", "CHQ", "-30", "2026-03-05 09:00:00", "PAGO", false, "7", "180", "150", "DEF");
    movimiento(1, "CTA1", "DEP", "80", "2026-03-05 09:00:00", "LOTE 1", true, "7", "100", "180", "DEF");
    // A NULL closing leaves a movement open. Those of CTA1 go on from the closing's 150: less 20.5
    // is 129.5, the zero amount keeps 129.5, and less 1 is 128.5.
    movimiento(3, "CTA1", "CHQ", "-20.5", "2026-04-02 08:00:00", "JUAN", false, "NULL", "150", "129.5", "DEF");
    movimiento(4, "CTA1", "DEP", "0", "2026-04-02 08:00:00", "NADA", false, "NULL", "129.5", "129.5", "DEF");
    movimiento(5, "CTA2", "DEP", "10", "2026-04-01 08:00:00", "OTRO", false, "NULL", "0", "10", "DEF");
    movimiento(6, "CTA3", "DEP", "99", "2026-04-01 08:00:00", "AJENA", false, "NULL", "0", "99", "OTRA");
    movimiento(8, "CTA1", "CH'Q", "-1", "2026-04-03 08:00:00", "RARO", false, "NULL", "129.5", "128.5", "DEF");
    // Only movement 3 gets the cheque and withholding fields, which the cheque columns test reads
    // back.
    sql("UPDATE MovimientoBancos SET Beneficiario = 'JUAN PEREZ', FechaLiberacion = '2026-04-05 00:00:00', "
        "MontoInicial = 25, IVA = 3, BaseRetencion = 20, Retencion = 4.5 WHERE idMovimiento = 3");
  }
  // Amount, closing and balances go into the statement without quotes, so they must be SQL
  // literals: "NULL" stores a null and "7" a number. The texts are quoted here, and of these only
  // the operation may hold a quote itself.
  void movimiento(int id, const char* cuenta, const char* operacion, const char* monto, const char* fecha,
                  const char* info, bool conciliado, const char* jornada, const char* si, const char* sf,
                  const char* compania) {
    // The statement is built as text, so CH'Q has to become CH''Q or its quote would end the
    // literal early.
    QString op = QString::fromUtf8(operacion);
    op.replace(QLatin1String("'"), QLatin1String("''"));
    // Each arg call fills the lowest markers still left, so the order of the chain is the order of
    // the numbers: the id takes both places of %1, the five texts %2 to %6, the mark %7 and the
    // last four %8 to %11. Movement 2 thus gets the document DOC2.
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Monto, Fecha, Documento, "
                       "InfoAdic, Conciliado, idJornada, SI, SF, idCompania) VALUES (%1, '%2', '%3', %4, '%5', "
                       "'DOC%1', '%6', %7, %8, %9, %10, '%11')")
            .arg(id)
            .arg(QLatin1String(cuenta), op, QLatin1String(monto), QLatin1String(fecha), QLatin1String(info))
            .arg(conciliado ? 1 : 0)
            .arg(QLatin1String(jornada), QLatin1String(si), QLatin1String(sf), QLatin1String(compania)));
  }
  // The order here is the order of the parts in each expected row. Movement 3, of -20.5, reads
  // NULL as income, -20.5 as expense with its sign kept, 20.5 as absolute amount and "-" as its
  // mark.
  const QStringList columnas{"cpoCODIGO",  "cpoCB",         "cpoBanco",    "cpoTIPO", "cpoREF",
                             "cpoCONCEPTO", "cpoINGRESOS",  "cpoEGRESOS",  "cpoCONCILIADO",
                             "cpoMONTOABS", "cpoDC",        "cpoSI",       "cpoSF"};
};

// Which rows come out depends on what is given. A closing settles it without a question even when
// an account comes with it, as the first entry shows; an account alone raises the question; with
// neither, nor a movement, the company's accounts are listed.
TEST_P(EstadoCuentaBanco, LaJornadaElMovimientoOLosAbiertosDeUnaCuentaODeLaCompania) {
  const struct {
    const char* nombre;
    int reporte;
    qint64 jornada;  // 0: none
    qint64 movimiento;
    // An empty text here or in the operation means the parameter is not passed at all, not that it
    // is passed empty.
    const char* cuenta;
    const char* operacion;
    // Answers count from 1 in the order of the options: 1 keeps the account given and 2 widens the
    // list to the company's accounts, which is how movement 5 of CTA2 appears though CTA1 was
    // passed.
    qint32 respuesta;  // the account question's answer; -1 not asked
    bool sinAlcance;
    QStringList filas;
    const char* descripcion;
  } casos[] = {
      // A closed month: its closing's balances; one day's movements by id.
      {"jornada",
       74,
       7,
       0,
       "CTA1",
       "",
       -1,
       false,
       {"1|CTA1|BAN1|DEP|DOC1|DEPOSITO: LOTE 1|80|NULL|*|80|+|100|150",
        "2|CTA1|BAN1|CHQ|DOC2|CHEQUE: PAGO|NULL|-30|NULL|30|-|100|150"},
       "Jornada 7"},
      {"cheques de la jornada",
       74,
       7,
       0,
       "CTA1",
       "CHQ",
       -1,
       false,
       {"2|CTA1|BAN1|CHQ|DOC2|CHEQUE: PAGO|NULL|-30|NULL|30|-|100|150"},
       "Jornada 7"},
      // The open movements: each one's own running balances; a zero
      // amount in neither column and with "+".
      {"esta cuenta",
       74,
       0,
       0,
       "CTA1",
       "",
       1,
       false,
       {"3|CTA1|BAN1|CHQ|DOC3|CHEQUE: JUAN|NULL|-20.5|NULL|20.5|-|150|129.5",
        "4|CTA1|BAN1|DEP|DOC4|DEPOSITO: NADA|NULL|NULL|NULL|0|+|129.5|129.5",
        "8|CTA1|BAN1|CH'Q|DOC8|CON COMILLA: RARO|NULL|-1|NULL|1|-|129.5|128.5"},
       "Cuenta CTA1"},
      {"cheques emitidos",
       74,
       0,
       0,
       "CTA1",
       "CHQ",
       1,
       false,
       {"3|CTA1|BAN1|CHQ|DOC3|CHEQUE: JUAN|NULL|-20.5|NULL|20.5|-|150|129.5"},
       "Cuenta CTA1"},
      // A quote in an operation code is matched as it is.
      {"operación con comilla",
       74,
       0,
       0,
       "CTA1",
       "CH'Q",
       1,
       false,
       {"8|CTA1|BAN1|CH'Q|DOC8|CON COMILLA: RARO|NULL|-1|NULL|1|-|129.5|128.5"},
       "Cuenta CTA1"},
      {"todas las cuentas",
       74,
       0,
       0,
       "CTA1",
       "DEP",
       2,
       false,
       {"4|CTA1|BAN1|DEP|DOC4|DEPOSITO: NADA|NULL|NULL|NULL|0|+|129.5|129.5",
        "5|CTA2|BAN2|DEP|DOC5|DEPOSITO: OTRO|10|NULL|NULL|10|+|0|10"},
       "Todas las cuentas"},
      // No account: every account of the current company, unasked.
      {"sin cuenta",
       74,
       0,
       0,
       "",
       "DEP",
       -1,
       false,
       {"4|CTA1|BAN1|DEP|DOC4|DEPOSITO: NADA|NULL|NULL|NULL|0|+|129.5|129.5",
        "5|CTA2|BAN2|DEP|DOC5|DEPOSITO: OTRO|10|NULL|NULL|10|+|0|10"},
       "Todas las cuentas"},
      // The voucher of one movement keeps the description it came with.
      {"comprobante",
       75,
       0,
       3,
       "",
       "",
       -1,
       false,
       {"3|CTA1|BAN1|CHQ|DOC3|CHEQUE: JUAN|NULL|-20.5|NULL|20.5|-|150|129.5"},
       ""},
      {"comprobante inexistente", 75, 0, 99, "", "", -1, false, {}, ""},
      // The closing, the movement or the account name the rows: the
      // report's company scope does not matter.
      {"jornada sin alcance",
       74,
       7,
       0,
       "",
       "CHQ",
       -1,
       true,
       {"2|CTA1|BAN1|CHQ|DOC2|CHEQUE: PAGO|NULL|-30|NULL|30|-|100|150"},
       "Jornada 7"},
      {"comprobante sin alcance",
       75,
       0,
       3,
       "",
       "",
       -1,
       true,
       {"3|CTA1|BAN1|CHQ|DOC3|CHEQUE: JUAN|NULL|-20.5|NULL|20.5|-|150|129.5"},
       ""},
      {"sin cuenta ni alcance",
       74,
       0,
       0,
       "",
       "DEP",
       -1,
       true,
       {"4|CTA1|BAN1|DEP|DOC4|DEPOSITO: NADA|NULL|NULL|NULL|0|+|129.5|129.5",
        "5|CTA2|BAN2|DEP|DOC5|DEPOSITO: OTRO|10|NULL|NULL|10|+|0|10"},
       "Todas las cuentas"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Without this, questions from earlier entries would add up and break the count of one below,
    // and an unused answer, such as that of the quote entry, would pass to the next one.
    OpcionesGuionadas::Limpiar();
    if (c.respuesta > 0) OpcionesGuionadas::respuestas.push_back(c.respuesta);
    auto ctx = Contexto(c.reporte, 0, c.sinAlcance);
    if (c.jornada) ctx->Parametros.Entero(QStringLiteral("idJornada"), c.jornada);
    if (c.movimiento) ctx->Parametros.Entero(QStringLiteral("idMovimiento"), c.movimiento);
    if (*c.cuenta) ctx->Parametros.Codigo(QStringLiteral("idCuenta"), QString::fromUtf8(c.cuenta));
    if (*c.operacion) ctx->Parametros.Codigo(QStringLiteral("idOperacionBanco"), QString::fromUtf8(c.operacion));
    // This entry leaves the loop body early: its rows are checked against the query alone, and its
    // description and answer are not used.
    if (QByteArray(c.operacion).contains('\'')) {
      // A code with a quote never reaches the branch through a run; the
      // branch's query still matches it as it is.
      EXPECT_FALSE(Admite(marco, *ctx));
      RamaEstadoCuentaBanco::Seleccion sel;
      sel.Cuenta = QString::fromUtf8(c.cuenta);
      sel.Operacion = QString::fromUtf8(c.operacion);
      ConsultaListadoReporte q;
      RamaEstadoCuentaBanco::Consulta(db_.Sintaxis(), sel, q);
      EXPECT_EQ(Filas(q.SQL(), q.Valores(), columnas), c.filas);
      continue;
    }
    ASSERT_TRUE(Admite(marco, *ctx));
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8(c.descripcion));
    // An entry that expects no question must leave the list empty, so a dialog raised needlessly
    // fails the test even when the rows are right.
    if (c.respuesta < 0) {
      EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty());
    } else {
      ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
      const auto& p = OpcionesGuionadas::preguntas.first();
      EXPECT_EQ(p.titulo, QStringLiteral("Seleccionar Cuenta"));
      // The first option carries the account's code, so the text differs with the parameter; it is
      // also the default offered.
      EXPECT_EQ(p.opciones, (QStringList{QStringLiteral("Esta cuenta: ") + QString::fromUtf8(c.cuenta),
                                         QStringLiteral("Todas las cuentas")}));
      EXPECT_EQ(p.predeterminada, 1);
    }
  }
}

// Movement 3 had 25 as its initial amount and 4.5 withheld, which leaves 20.5, the size of its own
// amount of -20.5. The release date, 5 April, comes before the movement's date, 2 April, in the
// expected row because the columns are asked in that order.
TEST_P(EstadoCuentaBanco, LasColumnasDelChequeDeUnMovimiento) {
  auto ctx = Contexto(RamaEstadoCuentaBanco::kComprobanteCheque);
  ctx->Parametros.Entero(QStringLiteral("idMovimiento"), 3);
  ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
  EXPECT_EQ(Filas(*ctx, {"cpoMONTO", "cpoBENEFICIARIO", "cpoFECHALIBERACION", "cpoFECHA",
                         "cpoRETENCIONMONTOINICIAL", "cpoRETENCIONIVA", "cpoRETENCIONBASE", "cpoRETENCIONMONTO",
                         "cpoRETENCIONMONTOCHEQUE"}),
            QStringList{"-20.5|JUAN PEREZ|2026-04-05 00:00|2026-04-02 08:00|25|3|20|4.5|20.5"});
}

// A blank company code must match no account. Were the condition dropped instead, the open
// movements of both companies would be listed. The run still succeeds, with a query that returns
// no rows and the usual description.
TEST_P(EstadoCuentaBanco, SinEmpresaActualNingunaCuentaDeLaCompania) {
  app.Compania_().Codigo.clear();
  auto ctx = Contexto(RamaEstadoCuentaBanco::kEstadoCuenta, 0, true);
  ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
  EXPECT_EQ(Filas(*ctx, columnas), QStringList{});
  EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Todas las cuentas"));
}

// Cancelling is not an error: the build returns false with no reason given, unlike a refused
// parameter, which leaves one.
TEST_P(EstadoCuentaBanco, LaPreguntaCanceladaNoComponeNada) {
  // With no answer queued, this 0 is what the question gets, and it stands for cancelling.
  OpcionesGuionadas::porOmision = 0;
  auto diseno = Diseno({"cpoCODIGO"});
  // Graphic mode with a design attached is the setting in which a completed build binds its data,
  // so finding nothing bound below shows that the run stopped at the question.
  auto ctx = Contexto(RamaEstadoCuentaBanco::kEstadoCuenta, 1);
  ctx->Diseno = diseno.get();
  ctx->Parametros.Codigo(QStringLiteral("idCuenta"), QStringLiteral("CTA1"));
  EXPECT_FALSE(Construir(*ctx));
  EXPECT_TRUE(ctx->Motivo.isEmpty());
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(ctx->DescripcionFiltro.isEmpty());
  EXPECT_FALSE(ctx->DatosEnlazados);
  EXPECT_EQ(OpcionesGuionadas::preguntas.size(), 1);
}

// The kind of a parameter counts as well as its content: the movement "3" is refused because it
// comes as text, and the account 1 because it comes as a number. A name the report does not take,
// such as Condicion, is refused too.
TEST_P(EstadoCuentaBanco, ValoresHostilesRechazados) {
  for (int n : {74, 75})
    EsperarRechazados(marco, n,
                      {{"jornada como texto", [](ParametrosReporte& p) { p.Codigo("idJornada", "7 OR 1=1"); }},
                       {"movimiento como texto", [](ParametrosReporte& p) { p.Codigo("idMovimiento", "3"); }},
                       {"cuenta con comilla", [](ParametrosReporte& p) { p.Codigo("idCuenta", "CTA1' OR '1'='1"); }},
                       {"cuenta como número", [](ParametrosReporte& p) { p.Entero("idCuenta", 1); }},
                       {"condición del que llama", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }}});
  // Through the builder: refused with the reason, nothing composed.
  auto hostil = Contexto(RamaEstadoCuentaBanco::kEstadoCuenta);
  hostil->Parametros.Codigo(QStringLiteral("idJornada"), QStringLiteral("7 OR 1=1"));
  EXPECT_FALSE(Construir(*hostil));
  EXPECT_FALSE(hostil->Motivo.isEmpty());
  EXPECT_TRUE(hostil->SQL.isEmpty());
  // An account with SQL in it reaching the query is bound: no account.
  RamaEstadoCuentaBanco::Seleccion sel;
  // The bound text is compared as one whole code, and no account has it. Spliced into the
  // statement, its OR could let in rows of other accounts.
  sel.Cuenta = QStringLiteral("CTA1' OR '1'='1");
  ConsultaListadoReporte q;
  RamaEstadoCuentaBanco::Consulta(db_.Sintaxis(), sel, q);
  EXPECT_EQ(Filas(q.SQL(), q.Valores(), columnas), QStringList{});
}

// The design is attached in both modes, so the mode alone decides whether the data are bound.
// Giving the closing keeps the account question out of the way.
TEST_P(EstadoCuentaBanco, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    // The context holds only a plain pointer to the design; declared first, the design is
    // destroyed after it.
    auto diseno = Diseno({"cpoCODIGO", "cpoDC"});
    auto ctx = Contexto(RamaEstadoCuentaBanco::kEstadoCuenta, modo);
    ctx->Diseno = diseno.get();
    ctx->Parametros.Entero(QStringLiteral("idJornada"), 7);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_FALSE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(diseno->Ejecutar(error)) << error.toStdString();
    // Movement 2 was inserted before 1, so this order comes from the query and not from the order
    // of insertion.
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoCODIGO")), (QStringList{"1", "2"}));
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoDC")), (QStringList{"+", "-"}));
  }
}

// Parameterised tests do not run until they are instantiated; this line does so for the engines.
VELMORA_EN_CADA_MOTOR(EstadoCuentaBanco);

}  // namespace
}  // namespace bancos_prueba
