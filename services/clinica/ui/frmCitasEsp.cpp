/*
 * Shows the appointments of the day picked on a calendar and opens the patient's clinical history
 * from them. The constructor settles company and staff member, selects the current day and loads
 * it; after that each change of date runs CargarCitas. Every entry carries its customer and
 * patient keys in item roles, which lCitas_DblClick reads back to decide between a notice and the
 * history.
 */
#include "clinica/ui/frmCitasEsp.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clinica/CitasEsp.h"
#include "clinica/EntornoClinica.h"
#include "clinica/ui/DelegadoCitaEsp.h"
#include "clinica/ui/VentanasClinica.h"
#include "clsDB.h"
#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The system's general date format: the short date and the time.
const QString kMascaraFechaHora = QStringLiteral("c");

}  // namespace

// db is held by reference and must outlive the window. A null compania or servidor takes the
// user's own value, while a pointer to an empty string is used as given.
frmCitasEsp::frmCitasEsp(clsDB& db, std::shared_ptr<EntornoClinica> entorno, QWidget* parent, const QString* compania,
                         const QString* servidor)
    : QDialog(parent), db_(db), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()) {
  setObjectName(QStringLiteral("frmCitasEsp"));
  setModal(true);
  setWindowTitle(QStringLiteral("Citas programadas"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  // This default can be replaced by the owner after construction; an empty function makes the
  // double click open nothing.
  abrirHistorial = [](const QString& c, const QString& p, QWidget* d) { VentanasClinica::AbrirHistorialClinico(c, p, d); };
  const auto seguridad = Servicio<ServiciosSeguridad>();
  compania_ = compania ? *compania : seguridad->CodigoCompania();
  servidor_ = servidor ? *servidor : seguridad->VendedorAsignado();

  auto* g = new QGridLayout(this);
  auto* etCalendario = new QLabel(QStringLiteral("Calendario"));
  calendario_ = new QCalendarWidget;
  calendario_->setObjectName(QStringLiteral("Calendario"));
  calendario_->setGridVisible(true);
  calendario_->setLocale(RegionalVelmora::locale());
  calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  etCalendario->setBuddy(calendario_);
  auto* etCitas = new QLabel(QStringLiteral("Citas asignadas"));
  lista_ = new QListWidget;
  lista_->setObjectName(QStringLiteral("lCitas"));
  // A Qt view doesn't take ownership of its delegate, so the list is made its parent in order to
  // delete it.
  lista_->setItemDelegate(new DelegadoCitaEsp(lista_));
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setUniformItemSizes(false);
  // Wide enough for the delegate's three columns with its margin on both sides, plus 24 pixels to
  // spare.
  lista_->setMinimumSize(DelegadoCitaEsp::kAnchos[0] + DelegadoCitaEsp::kAnchos[1] +
                             DelegadoCitaEsp::kAnchos[2] + 2 * DelegadoCitaEsp::kMargen + 24,
                         320);
  etCitas->setBuddy(lista_);
  cerrar_ = new QPushButton(QStringLiteral("&Cerrar"));
  cerrar_->setObjectName(QStringLiteral("bCerrar"));
  cerrar_->setAutoDefault(false);
  g->addWidget(etCalendario, 0, 0);
  g->addWidget(calendario_, 1, 0, Qt::AlignTop);
  g->addWidget(etCitas, 0, 1);
  g->addWidget(lista_, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cerrar_);
  g->addLayout(botones, 2, 0, 1, 2);
  g->setColumnStretch(1, 1);
  g->setRowStretch(1, 1);

  connect(cerrar_, &QPushButton::clicked, this, &QDialog::accept);
  connect(lista_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) { lCitas_DblClick(it); });
  connect(calendario_, &QCalendarWidget::selectionChanged, this, [this] { CargarCitas(); });

  const QDateTime ahora = entorno_->FechaHoraServidor();
  // Setting the date would otherwise run CargarCitas through the connection above whenever it
  // differs from the calendar's own. With signals blocked, the explicit call below does the first
  // load exactly once.
  const QSignalBlocker sin(calendario_);
  calendario_->setSelectedDate(ahora.date());
  CargarCitas();
}

frmCitasEsp::~frmCitasEsp() = default;

void frmCitasEsp::CargarCitas() {
  // Cleared before reading, so a failed read leaves an empty list and not the appointments of the
  // day shown before.
  lista_->clear();
  std::vector<CitaEsp> citas;
  if (!CitasEsp(db_, compania_, servidor_).Leer(calendario_->selectedDate(), citas)) return;
  for (const CitaEsp& c : citas) {
    // Passing the list to the constructor also appends the entry, so the order is the one Leer
    // returned.
    auto* it = new QListWidgetItem(lista_);
    // An invalid date is shown as blank text, and the entry still appears.
    const QString fecha = c.FechaHora.isValid() ? FormatoValores::formatear(c.FechaHora, kMascaraFechaHora) : QString();
    it->setData(DelegadoCitaEsp::RolFechaHora, fecha);
    it->setData(DelegadoCitaEsp::RolNombre, c.Nombre);
    it->setData(DelegadoCitaEsp::RolActividad, c.Actividad);
    it->setData(kRolCliente, c.idCliente);
    it->setData(kRolPaciente, c.idPaciente);
    // What a screen reader says and a search by keyboard finds; the
    // delegate draws the entry.
    it->setData(Qt::AccessibleTextRole, fecha + QLatin1Char(' ') + c.Nombre + QLatin1Char(' ') + c.Actividad);
  }
}

void frmCitasEsp::lCitas_DblClick(QListWidgetItem* item) {
  if (!item) return;
  const QString cliente = item->data(kRolCliente).toString();
  const QString paciente = item->data(kRolPaciente).toString();
  // Without both keys there is no history to open. The user is told that this is a first visit,
  // before any permission is checked.
  if (cliente.isEmpty() || paciente.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Esta cita se refiere a un paciente que viene por primera vez"),
                             vb::Question | vb::OKOnly, entorno_->NombreProducto());
    return;
  }
  // Checked at the moment of opening, so the list itself can be seen without this right.
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, QString(), QString(), false, true)) return;
  if (abrirHistorial) abrirHistorial(cliente, paciente, this);
}
