/*
 * Runs the window where an order of services is started for a customer, or a stored one is shown
 * and changed. The constructor builds widgets, menus and connections in code and adopts one line
 * collection, renglones_, that feeds both list models. An order arrives by two roads:
 * Local_LlenarForm starts a new one from the code box, and cargar brings in a stored one; both
 * finish in the same painting methods and in local_MostrarCampos. Three states steer the commands:
 * Agregar() tells a new order from a stored one, CampoMostrar() whether the fields are shown, and
 * RegistroUnico() whether the window is tied to a single order. They must be set before the
 * methods that read them.
 */
#include "ordenes/ui/frmServicioLite.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "ServicioVecino.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "RegistroServicios.h"
#include "ordenes/CargarDatosServicio.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosPais.h"
#include "ordenes/IVentanaPaciente.h"
#include "ordenes/PresentacionServicioLite.h"
#include "ordenes/ui/BuscadorServiciosQt.h"
#include "ordenes/ui/ClienteNuevoServicio.h"
#include "ordenes/ui/DelegadoServicioLite.h"
#include "ordenes/ui/EntornoServiciosQt.h"
#include "ordenes/ui/frmSeleccionarRenglonServicio.h"
#include "registro/Fichas.h"
#include "renglones/clsRenglonServicio.h"
#include "renglones/ui/ModeloInsumosServicio.h"
#include "ui/AltaClienteTecleado.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"

namespace {

constexpr qint32 kFichaClientes = 0;
constexpr qint32 kIconoAbrir = 101;

// The default widths of the lists in pixels (the twips of the stored
// layouts divided by 15); "Unidad" and "Costo Unit." start hidden.
const QList<int> kAnchosInsumos{78, 80, 275, 0, 46, 0, 67, 52, 71};
const QList<int> kAnchosCuotas{88, 169, 87, 71, 83, 58, 63, 121};

// The mask is fetched at each call instead of being kept, so callers only hand over the amount.
QString dinero(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

// The parent owns the button, so nobody deletes it by hand. An ampersand in the text marks the
// shortcut letter.
QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  return b;
}

QLabel* etiqueta(const QString& nombre, const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  return l;
}

// The name goes both to the object and to the tag property of ZelC_ConfiguracionesVentana.
// construir renames the object afterwards and leaves the tag, so the supplies list ends up as
// "lvInsumos" with the tag "lvInsumServLite". Changing one does not change the other.
QTreeView* lista(const QString& nombre, QWidget* padre) {
  auto* lv = new QTreeView(padre);
  lv->setObjectName(nombre);
  lv->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, nombre);
  lv->setRootIsDecorated(false);
  lv->setUniformRowHeights(true);
  lv->setAllColumnsShowFocus(true);
  lv->setSelectionMode(QAbstractItemView::SingleSelection);
  lv->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The last column keeps its own width instead of swallowing the free space, so the widths set
  // for the columns hold.
  lv->header()->setStretchLastSection(false);
  return lv;
}

// May be null: the constructor tests it before reading the settings.
const clsEstacionDeTrabajo* estacion() { return Core::EstacionAplicacion(); }

}  // namespace

QString frmServicioLite::TextoAbandonar() { return QStringLiteral("¿Seguro desea abandonar esta operación?"); }
QString frmServicioLite::TextoSinPermisoRevisar() {
  return QStringLiteral("No tiene permiso para revisar servicios guardados");
}

// The order of the steps matters. ops_ needs an environment, adoptarRenglones needs the views made
// by construir, and LimpiarVentana needs a line collection to empty.
frmServicioLite::frmServicioLite(clsDB& db, std::shared_ptr<EntornoClinicaServicios> entorno, QWidget* parent)
    : FichaRegistro(parent), db_(db), entorno_(std::move(entorno)) {
  // Without an environment from the caller the window makes its own. The test is on the member
  // because the parameter has already been moved from.
  if (!entorno_) entorno_ = std::make_shared<EntornoServiciosQt>(this);
  ops_ = std::make_unique<basServicios>(db_, entorno_);
  setObjectName(QStringLiteral("frmServicioLite"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(kPermisoVentana));
  construir();
  construirMenus();
  conectar();
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);

  if (const clsEstacionDeTrabajo* e = estacion()) {
    // Only the setting 1 turns the mode on (2); any other value gives 0. The code here tests it
    // just for being non-zero. With no workstation both members keep their initial values.
    modoFichaCliente_ = e->FichaClienteServ() == 1 ? 2 : 0;
    fichaFacturacion_ = e->FichaFacturaServ() == 1 ? 80 : 32;
  }
  setWindowTitle(QStringLiteral("Orden de servicios - ") + producto());
  DejarRegistro(false);
  PermisoOK(entorno_->Permiso(kPermisoVentana, false));
  PermitirAgregar(false);
  PermitirEdicion(true);
  PermitirEliminar(true);
  // The environment names the one the service is done to, and that name becomes the text of the
  // check box.
  actor_ = entorno_->ActorServicio();
  chkPaciente_->setText(actor_);
  permisos_ = typePermisosServicio::Leer(*entorno_);
  // Comes before the column widths are dealt with: a header has no columns to size until its view
  // has a model.
  adoptarRenglones(std::make_unique<clsRenglonServicio>(db_, entorno_));
  MemoriaVentana::Instalar(this)->RecordarLista(lvInsumos_, kAnchosInsumos)->RecordarLista(lvFinanciamiento_,
                                                                                           kAnchosCuotas);
  // Without the right to the window the fields are not prepared, but the collection and the models
  // exist by now, so the other methods find valid pointers.
  if (PermisoOK()) {
    local_MostrarCampos(false);
    LimpiarVentana();
  }
}

// renglones_ is released after this body and before QWidget deletes its children. Left to their
// parent, the models would outlive the collection. Deleting them here also takes them off the
// parent's list, so they are not deleted twice.
frmServicioLite::~frmServicioLite() {
  // The models read the collection: they go first.
  delete modeloInsumos_;
  delete modeloCuotas_;
}

QString frmServicioLite::producto() const { return entorno_->NombreProducto(); }

QString frmServicioLite::Caption() const { return windowTitle(); }

// The validate button serves as the save button, though local_MostrarCampos changes its caption
// for a stored order.
QAbstractButton* frmServicioLite::bGuardar() const { return bValidar_; }

void frmServicioLite::avisar(const QString& texto) { ServicioMensajes::MsgBox(texto, vb::Exclamation, producto()); }

// ------------------------------------------------------------ form

