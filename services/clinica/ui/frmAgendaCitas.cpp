/*
 * Shows one day's appointments beside a calendar and lets the user book, move or cancel them. The
 * calendar's selected date is the only record of the day on show: CargarCitas reads that day
 * through AgendaCitas and rebuilds the rows. The actions work on an appointment number taken from
 * the selected row, load it again, ask through a dialog, let AgendaCitas make the change and then
 * refill the list. When code moves the calendar itself, its signals are blocked and CargarCitas is
 * called explicitly, so the day is read once.
 */
#include "clinica/ui/frmAgendaCitas.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clinica/AgendaCitas.h"
#include "clinica/EntornoAtencion.h"
#include "clinica/ui/frmCita.h"
#include "clsDB.h"
#include "entorno/RegionalVelmora.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The order must follow the Columna enum, since cells are written by those indexes. The widths in
// kAnchos, in pixels, pair with these titles by position.
const QStringList kColumnas = {QStringLiteral("Hora"),      QStringLiteral("Hasta"),        QStringLiteral("Paciente"),
                               QStringLiteral("Cliente"),   QStringLiteral("Actividad"),    QStringLiteral("Especialista"),
                               QStringLiteral("Estado")};
const QList<int> kAnchos = {75, 75, 200, 90, 130, 95, 95};

// Twelve-hour clock, so 14:30 shows as 02:30 PM; an invalid time gives an empty cell.
QString hora(const QDateTime& t) { return t.isValid() ? t.time().toString(QStringLiteral("hh:mm AP")) : QString(); }

// The flags can be set together, and the first match wins: an appointment both rescheduled and at
// reception shows as "En recepción".
QString estado(const CitaAgenda& c) {
  if (c.Finiquitada) return QStringLiteral("Finiquitada");
  if (c.EnRecepcion) return QStringLiteral("En recepción");
  if (c.Reprogramada) return QStringLiteral("Reprogramada");
  return QStringLiteral("Agendada");
}

}  // namespace

frmAgendaCitas::frmAgendaCitas(clsDB& db, std::shared_ptr<EntornoAtencion> entorno, QWidget* parent,
                               const QString* compania, const QString* sede)
    : QDialog(parent), db_(db), entorno_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmAgendaCitas"));
  setModal(true);
  setWindowTitle(QStringLiteral("Agenda de Citas"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  const auto seguridad = Servicio<ServiciosSeguridad>();
  // A null pointer means the session's value. An empty string that is passed in is used as it
  // stands and does not fall back.
  agenda_ = std::make_unique<AgendaCitas>(db_, compania ? *compania : seguridad->CodigoCompania(),
                                          sede ? *sede : seguridad->SedeCompania());
  // Must be set before the end of the constructor, which calls it to choose the first day.
  ahora = [] { return Servicio<ServiciosSeguridad>()->FechaHoraServidor(false); };

  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Calendario")), 0, 0);
  calendario_ = new QCalendarWidget;
  calendario_->setObjectName(QStringLiteral("Calendario"));
  calendario_->setGridVisible(true);
  calendario_->setLocale(RegionalVelmora::locale());
  calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  g->addWidget(calendario_, 1, 0, Qt::AlignTop);
  rotulo_ = new QLabel(QStringLiteral("Citas del día:"));
  rotulo_->setObjectName(QStringLiteral("lblCitas"));
  g->addWidget(rotulo_, 0, 1);
  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvCitas"));
  lista_->setRootIsDecorated(false);
  lista_->setAllColumnsShowFocus(true);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setHeaderLabels(kColumnas);
  for (int i = 0; i < kAnchos.size(); ++i) lista_->setColumnWidth(i, kAnchos[i]);
  lista_->setMinimumSize(760, 320);
  g->addWidget(lista_, 1, 1);
  auto* botones = new QHBoxLayout;
  auto boton = [&](const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nombre));
    // Without this, Enter in the dialog could press one of these buttons, as QDialog makes push
    // buttons auto-default.
    b->setAutoDefault(false);
    botones->addWidget(b);
    return b;
  };
  nueva_ = boton(QStringLiteral("&Nueva Cita"), "bNueva");
  mover_ = boton(QStringLiteral("&Mover Cita"), "bMover");
  cancelar_ = boton(QStringLiteral("C&ancelar Cita"), "bCancelarCita");
  botones->addStretch();
  cerrar_ = boton(QStringLiteral("&Cerrar"), "bCerrar");
  g->addLayout(botones, 2, 0, 1, 2);
  g->setColumnStretch(1, 1);
  g->setRowStretch(1, 1);

  connect(nueva_, &QPushButton::clicked, this, &frmAgendaCitas::NuevaCita);
  connect(mover_, &QPushButton::clicked, this, &frmAgendaCitas::MoverCita);
  connect(cancelar_, &QPushButton::clicked, this, &frmAgendaCitas::CancelarCita);
  connect(cerrar_, &QPushButton::clicked, this, &QDialog::accept);
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { MoverCita(); });
  connect(calendario_, &QCalendarWidget::selectionChanged, this, [this] { CargarCitas(); });

  // selectionChanged is already connected, so an unblocked change would load the list here and
  // again below. The explicit load is needed anyway: setting the date the calendar already has
  // emits nothing.
  const QSignalBlocker sin(calendario_);
  calendario_->setSelectedDate(ahora().date());
  CargarCitas();
}

