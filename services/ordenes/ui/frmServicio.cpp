/*
 * Builds and drives the window for one service order. The constructor lays out the widgets and
 * menus, binds five list models to the single line collection in renglones_, and ends in the empty
 * state of LimpiarVentana. From there a typed code goes through cmbCodigo_Validate to
 * Local_LlenarForm, which either starts a new order for a customer or loads a stored one through
 * AbrirServicio. The window's mode is shared state: Agregar(), numeroCC_, datos_ and
 * CampoMostrar() together say whether the order is new or stored and whether its fields are
 * showing. They must be set before local_MostrarCampos, which derives nearly all visibility and
 * captions from them.
 */
#include "ordenes/ui/frmServicio.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "clsDB.h"
#include "comunes/ConsultasDocumento.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CambiosFicha.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosPais.h"
#include "ordenes/ContactoClienteServicio.h"
#include "ordenes/DescripcionesServicio.h"
#include "ordenes/basServicios.h"
#include "ordenes/ui/BuscadorServiciosQt.h"
#include "ordenes/ui/ClienteNuevoServicio.h"
#include "ordenes/ui/EntornoServiciosQt.h"
#include "renglones/clsRenglonServicio.h"
#include "renglones/ui/ModeloInsumosServicio.h"
#include "renglones/ui/ModeloRenglonesServicio.h"
#include "seguridad/VendedorAsignado.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Twips to pixels at the program's 15 twips a pixel.
int px(int twips) { return twips / 15; }

// The position of each text is its meaning: cmbDomicilio_ is filled in this order, its index goes
// to MostrarCamposVisita, and index 0 stands for a new order without a visit. Add new states at
// the end, since inserting one shifts the index of those after it.
const QStringList kDomicilio{
    QStringLiteral("(No Aplica)"),
    QStringLiteral("Visita de Revisión por Confirmar"),
    QStringLiteral("Visita de Revisión por Reprogramar"),
    QStringLiteral("Visita de Revisión Confirmada"),
    QStringLiteral("Visita de Revisión Realizada, Esperando Repuesto"),
    QStringLiteral("Visita de Reparación por Confirmar"),
    QStringLiteral("Visita de Reparación por Reprogramar"),
    QStringLiteral("Visita de Reparación Confirmada"),
    QStringLiteral("Visita de Reparación Realizada, Esperando Repuesto"),
    QStringLiteral("Servicio Finiquitado"),
};

// Makes a read-only, single-selection list without a model; enlazarModelos gives it one later. The
// object name and the settings tag get the same text, so two lists must not share a name. The last
// column is not stretched, so it keeps the width it is given instead of filling the view.
QTreeView* nuevaLista(const char* nombre, QWidget* padre) {
  auto* lv = new QTreeView(padre);
  lv->setObjectName(QLatin1String(nombre));
  lv->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QLatin1String(nombre));
  lv->setRootIsDecorated(false);
  lv->setUniformRowHeights(true);
  lv->setAllColumnsShowFocus(true);
  lv->setSelectionMode(QAbstractItemView::SingleSelection);
  lv->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv->header()->setStretchLastSection(false);
  return lv;
}

// Converts design widths to pixels, dropping the fraction: 1259 gives 83 and 5130 gives 342. A 0
// stays in the result as 0, so the widths after it still line up with their columns.
QList<int> anchos(std::initializer_list<int> twips) {
  QList<int> r;
  for (int t : twips) r << px(t);
  return r;
}

// Auto-default is switched off because a push button inside a dialog has it on, and Enter in a
// field could then press a button. Here Enter is used to validate the code or to move to the next
// field.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  return b;
}

QFrame* panel(QWidget* padre, const char* nombre) {
  auto* f = new QFrame(padre);
  f->setObjectName(QLatin1String(nombre));
  return f;
}

}  // namespace

// Copies the workstation's options into a plain value, so the window does not touch the station
// object afterwards. With a null station the result is the defaults of Ajustes.
frmServicio::Ajustes frmServicio::Ajustes::DeEstacion(const clsEstacionDeTrabajo* e) {
  Ajustes a;
  if (!e) return a;
  // Only the value 1 turns this option on, and the same holds for FacturarEnTouch; other numbers
  // leave them off.
  a.FichaClienteCorta = e->FichaClienteServ() == 1;
  a.FacturarEnTouch = e->FichaFacturaServ() == 1;
  a.SeccionElementosOcupar = e->SrvSeccionElementosOcupar();
  a.SeccionElementosVenta = e->SrvSeccionElementosVenta();
  a.AgendaManual = e->ServicioAgendaManual();
  a.ActivarCorrelativos = e->SrvActivarCorrelativos();
  a.ActivarGarantia = e->SrvActivarGarantia();
  a.AplicaActor = e->SrvAplicaActor();
  a.EmitirReciboDespuesDeValidar = e->SrvEmitirReciboDespuesDeValidar();
  a.AbonarDespuesDeValidar = e->SrvAbonarDespuesDeValidar();
  a.ObligarPacienteAlImprimirNota = e->SrvObligarPacienteAlImprimirNota();
  // "0" is the options' "(Ninguno)": no form to ask the description with.
  a.MascaraDescripcion = e->ServicioMascaraDescripcion().trimmed();
  if (a.MascaraDescripcion == QLatin1String("0")) a.MascaraDescripcion.clear();
  // An empty name does not overwrite the default of Ajustes, because this text becomes the caption
  // of chkPaciente_.
  if (!e->ActorServicio().isEmpty()) a.Actor = e->ActorServicio();
  a.TipoActor = e->SrvTipoActorServicio();
  return a;
}

// AplicaActor is tested first, so TipoActor counts only when it is on. With AplicaActor off and
// type 1 the label is "Descripción:"; with it on, types 1 and 2 give "Descripción Falla:" and
// other types "Motivo de Consulta:".
QString frmServicio::RotuloDescripcion(const Ajustes& a) {
  if (!a.AplicaActor) return QStringLiteral("Descripción:");
  if (a.TipoActor == 1 || a.TipoActor == 2) return QStringLiteral("Descripción Falla:");
  return QStringLiteral("Motivo de Consulta:");
}

// The order of the steps matters. The widgets must exist before captions are set, renglones_
// before the models that refer to it, and p_ before the first local_MostrarCampos, which reads
// p_.Revisar. LimpiarVentana comes last because it uses the widgets, the models, the lines and
// cambios_.
frmServicio::frmServicio(clsDB& db, std::shared_ptr<EntornoClinicaServicios> entorno, const Ajustes& ajustes,
                         QWidget* parent)
    : FichaRegistro(parent), db_(db), entorno_(std::move(entorno)), ajustes_(ajustes) {
  // Has to come before anything else here, since producto(), the permission queries and the line
  // collection all use entorno_ without testing it for null.
  if (!entorno_) entorno_ = std::make_shared<EntornoServiciosQt>(this);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  permitirBusqueda_ = true;
  ultimoIndiceGiro_ = -1;
  construir();
  construirMenus();
  setWindowTitle(producto() + QStringLiteral(" - ") + QStringLiteral("Servicios"));

  DejarRegistro(false);
  // Stores the answer for the window's main permission. The test at the end of the constructor
  // reads it back, and without the permission the window is never taken to its empty working
  // state.
  PermisoOK(entorno_->Permiso(kPermiso, false));
  PermitirAgregar(false);
  PermitirEdicion(true);
  PermitirEliminar(true);
  // construir creates this box without a caption; the actor's name from the settings is put in
  // here.
  chkPaciente_->setText(ajustes_.Actor);
  p_ = typePermisosServicio::Leer(*entorno_);

  renglones_ = std::make_unique<clsRenglonServicio>(db_, entorno_);
  renglones_->SetFPadre(this);
  enlazarModelos();
  // Created after construir so that the fields it watches already exist. LimpiarVentana and
  // Local_LlenarForm tell it to forget what they wrote themselves, so that filling the form does
  // not count as an edit.
  cambios_ = new CambiosFicha(this, this);
  cambios_->vigilar();

  // Each list takes one width per column, in twips. The events list, for example, has three
  // headers and gets 883, 2475 and 5173, which become 58, 165 and 344 pixels. A column added to a
  // list needs its number here, at the same position.
  MemoriaVentana::Instalar(this)
      ->RecordarLista(lvServicio_, anchos({1259, 5130, 705, 1454}))
      ->RecordarLista(lvElementos_, anchos({1395, 6194, 915}))
      ->RecordarLista(lvInsumos_, anchos({1170, 1200, 2715, 0, 688, 0, 1005, 780, 1065}))
      ->RecordarLista(lvVenta_, anchos({1289, 3674, 823, 1335, 1425}))
      ->RecordarLista(lvEventos_, anchos({883, 2475, 5173}))
      ->RecordarLista(lvFinanciamiento_, anchos({1319, 1470, 1080, 1065, 1200, 988, 945, 1470}));

  if (PermisoOK()) {
    permisoCambiarServidores_ = entorno_->Permiso(kPermisoCambiarServidores, false);
    local_MostrarCampos(false);
    LimpiarVentana();
  }
}