void frmServicioLite::construir() {
  // The rows go in from top to bottom: header, order fields in pb_[0], supplies and financing in
  // pb_[1], commands and status bar. The two frames share the spare height 2 to 3, and
  // local_MostrarCampos hides or shows each as a block.
  auto* raiz = new QVBoxLayout(this);

  auto* cabeza = new QGridLayout;
  lblCodigo_ = etiqueta(QStringLiteral("lblCodigo"), QStringLiteral("Cliente:"), this);
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->setEditable(true);
  // A code typed and confirmed with Enter must not become an entry of the list.
  cmbCodigo_->setInsertPolicy(QComboBox::NoInsert);
  cmbCodigo_->setMinimumWidth(140);
  bAbrirCliente_ = boton(QStringLiteral("bAbrirCliente"), QString(), this);
  CodeJockDrawable::AsignarIconoControl(bAbrirCliente_, kIconoAbrir, TamanoBaseIcono16);
  bAbrirCliente_->setToolTip(QStringLiteral("Abrir cliente"));
  txtNombreCliente_ = etiqueta(QStringLiteral("txtNombreCliente"), QString(), this);
  txtNombreCliente_->setMinimumWidth(260);
  lblNumeroServicio_ = etiqueta(QStringLiteral("lblNumeroServicio"), QString(), this);
  QFont grande = lblNumeroServicio_->font();
  grande.setBold(true);
  // Scaled from the label's own font, so it follows the system's size: 10 points become 13.
  grande.setPointSizeF(grande.pointSizeF() * 1.3);
  lblNumeroServicio_->setFont(grande);
  lblNumeroServicio_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cabeza->addWidget(lblCodigo_, 0, 0);
  cabeza->addWidget(cmbCodigo_, 0, 1);
  cabeza->addWidget(bAbrirCliente_, 0, 2);
  cabeza->addWidget(txtNombreCliente_, 0, 3);
  cabeza->addWidget(lblNumeroServicio_, 0, 4);
  // The name takes the spare width, which pushes the order number to the right edge.
  cabeza->setColumnStretch(3, 1);
  raiz->addLayout(cabeza);

  // The order's fields.
  pb_[0] = new QFrame(this);
  pb_[0]->setObjectName(QStringLiteral("pb0"));
  auto* orden = new QVBoxLayout(pb_[0]);
  orden->setContentsMargins(0, 0, 0, 0);
  auto* campos = new QGridLayout;
  chkPaciente_ = new QCheckBox(pb_[0]);
  chkPaciente_->setObjectName(QStringLiteral("chkPaciente"));
  cmbPaciente_ = new QComboBox(pb_[0]);
  cmbPaciente_->setObjectName(QStringLiteral("cmbPaciente"));
  cmbPaciente_->setMinimumWidth(140);
  // A device or a vehicle is named by its whole key (type, model, serial):
  // the box grows to show it as typed.
  cmbPaciente_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  bAbrirPaciente_ = boton(QStringLiteral("bAbrirPaciente"), QString(), pb_[0]);
  CodeJockDrawable::AsignarIconoControl(bAbrirPaciente_, kIconoAbrir, TamanoBaseIcono16);
  lblEtqHistoria_ = etiqueta(QStringLiteral("lblEtqHistoria"), QStringLiteral("Historia:"), pb_[0]);
  lblHistoria_ = etiqueta(QStringLiteral("lblHistoria"), QString(), pb_[0]);
  lblHistoria_->setMinimumWidth(80);
  txtDescripcion_ = new QLineEdit(pb_[0]);
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  txtDescripcion_->setPlaceholderText(QStringLiteral("Descripción"));
  campos->addWidget(chkPaciente_, 0, 0);
  campos->addWidget(cmbPaciente_, 0, 1);
  campos->addWidget(bAbrirPaciente_, 0, 2);
  campos->addWidget(lblEtqHistoria_, 0, 3);
  campos->addWidget(lblHistoria_, 0, 4);
  campos->setColumnStretch(5, 1);
  // Spans columns 0 to 5. Column 5 holds nothing else and stretches, so the description runs
  // across the whole frame while the controls above keep to the left.
  campos->addWidget(txtDescripcion_, 1, 0, 1, 6);
  orden->addLayout(campos);

  // The service lines.
  label2_ = etiqueta(QStringLiteral("Label2"), QString(), pb_[0]);
  orden->addWidget(label2_);
  auto* servicios = new QHBoxLayout;
  liServicios_ = new QListWidget(pb_[0]);
  liServicios_->setObjectName(QStringLiteral("liServiciosOrden"));
  // The delegate belongs to the list and goes with it. It has its own roles for code, description
  // and detail, which PintarListaServicios fills for each row.
  liServicios_->setItemDelegate(new DelegadoServicioLite(liServicios_));
  liServicios_->setSelectionMode(QAbstractItemView::NoSelection);
  liServicios_->setMinimumHeight(110);
  servicios->addWidget(liServicios_, 1);
  auto* botonesLinea = new QVBoxLayout;
  cmdAgregar_ = boton(QStringLiteral("cmdAgregarServicio"), QStringLiteral("Agregar"), pb_[0]);
  cmdModificar_ = boton(QStringLiteral("cmdModificarServicio"), QStringLiteral("Modificar"), pb_[0]);
  cmdQuitar_ = boton(QStringLiteral("cmdQuitarServicio"), QStringLiteral("&Quitar"), pb_[0]);
  pbServidores_ = boton(QStringLiteral("pbServidores"), QStringLiteral("Cambiar Servidor"), pb_[0]);
  for (QPushButton* b : {cmdAgregar_, cmdModificar_, cmdQuitar_, pbServidores_}) botonesLinea->addWidget(b);
  botonesLinea->addStretch();
  servicios->addLayout(botonesLinea);
  orden->addLayout(servicios, 1);
  raiz->addWidget(pb_[0], 2);

  // Supplies.
  pb_[1] = new QFrame(this);
  pb_[1]->setObjectName(QStringLiteral("pb1"));
  auto* inferior = new QVBoxLayout(pb_[1]);
  inferior->setContentsMargins(0, 0, 0, 0);
  auto* filaInsumos = new QHBoxLayout;
  filaInsumos->addWidget(etiqueta(QStringLiteral("Label3"), QStringLiteral("Insumos Empleados:"), pb_[1]));
  filaInsumos->addStretch();
  bEditarInsumos_ = boton(QStringLiteral("bEditarInsumos"), QStringLiteral("&Modificar Insumos"), pb_[1]);
  filaInsumos->addWidget(bEditarInsumos_);
  inferior->addLayout(filaInsumos);
  lvInsumos_ = lista(QStringLiteral("lvInsumServLite"), pb_[1]);
  lvInsumos_->setObjectName(QStringLiteral("lvInsumos"));
  inferior->addWidget(lvInsumos_, 1);
  auto* totalInsumos = new QHBoxLayout;
  totalInsumos->addStretch();
  totalInsumos->addWidget(etiqueta(QStringLiteral("Label10"), QStringLiteral("Total Insumos:"), pb_[1]));
  label9_ = etiqueta(QStringLiteral("Label9"), QString(), pb_[1]);
  label9_->setMinimumWidth(90);
  label9_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  totalInsumos->addWidget(label9_);
  inferior->addLayout(totalInsumos);

  // Financing.
  inferior->addWidget(etiqueta(QStringLiteral("Label1"), QStringLiteral("Detalles del Financiamiento:"), pb_[1]));
  auto* filaCuotas = new QHBoxLayout;
  lvFinanciamiento_ = lista(QStringLiteral("lvServ_02Lite"), pb_[1]);
  lvFinanciamiento_->setObjectName(QStringLiteral("lvFinanciamiento"));
  filaCuotas->addWidget(lvFinanciamiento_, 1);
  auto* totales = new QGridLayout;
  const QStringList titulos{QStringLiteral("Total:"), QStringLiteral("Facturado:"), QStringLiteral("Abonado:"),
                            QStringLiteral("Resta:"), QStringLiteral("Cubierto:")};
  const QStringList nombres{QStringLiteral("Label11"), QStringLiteral("Label12"), QStringLiteral("Label13"),
                            QStringLiteral("Label14"), QStringLiteral("Label5")};
  // The row order is shared with PintarTotalesFinanciamiento, which fills these labels by index:
  // total, invoiced, paid, remaining, covered. Index 3, the remainder, gets special treatment
  // there, so a row moved here has to move there too.
  for (int i = 0; i < 5; ++i) {
    totales->addWidget(etiqueta(nombres[i], titulos[i], pb_[1]), i, 0);
    lblSaldo_[i] = etiqueta(QStringLiteral("lblSaldoVencidoCxC%1").arg(i), QString(), pb_[1]);
    lblSaldo_[i]->setMinimumWidth(90);
    lblSaldo_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totales->addWidget(lblSaldo_[i], i, 1);
  }
  filaCuotas->addLayout(totales);
  inferior->addLayout(filaCuotas, 1);

  pBotonera_ = new QFrame(pb_[1]);
  pBotonera_->setObjectName(QStringLiteral("pBotoneraRenglon1"));
  auto* cuotas = new QHBoxLayout(pBotonera_);
  cuotas->setContentsMargins(0, 0, 0, 0);
  bEstadoDeCuenta_ = boton(QStringLiteral("bEstadoDeCuenta"), QStringLiteral("&Estado de Cuenta"), pBotonera_);
  bPagarCuota_ = boton(QStringLiteral("bPagarCuota"), QStringLiteral("&Pagar Cuota"), pBotonera_);
  bDeshacerPago_ = boton(QStringLiteral("bDeshacerPago"), QStringLiteral("&Deshacer Pago"), pBotonera_);
  bAplicarCobertura_ =
      boton(QStringLiteral("bAplicarCoberturaCuota"), QStringLiteral("&Aplicar Cobertura"), pBotonera_);
  for (QPushButton* b : {bEstadoDeCuenta_, bPagarCuota_, bDeshacerPago_, bAplicarCobertura_}) cuotas->addWidget(b);
  cuotas->addStretch();
  inferior->addWidget(pBotonera_);
  lbidVenta_ = etiqueta(QStringLiteral("lbidVenta"), QString(), pb_[1]);
  inferior->addWidget(lbidVenta_);
  raiz->addWidget(pb_[1], 3);

  // Takes the room of the hidden fields, so that the commands stay at the
  // foot of the window.
  raiz->addStretch(0);

  // Marks and commands.
  auto* pie = new QHBoxLayout;
  pie->addWidget(etiqueta(QStringLiteral("Label4"), QStringLiteral("Observaciones:"), this));
  pbPanelEstado_ = new QFrame(this);
  pbPanelEstado_->setObjectName(QStringLiteral("pbPanelEstado"));
  auto* marcas = new QHBoxLayout(pbPanelEstado_);
  marcas->setContentsMargins(0, 0, 0, 0);
  chkAbierto_ = new QCheckBox(QStringLiteral("Abierto"), pbPanelEstado_);
  chkAbierto_->setObjectName(QStringLiteral("chkAbierto"));
  chkCerrado_ = new QCheckBox(QStringLiteral("Cerrado"), pbPanelEstado_);
  chkCerrado_->setObjectName(QStringLiteral("chkCerrado"));
  // A click marks or unmarks the stored order as the actions menu does,
  // with its checks; the box shows the stored mark until it is written.
  // A new order has no marks to change: its boxes are shown disabled.
  for (QCheckBox* c : {chkAbierto_, chkCerrado_}) {
    c->setFocusPolicy(Qt::NoFocus);
    c->setEnabled(false);
    marcas->addWidget(c);
  }
  connect(chkAbierto_, &QCheckBox::clicked, this, [this](bool marcado) {
    // Qt has already toggled the box when clicked arrives, so the stored mark is the opposite of
    // marcado. Clicking an empty box gives marcado true: the box goes back to empty and the menu
    // action runs with 0, mark. Clicking a ticked one runs it with 1, unmark. setChecked does not
    // emit clicked, so the handler does not call itself.
    chkAbierto_->setChecked(!marcado);
    mnuServicioAbiertoM_Click(marcado ? 0 : 1);
  });
  connect(chkCerrado_, &QCheckBox::clicked, this, [this](bool marcado) {
    chkCerrado_->setChecked(!marcado);
    mnuServicioCerradoM_Click(marcado ? 0 : 1);
  });
  pie->addWidget(pbPanelEstado_);
  pie->addStretch();
  bFacturar_ = boton(QStringLiteral("bFacturar"), QStringLiteral("&Facturar Todo"), this);
  bValidar_ = boton(QStringLiteral("bValidar"), QStringLiteral("&Validar"), this);
  bRevisar_ = boton(QStringLiteral("bRevisar"), QStringLiteral("&Revisar"), this);
  bCerrar_ = boton(QStringLiteral("bCerrar"), QStringLiteral("&Cerrar"), this);
  for (QPushButton* b : {bFacturar_, bValidar_, bRevisar_, bCerrar_}) {
    b->setAutoDefault(false);
    pie->addWidget(b);
  }
  raiz->addLayout(pie);

  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar_->setSizeGripEnabled(false);
  raiz->addWidget(statusBar_);
  // In a dialog an auto-default button can be pressed by an Enter typed in another control. Enter
  // here confirms the code box and moves between fields, so no button may claim it. The search
  // also reaches the buttons inside the nested frames, and must therefore run after all of them
  // exist.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  resize(900, 660);
}

