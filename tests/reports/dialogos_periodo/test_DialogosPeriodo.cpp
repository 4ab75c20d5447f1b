/*
 * Drives the two period dialogs and the service that opens them, as a user would: rows are chosen,
 * keys sent and buttons clicked, then dates, SQL condition and description are compared with fixed
 * values. The dialog tests build a form directly with a fixed today and read its widgets. The
 * service tests go through form_qryIntervalo, which blocks while its modal dialog is open, so
 * AlAbrir must be programmed before that call. Results come back through reference arguments, and
 * several tests check what those hold after a refusal. The unattended flag and the service
 * registry are reached through static calls, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "AplicacionReportesDePrueba.h"
#include "FabricaIntervalos.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/ui/RegistroDialogosReporte.h"
#include "dialogs/ui/clsZelIntervalos.h"
#include "dialogs/ui/frmQryIntervalo.h"
#include "dialogs/ui/frmQryIntervaloMes.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Passed to the dialogs as today, and to the service as a clock function, so the expected dates do
// not depend on the day the tests run.
const QDate kHoy(2026, 3, 18);  // a Wednesday

void pulsar(QWidget* w, Qt::Key tecla) { QTest::keyClick(w, tecla); }

// Runs accion on the modal dialog once it is shown; counts the dialogs seen.
struct AlAbrir {
  // Raised just when a modal dialog was really found, so 0 after the event loop has run means no
  // window opened.
  int vistos = 0;
  void programar(std::function<void(QDialog*)> accion) {
    // A zero timer fires on the next pass of the event loop, which here is the loop the modal
    // dialog starts. The lambda keeps a pointer to this object, so the object must outlive the
    // timer. The action has to close the dialog, or the call that opened it does not return.
    QTimer::singleShot(0, [this, accion] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // With no modal dialog on screen the action is skipped and nothing is counted.
      if (!d) return;
      ++vistos;
      accion(d);
    });
  }
};

TEST(frmQryIntervalo, AlCrearseHoyEnAmbosSelectores) {
  frmQryIntervalo f(nullptr, kHoy);
  EXPECT_FALSE(f.Aceptar());
  // The list holds ten presets, rows 0 to 9, from today to last year; row 0 is selected at the
  // start and both date boxes agree with it.
  ASSERT_EQ(f.liDias->count(), 10);
  EXPECT_EQ(f.liDias->item(0)->text(), QStringLiteral("Hoy"));
  EXPECT_EQ(f.liDias->item(9)->text(), QStringLiteral("El año pasado"));
  EXPECT_EQ(f.liDias->currentRow(), 0);
  EXPECT_EQ(f.dDesde->date(), kHoy);
  EXPECT_EQ(f.dHasta->date(), kHoy);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleccionar opciones:"));
  // Before any condition the descriptor is date only.
  EXPECT_EQ(f.DescriptorPeriodo(), QStringLiteral("Período desde el 18-mar-26 hasta el 18-mar-26"));
}

TEST(frmQryIntervalo, ElegirUnPresetPoneSusFechas) {
  frmQryIntervalo f(nullptr, kHoy);
  // Row 5 is last month: with today at 18 March 2026 it gives 1 to 28 February. A whole calendar
  // month is described by its name instead of its two dates. CantidadDias is the difference
  // between the dates, 28 - 1 = 27, not the number of days covered.
  f.liDias->setCurrentRow(5);
  EXPECT_EQ(f.dDesde->date(), QDate(2026, 2, 1));
  EXPECT_EQ(f.dHasta->date(), QDate(2026, 2, 28));
  EXPECT_EQ(f.DescriptorPeriodo(), QStringLiteral("Febrero 2026"));
  EXPECT_EQ(f.CantidadDias(), 27);
}

// Dates typed by the user stay when the list gets the focus back; only a
// new selection replaces them.
TEST(frmQryIntervalo, FechasEscritasSobrevivenAlVolverALaLista) {
  frmQryIntervalo f(nullptr, kHoy);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Row 4 fills in dates of its own first, so the typed 5 and 9 January replace a preset's range
  // and the check can tell the two apart.
  f.liDias->setCurrentRow(4);
  f.dDesde->setFocus();
  f.dDesde->setDate(QDate(2026, 1, 5));
  f.dHasta->setDate(QDate(2026, 1, 9));
  f.liDias->setFocus();
  // Lets pending events be handled before the dates are read, so an effect of the focus change
  // that arrives late would still be seen.
  QApplication::processEvents();
  EXPECT_EQ(f.dDesde->date(), QDate(2026, 1, 5));
  EXPECT_EQ(f.dHasta->date(), QDate(2026, 1, 9));
  // Row 0 differs from the current row 4, so this counts as a new selection and overwrites the
  // typed dates.
  f.liDias->setCurrentRow(0);
  EXPECT_EQ(f.dDesde->date(), kHoy);
}

TEST(frmQryIntervalo, EnterPasaAlSiguienteControl) {
  frmQryIntervalo f(nullptr, kHoy);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // A widget reports hasFocus only inside the active window, so the form is activated before the
  // key presses.
  QApplication::setActiveWindow(&f);
  f.liDias->setFocus();
  pulsar(f.liDias, Qt::Key_Return);
  EXPECT_TRUE(f.dDesde->hasFocus());
  pulsar(f.dDesde, Qt::Key_Enter);
  EXPECT_TRUE(f.dHasta->hasFocus());
  pulsar(f.dHasta, Qt::Key_Return);
  EXPECT_TRUE(f.bAceptar->hasFocus());
  // Enter on the last date only moves the focus to the button. The dialog must still be open and
  // not accepted; a dialog that took Enter as its default button would fail here.
  EXPECT_FALSE(f.Aceptar());
  EXPECT_TRUE(f.isVisible());
}

TEST(frmQryIntervalo, AceptarConFechasAlReves) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  frmQryIntervalo f(nullptr, kHoy);
  // The dates are set the wrong way round, 31 March to 1 March. Accepting swaps them, and the
  // boxes, condition and description all follow the swapped order.
  f.Desde(QDate(2026, 3, 31));
  f.Hasta(QDate(2026, 3, 1));
  f.show();
  f.bAceptar->click();
  EXPECT_TRUE(f.Aceptar());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.dDesde->date(), QDate(2026, 3, 1));
  EXPECT_EQ(f.dHasta->date(), QDate(2026, 3, 31));
  // The upper bound is exclusive and falls on the day after the last one: 31 March becomes F<1
  // April at midnight, so times during 31 March still match. The expected literals come from the
  // same syntax engine, and the trailing space is part of the text.
  EXPECT_EQ(f.CondicionSQL(s, QStringLiteral("F"), false),
            QStringLiteral("(F>=") + s.Fecha(QDateTime(QDate(2026, 3, 1), QTime(0, 0))) + QStringLiteral(" AND F<") +
                s.Fecha(QDateTime(QDate(2026, 4, 1), QTime(0, 0))) + QStringLiteral(") "));
  EXPECT_EQ(f.DescriptorPeriodo(), QStringLiteral("Marzo 2026"));
}

TEST(frmQryIntervalo, DobleClicAceptaYCierreCancela) {
  {
    frmQryIntervalo f(nullptr, kHoy);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Row 1 is yesterday, so an accepted double click must leave 17 March. The click position is
    // taken from the item's rectangle, which needs the list laid out, hence the wait for the
    // window.
    const QRect r = f.liDias->visualItemRect(f.liDias->item(1));
    QTest::mouseClick(f.liDias->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(f.liDias->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(f.Aceptar());
    EXPECT_EQ(f.dDesde->date(), kHoy.addDays(-1));
  }
  // Three ways out without accepting: closing the window, the cancel button and Escape. Each gets
  // a new form so that no state carries over.
  for (int via = 0; via < 3; ++via) {
    frmQryIntervalo f(nullptr, kHoy);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    if (via == 0) f.close();
    else if (via == 1) f.bCancelar->click();
    else QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.Aceptar()) << via;
    EXPECT_FALSE(f.isVisible()) << via;
  }
}

TEST(frmQryIntervaloMes, AlCrearseElMesYAnnoActuales) {
  frmQryIntervaloMes f(nullptr, kHoy);
  EXPECT_EQ(f.liMes->count(), 12);
  EXPECT_EQ(f.liMes->item(0)->text(), QStringLiteral("Enero"));
  // Rows count from zero while months count from one, so row 2 is March.
  EXPECT_EQ(f.liMes->currentRow(), 2);
  EXPECT_EQ(f.txtAnno->text(), QStringLiteral("2026"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleccionar año/mes:"));
  f.bAceptar->click();
  EXPECT_TRUE(f.Aceptar());
  EXPECT_EQ(f.dDesde().date(), QDate(2026, 3, 1));
  EXPECT_EQ(f.dHasta().date(), QDate(2026, 3, 31));
  // Again a difference of dates: 1 to 31 March gives 30.
  EXPECT_EQ(f.CantidadDias(), 30);
  EXPECT_EQ(f.DescriptorPeriodo(), QStringLiteral("Marzo 2026"));
}

TEST(frmQryIntervaloMes, UnMesPosteriorSugiereElAnnoPasado) {
  frmQryIntervaloMes f(nullptr, kHoy);
  // Row 10 is November, which is still to come on 18 March 2026, so the year box drops to 2025.
  // Going back to February then leaves 2025 in place, since an earlier month does not change the
  // year.
  f.liMes->setCurrentRow(10);
  EXPECT_EQ(f.txtAnno->text(), QStringLiteral("2025"));
  f.liMes->setCurrentRow(1);
  EXPECT_EQ(f.txtAnno->text(), QStringLiteral("2025"));
  f.liMes->setCurrentRow(10);
  f.bAceptar->click();
  EXPECT_EQ(f.dDesde().date(), QDate(2025, 11, 1));
  EXPECT_EQ(f.dHasta().date(), QDate(2025, 11, 30));
}

// The box always shows the year the month is taken in; Enter there accepts
// a year as typed, and one it had to correct is shown first.
TEST(frmQryIntervaloMes, CajaDelAnno) {
  struct Caso {
    const char* escrito;
    const char* queda;
    // Number of beeps expected from the first Enter; above zero means the year was corrected and
    // the dialog stays open.
    int pitidos;
    QDate desde;
  } casos[] = {
      {"1999", "2000", 1, QDate(2000, 3, 1)},
      {"3500", "2026", 1, QDate(2026, 3, 1)},
      {"2999", "2999", 0, QDate(2999, 3, 1)},
      {"2024", "2024", 0, QDate(2024, 3, 1)},
  };
  for (const Caso& c : casos) {
    frmQryIntervaloMes f(nullptr, kHoy);
    int pitidos = 0;
    // Replaces the beep with a counter, which makes the correction observable.
    f.pitido = [&] { ++pitidos; };
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::setActiveWindow(&f);
    f.txtAnno->setFocus();
    f.txtAnno->setText(QString::fromLatin1(c.escrito));
    pulsar(f.txtAnno, Qt::Key_Return);
    EXPECT_EQ(f.txtAnno->text(), QString::fromLatin1(c.queda)) << c.escrito;
    EXPECT_EQ(pitidos, c.pitidos) << c.escrito;
    if (c.pitidos == 0) {
      EXPECT_TRUE(f.Aceptar()) << c.escrito;
      EXPECT_FALSE(f.isVisible()) << c.escrito;
    } else {
      EXPECT_FALSE(f.Aceptar()) << c.escrito;
      EXPECT_TRUE(f.txtAnno->hasFocus()) << c.escrito;
      // The corrected year is left selected, so typing would replace it at once.
      EXPECT_EQ(f.txtAnno->selectedText(), QString::fromLatin1(c.queda)) << c.escrito;
      // A second Enter takes the corrected year.
      pulsar(f.txtAnno, Qt::Key_Return);
      EXPECT_TRUE(f.Aceptar()) << c.escrito;
    }
    EXPECT_EQ(f.dDesde().date(), c.desde) << c.escrito;
  }
  // Accepted without leaving the box: the same rule, the box corrected.
  frmQryIntervaloMes f(nullptr, kHoy);
  int pitidos = 0;
  f.pitido = [&] { ++pitidos; };
  f.txtAnno->setText(QStringLiteral("3500"));
  // The click comes with no Enter in the year box before it, so accepting has to validate the year
  // itself: 3500 becomes 2026 with one beep.
  f.bAceptar->click();
  EXPECT_EQ(f.txtAnno->text(), QStringLiteral("2026"));
  EXPECT_EQ(pitidos, 1);
}

TEST(frmQryIntervaloMes, SoloDigitosEnElAnno) {
  frmQryIntervaloMes f(nullptr, kHoy);
  int pitidos = 0;
  f.pitido = [&] { ++pitidos; };
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QApplication::setActiveWindow(&f);
  f.txtAnno->setFocus();
  f.txtAnno->clear();
  // Seven keys are sent: the digits 2, 0, 2 and 4 are kept, while a, the hyphen and the dot are
  // dropped with one beep each, hence 3.
  QTest::keyClicks(f.txtAnno, QStringLiteral("2a0-2.4"));
  EXPECT_EQ(f.txtAnno->text(), QStringLiteral("2024"));
  EXPECT_EQ(pitidos, 3);
  // Backspace is not a digit but must still work, taking 2024 to 202.
  QTest::keyClick(f.txtAnno, Qt::Key_Backspace);
  EXPECT_EQ(f.txtAnno->text(), QStringLiteral("202"));
  f.liMes->setFocus();
  pulsar(f.liMes, Qt::Key_Return);
  EXPECT_TRUE(f.txtAnno->hasFocus());
}

TEST(frmQryIntervaloMes, CierreYCancelarNoAceptan) {
  for (int via = 0; via < 2; ++via) {
    frmQryIntervaloMes f(nullptr, kHoy);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    if (via == 0) f.close();
    else f.bCancelar->click();
    EXPECT_FALSE(f.Aceptar());
    EXPECT_FALSE(f.isVisible());
  }
}

// The service over a test application of each dialect.
class ServicioIntervalos : public ::testing::Test {
 protected:
  // The flag is set through a static call and can outlast a test, so each test starts with dialogs
  // and messages allowed.
  void SetUp() override { ServicioMensajes::establecerDesatendido(false); }
  // Sets the dialect on the shared database when called, not when the returned function runs. That
  // function points to the fixture, so the service using it must not outlive the test.
  clsZelIntervalos::Conector conector(enumSintaxisSQL sintaxis) {
    db_.SintaxisSQL(sintaxis);
    return [this] { return std::make_shared<ConectorReportesDePrueba>(&app_); };
  }
  // Declared before app_, which receives its address: members are built in this order and
  // destroyed in reverse, so the database outlives the application.
  clsDB db_;
  AplicacionReportesDePrueba app_{&db_};
};

TEST_F(ServicioIntervalos, AceptadoSinTocarEsHoy) {
  for (const auto sintaxis : {esSQL_SQLite, esSQL_MySQL}) {
    const clsSQLSyntaxEngine s(sintaxis);
    clsZelIntervalos i(conector(sintaxis), [] { return kHoy; });
    AlAbrir abrir;
    abrir.programar([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("bAceptar"))->click(); });
    // The description spells out both dates even when they are the same day; the condition runs
    // from today at midnight up to, but not including, tomorrow at midnight.
    QString condicion, descriptor;
    QDateTime inicio, fin;
    ASSERT_TRUE(i.form_qryIntervalo(QStringLiteral("S.Fecha"), condicion, descriptor, QString(), 0, QString(), inicio,
                                    fin, false, false));
    EXPECT_EQ(abrir.vistos, 1);
    EXPECT_EQ(condicion, QStringLiteral("(S.Fecha>=") + s.Fecha(QDateTime(kHoy, QTime(0, 0))) + QStringLiteral(" AND S.Fecha<") +
                             s.Fecha(QDateTime(kHoy.addDays(1), QTime(0, 0))) + QStringLiteral(") "));
    EXPECT_EQ(descriptor, QStringLiteral("Período desde el 18-mar-26 hasta el 18-mar-26"));
    EXPECT_EQ(inicio.date(), kHoy);
    EXPECT_EQ(fin.date(), kHoy);
  }
}

TEST_F(ServicioIntervalos, PosicionTextosYModoMensual) {
  clsZelIntervalos i(conector(esSQL_SQLite), [] { return kHoy; });
  QString cancelar, titulo;
  AlAbrir abrir;
  abrir.programar([&](QDialog* d) {
    cancelar = d->findChild<QPushButton*>(QStringLiteral("bCancelar"))->text();
    titulo = d->windowTitle();
    d->findChild<QPushButton*>(QStringLiteral("bAceptar"))->click();
  });
  QString condicion, descriptor;
  QDateTime inicio, fin;
  // Position 9 preselects last year, so accepting untouched gives all of 2025. The button text and
  // title passed here replace the dialog's own.
  ASSERT_TRUE(i.form_qryIntervalo(QStringLiteral("F"), condicion, descriptor, QStringLiteral("&Salir"), 9,
                                  QStringLiteral("Ventas"), inicio, fin, false, false));
  EXPECT_EQ(cancelar, QStringLiteral("&Salir"));
  EXPECT_EQ(titulo, QStringLiteral("Ventas"));
  EXPECT_EQ(inicio.date(), QDate(2025, 1, 1));
  EXPECT_EQ(fin.date(), QDate(2025, 12, 31));
  EXPECT_EQ(descriptor, QStringLiteral("Período desde el 01-ene-25 hasta el 31-dic-25"));

  // Month mode ignores the list position: the current month.
  abrir.programar([](QDialog* d) {
    EXPECT_EQ(d->objectName(), QStringLiteral("frmQryIntervaloMes"));
    d->findChild<QPushButton*>(QStringLiteral("bAceptar"))->click();
  });
  // Position 5 would mean February in the list of days, yet the result is March, the month of
  // today.
  ASSERT_TRUE(i.form_qryIntervalo(QStringLiteral("F"), condicion, descriptor, QString(), 5, QString(), inicio, fin,
                                  true, false));
  EXPECT_EQ(inicio.date(), QDate(2026, 3, 1));
  EXPECT_EQ(fin.date(), QDate(2026, 3, 31));
  EXPECT_EQ(descriptor, QStringLiteral("Marzo 2026"));
}

TEST_F(ServicioIntervalos, CanceladoOCerradoNoCambiaNada) {
  clsZelIntervalos i(conector(esSQL_SQLite), [] { return kHoy; });
  for (bool mensual : {false, true}) {
    for (int via = 0; via < 2; ++via) {
      AlAbrir abrir;
      abrir.programar([via](QDialog* d) {
        if (via == 0) d->close();
        else d->findChild<QPushButton*>(QStringLiteral("bCancelar"))->click();
      });
      // Marker values no real result would produce, so any write to the reference arguments on a
      // cancelled call shows up.
      QString condicion = QStringLiteral("antes"), descriptor = QStringLiteral("antes");
      const QDateTime antes(QDate(2001, 1, 1), QTime(0, 0));
      QDateTime inicio = antes, fin = antes;
      EXPECT_FALSE(i.form_qryIntervalo(QStringLiteral("F"), condicion, descriptor, QString(), 0, QString(), inicio,
                                       fin, mensual, false));
      EXPECT_EQ(abrir.vistos, 1);
      EXPECT_EQ(condicion, QStringLiteral("antes"));
      EXPECT_EQ(descriptor, QStringLiteral("antes"));
      EXPECT_EQ(inicio, antes);
      EXPECT_EQ(fin, antes);
    }
  }
}

// No window in express mode, in an unattended run, over a column that is
// not a column name (an empty one too, where a period of days is asked), or
// without a database; the user asking is told why nothing opens.
TEST_F(ServicioIntervalos, SinVentanaDondeNoSePuedePreguntar) {
  struct Caso {
    const char* nombre;
    bool expreso, desatendido;
    const char* campo;
    bool mensual;
    bool conBase;
    const char* dicho;  // what the message names; none when nothing is said
  } casos[] = {
      {"expreso", true, false, "F", false, true, nullptr},
      {"desatendido", false, true, "F", false, true, nullptr},
      {"campo", false, false, "F) OR (1=1", false, true, "F) OR (1=1"},
      {"campo de un mes", false, false, "F) OR (1=1", true, true, "F) OR (1=1"},
      {"sin campo", false, false, "", false, true, "no es una columna"},
      {"sin base", false, false, "F", false, false, "base de datos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    // An empty connector stands for having no database; the service must report that through a
    // message instead of opening a dialog.
    clsZelIntervalos i(c.conBase ? conector(esSQL_SQLite) : clsZelIntervalos::Conector(), [] { return kHoy; });
    i.ModoReporteExpreso(c.expreso);
    ServicioMensajes::establecerDesatendido(c.desatendido);
    AlAbrir abrir;
    // If a dialog did open by mistake, rejecting it lets the call return and the count fails,
    // instead of the test hanging.
    abrir.programar([](QDialog* d) { d->reject(); });
    QString condicion, descriptor;
    QDateTime inicio, fin;
    EXPECT_FALSE(i.form_qryIntervalo(QString::fromLatin1(c.campo), condicion, descriptor, QString(), 0, QString(),
                                     inicio, fin, c.mensual, false));
    // Runs the timer that is still pending, because no dialog loop has done so. It must fire while
    // abrir exists, and it finds no modal dialog.
    QApplication::processEvents();
    EXPECT_EQ(abrir.vistos, 0);
    EXPECT_TRUE(condicion.isEmpty());
    if (c.dicho) {
      EXPECT_EQ(mensajes.preguntas().size(), 1u);
      if (!mensajes.preguntas().empty()) {
        EXPECT_TRUE(mensajes.ultima().texto.contains(QString::fromLatin1(c.dicho)))
            << mensajes.ultima().texto.toStdString();
      }
    } else {
      EXPECT_TRUE(mensajes.preguntas().empty());
    }
    ServicioMensajes::establecerDesatendido(false);
  }
}

// A month asked for its dates alone (the VAT return asks so): no column,
// the month dialog, its first and last day and its name, and no condition.
TEST_F(ServicioIntervalos, UnMesSinColumnaDaSusFechasSinCondicion) {
  for (const auto sintaxis : {esSQL_SQLite, esSQL_MySQL}) {
    MensajesGuionados mensajes;
    clsZelIntervalos i(conector(sintaxis), [] { return kHoy; });
    AlAbrir abrir;
    QString titulo;
    abrir.programar([&](QDialog* d) {
      EXPECT_EQ(d->objectName(), QStringLiteral("frmQryIntervaloMes"));
      titulo = d->windowTitle();
      d->findChild<QPushButton*>(QStringLiteral("bAceptar"))->click();
    });
    // Starts with text so the check proves that an accepted call without a column clears the
    // condition rather than leaving it alone.
    QString condicion = QStringLiteral("antes"), descriptor;
    QDateTime inicio, fin;
    ASSERT_TRUE(i.form_qryIntervalo(QString(), condicion, descriptor, QString(), 0,
                                    QStringLiteral("Seleccionar periodo impositivo"), inicio, fin, true, true));
    EXPECT_EQ(abrir.vistos, 1);
    EXPECT_EQ(titulo, QStringLiteral("Seleccionar periodo impositivo"));
    EXPECT_TRUE(condicion.isEmpty());
    EXPECT_EQ(inicio.date(), QDate(2026, 3, 1));
    EXPECT_EQ(fin.date(), QDate(2026, 3, 31));
    EXPECT_EQ(descriptor, QStringLiteral("Marzo 2026"));
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

// Instances own nothing shared: one ending leaves the others working.
TEST_F(ServicioIntervalos, UnaInstanciaQueTerminaNoDejaSinServicioALasDemas) {
  auto primera = std::make_unique<clsZelIntervalos>(conector(esSQL_MySQL), [] { return kHoy; });
  auto segunda = std::make_unique<clsZelIntervalos>(conector(esSQL_MySQL), [] { return kHoy; });
  primera.reset();
  // The null first value adds no limit, so only the lower bound idItem>='A' is written.
  EXPECT_EQ(segunda->CadenaRestriccionItems(false, QVariantList{QVariant(), QStringLiteral("A")}),
            QStringLiteral(" (SELECT idItem FROM Items WHERE (idItem>='A')) "));
  AlAbrir abrir;
  abrir.programar([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("bAceptar"))->click(); });
  QString condicion, descriptor;
  QDateTime inicio, fin;
  EXPECT_TRUE(segunda->form_qryIntervalo(QStringLiteral("F"), condicion, descriptor, QString(), 0, QString(), inicio,
                                         fin, false, false));
  EXPECT_FALSE(condicion.isEmpty());
}

TEST_F(ServicioIntervalos, MiembrosDeOtrosDialogosDeclinanSinVentana) {
  clsZelIntervalos i(conector(esSQL_SQLite));
  QList<qint16> checks{7, 7, 7};
  QString condicion, descriptor;
  EXPECT_FALSE(i.form_qryCliente(QStringLiteral("C"), condicion, descriptor, checks));
  // The call declines but still resets its list: three sevens go in and two zeros come out.
  EXPECT_EQ(checks, (QList<qint16>{0, 0}));
  qint32 agrupar = 0, ordenar = 0;
  bool categoria = false, resumen = false;
  QString ambiente;
  EXPECT_FALSE(i.fQryListadoVentas(agrupar, ordenar, categoria, resumen, false, false, false, ambiente));
  EXPECT_TRUE(i.CadenaRestriccionItems(true, QVariantList{QVariant(), QStringLiteral("A")}).isEmpty());
}

// The program's door makes this service once it is installed.
TEST(FabricaDeIntervalos, InstaladaDaElServicioDeLosDialogos) {
  RegistrarDialogosReporte();
  const std::unique_ptr<IIntervalos> i = RegistroServicios::obtener<FabricaIntervalos>()->Crear();
  EXPECT_NE(dynamic_cast<clsZelIntervalos*>(i.get()), nullptr);
  // The registry is reached through static calls, so the factory is withdrawn to leave nothing
  // installed for later tests.
  RegistroServicios::Retirar<FabricaIntervalos>();
}

}  // namespace