// Detaches the views, then deletes the models in the body, while renglones_ is still alive,
// because members are destroyed only after the body ends. The models are also children of this
// window, but deleting them here takes them off its child list, so they are not deleted twice.
// lvEventos_ is left out because a tree widget owns its items.
frmServicio::~frmServicio() {
  // The models read the collection: they go first.
  for (QTreeView* lv : {lvServicio_, lvElementos_, lvVenta_, lvInsumos_, lvFinanciamiento_}) lv->setModel(nullptr);
  delete mServicio_;
  delete mElementos_;
  delete mVenta_;
  delete mInsumos_;
  delete mCuotas_;
}

// Creates the widgets top to bottom and connects them at the end, when every widget a handler may
// touch exists. It writes no order data; that is the work of Local_LlenarForm and the loading
// code. Qt parents own the widgets, so the member pointers are only references.
void frmServicio::construir() {
  setObjectName(QStringLiteral("frmServicio"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(kPermiso));
  resize(980, 700);
  auto* raiz = new QVBoxLayout(this);

  // --- Customer and order identity.
  auto* cabecera = new QGridLayout;
  lblCodigo_ = new QLabel(QStringLiteral("Cliente:"), this);
  cabecera->addWidget(lblCodigo_, 0, 0);
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->setEditable(true);
  // Text typed into the box is a code to look up; without this policy, Enter would add it to the
  // list as a new item.
  cmbCodigo_->setInsertPolicy(QComboBox::NoInsert);
  cmbCodigo_->setMinimumWidth(140);
  // The filter goes on the box and on its inner line edit, and eventFilter treats both as the same
  // field for key presses.
  cmbCodigo_->installEventFilter(this);
  if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->installEventFilter(this);
  cabecera->addWidget(cmbCodigo_, 0, 1);
  bAbrirCliente_ = boton(this, "bAbrirCliente", QStringLiteral("..."));
  bAbrirCliente_->setMaximumWidth(30);
  cabecera->addWidget(bAbrirCliente_, 0, 2);
  txtNombreCliente_ = new QLabel(this);
  txtNombreCliente_->setObjectName(QStringLiteral("txtNombreCliente"));
  QFont negrita = txtNombreCliente_->font();
  negrita.setBold(true);
  txtNombreCliente_->setFont(negrita);
  cabecera->addWidget(txtNombreCliente_, 0, 3);
  txtTelefonosCliente_ = new QLabel(this);
  txtTelefonosCliente_->setObjectName(QStringLiteral("txtTelefonosCliente"));
  cabecera->addWidget(txtTelefonosCliente_, 1, 3);
  cabecera->setColumnStretch(3, 1);

  auto* identidad = new QGridLayout;
  // The indexes of lbl_ are used elsewhere: local_MostrarCampos shows or hides the whole array and
  // then decides 2 (the document label) and 4 (the reception label) separately. Renumbering a
  // label here means changing it there too.
  lbl_[1] = new QLabel(QStringLiteral("CODIGO"), this);
  lblNumeroServicio_ = new QLabel(QStringLiteral("Nuevo"), this);
  lblNumeroServicio_->setObjectName(QStringLiteral("lblNumeroServicio"));
  QFont grande = lblNumeroServicio_->font();
  grande.setBold(true);
  grande.setPointSize(grande.pointSize() + 4);
  lblNumeroServicio_->setFont(grande);
  lbl_[2] = new QLabel(QStringLiteral("DOCUMENTO"), this);
  lblCorrelativoServicio_ = new QLabel(this);
  lblCorrelativoServicio_->setObjectName(QStringLiteral("lblCorrelativoServicio"));
  lbl_[4] = new QLabel(QStringLiteral("RECIBIDO"), this);
  lblFechaRecepcion_ = new QLabel(this);
  lblFechaRecepcion_->setObjectName(QStringLiteral("lblFechaRecepcion"));
  identidad->addWidget(lbl_[1], 0, 0);
  identidad->addWidget(lblNumeroServicio_, 1, 0);
  identidad->addWidget(lbl_[2], 0, 1);
  identidad->addWidget(lblCorrelativoServicio_, 1, 1);
  identidad->addWidget(lbl_[4], 0, 2);
  identidad->addWidget(lblFechaRecepcion_, 1, 2);
  cabecera->addLayout(identidad, 0, 4, 2, 1);
  raiz->addLayout(cabecera);

  // --- The finder's buttons.
  pbAbrir_ = panel(this, "pbAbrir");
  {
    auto* l = new QHBoxLayout(pbAbrir_);
    l->setContentsMargins(0, 0, 0, 0);
    // The position of a button also picks its search: the wiring below pairs indexes 0, 1 and 2
    // with search types 26, 41 and 42, so names, texts and kTipos must stay in step.
    const char* nombres[3] = {"bBuscar0", "bBuscar1", "bBuscar2"};
    const QString textos[3] = {QStringLiteral("Buscar por Número"), QStringLiteral("Buscar por Nombres"),
                               QStringLiteral("Buscar en Detalles")};
    for (int i = 0; i < 3; ++i) {
      bBuscar_[i] = boton(pbAbrir_, nombres[i], textos[i]);
      l->addWidget(bBuscar_[i]);
    }
    l->addStretch(1);
  }
  raiz->addWidget(pbAbrir_);
  raiz->setAlignment(pbAbrir_, Qt::AlignTop);

  // --- The order's fields.
  pCampos_ = panel(this, "pCampos");
  auto* campos = new QGridLayout(pCampos_);
  campos->setContentsMargins(0, 0, 0, 0);
  // Grid row counter. It is advanced in the call that places the last widget of a row, so a widget
  // added after that call would land on the next row.
  int fila = 0;

  pCamposPaciente_ = panel(pCampos_, "pCamposPaciente");
  {
    auto* l = new QGridLayout(pCamposPaciente_);
    l->setContentsMargins(0, 0, 0, 0);
    // The caption stays empty until the constructor sets it from the settings.
    chkPaciente_ = new QCheckBox(pCamposPaciente_);
    chkPaciente_->setObjectName(QStringLiteral("chkPaciente"));
    cmbPaciente_ = new QComboBox(pCamposPaciente_);
    cmbPaciente_->setObjectName(QStringLiteral("cmbPaciente"));
    cmbPaciente_->setMinimumWidth(160);
    // A device or a vehicle is named by its whole key (type, model, serial):
    // the box grows to show it as typed.
    cmbPaciente_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bAbrirPaciente_ = boton(pCamposPaciente_, "bAbrirPaciente", QStringLiteral("..."));
    bAbrirPaciente_->setMaximumWidth(30);
    l->addWidget(chkPaciente_, 0, 0);
    l->addWidget(cmbPaciente_, 0, 1);
    l->addWidget(bAbrirPaciente_, 0, 2);
    l->setColumnStretch(3, 1);
  }
  campos->addWidget(pCamposPaciente_, fila++, 0, 1, 4);

  lbl_[0] = new QLabel(RotuloDescripcion(ajustes_), pCampos_);
  txtDescripcion_ = new QLineEdit(pCampos_);
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  // The filter gives this field its behaviour: the description prompt on entering, trimming and
  // upper case on leaving, and Enter moving to the next field.
  txtDescripcion_->installEventFilter(this);
  bGuardarDescripcion_ = boton(pCampos_, "bGuardarDescripcion", QStringLiteral("Guardar"));
  campos->addWidget(lbl_[0], fila, 0);
  campos->addWidget(txtDescripcion_, fila, 1, 1, 2);
  campos->addWidget(bGuardarDescripcion_, fila++, 3);

  lbl_[3] = new QLabel(QStringLiteral("Observaciones:"), pCampos_);
  txtObservaciones_ = new QPlainTextEdit(pCampos_);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  // Tab leaves the box instead of inserting a tab character. Enter still makes a new line, because
  // this box is not among those where eventFilter turns Enter into a change of focus.
  txtObservaciones_->setTabChangesFocus(true);
  // 1770 twips are 118 pixels, so long notes scroll instead of taking room from the tabs.
  txtObservaciones_->setMaximumHeight(px(1770));
  txtObservaciones_->installEventFilter(this);
  bGuardarObservaciones_ = boton(pCampos_, "bGuardarObservaciones", QStringLiteral("Guardar"));
  campos->addWidget(lbl_[3], fila, 0, Qt::AlignTop);
  campos->addWidget(txtObservaciones_, fila, 1, 1, 2);
  campos->addWidget(bGuardarObservaciones_, fila++, 3, Qt::AlignTop);

  lbl12_ = new QLabel(QStringLiteral("Vend / Visitador:"), pCampos_);
  cmbVendedor_ = new QComboBox(pCampos_);
  cmbVendedor_->setObjectName(QStringLiteral("cmbVendedor"));
  cmbVendedor_->setMinimumWidth(140);
  DelegadoCodigoNombre::Nombrar(cmbVendedor_, [this] { return NombresCodigos(db_).Vendedores(); });
  campos->addWidget(lbl12_, fila, 0);
  campos->addWidget(cmbVendedor_, fila++, 1);

  lbEstadoServicio_ = new QLabel(QStringLiteral("Estado:"), pCampos_);
  txtEstadoServicio_ = new QLineEdit(pCampos_);
  txtEstadoServicio_->setObjectName(QStringLiteral("txtEstadoServicio"));
  // The state cannot be typed. It changes through bCambiarEstado_, which calls
  // CambiarEstadoServicio, and that button is shown only for a stored order.
  txtEstadoServicio_->setReadOnly(true);
  bCambiarEstado_ = boton(pCampos_, "bCambiarEstado", QStringLiteral("..."));
  campos->addWidget(lbEstadoServicio_, fila, 0);
  campos->addWidget(txtEstadoServicio_, fila, 1, 1, 2);
  campos->addWidget(bCambiarEstado_, fila++, 3);

  auto* lado = new QHBoxLayout;
  pbCampoGarantia_ = panel(pCampos_, "pbCampoGarantia");
  {
    auto* l = new QHBoxLayout(pbCampoGarantia_);
    l->setContentsMargins(0, 0, 0, 0);
    chkGarantia_ = new QCheckBox(QStringLiteral("Por garantía:"), pbCampoGarantia_);
    chkGarantia_->setObjectName(QStringLiteral("chkGarantia"));
    txtPorGarantia_ = new QLineEdit(pbCampoGarantia_);
    txtPorGarantia_->setObjectName(QStringLiteral("txtPorGarantia"));
    txtPorGarantia_->installEventFilter(this);
    bGuardarGarantia_ = boton(pbCampoGarantia_, "bGuardarGarantia", QStringLiteral("Guardar"));
    l->addWidget(chkGarantia_);
    l->addWidget(txtPorGarantia_);
    l->addWidget(bGuardarGarantia_);
  }
  lado->addWidget(pbCampoGarantia_);
  pbDomicilio_ = panel(pCampos_, "pbDomicilio");
  {
    auto* l = new QHBoxLayout(pbDomicilio_);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("A domicilio:"), pbDomicilio_));
    cmbDomicilio_ = new QComboBox(pbDomicilio_);
    cmbDomicilio_->setObjectName(QStringLiteral("cmbDomicilio"));
    cmbDomicilio_->addItems(kDomicilio);
    label18_ = new QLabel(QStringLiteral("Visita:"), pbDomicilio_);
    label18_->setObjectName(QStringLiteral("Label18"));
    dtFechaVisita_ = new QDateEdit(pbDomicilio_);
    dtFechaVisita_->setObjectName(QStringLiteral("dtFechaVisita"));
    dtFechaVisita_->setCalendarPopup(true);
    dtHoraVisita_ = new QTimeEdit(pbDomicilio_);
    dtHoraVisita_->setObjectName(QStringLiteral("dtHoraVisita"));
    bGuardarDomicilio_ = boton(pbDomicilio_, "bGuardarDomicilio", QStringLiteral("Guardar"));
    l->addWidget(cmbDomicilio_);
    l->addWidget(label18_);
    l->addWidget(dtFechaVisita_);
    l->addWidget(dtHoraVisita_);
    l->addWidget(bGuardarDomicilio_);
  }
  lado->addWidget(pbDomicilio_);
  lado->addStretch(1);
  campos->addLayout(lado, fila++, 0, 1, 4);

  auto* estado = new QHBoxLayout;
  pbInicioFin_ = panel(pCampos_, "pbInicioFin");
  {
    auto* l = new QHBoxLayout(pbInicioFin_);
    l->setContentsMargins(0, 0, 0, 0);
    const QString textos[2] = {QStringLiteral("Inicio"), QStringLiteral("Fin")};
    // Index 0 is the start and 1 the end, for both the box and its date. chkAgenda_Click(i) relies
    // on this pairing to enable the date that belongs to the box.
    for (int i = 0; i < 2; ++i) {
      chkAgenda_[i] = new QCheckBox(textos[i], pbInicioFin_);
      chkAgenda_[i]->setObjectName(QStringLiteral("chkAgenda%1").arg(i));
      dtAgenda_[i] = new QDateEdit(pbInicioFin_);
      dtAgenda_[i]->setObjectName(QStringLiteral("dtAgenda%1").arg(i));
      dtAgenda_[i]->setCalendarPopup(true);
      l->addWidget(chkAgenda_[i]);
      l->addWidget(dtAgenda_[i]);
    }
  }
  estado->addWidget(pbInicioFin_);
  estado->addStretch(1);
  pbPanelEstado_ = panel(pCampos_, "pbPanelEstado");
  {
    auto* l = new QHBoxLayout(pbPanelEstado_);
    l->setContentsMargins(0, 0, 0, 0);
    chkAbierto_ = new QCheckBox(QStringLiteral("Serv. Abierto"), pbPanelEstado_);
    chkAbierto_->setObjectName(QStringLiteral("chkAbierto"));
    chkCerrado_ = new QCheckBox(QStringLiteral("Serv. Cerrado"), pbPanelEstado_);
    chkCerrado_->setObjectName(QStringLiteral("chkCerrado"));
    // A click marks or unmarks the stored order as the actions menu does,
    // with its checks; the box shows the stored mark until it is written.
    // A new order has no marks to change: its boxes are shown disabled.
    for (QCheckBox* c : {chkAbierto_, chkCerrado_}) {
      c->setFocusPolicy(Qt::NoFocus);
      c->setEnabled(false);
    }
    // The clicked signal arrives after Qt has already toggled the box, so the handler first puts
    // the old mark back. Clicking an unmarked box gives marcado = true: the box returns to
    // unmarked and MarcarServicio(0, true) does the work. setChecked does not emit clicked, so
    // this cannot loop. The first argument is 0 for open and 1 for closed, as in the actions menu.
    connect(chkAbierto_, &QCheckBox::clicked, this, [this](bool marcado) {
      chkAbierto_->setChecked(!marcado);
      MarcarServicio(0, marcado);
    });
    connect(chkCerrado_, &QCheckBox::clicked, this, [this](bool marcado) {
      chkCerrado_->setChecked(!marcado);
      MarcarServicio(1, marcado);
    });
    l->addWidget(chkAbierto_);
    l->addWidget(chkCerrado_);
  }
  estado->addWidget(pbPanelEstado_);
  campos->addLayout(estado, fila++, 0, 1, 4);
  campos->setColumnStretch(2, 1);
  raiz->addWidget(pCampos_);

  // --- The tabs.
  tab_ = new QTabWidget(this);
  tab_->setObjectName(QStringLiteral("TabServicio2"));
  // The titles must follow the order of the page constants (kServicio, kElementos, kVenta and so
  // on), because those index paginas_ and are also used as tab positions when tabs are hidden or
  // selected.
  const QString titulos[6] = {QStringLiteral("Servicio"),         QStringLiteral("Elementos a Ocupar"),
                              QStringLiteral("Elementos Vta"),    QStringLiteral("Insumos"),
                              QStringLiteral("Financiamiento"),   QStringLiteral("Eventos")};
  for (int i = 0; i < 6; ++i) {
    paginas_[i] = new QWidget(tab_);
    tab_->addTab(paginas_[i], titulos[i]);
  }
  auto etiquetaTotal = [](QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(100);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  auto explicacion = [](QWidget* padre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    return l;
  };
  {
    auto* l = new QGridLayout(paginas_[kServicio]);
    lvServicio_ = nuevaLista("lvServicio", paginas_[kServicio]);
    l->addWidget(lvServicio_, 0, 0, 4, 1);
    l->addWidget(new QLabel(QStringLiteral("Detalles renglón seleccionado:"), paginas_[kServicio]), 0, 1);
    txtDetallesServicio_ = new QPlainTextEdit(paginas_[kServicio]);
    txtDetallesServicio_->setObjectName(QStringLiteral("txtDetallesServicio"));
    txtDetallesServicio_->setReadOnly(true);
    // Mouse events of a text edit go to its viewport, not to the widget itself, so the double
    // click that eventFilter looks for is seen only with the filter placed here.
    txtDetallesServicio_->viewport()->installEventFilter(this);
    l->addWidget(txtDetallesServicio_, 1, 1);
    auto* anot = new QHBoxLayout;
    lAnotacionesServicio_ = new QLabel(QStringLiteral("Anotaciones renglón seleccionado:"), paginas_[kServicio]);
    lAnotacionesServicio_->setObjectName(QStringLiteral("lAnotacionesServicio"));
    bAgregarAnotacion_ = boton(paginas_[kServicio], "bAgregarAnotacion", QStringLiteral("+"));
    bAgregarAnotacion_->setMaximumWidth(30);
    anot->addWidget(lAnotacionesServicio_, 1);
    anot->addWidget(bAgregarAnotacion_);
    l->addLayout(anot, 2, 1);
    txtAnotacionesServicio_ = new QPlainTextEdit(paginas_[kServicio]);
    txtAnotacionesServicio_->setObjectName(QStringLiteral("txtAnotacionesServicio"));
    txtAnotacionesServicio_->setReadOnly(true);
    l->addWidget(txtAnotacionesServicio_, 3, 1);
    auto* tot = new QHBoxLayout;
    tot->addStretch(1);
    tot->addWidget(new QLabel(QStringLiteral("Total Servicios:"), paginas_[kServicio]));
    txtTotalServicio_ = etiquetaTotal(paginas_[kServicio], "txtTotalServicio");
    tot->addWidget(txtTotalServicio_);
    tot->addWidget(new QLabel(QStringLiteral("Total General:"), paginas_[kServicio]));
    // The general total appears on two tabs: element 0 here and element 1 on the sale tab. Code
    // that updates the figure has to write both.
    txtTotalGeneral_[0] = etiquetaTotal(paginas_[kServicio], "txtTotalGeneral0");
    tot->addWidget(txtTotalGeneral_[0]);
    l->addLayout(tot, 4, 0, 1, 2);
    l->setColumnStretch(0, 3);
    l->setColumnStretch(1, 2);
  }
  {
    auto* l = new QVBoxLayout(paginas_[kElementos]);
    l->addWidget(explicacion(paginas_[kElementos],
                             QStringLiteral("En esta pestaña se especificarán los elementos o áreas de trabajo que se "
                                            "van a ocupar durante la prestación del servicio. (Colchones inflables "
                                            "para una fiesta, herramientas, cubículos, etc.) Utilice el botón "
                                            "\"Disponibilidad\" para consultar por fecha la disponibilidad de tales "
                                            "elementos.")));
    lvElementos_ = nuevaLista("lvElementos", paginas_[kElementos]);
    l->addWidget(lvElementos_, 1);
  }
  {
    auto* l = new QVBoxLayout(paginas_[kVenta]);
    l->addWidget(explicacion(paginas_[kVenta],
                             QStringLiteral("Los artículos seleccionados en esta pestaña aparecerán desglosados en la "
                                            "venta y en su correspondiente factura al cliente. ")));
    lvVenta_ = nuevaLista("lvVenta", paginas_[kVenta]);
    l->addWidget(lvVenta_, 1);
    auto* tot = new QHBoxLayout;
    tot->addStretch(1);
    tot->addWidget(new QLabel(QStringLiteral("Total Venta:"), paginas_[kVenta]));
    lblTotalVenta_ = etiquetaTotal(paginas_[kVenta], "lblTotalVenta");
    tot->addWidget(lblTotalVenta_);
    tot->addWidget(new QLabel(QStringLiteral("Total General:"), paginas_[kVenta]));
    txtTotalGeneral_[1] = etiquetaTotal(paginas_[kVenta], "txtTotalGeneral1");
    tot->addWidget(txtTotalGeneral_[1]);
    l->addLayout(tot);
  }
  {
    auto* l = new QVBoxLayout(paginas_[kInsumos]);
    l->addWidget(explicacion(paginas_[kInsumos],
                             QStringLiteral("Los insumos o repuestos son artículos pertenecientes al inventario que "
                                            "serán empleados en los servicios, pero que no se desglosarán directamente "
                                            "en la factura al cliente.")));
    lvInsumos_ = nuevaLista("lvInsumos", paginas_[kInsumos]);
    l->addWidget(lvInsumos_, 1);
    auto* tot = new QHBoxLayout;
    tot->addStretch(1);
    tot->addWidget(new QLabel(QStringLiteral("Total Insumos:"), paginas_[kInsumos]));
    lblTotalInsumos_ = etiquetaTotal(paginas_[kInsumos], "lblTotalInsumos");
    tot->addWidget(lblTotalInsumos_);
    l->addLayout(tot);
  }
  {
    auto* l = new QVBoxLayout(paginas_[kFinanciamiento]);
    lvFinanciamiento_ = nuevaLista("lvFinanciamiento", paginas_[kFinanciamiento]);
    l->addWidget(lvFinanciamiento_, 1);
    auto* tot = new QHBoxLayout;
    tot->addStretch(1);
    const QString textos[4] = {QStringLiteral("Total:"), QStringLiteral("Facturado:"), QStringLiteral("Abonado:"),
                               QStringLiteral("Resta:")};
    for (int i = 0; i < 4; ++i) {
      tot->addWidget(new QLabel(textos[i], paginas_[kFinanciamiento]));
      lblSaldo_[i] = etiquetaTotal(paginas_[kFinanciamiento], "lblSaldoVencidoCxC");
      // Replaces the name given by the helper, which would be the same for all four labels, with
      // one ending in the index: lblSaldoVencidoCxC0 to lblSaldoVencidoCxC3.
      lblSaldo_[i]->setObjectName(QStringLiteral("lblSaldoVencidoCxC%1").arg(i));
      tot->addWidget(lblSaldo_[i]);
    }
    l->addLayout(tot);
  }
  {
    auto* l = new QVBoxLayout(paginas_[kEventos]);
    l->addWidget(explicacion(paginas_[kEventos],
                             QStringLiteral("Aquí se registrarán los eventos o novedades que se produzcan durante la "
                                            "prestación del servicio para realizar su correspondiente seguimiento. "
                                            "Para reportar novedades o anotaciones haga click en el botón Agregar.")));
    // Unlike the other lists this one holds its own items, so it takes no part in enlazarModelos
    // or in the clean-up of the destructor.
    lvEventos_ = new QTreeWidget(paginas_[kEventos]);
    lvEventos_->setObjectName(QStringLiteral("lvEventosServicios"));
    lvEventos_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvEventosServicios"));
    lvEventos_->setRootIsDecorated(false);
    lvEventos_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha/Hora"), QStringLiteral("Descripción")});
    l->addWidget(lvEventos_, 1);
  }
  // The factor 100 against the 1 of the stretch below gives the tabs nearly all the spare height
  // while they show. Once they are hidden, the small stretch takes it all.
  raiz->addWidget(tab_, 100);
  // Holds the buttons down while the order's fields are hidden.
  raiz->addStretch(1);

  // --- The line buttons under the tabs, and the window's own.
  auto* pie = new QHBoxLayout;
  // Two groups share the foot of the window: 0 acts on the order's lines, 1 on the account and its
  // instalments. Both are hidden together with the order's fields, and MostrarBotoneraRenglon is
  // called again whenever the tab changes.
  pBotonera_[0] = panel(this, "pBotoneraRenglon0");
  {
    auto* l = new QHBoxLayout(pBotonera_[0]);
    l->setContentsMargins(0, 0, 0, 0);
    bEditarRenglon_ = boton(pBotonera_[0], "bEditarRenglon", QStringLiteral("&Modificar"));
    bAgregarRenglon_ = boton(pBotonera_[0], "bAgregarRenglon", QStringLiteral("&Agregar"));
    bQuitarRenglon_ = boton(pBotonera_[0], "bQuitarRenglon", QStringLiteral("&Quitar"));
    bFacturar_ = boton(pBotonera_[0], "bFacturar", QStringLiteral("&Facturar"));
    bDisp_ = boton(pBotonera_[0], "bDisp", QStringLiteral("&Disponibilidad"));
    for (QPushButton* b : {bEditarRenglon_, bAgregarRenglon_, bQuitarRenglon_, bFacturar_, bDisp_}) l->addWidget(b);
  }
  pBotonera_[1] = panel(this, "pBotoneraRenglon1");
  {
    auto* l = new QHBoxLayout(pBotonera_[1]);
    l->setContentsMargins(0, 0, 0, 0);
    bEstadoDeCuenta_ = boton(pBotonera_[1], "bEstadoDeCuenta", QStringLiteral("&Estado de Cuenta"));
    bPagarCuota_ = boton(pBotonera_[1], "bPagarCuota", QStringLiteral("&Pagar Cuota"));
    l->addWidget(bEstadoDeCuenta_);
    l->addWidget(bPagarCuota_);
  }
  pie->addWidget(pBotonera_[0]);
  pie->addWidget(pBotonera_[1]);
  pie->addStretch(1);
  bRevisar_ = boton(this, "bRevisar", QStringLiteral("&Revisar"));
  bValidar_ = boton(this, "bValidar", QStringLiteral("&Validar"));
  bCerrar_ = boton(this, "bCerrar", QStringLiteral("&Cerrar"));
  pie->addWidget(bRevisar_);
  pie->addWidget(bValidar_);
  pie->addWidget(bCerrar_);
  raiz->addLayout(pie);
  barra_ = new QStatusBar(this);
  barra_->setSizeGripEnabled(false);
  raiz->addWidget(barra_);

  // These fields are filtered so that Enter moves on as Tab does. The description and guarantee
  // fields got their filter where they were created.
  for (QWidget* w : std::initializer_list<QWidget*>{chkPaciente_, chkAgenda_[0], chkAgenda_[1], cmbDomicilio_,
                                                    cmbVendedor_})
    w->installEventFilter(this);

  // The shared icons: open, save, add.
  for (QPushButton* b : {bAbrirCliente_, bAbrirPaciente_, bCambiarEstado_})
    CodeJockDrawable::AsignarIconoControl(b, 101, TamanoBaseIcono16);
  for (QPushButton* b : {bGuardarDescripcion_, bGuardarObservaciones_, bGuardarDomicilio_, bGuardarGarantia_})
    CodeJockDrawable::AsignarIconoControl(b, 108, TamanoBaseIcono16);
  CodeJockDrawable::AsignarIconoControl(bAgregarAnotacion_, 53, TamanoBaseIcono16);

  for (QDateEdit* d : {dtAgenda_[0], dtAgenda_[1], dtFechaVisita_}) d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  dtHoraVisita_->setDisplayFormat(QStringLiteral("hh:mm AP"));

  // --- Wiring.
  connect(bAbrirCliente_, &QPushButton::clicked, this, [this] { bAbrirCliente_Click(); });
  // kTipos is static, so the lambda can read it after construir has returned, while i is captured
  // by value. Type 26 is also what F6 and the review menu's "Por código de servicio" send.
  for (int i = 0; i < 3; ++i) {
    static constexpr qint32 kTipos[3] = {26, 41, 42};
    connect(bBuscar_[i], &QPushButton::clicked, this, [this, i] { buscar(kTipos[i]); });
  }
  // The clicked signal fires for the user's clicks and not for setChecked. Code that sets these
  // boxes must therefore call the matching _Click method itself, as Local_LlenarForm does, or the
  // dependent fields keep their old enabled state.
  connect(chkPaciente_, &QCheckBox::clicked, this, [this] { chkPaciente_Click(); });
  connect(bAbrirPaciente_, &QPushButton::clicked, this, [this] { bAbrirPaciente_Click(); });
  connect(chkGarantia_, &QCheckBox::clicked, this, [this] { chkGarantia_Click(); });
  for (int i = 0; i < 2; ++i) connect(chkAgenda_[i], &QCheckBox::clicked, this, [this, i] { chkAgenda_Click(i); });
  // The activated signal comes only from a choice by the user, so a setCurrentIndex from code has
  // to be followed by its own call to MostrarCamposVisita.
  connect(cmbDomicilio_, qOverload<int>(&QComboBox::activated), this, [this](int i) { MostrarCamposVisita(i); });
  connect(bGuardarDescripcion_, &QPushButton::clicked, this, [this] { bGuardarDescripcion_Click(); });
  connect(bGuardarObservaciones_, &QPushButton::clicked, this, [this] { bGuardarObservaciones_Click(); });
  connect(bGuardarDomicilio_, &QPushButton::clicked, this, [this] { bGuardarDomicilio_Click(); });
  connect(bGuardarGarantia_, &QPushButton::clicked, this, [this] { bGuardarGarantia_Click(); });
  connect(bCambiarEstado_, &QPushButton::clicked, this, [this] { operaciones().CambiarEstadoServicio(*this); });
  // Connected only now because adding the first tab already moves the current index from -1 to 0,
  // and at that moment the button panels did not exist yet.
  connect(tab_, &QTabWidget::currentChanged, this, [this] { pestanaCambiada(); });
  // Modify and remove share one method; the argument is true for removal.
  connect(bEditarRenglon_, &QPushButton::clicked, this, [this] { ModificarRenglon(false); });
  connect(bQuitarRenglon_, &QPushButton::clicked, this, [this] { ModificarRenglon(true); });
  connect(bAgregarRenglon_, &QPushButton::clicked, this, [this] { bAgregarRenglon_Click(); });
  connect(bFacturar_, &QPushButton::clicked, this, [this] { bFacturar_Click(); });
  connect(bDisp_, &QPushButton::clicked, this, [this] { bDisp_Click(); });
  connect(bEstadoDeCuenta_, &QPushButton::clicked, this, [this] { bEstadoDeCuenta_Click(); });
  connect(bPagarCuota_, &QPushButton::clicked, this, [this] { bPagarCuota_Click(); });
  connect(bAgregarAnotacion_, &QPushButton::clicked, this, [this] { bAgregarAnotacion_Click(); });
  connect(bRevisar_, &QPushButton::clicked, this, [this] { bRevisar_Click(); });
  connect(bValidar_, &QPushButton::clicked, this, [this] { bValidar_Click(); });
  connect(bCerrar_, &QPushButton::clicked, this, [this] { bCerrar_Click(); });
  connect(lvServicio_, &QTreeView::clicked, this, [this] { lvServicio_ItemClick(); });
  connect(lvFinanciamiento_, &QTreeView::doubleClicked, this, [this] { AccionCuotaSeleccionada(); });
  lvServicio_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lvServicio_, &QTreeView::customContextMenuRequested, this, [this](const QPoint& punto) {
    // No menu for a new order, nor for a click on the empty area below the rows.
    if (Agregar() || !lvServicio_->indexAt(punto).isValid()) return;
    // The row under the pointer is made current and its details are refreshed before the menu
    // opens, so that its actions work on the row the user pointed at.
    lvServicio_->setCurrentIndex(lvServicio_->indexAt(punto));
    lvServicio_ItemClick();
    // Offered only to whom it works for.
    mnuCambiarServidores_->setVisible(permisoCambiarServidores_);
    mnuRenglonServicio_->exec(lvServicio_->viewport()->mapToGlobal(punto));
  });
}

