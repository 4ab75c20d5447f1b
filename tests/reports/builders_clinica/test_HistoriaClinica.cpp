// The clinical history (130) with the patient's initial and final dental
// chart in its slots 1 and 2, and the dental charts on their own (129), on
// both engines.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QSqlQuery>

#include <functional>

#include "PruebaClinica.h"
#include "designs/ImagenOdontograma.h"

namespace clinica_prueba {
namespace {

// Expected rows are these columns' texts joined with "|" in this order, so a column added or moved
// here changes every row of the history test. The last two hold the ids of the charts, not their
// pictures: "1|2" for a patient with both.
const QStringList kHistoria{"cpoCodigoCliente",      "cpoNombrePaciente",     "cpoIdentificacionPaciente",
                            "cpoDireccionPaciente",  "cpoNombreCliente",      "cpoSexoPaciente",
                            "cpoEdadPaciente",       "cpoNombreAcudiente",    "cpoRIFAcudiente",
                            "cpoTelefonosAcudiente", "FamCancerSNN",          "FamCardiopatiasSNN",
                            "FamEnfHemorragicasSNN", "FamTomaMedicamentosSNN", "Ocupacion",
                            "OdontogramaInicial",    "OdontogramaFinal"};
// Column order of the kCarta rows below. The picture stands in the second place, as the text
// TextoColumna makes of its bytes.
const QStringList kPiezas{"idOdontograma", "Imagen", "Pieza", "TituloPieza", "Estado"};

// The rows of each chart, as the subreport prints them.
const QStringList kCarta1{"1|PNG1|11|INCISIVO|CARIES", "1|PNG1|11|INCISIVO|SANO", "1|PNG1|18|MOLAR|SANO"};
const QStringList kCarta2{"2|PNG2|21|INCISIVO|CARIES"};
// Chart 3 is stored without a picture, hence the NULL.
const QStringList kCarta3{"3|NULL|31|CANINO|SANO"};

// Seeds the customers, patients and charts before each test. Historia and Cartas then build the
// runs of reports 130 and 129, which the tests hand to Preparar.
class HistoriaClinica : public PruebaClinica {
 protected:
  void SetUp() override {
    PruebaClinica::SetUp();
    // A skip or an ASSERT inside the base SetUp ends that function alone, so it must be asked here
    // before Datos sends its first statement.
    if (IsSkipped() || HasFatalFailure()) return;
    Datos();
  }

  // Midnight of the day, written as text to go between quotes in an INSERT.
  static QString Dia(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }

