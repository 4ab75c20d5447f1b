// Card 87, "Generar Información para Asientos Contables", on each engine:
// it opens on the second fortnight of the month before the server's, asks
// before generating (No changes nothing and logs nothing), runs the steps
// on a worker with the log and the bars, tells the outcome, lists the
// period again, refreshes on a change of period only while shown, refuses
// the run without its right, and exports the listing to a workbook that is
// read back.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../PruebaCorrida.h"
#include "AbridorGuionado.h"
#include "LectorXlsx.h"
#include "MensajesGuionados.h"
#include "asientos/ModeloListadoPreAsientos.h"
#include "asientos/ui/frmGenerarPreAsiento.h"
#include "cambios/UsuarioActual.h"
#include "reportes/ModeloReport.h"
#include "reportes/ui/ReportGrid.h"

namespace {

using namespace pasos_prueba;

// Each test opens the window with a context whose clock, right check, steps and reordering are
// supplied here, drives it by clicks, keys or Generar, and checks the widgets, the scripted
// messages and the database. Answers have to be queued before the action that asks for them, in
// the order the questions come. Tests that need existing entries write them with correr before
// opening the window, since the listing is first filled on opening.
class Ventana : public PruebaCorrida {
 protected:
  // The context borrows the database and captures the fixture, so a window must not outlive its
  // test. Only the company and instance come from periodo_; the year, month and fortnight are left
  // to the window, which lets a test change periodo_ to seed other months.
  std::unique_ptr<frmGenerarPreAsiento> abrir(ListaPasosPreAsientos pasos) {
    ContextoGenerarPreAsiento c;
    c.db = &db_;
    c.idCompania = periodo_.idCompania;
    c.InstanciaDB = periodo_.InstanciaDB;
    // A fixed clock makes the opening month predictable: 10 March 2026 gives February 2026.
    c.ahora = [] { return QDateTime(QDate(2026, 3, 10), QTime(11, 0)); };
    // Records each check, with "!" added when the user is to be told of a refusal, so a test can
    // tell the silent check from the one that warns.
    c.verificar = [this](qint32 permiso, bool avisar) {
      permisos_ << QStringLiteral("%1%2").arg(permiso).arg(avisar ? QStringLiteral("!") : QString());
      return conPermiso_;
    };
    c.pasos = std::move(pasos);
    c.reordenar = Invertir();
    c.abrirCompra = [](const QString&) {};
    c.listado.MascaraMoneda = QStringLiteral("#,##0.00");
    c.listado.MascaraFechaCorta = QStringLiteral("dd/mm/yyyy");
    c.listado.SiglasImpuesto = QStringLiteral("IVA");
    auto v = std::make_unique<frmGenerarPreAsiento>(std::move(c));
    return v;
  }
  // Counts entry lines only. The model also holds separator rows between entries, whose first cell
  // is a single space: two entries of two lines make five rows, and this returns 4.
  int lineasListadas(const frmGenerarPreAsiento& v) const {
    int n = 0;
    for (int i = 0; i < v.Modelo().CantidadRegistros(); ++i)
      if (v.Modelo().Registro(i).ItemEn(0)->TextoMostrado() != QLatin1String(" ")) ++n;
    return n;
  }

  MensajesGuionados mensajes_;
  QStringList permisos_;
  // Read at each check, but opening the window already checks the right, so a test that denies it
  // must clear this before calling abrir.
  bool conPermiso_ = true;
};

TEST_P(Ventana, AbreEnLaSegundaQuincenaDelMesAnteriorConSuDerecho) {
  auto v = abrir(Diez(QStringLiteral("A")));
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Generar Información para Asientos Contables"));
  EXPECT_EQ(v->dtFecha()->date(), QDate(2026, 2, 1));
  EXPECT_TRUE(v->OpQuincena(1)->isChecked());
  EXPECT_EQ(v->OpQuincena(0)->text(), QStringLiteral("Prim. quincena"));
  EXPECT_EQ(v->OpQuincena(1)->text(), QStringLiteral("Seg. quincena"));
  EXPECT_EQ(v->bAplicarFechas()->text(), QStringLiteral("&Generar"));
  EXPECT_EQ(v->pbGeneral()->title(), QStringLiteral("Progreso General:"));
  EXPECT_EQ(v->pbActual()->title(), QStringLiteral("Progreso Operación Actual:"));
  const typePreAsiento p = v->PeriodoSeleccionado();
  EXPECT_EQ(p.Anno, 2026);
  EXPECT_EQ(p.Mes, 2);
  EXPECT_EQ(p.Quincena, 2);
  EXPECT_TRUE(v->PermisoOK());
  // Opening checks the right once and without a warning.
  EXPECT_EQ(permisos_, QStringList({"26158"}));
  EXPECT_EQ(v->lblTotales()->text(),
            QStringLiteral("Renglones: 0 / Total Debe: 0,00 / Total Haber: 0,00 / Diferencia: 0,00"));
  EXPECT_EQ(v->Modelo().CantidadColumnas(), 18);
}

TEST_P(Ventana, ContestarNoNoCambiaNadaNiEscribeEnElRegistro) {
  auto v = abrir(Diez(QStringLiteral("A")));
  v->show();
  mensajes_.responder(vb::No);
  EXPECT_FALSE(v->Generar());
  EXPECT_TRUE(v->txtProceso()->toPlainText().isEmpty());
  // The single row huella gives when no period has been written.
  EXPECT_EQ(huella(), QStringList({"periodos 0"}));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto, QStringLiteral("¿Seguro desea generar los movimientos de este período?"));
}