// Builds three menus once; they are children of the window and are reused. Actions that must
// change later are kept in members: mnuServicioClonar_ is enabled by Agregar, and
// mnuCambiarServidores_ is shown or hidden just before its menu opens.
void frmServicio::construirMenus() {
  mnuAcciones_ = new QMenu(this);
  mnuAcciones_->setObjectName(QStringLiteral("mnuAcciones"));
  QMenu* emitir = mnuAcciones_->addMenu(QStringLiteral("&Emitir"));
  emitir->setObjectName(QStringLiteral("mnuAccionesEmitir"));
  // An empty text becomes a separator but still uses up its position, and that position is the
  // number sent to mnuAccionesEmitirM_Click. "Presupuesto de Instalación" therefore sends 3 and
  // "Etiquetas" sends 8. Inserting an entry in the middle renumbers the ones after it.
  const QString hojas[9] = {QStringLiteral("Hoja de &Servicio"),
                            QStringLiteral("&Cotización al Cliente"),
                            QString(),
                            QStringLiteral("Presupuesto de Instalación"),
                            QString(),
                            QStringLiteral("Ticket de Recepción Pedido"),
                            QStringLiteral("Hoja de Visita al Cliente"),
                            QString(),
                            QStringLiteral("Etiquetas")};
  for (qint32 i = 0; i < 9; ++i) {
    if (hojas[i].isEmpty()) {
      emitir->addSeparator();
      continue;
    }
    connect(emitir->addAction(hojas[i]), &QAction::triggered, this, [this, i] { mnuAccionesEmitirM_Click(i); });
  }
  QMenu* abierto = mnuAcciones_->addMenu(QStringLiteral("Servicio &Abierto"));
  abierto->setObjectName(QStringLiteral("mnuAbierto"));
  connect(abierto->addAction(QStringLiteral("&Marcar")), &QAction::triggered, this, [this] { MarcarServicio(0, true); });
  connect(abierto->addAction(QStringLiteral("&Desmarcar")), &QAction::triggered, this,
          [this] { MarcarServicio(0, false); });
  QMenu* cerrado = mnuAcciones_->addMenu(QStringLiteral("Servicio &Cerrado"));
  cerrado->setObjectName(QStringLiteral("mnuCerrado"));
  connect(cerrado->addAction(QStringLiteral("&Marcar")), &QAction::triggered, this, [this] { MarcarServicio(1, true); });
  connect(cerrado->addAction(QStringLiteral("&Desmarcar")), &QAction::triggered, this,
          [this] { MarcarServicio(1, false); });
  mnuAcciones_->addSeparator();
  connect(mnuAcciones_->addAction(QStringLiteral("Eliminar Servicio")), &QAction::triggered, this,
          [this] { mnuEliminarServicio_Click(); });
  mnuServicioClonar_ = mnuAcciones_->addAction(QStringLiteral("&Clonar Servicio"));
  connect(mnuServicioClonar_, &QAction::triggered, this, [this] { ClonarServicio(); });

  mnuRevisar_ = new QMenu(this);
  mnuRevisar_->setObjectName(QStringLiteral("mnuRevisar"));
  // Here the search type is written beside each text, so entries can be reordered without changing
  // what they search for. A null text marks a separator, and its -1 is never passed on. The texts
  // are decoded as UTF-8, so the accented ones depend on the literals being in that encoding.
  const std::pair<qint32, const char*> kinds[] = {
      {10, "&Todos los Servicios"},
      {-1, nullptr},
      {12, "Servicios a domicilio"},
      {13, "Servicios que no son a domicilio"},
      {-1, nullptr},
      {15, "Servicios con Insumos por &Definir"},
      {16, "Por código de C&liente"},
      {-1, nullptr},
      {18, "Servicios por &Abrir"},
      {19, "Servicios por &Cerrar"},
      {-1, nullptr},
      {21, "Servicios Cerrados por &Facturar"},
      {22, "Servicios ya Factura&dos"},
      {-1, nullptr},
      {24, "Servicios con Financiamiento"},
      {-1, nullptr},
      {26, "Por código de servicio"},
      {-1, nullptr},
      {28, "Por número de factura"},
      {29, "Por código de Venta"},
  };
  for (const auto& [tipo, texto] : kinds) {
    if (!texto) {
      mnuRevisar_->addSeparator();
      continue;
    }
    // The lambda captures its own copy of the number, because the table is a local that is gone
    // when the menu is used.
    const qint32 t = tipo;
    connect(mnuRevisar_->addAction(QString::fromUtf8(texto)), &QAction::triggered, this, [this, t] { buscar(t); });
  }

  mnuRenglonServicio_ = new QMenu(this);
  mnuRenglonServicio_->setObjectName(QStringLiteral("mnuRenglonServicio"));
  mnuCambiarServidores_ = mnuRenglonServicio_->addAction(QStringLiteral("Cambiar &Servidores"));
  connect(mnuCambiarServidores_, &QAction::triggered, this, [this] { CambiarServidores(); });
  connect(mnuRenglonServicio_->addAction(QStringLiteral("Ajustar Precio")), &QAction::triggered, this,
          [this] { AjustarPrecioRenglon(); });
}

