// The clinic as the program installs it (RegistroFichasClinica::Registrar):
// every button of the ribbon's clinic group, dispatched through the main
// window's command table, opens its window with its caption and nothing
// falls back to "not available"; the appointments calendar books, moves and
// cancels an appointment, and the reception sees it as its own; an
// appointment already a visit, or gone from another station, is refused
// with its reason.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "PruebaAtencion.h"
#include "ServiciosVentanasModulos.h"
#include "cinta/ReglasCinta.h"
#include "cinta/TablaCinta.h"
#include "clinica/AgendaCitas.h"
#include "clinica/ui/RegistroFichasClinica.h"
#include "clinica/ui/VentanasModulosClinica.h"
#include "clinica/ui/frmAgendaCitas.h"
#include "clinica/ui/frmAtencionEspecialista.h"
#include "clinica/ui/frmCita.h"
#include "comandos/TablaComandos.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "ordenes/IHistoriaPaciente.h"
#include "ordenes/IHistorialClinico.h"

namespace {

// Every window that comes up modally while `accion` runs: its object name
// and caption, each closed as soon as it is seen.
QStringList ventanasModales(const std::function<void()>& accion) {
  QStringList vistas;
  // A modal dialog blocks its caller in a nested event loop. The timer keeps firing inside that
  // loop, which is what allows the window to be noted and closed while accion has not yet
  // returned.
  QTimer t;
  t.setInterval(25);
  QObject::connect(&t, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    // Ticks that come before a window is up are ignored, so nothing is recorded until it can be
    // seen.
    if (!w || !w->isVisible()) return;
    vistas << w->objectName() + QLatin1Char('|') + w->windowTitle();
    // reject() ends a dialog as if the user had cancelled it, so accion continues down its cancel
    // path. Other widgets have no such result and are closed.
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else
      w->close();
  });
  t.start();
  accion();
  // Stopped before the list is returned, since the handler holds a reference to this local
  // variable. If accion opened no modal window, the list is empty, and the test without patients
  // relies on that.
  t.stop();
  return vistas;
}

// Adds the installed clinic to the queue's fixture: its window service and record forms are
// registered for the length of one test.
class ClinicaInstalada : public PruebaAtencion {
 protected:
  void SetUp() override {
    PruebaAtencion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // DEF's rights: the clinic's windows and the records they open.
    seguridad_.permisos = {26166, 26196, 26197, 26198, 26200, 26202, 26204, 26173, 26179};
    RegistroFichasClinica::Registrar();
  }
  void TearDown() override {
    // The form factory and the service registry outlive the fixture, so what Registrar added is
    // taken out here, before the base closes the database sessions.
    for (qint32 ficha : {81, 90, 92}) FabricaFichas::Quitar(ficha);
    RegistroServicios::Retirar<ServiciosVentanasModulos>();
    PruebaAtencion::TearDown();
  }
  QStringList textos() {
    QStringList r;
    for (const auto& p : mensajes_.preguntas()) r << p.texto;
    return r;
  }
  // The clinic group of a clinic's ribbon, as the main window builds it.
  static GrupoCinta grupoClinica() {
    // Grants all rights, so a button missing from the group cannot be blamed on a permission. The
    // group takes its title from the area's singular name, which is why the search below uses that
    // same text.
    EntornoCinta e;
    e.permiso = [](qint32) { return true; };
    e.area.grupoNombreSingular = QStringLiteral("Consultorio Dental");
    e.area.icono = 26166;
    e.area.iconoNombre = QStringLiteral("Ventas Consultorio");
    // The loop runs over a data member of the temporary result, and that keeps the whole result
    // alive until the loop ends. Through a getter returning a reference, the list could be
    // destroyed before the first pass.
    for (const PestanaCinta& p : ReglasCinta::construir(e).pestanas)
      for (const GrupoCinta& g : p.grupos)
        if (g.titulo == QStringLiteral("Consultorio Dental")) return g;
    // With no such group the caller gets one without buttons, and its check for each expected
    // command then fails.
    return {};
  }
};

