/*
 * Lets a user follow the web shop's orders, see one order's lines, payments and sales, turn it
 * into a sale and confirm its payments. CargarPedidos fills the order list from the filters and
 * drops the selection; choosing a row calls lvPedidos_ItemClick, which hands the key to
 * PedidoActual, and this stores it in pedido_ and fills the lower half. The buttons of that half
 * act on pedido_, where 0 stands for no order. A generated sale reloads the orders, while a
 * confirmed payment reloads just the payments.
 */
#include "servidorweb/RolServidorWeb.h"
#include "servidorweb/ui/ControlesVWEB.h"
#include "servidorweb/ui/frmPedidoVWEB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

#include "RegistroServicios.h"
#include "ServiciosCuentas.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "fichas/ui/CamposFicha.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "servidorweb/ConfirmacionPagoVWEB.h"
#include "servidorweb/GeneracionVentaPedidoVWEB.h"
#include "servidorweb/VentaDesdePedidoVWEB.h"
#include "servidorweb/ui/MascarasPedidosVWEB.h"
#include "servidorweb/ui/ModeloContenidoPedidoVWEB.h"
#include "servidorweb/ui/ModeloPagosPedidoVWEB.h"
#include "servidorweb/ui/ModeloPedidosVWEB.h"
#include "servidorweb/ui/ModeloVentasPedidoVWEB.h"
#include "servidorweb/ui/VentanaVentaPedidoVWEB.h"
#include "ui/ventanas/IconosForm.h"

namespace {

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

}  // namespace