// Puts five views over the one collection in renglones_, each model picking its kind of line or
// list. It can be run again: the new models are set on the views first and the old ones deleted
// afterwards, so that no view is left pointing at a deleted model. On the first run the old
// pointers must be null, which delete ignores.
void frmServicio::enlazarModelos() {
  // The line picker of the prompts shows this window's lines.
  if (auto* qt = dynamic_cast<EntornoServiciosQt*>(entorno_.get())) qt->Renglones(renglones_.get());
  using C = ModeloRenglonesServicio::Columna;
  auto* s = new ModeloRenglonesServicio(*renglones_, typeLineaServicio::kServicios,
                                        {C::Descripcion, C::Cantidad, C::Importe}, this);
  auto* e = new ModeloRenglonesServicio(*renglones_, typeLineaServicio::kElementosOcupar,
                                        {C::Descripcion, C::Cantidad}, this);
  auto* v = new ModeloRenglonesServicio(*renglones_, typeLineaServicio::kSuministrosVenta,
                                        {C::Descripcion, C::Cantidad, C::Precio, C::Importe}, this);
  auto* i = new ModeloInsumosServicio(*renglones_, ModeloInsumosServicio::Lista::Insumos, this);
  auto* c = new ModeloInsumosServicio(*renglones_, ModeloInsumosServicio::Lista::Cuotas, this);
  lvServicio_->setModel(s);
  lvElementos_->setModel(e);
  lvVenta_->setModel(v);
  lvInsumos_->setModel(i);
  lvFinanciamiento_->setModel(c);
  delete mServicio_;
  delete mElementos_;
  delete mVenta_;
  delete mInsumos_;
  delete mCuotas_;
  mServicio_ = s;
  mElementos_ = e;
  mVenta_ = v;
  mInsumos_ = i;
  mCuotas_ = c;
}

