// The cash movement report (3): the movements of a closed shift, of the
// current shift after the last closing or of an interval of one register,
// in the register's company and branch, annulled ones left out, with the
// columns both designs read; the selection only ever a value, a run
// without a selection declined. On each engine.
#include "PruebaDiario.h"
#include "querybuilder/RamaMovimientoCaja.h"

namespace diario_prueba {
namespace {

// Each case seeds the same small ledger, builds a run of report 3 through Corrida, and hands it to
// the branch in rama, which first says whether it admits the parameters and then prepares the
// query. The rows that query returns are compared as text with the constants f1 to f11, in the
// column order of columnas. SetUp's movement ids, dates and shift numbers are what the expected
// lists rest on, so a new or changed movement can alter the result of several cases at once.
class MovimientoCaja : public PruebaDiario {
 protected:
  void SetUp() override {
    PruebaDiario::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the inserts below would run with no usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    Cajas();
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', 'GASTOS', 0, 0)");
    // Shift 4 is the closed one: movements 1, 2, 3 and 5 of C1 carry its number, and the current
    // shift's movements carry NULL instead.
    sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre) VALUES "
        "(4, 'C1', 'DEF', 'DEF', '2026-05-02 09:00:00', '2026-05-02 20:00:00')");
    // Sale 12 has no row in Documentos, so movement 9 must fall back to the sale's own number,
    // "VTA/DEV 00012", and its client DEF fills the last column of f9.
    sql("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idUsuario, VentaRealizada, "
        "CobroAdelantado, Anulado, FechaCreacion, FechaValidacion) VALUES (12, 'DEF', 'DEF', 'DEF', 'DEF', 1, 0, 0, "
        "'2026-05-03 11:00:00', '2026-05-03 11:00:00')");
    mov(1, "C1", "'APERTURA'", "50", "4", 0, "DEF", "2026-05-02 09:00:00");
    mov(2, "C1", "'GASTO'", "-10.5", "4", 0, "DEF", "2026-05-02 10:00:00", "'F-1'");
    mov(3, "C1", "'GASTO'", "-70", "4", 1, "DEF", "2026-05-02 11:00:00");  // annulled
    // This row carries shift number 4 as well, so a list made by shift number alone would wrongly
    // take it in.
    mov(4, "C2", "'GASTO'", "-5", "4", 0, "OTRA", "2026-05-02 12:00:00");  // another company
    mov(5, "C1", "'CIERRE'", "0", "4", 0, "DEF", "2026-05-02 20:00:00");
    mov(6, "C1", "'APERTURA'", "20", "NULL", 0, "DEF", "2026-05-03 08:00:00");  // the current shift
    mov(7, "C2", "'APERTURA'", "30", "NULL", 0, "DEF", "2026-05-03 08:30:00");  // another register
    mov(8, "C1", "'GASTO'", "-1", "NULL", 1, "DEF", "2026-05-03 09:00:00");     // annulled
    // A sale's movement: no kind, paid by card at a point.
    mov(9, "C1", "NULL", "15.25", "NULL", 0, "DEF", "2026-05-03 11:00:00", "'4455'", "12", "'TDEBITO'", "'P1'");
    mov(10, "C1", "'GASTO'", "-2", "NULL", 0, "OTRA", "2026-05-03 12:00:00");  // another company
    mov(11, "C1", "'GASTO'", "-3", "NULL", 0, "DEF", "2026-05-05 00:00:00");   // after the interval
  }
  // The caja, compania and fecha arguments are quoted by the statement. The operacion, forma,
  // documento and punto arguments are pasted as written, so they bring their own quotes or are the
  // word NULL. The compania value goes into both the company and the branch column.
  void mov(int id, const char* caja, const char* operacion, const char* monto, const char* jornada, int anulado,
           const char* compania, const char* fecha, const char* documento = "NULL", const char* venta = "NULL",
           const char* forma = "'EFECTIVO'", const char* punto = "NULL") {
    // Each arg call fills the lowest markers still left, so the order must follow the marker
    // numbers and not the column list: id takes %1, the next four texts %2 to %5, anulado %6 and
    // the last six %7 to %12.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idMovimiento, idCaja, idOperacionCaja, idFormaDePago, Monto, "
                       "Anulado, idCompania, idSedeCompania, idJornada, Fecha, Documento, idVenta, idPuntoVenta) "
                       "VALUES (%1, '%2', %3, %4, %5, %6, '%7', '%7', %8, '%9', %10, %11, %12)")
            .arg(id)
            .arg(QLatin1String(caja), QLatin1String(operacion), QLatin1String(forma), QLatin1String(monto))
            .arg(anulado)
            .arg(QLatin1String(compania), QLatin1String(jornada), QLatin1String(fecha), QLatin1String(documento),
                 QLatin1String(venta), QLatin1String(punto)));
  }
  // Only fills in the parameters; nothing is admitted or prepared yet, so a test can still change
  // the context, as the country cases do with the scope, before it calls Preparar.
  std::unique_ptr<ContextoCorridaReporte> Corrida(const std::function<void(ParametrosReporte&)>& poner,
                                                  bool sinAlcance = false, qint32 modo = 1) {
    auto c = Contexto(3, modo, sinAlcance);
    poner(c->Parametros);
    return c;
  }
  RamaMovimientoCaja rama;
  const QStringList columnas{"cpoCODIGO", "cpoFECHA", "cpoIDCAJA",      "cpoTIPO_OPERACION", "Forma de Pago",
                             "cpoDEBE",   "cpoHABER", "cpoDocumentoOp", "cpoPuntoOp",        "Cliente"};
};

