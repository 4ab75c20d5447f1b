// The steps that open entries of their own, on each engine: one entry per
// advance (its ledger line, then the cash and bank lines on the other
// side), one balanced entry per deposit of register cash, and one
// two-line entry per staff-account movement; a failing query or line
// fails the step.
#include <QSqlQuery>

#include <functional>

#include "FuentesDePrueba.h"
#include "clsSQLSyntaxEngine.h"

// Runs the three steps that number their own entries, AgregarAnticipos, AgregarDepositosEfectivo
// and AgregarGastosPersonal, against small sets of ledger, cash and bank rows. The helpers insert
// those rows through the fixture's database; a test then hands the step a running entry number and
// compares what lineas(), columna() and saldos() read back. The number goes in as the last one
// used and comes out as the last one taken, so it also shows how many entries were opened. Rows
// the step has to leave out sit beside those it takes, most of them wrong in a single respect. The
// last test breaks the database on purpose and repairs it after each case.
class FuentesPropias : public PruebaFuentes {
 protected:
  // A ledger movement (valid and standing unless told) of company DEF.
  void cuenta(int id, const char* cuentaLibro, const char* parte, const char* origen, const char* monto,
              const char* fecha, const char* concepto, int valido = 1, int anulado = 0, const char* compania = "DEF") {
    // The party goes into the column that belongs to its ledger account: a customer for CXCOBRAR,
    // a supplier for CXPAGAR, and staff for any other account, so a misspelt account name would
    // quietly become a staff movement.
    const QString columnaParte = QLatin1String(cuentaLibro) == QLatin1String("CXCOBRAR")  ? QStringLiteral("idCliente")
                                 : QLatin1String(cuentaLibro) == QLatin1String("CXPAGAR") ? QStringLiteral("idProveedor")
                                                                                          : QStringLiteral("idPersonal");
    // A single arg call with all eleven texts fills the places in one pass, so a percent sign
    // inside a concept is not taken for another place. The amount, Valido and Anulado stand
    // without quotes and must be numbers.
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, %1, idOrigenMovimientoCuenta, "
                       "Monto, Fecha, Concepto, Valido, Anulado, idCompania) VALUES (%2, '%3', '%4', '%5', %6, '%7', "
                       "'%8', %9, %10, '%11')")
            .arg(columnaParte, QString::number(id), QLatin1String(cuentaLibro), QLatin1String(parte),
                 QLatin1String(origen), QLatin1String(monto), QLatin1String(fecha), QString::fromUtf8(concepto),
                 QString::number(valido), QString::number(anulado), QLatin1String(compania)));
  }
  // A bank movement of account CB-P.
  void banco(const char* operacion, const char* monto, const char* documento, const char* info, const char* fecha,
             const char* caja, const char* compania = "DEF", const char* idCuenta = "NULL") {
    // Document and info are C strings: a null pointer becomes SQL NULL, other text is quoted. The
    // register and the ledger movement are put in as written, so callers pass "NULL" or a number
    // for them.
    auto lit = [](const char* c) { return c ? u'\'' + QString::fromUtf8(c) + u'\'' : QStringLiteral("NULL"); };
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, Documento, InfoAdic, Fecha, "
                       "idCaja, idCompania, idCuenta) VALUES ('CB-P', '%1', %2, %3, %4, '%5', %6, '%7', %8)")
            .arg(QLatin1String(operacion), QLatin1String(monto), lit(documento), lit(info), QLatin1String(fecha),
                 QLatin1String(caja), QLatin1String(compania), QLatin1String(idCuenta)));
  }
  // Every entry's debit less its credit, as text; "0.0000" when balanced.
  std::vector<std::string> saldos() {
    // Side 0 counts as debit and any other as credit. An entry with 300 on each side gives 300 -
    // 300 = "0.0000". Rounding to four places gives the same text whatever scale an engine returns
    // for the sum.
    std::vector<std::string> r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs,
                            QStringLiteral("SELECT NumeroAsiento, SUM(CASE WHEN DireccionFlujo = 0 THEN TotalMonto "
                                           "ELSE -TotalMonto END) AS Saldo FROM PreAsientosContablesDetalleAsientos "
                                           "GROUP BY NumeroAsiento ORDER BY NumeroAsiento"),
                            {.avisarError = false}));
    for (; !rs.Eof(); rs.MoveNext())
      r.push_back(rs.MontoCampo(QStringLiteral("Saldo")).redondear(4).toStringFijo().toStdString());
    return r;
  }
  QString condicionAdelanto() const {
    // The literal is quoted by the connected engine's own syntax object, as this text goes into
    // the step's query unchanged.
    return QStringLiteral("idOrigenMovimientoCuenta=") + db_.Sintaxis().Strg(QStringLiteral("ADELANTO"));
  }
};