// Gives the base card bValidar_ as its save button. On a stored order local_MostrarCampos changes
// that button's caption to "Acciones", so the one button serves both modes.
QAbstractButton* frmServicio::bGuardar() const { return bValidar_; }

QString frmServicio::producto() const { return entorno_->NombreProducto(); }

void frmServicio::avisar(const QString& texto, int estilo) const { ServicioMensajes::MsgBox(texto, estilo, producto()); }

// Returns a fresh object on each call, sharing the window's connection and environment. Nothing
// set on it lasts to the next call.
basServicios frmServicio::operaciones() { return basServicios(db_, entorno_); }

// Switches between new (true) and stored (false). When passing false, datos_ must already hold the
// order, because the number shown is taken from it at this moment and is not refreshed later.
// Cloning is allowed only for a stored order.
void frmServicio::Agregar(bool v) {
  FichaRegistro::Agregar(v);
  lblNumeroServicio_->setText(v ? QStringLiteral("Nuevo") : QString::number(datos_.idServicio()));
  mnuServicioClonar_->setEnabled(!v);
}

// Both conditions are needed: the mode must be stored and numeroCC_ must hold a loaded number.
// Otherwise the code comes from what is in the box.
QString frmServicio::CodigoCliente() const {
  // A stored order's customer is the order's, whatever the card framework
  // wrote into the box it opened the order from.
  if (!Agregar() && numeroCC_ > 0) return datos_.idCliente;
  return CamposFormulario::textoDe(cmbCodigo_);
}

