// Report 101, the sales by department class of the daily summary: the
// valid, live lines of the sales of the report's company realised or
// collected in advance in the period the summary hands over (and at its
// register, when one is given), sold and returned apart; cost and profit
// only for a user with right 336, who otherwise gets no such columns. On
// each engine, through builder II's frame.
#include "PruebaAnalisis.h"

#include <optional>

namespace analisis_prueba {
namespace {

// Composes report 101 for given moments and a register, then compares the rows read back with
// exact lists of text. Clases builds a run: it fills the parameters, attaches a design in graphic
// mode, calls Preparar and keeps the outcome in the Corrida, so finished and refused runs are
// examined alike. SetUp seeds the sales through DiaDeVentas. The order of the columns here is the
// order of the values in the expected rows.
const QStringList kColumnas{"cpoCODIGO", "EsDevolucion", "cpoCANT", "cpoNETO", "cpoIMPUESTOS", "cpoTOTALGENERAL"};
// Kept apart because without right 336 the result has no such columns and Filas may be asked for
// kColumnas only. Profit is net less cost, as in 90 - 60 = 30.
const QStringList kCostos{"cpoCOSTO", "cpoUTILIDAD"};

class ClasesDepartamento : public PruebaAnalisis {
 protected:
  void SetUp() override {
    PruebaAnalisis::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that call, so it has to be
    // tested here before any sale is seeded.
    if (IsSkipped() || HasFatalFailure()) return;
    DiaDeVentas();
  }
  // A run of 101 for the moments given (whole days unless exacto) and the
  // register (a null text: none given).
  std::unique_ptr<Corrida> Clases(QDateTime desde, QDateTime hasta, bool exacto, const QString& caja,
                                  bool sinAlcance = false, qint32 modo = 0) {
    auto r = std::make_unique<Corrida>();
    r->c = Contexto(101, modo, sinAlcance);
    r->c->Parametros.Fecha(QStringLiteral("Desde"), desde);
    r->c->Parametros.Fecha(QStringLiteral("Hasta"), hasta);
    if (exacto) r->c->Parametros.Indicador(QStringLiteral("PeriodoExacto"), true);
    // Only a null text leaves idCaja out; an empty one is still handed over as a value, hence
    // isNull and not isEmpty.
    if (!caja.isNull()) r->c->Parametros.Codigo(QStringLiteral("idCaja"), caja);
    if (modo == 1) {
      r->diseno = DisenosIntegrados::Crear(EleccionDisenoReporte::DisenoFijo(101));
      // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
      EXPECT_NE(r->diseno, nullptr);
      // The context gets a bare pointer while the Corrida owns the design, so the Corrida must
      // outlive the use of its context.
      r->c->Diseno = r->diseno.get();
    }
    r->hecho = marco->Preparar(Reportes(), *r->c);
    return r;
  }
  // A moment of March 2026, midnight unless a time is given. As an end without exacto it still
  // covers the whole day: Dia(3) to Dia(3) finds the return made at 09:00:00.
  static QDateTime Dia(int d, int h = 0, int m = 0, int s = 0) { return {QDate(2026, 3, d), QTime(h, m, s)}; }
};

TEST_P(ClasesDepartamento, SumaPorClaseConDevolucionesAparte) {
  struct Caso {
    const char* que;
    QDateTime desde, hasta;
    bool exacto;
    QString caja;
    bool sinAlcance;
    QStringList filas;  // with cost and profit
  };
  // EsDevolucion reads 0 on the rows with negative amounts and 1 on those sold. The other
  // company's sale is 7 units, 700 net, no tax and 400 cost, so K1 goes from 2 to 9 units, from 90
  // to 790 net and from 60 to 460 cost.
  const QList<Caso> casos{
      {"March: the return of sale 2 apart, the collected-in-advance sale 6 in",
       Dia(1),
       Dia(31),
       false,
       QString(),
       false,
       {"K1|0|-1|-45|-7.2|-52.2|-30|-15", "K1|1|2|90|14.4|104.4|60|30", "K2|1|5|250|40|290|100|150"}},
      {"an empty register is every register", Dia(1), Dia(31), false, QStringLiteral(""), false,
       {"K1|0|-1|-45|-7.2|-52.2|-30|-15", "K1|1|2|90|14.4|104.4|60|30", "K2|1|5|250|40|290|100|150"}},
      {"register C1: the sales with a live movement there", Dia(1), Dia(31), false, QStringLiteral("C1"), false,
       {"K1|1|2|90|14.4|104.4|60|30", "K2|1|5|250|40|290|100|150"}},
      {"register C2", Dia(1), Dia(31), false, QStringLiteral("C2"), false, {"K1|0|-1|-45|-7.2|-52.2|-30|-15"}},
      {"a register code with blanks and keywords is only a value", Dia(1), Dia(31), false,
       QStringLiteral("C1 OR 1=1"), false, {}},
      {"an empty company scope adds the other company's sale", Dia(1), Dia(31), false, QString(), true,
       {"K1|0|-1|-45|-7.2|-52.2|-30|-15", "K1|1|9|790|14.4|804.4|460|330", "K2|1|5|250|40|290|100|150"}},
      {"a cash day's exact moments: the second after its closing is out", Dia(2, 10), Dia(3, 8, 59, 59), true,
       QString(), false, {"K1|1|2|90|14.4|104.4|60|30", "K2|1|1|50|8|58|20|30"}},
      {"a cash day's exact moments: its closing second is in", Dia(2, 10), Dia(3, 9), true, QString(), false,
       {"K1|0|-1|-45|-7.2|-52.2|-30|-15", "K1|1|2|90|14.4|104.4|60|30", "K2|1|1|50|8|58|20|30"}},
      {"whole days: the last day's every moment", Dia(3), Dia(3), false, QString(), false,
       {"K1|0|-1|-45|-7.2|-52.2|-30|-15"}},
  };
  app.Conceder(336);
  NuevoServicio();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    const auto r = Clases(k.desde, k.hasta, k.exacto, k.caja, k.sinAlcance);
    ASSERT_TRUE(r->hecho) << r->c->Motivo.toStdString();
    EXPECT_EQ(Filas(*r->c, kColumnas + kCostos), k.filas);
  }
}

TEST_P(ClasesDepartamento, SinDerecho336NoHayColumnasDeCosto) {
  for (const bool derecho : {false, true}) {
    SCOPED_TRACE(derecho);
    app.Conceder(336, derecho);
    NuevoServicio();
    const auto r = Clases(Dia(1), Dia(31), false, QString());
    ASSERT_TRUE(r->hecho);
    const QStringList columnas = Columnas(*r->c);
    EXPECT_EQ(columnas.contains(QStringLiteral("cpoCOSTO"), Qt::CaseInsensitive), derecho);
    EXPECT_EQ(columnas.contains(QStringLiteral("cpoUTILIDAD"), Qt::CaseInsensitive), derecho);
    // Dropping the columns from the result is not enough: the query itself must not name the cost.
    if (!derecho) EXPECT_FALSE(r->c->SQL.contains(QStringLiteral("CostoTotalNeto")));
    EXPECT_EQ(Filas(*r->c, kColumnas), (QStringList{"K1|0|-1|-45|-7.2|-52.2", "K1|1|2|90|14.4|104.4",
                                                    "K2|1|5|250|40|290"}));
  }
}

TEST_P(ClasesDepartamento, ModoGraficoEnlazaYModoTextoSoloCompone) {
  const auto grafico = Clases(Dia(1), Dia(31), false, QString(), false, 1);
  ASSERT_TRUE(grafico->hecho) << grafico->c->Motivo.toStdString();
  EXPECT_TRUE(grafico->c->DatosEnlazados);
  EXPECT_EQ(Enlazadas(*grafico, kColumnas), Filas(*grafico->c, kColumnas));
  const auto texto = Clases(Dia(1), Dia(31), false, QString());
  ASSERT_TRUE(texto->hecho);
  EXPECT_FALSE(texto->c->DatosEnlazados);
  // The mode decides only whether data is bound; the query composed must be the same in both.
  EXPECT_EQ(texto->c->SQL, grafico->c->SQL);
}

TEST_P(ClasesDepartamento, SinPeriodoNadaSePreparaYLoAjenoSeRechaza) {
  // Without a period (or with one that ends before it starts) nothing.
  {
    auto c = Contexto(101);
    EXPECT_FALSE(marco->Preparar(Reportes(), *c));
    EXPECT_TRUE(c->SQL.isEmpty());
    EXPECT_FALSE(c->Motivo.isEmpty());
  }
  {
    const auto r = Clases(Dia(5), Dia(4), false, QString());
    EXPECT_FALSE(r->hecho);
    EXPECT_TRUE(r->c->SQL.isEmpty());
  }
  // Values of another kind, quotes in the register, names it does not take.
  const QList<std::function<void(ParametrosReporte&)>> hostiles{
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Desde"), QStringLiteral("2026-03-01")); },
      [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("idCaja"), QStringLiteral("C1")); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idCaja"), QStringLiteral("C1' OR '1'='1")); },
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Condicion"), QStringLiteral("1=1")); },
  };
  // A valid period goes in first, so a refusal comes from what poner adds. C1 is accepted as a
  // Codigo in the table of cases, yet refused here as a TextoMostrado.
  for (const auto& poner : hostiles) {
    auto c = Contexto(101);
    c->Parametros.Fecha(QStringLiteral("Desde"), Dia(1));
    c->Parametros.Fecha(QStringLiteral("Hasta"), Dia(31));
    poner(c->Parametros);
    EXPECT_FALSE(marco->Preparar(Reportes(), *c));
    EXPECT_TRUE(c->SQL.isEmpty());
  }
}

// TEST_P bodies run only for a fixture that is instantiated, so this must name the class above.
VELMORA_EN_CADA_MOTOR(ClasesDepartamento);

}  // namespace
}  // namespace analisis_prueba