  // Customer C1 has three patients: one bearing the customer's own name
  // (the customer is its guardian), born thirty years ago today, with a
  // medical history, personal data and both charts chosen (1 and 2); PAC2,
  // whose thirtieth birthday is tomorrow, with only an initial chart (3);
  // PAC3 without birth date, sex nor dental record. Customer C2 has a PAC2
  // of its own, with chart 4.
  void Datos() {
    Cliente(QStringLiteral("C1"), 0);
    Cliente(QStringLiteral("C2"), 0);
    // C1 alone gets these values. C2 stays without an address, which is why its patient is
    // expected with NULL there.
    sql("UPDATE Clientes SET RIF = 'J-1', Direccion = 'CALLE 1', Telefonos = '555' WHERE idCliente = 'C1'");
    // Birth dates are counted from today so that the expected ages do not go stale: thirty years
    // back gives 30, and one day later gives 29, since that birthday is tomorrow.
    const QDate hoy = QDate::currentDate();
    // Sex 0 is expected as F and 1 as M; PAC3's NULL is expected as M too. The guardian columns
    // are filled just for the patient whose name equals the customer's, so 'CLIENTE C1' must keep
    // matching the name Cliente gives to C1.
    sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente, Identificador, FechaNacimiento, Sexo) "
                       "VALUES ('C1', 'CLIENTE C1', 'V-1', '%1', 0), ('C1', 'PAC2', 'V-2', '%2', 1), ('C1', 'PAC3', "
                       "NULL, NULL, NULL), ('C2', 'PAC2', 'V-9', NULL, 0)")
            .arg(Dia(hoy.addYears(-30)), Dia(hoy.addYears(-30).addDays(1))));
    // The other patients have no row here, and their occupation is expected as NULL while the
    // patient still prints.
    sql("INSERT INTO ClientesPacientesDatosPersonales (idCliente, idPaciente, Ocupacion) VALUES ('C1', 'CLIENTE "
        "C1', 'DOCENTE')");
    // Covers the three answers: 1 prints "Si", 0 prints "No" and NULL prints "No sabe". Patients
    // without a row in this table get "No sabe" in all four columns.
    sql("INSERT INTO ClientesPacientesHistoriaMedica (idCliente, idPaciente, FamCancer, FamCardiopatias, "
        "FamEnfHemorragicas, FamTomaMedicamentos) VALUES ('C1', 'CLIENTE C1', 1, 0, NULL, 1)");
    sql("INSERT INTO tlvOdontogramaEstado (idEstado) VALUES ('CARIES'), ('SANO')");
    // TextoColumna turns the bytes of charts 1 and 2 into the PNG1 and PNG2 of the expected rows.
    // Charts 3 and 4 belong to patients of the same name under different customers, so a search by
    // patient alone would mix them.
    sql("INSERT INTO tlvOdontograma (idOdontograma, idCliente, idPaciente, Imagen) VALUES (1, 'C1', 'CLIENTE C1', "
        "X'504E4731'), (2, 'C1', 'CLIENTE C1', X'504E4732'), (3, 'C1', 'PAC2', NULL), (4, 'C2', 'PAC2', NULL)");
    // Chart 1's teeth go in out of order, 18 before 11 and section 2 before section 1. kCarta1
    // expects 11 with section 1, 11 with section 2, then 18, so the order has to come from the
    // query and not from the insertion.
    sql("INSERT INTO tlvOdontogramaPiezas (idOdontograma, idPieza, idSeccion, idEstado, TituloPieza) VALUES (1, 18, "
        "1, 'SANO', 'MOLAR'), (1, 11, 2, 'SANO', 'INCISIVO'), (1, 11, 1, 'CARIES', 'INCISIVO'), (2, 21, 1, "
        "'CARIES', 'INCISIVO'), (3, 31, 1, 'SANO', 'CANINO'), (4, 41, 1, 'SANO', 'CANINO')");
    // PAC2 of C1 has no final chart, so its second slot is expected without rows. PAC2 of C2 names
    // chart 4 twice, and both slots must then print it.
    sql("INSERT INTO ClientesPacientesHistoriaOdontologica (idCliente, idPaciente, OdontogramaInicial, "
        "OdontogramaFinal) VALUES ('C1', 'CLIENTE C1', 1, 2), ('C1', 'PAC2', 3, NULL), ('C2', 'PAC2', 4, 4)");
  }

  // Both values travel as codes, the kind report 130 admits for them; the rejection test below
  // shows a number or a displayed text refused.
  std::unique_ptr<ContextoCorridaReporte> Historia(const QString& cliente, const QString& paciente, qint32 modo,
                                                   bool sinAlcance = false) {
    auto c = Contexto(130, modo, sinAlcance);
    c->Parametros.Codigo(QStringLiteral("idCliente"), cliente);
    c->Parametros.Codigo(QStringLiteral("idPaciente"), paciente);
    return c;
  }
  // The ids go as a list of integers, even for a single chart; report 129 refuses one plain
  // integer under the same name.
  std::unique_ptr<ContextoCorridaReporte> Cartas(const QList<qint64>& ids, qint32 modo, bool sinAlcance = false) {
    auto c = Contexto(129, modo, sinAlcance);
    c->Parametros.ListaEnteros(QStringLiteral("Odontogramas"), ids);
    return c;
  }

  // The picture's bytes read back as their text.
  QString TextoColumna(const QVariant& v) const override {
    // A NULL picture is left to the base version, so that it reads as NULL in the rows and not as
    // an empty text.
    if (!v.isNull() && v.metaType().id() == QMetaType::QByteArray) return QString::fromLatin1(v.toByteArray());
    return PruebaClinica::TextoColumna(v);
  }
};

