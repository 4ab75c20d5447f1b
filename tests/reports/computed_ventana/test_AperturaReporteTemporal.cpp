// The openers of the generation window: the archive first where they ask
// for it, the warning, the window with its action, a fresh run id and its
// table, and what comes back: the run's id, the descriptor, the run
// registered for removal only when it produced something and has a table.
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "PruebaVentanaTemporal.h"
#include "computed/IVentanaReporteTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "computed/ui/frmReporteTemporal.h"

namespace {

// What the opener did with the window, and what the window answers.
struct VistaVentana {
  // The counts and texts live outside the window because the opener has already destroyed it when
  // the test looks at them.
  int creadas = 0;
  int mostradas = 0;
  int liberadas = 0;
  QString accion, id, tabla;
  // The answer: the run's id (an empty text, or "=" for the id handed in)
  // and the descriptor.
  QString resultado = QStringLiteral("=");
  QString descriptor = QStringLiteral("Periodo: Abril 2026");
};

class VentanaFalsa : public IVentanaReporteTemporal {
 public:
  // Keeps a reference, so the view must outlive the window; as a member of the fixture it does.
  explicit VentanaFalsa(VistaVentana& v) : v_(v) { ++v_.creadas; }
  ~VentanaFalsa() override { ++v_.liberadas; }
  void TipoAccion(const QString& a) override { v_.accion = a; }
  QString TipoAccion() const override { return v_.accion; }
  void IdInstancia(const QString& id) override { v_.id = id; }
  QString IdInstancia() const override { return v_.id; }
  void TablaTemporal(const QString& t) override { v_.tabla = t; }
  QString TablaTemporal() const override { return v_.tabla; }
  // Returns at once, as if the user had closed the window, so no event loop runs in the tests that
  // use this class.
  void MostrarModal() override { ++v_.mostradas; }
  // The id is read when asked for, so "=" gives back whatever id the opener set before showing the
  // window.
  QString IdResultado() const override { return v_.resultado == QLatin1String("=") ? v_.id : v_.resultado; }
  QString Descriptor() const override { return v_.descriptor; }

