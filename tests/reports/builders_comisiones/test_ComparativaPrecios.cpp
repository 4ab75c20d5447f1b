// The price comparison (97): the price table computed in the generation
// window under a run id of its own (here a window that writes the rows it
// was asked for), its rows handed to an instance of the report service and
// selected with their items; an item no longer in the master keeps its
// row. A declined warning or a cancelled window gives nothing. Through
// builder II, on each engine.
#include "PruebaComisiones.h"
#include "builders/RamaComparativaPrecios.h"
#include "computed/IVentanaReporteTemporal.h"
#include "computed/clsReporteTemporal.h"

namespace comisiones_prueba {
namespace {

// What the window was asked, and what it answers.
struct VistaVentana {
  // Counts calls to MostrarModal, so a test can tell a refusal made before the window (0) from a
  // window that was shown and cancelled (1).
  int mostradas = 0;
  QString accion, id, tabla;
  // The run finishes and hands its id back; false: cancelled.
  bool terminar = true;
  // Called with the run id while the window is shown. An empty function is allowed and makes the
  // window write no rows.
  std::function<void(const QString&)> escribir;
};

// Keeps nothing of its own: whatever is set goes into the VistaVentana of the fixture, which
// outlives the window. The tests can therefore still read the action, table and id after the
// window made for the call has been destroyed.
class VentanaPrecios : public IVentanaReporteTemporal {
 public:
  explicit VentanaPrecios(VistaVentana& v) : v_(v) {}
  void TipoAccion(const QString& a) override { v_.accion = a; }
  QString TipoAccion() const override { return v_.accion; }
  void IdInstancia(const QString& id) override { v_.id = id; }
  QString IdInstancia() const override { return v_.id; }
  void TablaTemporal(const QString& t) override { v_.tabla = t; }
  QString TablaTemporal() const override { return v_.tabla; }
  // The rows are written before this returns, so a caller that reads IdResultado afterwards finds
  // them already in the table. A cancelled run still counts as shown but writes nothing.
  void MostrarModal() override {
    ++v_.mostradas;
    if (v_.terminar && v_.escribir) v_.escribir(v_.id);
  }
  // The null string is how this window reports a cancelled run; a finished one returns the same id
  // it was given.
  QString IdResultado() const override { return v_.terminar ? v_.id : QString(); }
  // A text that must not reach the report: the first test sets the filter text to "antes" and
  // expects it unchanged after the window has run.
  QString Descriptor() const override { return QStringLiteral("no es del reporte"); }