// Each case runs with and without a company in the scope and expects the same rows, because the
// patient is found by customer and patient code alone.
TEST_P(HistoriaClinica, CadaPacienteConSusDatosYSusDosOdontogramas) {
  const struct {
    const char* que;
    QString cliente, paciente;
    QStringList historia;
    QStringList inicial, final_;
  } casos[] = {
      {"the patient bearing the customer's name: guardian, history answers, both charts",
       "C1",
       "CLIENTE C1",
       {"C1|CLIENTE C1|V-1|CALLE 1|CLIENTE C1|F|30|CLIENTE C1|J-1|555|Si|No|No sabe|Si|DOCENTE|1|2"},
       kCarta1,
       kCarta2},
      {"a birthday still to come, no guardian, the initial chart alone",
       "C1",
       "PAC2",
       {"C1|PAC2|V-2|CALLE 1|CLIENTE C1|M|29|NULL|NULL|NULL|No sabe|No sabe|No sabe|No sabe|NULL|3|NULL"},
       kCarta3,
       {}},
      {"no birth date nor sex, no records, no charts",
       "C1",
       "PAC3",
       {"C1|PAC3|NULL|CALLE 1|CLIENTE C1|M|NULL|NULL|NULL|NULL|No sabe|No sabe|No sabe|No sabe|NULL|NULL|NULL"},
       {},
       {}},
      {"the patient of another customer by the same name",
       "C2",
       "PAC2",
       {"C2|PAC2|V-9|NULL|CLIENTE C2|F|NULL|NULL|NULL|NULL|No sabe|No sabe|No sabe|No sabe|NULL|4|4"},
       {"4|NULL|41|CANINO|SANO"},
       {"4|NULL|41|CANINO|SANO"}},
      {"a patient the customer does not have", "C2", "CLIENTE C1", {}, {}, {}},
      {"an empty patient code finds nobody", "C1", "", {}, {}, {}},
      {"a code that reads like SQL is only a code", "C1", "X OR 1=1", {}, {}, {}},
  };
  for (const auto& k : casos) {
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::string(k.que) + (sinAlcance ? " (no company scope)" : ""));
      // The run keeps a plain pointer to this design. Declaring it before the run makes it the
      // last of the two to be destroyed.
      const auto diseno = NuevoDiseno(QStringLiteral("arpt1HistoriaClinica01"));
      auto c = Historia(k.cliente, k.paciente, 1, sinAlcance);
      c->Diseno = diseno.get();
      // The query the run held before is replaced, not added to.
      c->SQL = QStringLiteral("SELECT 1 AS Sobra UNION ");
      ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
      EXPECT_TRUE(c->SQL.startsWith(QStringLiteral("SELECT CP.idCliente"))) << c->SQL.toStdString();
      EXPECT_EQ(Enlazadas(diseno.get(), kHistoria), k.historia);
      // Slots count from 1 and the run's Subreportes from 0, so slot 2 is Subreportes[1]. Both
      // must hold the same object.
      for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        // Both slots are filled even for a patient without charts, or one that does not exist;
        // what is missing then are rows. ASSERT stops here because the next lines dereference the
        // slot.
        ASSERT_NE(Ranura(n), nullptr);
        EXPECT_EQ(c->Subreportes[static_cast<size_t>(n - 1)], Ranura(n));
        EXPECT_EQ(Ranura(n)->NombreDiseno(), QStringLiteral("arpt1SUBOdontograma"));
        EXPECT_EQ(Enlazadas(Ranura(n).get(), kPiezas), n == 1 ? k.inicial : k.final_);
      }
      // The history takes slots 1 and 2, and the rest must stay empty.
      for (int n = 3; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;
    }
  }
}

// Mode 0 gets no design, so there is nothing to bind and no slot to fill. The query is still
// composed, and Filas reads the rows from the run itself.
TEST_P(HistoriaClinica, EnModoTextoSoloSeComponeLaHistoria) {
  auto c = Historia(QStringLiteral("C1"), QStringLiteral("CLIENTE C1"), 0);
  ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
  EXPECT_FALSE(c->DatosEnlazados);
  SinRanuras(*c);
  EXPECT_EQ(Filas(*c, {"cpoNombrePaciente", "cpoEdadPaciente", "FamCancerSNN"}),
            QStringList{"CLIENTE C1|30|Si"});
}