// One code serves for company and branch, matching how mov stores them.
void Registro(ParametrosReporte& p, const char* compania = "DEF") {
  p.Codigo(QStringLiteral("idCompania"), QString::fromLatin1(compania));
  p.Codigo(QStringLiteral("idSedeCompania"), QString::fromLatin1(compania));
}

// The number in each name is the movement's id, which the report pads to five digits. A positive
// amount stands under cpoDEBE and a negative one under cpoHABER without its sign: 50 gives 50|0,
// and -10.5 in f2 gives 0|10.5. Movements 3, 4, 7 and 8 have no constant because no case may list
// them.
const QString f1 = QStringLiteral("00001|2026-05-02 09:00|C1|APERTURA DE CAJA|EFECTIVO|50|0|NULL|NULL|NULL");
const QString f2 = QStringLiteral("00002|2026-05-02 10:00|C1|GASTOS|EFECTIVO|0|10.5|F-1|NULL|NULL");
const QString f5 = QStringLiteral("00005|2026-05-02 20:00|C1|CIERRE DE CAJA|EFECTIVO|0|0|NULL|NULL|NULL");
const QString f6 = QStringLiteral("00006|2026-05-03 08:00|C1|APERTURA DE CAJA|EFECTIVO|20|0|NULL|NULL|NULL");
const QString f9 = QStringLiteral("00009|2026-05-03 11:00|C1|VTA/DEV 00012|TDEBITO|15.25|0|4455|P1|DEF");
const QString f10 = QStringLiteral("00010|2026-05-03 12:00|C1|GASTOS|EFECTIVO|0|2|NULL|NULL|NULL");
const QString f11 = QStringLiteral("00011|2026-05-05 00:00|C1|GASTOS|EFECTIVO|0|3|NULL|NULL|NULL");

TEST_P(MovimientoCaja, CadaSeleccionListaSusMovimientos) {
  const struct {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
    QStringList filas;
    // True unless a case says otherwise, so only the hostile codes spell it out.
    bool admitido = true;
  } casos[] = {
      {"a closed shift",
       [](ParametrosReporte& p) {
         Registro(p);
         p.Entero("idJornada", 4);
       },
       {f1, f2, f5}},
      {"the current shift after closing 5",
       [](ParametrosReporte& p) {
         Registro(p);
         p.Codigo("idCaja", "C1");
         // The bound is a movement id, not a date. Of the ids above 5, 7 is on register C2, 8 is
         // annulled and 10 belongs to OTRA, which leaves 6, 9 and 11; 11 stays although it is
         // dated the 5th.
         p.Entero("DespuesDeMovimiento", 5);
       },
       {f6, f9, f11}},
      {"an interval: from the 2nd up to the first moment of the 4th",
       [](ParametrosReporte& p) {
         Registro(p);
         p.Codigo("idCaja", "C1");
         p.Fecha("Desde", QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
         // An interval ignores shifts: it takes the closed shift's 1, 2 and 5 together with 6 and
         // 9 of the current one, while 11, on the 5th, falls outside.
         p.Fecha("Hasta", QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
       },
       {f1, f2, f5, f6, f9}},
      {"the other company's register",
       [](ParametrosReporte& p) {
         Registro(p, "OTRA");
         p.Codigo("idCaja", "C1");
         p.Entero("DespuesDeMovimiento", 5);
       },
       {f10}},
      // The register's code is only a value.
      {"a hostile register code",
       [](ParametrosReporte& p) {
         Registro(p);
         p.Codigo("idCaja", "C1' OR '1'='1");
         // With 0 as the bound no movement is excluded by its id, so if the quoted text ever
         // became part of the condition, rows would appear and the empty list would fail.
         p.Entero("DespuesDeMovimiento", 0);
       },
       {},
       false},
      {"a hostile company code",
       [](ParametrosReporte& p) {
         Registro(p, "DEF' OR '1'='1");
         p.Entero("idJornada", 4);
       },
       {},
       false},
  };
  for (const auto& c : casos) {
    // The selection names its own company, so the result must be the same whether or not the run
    // has a scope.
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::string(c.que) + (sinAlcance ? ", no scope" : ""));
      auto ctx = Corrida(c.poner, sinAlcance);
      // A code that is no code is refused before the run; were it not, it
      // would still be a value.
      EXPECT_EQ(Admite(rama, *ctx), c.admitido);
      // Prepared even when Admite has refused it, to show that the query by itself also finds
      // nothing for such a code.
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
      EXPECT_EQ(Filas(*ctx, columnas), c.filas);
      EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("C1")));
    }
  }
}