frmPedidoVWEB::frmPedidoVWEB(clsDB& db, QWidget* parent, FabricaGeneracion fabrica)
    : QDialog(parent), db_(db), fabrica_(std::move(fabrica)) {
  setObjectName(QStringLiteral("frmPedidoVWEB"));
  setWindowTitle(QStringLiteral("Monitorear Pedidos VelmoraWeb"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"));

  // The orders and their filters.
  Label1_ = etiqueta(this, "Label1", QStringLiteral("Últimos Pedidos:"));
  lvPedidos_ = ControlesVWEB::Lista(this, "lvPedidos", "lvPedVWEBEnc2");
  modeloPedidos_ = new ModeloPedidosVWEB(this);
  lvPedidos_->setModel(modeloPedidos_);
  chkFiltro_[0] = new QCheckBox(QStringLiteral("Procesado"), this);
  chkFiltro_[0]->setObjectName(QStringLiteral("chkFiltro_0"));
  chkFiltro_[1] = new QCheckBox(QStringLiteral("Finiquitado"), this);
  chkFiltro_[1]->setObjectName(QStringLiteral("chkFiltro_1"));
  cmbFiltroPuntos_ = new QComboBox(this);
  cmbFiltroPuntos_->setObjectName(QStringLiteral("cmbFiltroPuntos"));
  cmbFiltroPuntos_->setMinimumContentsLength(18);
  // The combo is sized for 18 characters plus an icon rather than for its longest entry, so a long
  // point cannot widen the filter row.
  cmbFiltroPuntos_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  bRefrescar_ = ControlesVWEB::Boton(this, "bRefrescar", QStringLiteral("&Refrescar"));
  auto* filaFiltros = new QHBoxLayout;
  filaFiltros->addWidget(Label1_);
  filaFiltros->addStretch(1);
  filaFiltros->addWidget(chkFiltro_[0]);
  filaFiltros->addWidget(chkFiltro_[1]);
  filaFiltros->addWidget(cmbFiltroPuntos_);
  filaFiltros->addWidget(bRefrescar_);

  // The selected order's content.
  Label2_ = etiqueta(this, "Label2", QStringLiteral("Contenido del pedido seleccionado:"));
  lvContenidoPedido_ = ControlesVWEB::Lista(this, "lvContenidoPedido", "lvPedVWEBCont");
  modeloContenido_ = new ModeloContenidoPedidoVWEB(this);
  lvContenidoPedido_->setModel(modeloContenido_);
  bGenerar_ = ControlesVWEB::Boton(this, "bGenerar", QStringLiteral("&Generar Venta"));
  auto* filaContenido = new QHBoxLayout;
  filaContenido->addWidget(Label2_);
  filaContenido->addStretch(1);
  filaContenido->addWidget(bGenerar_);

  // Its payments and its sales, side by side.
  Label3_ = etiqueta(this, "Label3", QStringLiteral("Pagos Reportados:"));
  lvPagosVWEB_ = ControlesVWEB::Lista(this, "lvPagosVWEB", "lvPagosVWEB");
  modeloPagos_ = new ModeloPagosPedidoVWEB(this);
  lvPagosVWEB_->setModel(modeloPagos_);
  cmdPagoConfirmar_ = ControlesVWEB::Boton(this, "cmdPagoConfirmar", QStringLiteral("&Confirmar Pago"));
  cmdEstadoCuenta_ = ControlesVWEB::Boton(this, "cmdEstadoCuenta", QStringLiteral("&Estado de Cuenta"));
  auto* columnaPagos = new QVBoxLayout;
  columnaPagos->addWidget(Label3_);
  columnaPagos->addWidget(lvPagosVWEB_, 1);
  auto* filaPagos = new QHBoxLayout;
  filaPagos->addWidget(cmdPagoConfirmar_);
  filaPagos->addWidget(cmdEstadoCuenta_);
  filaPagos->addStretch(1);
  columnaPagos->addLayout(filaPagos);

  Label4_ = etiqueta(this, "Label4", QStringLiteral("Ventas asociadas a este pedido:"));
  lvVentaPVWEB_ = ControlesVWEB::Lista(this, "lvVentaPVWEB", "lvVentaPVWEB");
  modeloVentas_ = new ModeloVentasPedidoVWEB(this);
  lvVentaPVWEB_->setModel(modeloVentas_);
  auto* columnaVentas = new QVBoxLayout;
  columnaVentas->addWidget(Label4_);
  columnaVentas->addWidget(lvVentaPVWEB_, 1);

  auto* filaAbajo = new QHBoxLayout;
  filaAbajo->addLayout(columnaPagos, 1);
  filaAbajo->addLayout(columnaVentas, 1);

  // The sales window does not depend on the selected order: its button
  // stays at the foot with "&Salir".
  Command1_ = ControlesVWEB::Boton(this, "Command1", QStringLiteral("Revisar &Ventas"));
  Command2_ = ControlesVWEB::Boton(this, "Command2", QStringLiteral("&Salir"));
  auto* filaSalir = new QHBoxLayout;
  filaSalir->addWidget(Command1_);
  filaSalir->addStretch(1);
  filaSalir->addWidget(Command2_);

  // The orders are the rows the web portal writes in this database; one
  // that is not the web shop's server gets none, and the window says so
  // rather than showing an empty list without a reason.
  lblOrigen_ = etiqueta(this, "lblOrigen", QString());
  lblOrigen_->setWordWrap(true);
  RolServidorWeb::Rol rol;
  const bool leido = RolServidorWeb::Leer(db_, rol);
  if (leido && (rol.servidor || rol.procesaPedidos))
    lblOrigen_->setText(QStringLiteral("Pedidos que el portal de la tienda web VelmoraWeb registra en esta base de "
                                       "datos, la del servidor de la tienda."));
  else
    lblOrigen_->setText(QStringLiteral("Esta base de datos no es la del servidor de la tienda web: los pedidos del "
                                       "portal llegan solo a la base de datos del servidor. El rol se activa en "
                                       "Opciones, página \"Servidor VelmoraCloud\"."));
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(lblOrigen_);
  todo->addLayout(filaFiltros);
  todo->addWidget(lvPedidos_, 3);
  // The selected order's half, which gives its room to the orders while
  // none is selected.
  inferior_ = new QWidget(this);
  inferior_->setObjectName(QStringLiteral("MitadInferior"));
  auto* vi = new QVBoxLayout(inferior_);
  vi->setContentsMargins(0, 0, 0, 0);
  vi->addLayout(filaContenido);
  vi->addWidget(lvContenidoPedido_, 1);
  vi->addLayout(filaAbajo, 1);
  todo->addWidget(inferior_, 4);
  todo->addLayout(filaSalir);
  resize(900, 640);

  // Enter on a filter moves on to the next control.
  for (QWidget* w : {static_cast<QWidget*>(chkFiltro_[0]), static_cast<QWidget*>(chkFiltro_[1]),
                     static_cast<QWidget*>(cmbFiltroPuntos_)})
    w->installEventFilter(this);

  connect(bRefrescar_, &QPushButton::clicked, this, &frmPedidoVWEB::CargarPedidos);
  // A row chosen with the mouse or the keyboard selects its order.
  connect(lvPedidos_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection&, const QItemSelection&) {
            // setModel gives the view a new selection model, so this connection has to come after
            // it; another setModel later would leave it on the old one. While cargando_ is set the
            // change comes from CargarPedidos, which deals with pedido_ itself.
            if (!cargando_) lvPedidos_ItemClick();
          });
  connect(bGenerar_, &QPushButton::clicked, this, &frmPedidoVWEB::bGenerar_Click);
  connect(cmdPagoConfirmar_, &QPushButton::clicked, this, &frmPedidoVWEB::cmdPagoConfirmar_Click);
  connect(cmdEstadoCuenta_, &QPushButton::clicked, this, &frmPedidoVWEB::cmdEstadoCuenta_Click);
  connect(Command1_, &QPushButton::clicked, this, &frmPedidoVWEB::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &QDialog::accept);

  // Default column widths in twips (1/1440 inch), so 988 is about 0.69 inch. They are used for a
  // list when CargarListView returns false; otherwise the widths it restored stay.
  const QList<std::pair<QTreeView*, QList<double>>> anchos{
      {lvPedidos_, {988, 1470, 4499, 1514, 1230, 1080}},
      {lvContenidoPedido_, {1934, 4140, 1065, 1019, 1244, 1409}},
      {lvPagosVWEB_, {1484, 1769, 1335, 810}},
      {lvVentaPVWEB_, {1244, 1484, 1348, 810}}};
  for (const auto& [l, twips] : anchos) {
    if (ZelC_ConfiguracionesVentana::CargarListView(l)) continue;
    QList<int> px;
    for (double t : twips) px << ControlesVWEB::Pixeles(t);
    Zel_ManejoVentanas::EstablecerAnchosColumnas(l, px);
  }

  // The points go first because CargarPedidos reads the chosen entry. It also calls
  // PedidoActual(0), so the window opens with the lower half hidden.
  LlenarFiltroPuntos();
  CargarPedidos();
}

frmPedidoVWEB::~frmPedidoVWEB() = default;

// Runs the window modally on the application's database and returns once it closes; without a
// database nothing opens.
void frmPedidoVWEB::Mostrar(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  frmPedidoVWEB w(*db, dueno);
  w.exec();
}

// QDialog sends both accept and reject through here, so "&Salir", Escape and the title bar's close
// button all save the same four lists that the constructor restores. guardado_ keeps a second call
// from saving them again.
void frmPedidoVWEB::done(int r) {
  if (!guardado_) {
    guardado_ = true;
    for (QTreeView* l : {lvPedidos_, lvContenidoPedido_, lvPagosVWEB_, lvVentaPVWEB_})
      ZelC_ConfiguracionesVentana::GuardarListView(l);
  }
  QDialog::done(r);
}

// Returning true tells Qt the key has been dealt with, so the filter control does not receive
// Enter as well.
bool frmPedidoVWEB::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == chkFiltro_[0] || objeto == chkFiltro_[1] || objeto == cmbFiltroPuntos_) &&
      ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, evento))
    return true;
  return QDialog::eventFilter(objeto, evento);
}