TEST_P(ClinicaInstalada, CadaBotonDelGrupoClinicaAbreSuVentana) {
  // The patient the look-up would give, so that the patient's windows open.
  auto clinica = std::dynamic_pointer_cast<VentanasModulosClinica>(RegistroServicios::instalado<ServiciosVentanasModulos>());
  ASSERT_NE(clinica, nullptr);
  // Answers in place of the patient picker. A modal picker would be closed by ventanasModales as a
  // cancel, and the patient's window would never be reached.
  clinica->elegirPaciente = [](QString& c, QString& p, QWidget*) {
    c = QStringLiteral("CLI1");
    p = QStringLiteral("PAC1");
    return true;
  };
  // Pairs a command with the "object name|caption" its window must show. An entry that ends in '|'
  // fixes the name alone and is compared as a prefix.
  const std::pair<qint32, QString> esperados[] = {
      {26166, QStringLiteral("frmAtencion|Velmora - Atención al Cliente")},
      {26196, QStringLiteral("frmAtencionEspecialista|Velmora - Área de Atención")},
      {26198, QStringLiteral("frmAgendaCitas|Agenda de Citas")},
      {26200, QStringLiteral("frmHistorialClinico|Historial Clínico")},
      {26202, QStringLiteral("frmClientePacienteHistoria|Ficha PAC1")},
      {26204, QStringLiteral("frmOdontograma|")},
  };
  const GrupoCinta g = grupoClinica();
  QList<qint32> enLaCinta;
  for (const BotonCinta& b : g.botones) enLaCinta << b.comando;
  for (const auto& [comando, ventana] : esperados) {
    SCOPED_TRACE(comando);
    EXPECT_TRUE(enLaCinta.contains(comando));
    const TablaComandos::Fila* fila = TablaComandos::buscar(comando);
    ASSERT_NE(fila, nullptr);
    mensajes_.limpiar();
    QStringList vistas;
    // The command table sends a button one of two ways. A record form is built by the factory and
    // inspected without being shown; a clinic window is opened by the service and caught while
    // modal.
    if (fila->accion == TablaComandos::Accion::Ficha) {
      std::unique_ptr<FichaRegistro> f(FabricaFichas::CrearFormFicha(fila->ficha, 0));
      ASSERT_NE(f, nullptr);
      // Asks the security double, so the form's right must be among those SetUp granted.
      EXPECT_TRUE(f->PermisoOK());
      vistas << f->objectName() + QLatin1Char('|') + f->windowTitle();
    } else {
      ASSERT_EQ(fila->accion, TablaComandos::Accion::VentanaClinica);
      vistas = ventanasModales([&] { Servicio<ServiciosVentanasModulos>()->MostrarVentanaClinica(comando, nullptr); });
    }
    // Has to stop the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(vistas.isEmpty());
    // The chart's caption names the version shown: only its window is fixed.
    if (ventana.endsWith(u'|'))
      EXPECT_TRUE(vistas.front().startsWith(ventana)) << vistas.front().toStdString();
    else
      EXPECT_EQ(vistas.front(), ventana);
    // A window may open and still raise a message, so the texts collected for this command are
    // searched as well.
    for (const QString& t : textos()) {
      EXPECT_FALSE(t.contains(QStringLiteral("no está disponible"))) << t.toStdString();
      EXPECT_FALSE(t.contains(QStringLiteral("No se tiene acceso"))) << t.toStdString();
    }
  }
  // The other floors' requests reach the clinic's own windows.
  EXPECT_NE(std::dynamic_pointer_cast<IHistoriaPaciente>(RegistroServicios::instalado<IHistoriaPaciente>()), nullptr);
  EXPECT_NE(RegistroServicios::instalado<IHistorialClinico>(), nullptr);
}