void frmServicioLite::construirMenus() {
  mnuRevisar_ = new QMenu(this);
  mnuRevisar_->setObjectName(QStringLiteral("mnuRevisar"));
  // An entry with empty text becomes a separator, and its number is not used. The other numbers
  // are the kinds of search that AbrirServicio understands.
  const std::pair<qint32, QString> items[] = {
      {kTodos, QStringLiteral("&Todos los Servicios")},
      {0, QString()},
      {kInsumosPorDefinir, QStringLiteral("Servicios con Insumos por &Definir")},
      {kPorCliente, QStringLiteral("Por código de C&liente")},
      {0, QString()},
      {kPorAbrir, QStringLiteral("Servicios por &Abrir")},
      {kPorCerrar, QStringLiteral("Servicios por &Cerrar")},
      {0, QString()},
      {kCerradosPorFacturar, QStringLiteral("Servicios Cerrados por &Facturar")},
      {kFacturados, QStringLiteral("Servicios ya Factura&dos")},
      {0, QString()},
      {kFinanciadosCliente, QStringLiteral("Servicios con Financiamiento")},
  };
  for (const auto& [tipo, texto] : items) {
    if (texto.isEmpty()) {
      mnuRevisar_->addSeparator();
      continue;
    }
    QAction* a = mnuRevisar_->addAction(texto);
    a->setData(tipo);
    // The kind is copied into the handler because the array is gone when the menu is used.
    // kDirecto in the place of the number means that no order is known yet, so AbrirServicio goes
    // to the finder.
    connect(a, &QAction::triggered, this, [this, t = tipo] { AbrirServicio(t, kDirecto); });
  }

  mnuAcciones_ = new QMenu(this);
  mnuAcciones_->setObjectName(QStringLiteral("mnuAcciones"));
  QMenu* emitir = mnuAcciones_->addMenu(QStringLiteral("&Emitir"));
  emitir->setObjectName(QStringLiteral("mnuAccionesEmitir"));
  // The first number is the index handed to mnuAccionesEmitirM_Click. The separator takes up 2, so
  // the ticket is 3; renumbering the entries would emit another sheet.
  const std::pair<int, QString> hojas[] = {{0, QStringLiteral("Hoja de &Servicio")},
                                           {1, QStringLiteral("&Cotización al Cliente")},
                                           {2, QString()},
                                           {3, QStringLiteral("&Ticket de Recepción")}};
  for (const auto& [n, texto] : hojas) {
    if (texto.isEmpty()) {
      emitir->addSeparator();
      continue;
    }
    connect(emitir->addAction(texto), &QAction::triggered, this, [this, e = n] { mnuAccionesEmitirM_Click(e); });
  }
  QMenu* abierto = mnuAcciones_->addMenu(QStringLiteral("Servicio &Abierto"));
  abierto->setObjectName(QStringLiteral("mnuAbierto"));
  QMenu* cerrado = mnuAcciones_->addMenu(QStringLiteral("Servicio &Cerrado"));
  cerrado->setObjectName(QStringLiteral("mnuCerrado"));
  // 0 marks and 1 unmarks, the same codes the two check boxes of the foot send.
  for (int e = 0; e < 2; ++e) {
    const QString t = e == 0 ? QStringLiteral("&Marcar") : QStringLiteral("&Desmarcar");
    connect(abierto->addAction(t), &QAction::triggered, this, [this, e] { mnuServicioAbiertoM_Click(e); });
    connect(cerrado->addAction(t), &QAction::triggered, this, [this, e] { mnuServicioCerradoM_Click(e); });
  }
  mnuAcciones_->addSeparator();
  connect(mnuAcciones_->addAction(QStringLiteral("Ajustar precio del Servicio")), &QAction::triggered, this,
          [this] { AjustarPrecioRenglon(); });
  mnuAcciones_->addSeparator();
  connect(mnuAcciones_->addAction(QStringLiteral("Eliminar TODA esta Orden de Servicios")), &QAction::triggered,
          this, [this] { mnuEliminarServicio_Click(); });
}