// Makes idPedido the current order. pedido_ is set before the lists are filled because
// MostrarPagosPedido and MostrarVentasPedido read it from there. Filling comes before showing, so
// a lower half that was hidden appears with the new order's rows already in place.
void frmPedidoVWEB::PedidoActual(qint32 idPedido) {
  pedido_ = idPedido;
  if (idPedido != 0) {
    MostrarContenidoPedido(idPedido);
    MostrarPagosPedido();
    MostrarVentasPedido();
  }
  // Hidden lists keep their rows until an order is selected again.
  const bool ver = idPedido != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{Label2_, lvContenidoPedido_, Label3_, lvPagosVWEB_, Label4_,
                                                    lvVentaPVWEB_, bGenerar_, cmdPagoConfirmar_, cmdEstadoCuenta_})
    w->setVisible(ver);
  inferior_->setVisible(ver);
}

void frmPedidoVWEB::LlenarFiltroPuntos() {
  cmbFiltroPuntos_->clear();
  QStringList puntos;
  // A query that fails leaves only the first entry (the database has told
  // why).
  PedidosVWEB::PuntosConPedidos(db_, puntos);
  for (const QString& p : puntos) cmbFiltroPuntos_->addItem(p, p);
  cmbFiltroPuntos_->insertItem(0, QStringLiteral("No filtrar por puntos"), QString());
  // Inserting at 0 pushes the current entry down, so with points A and B the combo would still
  // stand on A. Index 0 has to be chosen again, since CargarPedidos takes it to mean no point
  // filter.
  cmbFiltroPuntos_->setCurrentIndex(0);
}