TEST_P(ClinicaInstalada, LasVentanasDelPacienteDicenQueFaltaSinPacientes) {
  // Leaves the customers in place but no patient to choose, which the three commands below all
  // need.
  sql("DELETE FROM ClientesPacientes");
  for (qint32 comando : {26200, 26202, 26204}) {
    // Cleared per command, so that the comparison below proves exactly one message for this
    // command and not a leftover of the previous one.
    mensajes_.limpiar();
    const QStringList vistas =
        ventanasModales([&] { Servicio<ServiciosVentanasModulos>()->MostrarVentanaClinica(comando, nullptr); });
    EXPECT_TRUE(vistas.isEmpty()) << comando;
    EXPECT_EQ(textos(), QStringList{VentanasModulosClinica::TextoSinPacientes()}) << comando;
  }
}

TEST_P(ClinicaInstalada, RegistrarDosVecesNoApilaLaClinica) {
  // Compares the service instance before and after. TearDown retires the service once, so a second
  // one stacked on top could leave the first behind for later tests.
  const auto primera = RegistroServicios::instalado<ServiciosVentanasModulos>();
  RegistroFichasClinica::Registrar();
  EXPECT_EQ(RegistroServicios::instalado<ServiciosVentanasModulos>(), primera);
}

// ---------------------------------------------------------------- agenda

class AgendaClinica : public ClinicaInstalada {
 protected:
  // A fixed clock keeps the expected times stable: at 9:40 the new appointment dialog proposes
  // 10:00. Being the last day of the year, it also makes a later date cross into 2027.
  const QDateTime ahora_{QDate(2026, 12, 31), QTime(9, 40)};
  std::unique_ptr<frmAgendaCitas> agenda() {
    auto f = std::make_unique<frmAgendaCitas>(db_, entorno_atencion_);
    // The form calls back into the fixture for the time, so it must not outlive the test; the
    // unique_ptr local to each test sees to that.
    f->ahora = [this] { return ahora_; };
    f->Calendario()->setSelectedDate(ahora_.date());
    return f;
  }
  // Gives one text per appointment in column order: start, end, patient, customer, activity, staff
  // member and state.
  static QStringList lista(frmAgendaCitas& f) {
    QStringList r;
    for (int i = 0; i < f.lvCitas()->topLevelItemCount(); ++i) {
      QStringList c;
      for (int k = 0; k < f.lvCitas()->columnCount(); ++k) c << f.lvCitas()->topLevelItem(i)->text(k);
      r << c.join(u'|');
    }
    return r;
  }
  // The row must exist, as topLevelItem() returns null otherwise. The current item and the
  // selection are separate notions in Qt, so both are set.
  static void seleccionar(frmAgendaCitas& f, int fila) {
    f.lvCitas()->setCurrentItem(f.lvCitas()->topLevelItem(fila));
    f.lvCitas()->topLevelItem(fila)->setSelected(true);
  }
  // Shared with the form, so the test can read from pedidos what the form asked of it.
  std::shared_ptr<EntornoGuionado> entorno_atencion_ = std::make_shared<EntornoGuionado>();
};

