// The lines of one service order: the sheets' subreports (80, 81, 82, 115)
// and the reception ticket and visit sheet (120, 121), each run on its
// own, on both engines.
#include <gtest/gtest.h>

#include <functional>

#include "PruebaServicios.h"

namespace servicios_prueba {
namespace {

// Runs six service-order reports one at a time through the fixture's Corrida and Preparar and
// compares the rows they give, joined with "|" in the order of these columns. In graphic mode the
// rows are read back from the design the run was bound to; in text mode the composed query is run
// instead. The tests share the fixture's seeded orders: 1 has three lines, 2 and 3 have none.
// Later steps alter that data, so the order inside a test matters.
const QStringList kColumnas{"cpoCODIGOSERVICIO",
                            "cpoCODIGO",
                            "cpoDETALLE_CODIGOITEM",
                            "cpoDETALLE_DimensionTexto",
                            "cpoIDENTIFICADOR",
                            "cpoTextoGarantia",
                            "cpoMontoEstimado",
                            "cpoEtiquetaMontoEstimado",
                            "cpoEtiquetaDescripcionEncabezadoServicio",
                            "cpoEtiquetaServiciosARealizar",
                            "cpoPERSONAL_CODIGO_ROL",
                            "cpoPERSONAL_MONTOCALCULADO"};

// Order 1's lines: the dimension text, or the quantity text without one.
const QString kPie = "|V-99|GARANTÍA 123|NULL|NULL|FALLA(S): |SERVICIOS A REALIZAR:|";
// Four values here, six in kPie and the two staff columns each case appends make up the twelve of
// kColumnas. kPie ends in a separator, so a case adds only "code|amount", such as "S1 (TEC)|40".
const QString kInsumo = "1|11|INS|1 x 1" + kPie;
const QString kVenta = "1|12|VTA|NULL" + kPie;
const QString kServicio = "1|13|SRV|2 x 3" + kPie;

class RenglonesServicio : public PruebaServicios {};

// Each case runs twice, with and without the company scope, and must give the same rows both
// times: the order id alone selects them. Row order is part of the check, which is how 115 (INS,
// SRV, VTA) differs from 120 (INS, VTA, SRV).
TEST_P(RenglonesServicio, CadaReporteSusRenglonesEnSuOrden) {
  const struct {
    const char* que;
    int numero;
    qint64 orden;
    bool personal;
    // An empty list still means a successful run: the query opens and binds but has no rows, as
    // for order 99.
    QStringList filas;
  } casos[] = {
      {"the ticket: every kind of line, in the order entered", 120, 1, false,
       {kInsumo + "NULL|NULL", kVenta + "NULL|NULL", kServicio + "NULL|NULL"}},
      {"the visit sheet with staff: a row per staff member, amounts for the quantity", 121, 1, true,
       {kInsumo + "NULL|NULL", kVenta + "NULL|3", kServicio + "S1 (TEC)|40", kServicio + "S2 (AYU)|10"}},
      {"the budget lines by item", 115, 1, false,
       {kInsumo + "NULL|NULL", kServicio + "NULL|NULL", kVenta + "NULL|NULL"}},
      {"services only", 80, 1, true, {kServicio + "S1 (TEC)|40", kServicio + "S2 (AYU)|10"}},
      {"supplies for sale only", 82, 1, false, {kVenta + "NULL|NULL"}},
      {"supplies used only", 81, 1, false, {kInsumo + "NULL|NULL"}},
      {"an order without lines on the ticket: its estimated amount, warranty without number", 120, 2, false,
       {"2|NULL|NULL|NULL|NULL|EN GARANTÍA|300|MONTO ESTIMADO: |NULL|NULL|NULL|NULL"}},
      {"the same on the budget, with staff", 115, 2, true,
       {"2|NULL|NULL|NULL|NULL|EN GARANTÍA|300|MONTO ESTIMADO: |NULL|NULL|NULL|NULL"}},
      {"no warranty and no estimated amount", 121, 3, false,
       {"3|NULL|NULL|NULL|NULL|SIN GARANTÍA|NULL|NULL|NULL|NULL|NULL|NULL"}},
      {"no line of the kind", 80, 2, false, {}},
      {"no line of the kind, with staff", 81, 3, true, {}},
      {"an order that does not exist", 121, 99, false, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    for (const bool sinAlcance : {false, true}) {
      SCOPED_TRACE(sinAlcance);
      // The run holds only a raw pointer to the design, so the design is declared first and is
      // destroyed after the run.
      const auto diseno = NuevoDiseno(QStringLiteral("disenoRenglones"));
      auto c = Corrida(k.numero, k.orden, 1, sinAlcance);
      c->Parametros.Indicador(QStringLiteral("ConPersonal"), k.personal);
      c->Diseno = diseno.get();
      ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
      EXPECT_TRUE(c->DatosEnlazados);
      EXPECT_EQ(Enlazadas(diseno.get(), kColumnas), k.filas);
      EXPECT_TRUE(c->SQL.contains(QStringLiteral("OS.idOrden = ?"))) << "the order id is bound";
      // The company's columns must be in the query even in the round without a scope.
      EXPECT_TRUE(Columnas(*c).contains(QStringLiteral("cpoDATOSCOMPANIA_NOMBRE")));
    }
  }
}

// The first half needs the tables intact, so the rename that breaks the queries comes after it.
TEST_P(RenglonesServicio, EnModoTextoSeComponeSinEnlazarYUnaConsultaQueNoAbreEsUnFallo) {
  const auto diseno = NuevoDiseno(QStringLiteral("disenoRenglones"));
  // Mode 0 is text: the design is handed over all the same, to show that Preparar leaves it
  // without data.
  auto c = Corrida(121, 1, 0);
  c->Diseno = diseno.get();
  ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
  EXPECT_EQ(diseno->Datos(), nullptr);
  // ConPersonal is not set here, so the visit sheet gives the service line once with NULL staff
  // columns, where the flag gives one row for S1 and one for S2.
  EXPECT_EQ(Filas(*c, kColumnas), (QStringList{kInsumo + "NULL|NULL", kVenta + "NULL|NULL", kServicio + "NULL|NULL"}));

  // A binding that fails is no success.
  sql("ALTER TABLE ClientesPacientes RENAME TO CPX");
  for (int n : {80, 115, 120}) {
    SCOPED_TRACE(n);
    const auto d = NuevoDiseno(QStringLiteral("disenoRenglones"));
    auto g = Corrida(n, 1);
    g->Diseno = d.get();
    // The failure has to reach the caller as false; a report reported as ready with nothing bound
    // would print blank.
    EXPECT_FALSE(Preparar(*g));
    EXPECT_FALSE(g->DatosEnlazados);
  }
}

// Each report accepts only its declared parameters, each with its declared type; a text value for
// the numeric order id is refused even if it starts with a digit.
TEST_P(RenglonesServicio, LosValoresAjenosSeRechazan) {
  for (int n : {80, 81, 82, 115, 120, 121}) {
    SCOPED_TRACE(n);
    EsperarRechazados(*segundo, n,
                      {{"a code for the order", [](ParametrosReporte& p) { p.Codigo("idServicio", "1; DELETE"); }},
                       {"a code for the staff flag", [](ParametrosReporte& p) { p.Codigo("ConPersonal", "s"); }},
                       {"an undeclared value", [](ParametrosReporte& p) { p.Codigo("idOrden", "1"); }}});
    // A negative id is refused with a reason and no SQL, unlike the well-formed but nonexistent
    // order 99, which prepares and has no rows.
    auto c = Corrida(n, -1);
    EXPECT_FALSE(Preparar(*c));
    EXPECT_FALSE(c->Motivo.isEmpty());
    EXPECT_TRUE(c->SQL.isEmpty());
  }
}

// The parts a service line used are listed on the sheet with the lines
// of supplies used, under the line that used them; an outside labour cost
// is not a part. A member's commission on an order not yet invoiced is its
// estimate, not the zero the invoiced amounts hold until then.
TEST_P(RenglonesServicio, LasPiezasUsadasYLaComisionEstimadaSalenEnLaHoja) {
  // Both items are created before the rows below that name them.
  Item(QStringLiteral("PZA1"));
  Item(QStringLiteral("LAB1"));
  sql("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, idUnidad, Cant, CostoUnitario, "
      "idDeposito, EsInsumo) VALUES (13, 'PZA1', 'DEF', 2, 1.5, 'DEF', 1)");
  sql("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, idUnidad, Cant, CostoUnitario, "
      "idDeposito, EsInsumo) VALUES (13, 'LAB1', 'DEF', 1, 9, 'DEF', 0)");
  // S2 on the service line: estimated only.
  sql("UPDATE OrdenServiciosDetallePersonal SET MontoCalculado = 0, MontoParticipacion = 0, "
      "PorcentajeParticipacion = 0, PorcentajeCalculado = 0, Est_MontoCalculado = 6, Est_MontoParticipacion = 9, "
      "Est_PorcentajeParticipacion = 0.25, Est_PorcentajeCalculado = 0.15 WHERE idOrdenServicioDetallePersonal = 2");
  const QStringList columnas{"cpoCODIGO", "cpoDETALLE_CODIGOITEM", "cpoDETALLE_CANTIDAD", "cpoPERSONAL_CODIGO_ROL",
                             "cpoPERSONAL_MONTOCALCULADO", "cpoPERSONAL_MONTOBASE",
                             "cpoPERSONAL_PORCENTAJEINICIAL", "cpoPERSONAL_PORCENTAJECALCULADO"};
  // S2's estimates are per unit and the line's quantity is 2, so the amounts double (6 gives 12, 9
  // gives 18) while the percentages 0.25 and 0.15 stay as stored. S1 keeps its invoiced 40 and 60
  // unscaled.
  const struct {
    const char* que;
    int numero;
    bool personal;
    QStringList filas;
  } casos[] = {
      {"supplies used: the line of that kind, then the parts under their line", 81, false,
       {"11|INS|1|NULL|NULL|NULL|NULL|NULL", "13|PZA1|2|NULL|NULL|NULL|NULL|NULL"}},
      {"the same with the staff flag", 81, true,
       {"11|INS|1|NULL|NULL|NULL|NULL|NULL", "13|PZA1|2|NULL|NULL|NULL|NULL|NULL"}},
      {"services: the invoiced commission, or the estimate for the line's quantity", 80, true,
       {"13|SRV|2|S1 (TEC)|40|60|0.4|0.2", "13|SRV|2|S2 (AYU)|12|18|0.25|0.15"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    const auto diseno = NuevoDiseno(QStringLiteral("disenoRenglones"));
    auto c = Corrida(k.numero, 1, 1);
    // For report 81 the flag must change nothing: its two cases expect identical rows, with the
    // staff columns NULL.
    c->Parametros.Indicador(QStringLiteral("ConPersonal"), k.personal);
    c->Diseno = diseno.get();
    ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Enlazadas(diseno.get(), columnas), k.filas);
  }
}

VELMORA_EN_CADA_MOTOR(RenglonesServicio);

}  // namespace
}  // namespace servicios_prueba