// Reads the orders again under the current filters. The selection is not kept, so the user has to
// choose an order again. cargando_ spans the change of rows so that the selection signals it sets
// off do not reach lvPedidos_ItemClick; it must be cleared before leaving, or later choices would
// be ignored.
void frmPedidoVWEB::CargarPedidos() {
  Label1_->clear();
  cargando_ = true;
  lvPedidos_->clearSelection();
  PedidoActual(0);
  PedidosVWEB::Filtro f;
  f.Procesado = chkFiltro_[0]->isChecked();
  f.Finiquitado = chkFiltro_[1]->isChecked();
  // Entry 0 is "No filtrar por puntos", so idPunto keeps its default there.
  if (cmbFiltroPuntos_->currentIndex() > 0) f.idPunto = cmbFiltroPuntos_->currentData().toString();
  lvPedidos_->setUpdatesEnabled(false);
  QList<PedidosVWEB::Pedido> pedidos;
  PedidosVWEB::CargarPedidos(db_, f, pedidos);
  modeloPedidos_->Establecer(pedidos);
  ControlesVWEB::EnsancharColumnas(lvPedidos_);
  lvPedidos_->setCurrentIndex(QModelIndex());
  lvPedidos_->setUpdatesEnabled(true);
  cargando_ = false;
  Label1_->setText(QStringLiteral("Pedidos (") + QString::number(pedidos.size()) + QStringLiteral("):"));
}

void frmPedidoVWEB::MostrarContenidoPedido(qint32 idPedido) {
  Label2_->clear();
  lvContenidoPedido_->hide();
  PedidosVWEB::Contenido c;
  PedidosVWEB::ContenidoPedido(db_, idPedido, PedidosVWEB::InventarioSesion(), c);
  modeloContenido_->Establecer(c);
  Label2_->setText(QStringLiteral("Pedido seleccionado: Renglones: ") + QString::number(c.RenglonesConPrecio) +
                   QStringLiteral(", Monto actual: ") + MascarasPedidosVWEB::Moneda(c.Total));
  lvContenidoPedido_->show();
  ControlesVWEB::EnsancharColumnas(lvContenidoPedido_);
}

void frmPedidoVWEB::MostrarPagosPedido() {
  Label3_->clear();
  lvPagosVWEB_->hide();
  QList<PedidosVWEB::Pago> pagos;
  Monto total;
  // Whatever a failed read left in total is replaced by zero, so the caption does not show a
  // partial sum.
  if (!PedidosVWEB::PagosPedido(db_, pedido_, pagos, total)) total = Monto();
  modeloPagos_->Establecer(pagos);
  Label3_->setText(QStringLiteral("Pagos reportados: ") + QString::number(pagos.size()) + QStringLiteral(", Monto: ") +
                   MascarasPedidosVWEB::Moneda(total));
  lvPagosVWEB_->show();
  ControlesVWEB::EnsancharColumnas(lvPagosVWEB_);
}