// A sale's movement names the document the customer holds: its invoice or
// the credit note of a return, by their own numbers (which are not the
// sales'), whole as the paper reads them in the company's country (a
// series prefix, a Dominican NCF); a sale with no document yet keeps the
// sale's number.
TEST_P(MovimientoCaja, UnaVentaConDocumentoSeNombraPorSuNumero) {
  for (int venta : {13, 14, 15})
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idUsuario, "
                       "VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, FechaValidacion) VALUES (%1, 'DEF', "
                       "'DEF', 'DEF', 'DEF', 1, 0, 0, '2026-05-04 10:00:00', '2026-05-04 10:00:00')")
            .arg(venta));
  // Movement ids run one behind the sale ids (12 for sale 13, 13 for 14, 14 for 15), so a report
  // that printed the wrong one of the two numbers would be caught.
  mov(12, "C1", "NULL", "116", "NULL", 0, "DEF", "2026-05-05 10:00:00", "NULL", "13");
  mov(13, "C1", "NULL", "-40", "NULL", 0, "DEF", "2026-05-05 10:05:00", "NULL", "14");
  // Sale 15 gets no document in any case below, so its line stays "VTA/DEV 00015" for every
  // country.
  mov(14, "C1", "NULL", "5", "NULL", 0, "DEF", "2026-05-05 10:10:00", "NULL", "15");
  const struct {
    const char* pais;
    const char* factura;  // prefixes, "" none
    const char* nota;
    const char* textoFactura;
    const char* textoNota;
  } casos[] = {
      {"VE", "", "", "FAC 00004", "NC 00001"},        {"VE", "A-", "", "FAC A-00004", "NC 00001"},
      {"DO", "B01", "B04", "FAC B0100000004", "NC B0400000001"},
      {"DO", "B02", "B04", "FAC B0200000004", "NC B0400000001"},
      {"MX", "F", "", "FAC F00004", "NC 00001"},     {"CO", "SETT", "SETT", "FAC SETT00004", "NC SETT00001"},
      {"PA", "", "", "FAC 00004", "NC 00001"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + " " + c.textoFactura);
    // The previous case's documents would otherwise remain beside the new ones, and sales 13 and
    // 14 would have two each.
    sql("DELETE FROM Documentos WHERE idVenta IN (13, 14)");
    // An empty prefix is stored as NULL, not as an empty text.
    const auto prefijo = [](const char* p) {
      return *p ? QStringLiteral("'%1'").arg(QLatin1String(p)) : QStringLiteral("NULL");
    };
    // Type 0 is sale 13's invoice, number 4, and type 6 is sale 14's credit note, number 1.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie, idCompania, "
                       "idSedeCompania) VALUES (13, 0, 4, %1, 'DEF', 'DEF', 'DEF'), (14, 6, 1, %2, 'DEF', 'DEF', "
                       "'DEF')")
            .arg(prefijo(c.factura), prefijo(c.nota)));
    auto ctx = Corrida([](ParametrosReporte& p) {
      Registro(p);
      p.Codigo("idCaja", "C1");
      // Starting after 11 leaves out all of SetUp's movements, so just 12, 13 and 14 are listed.
      p.Entero("DespuesDeMovimiento", 11);
    });
    // The country is changed on a copy, so any other holder of the run's scope keeps its own, and
    // it must be in place before Preparar.
    auto alcance = std::make_shared<AlcanceCompania>(*ctx->Alcance);
    alcance->CompaniaPais = QString::fromLatin1(c.pais);
    ctx->Alcance = alcance;
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, {"cpoCODIGO", "cpoTIPO_OPERACION", "cpoDEBE", "cpoHABER"}),
              (QStringList{QStringLiteral("00012|%1|116|0").arg(QLatin1String(c.textoFactura)),
                           QStringLiteral("00013|%1|0|40").arg(QLatin1String(c.textoNota)),
                           QStringLiteral("00014|VTA/DEV 00015|5|0")}));
  }
}