// One entry per valid advance of the period: a staff advance on the debit
// side with its cash and bank lines negated on the credit side, a
// customer's on the credit side with its cash collected on the debit side.
TEST_P(FuentesPropias, AnticiposUnAsientoPorAnticipo) {
  // The money rows point to their advance through its id, 21. Both are negated on the credit side
  // with their stored sign kept in play: cash of -150 becomes 150 and the bank's 50 becomes -50.
  cuenta(21, "PERSONAL", "E1", "ADELANTO", "-200", "2026-05-05 10:00:00", "Adelanto E1");
  caja("EFECTIVO", nullptr, nullptr, nullptr, "-150", 5, "NULL", "21");
  banco("TRA", "50", "T-1", nullptr, "2026-05-05 11:00:00", "NULL", "DEF", "21");
  // Four advances that must not open an entry: not validated, of another origin, dated at the
  // first second of the 16th when the fortnight ends on the 15th, and of another company. Letting
  // one through would raise the entry number above 1.
  cuenta(22, "PERSONAL", "E1", "ADELANTO", "-10", "2026-05-05 10:00:00", "Sin validar", 0);
  cuenta(23, "PERSONAL", "E1", "NOMINA", "-10", "2026-05-05 10:00:00", "Nomina");
  cuenta(24, "PERSONAL", "E1", "ADELANTO", "-10", "2026-05-16 00:00:00", "Segunda quincena");
  cuenta(25, "PERSONAL", "E1", "ADELANTO", "-10", "2026-05-05 10:00:00", "Otra compania", 1, 0, "OTRA");
  // The customer's advance goes the other way: 80 on the credit side, and its card payment at
  // terminal P1 stays 80, not negated, on the debit side.
  cuenta(26, "CXCOBRAR", "C1", "ADELANTO", "80", "2026-05-06 10:00:00", "Anticipo C1");
  caja("TCREDITO", "P1", nullptr, nullptr, "80", 6, "NULL", "26");

  ProgresoAnotado progreso;
  generador_->EstablecerProgreso(&progreso);
  qint32 asiento = 0;
  ASSERT_TRUE(generador_->AgregarAnticipos(asiento, QStringLiteral("PERSONAL"), condicionAdelanto(), false, 0,
                                           {QStringLiteral("ANPE"), QStringLiteral("DEF")}, false))
      << generador_->Motivo().toStdString();
  EXPECT_EQ(asiento, 1);
  // The total is 1, so the rows left out are not counted as work either. This is checked before
  // the later calls, which report to the same observer.
  EXPECT_EQ(progreso.posiciones, (std::vector<std::string>{"1/1"}));
  EXPECT_EQ(progreso.apagados, 1);
  // No supplier advance: nothing and no number.
  ASSERT_TRUE(generador_->AgregarAnticipos(asiento, QStringLiteral("CXPAGAR"), condicionAdelanto(), false, 0,
                                           {QStringLiteral("ANP"), QStringLiteral("DEF")}, false));
  // An empty step takes no number, which is why the customer's entry below is 2 and leaves no gap.
  EXPECT_EQ(asiento, 1);
  ASSERT_TRUE(generador_->AgregarAnticipos(asiento, QStringLiteral("CXCOBRAR"), condicionAdelanto(), false, 1,
                                           {QStringLiteral("ANC"), QStringLiteral("DEF")}, false))
      << generador_->Motivo().toStdString();
  EXPECT_EQ(asiento, 2);
  // Each text reads entry.line, event/subtype, side, amount, concept in brackets, then document
  // type and number, or a dash without a document.
  EXPECT_EQ(lineas(), (Lineas{"1.1 ANPE/DEF 0 -200.0000 [Adelanto E1] -",
                              "1.2 PPC/EFE 1 150.0000 [EFECTIVO Adelanto E1] -",
                              "1.3 PMEB/TRA 1 -50.0000 [Adelanto E1] 13:T-1", "2.1 ANC/DEF 1 80.0000 [Anticipo C1] -",
                              "2.2 CMEB/TDC 0 80.0000 [TDC P1 Anticipo C1] -"}));
  // The cash and bank lines carry the party of their advance, not just the ledger line.
  EXPECT_EQ(columna("AuxPersonal"), (std::vector<std::string>{"E1", "E1", "E1", "NULL", "NULL"}));
  EXPECT_EQ(columna("AuxCliente"), (std::vector<std::string>{"NULL", "NULL", "NULL", "C1", "C1"}));
}