TEST_P(Ventana, GenerarCorreLosPasosEnElTrabajadorYListaElPeriodo) {
  // A step watches the window while it runs: the process view is shown.
  bool procesoVisible = false;
  // Filled in after the window exists, because the steps have to be built before it.
  frmGenerarPreAsiento* ventana = nullptr;
  ListaPasosPreAsientos pasos = Diez(QStringLiteral("V"));
  pasos.push_back({QStringLiteral("Mirar"), [&](GeneradorPreAsientos&, qint32&) {
                     // The step runs on the worker, and widgets may only be read on their own
                     // thread. The blocking call makes the step wait for the answer; it would
                     // deadlock if the steps ran on the window's thread.
                     QMetaObject::invokeMethod(
                         ventana, [&] { procesoVisible = ventana->pbProceso()->isVisible(); },
                         Qt::BlockingQueuedConnection);
                     return true;
                   }});
  auto v = abrir(pasos);
  ventana = v.get();
  v->show();
  // Yes answers the confirmation and OK closes the message with the outcome.
  mensajes_.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(v->bAplicarFechas(), Qt::LeftButton);
  EXPECT_TRUE(procesoVisible);
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[1].texto, QStringLiteral("Información de asientos generada con éxito"));
  EXPECT_EQ(mensajes_.preguntas()[1].estilo, vb::Information);
  const QString log = v->txtProceso()->toPlainText();
  EXPECT_TRUE(log.startsWith(QStringLiteral("Iniciar Transacción. ...OK\n"))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Paso 10. ...OK\nMirar. ...OK\nFiniquitando Transacción. ...OK\n"
                                          "Reordenando Cronológicamente. ...OK")))
      << log.toStdString();
  EXPECT_EQ(v->pBarGeneral()->value(), v->pBarGeneral()->maximum());
  // Back to the listing, refreshed.
  EXPECT_FALSE(v->pbProceso()->isVisible());
  EXPECT_TRUE(v->lvMovimientosPre()->isVisible());
  EXPECT_TRUE(v->bCerrar()->isVisible());
  EXPECT_EQ(lineasListadas(*v), 20);
  // Ten entries with 100,00 on each side add up to 1.000,00 of debit and of credit, hence no
  // difference.
  EXPECT_EQ(v->lblTotales()->text(),
            QStringLiteral("Renglones: 20 / Total Debe: 1.000,00 / Total Haber: 1.000,00 / Diferencia: 0,00"));

  // The log is kept between runs of the window.
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes).responder(vb::OK);
  EXPECT_TRUE(v->Generar());
  EXPECT_EQ(v->txtProceso()->toPlainText().count(QStringLiteral("Iniciar Transacción.")), 2);
  // Still 20 and not 40: generating a period again replaces its lines.
  EXPECT_EQ(lineasListadas(*v), 20);

  // A run whose step fails leaves the last run's lines.
  mensajes_.limpiar();
  // The old window is destroyed first. Assigning directly would build the new one while the old
  // one was still alive.
  v.reset();
  // The failing step is given counting from zero, so 6 makes "Paso 7" fail.
  v = abrir(Diez(QStringLiteral("W"), 6));
  v->show();
  mensajes_.responder(vb::Yes).responder(vb::OK);
  EXPECT_FALSE(v->Generar());
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[1].texto, QStringLiteral("No se pudo generar información"));
  EXPECT_EQ(mensajes_.preguntas()[1].estilo, vb::Exclamation);
  EXPECT_TRUE(v->txtProceso()->toPlainText().endsWith(
      QStringLiteral("Paso 7. ...ERROR\nCancelando Transacción. ...OK")));
  EXPECT_EQ(lineasListadas(*v), 20);
  // The "V" concept shows that the lines of the failed "W" run were rolled back. Number 10 comes
  // first because the reordering supplied in abrir reversed the ten entries of the successful run.
  EXPECT_EQ(v->Modelo().Registro(0).ItemEn(4)->TextoMostrado(), QStringLiteral("V 10"));
}