// Enters through builder II, which shares the registry where SetUp registered builder III. Admite
// and Preparar are called on it directly, because the fixture's own Preparar goes straight to
// builder III.
TEST_P(HistoriaClinica, PorElConstructorIIQueLaPasaAlIII) {
  const auto diseno = NuevoDiseno(QStringLiteral("arpt1HistoriaClinica01"));
  auto c = Historia(QStringLiteral("C1"), QStringLiteral("PAC2"), 1);
  c->Diseno = diseno.get();
  Reportes();
  ASSERT_TRUE(Admite(*segundo, *c));
  ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
  EXPECT_EQ(Enlazadas(diseno.get(), {"cpoNombrePaciente", "cpoEdadPaciente"}), QStringList{"PAC2|29"});
  EXPECT_EQ(Enlazadas(Ranura(1).get(), kPiezas), kCarta3);
}

// Both charts come before the history is bound: if either the design or the query fails, Preparar
// returns false and must leave neither a slot filled nor the main design with data.
TEST_P(HistoriaClinica, UnOdontogramaQueNoSeCreaOQueNoAbreDejaLasRanurasVaciasYNadaEnlazado) {
  const QString sub = QStringLiteral("arpt1SUBOdontograma");
  // Each case pairs the step that breaks the charts with the one that mends them.
  const struct {
    const char* que;
    std::function<void()> preparar, deshacer;
  } casos[] = {
      {"the chart design cannot be created", [&] { DisenosIntegrados::Quitar(sub); },
       [&] { DisenosIntegrados::Registrar(sub, [sub] { return DisenoClinica(sub); }); }},
      {"the charts' query does not open", [this] { sql("ALTER TABLE tlvOdontogramaPiezas RENAME TO OPX"); },
       [this] { sql("ALTER TABLE OPX RENAME TO tlvOdontogramaPiezas"); }},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    k.preparar();
    Reportes();
    // A leftover in a slot the history does not use. The failed run has to clear it as well, not
    // just slots 1 and 2.
    EstadoReportes::Actual()->SubReporte(8, NuevoDiseno(QStringLiteral("viejo")));
    const auto diseno = NuevoDiseno(QStringLiteral("arpt1HistoriaClinica01"));
    auto c = Historia(QStringLiteral("C1"), QStringLiteral("CLIENTE C1"), 1);
    c->Diseno = diseno.get();
    EXPECT_FALSE(Preparar(*c));
    SinRanuras(*c);
    EXPECT_EQ(diseno->Datos(), nullptr) << "nothing bound";
    EXPECT_FALSE(c->DatosEnlazados);
    // The checks above are EXPECT and not ASSERT, so the loop reaches this line even when one
    // fails. Otherwise the next case and the run after the loop would start with the design or the
    // table still missing.
    k.deshacer();
  }
  // With everything restored the same patient prepares again, so the failures came from the broken
  // chart and not from the data.
  auto c = Historia(QStringLiteral("C1"), QStringLiteral("CLIENTE C1"), 0);
  EXPECT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
}

// Asking for {2, 1} must give chart 1 first, and {2, 2} must give the rows of chart 2 once. An
// empty list is accepted and finds nothing; it does not mean all charts.
TEST_P(HistoriaClinica, LosOdontogramasPedidosPorSusIds) {
  const struct {
    const char* que;
    QList<qint64> ids;
    QStringList filas;
  } casos[] = {
      {"one chart, by tooth and section", {1}, kCarta1},
      {"two charts in the order of their ids", {2, 1}, kCarta1 + kCarta2},
      {"a chart named twice prints once", {2, 2}, kCarta2},
      {"no chart", {}, {}},
      {"a chart that does not exist", {999}, {}},
  };
  for (const auto& k : casos) {
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(std::string(k.que) + (sinAlcance ? " (no company scope)" : ""));
      const auto diseno = NuevoDiseno(QStringLiteral("arpt1SUBOdontograma"));
      auto c = Cartas(k.ids, 1, sinAlcance);
      c->Diseno = diseno.get();
      // Leftover text in the run. Had the query been added to it, the result would carry other
      // columns and rows.
      c->SQL = QStringLiteral("SELECT 1 AS Sobra UNION ");
      ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
      EXPECT_TRUE(c->DatosEnlazados);
      EXPECT_EQ(Enlazadas(diseno.get(), kPiezas), k.filas);
      // Text mode composes the same rows and binds nothing.
      auto t = Cartas(k.ids, 0, sinAlcance);
      ASSERT_TRUE(Preparar(*t)) << t->Motivo.toStdString();
      EXPECT_FALSE(t->DatosEnlazados);
      EXPECT_EQ(Filas(*t, kPiezas), k.filas);
    }
  }
}

