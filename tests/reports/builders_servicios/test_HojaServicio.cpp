// The service order sheet (78), quotation (79) and installation budget
// (114): the header row of the order and the line subreports placed in
// the run's slots, on both engines.
#include <gtest/gtest.h>

#include <functional>

#include "PruebaServicios.h"

namespace servicios_prueba {
namespace {

// The order of the names matters. Enlazadas and Filas give each row as one text with its values
// joined by "|" in this order, so a column added or moved here needs the same change in
// CabeceraOrden1.
const QStringList kCabecera{"cpoEmail_Tipo",
                            "CPOEMAIL_ID",
                            "CodigoDia",
                            "Referencia",
                            "cpo_CLIENTE_NOMBRE",
                            "cpoCLIENTE_REPRESENTANTE_FIRMA",
                            "cpoTELEFONOPERSONAL",
                            "cpoCorrelativoPersonal",
                            "cpoCARGOPERSONAL",
                            "cpoNombreVendedor",
                            "cpoDOCUMENTO_NUMERO",
                            "cpo_FECHA",
                            "cpoSERVICIO_CONCEPTO",
                            "cpo_TotalServicio",
                            "cpo_TotalServicioCosto",
                            "cpo_TotalServicioSinIVA",
                            "cpoDESCCONDICIONESDEPAGO",
                            "cpoPersonaContacto",
                            "cpoFORMADEPAGOINICIAL",
                            "cpoFORMADEPAGORESTANTE"};
const QStringList kRenglones{"cpoCODIGO",           "cpoDETALLE_CODIGOITEM",      "cpoDETALLE_CANTIDAD",
                             "cpoPERSONAL_CODIGO_ROL", "cpoPERSONAL_MONTOCALCULADO", "cpoPERSONAL_MONTOBASE"};

// Order 1's header: type 1 on the order sheet, 2 on the others.
QString CabeceraOrden1(int tipo) {
  // The figures come from the three lines of order 1. The total with tax is 104.4 + 0 + 34.8 =
  // 139.2, the cost is 2 x 10 + 1 x 4 + 3 x 6 = 42 and the total without tax is 90 + 0 + 30 = 120;
  // the estimated amount of 999 does not show. The reference is the order's idPaciente, PAC1, and
  // not its own REF1. V1A-7 joins the salesperson's id to the Correlativo A-7, and EL CLIENTE
  // stands in for the representative C1 lacks.
  return QString::number(tipo) +
         "|C1|3|PAC1|CLIENTE C1|EL CLIENTE|777|V1A-7|GERENTE|VENDEDOR UNO|1|2026-03-02 10:00|NO ENCIENDE|139.2|42|"
         "120|CREDITO|ANA|40% DE INICIAL|60% AL FINALIZAR";
}

class HojaServicio : public PruebaServicios {};

TEST_P(HojaServicio, CadaHojaConSusSubreportesEnSusRanurasYSuCabecera) {
  const struct {
    const char* que;
    int numero;
    QString diseno;
    // Scripted answer to that question: 1 takes the summary design and 2 the detailed one. It
    // stays empty for reports 78 and 79.
    std::deque<qint32> formato;  // the budget lines' format question
    QString cabecera;
    // Expected Visible of the host's SR3 control. The quotation hides the control but still fills
    // slot 3, so its rows are checked there too.
    bool sr3;
    struct Sub {
      int ranura;
      QString diseno;
      QString titulo;
      QStringList filas;
    };
    // List the slots from 1 without gaps: the check for empty slots starts at the size of this
    // list plus one.
    std::vector<Sub> subs;
  } casos[] = {
      {"the order sheet: staff on services and sales, supplies used shown",
       78,
       "arpt1ServiciosHoja",
       {},
       CabeceraOrden1(1),
       true,
       {{1,
         "arpt1SUBServiciosServicios",
         "DETALLES DE LOS SERVICIOS",
         {"13|SRV|2|S1 (TEC)|40|60", "13|SRV|2|S2 (AYU)|10|16"}},
        {2, "arpt1SUBServiciosServicios", "SUMINISTROS PARA LA VENTA", {"12|VTA|3|NULL|3|6"}},
        {3, "arpt1SUBServiciosInsumos", "INSUMOS EMPLEADOS", {"11|INS|1|NULL|NULL|NULL"}}}},
      {"the quotation: no staff, supplies used hidden",
       79,
       "arpt1ServiciosHoja",
       {},
       CabeceraOrden1(2),
       false,
       {{1, "arpt1SUBServiciosServicios", "DETALLES DE LOS SERVICIOS", {"13|SRV|2|NULL|NULL|NULL"}},
        {2, "arpt1SUBServiciosServicios", "SUMINISTROS PARA LA VENTA", {"12|VTA|3|NULL|NULL|NULL"}},
        {3, "arpt1SUBServiciosInsumos", "INSUMOS EMPLEADOS", {"11|INS|1|NULL|NULL|NULL"}}}},
      {"the budget in the detailed format: every line by item, with staff",
       114,
       "arpt1ServicioHojaTendel",
       {2},
       CabeceraOrden1(2),
       true,
       {{1,
         "arpt1SubServiciosServiciosTendel",
         "(Titulo Reporte)",
         {"11|INS|1|NULL|NULL|NULL", "13|SRV|2|S1 (TEC)|40|60", "13|SRV|2|S2 (AYU)|10|16", "12|VTA|3|NULL|3|6"}}}},
      {"the budget in the summary format",
       114,
       "arpt1ServicioHojaTendel",
       {1},
       CabeceraOrden1(2),
       true,
       {{1,
         "arpt1SubServiciosServiciosTendel2",
         "(Titulo Reporte)",
         {"11|INS|1|NULL|NULL|NULL", "13|SRV|2|S1 (TEC)|40|60", "13|SRV|2|S2 (AYU)|10|16", "12|VTA|3|NULL|3|6"}}}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    // Answers and recorded questions are static and outlast a case, so they are cleared here;
    // otherwise the count of one question below would include those of the case before.
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas = k.formato;
    // A design an earlier report left behind.
    Reportes();
    // Slot 8 lies above the slots these reports fill, so it is empty afterwards only if preparing
    // the run clears old subreports as well as placing new ones.
    EstadoReportes::Actual()->SubReporte(8, NuevoDiseno(QStringLiteral("viejo")));
    // The run gets only a raw pointer to this design. Declaring it before the run makes it outlive
    // the run, as locals are destroyed in reverse order.
    const auto diseno = NuevoDiseno(k.diseno);
    auto c = Corrida(k.numero, 1);
    c->Diseno = diseno.get();
    ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Enlazadas(diseno.get(), kCabecera), QStringList{k.cabecera});
    EXPECT_EQ(diseno->Propiedad(QStringLiteral("SR3"), QStringLiteral("Visible")).toBool(), k.sr3);
    for (const auto& sub : k.subs) {
      SCOPED_TRACE(sub.ranura);
      ASSERT_NE(Ranura(sub.ranura), nullptr);
      // Slots count from 1 and the run's array from 0. The run and the shared state must hold the
      // same object, not two copies of one design.
      EXPECT_EQ(c->Subreportes[static_cast<size_t>(sub.ranura - 1)], Ranura(sub.ranura));
      EXPECT_EQ(Ranura(sub.ranura)->NombreDiseno(), sub.diseno);
      EXPECT_EQ(Ranura(sub.ranura)->Propiedad(QStringLiteral("lblTitulo"), QStringLiteral("Caption")).toString(),
                sub.titulo);
      EXPECT_EQ(Enlazadas(Ranura(sub.ranura).get(), kRenglones), sub.filas);
    }
    for (int n = static_cast<int>(k.subs.size()) + 1; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;
    if (k.numero == 114) {
      ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
      EXPECT_EQ(OpcionesGuionadas::preguntas[0].titulo, QStringLiteral("Seleccionar Formato"));
      EXPECT_EQ(OpcionesGuionadas::preguntas[0].opciones,
                (QStringList{QStringLiteral("Formato Resumido"), QStringLiteral("Formato detallado")}));
      EXPECT_EQ(OpcionesGuionadas::preguntas[0].predeterminada, 1);
    }
    // The id must reach the query as a parameter; an id written into the text would lose this
    // placeholder.
    EXPECT_TRUE(c->SQL.contains(QStringLiteral("S.idOrden = ?"))) << "the order id is bound";
  }
}

// Half to even shows at the ties: 12.5 goes down to 12 and 13.5 up to 14, while 0.5 gives 0 and
// 0.51 gives 1. In each row with percentages the two whole numbers add up to 100. A fraction of 1
// reads CONTADO with no remainder, whereas 0 is still written as a percentage.
TEST_P(HojaServicio, SinRepresentanteVendedorPredeterminadoYAnticipoRedondeadoAlPar) {
  // The down payment's whole percent, half to even on the order's fraction.
  const struct {
    // Kept as text and put into the UPDATE as written, so the database reads these exact digits
    // and no conversion through a double can shift a tie.
    const char* abono;
    const char* inicial;
    const char* restante;
  } abonos[] = {
      {"1", "CONTADO", "NULL"},
      {"0.4", "40% DE INICIAL", "60% AL FINALIZAR"},
      {"0.125", "12% DE INICIAL", "88% AL FINALIZAR"},
      {"0.135", "14% DE INICIAL", "86% AL FINALIZAR"},
      {"0.005", "0% DE INICIAL", "100% AL FINALIZAR"},
      {"0.0051", "1% DE INICIAL", "99% AL FINALIZAR"},
      {"0", "0% DE INICIAL", "100% AL FINALIZAR"},
  };
  for (const auto& k : abonos) {
    SCOPED_TRACE(k.abono);
    sql(QStringLiteral("UPDATE OrdenServicios SET PctAbono = %1 WHERE idOrden = 3").arg(QLatin1String(k.abono)));
    // Text mode: composed, nothing bound.
    auto c = Corrida(79, 3, 0);
    ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Filas(*c, {"cpoFORMADEPAGOINICIAL", "cpoFORMADEPAGORESTANTE"}),
              QStringList{QStringLiteral("%1|%2").arg(QLatin1String(k.inicial), QLatin1String(k.restante))});
  }
  // Order 2: a represented customer, the default salesperson, no lines.
  auto c = Corrida(78, 2, 0, true);
  ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
  EXPECT_EQ(Filas(*c, {"cpoCLIENTE_REPRESENTANTE_FIRMA", "cpoNombreVendedor", "cpo_TotalServicio",
                       "cpoDESCCONDICIONESDEPAGO", "cpoFORMADEPAGOINICIAL", "cpoFORMADEPAGORESTANTE"}),
            QStringList{"PEDRO|EJECUTIVO DE VENTAS|NULL|CONTADO|CONTADO|NULL"});
  // An order that does not exist: no header row, empty subreports.
  auto nada = Corrida(78, 99);
  const auto diseno = NuevoDiseno(QStringLiteral("arpt1ServiciosHoja"));
  nada->Diseno = diseno.get();
  ASSERT_TRUE(Preparar(*nada)) << nada->Motivo.toStdString();
  EXPECT_EQ(Enlazadas(diseno.get(), kCabecera), QStringList{});
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Enlazadas(Ranura(n).get(), kRenglones), QStringList{}) << n;
}

// Text mode changes only the host: its header is composed and read through Filas while the design
// stays without data. The result has to be the same with and without a scope.
TEST_P(HojaServicio, EnModoTextoSeComponeSinEnlazarYSinAlcanceIgual) {
  for (const bool sinAlcance : {false, true}) {
    SCOPED_TRACE(sinAlcance);
    const auto diseno = NuevoDiseno(QStringLiteral("arpt1ServiciosHoja"));
    auto c = Corrida(78, 1, 0, sinAlcance);
    c->Diseno = diseno.get();
    ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(diseno->Datos(), nullptr) << "text mode binds nothing";
    EXPECT_FALSE(c->DatosEnlazados);
    EXPECT_EQ(Filas(*c, kCabecera), QStringList{CabeceraOrden1(1)});
    // The subreports are graphic whatever the host's mode.
    ASSERT_NE(Ranura(1), nullptr);
    EXPECT_EQ(Enlazadas(Ranura(1).get(), kRenglones),
              (QStringList{"13|SRV|2|S1 (TEC)|40|60", "13|SRV|2|S2 (AYU)|10|16"}));
  }
}

// Each case breaks one thing, expects Preparar to fail as a whole, and then restores it for the
// next case. Failure must leave no trace: no slot filled, not even by the stale design, no data on
// the host and no SQL in the run.
TEST_P(HojaServicio, UnSubreporteQueNoSeCreaOQueNoAbreDejaLasRanurasVaciasYNadaEnlazado) {
  // Renaming the table makes the queries that read it fail to open while its rows survive, so
  // renaming it back restores the fixture in full.
  const auto sinPacientes = [this] { sql("ALTER TABLE ClientesPacientes RENAME TO CPX"); };
  const auto conPacientes = [this] { sql("ALTER TABLE CPX RENAME TO ClientesPacientes"); };
  const QString insumos = QStringLiteral("arpt1SUBServiciosInsumos");
  const struct {
    const char* que;
    int numero;
    std::deque<qint32> formato;
    std::function<void()> preparar, deshacer;
  } casos[] = {
      {"the supplies-used design cannot be created", 78, {}, [&] { DisenosIntegrados::Quitar(insumos); },
       [&] { DisenosIntegrados::Registrar(insumos, [insumos] { return DisenoServicio(insumos); }); }},
      {"the lines' query does not open", 79, {}, sinPacientes, conPacientes},
      {"the budget's format question cancelled", 114, {0}, [] {}, [] {}},
      {"the budget lines' query does not open", 114, {2}, sinPacientes, conPacientes},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    k.preparar();
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas = k.formato;
    Reportes();
    EstadoReportes::Actual()->SubReporte(8, NuevoDiseno(QStringLiteral("viejo")));
    const auto diseno = NuevoDiseno(k.numero == 114 ? QStringLiteral("arpt1ServicioHojaTendel")
                                                    : QStringLiteral("arpt1ServiciosHoja"));
    auto c = Corrida(k.numero, 1);
    c->Diseno = diseno.get();
    // EXPECT and not ASSERT, so that a failed check still reaches deshacer; leaving early would
    // keep the table renamed or the design unregistered.
    EXPECT_FALSE(Preparar(*c));
    SinRanuras(*c);
    EXPECT_EQ(diseno->Datos(), nullptr) << "nothing bound";
    EXPECT_TRUE(c->SQL.isEmpty()) << c->SQL.toStdString();
    k.deshacer();
  }
  // With everything back the sheet prints.
  auto c = Corrida(78, 1, 0);
  EXPECT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
}

// Values of the wrong kind or name go through EsperarRechazados. A missing or too large id is
// tried on all three sheets, and each must fail with a reason, without SQL, bound data or slots.
TEST_P(HojaServicio, LosValoresAjenosSeRechazanSinComponerNada) {
  EsperarRechazados(*segundo, 78,
                    {{"a code for the order", [](ParametrosReporte& p) { p.Codigo("idServicio", "1 OR 1=1"); }},
                     {"a displayed text", [](ParametrosReporte& p) { p.TextoMostrado("idServicio", "1"); }},
                     {"an undeclared value", [](ParametrosReporte& p) { p.Codigo("idCliente", "C1'--"); }}});
  const struct {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
  } casos[] = {
      {"no order id", [](ParametrosReporte&) {}},
      {"an id beyond the order ids", [](ParametrosReporte& p) { p.Entero("idServicio", qint64(1) << 40); }},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    for (int n : {78, 79, 114}) {
      // A negative id leaves idServicio unset, so the case alone decides what the run carries.
      auto c = Corrida(n, -1);
      k.poner(c->Parametros);
      const auto diseno = NuevoDiseno(QStringLiteral("arpt1ServiciosHoja"));
      c->Diseno = diseno.get();
      EXPECT_FALSE(Preparar(*c)) << n;
      EXPECT_FALSE(c->Motivo.isEmpty()) << n;
      EXPECT_TRUE(c->SQL.isEmpty()) << n;
      EXPECT_EQ(diseno->Datos(), nullptr) << n;
      SinRanuras(*c);
    }
  }
}

// The order keeps only the first 25 characters of the device it is for
// as its reference; the sheet the customer signs names the device whole,
// and an order for no device keeps its own reference.
TEST_P(HojaServicio, LaReferenciaDelEquipoSaleEntera) {
  // Longer than 25 characters, so the stored reference ends at "SMAR" and differs from the full
  // device; a sheet that printed the order's own reference would fail.
  const QString equipo = QStringLiteral("AIR SAMSUNGUN55TU8000SMART 0A1B2C3D4E5F");
  sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', '%1')").arg(equipo));
  sql(QStringLiteral("UPDATE OrdenServicios SET idPaciente = '%1', Referencia = '%2' WHERE idOrden = 1")
          .arg(equipo, equipo.left(25)));
  // Order 2 has no idPaciente, so its own reference is what must come out.
  sql("UPDATE OrdenServicios SET Referencia = '(EQUIPO)' WHERE idOrden = 2");
  const struct {
    qint64 orden;
    QString referencia;
  } casos[] = {{1, equipo}, {2, QStringLiteral("(EQUIPO)")}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.orden);
    auto c = Corrida(78, k.orden, 0);
    ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Filas(*c, {"Referencia"}), QStringList{k.referencia});
  }
}

// TEST_P bodies run only for a suite that is instantiated, so this line has to name the fixture
// used above.
VELMORA_EN_CADA_MOTOR(HojaServicio);

}  // namespace
}  // namespace servicios_prueba
