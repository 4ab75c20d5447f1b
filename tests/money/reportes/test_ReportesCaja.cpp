// The register's reports through the report service on each engine: the
// movement report's values and the rows the report library's query makes
// of them (its columns under the names the report reads,
// annulled movements and other registers, shifts and companies left out,
// a register code that cannot change the statement), the list of closed
// shifts and the sales reports by menu index.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

#include "ValoresReporte.h"
#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "IServicioReportes.h"
#include "clsRecordset.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaMovimientoCaja.h"
#include "reportes/ReportesCaja.h"

namespace {

class ReportesGrabados : public IServicioReportes {
 public:
  // The database is optional. Without it the requests alone are recorded, which is enough for
  // reports that store no text; with it the stored lines are read too, and solicitudes and textos
  // then share their indexes.
  explicit ReportesGrabados(clsDB* db = nullptr) : db_(db) {}
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    solicitudes.push_back(s);
    if (db_) {
      QSqlQuery q(db_->Conexion());
      // The lines come in no particular order, which is enough here because the tests just ask
      // whether one of them is present.
      q.prepare(QStringLiteral("SELECT Texto FROM rptTemporal_TextoPlano WHERE idInstancia = ?"));
      q.addBindValue(s.Parametros.LeerCodigo(QStringLiteral("idInstancia")));
      q.exec();
      QStringList l;
      while (q.next()) l << q.value(0).toString();
      textos.push_back(l);
    }
    return true;
  }
  std::vector<Solicitud> solicitudes;
  std::vector<QStringList> textos;

 private:
  clsDB* db_;
};

class ReportesDeCaja : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // The base SetUp cannot end this one when it skips or fails, so it has to be checked before
    // the insert.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', 'GASTOS', 0, 0)");
  }
  void mov(const char* caja, const char* operacion, const char* monto, const char* jornada = "NULL", int anulado = 0,
           const char* compania = "DEF", const char* fecha = "2026-05-02 09:00:00") {
    // The shift is given as SQL text. The default "NULL" does not convert to a number and becomes
    // 0 here, while the insert below writes it as a real NULL, which leaves the movement in the
    // current shift.
    asegurarJornada(QString::fromLatin1(jornada).toInt(), caja);
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Beneficiario, Monto, "
                       "Anulado, idCompania, idSedeCompania, idJornada, Fecha) VALUES ('%1', '%2', 'EFECTIVO', 'ANA', "
                       "%3, %4, '%5', 'DEF', %6, '%7')")
            .arg(QLatin1String(caja), QLatin1String(operacion), QLatin1String(monto), QString::number(anulado),
                 QLatin1String(compania), QLatin1String(jornada), QLatin1String(fecha)));
  }
  // The rows the report library's query of those values gives, as
  // "code|register|kind|out|in".
  QStringList filas(const ParametrosReporte& p) {
    // The statement is built from the report's values and nothing else, so a value the register
    // forgot to pass shows up as wrong rows. Errors go to the test's output together with the SQL,
    // not to a dialog.
    ConsultaListadoReporte q;
    EXPECT_TRUE(RamaMovimientoCaja::Consulta(db_.Sintaxis(), p, AlcanceCompania{}, q));
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, q.SQL(), q.Valores(), {.avisarError = false}))
        << q.SQL().toStdString() << ": " << db_.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      // An amount that cannot be read becomes -1.0000 in the row, so it cannot be taken for the
      // 0.0000 expected on the side a movement does not use.
      r << rs.Texto(QStringLiteral("cpoCODIGO")) + u'|' + rs.Texto(QStringLiteral("cpoIDCAJA")) + u'|' +
               rs.Texto(QStringLiteral("cpoTIPO_OPERACION")) + u'|' +
               Monto::desdeVariant(rs.Valor(QStringLiteral("cpoHABER"))).value_or(Monto(-1)).toStringFijo() + u'|' +
               Monto::desdeVariant(rs.Valor(QStringLiteral("cpoDEBE"))).value_or(Monto(-1)).toStringFijo();
    }
    return r;
  }
};