TEST_P(Ventana, CambiarElPeriodoRefrescaElListadoSoloMientrasSeVe) {
  ASSERT_TRUE(correr(Diez(QStringLiteral("L"))));
  auto v = abrir(Diez(QStringLiteral("A")));
  EXPECT_EQ(lineasListadas(*v), 20);
  // Hidden: a change of fortnight does not refresh.
  v->OpQuincena(0)->click();
  EXPECT_EQ(lineasListadas(*v), 20);
  v->show();
  v->OpQuincena(1)->click();
  EXPECT_EQ(lineasListadas(*v), 20);
  v->OpQuincena(0)->click();
  EXPECT_EQ(lineasListadas(*v), 0);
  // Returning to the fortnight that has lines makes the zero after the date change prove a
  // refresh, not a listing that was already empty.
  v->OpQuincena(1)->click();
  v->dtFecha()->setDate(QDate(2026, 1, 5));
  EXPECT_EQ(lineasListadas(*v), 0);
}

TEST_P(Ventana, ElMesPasaDeUnAnnoAOtroConLasTeclasYConElCalendario) {
  // Lines in the second fortnight of January 2027 and of December 2025,
  // the months across the year's end from December 2026 and January 2026.
  periodo_.Anno = 2027;
  periodo_.Mes = 1;
  ASSERT_TRUE(correr(Diez(QStringLiteral("E"))));
  periodo_.Anno = 2025;
  periodo_.Mes = 12;
  // Three entries make 6 lines against the 20 of January 2027, so the count alone tells which
  // month was listed.
  ASSERT_TRUE(correr({Lineas(QStringLiteral("D"), 3, QStringLiteral("DIC"))}));
  // On the month box, or inside its open calendar; no key is a click on
  // the box's arrow, which opens the calendar.
  struct Tecla {
    // True sends the key to the open calendar, false to the month box.
    bool calendario;
    Qt::Key tecla;
    int veces;
  };
  struct Caso {
    const char* nombre;
    QDate desde;
    std::vector<Tecla> teclas;
    int anno;
    int mes;
    int lineas;
  };
  // The arrow keys move one month and the page keys ten, so June 2026 becomes April 2027. In the
  // calendar, Down moves a week: five from 1 December 2026 reach 5 January 2027, and one Up from 1
  // January 2026 reaches 25 December 2025. The last case stays where it is because the box has no
  // later month.
  const std::vector<Caso> casos = {
      {"up from December", QDate(2026, 12, 1), {{false, Qt::Key_Up, 1}}, 2027, 1, 20},
      {"down from January", QDate(2026, 1, 1), {{false, Qt::Key_Down, 1}}, 2025, 12, 6},
      {"up three from November", QDate(2026, 11, 1), {{false, Qt::Key_Up, 3}}, 2027, 2, 0},
      {"up and back down", QDate(2026, 12, 1), {{false, Qt::Key_Up, 2}, {false, Qt::Key_Down, 1}}, 2027, 1, 20},
      {"a page up from June", QDate(2026, 6, 1), {{false, Qt::Key_PageUp, 1}}, 2027, 4, 0},
      {"a page down from March", QDate(2026, 3, 1), {{false, Qt::Key_PageDown, 1}}, 2025, 5, 0},
      {"a day of the calendar's next January", QDate(2026, 12, 1),
       {{false, Qt::Key_unknown, 1}, {true, Qt::Key_Down, 5}, {true, Qt::Key_Return, 1}}, 2027, 1, 20},
      {"a day of the calendar's last December", QDate(2026, 1, 1),
       {{false, Qt::Key_unknown, 1}, {true, Qt::Key_Up, 1}, {true, Qt::Key_Return, 1}}, 2025, 12, 6},
      {"the calendar's next month page", QDate(2026, 12, 1),
       {{false, Qt::Key_unknown, 1}, {true, Qt::Key_PageDown, 1}, {true, Qt::Key_Return, 1}}, 2027, 1, 20},
      {"the last month there is", QDate(9999, 12, 1), {{false, Qt::Key_Up, 1}}, 9999, 12, 0},
  };
  auto v = abrir(Diez(QStringLiteral("A")));
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v->dtFecha()->setDate(c.desde);
    v->dtFecha()->setFocus();
    for (const Tecla& t : c.teclas)
      for (int i = 0; i < t.veces; ++i) {
        QWidget* destino = v->dtFecha();
        if (t.tecla == Qt::Key_unknown) {
          // Five pixels from the right edge falls on the arrow, which opens the calendar for the
          // keys that follow.
          QTest::mouseClick(destino, Qt::LeftButton, {}, QPoint(destino->width() - 5, destino->height() / 2));
          continue;
        }
        if (t.calendario) {
          ASSERT_TRUE(v->dtFecha()->calendarWidget()->isVisible());
          // Keys are handled by the child that holds the focus inside the calendar, not by the
          // calendar widget itself.
          destino = v->dtFecha()->calendarWidget()->focusWidget();
          ASSERT_NE(destino, nullptr);
        }
        QTest::keyClick(destino, t.tecla);
      }
    EXPECT_FALSE(v->dtFecha()->calendarWidget()->isVisible());
    const typePreAsiento p = v->PeriodoSeleccionado();
    EXPECT_EQ(p.Anno, c.anno);
    EXPECT_EQ(p.Mes, c.mes);
    // Crossing the year must leave the chosen fortnight alone.
    EXPECT_EQ(p.Quincena, 2);
    EXPECT_EQ(lineasListadas(*v), c.lineas);
  }
}