TEST_P(AgendaClinica, UnaCitaSeAgendaSeMueveYSeCancelaDesdeElCalendario) {
  auto f = agenda();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Agenda de Citas"));
  EXPECT_EQ(f->lblCitas()->text(), QStringLiteral("Citas del 31/12/2026 (0):"));

  // New: the patient from the program's look-up, 10:00 for 45 minutes with DR1.
  f->mostrarCita = [](frmCita& c) {
    // This function takes the place of showing the dialog: it works the widgets directly and
    // reports whether saving accepted it, so no event loop is needed.
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Nueva Cita"));
    EXPECT_EQ(c.dtHora()->time(), QTime(10, 0));
    QTest::mouseClick(c.bElegirPaciente(), Qt::LeftButton);
    EXPECT_EQ(c.lblPaciente()->text(), QStringLiteral("PAC1  (Cliente CLI1)"));
    c.txtDuracion()->setValue(45);
    // findData() gives -1 for a code the list lacks, which would leave the box empty and show up
    // in the row compared later.
    c.cmbActividad()->setCurrentIndex(c.cmbActividad()->findData(QStringLiteral("CONS")));
    c.cmbEspecialista()->setCurrentIndex(c.cmbEspecialista()->findData(QStringLiteral("DR1")));
    c.txtNotas()->setText(QStringLiteral("Control"));
    QTest::mouseClick(c.bGuardar(), Qt::LeftButton);
    return c.result() == QDialog::Accepted;
  };
  QTest::mouseClick(f->bNueva(), Qt::LeftButton);
  // Proves that the look-up ran once and in its touch variant, and that booking asked for nothing
  // else.
  EXPECT_EQ(entorno_atencion_->pedidos, QStringList{QStringLiteral("cliente touch")});
  // 10:00 plus the 45 minutes entered gives the end at 10:45, and the activity appears by its
  // description, not its code.
  EXPECT_EQ(lista(*f), QStringList{QStringLiteral("10:00 AM|10:45 AM|PAC1|CLI1|Consulta|DR1|Agendada")});
  EXPECT_EQ(filas(QStringLiteral("SELECT idCompania, idSedeCompania, idCliente, idPaciente, NombrePrimeraVez, "
                                 "idActividad, Servidor, Notas, CitaReprogramada FROM tlvCitas")),
            QStringList{QStringLiteral("DEF|PRINCIPAL|CLI1|PAC1|NULL|CONS|DR1|Control|0")});

  // The reception's "Cita para Hoy" finds it among today's.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM tlvCitas WHERE idCompania = 'DEF' AND FechaInicio >= "
                                 "'2026-12-31' AND FechaInicio < '2027-01-01'"))
                .toInt(),
            1);

  // Moved to the next day at 08:30: the calendar follows it, the first
  // schedule stays.
  seleccionar(*f, 0);
  f->mostrarCita = [](frmCita& c) {
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Mover Cita"));
    // A move changes the time and not the person, so the patient button is locked; the length of
    // 45 minutes comes from the stored appointment.
    EXPECT_FALSE(c.bElegirPaciente()->isEnabled());
    EXPECT_EQ(c.txtDuracion()->value(), 45);
    c.dtFecha()->setDate(QDate(2027, 1, 4));
    c.dtHora()->setTime(QTime(8, 30));
    QTest::mouseClick(c.bGuardar(), Qt::LeftButton);
    return c.result() == QDialog::Accepted;
  };
  QTest::mouseClick(f->bMover(), Qt::LeftButton);
  EXPECT_EQ(f->Calendario()->selectedDate(), QDate(2027, 1, 4));
  // The length is kept: 08:30 plus 45 minutes ends at 09:15. The row is listed under the new day
  // because the calendar moved along with it.
  EXPECT_EQ(lista(*f), QStringList{QStringLiteral("08:30 AM|09:15 AM|PAC1|CLI1|Consulta|DR1|Reprogramada")});
  const QStringList fechas = filas(QStringLiteral("SELECT FechaInicio, FechaFin, FechaOriginalInicio FROM tlvCitas"));
  ASSERT_EQ(fechas.size(), 1);
  // Date and time are looked for separately, because the text of a timestamp may differ between
  // database drivers.
  EXPECT_TRUE(fechas[0].startsWith(QStringLiteral("2027-01-04"))) << fechas[0].toStdString();
  EXPECT_TRUE(fechas[0].contains(QStringLiteral("08:30"))) << fechas[0].toStdString();
  EXPECT_TRUE(fechas[0].contains(QStringLiteral("2026-12-31"))) << fechas[0].toStdString();

  // Cancelled after the question: it leaves the book.
  seleccionar(*f, 0);
  mensajes_.limpiar();
  // The answer has to be queued before the click, since the question is asked and answered while
  // the click is being handled.
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bCancelarCita(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea cancelar la cita de PAC1 del 04/01/2027 a las 08:30 AM?"));
  EXPECT_TRUE(lista(*f).isEmpty());
  // Cancelling removes the row itself; it does not just mark it.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM tlvCitas")).toInt(), 0);
}