// The advances' cash and bank movements are read together: each advance
// takes only its own, one without money takes nothing of its neighbours',
// and the money of a movement that is no advance of the period stays out.
TEST_P(FuentesPropias, CadaAnticipoTomaSoloSuDinero) {
  cuenta(31, "PERSONAL", "E1", "ADELANTO", "-100", "2026-05-05 10:00:00", "Adelanto 31");
  caja("EFECTIVO", nullptr, nullptr, nullptr, "-40", 6, "NULL", "31");
  caja("EFECTIVO", nullptr, nullptr, nullptr, "-60", 5, "NULL", "31");
  // An advance without money between two others still opens entry 2, with its ledger line alone.
  cuenta(32, "PERSONAL", "E1", "ADELANTO", "-20", "2026-05-05 10:00:00", "Adelanto 32");
  // Payroll movement 33 has both cash and bank money and an id between advances 32 and 34. A step
  // that lost its place while matching money to advances would show one of the 999 amounts in a
  // neighbour's entry.
  cuenta(33, "PERSONAL", "E1", "NOMINA", "-999", "2026-05-05 10:00:00", "Nomina 33");
  caja("EFECTIVO", nullptr, nullptr, nullptr, "-999", 5, "NULL", "33");
  banco("TRA", "999", "T-33", nullptr, "2026-05-05 11:00:00", "NULL", "DEF", "33");
  cuenta(34, "PERSONAL", "E1", "ADELANTO", "-30", "2026-05-07 10:00:00", "Adelanto 34");
  banco("TRA", "30", "T-34", nullptr, "2026-05-07 11:00:00", "NULL", "DEF", "34");
  // This one lies past the period and after the last advance taken, so its cash is left over once
  // the entries are done.
  cuenta(35, "PERSONAL", "E1", "ADELANTO", "-999", "2026-05-16 10:00:00", "Adelanto 35");
  caja("EFECTIVO", nullptr, nullptr, nullptr, "-999", 16, "NULL", "35");

  qint32 asiento = 0;
  ASSERT_TRUE(generador_->AgregarAnticipos(asiento, QStringLiteral("PERSONAL"), condicionAdelanto(), false, 0,
                                           {QStringLiteral("ANPE"), QStringLiteral("DEF")}, false))
      << generador_->Motivo().toStdString();
  EXPECT_EQ(asiento, 3);
  EXPECT_EQ(lineas(), (Lineas{"1.1 ANPE/DEF 0 -100.0000 [Adelanto 31] -",
                              "1.2 PPC/EFE 1 60.0000 [EFECTIVO Adelanto 31] -",
                              "1.3 PPC/EFE 1 40.0000 [EFECTIVO Adelanto 31] -", "2.1 ANPE/DEF 0 -20.0000 [Adelanto 32] -",
                              "3.1 ANPE/DEF 0 -30.0000 [Adelanto 34] -",
                              "3.2 PMEB/TRA 1 -30.0000 [Adelanto 34] 13:T-34"}));
}