TEST_P(Ventana, SinElDerechoNoSePreguntaNiSeGenera) {
  conPermiso_ = false;
  auto v = abrir(Diez(QStringLiteral("A")));
  EXPECT_FALSE(v->PermisoOK());
  v->show();
  EXPECT_FALSE(v->Generar());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // The silent check comes from opening and the warning one from Generar, which stops there before
  // asking for confirmation.
  EXPECT_EQ(permisos_, QStringList({"26158", "26158!"}));
  EXPECT_EQ(huella(), QStringList({"periodos 0"}));
}

TEST_P(Ventana, ExportarEscribeElListadoEnUnLibroConSuTituloYSuHoja) {
  ASSERT_TRUE(correr({Lineas(QStringLiteral("P"), 2, QStringLiteral("EXP"))}));
  // Takes the place of opening the finished workbook and keeps its path, so that the file can be
  // read back.
  AbridorGuionado abridor;
  UsuarioActual::establecer(QStringLiteral("CONTADOR"));
  auto v = abrir(Diez(QStringLiteral("A")));
  v->show();
  QTest::mouseClick(v->bExportar(), Qt::LeftButton);
  // The current user is shared by the whole process, so it is cleared before the first ASSERT,
  // which could leave the test early and carry the name into others.
  UsuarioActual::establecer(QString());
  ASSERT_EQ(abridor.abiertos.size(), 1);
  LectorXlsx x(abridor.abiertos[0]);
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x.titulo(), QStringLiteral("Info Contable C1 202602 Q2"));
  EXPECT_EQ(x.nombreHoja(), QStringLiteral("Asientos"));
  // Header, two lines, a separator and two lines.
  EXPECT_EQ(x.filas(), 6);
  EXPECT_EQ(x.celda(QStringLiteral("E1")).valor, QStringLiteral("Concepto"));
  EXPECT_EQ(x.celda(QStringLiteral("A2")).valor, QStringLiteral("1.1"));
  EXPECT_EQ(x.celda(QStringLiteral("E2")).valor, QStringLiteral("EXP 1"));
  EXPECT_DOUBLE_EQ(x.celda(QStringLiteral("H2")).valor.toDouble(), 100.0);
  // Row 1 is the header, rows 2 and 3 the first entry and row 4 the separator, so the second entry
  // starts at row 5.
  EXPECT_EQ(x.celda(QStringLiteral("A5")).valor, QStringLiteral("2.1"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(Ventana, UnaListaVaciaNoSeExportaYSeDice) {
  AbridorGuionado abridor;
  auto v = abrir(Diez(QStringLiteral("A")));
  v->show();
  QTest::mouseClick(v->bExportar(), Qt::LeftButton);
  EXPECT_TRUE(abridor.abiertos.isEmpty());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto, QStringLiteral("La lista seleccionada está vacia. No se puede exportar."));
}

TEST_P(Ventana, UnaCompraIncompletaRechazadaDetieneSinMensajeNiTransaccion) {
  sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('PRO1', 'PROVEEDOR UNO')");
  // Both classification columns are left out and the date falls in the second fortnight of
  // February, the period the window opens on, so the check finds this purchase.
  sql("INSERT INTO Compras (idCompania, idProveedor, FechaCreacion, Descripcion) VALUES ('C1', 'PRO1', "
      "'2026-02-20 10:00:00', 'SIN CLASIFICAR')");
  auto v = abrir(Diez(QStringLiteral("A")));
  v->show();
  // Yes confirms the generation and No declines to open the purchase. Exactly two messages means
  // that no failure notice follows the refusal.
  mensajes_.responder(vb::Yes).responder(vb::No);
  EXPECT_FALSE(v->Generar());
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[1].titulo, QStringLiteral("Datos incompletos"));
  EXPECT_TRUE(v->txtProceso()->toPlainText().isEmpty());
  EXPECT_FALSE(v->pbProceso()->isVisible());
  EXPECT_EQ(huella(), QStringList({"periodos 0"}));
}

VELMORA_EN_CADA_MOTOR(Ventana);

}  // namespace
