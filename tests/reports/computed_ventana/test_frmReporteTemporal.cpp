// The generation window: its panels and default period per action, the
// year box, an empty year refused, and a run seen from the window: the
// options hidden, Cancelar still there and rolling the run back, the close
// box refused meanwhile, the errors told once at the end.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "PruebaVentanaTemporal.h"
#include "busqueda/TrabajosEnSegundoPlano.h"
#include "computed/clsReporteTemporal.h"
#include "computed/ui/frmReporteTemporal.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

std::vector<int> panelesVisibles(const frmReporteTemporal& f) {
  std::vector<int> r;
  for (int i = 0; i < 3; ++i)
    if (!f.pbOpciones[i]->isHidden()) r.push_back(i);
  return r;
}

class SinBase : public ::testing::Test {
 protected:
  clsDB db_;
  AplicacionVentanaDePrueba app_{&db_};
  MensajesGuionados mensajes_;
};

using VentanaSinBase = SinBase;

TEST_F(VentanaSinBase, EachActionShowsItsPanelAndTheMonthBeforeToday) {
  const struct {
    const char* accion;
    const char* queda;
    std::vector<int> paneles;
    QDate hoy;
    int mes;  // list position, -1: not shown
    const char* anno;
  } casos[] = {
      {"resumenkardex", "resumenkardex", {0}, QDate(2026, 5, 4), -1, ""},
      {"resumenkardexfiscal", "resumenkardexfiscal", {1}, QDate(2026, 1, 15), 11, "2025"},
      {"resumenkardexarticulo", "resumenkardexarticulo", {1}, QDate(2026, 1, 1), 11, "2025"},
      {"resumenkardexfiscal", "resumenkardexfiscal", {1}, QDate(2026, 3, 31), 1, "2026"},
      {"resumenkardexarticulo", "resumenkardexarticulo", {1}, QDate(2026, 12, 1), 10, "2026"},
      {"tablaprecios", "tablaprecios", {2}, QDate(2026, 5, 4), -1, ""},
      {"TablaPrecios", "", {}, QDate(2026, 5, 4), -1, ""},
      {"otra", "", {}, QDate(2026, 5, 4), -1, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.accion) + " " + c.hoy.toString(Qt::ISODate).toStdString());
    frmReporteTemporal f(app_, db_);
    f.Reloj = [&] { return QDateTime(c.hoy, QTime(10, 0)); };
    f.TipoAccion(t(c.accion));
    EXPECT_EQ(f.TipoAccion(), t(c.queda));
    EXPECT_EQ(panelesVisibles(f), c.paneles);
    EXPECT_TRUE(f.pbBarraProgreso->isHidden());
    EXPECT_TRUE(f.IdResultado().isEmpty());
    if (c.mes >= 0) {
      EXPECT_EQ(f.cmbOP2Mes->currentIndex(), c.mes);
      EXPECT_EQ(f.txtOP2Anno->text(), t(c.anno));
    }
  }
  frmReporteTemporal f(app_, db_);
  EXPECT_EQ(f.windowTitle(), t("Generación de Reporte"));
  EXPECT_EQ(f.bAceptar->text(), t("&Aceptar"));
  EXPECT_EQ(f.bCancelar->text(), t("&Cancelar"));
  ASSERT_EQ(f.cmbOP2Mes->count(), 12);
  EXPECT_EQ(f.cmbOP2Mes->itemText(0), t("Enero"));
  EXPECT_EQ(f.cmbOP2Mes->itemText(8), t("Septiembre"));
  EXPECT_EQ(f.cmbOP2Mes->itemText(11), t("Diciembre"));
  EXPECT_EQ(f.chkOP1[0]->text(), t("Incluir Items sin movimiento"));
  EXPECT_EQ(f.chkOP1[1]->text(), t("Incluir Items que no hayan sufrido variación"));
  EXPECT_EQ(f.lblProceso->text(), t("Progreso de Generación de Reporte:"));
}