void frmServicioLite::conectar() {
  // These controls, and the instalment list below, have Enter, Space or focus handling of their
  // own in eventFilter. The code box appears twice because the combo and its line edit are
  // separate objects and either may receive the event. The filters reach only widgets that exist
  // by now, so construir must have run; a control created later would keep PageUp and PageDown to
  // itself.
  for (QObject* o : std::initializer_list<QObject*>{cmbCodigo_, cmbCodigo_->lineEdit(), txtDescripcion_, chkPaciente_})
    o->installEventFilter(this);
  lvFinanciamiento_->installEventFilter(this);
  // PageUp and PageDown belong to the window whichever control has the focus.
  for (QWidget* w : findChildren<QWidget*>())
    if (w != cmbCodigo_ && w != cmbCodigo_->lineEdit() && w != txtDescripcion_ && w != chkPaciente_ &&
        w != lvFinanciamiento_)
      w->installEventFilter(this);
  connect(chkPaciente_, &QCheckBox::clicked, this, [this] { chkPaciente_Click(); });
  connect(bAbrirPaciente_, &QPushButton::clicked, this, [this] { VentanaPacientes(); });
  connect(bAbrirCliente_, &QPushButton::clicked, this, [this] { bAbrirCliente_Click(); });
  // The description is tidied on leaving the field. With the field itself as context the
  // connection ends with it, so the captured pointer cannot be used after its deletion.
  connect(txtDescripcion_, &QLineEdit::editingFinished, txtDescripcion_,
          [c = txtDescripcion_] { c->setText(c->text().trimmed().toUpper()); });
  connect(cmdAgregar_, &QPushButton::clicked, this, [this] { cmdAgregarServicio_Click(); });
  connect(cmdModificar_, &QPushButton::clicked, this, [this] { cmdModificarServicio_Click(); });
  connect(cmdQuitar_, &QPushButton::clicked, this, [this] { cmdQuitarServicio_Click(); });
  connect(pbServidores_, &QPushButton::clicked, this, [this] { pbServidores_Click(); });
  connect(bEditarInsumos_, &QPushButton::clicked, this, [this] { bEditarInsumos_Click(); });
  connect(bEstadoDeCuenta_, &QPushButton::clicked, this, [this] { bEstadoDeCuenta_Click(); });
  connect(bPagarCuota_, &QPushButton::clicked, this, [this] { bPagarCuota_Click(); });
  connect(bDeshacerPago_, &QPushButton::clicked, this, [this] { bDeshacerPago_Click(); });
  connect(bAplicarCobertura_, &QPushButton::clicked, this, [this] { bAplicarCoberturaCuota_Click(); });
  connect(bFacturar_, &QPushButton::clicked, this, [this] { bFacturar_Click(); });
  connect(bValidar_, &QPushButton::clicked, this, [this] { bValidar_Click(); });
  connect(bRevisar_, &QPushButton::clicked, this, [this] { bRevisar_Click(); });
  // Tells bCerrar_Click whether the button has the focus. If it has, the window hides; if not, and
  // the fields are shown, the window is only cleared for the next order.
  connect(bCerrar_, &QPushButton::clicked, this, [this] { bCerrar_Click(focusWidget() == bCerrar_); });
  connect(lvFinanciamiento_, &QTreeView::doubleClicked, this, [this] { AccionCuotaSeleccionada(); });
}

// Changes the collection without leaving a model on a dead one. The new models are on the views
// before the old models are deleted, and the old collection goes last, at the move assignment,
// because the old models read it until then. Takes ownership of the collection.
void frmServicioLite::adoptarRenglones(std::unique_ptr<clsRenglonServicio> nuevos) {
  nuevos->SetFPadre(this);
  auto* insumos = new ModeloInsumosServicio(*nuevos, ModeloInsumosServicio::Lista::Insumos, this);
  auto* cuotas = new ModeloInsumosServicio(*nuevos, ModeloInsumosServicio::Lista::Cuotas, this);
  lvInsumos_->setModel(insumos);
  lvFinanciamiento_->setModel(cuotas);
  delete modeloInsumos_;
  delete modeloCuotas_;
  modeloInsumos_ = insumos;
  modeloCuotas_ = cuotas;
  renglones_ = std::move(nuevos);
  // The line picker of the prompts shows this window's lines.
  if (auto* qt = dynamic_cast<EntornoServiciosQt*>(entorno_.get())) qt->Renglones(renglones_.get());
}

// ------------------------------------------------------------ fields

void frmServicioLite::local_MostrarCampos(bool mostrar) {
  // Agregar() and PermitirEdicion() are read here and not passed in, so callers set them first.
  // The instalment buttons need a stored order that may be edited: a new order hides them even
  // with mostrar true.
  pBotonera_->setVisible(!Agregar() && mostrar && PermitirEdicion());
  for (QWidget* w : std::initializer_list<QWidget*>{cmdModificar_, txtNombreCliente_, lblNumeroServicio_,
                                                    txtDescripcion_, lblHistoria_, lblEtqHistoria_, chkPaciente_,
                                                    cmbPaciente_, bAbrirPaciente_, bFacturar_, bValidar_,
                                                    pbPanelEstado_, pb_[0], pb_[1]})
    w->setVisible(mostrar);
  bFacturar_->setEnabled(!Agregar());
  // One button with two uses: it validates a new order and offers the actions for a stored one.
  bValidar_->setText(Agregar() ? QStringLiteral("&Validar") : QStringLiteral("Acci&ones"));
  if (!mostrar) {
    // The emptied window offers the main code, the counter customer's, as its starting value.
    CamposFormulario::ponerTexto(cmbCodigo_, CajaCodigo::ElementoPrincipal());
    CamposFormulario::TextBoxResaltar(cmbCodigo_);
  }
  // Remembered for the methods that must behave differently on an empty window, such as
  // chkPaciente_Click, VentanaPacientes and the closing ones.
  CampoMostrar(mostrar);
}

