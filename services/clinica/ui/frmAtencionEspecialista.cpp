/*
 * Runs a specialist's queue, from picking an attention through billing its services to an optional
 * referral. The constructor builds the widgets, settles the permission and only then creates
 * area_, the object that reads and changes the queue; without permission or a database it stays
 * null. A click or Enter leads to AtenderSeleccionado, which checks the attention again, opens the
 * service history through entorno_, records what was billed and refills the list. Rows carry the
 * attention's id as a key, so later steps work from that id and not from a row that a refill may
 * have destroyed.
 */
#include "clinica/ui/frmAtencionEspecialista.h"

#include <QHideEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ServiciosSeguridad.h"
#include "atenciones/AtencionesClientes.h"
#include "clinica/ColaAtenciones.h"
#include "clinica/EntornoAtencion.h"
#include "clinica/ui/EntornoAtencionQt.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Matched by position with kColumnas and the Columna enum: index 1, for example, is 320 pixels,
// "Paciente" and cPaciente. Adding or moving a column means changing all three together.
const QList<int> kAnchos = {81, 320, 46, 82, 83, 137, 61, 109};
const QStringList kColumnas = {QStringLiteral("Código"),   QStringLiteral("Paciente"), QStringLiteral("Cita"),
                               QStringLiteral("Historia"), QStringLiteral("Hora"),     QStringLiteral("Actividad"),
                               QStringLiteral("Unidad"),   QStringLiteral("Especialista")};

}  // namespace

// A null personal and an empty one differ: null takes the staff member assigned to the user, while
// a pointer to an empty string is passed on as it is.
frmAtencionEspecialista::frmAtencionEspecialista(clsDB* db, std::shared_ptr<EntornoAtencion> entorno, QWidget* parent,
                                                 const QString* personal)
    : FichaRegistro(parent), db_(db ? db : Core::BaseDatosAplicacion()), entorno_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmAtencionEspecialista"));
  setWindowTitle(QStringLiteral("Velmora - Área de Atención"));
  // The button and list handlers dereference entorno_ without a test, so it has to be filled
  // before any of them can run.
  if (!entorno_) entorno_ = std::make_shared<EntornoAtencionQt>(this);
  construir();
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  const auto seguridad = Servicio<ServiciosSeguridad>();
  // The database test comes first, so without one the security service isn't asked and the window
  // counts as not permitted.
  PermisoOK(db_ && seguridad->VerificarPermiso(kPermiso, QString(), QString(), false, false));
  PermitirEdicion(PermisoOK());
  // Leaving here keeps area_ null. The widgets exist, but LlenarLista and AtenderSeleccionado then
  // return at once and hideEvent saves no layout.
  if (!PermisoOK()) return;
  // Dereferencing db_ relies on the permission check above, which can't succeed with a null
  // database.
  area_ = std::make_unique<AreaAtencion>(*db_, seguridad->CodigoCompania(),
                                                 personal ? *personal : seguridad->VendedorAsignado());
  // A saved layout wins; the default widths are applied when none could be loaded.
  if (!ZelC_ConfiguracionesVentana::CargarListView(lista_)) Zel_ManejoVentanas::EstablecerAnchosColumnas(lista_, kAnchos);
  MostrarProfesional();
  LlenarLista();
}

frmAtencionEspecialista::~frmAtencionEspecialista() = default;