 private:
  VistaVentana& v_;
};

bool esGUID(const QString& id) {
  static const QRegularExpression forma(
      QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  return forma.match(id).hasMatch();
}

class AperturaReporte : public PruebaVentanaTemporal {
 protected:
  void SetUp() override {
    PruebaVentanaTemporal::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The openers get their window from this factory. It captures the fixture, so it must be taken
    // out again before the fixture goes.
    IVentanaReporteTemporal::Instalar([this](IAplicacion&, clsDB&) { return std::make_unique<VentanaFalsa>(vista_); });
  }
  void TearDown() override {
    // An empty function leaves no factory installed, and none that points to a destroyed fixture.
    IVentanaReporteTemporal::Instalar({});
    PruebaVentanaTemporal::TearDown();
  }
  VistaVentana vista_;
};

enum class Apertura { Resumen, ResumenFiscal, PorArticulo, Precios };

// The price opener takes no descriptor, so for Precios the caller's text is left as it was.
QString abrir(clsReporteTemporal& r, Apertura a, QString& descriptor) {
  switch (a) {
    case Apertura::Resumen: return r.rTemp_ResumenKardex(descriptor, false);
    case Apertura::ResumenFiscal: return r.rTemp_ResumenKardex(descriptor, true);
    case Apertura::PorArticulo: return r.rTemp_KardexFiscalPorArticulo(descriptor);
    case Apertura::Precios: return r.rTemp_TablaPrecios();
  }
  // Each of the four values returns above; this covers the path where control would run off the
  // end of the switch.
  return {};
}

TEST_P(AperturaReporte, EachOpenerPassesItsActionAndTableAndGivesBackWhatItShould) {
  // The last three flags tell whether the archive is asked, whether the run is registered and
  // whether a descriptor comes back. The ledger of an item has no table, so it returns an id but
  // registers nothing.
  const struct {
    const char* caso;
    Apertura apertura;
    const char* accion;
    const char* tabla;
    bool archiva;
    bool registra;
    bool descriptor;
  } casos[] = {
      {"movement summary", Apertura::Resumen, "resumenkardex", "rptTemporal_ResumenKardexInventario", true, true, true},
      {"fiscal movement summary", Apertura::ResumenFiscal, "resumenkardexfiscal",
       "rptTemporal_ResumenKardexInventario", true, true, true},
      {"fiscal ledger of an item", Apertura::PorArticulo, "resumenkardexarticulo", "", true, false, true},
      {"price table", Apertura::Precios, "tablaprecios", "rptTemporal_TablaPrecios", false, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The view, the archive count and the messages belong to the fixture and would carry over from
    // one case to the next.
    vista_ = VistaVentana{};
    app_->archivados = 0;
    mensajes_.limpiar();
    mensajes_.responder(vb::OK);
    // A new object for each case, so the registration count checked at the end starts from zero.
    clsReporteTemporal r(estacion_, app_.get());
    QString descriptor = QStringLiteral("ANTES");
    const QString id = abrir(r, c.apertura, descriptor);

    EXPECT_EQ(app_->archivados, c.archiva ? 1 : 0);
    if (c.archiva) {
      EXPECT_EQ(app_->parametrosArchivo, QVariantList{1});
    }
    // Fatal on purpose: the checks below read the last question, which must exist.
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Advertencia"));
    EXPECT_EQ(mensajes_.ultima().estilo, vb::OKCancel | vb::Question);
    EXPECT_EQ(mensajes_.ultima().texto, clsReporteTemporal::TextoAdvertencia());
    EXPECT_EQ(vista_.creadas, 1);
    EXPECT_EQ(vista_.mostradas, 1);
    // The window is already released when the opener returns, so its result and descriptor must be
    // taken out before that.
    EXPECT_EQ(vista_.liberadas, 1);
    EXPECT_EQ(vista_.accion, QString::fromLatin1(c.accion));
    EXPECT_EQ(vista_.tabla, QString::fromLatin1(c.tabla));
    // The id is drawn fresh, with or without a table to check it in.
    EXPECT_TRUE(esGUID(vista_.id)) << vista_.id.toStdString();
    EXPECT_EQ(id, vista_.id);
    // The marker shows the difference between a descriptor that was written and one that was not
    // touched.
    EXPECT_EQ(descriptor, c.descriptor ? vista_.descriptor : QStringLiteral("ANTES"));
    EXPECT_EQ(r.NumeroRegistros(), c.registra ? 1 : 0);
  }
}

TEST_P(AperturaReporte, NothingProducedGivesNothingAndRegistersNothing) {
  // The last two columns follow the order of the steps: archive, warning, window. A refusal by the
  // archive stops before the question (0, 0), a declined warning stops after it (1, 0), and an
  // empty result comes after both (1, 1).
  const struct {
    const char* caso;
    bool archivar;
    int respuesta;
    const char* resultado;
    int preguntas;
    int ventanas;
  } casos[] = {
      {"the archive refuses", false, vb::OK, "=", 0, 0},
      {"the warning declined", true, vb::Cancel, "=", 1, 0},
      {"the window gives no run", true, vb::OK, "", 1, 1},
  };
  for (const auto& c : casos) {
    // ResumenFiscal is left out; it calls the same method as Resumen with the flag set.
    for (const Apertura a : {Apertura::Resumen, Apertura::PorArticulo, Apertura::Precios}) {
      SCOPED_TRACE(std::string(c.caso) + " " + std::to_string(static_cast<int>(a)));
      // The price table never asks the archive.
      if (!c.archivar && a == Apertura::Precios) continue;
      vista_ = VistaVentana{};
      vista_.resultado = QString::fromLatin1(c.resultado);
      // Set on each pass, as a refusal from an earlier case would otherwise stay in the
      // application.
      app_->archivar = c.archivar;
      mensajes_.limpiar();
      mensajes_.responder(c.respuesta);
      clsReporteTemporal r(estacion_, app_.get());
      QString descriptor = QStringLiteral("ANTES");
      EXPECT_TRUE(abrir(r, a, descriptor).isEmpty());
      // The window double holds a descriptor even when it gives no run, so this shows that the
      // opener copies it only along with a result.
      EXPECT_EQ(descriptor, QStringLiteral("ANTES"));
      EXPECT_EQ(static_cast<int>(mensajes_.preguntas().size()), c.preguntas);
      EXPECT_EQ(vista_.creadas, c.ventanas);
      EXPECT_EQ(vista_.liberadas, c.ventanas);
      EXPECT_EQ(r.NumeroRegistros(), 0);
    }
  }
}

TEST_P(AperturaReporte, WithoutAnApplicationOrAWindowNothingOpens) {
  mensajes_.responder(vb::OK);
  clsReporteTemporal sinAplicacion(estacion_);
  QString descriptor = QStringLiteral("ANTES");
  EXPECT_TRUE(sinAplicacion.rTemp_ResumenKardex(descriptor, false).isEmpty());
  // Without an application the opener gives up before the warning, although an answer was ready
  // for it.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(vista_.creadas, 0);

  // Now the application is there but no factory is.
  IVentanaReporteTemporal::Instalar({});
  clsReporteTemporal r(estacion_, app_.get());
  EXPECT_TRUE(r.rTemp_TablaPrecios().isEmpty());
  EXPECT_EQ(r.NumeroRegistros(), 0);
}

// The real window, cancelled as soon as it shows: nothing comes back and
// the caller's descriptor is left as it was.
TEST_P(AperturaReporte, CancelRightAfterOpeningTheWindowGivesNothing) {
  // Replaces the double that SetUp installed; TearDown clears this factory as well.
  frmReporteTemporal::Instalar();
  auto g = registrarDePrueba(QStringLiteral("resumenkardex"));
  int vistas = 0;
  QTimer cancelar;
  cancelar.setInterval(10);
  // The opener blocks in the window's modal loop, so the click has to come from a timer that fires
  // inside that loop.
  QObject::connect(&cancelar, &QTimer::timeout, [&] {
    // Until the window is up the cast gives null and the tick does nothing; the next one tries
    // again.
    if (auto* f = qobject_cast<frmReporteTemporal*>(QApplication::activeModalWidget())) {
      ++vistas;
      EXPECT_EQ(f->TipoAccion(), QStringLiteral("resumenkardex"));
      EXPECT_TRUE(f->isVisible());
      f->bCancelar->click();
    }
  });
  cancelar.start();
  mensajes_.responder(vb::OK);
  clsReporteTemporal r(estacion_, app_.get());
  QString descriptor = QStringLiteral("ANTES");
  EXPECT_TRUE(r.rTemp_ResumenKardex(descriptor, false).isEmpty());
  cancelar.stop();
  // One sighting means the first click closed the window; had it stayed open, later ticks would
  // have counted it again.
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(descriptor, QStringLiteral("ANTES"));
  EXPECT_EQ(r.NumeroRegistros(), 0);
  // The builder was not even asked its question, so the cancel came before the run was prepared.
  EXPECT_EQ(g->preparados.load(), 0);
}

// The real window run to its end: the id, the descriptor and the run
// registered, so that its rows go with the report object.
TEST_P(AperturaReporte, ARunToItsEndIsRegisteredAndItsRowsGoWithTheObject) {
  frmReporteTemporal::Instalar();
  // The script's defaults apply: the builder writes one row, does not wait, and returns the id it
  // was given.
  auto g = registrarDePrueba(QStringLiteral("tablaprecios"));
  QTimer aceptar;
  aceptar.setInterval(10);
  QObject::connect(&aceptar, &QTimer::timeout, [&] {
    // The accept button is clicked once it is visible; earlier ticks leave the window to go on
    // with its run.
    if (auto* f = qobject_cast<frmReporteTemporal*>(QApplication::activeModalWidget()))
      if (f->bAceptar->isVisible()) f->bAceptar->click();
  });
  aceptar.start();
  mensajes_.responder(vb::OK);
  // Declared outside the block, since the rows are counted again after the report object is gone.
  QString id;
  {
    clsReporteTemporal r(estacion_, app_.get());
    id = r.rTemp_TablaPrecios();
    aceptar.stop();
    ASSERT_TRUE(esGUID(id)) << id.toStdString();
    EXPECT_EQ(g->idInstancia, id);
    EXPECT_EQ(g->tabla, QStringLiteral("rptTemporal_TablaPrecios"));
    EXPECT_EQ(r.NumeroRegistros(), 1);
    // The row is counted through db(), another connection than the builder's, so it has been
    // committed by now.
    EXPECT_EQ(filasDe(id), 1);
  }
  // filasDe gives -1 when its query fails, so a 0 does mean that the rows were removed.
  EXPECT_EQ(filasDe(id), 0);
}

VELMORA_EN_CADA_MOTOR(AperturaReporte);

}  // namespace