void frmServicioLite::local_FocoPrimerCampo() {
  // When the patient box is hidden or locked the focus stays where it was.
  if (chkPaciente_->isVisible() && chkPaciente_->isEnabled()) chkPaciente_->setFocus(Qt::OtherFocusReason);
}

// Besides moving the focus, this takes it away from the field being typed in, so a pending
// description is finished and tidied before the action that follows.
void frmServicioLite::FocoCerrar() { bCerrar_->setFocus(Qt::OtherFocusReason); }

// Back to the empty window, ready for a new code. The lists are repainted once the lines are gone,
// and Agregar(true) comes before local_MostrarCampos, which reads it. The code box is opened again
// because starting or loading an order locks it.
void frmServicioLite::LimpiarVentana() {
  renglones_->Limpiar();
  RepintarLV(0, true);
  numero_ = 0;
  servicioFacturado_ = false;
  datos_ = typeDatosServicio();
  Agregar(true);
  local_MostrarCampos(false);
  liServicios_->clear();
  label2_->clear();
  lbidVenta_->clear();
  cmbCodigo_->setEnabled(true);
  // The constructor also comes through here, before the window is shown, and then there is no
  // focus to move.
  if (isVisible()) cmbCodigo_->setFocus(Qt::OtherFocusReason);
  lblHistoria_->clear();
}

QString frmServicioLite::CodigoCliente() const { return CamposFormulario::textoDe(cmbCodigo_).trimmed(); }

void frmServicioLite::CodigoCliente(const QString& codigo) { CamposFormulario::ponerTexto(cmbCodigo_, codigo); }

// ------------------------------------------------------------ code box

void frmServicioLite::cmbCodigo_Validate(bool& Cancel) {
  // A locked box holds the customer of an order already begun or loaded, so there is nothing to
  // validate.
  if (!cmbCodigo_->isEnabled()) return;
  if (!ops_->ValidarClienteDEFServicio(true, *this)) {
    Cancel = true;
    return;
  }
  // Local_LlenarForm raises this flag when the user cancels the first line. Clearing it before the
  // validation and reading it afterwards keeps an earlier cancel from counting again.
  primeraLineaCancelada_ = false;
  // A customer code is as long as the company country's tax ids.
  const qint16 longitud = PaisesCompania::LongitudIdentificacionFiscal(TextosPais::PaisCompania());
  if (ClienteNuevoServicio::Ofrecer(db_, cmbCodigo_, this, *entorno_, longitud, modoFichaCliente_ != 0, Cancel))
    return;
  CajaCodigo::CampoCodigoValidate(*this, Cancel, longitud, false);
  if (primeraLineaCancelada_) {
    primeraLineaCancelada_ = false;
    // Local_LlenarForm answered true because the customer was found, so Cancel is what holds the
    // user at the code box. The code is selected, ready to be typed over.
    Cancel = true;
    if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->selectAll();
  }
}

// Fills the window from the key in a.id, which is either the number of a stored order or a
// customer code that starts a new order. False means nothing was opened; ErrorAlAbrir and
// Cancelado tell a failed read and a cancel by the user from the other reasons.
bool frmServicioLite::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  // From here on the finder is no longer narrowed to the customer or patient of an earlier preset.
  preset_.idCliente.clear();
  preset_.idPaciente.clear();
  lbidVenta_->clear();

  // A leading space marks an order number: " 125" opens order 125, while "125" is taken as
  // customer 125. " 12A" and " 0" are refused without a message.
  if (a.id.startsWith(u' ')) {
    bool numero = false;
    const qint32 n = a.id.trimmed().toInt(&numero);
    if (!numero || n <= 0) return false;
    if (!permisos_.Revisar) {
      avisar(TextoSinPermisoRevisar());
      return false;
    }
    // The record a card is opened on is the one its single-record mode
    // is about.
    if (!abrirSinRestriccion(n)) return false;
    // The key goes back as the customer code, which is what the code box shows once the order is
    // loaded.
    a.id = datos_.idCliente;
    return true;
  }

  const QString codigo = a.id.trimmed();
  QString nombre;
  bool error = false;
  if (!PresentacionServicioLite::NombreCliente(db_, codigo, nombre, &error)) {
    // NombreCliente answers false both for a failed read and for an unknown code, and only error
    // tells them apart. AvisarError silences the messages, but ErrorAlAbrir is set for a failed
    // read in either case.
    if (error) {
      a.ErrorAlAbrir = true;
      if (a.AvisarError)
        ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kErrorMostrarRegistro), vb::Exclamation,
                                 Caption());
    } else if (a.AvisarError) {
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + codigo, vb::Exclamation,
                               Caption());
    }
    return false;
  }
  // A new order: what the window showed before goes.
  renglones_->Limpiar();
  datos_ = typeDatosServicio();
  // The box must hold the code before LlenarPacientesCliente, which takes the customer from it.
  CamposFormulario::ponerTexto(cmbCodigo_, codigo);
  txtDescripcion_->clear();
  lblHistoria_->clear();
  chkAbierto_->setChecked(false);
  chkCerrado_->setChecked(false);
  for (QCheckBox* c : {chkAbierto_, chkCerrado_}) c->setEnabled(false);
  chkPaciente_->setEnabled(true);
  LlenarPacientesCliente();
  chkPaciente_->setChecked(false);
  // setChecked does not emit clicked, so the handler is called by hand to lock the patient
  // controls.
  chkPaciente_Click();
  txtNombreCliente_->setText(nombre);
  Agregar(true);
  servicioFacturado_ = false;
  numero_ = 0;
  cmbCodigo_->setEnabled(false);
  // The lines learn the customer, and below the patient if there is one, before the first line is
  // asked for.
  renglones_->idClientePrecargar(codigo);
  // A patient code handed in beforehand, as local_InfoAdicional_02 does with a string, starts the
  // order already ticked and selected.
  if (!pacienteNuevo_.isEmpty()) {
    chkPaciente_->setChecked(true);
    seleccionarPaciente(pacienteNuevo_);
    cmbPaciente_->setEnabled(true);
    bAbrirPaciente_->setEnabled(true);
    renglones_->idPacientePrecargar(pacienteNuevo_);
  }
  RepintarLV(0, true);
  // A new order begins by asking for its first line. If no service line results, there is no order
  // to show and the code box is opened again.
  AgregarRenglonServicio();
  if (!renglones_->TieneRenglonesServicio()) {
    cmbCodigo_->setEnabled(true);
    // Cancelled by the user at the code box: the customer was found, and
    // the window waits there with its code for him to go on. A card opened
    // for the one customer has nothing to show without the order.
    if (RegistroUnico()) {
      // Tells the caller that the user backed out, as opposed to a key that was not found.
      a.Cancelado = true;
      return false;
    }
    primeraLineaCancelada_ = true;
    return true;
  }
  PintarListaServicios();
  local_MostrarCampos(true);
  lblNumeroServicio_->setText(QStringLiteral("Nuevo"));
  return true;
}