// Defined here because the header only forward-declares AgendaCitas, and unique_ptr needs the
// complete type to destroy it.
frmAgendaCitas::~frmAgendaCitas() = default;

void frmAgendaCitas::avisar(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, QStringLiteral("Agenda de Citas"));
}

bool frmAgendaCitas::confirmar(const QString& texto) {
  // The second button, No, is the default, so a hasty Enter does not confirm.
  return ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question | vb::DefaultButton2,
                                  QStringLiteral("Agenda de Citas")) == vb::Yes;
}

// Both booking and moving pass here. The dialog gets its patient search from entorno_, and with no
// environment that search answers false. The hook must be set before the dialog is shown.
bool frmAgendaCitas::mostrar(frmCita& f) {
  f.elegirPaciente = [this](QString& c, QString& p, QWidget* dueno) {
    return entorno_ && entorno_->ValidarClientePaciente(c, p, true, dueno);
  };
  if (mostrarCita) return mostrarCita(f);
  return f.exec() == QDialog::Accepted;
}

void frmAgendaCitas::CargarCitas() {
  lista_->clear();
  // After a failed read the list stays empty, so the rows of the previous day are not shown under
  // the new date.
  if (!agenda_->Leer(calendario_->selectedDate(), citas_)) citas_.clear();
  for (const CitaAgenda& c : citas_) {
    auto* it = new QTreeWidgetItem(lista_);
    // The appointment number travels in the first column's data; CitaSeleccionada and NuevaCita
    // find rows by it.
    it->setData(cHora, kRolCita, c.idCita);
    it->setText(cHora, hora(c.Inicio));
    it->setText(cFin, hora(c.Fin));
    it->setText(cPaciente, c.PrimeraVez() ? c.NombrePrimeraVez + QStringLiteral(" (Primera Vez)") : c.idPaciente);
    it->setText(cCliente, c.idCliente);
    it->setText(cActividad, c.Actividad.isEmpty() ? c.idActividad : c.Actividad);
    it->setText(cEspecialista, c.Servidor);
    it->setText(cEstado, estado(c));
  }
  rotulo_->setText(QStringLiteral("Citas del %1 (%2):")
                       .arg(calendario_->selectedDate().toString(QStringLiteral("dd/MM/yyyy")))
                       .arg(citas_.size()));
}

qint32 frmAgendaCitas::CitaSeleccionada() const {
  const QTreeWidgetItem* it = lista_->currentItem();
  // The current row can be one that is not selected, so the selection decides; only then is the
  // first selected row taken.
  if (!it || !it->isSelected()) {
    const auto sel = lista_->selectedItems();
    it = sel.isEmpty() ? nullptr : sel.front();
  }
  return it ? it->data(cHora, kRolCita).toInt() : 0;
}