TEST_F(VentanaSinBase, TheYearBoxTakesDigitsAndKeepsWithin2000And3000) {
  const struct {
    const char* tecleado;
    const char* queda;
    int pitidos;
  } casos[] = {
      {"1999", "2000", 1}, {"3001", "3000", 1}, {"2000", "2000", 0},
      {"3000", "3000", 0}, {"2a0-2,4", "2024", 3}, {"0", "2000", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    int pitidos = 0;
    CamposFormulario::establecerPitido([&] { ++pitidos; });
    frmReporteTemporal f(app_, db_);
    f.TipoAccion(QStringLiteral("resumenkardexfiscal"));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::setActiveWindow(&f);
    f.txtOP2Anno->setFocus();
    f.txtOP2Anno->clear();
    QTest::keyClicks(f.txtOP2Anno, t(c.tecleado));
    // Enter moves on, and leaving the box keeps the year within its limits.
    QTest::keyClick(f.txtOP2Anno, Qt::Key_Return);
    EXPECT_FALSE(f.txtOP2Anno->hasFocus());
    EXPECT_EQ(f.txtOP2Anno->text(), t(c.queda));
    EXPECT_EQ(pitidos, c.pitidos);
    EXPECT_TRUE(f.isVisible());
    CamposFormulario::establecerPitido({});
  }
}

TEST_F(VentanaSinBase, EnterMovesOnFromTheOptions) {
  frmReporteTemporal f(app_, db_);
  f.TipoAccion(QStringLiteral("resumenkardex"));
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QApplication::setActiveWindow(&f);
  f.chkOP1[0]->setFocus();
  QTest::keyClick(f.chkOP1[0], Qt::Key_Return);
  EXPECT_TRUE(f.chkOP1[1]->hasFocus());
  EXPECT_FALSE(f.chkOP1[0]->isChecked());
  EXPECT_TRUE(f.isVisible());
}

TEST_F(VentanaSinBase, AnEmptyYearIsRefusedAndTheWindowStays) {
  auto g = registrarDePrueba(QStringLiteral("resumenkardexarticulo"));
  frmReporteTemporal f(app_, db_);
  f.TipoAccion(QStringLiteral("resumenkardexarticulo"));
  f.IdInstancia(clsReporteTemporal::NuevoGUID());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.txtOP2Anno->clear();
  f.bAceptar->click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, TablaCadenas::zelVuzazir().texto(10035));
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.EnCurso());
  EXPECT_EQ(g->preparados.load(), 0);
  EXPECT_FALSE(f.pbOpciones[1]->isHidden());
  EXPECT_TRUE(f.bAceptar->isVisible());
}

TEST_F(VentanaSinBase, CancelarAndTheCloseBoxHideWithNothing) {
  for (int via = 0; via < 3; ++via) {
    SCOPED_TRACE(via);
    frmReporteTemporal f(app_, db_);
    f.TipoAccion(QStringLiteral("tablaprecios"));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    if (via == 0) f.bCancelar->click();
    else if (via == 1) f.close();
    else QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.IdResultado().isEmpty());
  }
}

// ---------------------------------------------------------------- runs

class VentanaReporte : public PruebaVentanaTemporal {
 protected:
  std::unique_ptr<frmReporteTemporal> abrir(const QString& accion, const QString& id) {
    auto f = std::make_unique<frmReporteTemporal>(*app_, estacion_);
    f->Reloj = [] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); };
    f->TipoAccion(accion);
    f->IdInstancia(id);
    f->TablaTemporal(QStringLiteral("rptTemporal_TablaPrecios"));
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
  }
};

TEST_P(VentanaReporte, WhileItRunsTheWindowStaysAndCancelarRollsTheRunBack) {
  auto g = registrarDePrueba(QStringLiteral("tablaprecios"));
  g->esperar = true;
  const QString id = clsReporteTemporal::NuevoGUID();
  auto f = abrir(QStringLiteral("tablaprecios"), id);
  f->bAceptar->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g->escrito.load(); }, 20000));
  ASSERT_TRUE(f->EnCurso());
  EXPECT_EQ(g->preparados.load(), 1);
  // Options and Aceptar gone, Cancelar there, the builder's bar shown.
  EXPECT_TRUE(panelesVisibles(*f).empty());
  EXPECT_FALSE(f->bAceptar->isVisible());
  EXPECT_TRUE(f->bCancelar->isVisible());
  EXPECT_TRUE(f->bCancelar->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->pBar01->value() == 4; }, 5000));
  EXPECT_TRUE(f->pbBarraProgreso->isVisible());
  EXPECT_EQ(f->lblProceso->text(), QStringLiteral("Paso de prueba"));
  // Neither the close box nor Aceptar again does anything meanwhile.
  f->close();
  QTest::qWait(30);
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->EnCurso());
  f->bAceptar->click();
  EXPECT_EQ(g->ejecutados.load(), 1);

  f->bCancelar->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }, 20000));
  EXPECT_FALSE(f->EnCurso());
  EXPECT_TRUE(f->IdResultado().isEmpty());
  EXPECT_EQ(filasDe(id), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "a cancelled run has nothing to tell";
}