// ------------------------------------------------------------ finding and loading

bool frmServicioLite::AbrirServicio(qint32 Tipo, qint32 Numero) {
  // A window tied to one order does not move to another: a visible one closes instead. AbrirPreset
  // and local_InfoAdicional_02 therefore switch this mode on only after their own opening has
  // succeeded.
  if (RegistroUnico()) {
    if (isVisible()) bCerrar_Click(false);
    return false;
  }
  // Every way to a stored order needs the right to review them.
  if (!permisos_.Revisar) {
    avisar(TextoSinPermisoRevisar());
    return false;
  }
  // Any number other than kDirecto is the order itself and is loaded without a search. Tipo then
  // only tells cargar where to leave the focus.
  if (Numero != kDirecto) return cargar(Numero, Tipo);
  // The keys are the window's own; the menu's kinds are the finder's.
  const std::optional<BusquedaServicio> b = Tipo == kAnterior    ? BusquedaServicio::Anterior
                                            : Tipo == kSiguiente ? BusquedaServicio::Siguiente
                                                                 : BuscadorServicios::TipoSimplificada(Tipo);
  // A kind unknown to the finder opens nothing.
  if (!b) return false;
  ContextoBusquedaServicio ctx;
  // Previous and next need the order on screen as their starting point; it is 0 when none is
  // loaded. The customer and patient come from the last preset.
  ctx.numeroActual = numero_;
  ctx.idCliente = preset_.idCliente;
  ctx.idPaciente = preset_.idPaciente;
  // elegirOrden, when set, takes the place of the finder's window. An answer of 0 or less means
  // that nothing was chosen.
  const qint32 n = elegirOrden ? elegirOrden(*b, ctx) : BuscadorServiciosQt(db_).Elegir(this, *b, ctx, false);
  if (n <= 0) return false;
  return cargar(n, Tipo);
}

// Lifts the single-order mode while loading and puts back the value it found, whether or not the
// load worked.
bool frmServicioLite::abrirSinRestriccion(qint32 n) {
  const bool unico = RegistroUnico();
  RegistroUnico(false);
  const bool ok = cargar(n, kDirecto);
  RegistroUnico(unico);
  return ok;
}

// Replaces the window's content with stored order n. Any failed read returns false with the window
// still showing what it had. tipo matters only for the focus at the end.
bool frmServicioLite::cargar(qint32 n, qint32 tipo) {
  if (n <= 0) return false;
  // Header and lines are read aside; the window takes them only together.
  typeDatosServicio d;
  if (!CargarServicio(db_, n, d)) return false;
  auto nuevos = std::make_unique<clsRenglonServicio>(db_, entorno_);
  nuevos->SetFPadre(this);
  clsRenglonServicio::IndicadoresOrden ind;
  if (!nuevos->CargarRenglones(d, &ind)) return false;
  // These three flags come from reading the lines, so they are added to the header data before it
  // becomes datos_. A supply with zero cost counts as one whose cost is still to be defined.
  d.TieneCuotasFacturadas = ind.TieneCuotasFacturadas;
  d.TieneCuotasAbonadas = ind.TieneCuotasAbonadas;
  d.TieneInsumosCostoPorDefinir = ind.TieneInsumosCostoCero;

  datos_ = d;
  // The shared operations hold on to the window's collection across the
  // reloads they ask for: it stays the same object and takes the lines read.
  renglones_->TomarRenglonesDe(*nuevos);
  numero_ = n;
  cmbCodigo_->setEnabled(false);
  // Set ahead of LlenarPacientesCliente and MostrarNombreCliente, as both take the customer from
  // the box. It also replaces a typed order number with the customer's code.
  CamposFormulario::ponerTexto(cmbCodigo_, d.idCliente);
  txtDescripcion_->setText(d.Descripcion);
  lblHistoria_->setText(ops_->IdHistoriaServicio(d.idHistoria()));
  LlenarPacientesCliente();
  if (d.idPaciente.isEmpty()) {
    chkPaciente_->setChecked(false);
  } else {
    chkPaciente_->setChecked(true);
    seleccionarPaciente(d.idPaciente);
  }
  servicioFacturado_ = d.EstaFacturado;
  chkAbierto_->setChecked(d.Abierto);
  chkCerrado_->setChecked(d.Cerrado);
  for (QCheckBox* c : {chkAbierto_, chkCerrado_}) c->setEnabled(true);
  // Must precede local_MostrarCampos, which picks the button captions and the instalment buttons
  // by it.
  Agregar(false);
  chkPaciente_Click();
  // The patient can be changed only while the order has no history number and is not closed. An
  // order with a history, or a closed one, locks the check box, the list and the button even if
  // the box is ticked.
  HabilitarPaciente(d.idHistoria().isEmpty() && !d.Cerrado);
  PintarListaServicios();
  ActualizarDatosServicioFacturado();
  lblNumeroServicio_->setText(QString::number(n));
  RepintarLV(0, true);
  local_MostrarCampos(true);
  MostrarNombreCliente();
  // These two kinds look for financed orders, so the keyboard starts on the instalments.
  if (tipo == kFinanciadosCliente || tipo == kFinanciadosPreset) lvFinanciamiento_->setFocus(Qt::OtherFocusReason);
  return true;
}

// Reads the order on screen again. With Tocar it is first marked as modified, and a refusal there
// stops the reload. It goes through abrirSinRestriccion, so it also works in a window tied to one
// order. With no stored order, numero_ is 0 and nothing is reloaded.
bool frmServicioLite::ReAbrir(bool Tocar) {
  if (Tocar && !ops_->MarcarModificadoPor(*this)) return false;
  if (numero_ <= 0) return false;
  return abrirSinRestriccion(numero_);
}

// Opens the window on the order described by p and then ties it to that order. preset_ is set
// first because AbrirServicio passes its customer and patient to the finder. A number below 1 goes
// through the finder; from 1 up, that order is loaded directly.
bool frmServicioLite::AbrirPreset(const typeDatosServicio& p) {
  preset_ = p;
  bool abierto = false;
  if (p.idServicio() < 1) abierto = AbrirServicio(kFinanciadosPreset, kDirecto);
  else abierto = AbrirServicio(kDirecto, p.idServicio());
  if (abierto) {
    // Set after the opening, since AbrirServicio refuses to work in this mode. If nothing was
    // opened, the window stays free to look up other orders.
    RegistroUnico(true);
    bRevisar_->setEnabled(false);
    CerrarAlGuardar(true);
  }
  return abierto;
}

// Takes two kinds of value: a typeDatosServicio opens its order at once, while a string is a
// customer code that is only kept in preset_. Anything else is refused.
bool frmServicioLite::local_InfoAdicional(const QVariant& valor) {
  if (valor.canConvert<typeDatosServicio>() && valor.metaType() == QMetaType::fromType<typeDatosServicio>())
    return AbrirPreset(valor.value<typeDatosServicio>());
  // The customer of a new order (the touch point of sale's call): the card
  // starts it once the key is validated.
  if (valor.typeId() == QMetaType::QString) {
    preset_ = typeDatosServicio();
    preset_.idCliente = valor.toString().trimmed();
    return true;
  }
  return false;
}

