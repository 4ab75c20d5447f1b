// Report 104, the items sold by payment form: each line of a realised, not
// voided sale of the report's company in the period is summed under every
// live cash movement of its sale; voided movements and removed lines count
// nothing; rows by payment form, then item. On each engine, through builder
// II's frame.
#include "PruebaAnalisis.h"

namespace analisis_prueba {
namespace {

// Runs report 104 over the seeded sales and compares its rows, then checks what a cancelled dialog
// and a refused parameter leave behind. The period is not passed as a parameter: the tests steer
// it through dialogos, which also records what it was asked. A sale paid in two forms appears in
// full under both, so the sums of the forms do not add up to the amount sold.
const QStringList kColumnas{"cpoAgrupar",         "cpoDescripcionFormaDePago", "cpoIdItem",   "cpoCant",
                            "cpoTOTALIMPORTE",    "cpoTOTALDESCUENTOS",        "cpoTOTALNETO", "cpoTOTALGENERAL"};

class FormasPago : public PruebaAnalisis {
 protected:
  void SetUp() override {
    PruebaAnalisis::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DiaDeVentas();
  }
};

TEST_P(FormasPago, SumaCadaLineaBajoCadaFormaDePagoViva) {
  struct Caso {
    const char* que;
    QDate desde, hasta;
    bool sinAlcance;
    QStringList filas;
  };
  // Sale 1 sells 2 of A1 for 90 net and stands under both forms; sale 2 returns 1 for -45 under
  // EFECTIVO only. March thus gives EFECTIVO 2 - 1 = 1 and 90 - 45 = 45, while TDEBITO keeps 2 and
  // 90. The other company's 7 units at 700 lift EFECTIVO to 8 and 745.
  const QList<Caso> casos{
      {"March of the default company: both forms of sale 1, the return of sale 2 under its live form only",
       {2026, 3, 1},
       {2026, 3, 31},
       false,
       {"EFECTIVO|EFECTIVO|A1|1|50|5|45|52.2", "EFECTIVO|EFECTIVO|A2|1|50|0|50|58",
        "TDEBITO|TARJETA DE DEBITO|A1|2|100|10|90|104.4", "TDEBITO|TARJETA DE DEBITO|A2|1|50|0|50|58"}},
      {"an empty company scope lists every company's sales",
       {2026, 3, 1},
       {2026, 3, 31},
       true,
       {"EFECTIVO|EFECTIVO|A1|8|750|5|745|752.2", "EFECTIVO|EFECTIVO|A2|1|50|0|50|58",
        "TDEBITO|TARJETA DE DEBITO|A1|2|100|10|90|104.4", "TDEBITO|TARJETA DE DEBITO|A2|1|50|0|50|58"}},
      {"the last day is whole and the next one out",
       {2026, 3, 2},
       {2026, 3, 2},
       false,
       {"EFECTIVO|EFECTIVO|A1|2|100|10|90|104.4", "EFECTIVO|EFECTIVO|A2|1|50|0|50|58",
        "TDEBITO|TARJETA DE DEBITO|A1|2|100|10|90|104.4", "TDEBITO|TARJETA DE DEBITO|A2|1|50|0|50|58"}},
      {"a period without sales", {2026, 3, 10}, {2026, 3, 20}, false, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    dialogos.desde = k.desde;
    dialogos.hasta = k.hasta;
    const auto r = Correr(104, 0, k.sinAlcance);
    ASSERT_TRUE(r->hecho) << r->c->Motivo.toStdString();
    EXPECT_EQ(Filas(*r->c, kColumnas), k.filas);
    EXPECT_EQ(r->c->DescripcionFiltro, dialogos.descriptor);
  }
  // The dialog is asked on the validation date, opening on its eighth preset.
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("V.FechaValidacion"));
  EXPECT_EQ(dialogos.posiciones.value(0), 7);
  EXPECT_EQ(dialogos.mensuales.value(0), false);
}

TEST_P(FormasPago, ModoGraficoEnlazaYModoTextoSoloCompone) {
  const auto grafico = Correr(104, 1);
  ASSERT_TRUE(grafico->hecho) << grafico->c->Motivo.toStdString();
  EXPECT_TRUE(grafico->c->DatosEnlazados);
  EXPECT_EQ(Enlazadas(*grafico, kColumnas), Filas(*grafico->c, kColumnas));
  // Two empty lists would also compare equal, so the count proves that rows were bound. No dates
  // are set in this test, so the dialog's initial period has to cover the seeded sales.
  EXPECT_EQ(Enlazadas(*grafico, kColumnas).size(), 4);

  const auto texto = Correr(104, 0);
  ASSERT_TRUE(texto->hecho);
  EXPECT_FALSE(texto->c->DatosEnlazados);
  EXPECT_EQ(texto->c->SQL, grafico->c->SQL);
}

TEST_P(FormasPago, PeriodoCanceladoNoEnlazaNada) {
  dialogos.aceptarPeriodo = false;
  auto c = Contexto(104, 1);
  const auto diseno = DisenosIntegrados::Crear(EleccionDisenoReporte::DisenoFijo(104));
  ASSERT_NE(diseno, nullptr);
  c->Diseno = diseno.get();
  // The context is built by hand and not through Correr so that SQL can hold a text beforehand,
  // which a cancelled run must leave untouched.
  c->SQL = QStringLiteral("anterior");
  EXPECT_FALSE(marco->Preparar(Reportes(), *c));
  EXPECT_EQ(c->SQL, QStringLiteral("anterior"));
  EXPECT_FALSE(c->DatosEnlazados);
  EXPECT_EQ(diseno->Datos(), nullptr);
  // Cancelling is the user's choice and not an error, so no reason is given, whereas a refused
  // parameter does fill Motivo.
  EXPECT_TRUE(c->Motivo.isEmpty());
}

TEST_P(FormasPago, ValoresQueNoTomaSonRechazados) {
  const QList<std::function<void(ParametrosReporte&)>> hostiles{
      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idCaja"), QStringLiteral("C1")); },
      [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("Desde"), QStringLiteral("1 OR 1=1")); },
  };
  // Each value gets a fresh context, so one cannot affect the next; dialogos is shared, and its
  // empty record after the loop covers both refusals.
  for (const auto& poner : hostiles) {
    auto c = Contexto(104);
    poner(c->Parametros);
    EXPECT_FALSE(marco->Preparar(Reportes(), *c));
    EXPECT_TRUE(c->SQL.isEmpty());
    EXPECT_TRUE(c->Motivo.contains(QStringLiteral("no acepta"))) << c->Motivo.toStdString();
  }
  // Refused before any question.
  EXPECT_TRUE(dialogos.campos.isEmpty());
}

VELMORA_EN_CADA_MOTOR(FormasPago);

}  // namespace
}  // namespace analisis_prueba