 private:
  VistaVentana& v_;
};

// The order here is the order of the fields in the expected rows. "A|CAJA|ARTICULO A
// (D'2)|ARTICULO A|D'2|87|100|N|L1|0" reads as Costo 87, P01 100, T01 N, V01 L1 and P04 0.
const QStringList kColumnas{"idItem", "idUnidad", "Descripcion", "Descr", "Depart", "Costo",
                            "P01",    "T01",      "V01",         "P04"};

class ComparativaPrecios : public PruebaComisiones {
 protected:
  void SetUp() override {
    PruebaComisiones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The factory captures the fixture and hands out a reference to vista, so it may stay
    // installed only while this object lives; TearDown replaces it with an empty one.
    IVentanaReporteTemporal::Instalar(
        [this](IAplicacion&, clsDB&) { return std::make_unique<VentanaPrecios>(vista); });
    // The second department has a quote in its id (D'2) and a different description (D2). The
    // expected rows show D'2, so they prove that the id is displayed and that the quote survives.
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('D1', 'D1'), ('D''2', 'D2')");
    Item(QStringLiteral("B"), QStringLiteral("idDepartamento"), QStringLiteral("'D1'"));
    Item(QStringLiteral("A"), QStringLiteral("idDepartamento"), QStringLiteral("'D''2'"));
    // A row of another run, never listed.
    fila(QStringLiteral("{OTRA-CORRIDA}"), "A", "DEF", "1", "1");
    // Written out of order on purpose: B comes before A, and A's DEF before its CAJA. The expected
    // list starts with A|CAJA, A|DEF, B|DEF, so an order taken from insertion would not pass.
    vista.escribir = [this](const QString& id) {
      fila(id, "B", "DEF", "10", "12.5");
      fila(id, "A", "DEF", "7.25", "9");
      fila(id, "GONE", "DEF", "3", "4");
      fila(id, "A", "CAJA", "87", "100");
    };
  }
  void TearDown() override {
    IVentanaReporteTemporal::Instalar({});
    PruebaComisiones::TearDown();
  }
  // The five bound values fill idInstancia, idItem, idUnidad, Costo and P01, in that order. V01 is
  // a literal between the last two, so a new bound column must keep its place in both lists. A
  // failed insert ends only this helper, not the test that called it.
  void fila(const QString& id, const char* item, const char* unidad, const char* costo, const char* precio) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO rptTemporal_TablaPrecios (idInstancia, idItem, idUnidad, Costo, V01, P01, "
                             "T01, P04) VALUES (?, ?, ?, ?, 'L1', ?, 'N', 0)"));
    for (const QVariant& v : {QVariant(id), QVariant(QString::fromLatin1(item)), QVariant(QString::fromLatin1(unidad)),
                              QVariant(QString::fromLatin1(costo)), QVariant(QString::fromLatin1(precio))})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // Counts the rows of every run, so the row of the other run set up by the fixture makes 1 the
  // lowest expected result.
  int FilasTemporales() { return contar(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_TablaPrecios")); }

  VistaVentana vista;
};

TEST_P(ComparativaPrecios, LasFilasDeLaCorridaConSusArticulosPorArticuloYUnidad) {
  const QStringList filas{"A|CAJA|ARTICULO A (D'2)|ARTICULO A|D'2|87|100|N|L1|0",
                          "A|DEF|ARTICULO A (D'2)|ARTICULO A|D'2|7.25|9|N|L1|0",
                          "B|DEF|ARTICULO B (D1)|ARTICULO B|D1|10|12.5|N|L1|0",
                          // No longer an item: its row stays, without description.
                          "GONE|DEF|NULL|NULL|NULL|3|4|N|L1|0"};
  const struct {
    const char* que;
    bool sinAlcance;
    qint32 modo;
  } casos[] = {
      {"graphic mode binds", false, 1},
      {"an empty company scope", true, 1},
      {"text mode composes only", false, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    // The warning is asked again on each run, so each case scripts its own OK.
    mensajes.responder(vb::OK);
    NuevoServicio();
    const auto diseno = NuevoDiseno(97);
    auto c = Contexto(97, k.modo, k.sinAlcance);
    c->Diseno = diseno.get();
    c->DescripcionFiltro = QStringLiteral("antes");
    ASSERT_TRUE(segundo->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
    EXPECT_EQ(vista.accion, QStringLiteral("tablaprecios"));
    EXPECT_EQ(vista.tabla, QStringLiteral("rptTemporal_TablaPrecios"));
    EXPECT_EQ(c->DescripcionFiltro, QStringLiteral("antes")) << "no filter text of its own";
    // Mode 1 leaves the rows bound to the design. In mode 0 the design has no data, so the
    // composed query is read from the context instead; both ways must give the same rows.
    if (k.modo == 1) {
      EXPECT_EQ(Enlazadas(diseno.get(), kColumnas), filas);
    } else {
      EXPECT_EQ(diseno->Datos(), nullptr);
      EXPECT_EQ(Filas(*c, kColumnas), filas);
    }
    // The rows are under the service's instance, not the window's id, and
    // go with the service object.
    ASSERT_EQ(c->Valores.size(), 1);
    // The single bound value is the instance the query selects by. If it equalled the window's id,
    // the rows would not have been handed over to the service.
    EXPECT_NE(c->Valores.at(0).toString(), vista.id);
    CerrarServicio();
    // Each case starts with 1 row and the window writes 4 more; closing the service must bring the
    // count back to 1, or the next case would start with leftovers.
    EXPECT_EQ(FilasTemporales(), 1) << "only the other run's row is left";
  }
}

TEST_P(ComparativaPrecios, LaAdvertenciaDeclinadaOLaVentanaCanceladaDanFalsoSinNada) {
  const struct {
    const char* que;
    int respuesta;
    bool terminar;
    int mostradas;
  } casos[] = {
      {"the warning declined", vb::Cancel, true, 0},
      {"the window cancelled", vb::OK, false, 1},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    // The reset also drops the writer installed by SetUp, so neither case adds rows and the count
    // stays at 1.
    vista = VistaVentana{};
    vista.terminar = k.terminar;
    mensajes.responder(k.respuesta);
    NuevoServicio();
    const auto diseno = NuevoDiseno(97);
    auto c = Contexto(97, 1);
    c->Diseno = diseno.get();
    EXPECT_FALSE(segundo->Preparar(Reportes(), *c));
    EXPECT_EQ(vista.mostradas, k.mostradas);
    EXPECT_TRUE(c->SQL.isEmpty());
    // Declining is the user's choice and gives no reason, unlike the open transaction in the next
    // test, which must fill Motivo.
    EXPECT_TRUE(c->Motivo.isEmpty());
    EXPECT_EQ(diseno->Datos(), nullptr);
    CerrarServicio();
    EXPECT_EQ(FilasTemporales(), 1);
  }
}

TEST_P(ComparativaPrecios, UnaTransaccionAbiertaNoAbreLaVentana) {
  Reportes();
  ASSERT_TRUE(db_.vBeginTrans());
  auto c = Contexto(97, 1);
  EXPECT_FALSE(segundo->Preparar(Reportes(), *c));
  EXPECT_FALSE(c->Motivo.isEmpty());
  EXPECT_EQ(vista.mostradas, 0);
  // The refusal comes before the warning, so the user is not asked to confirm a run that cannot
  // start.
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Ends the transaction opened above, so the fixture's teardown does not run inside it.
  db_.vRollBackTrans();
}

TEST_P(ComparativaPrecios, ValoresQueElReporteNoTomaSeRechazan) {
  EsperarRechazados(*segundo, 97,
                    {{"an item filter", [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idItem"), "A"); }},
                     {"an instance given by the caller", [](ParametrosReporte& p) {
                        // The quotes would turn the instance condition into one that is true for
                        // every run if the text became part of the SQL. The instance is not the
                        // caller's to give, so the call is refused.
                        p.TextoMostrado(QStringLiteral("idInstancia"), QStringLiteral("' OR '1'='1"));
                      }}});
  EXPECT_EQ(vista.mostradas, 0);
}

VELMORA_EN_CADA_MOTOR(ComparativaPrecios);

}  // namespace
}  // namespace comisiones_prueba