void frmAtencionEspecialista::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  logo_ = new QLabel(QStringLiteral("Velmora"), this);
  logo_->setObjectName(QStringLiteral("lblLogo"));
  QFont fl = logo_->font();
  fl.setPointSize(fl.pointSize() + 8);
  fl.setBold(true);
  logo_->setFont(fl);
  cabecera->addWidget(logo_);
  cabecera->addSpacing(24);
  etiqueta0_ = new QLabel(this);
  etiqueta0_->setObjectName(QStringLiteral("lEtiqueta_0"));
  etiqueta1_ = new QLabel(this);
  etiqueta1_->setObjectName(QStringLiteral("lEtiqueta_1"));
  QFont fe = etiqueta1_->font();
  fe.setBold(true);
  fe.setPointSize(fe.pointSize() + 2);
  etiqueta1_->setFont(fe);
  cabecera->addWidget(etiqueta0_);
  cabecera->addWidget(etiqueta1_);
  cabecera->addStretch();
  raiz->addLayout(cabecera);

  contador_ = new QLabel(QStringLiteral("Atendidos:"), this);
  contador_->setObjectName(QStringLiteral("lbl_1"));
  QFont fc = contador_->font();
  fc.setBold(true);
  contador_->setFont(fc);
  raiz->addWidget(contador_);
  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("lvAtencionEsp"));
  lista_->setHeaderLabels(kColumnas);
  lista_->setRootIsDecorated(false);
  lista_->setAllColumnsShowFocus(true);
  lista_->setUniformRowHeights(true);
  raiz->addWidget(lista_, 1);
  // The doctor attends the patient clicked on, or the one chosen with the
  // keyboard and Enter; a double click attends once, not twice.
  connect(lista_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { AtenderSeleccionado(); });
  // A double click emits this signal while the button is still down, so the test drops it and lets
  // the keyboard through.
  connect(lista_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem*, int) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) AtenderSeleccionado();
  });

  auto* botones = new QHBoxLayout;
  // Adds each button to the row in the order of the calls. Auto default is off so that, inside a
  // dialog, Enter in the list doesn't press a button.
  auto boton = [this, botones](const QString& texto, const QString& nombre) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    botones->addWidget(b);
    return b;
  };
  refrescar_ = boton(QStringLiteral("Refrescar Listado"), QStringLiteral("bRefrescar"));
  citas_ = boton(QStringLiteral("Ci&tas Programadas"), QStringLiteral("bCitas"));
  consultar_ = boton(QStringLiteral("&Consultar Paciente"), QStringLiteral("bConsultarPaciente"));
  botones->addStretch();
  raiz->addLayout(botones);
  status_ = new QStatusBar(this);
  status_->setObjectName(QStringLiteral("StatusBar1"));
  status_->setSizeGripEnabled(false);
  raiz->addWidget(status_);

  connect(refrescar_, &QPushButton::clicked, this, &frmAtencionEspecialista::LlenarLista);
  connect(citas_, &QPushButton::clicked, this, [this] { entorno_->CitasProgramadas(this); });
  connect(consultar_, &QPushButton::clicked, this, &frmAtencionEspecialista::ConsultarPaciente);
  resize(1000, 560);
}

void frmAtencionEspecialista::avisar(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, entorno_->Clinica().NombreProducto());
}

void frmAtencionEspecialista::showEvent(QShowEvent* e) {
  FichaRegistro::showEvent(e);
  // A window can be shown many times, for instance after hide() at the end of an attention; the
  // taskbar step belongs to the first time.
  if (activada_) return;
  activada_ = true;
  Zel_ManejoVentanas::MostrarEnBarraTareas(this);
}

void frmAtencionEspecialista::hideEvent(QHideEvent* e) {
  // Without permission the constructor never restored the column layout, so saving it would store
  // widths that were not loaded from the user's settings.
  if (PermisoOK() && activada_) ZelC_ConfiguracionesVentana::GuardarListView(lista_);
  FichaRegistro::hideEvent(e);
}

void frmAtencionEspecialista::MostrarProfesional() {
  // The attention area is the clinic's: its staff are specialists whatever
  // word the station's area sales window uses for its own.
  etiqueta0_->setText(QStringLiteral("Especialista:"));
  // An empty staff code means the user isn't tied to one person, and the heading says so instead
  // of looking up a name.
  if (!area_ || area_->PersonalUsuario().isEmpty()) {
    etiqueta1_->setText(QStringLiteral("(Todos)"));
    return;
  }
  QString nombre;
  if (area_->NombrePersonal(nombre)) etiqueta1_->setText(nombre);
}

// Rebuilds the list from a new reading of the queue. If the reading fails, the list stays empty
// and the counter keeps its earlier text.
void frmAtencionEspecialista::LlenarLista() {
  if (!area_) return;
  QVector<FilaAtencion> filas;
  lista_->setVisible(false);
  // This destroys the items, so item pointers taken before a refill must not be used after it, and
  // the selection is lost.
  lista_->clear();
  if (area_->LlenarLista(filas)) {
    QList<QTreeWidgetItem*> items;
    for (const FilaAtencion& f : filas) {
      auto* it = new QTreeWidgetItem;
      it->setText(cCodigo, QString::number(f.idAtencion));
      // The key is the id behind an underscore: attention 57 is stored as "_57", and
      // AtencionSeleccionada drops the first character to get 57 back.
      it->setData(cCodigo, kRolClave, QStringLiteral("_") + QString::number(f.idAtencion));
      it->setText(cPaciente, f.Paciente);
      it->setText(cCita, f.Citado ? QStringLiteral("Si ") : QStringLiteral(" "));
      it->setText(cHistoria, QStringLiteral(" ") + f.Historia);
      it->setText(cHora, ColaAtenciones::TextoHora(f.Hora));
      it->setText(cActividad, f.Actividad);
      it->setText(cUnidad, f.Mesa);
      it->setText(cProfesional, f.Personal);
      items << it;
    }
    lista_->addTopLevelItems(items);
    contador_->setText(AreaAtencion::Rotulo(items.size()));
  }
  lista_->setVisible(true);
}