// The server time is read once, before the dialog opens; the same value sets the proposed hour and
// is later handed to Crear.
void frmAgendaCitas::NuevaCita() {
  CitaAgenda c;
  const QDateTime t = ahora();
  // The chosen day, at the next full hour of today or at 08:00 of another day.
  const QDate dia = calendario_->selectedDate();
  // At 10:20 today this proposes 11:00. From 23:00 on, the cap keeps the hour at 23, because 24
  // would make an invalid QTime; any other day starts at 08:00.
  const QTime h = dia == t.date() ? QTime(qMin(t.time().hour() + 1, 23), 0) : QTime(8, 0);
  c.Inicio = QDateTime(dia, h);
  c.Fin = c.Inicio.addSecs(frmCita::kDuracionPredeterminada * 60);
  frmCita f(db_, frmCita::Modo::Nueva, c, this);
  if (!mostrar(f)) return;
  CitaAgenda nueva = f.Cita();
  QString razon;
  // A refusal leaves the calendar and the list as they were and shows the reason that Crear filled
  // in.
  if (!agenda_->Crear(nueva, t, razon)) {
    avisar(razon);
    return;
  }
  // The user may have changed the date in the dialog, so the calendar follows the appointment to
  // its day.
  if (calendario_->selectedDate() != nueva.Inicio.date()) {
    const QSignalBlocker sin(calendario_);
    calendario_->setSelectedDate(nueva.Inicio.date());
  }
  CargarCitas();
  // CargarCitas has just replaced the rows, so the new one has to be looked up again by its
  // number.
  for (int i = 0; i < lista_->topLevelItemCount(); ++i)
    if (lista_->topLevelItem(i)->data(cHora, kRolCita).toInt() == nueva.idCita)
      lista_->setCurrentItem(lista_->topLevelItem(i));
}

void frmAgendaCitas::MoverCita() {
  const qint32 id = CitaSeleccionada();
  if (id <= 0) {
    avisar(QStringLiteral("Favor seleccione primero una cita de la lista"));
    return;
  }
  CitaAgenda c;
  // The row may be out of date, so the appointment is read again. If it is gone, the list is
  // refilled to drop the row.
  if (!agenda_->Cargar(id, c)) {
    avisar(QStringLiteral("La cita ya no existe: pudo haber sido cancelada desde otra estación."));
    CargarCitas();
    return;
  }
  // Blocked appointments are turned away before the dialog opens, using the state just read.
  const QString bloqueo = AgendaCitas::RazonBloqueada(c);
  if (!bloqueo.isEmpty()) {
    avisar(bloqueo);
    return;
  }
  frmCita f(db_, frmCita::Modo::Mover, c, this);
  if (!mostrar(f)) return;
  const CitaAgenda movida = f.Cita();
  QString razon;
  // Only the start and end are taken from the dialog; other changes to the copy are not sent. A
  // refusal refills the list, as the cause may be a change made elsewhere.
  if (!agenda_->Mover(id, movida.Inicio, movida.Fin, razon)) {
    avisar(razon);
    CargarCitas();
    return;
  }
  {
    // The list is filled by the call after this block, which also covers a move within the same
    // day, when the calendar would emit nothing.
    const QSignalBlocker sin(calendario_);
    calendario_->setSelectedDate(movida.Inicio.date());
  }
  CargarCitas();
}

void frmAgendaCitas::CancelarCita() {
  const qint32 id = CitaSeleccionada();
  if (id <= 0) {
    avisar(QStringLiteral("Favor seleccione primero una cita de la lista"));
    return;
  }
  CitaAgenda c;
  // An appointment that is already gone needs no cancelling: the list is refilled with no message.
  if (!agenda_->Cargar(id, c)) {
    CargarCitas();
    return;
  }
  const QString bloqueo = AgendaCitas::RazonBloqueada(c);
  if (!bloqueo.isEmpty()) {
    avisar(bloqueo);
    return;
  }
  // Must match how the list names the patient: the typed name for a first visit, the patient key
  // otherwise.
  const QString quien = c.PrimeraVez() ? c.NombrePrimeraVez : c.idPaciente;
  if (!confirmar(QStringLiteral("¿Seguro desea cancelar la cita de ") + quien + QStringLiteral(" del ") +
                 c.Inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a las ") + hora(c.Inicio) +
                 QStringLiteral("?")))
    return;
  QString razon;
  // The list is refilled whether or not the cancellation went through.
  if (!agenda_->Cancelar(id, razon)) avisar(razon);
  CargarCitas();
}