// Follows the steps of MostrarPagosPedido for the sales of pedido_. A newly generated sale appears
// here once the order is chosen again, since CargarPedidos drops the selection.
void frmPedidoVWEB::MostrarVentasPedido() {
  Label4_->clear();
  lvVentaPVWEB_->hide();
  QList<PedidosVWEB::Venta> ventas;
  Monto total;
  if (!PedidosVWEB::VentasPedido(db_, pedido_, ventas, total)) total = Monto();
  modeloVentas_->Establecer(ventas);
  Label4_->setText(QStringLiteral("Ventas asociadas: ") + QString::number(ventas.size()) + QStringLiteral(", Monto: ") +
                   MascarasPedidosVWEB::Moneda(total));
  lvVentaPVWEB_->show();
  ControlesVWEB::EnsancharColumnas(lvVentaPVWEB_);
}

// The false asks for the key without a warning, as losing the selection is normal here. An empty
// or non-numeric key makes toInt fail, and PedidoActual(0) then hides the lower half.
void frmPedidoVWEB::lvPedidos_ItemClick() {
  bool ok = false;
  const qint32 id = CamposFicha::ClaveElementoSeleccionado(lvPedidos_, false).toInt(&ok);
  PedidoActual(ok ? id : 0);
}

void frmPedidoVWEB::bGenerar_Click() {
  if (pedido_ < 1) return;
  const qint32 id = pedido_;
  // An order that has its sale is refused before anything is asked.
  bool procesado = false;
  // When the check itself fails nothing is generated, because it is not known whether the order
  // already has a sale.
  if (!VentaDesdePedidoVWEB::PedidoProcesado(db_, id, procesado)) return;
  if (procesado) {
    ServicioMensajes::MsgBox(VentaDesdePedidoVWEB::MotivoProcesado(id), vb::Exclamation, ControlesVWEB::Producto());
    return;
  }
  if (ServicioMensajes::MsgBox(GeneracionVentaPedidoVWEB::PreguntaGenerar(),
                               vb::YesNo | vb::Question | vb::DefaultButton2, ControlesVWEB::Producto()) != vb::Yes)
    return;
  GenerarVentaDesdePedido();
}

// Composes the sale of pedido_, asks about lines without a price, saves and reloads. True means
// the sale was saved. The general question belongs to bGenerar_Click, so a direct call goes
// without it.
bool frmPedidoVWEB::GenerarVentaDesdePedido() {
  const qint32 id = pedido_;
  std::unique_ptr<GeneracionVentaPedidoVWEB> g =
      fabrica_ ? fabrica_(db_) : std::make_unique<GeneracionVentaPedidoVWEB>(db_);
  if (!g) return false;
  // Composing reads and prices (the price locator may ask its own
  // questions); nothing is written until Guardar.
  switch (g->Componer(id, PedidosVWEB::InventarioSesion(), UsuarioActual::nombre())) {
    case GeneracionVentaPedidoVWEB::Estado::Lista:
      break;
    // The order's state comes back from Componer too, as a sale may have been made while the
    // question in bGenerar_Click was open.
    case GeneracionVentaPedidoVWEB::Estado::Procesado:
      ServicioMensajes::MsgBox(VentaDesdePedidoVWEB::MotivoProcesado(id), vb::Exclamation, ControlesVWEB::Producto());
      return false;
    case GeneracionVentaPedidoVWEB::Estado::SinRenglones:
    case GeneracionVentaPedidoVWEB::Estado::Error:
      return false;
  }
  // Lines left out for want of a price are named, and the user decides.
  if (!g->SinPrecio().isEmpty() &&
      ServicioMensajes::MsgBox(GeneracionVentaPedidoVWEB::PreguntaSinPrecio(g->SinPrecio()),
                               vb::YesNo | vb::Question | vb::DefaultButton2, ControlesVWEB::Producto()) != vb::Yes)
    return false;
  VentanaVentaPedidoVWEB ventana(this);
  qint32 idVenta = 0;
  // A failed save has been told by the posting; the order stays as it was.
  if (!g->Guardar(&ventana, idVenta)) return false;
  // The focus leaves bGenerar_ first, because CargarPedidos is about to hide it and Qt would then
  // move the focus by itself.
  bRefrescar_->setFocus(Qt::OtherFocusReason);
  // This sets pedido_ to 0, so nothing below may rely on it; the message uses idVenta.
  CargarPedidos();
  ServicioMensajes::MsgBox(GeneracionVentaPedidoVWEB::MensajeGenerada(idVenta), vb::Information,
                           GeneracionVentaPedidoVWEB::TituloGenerada());
  return true;
}