TEST_P(AgendaClinica, UnaCitaIncompletaDiceLoQueFaltaYNoSeGuarda) {
  auto f = agenda();
  mensajes_.limpiar();
  f->mostrarCita = [](frmCita& c) {
    // Nobody chosen: the dialog stays and says what is missing.
    QTest::mouseClick(c.bGuardar(), Qt::LeftButton);
    // A refused save never calls accept(), so the result is not Accepted and the same dialog can
    // be filled in and saved again.
    EXPECT_NE(c.result(), QDialog::Accepted);
    c.chkPrimeraVez()->setChecked(true);
    // The surrounding spaces are deliberate: the stored name is expected as "Ana Pérez", trimmed.
    c.txtNombrePrimeraVez()->setText(QStringLiteral("  Ana Pérez "));
    QTest::mouseClick(c.bGuardar(), Qt::LeftButton);
    return c.result() == QDialog::Accepted;
  };
  QTest::mouseClick(f->bNueva(), Qt::LeftButton);
  // The single message belongs to the first attempt; the second one, with a name, saves without a
  // word.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Debe indicar el cliente y el paciente")));
  // With no duration entered the appointment lasts 30 minutes, 10:00 to 10:30. The name stands in
  // the patient column, and customer, activity and staff member stay empty.
  EXPECT_EQ(lista(*f), QStringList{QStringLiteral("10:00 AM|10:30 AM|Ana Pérez (Primera Vez)||||Agendada")});
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, idPaciente, NombrePrimeraVez FROM tlvCitas")),
            QStringList{QStringLiteral("NULL|NULL|Ana Pérez")});
  // Neither move nor cancel without a row chosen.
  f->lvCitas()->clearSelection();
  // Clearing the selection does not clear the current item, so both are needed to have no row
  // chosen.
  f->lvCitas()->setCurrentItem(nullptr);
  mensajes_.limpiar();
  QTest::mouseClick(f->bCancelarCita(), Qt::LeftButton);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Favor seleccione primero una cita de la lista")});
}

TEST_P(AgendaClinica, ValidacionDeUnaCita) {
  const QDateTime diez(QDate(2026, 12, 31), QTime(10, 0));
  struct Caso {
    const char* nombre;
    QString cliente, paciente, primeraVez;
    QDateTime inicio, fin;
    const char* razon;  // empty: it can be booked
  };
  // Midnight marks the limit of a day: from 10:00 on the 31st, an end at 00:00 on 1 January is
  // accepted, while 10:00 on 1 January is refused. An end equal to the start is refused too, and a
  // name made of one space counts as nobody.
  const Caso casos[] = {
      {"paciente", "CLI1", "PAC1", "", diez, diez.addSecs(1800), ""},
      {"primera vez", "", "", "Ana", diez, diez.addSecs(1800), ""},
      {"hasta la medianoche", "CLI1", "PAC1", "", diez, QDateTime(QDate(2027, 1, 1), QTime(0, 0)), ""},
      {"nadie", "", "", " ", diez, diez.addSecs(1800), "Debe indicar el cliente"},
      {"cliente sin paciente", "CLI1", "", "", diez, diez.addSecs(1800), "Debe indicar el cliente"},
      {"sin hora", "CLI1", "PAC1", "", QDateTime(), diez, "Debe indicar la fecha"},
      {"fin antes del inicio", "CLI1", "PAC1", "", diez, diez, "La hora de fin"},
      {"dos días", "CLI1", "PAC1", "", diez, diez.addDays(1), "La cita debe terminar el mismo día"},
  };
  for (const Caso& k : casos) {
    CitaAgenda c;
    c.idCliente = k.cliente;
    c.idPaciente = k.paciente;
    c.NombrePrimeraVez = k.primeraVez;
    c.Inicio = k.inicio;
    c.Fin = k.fin;
    // Needs no database: it returns the reason for a refusal, or an empty text if the appointment
    // can be booked.
    const QString r = AgendaCitas::Validar(c);
    if (!*k.razon)
      EXPECT_TRUE(r.isEmpty()) << k.nombre << ": " << r.toStdString();
    else
      EXPECT_TRUE(r.startsWith(QString::fromUtf8(k.razon))) << k.nombre << ": " << r.toStdString();
  }
}