// Each standing deposit of register cash of the company in the period:
// cash out on the credit side, the bank on the debit side, one entry each;
// an annulled deposit moved no money.
TEST_P(FuentesPropias, DepositosDeEfectivoAsientosCuadrados) {
  // Registers -1 and -2 are taken, while NULL and 1 further down are not. The deposit of 0 writes
  // nothing and uses no number, so 300 becomes entry 11 and 120 becomes entry 12.
  banco("DEPEFE", "300", "D-1", "LOTE A", "2026-05-03 09:00:00", "-1");
  banco("DEPEFE", "0", "D-0", "VACIO", "2026-05-03 09:30:00", "-1");
  banco("DEPEFE", "120", nullptr, nullptr, "2026-05-03 10:00:00", "-2");
  banco("DEPEFE", "11", "D-2", "SIN CAJA", "2026-05-03 10:00:00", "NULL");
  banco("DEPEFE", "12", "D-3", "CAJA 1", "2026-05-03 10:00:00", "1");
  banco("DEPEFE", "13", "D-4", "OTRA", "2026-05-03 10:00:00", "-1", "OTRA");
  banco("DEPCHQ", "14", "D-5", "CHEQUES", "2026-05-03 10:00:00", "-1");
  // The first second of the 16th and the last second of April lie just outside the fortnight on
  // either side.
  banco("DEPEFE", "15", "D-6", "DIA 16", "2026-05-16 00:00:00", "-1");
  banco("DEPEFE", "16", "D-7", "ABRIL", "2026-04-30 23:59:59", "-1");
  banco("DEPEFE", "17", "D-8", "ANULADO", "2026-05-03 10:00:00", "-1");
  // The helper has no argument for annulling, so the row is marked afterwards, found by its
  // document.
  sql("UPDATE MovimientoBancos SET Anulado = 1 WHERE Documento = 'D-8'");

  // Starting at 10 shows that the step goes on from the caller's number instead of counting from
  // 1.
  qint32 asiento = 10;
  ASSERT_TRUE(generador_->AgregarDepositosEfectivo(asiento)) << generador_->Motivo().toStdString();
  EXPECT_EQ(asiento, 12);
  // The deposit without document or info still gets both lines; its concept ends in the blank
  // after DEPOSITO, with nothing following.
  EXPECT_EQ(lineas(), (Lineas{"11.1 SCP/DEPEFE 1 300.0000 [RETIRO DE EFECTIVO CAJA PARA DEPOSITAR A CUENTA CB-P] 9:D-1",
                              "11.2 DBCC/EFE 0 300.0000 [DEPOSITO LOTE A] 9:D-1",
                              "12.1 SCP/DEPEFE 1 120.0000 [RETIRO DE EFECTIVO CAJA PARA DEPOSITAR A CUENTA CB-P] -",
                              "12.2 DBCC/EFE 0 120.0000 [DEPOSITO ] -"}));
  EXPECT_EQ(saldos(), (std::vector<std::string>{"0.0000", "0.0000"}));
  EXPECT_EQ(columna("CuentaBancaria"), (std::vector<std::string>{"NULL", "CB-P", "NULL", "CB-P"}));
  // The entry takes the day of its first line.
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT FechaAsiento FROM PreAsientosContablesDetalle ORDER BY "
                                             "NumeroAsiento")));
  // The deposit was made at 09:00 and midnight is expected, so the time of day is dropped.
  EXPECT_EQ(rs.FechaHora(QStringLiteral("FechaAsiento")), QDateTime(QDate(2026, 5, 3), QTime(0, 0)));
}