// Takes the payment from the selected row, checks the right and hands over to ConfirmarPago. The
// order matters: a user with no payment selected is not asked for an authorisation.
void frmPedidoVWEB::cmdPagoConfirmar_Click() {
  // With nothing selected the helper warns and the key is empty.
  bool ok = false;
  const qint32 idPago = CamposFicha::ClaveElementoSeleccionado(lvPagosVWEB_, true).toInt(&ok);
  if (!ok) return;
  // The check shows its own refusal and may take another user's
  // authorisation.
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoConfirmarPago, UsuarioActual::nombre(), QString(),
                                                        true, true))
    return;
  ConfirmarPago(idPago);
}

// Confirms one payment of pedido_ by registering an advance in the customer's account. The
// payment's state is looked at before the question, to spare the user a pointless one, and again
// through Preparar, since the answer may take a while. Saying no leaves before Preparar is called.
void frmPedidoVWEB::ConfirmarPago(qint32 idPago) {
  if (!PedidosVWEB::PagoPendiente(db_, idPago)) {
    ServicioMensajes::MsgBox(ConfirmacionPagoVWEB::MotivoYaConfirmado(), vb::Exclamation, ControlesVWEB::Producto());
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea confirmar el pago seleccionado?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, ControlesVWEB::Producto()) != vb::Yes)
    return;
  ConfirmacionPagoVWEB::Preparado p;
  switch (ConfirmacionPagoVWEB::Preparar(db_, pedido_, idPago, p, &MascarasPedidosVWEB::FechaCorta)) {
    case ConfirmacionPagoVWEB::Estado::Listo:
      break;
    case ConfirmacionPagoVWEB::Estado::YaConfirmado:
      // Confirmed elsewhere while the question was open.
      return;
    case ConfirmacionPagoVWEB::Estado::SinCliente:
      ServicioMensajes::MsgBox(ConfirmacionPagoVWEB::MotivoSinCliente(), vb::Exclamation,
                               ConfirmacionPagoVWEB::TituloSinCliente());
      return;
    case ConfirmacionPagoVWEB::Estado::SinDatos:
      ServicioMensajes::MsgBox(ConfirmacionPagoVWEB::MotivoSinDatos(idPago), vb::Exclamation, ControlesVWEB::Producto());
      return;
  }
  // The advance asks its own questions before its transaction; the
  // payment's mark runs inside it.
  QString motivo;
  // Three outcomes follow. When saved, the user is told and the payments are read again. When not
  // saved but with a reason, the reason is shown and the payments are read again too, as their
  // state may have changed. With an empty reason nothing is said and the list stays as it is.
  const AdelantoCuenta r = ConfirmacionPagoVWEB::Registrar(*Servicio<ServiciosCuentas>(), p, this, motivo);
  if (r.Guardado()) {
    ServicioMensajes::MsgBox(QStringLiteral("El pago ha sido reflejado como crédito en el estado de cuenta del cliente"),
                             vb::Information, QStringLiteral("Pago Confirmado"));
    MostrarPagosPedido();
    return;
  }
  if (!motivo.isEmpty()) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, ControlesVWEB::Producto());
    MostrarPagosPedido();
  }
}

// Opens the statement through the card service by its number, so this window does not need the
// card's class. The customer is looked up at each click, not kept from when the order was
// selected.
void frmPedidoVWEB::cmdEstadoCuenta_Click() {
  PedidosVWEB::Cliente c;
  // Without a point (or when the query failed) the statement of "DEF".
  PedidosVWEB::ClienteDelPedido(db_, pedido_, c);
  PeticionFicha f;
  f.numero = kFichaEstadoCuenta;
  f.clave = c.idCliente;
  f.extra1 = QStringLiteral("CXCOBRAR");
  f.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(f);
}

// No key is passed: the card is opened on its own, not for the current order, so this also works
// while pedido_ is 0.
void frmPedidoVWEB::Command1_Click() {
  PeticionFicha f;
  f.numero = kFichaVentas;
  f.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(f);
}