TEST_P(AgendaClinica, UnaCitaYaEnRecepcionOFiniquitadaNoSeMueveNiSeCancela) {
  AgendaCitas a(db_, QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"));
  // Books half an hour for the first patient at the given time and returns the id that Crear
  // stored in the appointment.
  auto nueva = [&](const QTime& h) {
    CitaAgenda c;
    c.idCliente = QStringLiteral("CLI1");
    c.idPaciente = QStringLiteral("PAC1");
    c.Inicio = QDateTime(ahora_.date(), h);
    c.Fin = c.Inicio.addSecs(1800);
    QString razon;
    EXPECT_TRUE(a.Crear(c, ahora_, razon)) << razon.toStdString();
    EXPECT_GT(c.idCita, 0);
    return c.idCita;
  };
  const qint32 enRecepcion = nueva(QTime(10, 0));
  const qint32 finiquitada = nueva(QTime(11, 0));
  const qint32 libre = nueva(QTime(12, 0));
  // A visit that refers to the appointment is what makes it count as registered at the reception;
  // the appointment's own row is not changed.
  atencion(QStringLiteral("idCompania, idCita"), QStringLiteral("'DEF', %1").arg(enRecepcion));
  sql(QStringLiteral("UPDATE tlvCitas SET CitaFiniquitada = 1 WHERE idCita = %1").arg(finiquitada));
  const QDateTime luego(ahora_.date(), QTime(16, 0));
  QString razon;
  // The order matters: razon keeps the text of the last refusal, so after the loop it speaks of
  // the finished appointment. The one at the reception is therefore tried again further down to
  // get its own reason.
  for (qint32 id : {enRecepcion, finiquitada}) {
    EXPECT_FALSE(a.Mover(id, luego, luego.addSecs(600), razon)) << id;
    EXPECT_FALSE(razon.isEmpty());
    EXPECT_FALSE(a.Cancelar(id, razon)) << id;
  }
  EXPECT_TRUE(razon.startsWith(QStringLiteral("Esta cita ya fue finiquitada"))) << razon.toStdString();
  a.Cancelar(enRecepcion, razon);
  EXPECT_TRUE(razon.startsWith(QStringLiteral("Esta cita ya fue registrada en la recepción"))) << razon.toStdString();
  // All three are still there and none is marked as moved, so the refusals wrote nothing.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM tlvCitas WHERE CitaReprogramada = 0")).toInt(), 3);

  // Another company's book does not reach it.
  AgendaCitas otra(db_, QStringLiteral("OTRA"), QString());
  // This appointment is free and could be cancelled by its own company, so the company alone
  // accounts for the refusal.
  EXPECT_FALSE(otra.Cancelar(libre, razon));
  std::vector<CitaAgenda> dia;
  ASSERT_TRUE(otra.Leer(ahora_.date(), dia));
  EXPECT_TRUE(dia.empty());

  // Cancelled from a second station while this one moves it.
  AgendaCitas segunda(otra_, QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"));
  // Must succeed for the move below to meet a missing appointment; otherwise that check would
  // prove nothing.
  ASSERT_TRUE(segunda.Cancelar(libre, razon)) << razon.toStdString();
  EXPECT_FALSE(a.Mover(libre, luego, luego.addSecs(600), razon));
  EXPECT_EQ(razon, QStringLiteral("La cita ya no existe: pudo haber sido cancelada desde otra estación."));
  ASSERT_TRUE(a.Leer(ahora_.date(), dia));
  // The size is asserted before indexing. The remaining two come in order of start: 10:00 at the
  // reception, then 11:00 finished.
  ASSERT_EQ(dia.size(), 2u);
  EXPECT_TRUE(dia[0].EnRecepcion);
  EXPECT_TRUE(dia[1].Finiquitada);
}

VELMORA_EN_CADA_MOTOR(ClinicaInstalada);
// Inheriting from ClinicaInstalada does not bring its instantiation along, so this suite needs its
// own.
VELMORA_EN_CADA_MOTOR(AgendaClinica);

}  // namespace