// One entry per standing staff movement other than an advance: the expense
// and what is owed, lines 2 and 3, the movement's amount negated.
TEST_P(FuentesPropias, GastosPersonalDosLineasPorMovimiento) {
  // The stored -250 becomes 250 on both sides, and the 40 of movement 37 becomes -40 on both, so
  // either entry balances. The origin, NOMINA or PRESTAMO, becomes the subtype.
  cuenta(31, "PERSONAL", "E1", "NOMINA", "-250", "2026-05-07 10:00:00", "Quincena");
  cuenta(32, "PERSONAL", "E1", "ADELANTO", "-1", "2026-05-07 10:00:00", "Adelanto");
  cuenta(33, "PERSONAL", "E1", "NOMINA", "-2", "2026-05-07 10:00:00", "Anulado", 1, 1);
  cuenta(34, "PERSONAL", "E1", "NOMINA", "-3", "2026-05-07 10:00:00", "Sin validar", 0);
  cuenta(35, "PERSONAL", "E1", "NOMINA", "-4", "2026-05-16 00:00:00", "Segunda quincena");
  cuenta(36, "CXPAGAR", "PR1", "COMPRA", "-5", "2026-05-07 10:00:00", "Proveedor");
  // At 23:00 on the 15th this is still inside the fortnight; movement 35, an hour later, is not.
  cuenta(37, "PERSONAL", "E1", "PRESTAMO", "40", "2026-05-15 23:00:00", "Vale");
  cuenta(38, "PERSONAL", "E1", "NOMINA", "-6", "2026-05-07 10:00:00", "Otra compania", 1, 0, "OTRA");

  ProgresoAnotado progreso;
  generador_->EstablecerProgreso(&progreso);
  qint32 asiento = 5;
  ASSERT_TRUE(generador_->AgregarGastosPersonal(asiento)) << generador_->Motivo().toStdString();
  EXPECT_EQ(asiento, 7);
  EXPECT_EQ(progreso.posiciones, (std::vector<std::string>{"1/2", "2/2"}));
  EXPECT_EQ(progreso.apagados, 1);
  EXPECT_EQ(lineas(), (Lineas{"6.2 PL/NOMINA 0 250.0000 [Quincena] -", "6.3 CXPER/NOMINA 1 250.0000 [Quincena] -",
                              "7.2 PL/PRESTAMO 0 -40.0000 [Vale] -", "7.3 CXPER/PRESTAMO 1 -40.0000 [Vale] -"}));
  EXPECT_EQ(saldos(), (std::vector<std::string>{"0.0000", "0.0000"}));
  EXPECT_EQ(columna("AuxPersonal"), std::vector<std::string>(4, "E1"));

  // A fortnight without staff movements: nothing, no number.
  limpiar();
  periodo_.Quincena = 2;
  // The new period gets its own header row, so the empty result comes from the lack of movements
  // and not from a missing header.
  sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('DEF', 'PRUEBA', "
      "2026, 6, 2)");
  periodo_.Mes = 6;
  // The generator takes its period when built, so month and fortnight are set first.
  GeneradorPreAsientos junio(db_, periodo_);
  asiento = 0;
  EXPECT_TRUE(junio.AgregarGastosPersonal(asiento));
  EXPECT_EQ(asiento, 0);
  EXPECT_TRUE(lineas().empty());
}