// A string is the code of a patient for the order to come; a number is an order to open and stay
// tied to. The string is tested first because toInt would also convert the text "125" and take a
// patient code for an order number.
bool frmServicioLite::local_InfoAdicional_02(const QVariant& valor) {
  if (valor.typeId() == QMetaType::QString) {
    PacienteNuevo(valor.toString().trimmed());
    return true;
  }
  bool ok = false;
  const qint32 n = valor.toInt(&ok);
  if (!ok || n <= 0) return false;
  if (!AbrirServicio(kDirecto, n)) return false;
  RegistroUnico(true);
  bRevisar_->setEnabled(false);
  CerrarAlGuardar(true);
  return true;
}

// The right is checked here, before the menu appears, and again in AbrirServicio, which the keys
// reach without passing through this button.
void frmServicioLite::bRevisar_Click() {
  if (!permisos_.Revisar) {
    avisar(TextoSinPermisoRevisar());
    return;
  }
  CamposFormulario::PopupMenuBoton_STD(bRevisar_, mnuRevisar_, this);
}

// ------------------------------------------------------------ painting

void frmServicioLite::PintarListaServicios() {
  liServicios_->clear();
  // Lines are counted from 1, and those that are not services are skipped, so a row's position in
  // the list is not its line number.
  for (qint32 i = 1; i <= renglones_->Renglones(); ++i) {
    const typeLineaServicio* l = renglones_->Linea(i);
    if (!l || l->Tipo != typeLineaServicio::kServicios) continue;
    const PresentacionServicioLite::ElementoServicio e = PresentacionServicioLite::Elemento(*l);
    auto* it = new QListWidgetItem(liServicios_);
    // Only the first line of the code goes into the plain text: "A1\r\nB2" with the description
    // "X" reads "A1 X". The delegate's role keeps the whole code.
    it->setText(e.Codigo.section(QStringLiteral("\r\n"), 0, 0) + QStringLiteral(" ") + e.Descripcion);
    it->setData(DelegadoServicioLite::RolCodigo, e.Codigo);
    it->setData(DelegadoServicioLite::RolDescripcion, e.Descripcion);
    it->setData(DelegadoServicioLite::RolDetalle, e.Detalle);
    it->setData(Qt::UserRole, clsRenglonServicio::ClaveRenglon(i));
  }
  label2_->setText(
      PresentacionServicioLite::TituloServicios(renglones_->NumeroRenglonesServicios(), renglones_->Renglones()));
}

// Both arguments are ignored: each call repaints both lists and all the totals, so it is enough
// after any change to the lines.
void frmServicioLite::RepintarLV(qint32, bool) {
  // Settled instalments stay listed.
  modeloInsumos_->Repintar(false);
  modeloCuotas_->Repintar(false);
  // The total comes from the supplies model, so it is read after that model has been repainted.
  label9_->setText(dinero(modeloInsumos_->TotalInsumos()));
  PintarTotalesFinanciamiento();
}

// An amount of zero is left blank, except the remainder at index 3, which is written even when it
// is zero. A plan fully paid and with nothing covered shows a remainder of zero and an empty
// covered label.
void frmServicioLite::PintarTotalesFinanciamiento() {
  const clsRenglonServicio::TotalesPlan t = renglones_->TotalesFinanciamiento();
  const Monto montos[5] = {t.Total, t.Facturado, t.Abonado, t.Resta, t.Cubierto};
  for (int i = 0; i < 5; ++i)
    lblSaldo_[i]->setText(i != 3 && montos[i] == Monto() ? QString() : dinero(montos[i]));
}

// Works from datos_, so it has to follow any change to it, as it does in cargar.
void frmServicioLite::ActualizarDatosServicioFacturado() {
  lbidVenta_->setText(PresentacionServicioLite::TextoFacturado(db_, datos_));
}

void frmServicioLite::MostrarNombreCliente() {
  QString nombre;
  PresentacionServicioLite::NombreCliente(db_, CodigoCliente(), nombre);
  txtNombreCliente_->setText(nombre);
}

// Turns the selected row of a list into its line and sub-line numbers. Both stay at -1 unless the
// whole key can be read, so a false answer never leaves half a position behind. An unknown list, a
// list with no selection and a row without a key all give false.
bool frmServicioLite::DobleClaveLV(qint32& Renglon, qint32& SubRenglon, qint32 Lista) const {
  Renglon = SubRenglon = -1;
  const QTreeView* lv =
      Lista == kListaInsumos ? lvInsumos_ : Lista == kListaFinanciamiento ? lvFinanciamiento_ : nullptr;
  if (!lv || !lv->selectionModel()) return false;
  const QModelIndexList filas = lv->selectionModel()->selectedRows();
  if (filas.isEmpty()) return false;
  const QString clave = filas.first().data(ModeloInsumosServicio::RolClave).toString();
  if (clave.isEmpty()) return false;
  const QStringList partes = clave.mid(1).split(u'_');
  bool okR = false, okS = false;
  const qint32 r = partes.value(0).toInt(&okR);
  const qint32 s = partes.value(1).toInt(&okS);
  if (!okR || !okS) return false;
  Renglon = r;
  SubRenglon = s;
  return true;
}