TEST_P(ReportesDeCaja, LosMovimientosVanConLosNombresDelReporteYSinAnulados) {
  // The numbers beside these calls are the codes the movements receive in order of insertion. The
  // expected rows name them, as 00002 or 00006, and so does DespuesDeMovimiento=5, the closing;
  // adding or moving a call shifts them all.
  mov("C1", "APERTURA", "50", "4");          // 1
  mov("C1", "GASTO", "-10", "4", 0, "DEF", "2026-05-03 10:00:00");  // 2
  mov("C1", "GASTO", "-70", "4", 1);         // 3 annulled
  mov("C2", "GASTO", "-5", "4", 0, "OTRA");  // 4 another company
  mov("C1", "CIERRE", "0", "4");             // 5
  mov("C1", "APERTURA", "20", "NULL", 0, "DEF", "2026-05-03 23:59:00");  // 6 the current shift
  mov("C2", "APERTURA", "30");               // 7 another register
  mov("C1", "GASTO", "-1", "NULL", 1);       // 8 annulled
  struct Caso {
    // 0 without dates asks for the current state, which starts after the last closing. With dates
    // it asks for the interval, whatever the shift: the third case returns row 2 of shift 4 next
    // to row 6 of the current one.
    qint32 jornada;
    QDate desde, hasta;  // the interval, whole days
    QStringList esperado;
    const char* descripcion2;
    QStringList valores;  // besides the session's company and branch
  } casos[] = {
      {4,
       {},
       {},
       {"00001|C1|APERTURA DE CAJA|0.0000|50.0000", "00002|C1|GASTOS|10.0000|0.0000",
        "00005|C1|CIERRE DE CAJA|0.0000|0.0000"},
       "Jornada 4",
       {"idJornada:Entero=4"}},
      {0, {}, {}, {"00006|C1|APERTURA DE CAJA|0.0000|20.0000"}, "", {"DespuesDeMovimiento:Entero=5", "idCaja:Codigo=C1"}},
      {0,
       QDate(2026, 5, 3),
       QDate(2026, 5, 3),
       {"00002|C1|GASTOS|10.0000|0.0000", "00006|C1|APERTURA DE CAJA|0.0000|20.0000"},
       "Intervalo",
       {"Desde:Fecha=2026-05-03 00:00:00", "Hasta:Fecha=2026-05-04 00:00:00", "idCaja:Codigo=C1"}},
  };
  sql("UPDATE OperacionCaja SET Descripcion = 'CIERRE DE CAJA' WHERE idOperacionCaja = 'CIERRE'");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.jornada);
    const bool intervalo = c.desde.isValid();
    // The hours are deliberately the wrong way round, from 15:00 to 08:00 of the same day. Only
    // the days may count: the range becomes 3 May 00:00 to 4 May 00:00, which takes in the
    // movement of 23:59.
    const auto consulta = ReportesCaja(db_, sesion_)
                              .Movimientos(QStringLiteral("C1"), QStringLiteral("CAJA 1"), c.jornada,
                                           QDateTime(c.desde, QTime(15, 0)), QDateTime(c.hasta, QTime(8, 0)),
                                           intervalo ? QStringLiteral("Intervalo") : QString());
    ASSERT_TRUE(consulta);
    // The values alone make the rows: the report needs nothing else.
    EXPECT_EQ(filas(consulta->Parametros), c.esperado);
    QStringList valores = c.valores;
    valores << "idCompania:Codigo=DEF" << "idSedeCompania:Codigo=DEF";
    valores.sort(Qt::CaseInsensitive);
    EXPECT_EQ(ValoresReporte(consulta->Parametros), valores);
    EXPECT_EQ(consulta->Descripcion1, QStringLiteral("CAJA 1"));
    EXPECT_EQ(consulta->Descripcion2, QString::fromLatin1(c.descripcion2));
  }
}

TEST_P(ReportesDeCaja, ElCodigoDeCajaNoCambiaLaSentencia) {
  mov("C1", "APERTURA", "20");
  // The code contains quotes. Pasted into the statement they would end the literal and make the
  // condition true, and the opening of C1 would come back; handled as a value, it is just a
  // register that has no movements.
  const auto consulta = ReportesCaja(db_, sesion_).Movimientos(QStringLiteral("X' OR '1'='1"), QString(), 0);
  ASSERT_TRUE(consulta);
  EXPECT_TRUE(filas(consulta->Parametros).isEmpty());
}

TEST_P(ReportesDeCaja, ElReporteDeMovimientosRecibeLaConsultaYSusTextos) {
  ReportesGrabados r;
  ReportesCaja reportes(db_, sesion_, &r);
  // The selection is made by hand, so the test covers just the handing over: both texts must
  // arrive as displayed values beside the selection's own, under the names Descripcion1 and
  // Descripcion2.
  ReportesCaja::Consulta c{QStringLiteral("a"), QStringLiteral("b"), {}};
  c.Parametros.Entero(QStringLiteral("idJornada"), 4);
  ASSERT_TRUE(reportes.ReporteMovimientos(QStringLiteral("Caja"), c));
  ASSERT_EQ(r.solicitudes.size(), 1u);
  EXPECT_EQ(r.solicitudes[0].Numero, ReportesCaja::kReporteMovimientos);
  EXPECT_EQ(r.solicitudes[0].Titulo, QStringLiteral("Caja"));
  EXPECT_TRUE(r.solicitudes[0].VistaPrevia);
  EXPECT_EQ(ValoresReporte(r.solicitudes[0].Parametros),
            (QStringList{"Descripcion1:TextoMostrado=a", "Descripcion2:TextoMostrado=b", "idJornada:Entero=4"}))
      << "the selection's values and its texts, no query";
}