// A step whose query cannot run or whose line cannot be stored fails with
// its reason.
TEST_P(FuentesPropias, UnPasoFallidoFalla) {
  // There is one usable row for each step, because a step with nothing to write succeeds and could
  // not show a failure to store.
  cuenta(21, "PERSONAL", "E1", "ADELANTO", "-200", "2026-05-05 10:00:00", "Adelanto E1");
  cuenta(31, "PERSONAL", "E1", "NOMINA", "-250", "2026-05-07 10:00:00", "Quincena");
  banco("DEPEFE", "300", "D-1", "LOTE A", "2026-05-03 09:00:00", "-1");
  using Paso = std::function<bool(GeneradorPreAsientos&, qint32&)>;
  const QString adelanto = condicionAdelanto();
  struct Caso {
    const char* nombre;
    Paso paso;
    const char* romper;
    // Lines the step wrote before it failed (the run rolls them back).
    size_t escritas = 0;
  };
  const std::vector<Caso> casos = {
      {"advances: a condition that cannot run",
       [](GeneradorPreAsientos& g, qint32& a) {
         return g.AgregarAnticipos(a, QStringLiteral("PERSONAL"), QStringLiteral("NoExiste = 1"), false, 0, {}, false);
       },
       nullptr},
      {"advances: the entry cannot be stored",
       [adelanto](GeneradorPreAsientos& g, qint32& a) {
         return g.AgregarAnticipos(a, QStringLiteral("PERSONAL"), adelanto, false, 0, {}, false);
       },
       "DELETE FROM PreAsientosContables"},
      {"advances: the register movements are missing",
       [adelanto](GeneradorPreAsientos& g, qint32& a) {
         return g.AgregarAnticipos(a, QStringLiteral("PERSONAL"), adelanto, false, 0, {}, false);
       },
       "ALTER TABLE MovimientoCaja RENAME TO MovimientoCajaFuera", 1},
      {"deposits: the entry cannot be stored", [](GeneradorPreAsientos& g, qint32& a) { return g.AgregarDepositosEfectivo(a); },
       "DELETE FROM PreAsientosContables"},
      {"deposits: the bank movements are missing",
       [](GeneradorPreAsientos& g, qint32& a) { return g.AgregarDepositosEfectivo(a); },
       "ALTER TABLE MovimientoBancos RENAME TO MovimientoBancosFuera"},
      {"staff: the entry cannot be stored", [](GeneradorPreAsientos& g, qint32& a) { return g.AgregarGastosPersonal(a); },
       "DELETE FROM PreAsientosContables"},
      {"staff: the ledger is missing", [](GeneradorPreAsientos& g, qint32& a) { return g.AgregarGastosPersonal(a); },
       "ALTER TABLE MovimientoCuenta RENAME TO MovimientoCuentaFuera"},
  };
  // The cases share one database, so each one breaks it, runs, checks, clears the lines and
  // repairs. The checks are EXPECT, which lets a failed one still reach the repair and the next
  // case.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.romper) sql(c.romper);
    // A new generator for each case keeps the reason of an earlier failure from satisfying the
    // check on Motivo.
    GeneradorPreAsientos g(db_, periodo_);
    qint32 asiento = 0;
    EXPECT_FALSE(c.paso(g, asiento));
    EXPECT_FALSE(g.Motivo().isEmpty());
    EXPECT_EQ(lineas().size(), c.escritas);
    // Clearing comes after the count and before the next case, or the one line left by the missing
    // register table would be counted again.
    limpiar();
    if (!c.romper) continue;
    const QString romper = QString::fromLatin1(c.romper);
    if (romper.startsWith(QStringLiteral("DELETE"))) {
      sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('DEF', "
          "'PRUEBA', 2026, 5, 1)");
    } else {
      // Split at blanks, "ALTER TABLE A RENAME TO B" has A at 2 and B at 5, so swapping them
      // undoes the rename. The case texts must keep this exact shape with single blanks.
      const QStringList partes = romper.split(u' ');
      sql(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(partes.at(5), partes.at(2)));
    }
  }
}

// A TEST_P suite runs nothing until it is instantiated with its parameters, here the engines.
VELMORA_EN_CADA_MOTOR(FuentesPropias);