// Finds the instalment by its key and not by its position, which can change when the list is
// repainted. If no row has the key, the selection stays as it is.
void frmServicioLite::SeleccionarFilaFinanciamiento(const QString& clave) {
  QAbstractItemModel* m = lvFinanciamiento_->model();
  if (!m) return;
  for (int i = 0; i < m->rowCount(); ++i) {
    const QModelIndex ix = m->index(i, 0);
    if (ix.data(ModeloInsumosServicio::RolClave).toString() != clave) continue;
    lvFinanciamiento_->setCurrentIndex(ix);
    lvFinanciamiento_->selectionModel()->select(
        ix, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return;
  }
}

// ------------------------------------------------------------ patients

void frmServicioLite::LlenarPacientesCliente() {
  cmbPaciente_->clear();
  cmbPaciente_->addItems(PresentacionServicioLite::PacientesCliente(db_, CodigoCliente()));
  // A combo box selects the first entry when it is filled from empty; this undoes it, so no
  // patient is chosen unasked.
  cmbPaciente_->setCurrentIndex(-1);
}

// The comparison takes the whole text and ignores case: "MIA" finds "Mia". A code that is not in
// the customer's list is added, so a patient stored with an order is shown even when the list
// lacks it.
void frmServicioLite::seleccionarPaciente(const QString& codigo) {
  int i = cmbPaciente_->findText(codigo, Qt::MatchFixedString);
  if (i < 0) {
    cmbPaciente_->addItem(codigo);
    i = cmbPaciente_->count() - 1;
  }
  cmbPaciente_->setCurrentIndex(i);
}

// The list and its button follow the tick. Ticking the box when the customer has no patients opens
// the patients window at once, but only while the fields are shown, so preparing a hidden form
// does not bring it up.
void frmServicioLite::chkPaciente_Click() {
  const bool marcado = chkPaciente_->isChecked();
  cmbPaciente_->setEnabled(marcado);
  bAbrirPaciente_->setEnabled(marcado);
  if (CampoMostrar() && marcado && cmbPaciente_->count() == 0) VentanaPacientes();
}

// Unlocking leaves the list and the button to the tick, through chkPaciente_Click; locking turns
// off all three whatever the tick says.
void frmServicioLite::HabilitarPaciente(bool e) {
  chkPaciente_->setEnabled(e);
  if (e) {
    chkPaciente_Click();
  } else {
    cmbPaciente_->setEnabled(false);
    bAbrirPaciente_->setEnabled(false);
  }
}

void frmServicioLite::VentanaPacientes() {
  if (!CampoMostrar()) return;
  // Only for the customer's first patient is a name suggested: the customer's own, cut to 30
  // characters.
  const QString nombre = cmbPaciente_->count() == 0 ? txtNombreCliente_->text().trimmed().left(30) : QString();
  QString codigo;
  bool aceptado = false;
  // ventanaPaciente, when set, goes before the registered window. With neither, the user is told
  // and aceptado stays false, so nothing changes.
  if (ventanaPaciente)
    aceptado = ventanaPaciente(CodigoCliente(), nombre, codigo);
  else if (RegistroServicios::Instalado<IVentanaPaciente>())
    aceptado = Servicio<IVentanaPaciente>()->Registrar(CodigoCliente(), nombre, codigo, this);
  else
    ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de pacientes"));
  if (!aceptado) return;
  // The list is filled again before selecting, because filling it drops the selection. An accepted
  // window with a blank code refreshes the list and leaves no patient chosen.
  LlenarPacientesCliente();
  if (!codigo.trimmed().isEmpty()) seleccionarPaciente(codigo.trimmed());
}

void frmServicioLite::bAbrirCliente_Click() {
  // For a stored order the focus leaves the field being edited first, and the card opens only if
  // the order may be modified.
  if (!Agregar()) {
    FocoCerrar();
    if (!ops_->PuedeModificarServicio(*this, false)) return;
  }
  QString codigo = CodigoCliente();
  // The counter customer is not edited from a new order: the card opens
  // blank for a new customer.
  if (codigo.compare(CajaCodigo::ElementoPrincipal(), Qt::CaseInsensitive) == 0 && Agregar()) codigo.clear();
  if (!codigo.isEmpty() && Agregar() && !CampoMostrar() && !AltaClienteTecleado::Existe(db_, codigo)) {
    // A code typed that no customer has yet: the card opens on it as a new
    // customer.
    codigo = AltaClienteTecleado::FichaNueva(codigo, this, modoFichaCliente_ != 0);
    if (codigo.isEmpty()) return;
  } else if (!entorno_->AbrirFichaClientes(codigo, this)) {
    return;
  }
  // A new order (or the empty window) takes the customer chosen or made in
  // the card; a saved order keeps its own.
  if (Agregar()) {
    CodigoCliente(codigo);
    // Patients belong to a customer, so a change of customer needs the list read again.
    if (CampoMostrar()) LlenarPacientesCliente();
  }
  MostrarNombreCliente();
}

// ------------------------------------------------------------ keys and closing

bool frmServicioLite::eventFilter(QObject* o, QEvent* e) {
  // Returning true swallows the event and false lets the control have it. The combo and its line
  // edit count as one control.
  const bool enCodigo = o == cmbCodigo_ || o == cmbCodigo_->lineEdit();
  if (e->type() == QEvent::FocusIn) {
    if (enCodigo) {
      bAbrirCliente_->setEnabled(true);
      CajaCodigo::CampoCodigoGotFocus(*this);
    } else if (o == txtDescripcion_) {
      txtDescripcion_->selectAll();
    }
    return false;
  }
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  // Passed straight to the window's own handler, so that a list or a combo does not scroll with
  // these keys instead of moving between orders.
  if (k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) {
    keyPressEvent(k);
    return true;
  }
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (enCodigo && (enter || k->key() == Qt::Key_Space)) {
    // The control itself does not get Enter or Space; the shared code-box logic decides what they
    // do.
    int tecla = enter ? CajaCodigo::kEnter : CajaCodigo::kEspacio;
    OpcionesBusquedaCodigo opciones;
    CajaCodigo::CampoCodigoKeyPress(*this, cmbCodigo_, kFichaClientes, tecla, opciones);
    return true;
  }
  if ((o == txtDescripcion_ || o == chkPaciente_) && enter) {
    // With Enter swallowed, the field does not finish its own edit, so the text is tidied here
    // before the focus moves on.
    if (o == txtDescripcion_) txtDescripcion_->setText(txtDescripcion_->text().trimmed().toUpper());
    focusNextChild();
    return true;
  }
  if (o == lvFinanciamiento_ && enter) {
    // Enter on an instalment does the same as a double click.
    AccionCuotaSeleccionada();
    return true;
  }
  return false;
}

void frmServicioLite::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
    // Taking the focus first makes a field that is still being edited finish before another order
    // replaces its content.
    FocoCerrar();
    AbrirServicio(e->key() == Qt::Key_PageUp ? kAnterior : kSiguiente, kDirecto);
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    // Passing false makes Escape work in two steps: with the fields shown it clears the window,
    // and pressed again on the empty window it hides it.
    bCerrar_Click(false);
    return;
  }
  FichaRegistro::keyPressEvent(e);
}

// True means the window may go on. It asks only about a new order that is shown and has at least
// one line, since otherwise nothing would be lost. The second button, Cancel, is the default, so a
// hasty Enter keeps the order.
bool frmServicioLite::abandonarNuevo() {
  if (!Agregar() || !CampoMostrar() || renglones_->Renglones() == 0) return true;
  return ServicioMensajes::MsgBox(TextoAbandonar(), vb::OKCancel | vb::Question | vb::DefaultButton2, Caption()) ==
         vb::OK;
}

void frmServicioLite::Ocultar() {
  // The touch point of sale reads the order back from the code box.
  if (RegistroUnico()) CamposFormulario::ponerTexto(cmbCodigo_, numero_ > 0 ? QString::number(numero_) : QString());
  hide();
}

// Has three outcomes. A window tied to one order hides. A free one with its fields shown and the
// focus away from the button is only cleared and stays open. In the remaining cases it hides.
// Refusing the question about a new order leaves everything as it was.
void frmServicioLite::bCerrar_Click(bool botonActivo) {
  if (RegistroUnico()) {
    if (!abandonarNuevo()) return;
    Ocultar();
    return;
  }
  if (!botonActivo && CampoMostrar()) {
    if (Agregar() &&
        ServicioMensajes::MsgBox(TextoAbandonar(), vb::OKCancel | vb::Question | vb::DefaultButton2, Caption()) !=
            vb::OK)
      return;
    LimpiarVentana();
    return;
  }
  // Hiding drops a new order as surely as clearing does.
  if (!abandonarNuevo()) return;
  Ocultar();
}

void frmServicioLite::closeEvent(QCloseEvent* e) {
  // While the program ends every window goes.
  if (Fichas::AplicacionSaliendo() || !isVisible()) {
    FichaRegistro::closeEvent(e);
    return;
  }
  // The title bar's close is the close button's: a new order is not
  // dropped unasked.
  e->ignore();
  // Passing true stands for the close button having the focus, so the window hides even with its
  // fields shown instead of only being cleared.
  bCerrar_Click(true);
}