// A selection sent without its company takes the run's company scope;
// an empty scope lists every company's movements.
TEST_P(MovimientoCaja, SinCompaniaValeElAlcanceDeLaCorrida) {
  const auto poner = [](ParametrosReporte& p) {
    p.Codigo("idCaja", "C1");
    p.Entero("DespuesDeMovimiento", 5);
  };
  auto ctx = Corrida(poner);
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_EQ(Filas(*ctx, columnas), (QStringList{f6, f9, f11}));
  // Without a scope, nothing limits the company, and OTRA's movement 10 joins the list between 9
  // and 11.
  auto todas = Corrida(poner, true);
  ASSERT_TRUE(rama.Preparar(Reportes(), *todas));
  EXPECT_EQ(Filas(*todas, columnas), (QStringList{f6, f9, f10, f11}));
}

TEST_P(MovimientoCaja, LaDescripcionSonLosTextosDeLaSeleccion) {
  const struct {
    const char* d1;
    const char* d2;
    const char* descripcion;
  } casos[] = {{"CAJA 1", "Jornada 4", "CAJA 1\r\nJornada 4"}, {"CAJA 1", "", "CAJA 1"}, {"", "", ""}};
  // Two texts are joined by a line break, and a single one gets no break after it.
  for (const auto& c : casos) {
    for (qint32 modo : {0, 1}) {
      SCOPED_TRACE(std::string(c.descripcion) + " mode " + std::to_string(modo));
      auto ctx = Corrida(
          [&](ParametrosReporte& p) {
            Registro(p);
            p.Entero("idJornada", 4);
            // An empty text is not sent at all, so these cases cover an absent parameter.
            if (*c.d1) p.TextoMostrado("Descripcion1", QString::fromLatin1(c.d1));
            if (*c.d2) p.TextoMostrado("Descripcion2", QString::fromLatin1(c.d2));
          },
          false, modo);
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
      EXPECT_EQ(ctx->DescripcionFiltro, QString::fromLatin1(c.descripcion));
      // The texts are captions only: they never reach the query.
      EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("Jornada 4")));
    }
  }
}

TEST_P(MovimientoCaja, SinSeleccionNadaSePreparaYLoAjenoSeRechaza) {
  const struct {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
  } sinSeleccion[] = {
      {"nothing", [](ParametrosReporte& p) { Registro(p); }},
      {"a shift of 0",
       [](ParametrosReporte& p) {
         Registro(p);
         p.Entero("idJornada", 0);
       }},
      {"an interval without a register",
       [](ParametrosReporte& p) {
         Registro(p);
         p.Fecha("Desde", QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
         p.Fecha("Hasta", QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
       }},
      {"after a closing, no register",
       [](ParametrosReporte& p) {
         Registro(p);
         p.Entero("DespuesDeMovimiento", 5);
       }},
      {"half an interval",
       [](ParametrosReporte& p) {
         Registro(p);
         p.Codigo("idCaja", "C1");
         p.Fecha("Desde", QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
       }},
  };
  for (const auto& c : sinSeleccion) {
    SCOPED_TRACE(c.que);
    auto ctx = Corrida(c.poner);
    // These runs are admitted, since each parameter is of a known name and kind; it is Preparar
    // that finds the selection incomplete, leaves the SQL empty and gives a reason in Motivo.
    ASSERT_TRUE(Admite(rama, *ctx));
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_FALSE(ctx->Motivo.isEmpty());
  }

  const struct {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
  } ajenos[] = {
      {"a condition text", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }},
      {"the shift as a code", [](ParametrosReporte& p) { p.Codigo("idJornada", "4 OR 1=1"); }},
      {"a description as a code", [](ParametrosReporte& p) { p.Codigo("Descripcion1", "x"); }},
  };
  for (const auto& c : ajenos) {
    SCOPED_TRACE(c.que);
    auto ctx = Corrida(c.poner);
    EXPECT_FALSE(Admite(rama, *ctx));
  }
  EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_3")));
  // The key must match exactly: a leading zero, a trailing space or a longer number is another
  // report, and the group's name is case sensitive.
  for (const char* clave : {"REPORTES_03", "REPORTES_3 ", "REPORTES_30"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  EXPECT_FALSE(rama.Prepara(QStringLiteral("reportes"), QStringLiteral("REPORTES_3")));
}

VELMORA_EN_CADA_MOTOR(MovimientoCaja);

}  // namespace
}  // namespace diario_prueba