// Returns 0 when nothing is selected, after telling the user, or when the key holds no number.
// Callers treat values up to 0 as nothing to do.
qint32 frmAtencionEspecialista::AtencionSeleccionada() const {
  QTreeWidgetItem* it = lista_->currentItem();
  // In Qt the current item can be unselected, so both conditions are needed before a row counts as
  // chosen.
  if (!it || !it->isSelected()) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione primero un elemento de la lista"), vb::Exclamation);
    return 0;
  }
  bool ok = false;
  const qint32 id = it->data(cCodigo, kRolClave).toString().mid(1).toInt(&ok);
  return ok ? id : 0;
}

void frmAtencionEspecialista::AtenderSeleccionado() {
  if (!area_) return;
  const qint32 id = AtencionSeleccionada();
  if (id <= 0) return;
  DatosAtencion a;
  // The row may be out of date since the last refill, so the decision rests on this check, and a
  // is what the steps below use.
  const AreaAtencion::Estado estado = area_->Verificar(id, a);
  switch (estado) {
    // An attention that is gone only refreshes the list. One that expired or passed to other staff
    // is explained first and then refreshed, while a paid one is explained and the list left
    // alone.
    case AreaAtencion::Estado::NoEncontrada:
      LlenarLista();
      return;
    case AreaAtencion::Estado::Caduca:
    case AreaAtencion::Estado::OtroPersonal:
      avisar(AreaAtencion::Mensaje(estado, a));
      LlenarLista();
      return;
    case AreaAtencion::Estado::Pagada:
      avisar(AreaAtencion::Mensaje(estado, a));
      return;
    case AreaAtencion::Estado::Lista:
      break;
  }
  EntornoAtencion::PeticionHistorial p;
  p.idCliente = a.idCliente;
  p.idPaciente = a.idPaciente;
  p.botonesFacturacion = true;
  // 0 stands for no service to open, used when the attention has none yet.
  p.servicioAbrir = a.TieneServicio ? a.idServicio : 0;
  p.idPersonal = a.Personal;
  EntornoAtencion::RetornoHistorial r;
  const bool aceptado = entorno_->MostrarHistorialServicios(p, r, this);
  const bool conPersonal = !area_->PersonalUsuario().isEmpty();
  if (aceptado) {
    // Recorded before the refill, so that the new list already reflects the payment. Closing the
    // history without accepting records nothing.
    area_->RegistrarPagoAtencion(id, r.venta, r.abono, r.servicio);
    LlenarLista();
  }
  // Referral is for a user tied to a staff member, once the attention was billed now or already
  // had a service. A user who sees everybody's queue keeps the window open.
  if (conPersonal && (aceptado || a.TieneServicio)) {
    PreguntarRemision(id);
    // Hidden, not deleted: whoever opened the card still holds it.
    hide();
  }
}

// Expects area_ and db_ to exist, which AtenderSeleccionado has ensured before calling.
void frmAtencionEspecialista::PreguntarRemision(qint32 idAtencion) {
  if (entorno_->PromptOpciones(QStringLiteral("Que desea hacer ahora"),
                               {QStringLiteral("Remitir paciente a otro especialista")}, 1) != 1)
    return;
  DatosAtencion a;
  // Loaded again because the attention may have changed while the history was open.
  if (!AtencionesClientes::CargarAtencion(*db_, idAtencion, a)) return;
  UbicacionAtencion u;
  if (!entorno_->ElegirUbicacion(*db_, a, true, u)) return;
  // A refused referral is reported with the text for an expired attention; the list is refilled
  // either way.
  if (!area_->Remitir(idAtencion, u)) avisar(AreaAtencion::Mensaje(AreaAtencion::Estado::Caduca, a));
  LlenarLista();
}

void frmAtencionEspecialista::ConsultarPaciente() {
  QString cliente, paciente;
  if (!entorno_->ValidarClientePaciente(cliente, paciente, true, this)) return;
  entorno_->MostrarHistorialClinico(cliente, paciente, this);
}