void frmServicio::CodigoCliente(const QString& codigo) { CamposFormulario::ponerTexto(cmbCodigo_, codigo); }

void frmServicio::FocoCerrar() { bCerrar_->setFocus(); }

// Passing false takes effect at once. Passing true only records the flag, and the finder's buttons
// follow it at the next local_MostrarCampos, if its other conditions hold too.
void frmServicio::PermitirBusqueda(bool v) {
  permitirBusqueda_ = v;
  if (!v) {
    bRevisar_->setEnabled(false);
    pbAbrir_->setVisible(false);
  }
}

bool frmServicio::PestanaVisible(qint32 i) const { return tab_->isTabVisible(i); }

void frmServicio::ponerPestanaVisible(qint32 i, bool visible) { tab_->setTabVisible(i, visible); }

// A request for a hidden tab is ignored and the current tab stays, so callers need not ask
// PestanaVisible first.
void frmServicio::SeleccionarPestana(qint32 i) {
  if (tab_->isTabVisible(i)) tab_->setCurrentIndex(i);
}

void frmServicio::pestanaCambiada() { MostrarBotoneraRenglon(); }

// Reloads the order on screen. With Tocar the order is first marked as modified by the user, and
// if that fails nothing is reloaded. Without a loaded order the answer is false and the window is
// left as it was.
bool frmServicio::ReAbrir(bool Tocar) {
  if (Tocar && numeroCC_ > 0 && !operaciones().MarcarModificadoPor(*this)) return false;
  if (numeroCC_ <= 0) return false;
  const bool unico = RegistroUnico();
  // The single-record mode is lifted only for the load and put back afterwards, whether or not the
  // load worked.
  RegistroUnico(false);
  const bool r = AbrirServicio(-1, numeroCC_);
  RegistroUnico(unico);
  return r;
}

// Takes the window back to waiting for a code. The lines are emptied before RepintarLV so that the
// lists repaint without them, and datos_ and numeroCC_ are reset so that CodigoCliente() reads the
// box again.
void frmServicio::LimpiarVentana() {
  tab_->setCurrentIndex(kServicio);
  ponerPestanaVisible(kElementos, ajustes_.SeccionElementosOcupar);
  bDisp_->setVisible(ajustes_.SeccionElementosOcupar);
  ponerPestanaVisible(kVenta, ajustes_.SeccionElementosVenta);
  // These three tabs start hidden, and Local_LlenarForm does not bring them back for a new order.
  // The other two optional tabs depend only on the station's settings.
  for (qint32 i : {kInsumos, kFinanciamiento, kEventos}) ponerPestanaVisible(i, false);
  txtAnotacionesServicio_->clear();
  lAnotacionesServicio_->setText(QStringLiteral("Anotaciones renglón seleccionado:"));
  pBotonera_[0]->setVisible(false);
  pBotonera_[1]->setVisible(false);
  renglones_->Limpiar();
  datos_ = typeDatosServicio();
  numeroCC_ = 0;
  RepintarLV(0, true);
  servicioFacturado_ = false;
  itemPendiente_.clear();
  itemPendienteEsElemento_ = false;
  txtDetallesServicio_->clear();
  // The mode flag is still the previous one here. With false the fields that depend on it are
  // hidden either way, and the next showing works them out again.
  local_MostrarCampos(false);
  Agregar(true);
  // Local_LlenarForm disables the box once a customer is accepted; this is where it opens again.
  cmbCodigo_->setEnabled(true);
  cmbCodigo_->setFocus();
  // Comes last, so that the clearing above is not taken for changes made by the user.
  if (cambios_) cambios_->olvidar();
}

