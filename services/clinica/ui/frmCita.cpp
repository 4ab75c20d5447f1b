/*
 * Gathers one appointment in a modal dialog, either to book it or to move it to another time. The
 * constructor copies the given appointment into cita_ and fills the controls from it. Cita() lays
 * the controls over that copy, taking just the time when moving, and Guardar closes the dialog
 * once AgendaCitas finds nothing wrong with the result. The dialog reads its two lookup lists from
 * the database but saves nothing, so whoever opens it must take the appointment from Cita().
 */
#include "clinica/ui/frmCita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "atenciones/AtencionesClientes.h"
#include "clinica/AgendaCitas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// Title for message boxes, with a fixed name when the application has set none.
QString producto() {
  const QString p = QCoreApplication::applicationName();
  return p.isEmpty() ? QStringLiteral("Velmora") : p;
}
}  // namespace

// db is kept as a reference and must outlive the dialog. elegirPaciente starts empty, and until
// the owner sets it the choose button does nothing.
frmCita::frmCita(clsDB& db, Modo modo, const CitaAgenda& cita, QWidget* parent)
    : QDialog(parent), db_(db), modo_(modo), cita_(cita) {
  setObjectName(QStringLiteral("frmCita"));
  setModal(true);
  setWindowTitle(modo == Modo::Nueva ? QStringLiteral("Nueva Cita") : QStringLiteral("Mover Cita"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);

  auto* raiz = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  auto* filaPaciente = new QHBoxLayout;
  paciente_ = new QLabel;
  paciente_->setObjectName(QStringLiteral("lblPaciente"));
  paciente_->setMinimumWidth(280);
  paciente_->setFrameShape(QFrame::StyledPanel);
  elegir_ = new QPushButton(QStringLiteral("&Elegir..."));
  elegir_->setObjectName(QStringLiteral("bElegirPaciente"));
  elegir_->setAutoDefault(false);
  filaPaciente->addWidget(paciente_, 1);
  filaPaciente->addWidget(elegir_);
  f->addRow(QStringLiteral("Paciente:"), filaPaciente);
  primeraVez_ = new QCheckBox(QStringLiteral("Viene por &primera vez"));
  primeraVez_->setObjectName(QStringLiteral("chkPrimeraVez"));
  f->addRow(QString(), primeraVez_);
  nombre_ = new QLineEdit;
  nombre_->setObjectName(QStringLiteral("txtNombrePrimeraVez"));
  nombre_->setMaxLength(100);
  f->addRow(QStringLiteral("&Nombre:"), nombre_);
  fecha_ = new QDateEdit;
  fecha_->setObjectName(QStringLiteral("dtFecha"));
  fecha_->setCalendarPopup(true);
  fecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  f->addRow(QStringLiteral("&Fecha:"), fecha_);
  hora_ = new QTimeEdit;
  hora_->setObjectName(QStringLiteral("dtHora"));
  hora_->setDisplayFormat(QStringLiteral("hh:mm AP"));
  f->addRow(QStringLiteral("&Hora:"), hora_);
  duracion_ = new QSpinBox;
  duracion_->setObjectName(QStringLiteral("txtDuracion"));
  // The spin box clamps values to this range, so a loaded appointment of 2 minutes is shown as 5.
  duracion_->setRange(5, 600);
  duracion_->setSingleStep(15);
  duracion_->setSuffix(QStringLiteral(" min"));
  f->addRow(QStringLiteral("&Duración:"), duracion_);
  actividad_ = new QComboBox;
  actividad_->setObjectName(QStringLiteral("cmbActividad"));
  f->addRow(QStringLiteral("&Actividad:"), actividad_);
  especialista_ = new QComboBox;
  especialista_->setObjectName(QStringLiteral("cmbEspecialista"));
  f->addRow(QStringLiteral("E&specialista:"), especialista_);
  notas_ = new QLineEdit;
  notas_->setObjectName(QStringLiteral("txtNotas"));
  notas_->setMaxLength(255);
  f->addRow(QStringLiteral("No&tas:"), notas_);
  raiz->addLayout(f);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  guardar_ = new QPushButton(QStringLiteral("&Guardar"));
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  guardar_->setDefault(true);
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setAutoDefault(false);
  botones->addWidget(guardar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);

  llenar(actividad_, QStringLiteral("SELECT idActividad, Descripcion FROM tlvActividades ORDER BY MRU DESC, Descripcion"),
         QStringLiteral("(Ninguna)"), cita_.idActividad);
  llenar(especialista_, AtencionesClientes::SQLPersonalAtencion(db_) + QStringLiteral(" ORDER BY Nombre"),
         QStringLiteral("(Sin asignar)"), cita_.Servidor);
  fecha_->setDate(cita_.Inicio.date());
  hora_->setTime(cita_.Inicio.time());
  // From 09:00 to 09:45 is 2700 seconds, so 45 minutes. An invalid time, an end before the start
  // or a gap under one minute gives 0 or less, and the default of 30 is used.
  const qint64 minutos = cita_.Inicio.isValid() && cita_.Fin.isValid() ? cita_.Inicio.secsTo(cita_.Fin) / 60 : 0;
  duracion_->setValue(minutos > 0 ? static_cast<int>(minutos) : kDuracionPredeterminada);
  // Ticked from the data only when moving; a new appointment starts unticked even if it brings a
  // visitor's name.
  primeraVez_->setChecked(modo_ == Modo::Mover && cita_.PrimeraVez());
  nombre_->setText(cita_.NombrePrimeraVez);
  notas_->setText(cita_.Notas);
  // Called directly because the tick box isn't connected yet, so setting it above updated nothing.
  mostrarPaciente();
  // When moving, the date, the hour and the duration are the controls left open, which matches
  // what Cita() takes from the dialog in that mode.
  if (modo_ == Modo::Mover)
    for (QWidget* w : std::initializer_list<QWidget*>{elegir_, primeraVez_, nombre_, actividad_, especialista_, notas_})
      w->setEnabled(false);

  connect(elegir_, &QPushButton::clicked, this, &frmCita::ElegirPaciente);
  connect(primeraVez_, &QCheckBox::toggled, this, [this] { mostrarPaciente(); });
  connect(guardar_, &QPushButton::clicked, this, &frmCita::Guardar);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills a combo from a query whose first column is the code and second the text. The leading entry
// has empty data and means no choice; if the query fails it is the sole entry and no error is
// shown.
void frmCita::llenar(QComboBox* combo, const QString& sql, const QString& ninguno, const QString& actual) {
  combo->addItem(ninguno, QString());
  clsRecordset rs;
  if (db_.AbrirRs(rs, sql, {.avisarError = false}))
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString codigo = rs.Valor(0).toString().trimmed();
      const QString texto = rs.Valor(1).toString().trimmed();
      // Code 12 with text Control reads "12 - Control"; without a text the code stands alone. The
      // item's data holds the bare code in both cases.
      combo->addItem(texto.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + texto, codigo);
    }
  // Trimmed like the codes above, or padded values wouldn't match. A code that isn't in the list
  // falls back to the empty entry.
  const int i = combo->findData(actual.trimmed());
  combo->setCurrentIndex(i < 0 ? 0 : i);
}

// Keeps the two ways of naming the visitor exclusive: the tick opens the name box and closes the
// patient choice. Both stay closed when moving.
void frmCita::mostrarPaciente() {
  const bool primera = primeraVez_->isChecked();
  nombre_->setEnabled(primera && modo_ == Modo::Nueva);
  elegir_->setEnabled(!primera && modo_ == Modo::Nueva);
  if (primera)
    paciente_->setText(QStringLiteral("(Primera vez)"));
  else if (cita_.idCliente.isEmpty() || cita_.idPaciente.isEmpty())
    paciente_->setText(QStringLiteral("(Sin elegir)"));
  else
    paciente_->setText(cita_.idPaciente + QStringLiteral("  (Cliente ") + cita_.idCliente + u')');
}

void frmCita::ElegirPaciente() {
  // Works on copies, so a cancelled or incomplete choice leaves the patient in cita_ untouched.
  QString cliente = cita_.idCliente, paciente = cita_.idPaciente;
  if (!elegirPaciente || !elegirPaciente(cliente, paciente, this)) return;
  if (cliente.trimmed().isEmpty() || paciente.trimmed().isEmpty()) return;
  cita_.idCliente = cliente.trimmed();
  cita_.idPaciente = paciente.trimmed();
  primeraVez_->setChecked(false);
  // Unticking emits the signal only if the box was ticked, so the label has to be refreshed here
  // for the usual case.
  mostrarPaciente();
}

// Builds the result on a copy of cita_, so fields without a control keep the values they came
// with.
CitaAgenda frmCita::Cita() const {
  CitaAgenda c = cita_;
  if (modo_ == Modo::Nueva) {
    if (primeraVez_->isChecked()) {
      // A first-time visitor has a name and no keys, and a known patient the reverse. Clearing the
      // other side keeps an earlier choice from surviving a change of mind.
      c.idCliente.clear();
      c.idPaciente.clear();
      c.NombrePrimeraVez = nombre_->text().trimmed();
    } else {
      c.NombrePrimeraVez.clear();
    }
    c.idActividad = actividad_->currentData().toString();
    c.Actividad = c.idActividad.isEmpty() ? QString() : actividad_->currentText();
    c.Servidor = especialista_->currentData().toString();
    c.Notas = notas_->text().trimmed();
  }
  // Seconds are cut off because the dialog doesn't show them: 09:30:45 becomes 09:30:00.
  c.Inicio = QDateTime(fecha_->date(), QTime(hora_->time().hour(), hora_->time().minute()));
  // The end is worked out on the full date and time, so 30 minutes from 23:45 ends at 00:15 the
  // next day.
  c.Fin = c.Inicio.addSecs(static_cast<qint64>(duracion_->value()) * 60);
  return c;
}

void frmCita::Guardar() {
  // An empty reason means the appointment can be booked. Otherwise the reason is shown and the
  // dialog stays open with its entries intact.
  const QString razon = AgendaCitas::Validar(Cita());
  if (!razon.isEmpty()) {
    ServicioMensajes::MsgBox(razon, vb::Exclamation, producto());
    return;
  }
  accept();
}