TEST_P(VentanaReporte, ErrorsAreToldOnceWhenTheRunIsOver) {
  const struct {
    const char* caso;
    bool devolverId;
    QStringList errores;
    int mensajes;
  } casos[] = {
      {"a run that worked", true, {}, 0},
      {"a run that worked with notes", true, {QStringLiteral("Nota 1"), QStringLiteral("Nota 2")}, 1},
      {"a run that failed", false, {QStringLiteral("Error 1"), QStringLiteral("Error 2")}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    auto g = registrarDePrueba(QStringLiteral("tablaprecios"));
    g->esperar = true;
    g->devolverId = c.devolverId;
    g->errores = c.errores;
    const QString id = clsReporteTemporal::NuevoGUID();
    auto f = abrir(QStringLiteral("tablaprecios"), id);
    f->bAceptar->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->escrito.load(); }, 20000));
    QTest::qWait(20);
    EXPECT_TRUE(mensajes_.preguntas().empty()) << "nothing told while it runs";
    g->soltar = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }, 20000));
    ASSERT_EQ(static_cast<int>(mensajes_.preguntas().size()), c.mensajes);
    if (c.mensajes) {
      EXPECT_EQ(mensajes_.ultima().texto, c.errores.join(QStringLiteral("\r\n")));
      EXPECT_EQ(mensajes_.ultima().estilo & 0x70, vb::Exclamation);
    }
    EXPECT_EQ(f->IdResultado(), c.devolverId ? id : QString());
    EXPECT_EQ(f->Descriptor(), c.devolverId ? g->descriptor : QString());
    EXPECT_EQ(filasDe(id), c.devolverId ? 1 : 0);
  }
}

TEST_P(VentanaReporte, TheOptionsChosenReachTheBuilder) {
  const struct {
    const char* accion;
    bool chk0, chk1;
    int mes;
    const char* anno;
    OpcionesReporteTemporal esperadas;
  } casos[] = {
      {"resumenkardex", true, false, 0, "", {true, false, 0, 0}},
      {"resumenkardex", false, true, 0, "", {false, true, 0, 0}},
      {"resumenkardexfiscal", false, false, 11, "2025", {false, false, 12, 2025}},
      {"resumenkardexarticulo", false, false, 0, "1999", {false, false, 1, 2000}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.accion);
    auto g = registrarDePrueba(QString::fromLatin1(c.accion));
    const QString id = clsReporteTemporal::NuevoGUID();
    auto f = abrir(QString::fromLatin1(c.accion), id);
    f->chkOP1[0]->setChecked(c.chk0);
    f->chkOP1[1]->setChecked(c.chk1);
    if (*c.anno) {
      f->cmbOP2Mes->setCurrentIndex(c.mes);
      f->txtOP2Anno->setText(QString::fromLatin1(c.anno));
    }
    f->bAceptar->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }, 20000));
    EXPECT_EQ(g->opciones.IncluirSinMovimiento, c.esperadas.IncluirSinMovimiento);
    EXPECT_EQ(g->opciones.IncluirSinVariacion, c.esperadas.IncluirSinVariacion);
    EXPECT_EQ(g->opciones.Mes, c.esperadas.Mes);
    EXPECT_EQ(g->opciones.Anno, c.esperadas.Anno);
    EXPECT_EQ(g->inventario, QStringLiteral("DEF"));
    EXPECT_EQ(f->IdResultado(), id);
  }
}

TEST_P(VentanaReporte, ADeclinedQuestionOfTheBuilderHidesWithNothing) {
  auto g = registrarDePrueba(QStringLiteral("tablaprecios"));
  g->preparar = false;
  auto f = abrir(QStringLiteral("tablaprecios"), clsReporteTemporal::NuevoGUID());
  f->bAceptar->click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(f->IdResultado().isEmpty());
  EXPECT_EQ(g->ejecutados.load(), 0);
}

TEST_P(VentanaReporte, TheWindowGoingMidRunRollsTheRunBack) {
  auto g = registrarDePrueba(QStringLiteral("tablaprecios"));
  g->esperar = true;
  const QString id = clsReporteTemporal::NuevoGUID();
  auto f = abrir(QStringLiteral("tablaprecios"), id);
  f->bAceptar->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g->escrito.load(); }, 20000));
  f.reset();
  TrabajosEnSegundoPlano::Esperar();
  QTest::qWait(20);
  EXPECT_EQ(filasDe(id), 0);
}

VELMORA_EN_CADA_MOTOR(VentanaReporte);

}  // namespace