// Shows or hides everything that depends on the mode. Two conditions decide: Mostrar, and
// guardada, which means a stored order. The separate save buttons, the state and the reception
// date need both, since a new order is written as a whole with bValidar_. Callers must set Agregar
// before calling, because guardada is read once at the top.
void frmServicio::local_MostrarCampos(bool Mostrar) {
  const bool guardada = !Agregar();
  for (QLabel* l : lbl_)
    if (l) l->setVisible(Mostrar);
  // The finder's buttons show only while no order is on screen, and only if the user may review
  // orders, the window is not held to one order and searching has not been turned off.
  pbAbrir_->setVisible(!Mostrar && p_.Revisar && !RegistroUnico() && permitirBusqueda_);
  pbInicioFin_->setVisible(Mostrar);
  pbInicioFin_->setEnabled(ajustes_.AgendaManual);
  pCampos_->setVisible(Mostrar);
  for (QWidget* w : std::initializer_list<QWidget*>{txtNombreCliente_, txtTelefonosCliente_, lblNumeroServicio_,
                                                    txtDescripcion_, txtObservaciones_, cmbVendedor_, lbl12_, tab_,
                                                    bAgregarRenglon_, bQuitarRenglon_, bFacturar_, pbDomicilio_,
                                                    bValidar_, pbPanelEstado_})
    w->setVisible(Mostrar);
  bFacturar_->setEnabled(guardada);
  // Must come after the loop over lbl_: that loop shows all the labels with Mostrar, and the lines
  // below then hide labels 2 and 4 where they do not apply.
  const bool mostrarGuardada = Mostrar && guardada;
  lblFechaRecepcion_->setVisible(mostrarGuardada);
  lbl_[4]->setVisible(mostrarGuardada);
  for (QWidget* w : std::initializer_list<QWidget*>{bCambiarEstado_, lbEstadoServicio_, txtEstadoServicio_,
                                                    bGuardarDescripcion_, bGuardarObservaciones_,
                                                    bGuardarGarantia_, bGuardarDomicilio_})
    w->setVisible(mostrarGuardada);
  const bool correlativo = mostrarGuardada && ajustes_.ActivarCorrelativos;
  lblCorrelativoServicio_->setVisible(correlativo);
  lbl_[2]->setVisible(correlativo);
  pbCampoGarantia_->setVisible(Mostrar && ajustes_.ActivarGarantia);
  MostrarCamposPaciente(Mostrar && ajustes_.AplicaActor);
  MostrarAnotaciones(mostrarGuardada);
  bValidar_->setText(guardada ? QStringLiteral("Acci&ones") : QStringLiteral("&Validar"));
  // Records the state for other methods: chkPaciente_Click and validarCodigoEnter ask
  // CampoMostrar() to learn whether an order is on screen.
  CampoMostrar(Mostrar);
  if (Mostrar) {
    MostrarBotoneraRenglon();
  } else {
    pBotonera_[0]->setVisible(false);
    pBotonera_[1]->setVisible(false);
    // The box goes back to its starting entry with the text selected, so that the next key typed
    // replaces it.
    CamposFormulario::ponerTexto(cmbCodigo_, CajaCodigo::ElementoPrincipal());
    if (QLineEdit* e = cmbCodigo_->lineEdit()) e->selectAll();
  }
}

// The patient box is hidden when the settings use no actor, and in that case the focus stays where
// it is.
void frmServicio::local_FocoPrimerCampo() {
  if (chkPaciente_->isVisible() && chkPaciente_->isEnabled()) chkPaciente_->setFocus();
}

// Asks CodigoCliente() and not the box, so a stored order shows the contact data of its own
// customer even if the box holds something else.
void frmServicio::mostrarContacto() {
  ContactoClienteServicio c;
  c.Leer(db_, CodigoCliente());
  txtNombreCliente_->setText(c.Nombre);
  txtTelefonosCliente_->setText(c.Telefonos);
}

// Opens what a.id names. With a leading blank it is an order number: " 125" loads order 125, while
// "125" starts a new order for customer 125. A return of false means nothing was opened;
// a.ErrorAlAbrir is set only when the sellers or the customer could not be read, so a customer
// that does not exist returns false with the flag off.
bool frmServicio::Local_LlenarForm(ArgumentosLlenarForm& a) {
  // Customer and patient left by local_InfoAdicional are dropped before either path runs.
  precargado_.idCliente.clear();
  precargado_.idPaciente.clear();
  if (a.id.startsWith(u' ')) {
    bool ok = false;
    const qint32 n = a.id.trimmed().toInt(&ok);
    // Something like " 12a" or " 0" ends here without a message, before the permission is looked
    // at.
    if (!ok || n <= 0) return false;
    if (!p_.Revisar) {
      avisar(QStringLiteral("No tiene permiso para revisar servicios guardados"), vb::Exclamation);
      return false;
    }
    // The card framework may open a single order this way: the order is
    // loaded whatever the mode.
    const bool unico = RegistroUnico();
    RegistroUnico(false);
    const bool abierta = AbrirServicio(-1, n);
    RegistroUnico(unico);
    return abierta;
  }

  // A new order for customer a.id.
  renglones_->Limpiar();
  a.ErrorAlAbrir = false;
  // Filled in by ListaVendedores. If it stays at -1, the combo is left with no seller selected.
  qint32 seleccion = -1;
  const QStringList vendedores =
      ConsultasDocumento::ListaVendedores(db_, VendedorAsignado::codigo(), true, false, false, true, seleccion);
  // An order cannot be started without a seller to choose, so an empty list counts as an opening
  // error. Whether the user is told depends on a.AvisarError.
  if (vendedores.isEmpty()) {
    a.ErrorAlAbrir = true;
    if (a.AvisarError) ServicioMensajes::MsgBox(TextosFichas::texto(10031), vb::Exclamation, windowTitle());
    return false;
  }
  cmbVendedor_->clear();
  cmbVendedor_->addItems(vendedores);
  cmbVendedor_->setCurrentIndex(seleccion);

  clsRecordset rs;
  // The query's own error message is turned off because this method reports the failure itself,
  // and only if the caller asked for it.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion, Telefonos FROM Clientes WHERE idCliente = ?"), {a.id},
                        {.avisarError = false})) {
    a.ErrorAlAbrir = true;
    if (a.AvisarError)
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kErrorMostrarRegistro), vb::Exclamation,
                               windowTitle());
    return false;
  }
  // The query worked but found no customer, so a.ErrorAlAbrir stays false, unlike in the two
  // failures above.
  if (rs.Eof()) {
    if (a.AvisarError)
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + QLatin1Char(' ') + a.id,
                               vb::Exclamation, windowTitle());
    return false;
  }
  const QString nombre = rs.Texto(QStringLiteral("Descripcion"));
  const QString telefonos = rs.Texto(QStringLiteral("Telefonos"));
  rs.Close();

  datos_ = typeDatosServicio();
  CodigoCliente(a.id);
  txtDescripcion_->clear();
  txtObservaciones_->clear();
  txtPorGarantia_->clear();
  txtEstadoServicio_->clear();
  lblFechaRecepcion_->clear();
  lblCorrelativoServicio_->clear();
  chkAbierto_->setChecked(false);
  chkCerrado_->setChecked(false);
  for (QCheckBox* c : {chkAbierto_, chkCerrado_}) c->setEnabled(false);
  chkPaciente_->setEnabled(true);
  LlenarPacientesCliente();
  chkPaciente_->setChecked(false);
  chkGarantia_->setChecked(false);
  // setChecked does not fire clicked, so both handlers are called by hand to disable the patient,
  // guarantee and save controls that go with the unticked boxes.
  chkPaciente_Click();
  chkGarantia_Click();
  txtNombreCliente_->setText(nombre);
  txtTelefonosCliente_->setText(telefonos);
  // The mode and numeroCC_ have to be in place before local_MostrarCampos(true), which otherwise
  // would lay out the form as for a stored order.
  Agregar(true);
  servicioFacturado_ = false;
  numeroCC_ = 0;
  local_MostrarCampos(true);
  // The customer is fixed from here on; choosing another one means going back through
  // LimpiarVentana.
  cmbCodigo_->setEnabled(false);

  // The default dates come from the environment's server time, not from this machine's clock, so a
  // station with a wrong date does not propose it.
  const QDate hoy = entorno_->FechaHoraServidor().date();
  dtAgenda_[0]->setDate(hoy);
  dtAgenda_[1]->setDate(hoy);
  dtFechaVisita_->setDate(hoy);
  dtHoraVisita_->setTime(QTime(8, 0));
  chkAgenda_[0]->setChecked(false);
  chkAgenda_[1]->setChecked(false);
  cmbDomicilio_->setCurrentIndex(0);
  // Called explicitly because setting the index from code does not emit activated. The two
  // chkAgenda_Click calls that follow are there for the same reason and leave both dates disabled
  // until their boxes are ticked.
  MostrarCamposVisita(0);
  chkAgenda_Click(0);
  chkAgenda_Click(1);
  tab_->setCurrentIndex(kServicio);
  MostrarBotoneraRenglon();
  // What was typed to reach this customer is no change of the order.
  cambios_->olvidar();
  return true;
}

// Opens by search type 25, with the customer and patient an opener may have passed in valor; any
// other kind of value leaves precargado_ as it was. If an order opens, the window is tied to it:
// no searching, and it closes after saving. The result is true even when nothing was opened.
bool frmServicio::local_InfoAdicional(const QVariant& valor) {
  if (valor.canConvert<typeDatosServicio>()) precargado_ = valor.value<typeDatosServicio>();
  if (AbrirServicio(25, -1)) {
    unicaPorAbridor_ = true;
    RegistroUnico(true);
    PermitirBusqueda(false);
    FichaRegistro::CerrarAlGuardar(true);
  }
  return true;
}