// Stores a real PNG and follows it to the design's recordset, where the bytes must come out equal
// to those written.
TEST_P(HistoriaClinica, LaImagenLlegaComoBytesQueElDisenoDibujaDesdeMemoria) {
  QImage imagen(4, 3, QImage::Format_RGB32);
  imagen.fill(Qt::red);
  QByteArray png;
  QBuffer b(&png);
  // The buffer writes straight into png, so that array is both what is stored and what is compared
  // at the end.
  ASSERT_TRUE(b.open(QIODevice::WriteOnly) && imagen.save(&b, "PNG"));
  QSqlQuery q(db());
  // Bound as a parameter, so the bytes reach the column without being written as an SQL literal.
  ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE tlvOdontograma SET Imagen = ? WHERE idOdontograma = 2")));
  q.addBindValue(png);
  ASSERT_TRUE(q.exec());

  const auto diseno = NuevoDiseno(QStringLiteral("arpt1SUBOdontograma"));
  auto c = Cartas({2}, 1);
  c->Diseno = diseno.get();
  ASSERT_TRUE(Preparar(*c)) << c->Motivo.toStdString();
  // Stops before the dereference below if nothing was bound.
  ASSERT_NE(diseno->Datos(), nullptr);
  clsRecordset& rs = *diseno->Datos();
  rs.MoveFirst();
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(ImagenOdontograma::BytesImagen(rs.Valor(QStringLiteral("Imagen"))), png);
  // Given the group field cpoCODIGOVENTA and this run's columns, the answer must be the chart id,
  // so that teeth group by chart.
  EXPECT_EQ(ImagenOdontograma::ColumnaGrupo(QStringLiteral("cpoCODIGOVENTA"), Columnas(*c)),
            QStringLiteral("idOdontograma"));
}

// The right name is not enough: the kind of value must match too, and a name the report does not
// declare is refused.
TEST_P(HistoriaClinica, LosValoresAjenosSeRechazanSinComponerNada) {
  EsperarRechazados(
      *tercero, 129,
      {{"a sub-select for the charts", [](ParametrosReporte& p) { p.Codigo("Odontogramas", "SELECT 1"); }},
       {"a displayed text", [](ParametrosReporte& p) { p.TextoMostrado("Odontogramas", "1) OR (1=1"); }},
       {"one id instead of the list", [](ParametrosReporte& p) { p.Entero("Odontogramas", 1); }},
       {"an undeclared value", [](ParametrosReporte& p) { p.Codigo("idCliente", "C1"); }}});
  // A quote gets a code refused here, while "X OR 1=1", which has none, is admitted in the first
  // test and simply finds nobody.
  EsperarRechazados(
      *tercero, 130,
      {{"a quote in the customer", [](ParametrosReporte& p) { p.Codigo("idCliente", "C1'--"); }},
       {"a quote in the patient", [](ParametrosReporte& p) { p.Codigo("idPaciente", "X' OR '1'='1"); }},
       {"a number for the customer", [](ParametrosReporte& p) { p.Entero("idCliente", 1); }},
       {"a displayed text for the patient", [](ParametrosReporte& p) { p.TextoMostrado("idPaciente", "PAC2"); }},
       {"the chart list", [](ParametrosReporte& p) { p.ListaEnteros("Odontogramas", {1}); }}});
}

// TEST_P cases run just for the parameters an instantiation gives them; without this line none of
// the above would run.
VELMORA_EN_CADA_MOTOR(HistoriaClinica);

}  // namespace
}  // namespace clinica_prueba