TEST_P(ReportesDeCaja, ReportesDeVentasPorIndice) {
  struct Caso {
    // The position in the menu selects the report. Index 3 is the first beyond the list and must
    // be refused without a request reaching the service.
    int indice;
    qint16 numero;
    const char* titulo;
  } casos[] = {{0, 5, "Resumen de Ventas"}, {1, 102, "Facturación artículo cliente"}, {2, 47, "Articulos vendidos"}};
  for (const Caso& c : casos) {
    ReportesGrabados r;
    ASSERT_TRUE(ReportesCaja(db_, sesion_, &r).ReporteVentas(c.indice));
    ASSERT_EQ(r.solicitudes.size(), 1u);
    EXPECT_EQ(r.solicitudes[0].Numero, c.numero);
    EXPECT_EQ(r.solicitudes[0].Titulo, QString::fromUtf8(c.titulo));
    EXPECT_TRUE(r.solicitudes[0].Parametros.Vacio()) << "each report asks its own data";
  }
  ReportesGrabados r;
  EXPECT_FALSE(ReportesCaja(db_, sesion_, &r).ReporteVentas(3));
  EXPECT_TRUE(r.solicitudes.empty());
}

TEST_P(ReportesDeCaja, JornadasCerradasDeLaCajaLaMasNuevaPrimero) {
  ReportesCaja reportes(db_, sesion_);
  // The result is an optional, and comparing it with a filled one makes an empty result fail
  // instead of passing for "no shifts".
  EXPECT_EQ(reportes.TieneJornadasCerradas(QStringLiteral("C1")), std::optional<bool>(false));
  sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, NumeroMovimientos) VALUES "
      "(3, 'C1', 'DEF', 'DEF', 4)");
  sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, NumeroMovimientos) VALUES "
      "(8, 'C1', 'DEF', 'DEF', 9)");
  // These two shifts have higher numbers than those of C1 in DEF, so if the register or the
  // company were not filtered they would head the list. Shifts 3 and 8 go in with the older first,
  // so insertion order cannot produce the expected result.
  sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania) VALUES (9, 'C2', 'DEF', 'DEF')");
  sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania) VALUES (10, 'C1', 'OTRA', 'DEF')");
  EXPECT_EQ(reportes.TieneJornadasCerradas(QStringLiteral("C1")), std::optional<bool>(true));
  EXPECT_EQ(reportes.TieneJornadasCerradas(QStringLiteral("C9")), std::optional<bool>(false));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(reportes.ConsultaJornadas(QStringLiteral("C1")))) << q.lastError().text().toStdString();
  QStringList r;
  while (q.next())
    r << q.value(QStringLiteral("Codigo")).toString() + u'|' + q.value(QStringLiteral("Movimientos")).toString() +
             u'|' + q.value(QStringLiteral("Caja")).toString();
  EXPECT_EQ(r, (QStringList{QStringLiteral("00008|9|C1"), QStringLiteral("00003|4|C1")}));
}

TEST_P(ReportesDeCaja, LaReimpresionPreguntaPorLosGastosSoloSiSePermiteOmitirlos) {
  sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania) VALUES (3, 'C1', 'DEF', 'DEF')");
  mov("C1", "GASTO", "-10", "3");
  struct Caso {
    // The case without the variable comes first because, once set, it remains for the following
    // ones. The answers line up with the expected questions: none, a yes that keeps the expenses,
    // and a no that drops them.
    bool variable;
    std::deque<bool> respuestas;
    size_t preguntas;
    bool conGastos;
  } casos[] = {{false, {}, 0, true}, {true, {true}, 1, true}, {true, {false}, 1, false}};
  for (Caso& c : casos) {
    // The three cases get the marks 10, 11 and 1, so a failure tells which one it was.
    SCOPED_TRACE(c.preguntas + (c.conGastos ? 10 : 0));
    if (c.variable) ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IDEX2"), 1, {}, 1));
    DialogosGrabados d(db_);
    d.respuestas = c.respuestas;
    // The recorder gets the database here because the answer shows in the stored text: the
    // withdrawals section is present just when expenses are included.
    ReportesGrabados r(&db_);
    ASSERT_TRUE(ReportesCaja(db_, sesion_, &r).ReimprimirJornada(QStringLiteral("C1"), 3, d, 40));
    EXPECT_EQ(d.mensajes.size(), c.preguntas);
    ASSERT_EQ(r.solicitudes.size(), 1u);
    EXPECT_EQ(r.solicitudes[0].Titulo, QStringLiteral("Reimpresión Cierre Jornada Caja"));
    EXPECT_EQ(r.textos[0].contains(QStringLiteral("RETIROS DE FONDOS")), c.conGastos);
    EXPECT_FALSE(d.enTransaccion);
  }
}

}  // namespace

// Provides the engines the TEST_P cases run on; the macro stands outside the unnamed namespace,
// after the suite it names.
VELMORA_EN_CADA_MOTOR(ReportesDeCaja);