// Opens the stored order whose number comes in valor and ties the window to it. Text that is not a
// number, zero, a negative number or an order that does not open gives false, and then the
// single-order settings are left untouched.
bool frmServicio::local_InfoAdicional_02(const QVariant& valor) {
  bool ok = false;
  const qint32 n = valor.toInt(&ok);
  if (ok && n > 0 && AbrirServicio(-1, n)) {
    // showEvent reads this flag and applies the single-order mode again, in case it was changed
    // between opening and showing.
    unicaPorAbridor_ = true;
    RegistroUnico(true);
    PermitirBusqueda(false);
    FichaRegistro::CerrarAlGuardar(true);
    return true;
  }
  return false;
}

// Decides what the typed code means, in a fixed order: an order number, then the order module's
// own check of the customer, then the offer to create a new customer, and last the common
// validation of the card. Cancel set to true means the code was refused. A disabled box already
// has its customer and is not checked again.
void frmServicio::cmbCodigo_Validate(bool& Cancel) {
  if (!cmbCodigo_->isEnabled()) return;
  const QString texto = CamposFormulario::textoDe(cmbCodigo_);
  // A blank and a number: that order, not a customer.
  if (texto.startsWith(u' ') && !texto.trimmed().isEmpty()) {
    ArgumentosLlenarForm a;
    a.id = texto;
    if (!Local_LlenarForm(a)) Cancel = true;
    return;
  }
  if (!operaciones().ValidarClienteDEFServicio(true, *this)) {
    Cancel = true;
    return;
  }
  // A customer code is as long as the company country's tax ids.
  const qint16 longitud = PaisesCompania::LongitudIdentificacionFiscal(TextosPais::PaisCompania());
  // A true result means the offer has dealt with the code, and Cancel, passed by reference,
  // already holds the outcome; the common validation must not run after it.
  if (ClienteNuevoServicio::Ofrecer(db_, cmbCodigo_, this, *entorno_, longitud, ajustes_.FichaClienteCorta, Cancel))
    return;
  CajaCodigo::CampoCodigoValidate(*this, Cancel, longitud);
}

// Validation can open messages and dialogs, which run their own event loop, so another Enter may
// arrive before it ends. validando_ makes that second call return at once. The focus moves on only
// if the code was accepted and the order's fields are showing.
void frmServicio::validarCodigoEnter() {
  if (validando_) return;
  validando_ = true;
  bool cancel = false;
  cmbCodigo_Validate(cancel);
  validando_ = false;
  if (!cancel && CampoMostrar()) local_FocoPrimerCampo();
}

// Brings the patient controls in line with the box. If it is ticked and the customer has no
// patients listed, the patient form opens right away. The CampoMostrar() test keeps that from
// happening while code is still filling a hidden form.
void frmServicio::chkPaciente_Click() {
  const bool marcado = chkPaciente_->isChecked();
  cmbPaciente_->setEnabled(marcado && chkPaciente_->isEnabled());
  bAbrirPaciente_->setEnabled(marcado && chkPaciente_->isEnabled());
  if (CampoMostrar() && marcado && cmbPaciente_->count() == 0 && chkPaciente_->isEnabled()) bAbrirPaciente_Click();
}

void frmServicio::chkGarantia_Click() {
  txtPorGarantia_->setEnabled(chkGarantia_->isChecked());
  bGuardarGarantia_->setEnabled(chkGarantia_->isChecked());
}

void frmServicio::chkAgenda_Click(int i) { dtAgenda_[i]->setEnabled(chkAgenda_[i]->isChecked()); }

// The prompt appears only for an empty description and only if the settings name a mask, so text
// already written is never replaced. If the prompt returns false, the field stays empty.
void frmServicio::txtDescripcion_GotFocus() {
  txtDescripcion_->selectAll();
  if (!txtDescripcion_->text().isEmpty() || ajustes_.MascaraDescripcion.isEmpty()) return;
  QString resultado, aux;
  if (DescripcionesServicio::PedirDescriptorServicio(ajustes_.MascaraDescripcion, resultado, aux, this))
    txtDescripcion_->setText(resultado);
}

// Gathers the key, focus and double-click handling of the fields. Returning true consumes the
// event, so the widget never sees it; events not consumed here go on to the base card, apart from
// those returned early for the code box.
bool frmServicio::eventFilter(QObject* objeto, QEvent* evento) {
  const bool enCodigo = objeto == cmbCodigo_ || objeto == cmbCodigo_->lineEdit();
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enCodigo && (enter || k->key() == Qt::Key_Space)) {
      // A blank before the first character starts an order number.
      if (k->key() == Qt::Key_Space && CamposFormulario::textoDe(cmbCodigo_).isEmpty()) return false;
      // Enter is consumed even when the code is refused, so the dialog does not act on it as well.
      if (enter) {
        validarCodigoEnter();
        return true;
      }
      int tecla = CajaCodigo::kEspacio;
      CajaCodigo::CampoCodigoKeyPress(*this, cmbCodigo_, 0, tecla);
      // CampoCodigoKeyPress receives the key by reference; when it sets it to 0 the key has been
      // used, and the blank must not reach the box.
      return tecla == 0;
    }
    // txtObservaciones_ is missing on purpose from this set: there Enter has to start a new line.
    const bool comoTab = objeto == txtDescripcion_ || objeto == txtPorGarantia_ || objeto == chkPaciente_ ||
                         objeto == chkAgenda_[0] || objeto == chkAgenda_[1] || objeto == cmbDomicilio_ ||
                         objeto == cmbVendedor_;
    if (enter && comoTab) {
      focusNextChild();
      return true;
    }
  }
  if (evento->type() == QEvent::FocusIn) {
    // Only the box itself counts here, not its inner line edit, so the entry handling does not run
    // for both objects.
    if (enCodigo && objeto == cmbCodigo_) {
      bAbrirCliente_->setEnabled(true);
      CajaCodigo::CampoCodigoGotFocus(*this);
    } else if (objeto == txtDescripcion_) {
      txtDescripcion_GotFocus();
    } else if (objeto == txtPorGarantia_) {
      txtPorGarantia_->selectAll();
    }
  }
  if (evento->type() == QEvent::FocusOut) {
    // Leaving the field normalises it, so "  no enciende " becomes "NO ENCIENDE". Code that reads
    // these fields before they lose the focus gets the text as typed.
    if (objeto == txtDescripcion_) txtDescripcion_->setText(txtDescripcion_->text().trimmed().toUpper());
    else if (objeto == txtPorGarantia_) txtPorGarantia_->setText(txtPorGarantia_->text().trimmed().toUpper());
    else if (objeto == txtObservaciones_) {
      const QString t = txtObservaciones_->toPlainText().trimmed().toUpper();
      // Written back only if something changed, because setPlainText moves the cursor to the start
      // and clears the undo history.
      if (t != txtObservaciones_->toPlainText()) txtObservaciones_->setPlainText(t);
    }
  }
  if (evento->type() == QEvent::MouseButtonDblClick && objeto == txtDetallesServicio_->viewport()) {
    CambiarServidores();
    return true;
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

// Page Up, Page Down and F6 start a search from anywhere in the window, provided the focused
// widget did not take the key. 0 means none of them, and the key then goes to the base card.
void frmServicio::keyReleaseEvent(QKeyEvent* k) {
  qint32 tipo = 0;
  if (k->key() == Qt::Key_PageUp) tipo = -10;
  else if (k->key() == Qt::Key_PageDown) tipo = -11;
  else if (k->key() == Qt::Key_F6) tipo = 26;
  if (tipo == 0) {
    FichaRegistro::keyReleaseEvent(k);
    return;
  }
  // Moving the focus away first makes the field being edited run its FocusOut clean-up before the
  // search can replace the order.
  FocoCerrar();
  buscar(tipo);
}

// Runs each time the window is shown, not just the first, so whatever is added here must bear
// repeating. The corrections come before the base handler, once the opener has finished its own
// settings.
void frmServicio::showEvent(QShowEvent* evento) {
  // The card framework writes the key it opened with into the box; a
  // stored order shows its customer there.
  if (!Agregar() && numeroCC_ > 0) CamposFormulario::ponerTexto(cmbCodigo_, datos_.idCliente);
  // An opener that handed one order keeps the window on it, whatever the
  // framework set afterwards.
  if (unicaPorAbridor_) {
    RegistroUnico(true);
    pbAbrir_->setVisible(false);
  }
  FichaRegistro::showEvent(evento);
}

// The event is always refused, and bCerrar_Click alone decides what happens next. Taking the focus
// to the button first lets the field being edited trim and store its text.
void frmServicio::closeEvent(QCloseEvent* evento) {
  // The title bar's close is the close button's, with the focus on it.
  evento->ignore();
  FocoCerrar();
  bCerrar_Click();
}

// The base version is not called, so Esc does not close the dialog by itself and goes through the
// same path as the button.
void frmServicio::reject() {
  // Esc: as the close button.
  bCerrar_Click();
}
