/*
 * Builds the restaurant's main window and steers what it shows: the open accounts as a list, or
 * one ambient's tables as a map. The constructor wires the controls, reads the rights and lets
 * cargarAmbientes fill the tabs. From then on the selected tab and the user filter decide what
 * RefrescarVista loads, and MostrarVista picks the visible half. RefrescarTodo, run by the button
 * and the timer, renews the filter's users as well. After work on an account the window refreshes
 * itself unless cerrando_ is set. The touch window and the look-ups are reached through functions
 * held as members.
 */
#include "restaurante/ui/frmPuntoDeVentaRestaurant.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosFichas.h"
#include "ServiciosReportes.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "restaurante/ConsultaCuentasAbiertas.h"
#include "restaurante/IVentanasRestaurante.h"
#include "seguridad/Seguridad.h"
#include "touch/ui/clsTouchViewPort.h"
#include "restaurante/ui/ModeloCuentasAbiertas.h"
#include "restaurante/ui/VistaCuentasAbiertas.h"
#include "restaurante/ui/VistaMapaMesas.h"

namespace {
// The workstation's words for its tables and waiters, by its sales-area mode.
QString mesaPlural(qint32 modo) { return modo == 1 ? QStringLiteral("Unidades") : QStringLiteral("Mesas"); }
QString meseroSingular(qint32 modo) { return modo == 1 ? QStringLiteral("Especialista") : QStringLiteral("Mesero"); }
QString nombreVentana(qint32 modo) {
  return modo == 1 ? QStringLiteral("Punto de ventas consultorio") : QStringLiteral("Punto de ventas restaurant");
}
// The result is used as an index into permisoTipo_, so anything outside 0 to 5 falls back to 0: 5
// stays 5, while 7 and -1 become 0.
qint32 tipoValido(qint32 t) { return t < 0 || t > 5 ? 0 : t; }
}  // namespace

// Collects the user, waiter and workstation values once, as copies. Only the permission function
// asks again for the current user's name at each call. Without a workstation object its three
// fields keep the defaults of Entorno.
frmPuntoDeVentaRestaurant::Entorno frmPuntoDeVentaRestaurant::EntornoAplicacion() {
  Entorno e;
  e.Permiso = [](qint32 n) {
    // The hub's rights sit in the program's own permission tree.
    return Servicio<ServiciosSeguridad>()->VerificarPermiso(n, UsuarioActual::nombre(), QString(), false, false);
  };
  e.Usuario = UsuarioActual::nombre();
  e.Mesero = Servicio<ServiciosSeguridad>()->VendedorAsignado();
  if (clsEstacionDeTrabajo* est = Core::EstacionAplicacion()) {
    e.Estacion = est->idWS();
    e.ModoArea = est->ModoVentanaVentasArea();
    e.TamanoMesa = est->ResTamanoMesa();
  }
  return e;
}

frmPuntoDeVentaRestaurant::frmPuntoDeVentaRestaurant(clsDB* base, Entorno entorno, QWidget* parent)
    : FichaRegistro(parent), db_(base), entorno_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmPuntoDeVentaRestaurant"));
  // This function and the look-ups below fetch their service when they are called, not here, so
  // the services need to be registered only by the time the user acts.
  mostrarTouch_ = [](const CuentaTouchRestaurant& c, QString& razon) {
    return Servicio<IVentanasRestaurante>()->MostrarPuntoDeVentaTouch(c, razon);
  };
  elegirCuenta_ = [this](const QString& sql, QString& clave) {
    ServiciosBusquedaFichas::PeticionBusqueda p;
    p.sql = sql;
    p.origen = this;
    p.titulo = QStringLiteral("Seleccionar cuenta");
    return Servicio<ServiciosBusquedaFichas>()->MostrarVentanaBusqueda(p, clave, nullptr);
  };
  // The customers card's own look-up, searched as that card searches.
  elegirCliente_ = [this](QString& cliente) {
    ServiciosBusquedaFichas& b = *Servicio<ServiciosBusquedaFichas>();
    ServiciosBusquedaFichas::PeticionBusqueda p;
    // An empty SQL text means there is nothing to search, and the window is not opened. A search
    // that ends well but leaves the key empty also counts as no customer chosen.
    p.sql = b.CadenaBusquedaFicha(0, QString(), true, QString(), {}, {}, {}, {});
    p.origen = this;
    p.titulo = QStringLiteral("Clientes");
    return !p.sql.isEmpty() && b.MostrarVentanaBusqueda(p, cliente, nullptr) && !cliente.isEmpty();
  };
  elegirMesero_ = [this] {
    QString clave;
    const QString sql = QStringLiteral("SELECT idPersonal, Nombre FROM Personal WHERE Estado_Venta = ") +
                        db()->Sintaxis().sTrue() + QStringLiteral(" ORDER BY idPersonal");
    // A cancelled list gives an empty text, so the caller tells "nobody chosen" by isEmpty alone.
    return Core::PedirElementoLista(sql, clave, {}, {}, false, meseroSingular(entorno_.ModoArea), db()) ? clave
                                                                                                        : QString();
  };

  auto* raiz = new QHBoxLayout(this);
  auto* izquierda = new QVBoxLayout;
  raiz->addLayout(izquierda, 1);
  tabAmbiente_ = new QTabBar(this);
  tabAmbiente_->setObjectName(QStringLiteral("tabAmbiente"));
  tabAmbiente_->setExpanding(false);
  izquierda->addWidget(tabAmbiente_);

  pbEncabezadoLista_ = new QWidget(this);
  auto* enc = new QHBoxLayout(pbEncabezadoLista_);
  enc->setContentsMargins(0, 0, 0, 0);
  lblTituloListado_ = new QLabel(this);
  lblTituloListado_->setObjectName(QStringLiteral("lblTituloListado"));
  enc->addWidget(lblTituloListado_, 1);
  cmdMostrar_[0] = new QPushButton(mesaPlural(entorno_.ModoArea), this);
  cmdMostrar_[1] = new QPushButton(QStringLiteral("Listado"), this);
  for (int i = 0; i < 2; ++i) {
    cmdMostrar_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("cmdMostrar%1").arg(i));
    cmdMostrar_[static_cast<size_t>(i)]->setCheckable(true);
    enc->addWidget(cmdMostrar_[static_cast<size_t>(i)]);
  }
  cmdOrganizarMesas_ = new QPushButton(QStringLiteral("&Organizar ") + mesaPlural(entorno_.ModoArea), this);
  cmdOrganizarMesas_->setObjectName(QStringLiteral("cmdOrganizarMesas"));
  bRestablecerMesas_ = new QPushButton(QStringLiteral("&Restablecer ") + mesaPlural(entorno_.ModoArea), this);
  bRestablecerMesas_->setObjectName(QStringLiteral("bRestablecerMesas"));
  bRestablecerMesas_->hide();
  enc->addWidget(cmdOrganizarMesas_);
  enc->addWidget(bRestablecerMesas_);
  bRefrescarListado_ = new QToolButton(this);
  bRefrescarListado_->setObjectName(QStringLiteral("bRefrescarListado"));
  bRefrescarListado_->setText(QStringLiteral("Refrescar"));
  bRefrescarListado_->setPopupMode(QToolButton::MenuButtonPopup);
  auto* menu = new QMenu(bRefrescarListado_);
  mnuManual_ = menu->addAction(QStringLiteral("Refrescar solamente cuando se pulse este botón"));
  menu->addSeparator();
  mnuAutomatico_ = menu->addAction(QStringLiteral("Refrescar automáticamente cada 10 segundos"));
  // The two entries behave like a pair of radio buttons but are not grouped; RefrescoAutomatico
  // keeps exactly one of them checked.
  mnuManual_->setCheckable(true);
  mnuAutomatico_->setCheckable(true);
  mnuManual_->setChecked(true);
  bRefrescarListado_->setMenu(menu);
  enc->addWidget(bRefrescarListado_);
  cmbVendedor_ = new QComboBox(this);
  cmbVendedor_->setObjectName(QStringLiteral("cmbVendedor"));
  cmbVendedor_->setMinimumWidth(140);
  enc->addWidget(cmbVendedor_);
  lblOrden_ = new QLabel(QStringLiteral("#"), this);
  enc->addWidget(lblOrden_);
  txtNumeroDeOrden_ = new QLineEdit(this);
  txtNumeroDeOrden_->setObjectName(QStringLiteral("txtNumeroDeOrden"));
  txtNumeroDeOrden_->setMaximumWidth(100);
  // While the text is not acceptable to the validator, QLineEdit does not emit returnPressed, so
  // an empty box or a number above the qint32 range never reaches validarNumeroOrden from the
  // keyboard.
  txtNumeroDeOrden_->setValidator(new QIntValidator(0, std::numeric_limits<qint32>::max(), txtNumeroDeOrden_));
  enc->addWidget(txtNumeroDeOrden_);
  izquierda->addWidget(pbEncabezadoLista_);

  auto* pila = new QStackedWidget(this);
  modelo_ = new ModeloCuentasAbiertas(this);
  lista_ = new VistaCuentasAbiertas(this);
  lista_->setObjectName(QStringLiteral("rpCuentasAbiertas"));
  lista_->setModel(modelo_);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista_->verticalHeader()->hide();
  // One width per model column. The loop reads this array up to kColumnas, so a new column needs
  // its width here too, or the read runs past the end.
  const int anchos[] = {80, 70, 60, 150, 80, 60, 100, 40, 40};
  for (int c = 0; c < ModeloCuentasAbiertas::kColumnas; ++c) {
    lista_->setColumnWidth(c, anchos[c]);
    lista_->horizontalHeader()->setSectionResizeMode(
        c, c == ModeloCuentasAbiertas::Cliente ? QHeaderView::Interactive : QHeaderView::Fixed);
  }
  QFont f = lista_->font();
  f.setPointSize(12);
  lista_->setFont(f);
  // The map's surface scrolls in the touch view port: a frame with its
  // eight bars around a clipping container that holds the surface.
  visor_ = new QWidget(this);
  visor_->setObjectName(QStringLiteral("pbViewPort"));
  contenedor_ = new QWidget(visor_);
  contenedor_->setObjectName(QStringLiteral("pbViewPortContenedor"));
  contenedor_->setAutoFillBackground(true);
  mapa_ = new VistaMapaMesas(db(), entorno_.TamanoMesa, contenedor_);
  // The array's size comes from the view port class. Every slot is filled before
  // EstablecerControles receives it, together with the surface that the bars are to scroll.
  clsTouchViewPort::Botones barras{};
  for (int i = 0; i < static_cast<int>(barras.size()); ++i) {
    auto* b = new QPushButton(visor_);
    b->setObjectName(QStringLiteral("bViewPortScroll%1").arg(i));
    b->setFocusPolicy(Qt::NoFocus);
    barras[static_cast<size_t>(i)] = b;
  }
  visorMapa_ = new clsTouchViewPort(this);
  visorMapa_->EstablecerControles(visor_, contenedor_, barras, mapa_);
  visor_->installEventFilter(this);
  // A load and the start of edit mode both resize the surface, for example to the full
  // kSuperficieEdicion square, so the scroll bars have to be worked out again after each of them.
  connect(mapa_, &VistaMapaMesas::MesaCargada, this, [this] {
    visorMapa_->EstablecerOverFlow();
    visorMapa_->AcomodarScrollPequeno();
  });
  pila->addWidget(lista_);
  pila->addWidget(visor_);
  izquierda->addWidget(pila, 1);
  label1_ = new QLabel(
      QStringLiteral(
          "No se encontró ningún ambiente disponibe. Favor revise las restricciones de Ambientes tanto en la "
          "ficha \"Ambientes\" como en la ficha \"Personal de Ventas y Servicios\" (Meseros)"),
      this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  izquierda->addWidget(label1_);

  pbBotones_ = new QWidget(this);
  auto* acciones = new QVBoxLayout(pbBotones_);
  lAcciones_ = new QLabel(QStringLiteral("Acciones:"), this);
  acciones->addWidget(lAcciones_);
  // A caption's position is the index that accion receives, so this order must agree with the
  // action enumerators, and the array needs kAcciones entries.
  static const char* const rotulos[] = {"&Nueva Cuenta", "Com&binar", "Ca&ja",  "Cambio Ar&tículo",
                                        "Cons&ultar",    "&Reportes", "&Cerrar"};
  for (int i = 0; i < kAcciones; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(rotulos[i]), pbBotones_);
    b->setObjectName(QStringLiteral("bAccion%1").arg(i));
    b->setMinimumHeight(48);
    // In a dialog an auto-default button answers the Enter key, which here is meant for the order
    // number box.
    b->setAutoDefault(false);
    acciones->addWidget(b);
    bAccion_[static_cast<size_t>(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { accion(i); });
  }
  acciones->addStretch(1);
  raiz->addWidget(pbBotones_);

  timer_ = new QTimer(this);
  timer_->setInterval(kIntervaloRefresco);
  connect(timer_, &QTimer::timeout, this, &frmPuntoDeVentaRestaurant::RefrescarTodo);
  connect(mnuManual_, &QAction::triggered, this, [this] { RefrescoAutomatico(false); });
  // Clicking the entry while it is already checked unchecks it; the false that follows stops the
  // timer and moves the mark to the manual entry.
  connect(mnuAutomatico_, &QAction::triggered, this, [this] { RefrescoAutomatico(mnuAutomatico_->isChecked()); });
  connect(bRefrescarListado_, &QToolButton::clicked, this, &frmPuntoDeVentaRestaurant::RefrescarTodo);
  // Connected before the tabs exist, so cargarAmbientes has to silence the tab bar while it fills
  // it.
  connect(tabAmbiente_, &QTabBar::currentChanged, this, [this] { RefrescarVista(); });
  connect(cmdMostrar_[0], &QPushButton::clicked, this, [this] {
    if (!AmbienteSeleccionado(true).isEmpty()) MostrarVista(VistaMapa);
    // The click has already toggled the checkable button. This puts the mark back in line with the
    // view really shown, for instance when the "(Todas)" tab refused the map.
    cmdMostrar_[0]->setChecked(vista_ == VistaMapa);
  });
  connect(cmdMostrar_[1], &QPushButton::clicked, this, [this] { MostrarVista(VistaListado); });
  connect(cmbVendedor_, &QComboBox::activated, this, [this] {
    if (!llenandoFiltro_) RefrescarVista();
  });
  connect(cmdOrganizarMesas_, &QPushButton::clicked, this, [this] { EditandoMesa(!editandoMesa_); });
  connect(bRestablecerMesas_, &QPushButton::clicked, this, [this] {
    if (!editandoMesa_ || !mapa_->RestablecerMapa()) return;
    EditandoMesa(false);
    RefrescarTodo();
  });
  connect(mapa_, &VistaMapaMesas::MesaClick, this, [this](const QString& mesa) {
    AbrirMesa(mesa);
    // The account may have been paid or moved at the point of sale: the
    // map and the list show it as it is now, while the window is still
    // there.
    if (!cerrando_) RefrescarVista();
  });
  connect(lista_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.column() != ModeloCuentasAbiertas::Marca) AbrirFilaSeleccionada();
  });
  connect(txtNumeroDeOrden_, &QLineEdit::returnPressed, this, &frmPuntoDeVentaRestaurant::validarNumeroOrden);

  // Who may open the window, by the workstation's mode.
  PermisoOK(permiso(entorno_.ModoArea == 1 ? kPermisoClinica : kPermisoRestaurant));
  if (PermisoOK()) {
    permisoOrganizarMesas_ = permiso(kPermisoOrganizarMesas);
    PermitirEdicion(true);
    PermitirAgregar(true);
    PermitirEliminar(true);
    for (size_t t = 0; t < kPermisosTipo.size(); ++t) permisoTipo_[t] = permiso(kPermisosTipo[t]);
  }
  cargarPermisos();
  setWindowTitle(nombreVentana(entorno_.ModoArea));
  lblTituloListado_->setText(QStringLiteral("Cuentas abiertas. ") +
                             (entorno_.Mesero.isEmpty() ? QStringLiteral("Usuario: ") + entorno_.Usuario.toUpper()
                                                        : QStringLiteral("Vendedor: ") + entorno_.Mesero.toUpper()) +
                             QStringLiteral(" ."));
  // Runs last among the loading steps, because it needs the tab rights in permisoTipo_, the
  // connected map and the filled-in entorno_, and it ends by showing the first view.
  if (db()) cargarAmbientes();
  // 13290 by 8250 twips at the least.
  setMinimumSize(886, 550);
  ZelC_ConfiguracionesVentana::MaximizarAreaTrabajo(this);
}

bool frmPuntoDeVentaRestaurant::eventFilter(QObject* o, QEvent* e) {
  // The frame can change size without the window's own layout code knowing it, so its bars and
  // surface are arranged again from here. The event itself is passed on.
  if (o == visor_ && e->type() == QEvent::Resize) visorMapa_->ReAcomodar();
  return FichaRegistro::eventFilter(o, e);
}

void frmPuntoDeVentaRestaurant::showEvent(QShowEvent* e) {
  FichaRegistro::showEvent(e);
  // A window can be shown more than once. Without this guard the product name would be added to
  // the title again and the automatic account could start a second time.
  if (activada_) return;
  activada_ = true;
  setWindowTitle(windowTitle() + QStringLiteral(" - ") + Seguridad::NombreProducto());
  // After the window is on screen, never inside its showing.
  QTimer::singleShot(0, this, &frmPuntoDeVentaRestaurant::cuentaAutomaticaAlActivar);
}

// Relies on cargarAmbientes having run: numeroAmbientes_ leaves out the "(Todas)" tab, and modelo_
// holds the accounts of the selected ambient. CrearCuentaNueva stands last in the condition, so it
// is reached only when all the other tests have passed.
void frmPuntoDeVentaRestaurant::cuentaAutomaticaAlActivar() {
  // A waiter with one ambient without tables and no open account there
  // starts his account at once.
  if (numeroAmbientes_ != 1 || AmbienteSeleccionado(false).isEmpty() || UsuarioFiltro().isEmpty() ||
      TipoAmbienteSeleccionado() == 2 || modelo_->rowCount() > 0 || !CrearCuentaNueva(true))
    return;
  NuevaCuenta();
}

frmPuntoDeVentaRestaurant::~frmPuntoDeVentaRestaurant() = default;

// The database handed to the constructor wins; otherwise the application's own is used. The result
// may be null, which is why the refresh methods test it before any query.
clsDB* frmPuntoDeVentaRestaurant::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

void frmPuntoDeVentaRestaurant::avisar(const QString& texto) const {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, Seguridad::NombreProducto());
}

// Keeps the rights that are needed later in flags and sets the buttons that depend on a right.
// Either 476 or 477 is enough for a new account. The buttons not named here keep the state they
// have, and acomodarBotones must come last because visibility follows the enabled state.
void frmPuntoDeVentaRestaurant::cargarPermisos() {
  p476_ = permiso(476);
  p477_ = permiso(477);
  p480_ = permiso(480);
  p481_ = permiso(481);
  p483_ = permiso(483);
  p484_ = permiso(484);
  p486_ = permiso(486);
  p615_ = permiso(615);
  bAccion_[NuevaCuenta_]->setEnabled(p476_ || p477_);
  bAccion_[Combinar]->setEnabled(p484_);
  bAccion_[Caja]->setEnabled(permiso(kPermisoCaja));
  bAccion_[Consultar]->setEnabled(permiso(kPermisoConsultar));
  acomodarBotones();
}

void frmPuntoDeVentaRestaurant::acomodarBotones() {
  // A disabled action is hidden; the layout packs the rest in index order.
  for (QPushButton* b : bAccion_) b->setVisible(b->isEnabled());
}

// Rebuilds the tabs from the ambients this user and workstation may see. Tab t and
// tiposAmbiente_[t] describe the same ambient, so both grow together; "(Todas)" comes last and has
// no type, which makes TipoAmbienteSeleccionado answer -1 for it.
void frmPuntoDeVentaRestaurant::cargarAmbientes() {
  clsDB& d = *db();
  const clsSQLSyntaxEngine& s = d.Sintaxis();
  tabAmbiente_->hide();
  // Removing, adding and selecting tabs would each fire currentChanged and with it a full
  // RefrescarVista on half-built tabs. The one refresh needed is called by hand at the end.
  const QSignalBlocker bloqueo(tabAmbiente_);
  while (tabAmbiente_->count() > 0) tabAmbiente_->removeTab(0);
  tiposAmbiente_.clear();
  QString sql = QStringLiteral("SELECT Ambientes.idAmbiente, Ambientes.Descripcion, Ambientes.Tipo FROM Ambientes ");
  bool asignados = false;
  if (!entorno_.Mesero.isEmpty()) {
    clsRecordset rs;
    // A waiter's own ambients, when he has any (a failed look-up counts as none).
    asignados = d.AbrirRsParam(rs,
                               QStringLiteral("SELECT 1 AS Hay FROM Ambientes WHERE EXISTS (SELECT 1 FROM "
                                              "Ambientes_Personal WHERE idPersonal = ?)"),
                               {entorno_.Mesero}, {.soloAvance = true, .avisarError = false}) &&
                !rs.Eof();
    if (asignados)
      sql += QStringLiteral(
                 " INNER JOIN Ambientes_Personal AP ON Ambientes.idAmbiente = AP.idAmbiente AND "
                 "AP.idPersonal = ") +
             s.Strg(entorno_.Mesero, false);
  }
  sql += QStringLiteral(" WHERE Activo = ") + s.sTrue();
  // A waiter with ambients of his own has been narrowed by the join already. Everybody else gets
  // the unrestricted ambients plus the restricted ones that Ambientes_EDT opens to this
  // workstation.
  if (!asignados)
    sql += QStringLiteral(" AND (Restringido = ") + s.sFalse() +
           QStringLiteral(
               " OR EXISTS (SELECT idAmbiente FROM Ambientes_EDT WHERE idAmbiente = Ambientes.idAmbiente "
               "AND idEstacion = ") +
           s.Strg(entorno_.Estacion, false) + QStringLiteral("))");
  sql += QStringLiteral(" ORDER BY Ambientes.Descripcion, Ambientes.idAmbiente");
  clsRecordset rs;
  if (d.AbrirRs(rs, sql, {.soloAvance = true})) {
    for (; !rs.Eof(); rs.MoveNext()) {
      const qint32 tipo = rs.EsNulo(QStringLiteral("Tipo")) ? 0 : tipoValido(rs.Entero(QStringLiteral("Tipo")));
      // Skipped before either the type or the tab is added; leaving between the two would shift
      // every later type by one tab.
      if (!permisoTipo_[static_cast<size_t>(tipo)]) continue;
      tiposAmbiente_.push_back(tipo);
      const int t = tabAmbiente_->addTab(rs.Texto(QStringLiteral("Descripcion")));
      // The prefix keeps an ambient's key apart from the "*" of the all-ambients tab: ambient 12
      // is stored as "_12", and one whose id were "*" as "_*".
      tabAmbiente_->setTabData(t, QStringLiteral("_") + rs.Texto(QStringLiteral("idAmbiente")));
    }
  }
  numeroAmbientes_ = static_cast<int>(tiposAmbiente_.size());
  if (entorno_.Mesero.isEmpty()) {
    const int t = tabAmbiente_->addTab(QStringLiteral("(Todas)"));
    tabAmbiente_->setTabData(t, QStringLiteral("*"));
  }
  // Has to precede RefrescarVista, which reads the combo's choice for its query.
  llenarFiltroUsuarios(false);
  label1_->setVisible(tabAmbiente_->count() == 0);
  if (tabAmbiente_->count() == 0) return;
  clsRecordset rp;
  QString predeterminado;
  // The workstation's preferred ambient is only a convenience: if the look-up fails, finds no row
  // or names an ambient without a tab, the current tab stays selected and no message appears.
  if (d.AbrirRsParam(rp, QStringLiteral("SELECT Ambiente FROM EstacionesDeTrabajo WHERE idEstacion = ?"),
                     {entorno_.Estacion}, {.soloAvance = true, .avisarError = false}) &&
      !rp.Eof())
    predeterminado = rp.Texto(QStringLiteral("Ambiente"));
  for (int t = 0; t < tabAmbiente_->count() && !predeterminado.isEmpty(); ++t)
    if (tabAmbiente_->tabData(t).toString().compare(QStringLiteral("_") + predeterminado, Qt::CaseInsensitive) == 0) {
      tabAmbiente_->setCurrentIndex(t);
      break;
    }
  tabAmbiente_->show();
  RefrescarVista();
}

// Strips the key's prefix, so "_12" gives "12". The "*" tab and an empty tab bar both give an
// empty text, which RefrescarVista takes as no single ambient and so leaves the map unloaded.
QString frmPuntoDeVentaRestaurant::AmbienteSeleccionado(bool avisarSinAmbiente) const {
  const int t = tabAmbiente_->currentIndex();
  const QString clave = t >= 0 ? tabAmbiente_->tabData(t).toString() : QString();
  if (clave.startsWith(QLatin1Char('_'))) return clave.mid(1);
  if (avisarSinAmbiente) avisar(QStringLiteral("Favor seleccione primero un ambiente en las pestañas de ambientes"));
  return {};
}

qint32 frmPuntoDeVentaRestaurant::TipoAmbienteSeleccionado() const {
  const int t = tabAmbiente_->currentIndex();
  if (t < 0 || t >= static_cast<int>(tiposAmbiente_.size())) return -1;
  return tiposAmbiente_[static_cast<size_t>(t)];
}

// A waiter's filter is always himself, so the combo is hidden and no query runs. For others the
// users come from the open point of sale drafts that have an ambient.
void frmPuntoDeVentaRestaurant::llenarFiltroUsuarios(bool mantener) {
  if (!entorno_.Mesero.isEmpty()) {
    cmbVendedor_->hide();
    return;
  }
  const clsSQLSyntaxEngine& s = db()->Sintaxis();
  QStringList usuarios;
  clsRecordset rs;
  if (db()->AbrirRs(rs,
                    QStringLiteral("SELECT DISTINCT idUsuario FROM Ventas AS V WHERE V.VentaRealizada = ") +
                        s.sFalse() + QStringLiteral(" AND Borrador = ") + s.sTrue() +
                        QStringLiteral(" AND Anulado = ") + s.sFalse() + QStringLiteral(" AND V.PuntoDeVenta = ") +
                        s.sTrue() + QStringLiteral(" AND V.Ambiente IS NOT NULL AND idUsuario IS NOT NULL"),
                    {.soloAvance = true}))
    for (; !rs.Eof(); rs.MoveNext()) usuarios << rs.Texto(QStringLiteral("idUsuario"));
  llenarFiltroCon(std::move(usuarios), mantener);
}

void frmPuntoDeVentaRestaurant::llenarFiltroCon(QStringList usuarios, bool mantener) {
  // Sorting comes before the comparison, since the combo was filled in this same order: with ANA
  // and LUIS in the combo, a new list of LUIS, ANA counts as unchanged.
  usuarios.sort(Qt::CaseInsensitive);
  // The same users as before: the combo and its choice stay as they are.
  QStringList actuales;
  // Starts at 1 because entry 0 is the caption that stands for no user.
  for (int i = 1; i < cmbVendedor_->count(); ++i) actuales << cmbVendedor_->itemText(i);
  if (mantener && cmbVendedor_->count() > 0 && actuales == usuarios) return;
  const QString recordado = mantener && cmbVendedor_->currentIndex() > 0 ? cmbVendedor_->currentText() : QString();
  llenandoFiltro_ = true;
  cmbVendedor_->clear();
  cmbVendedor_->addItem(QStringLiteral("(") + meseroSingular(entorno_.ModoArea) + QStringLiteral(")"));
  cmbVendedor_->addItems(usuarios);
  // A remembered user who no longer has an open account is not found, and the choice falls back to
  // entry 0, so the next view is no longer narrowed by user.
  const int i = recordado.isEmpty() ? -1 : cmbVendedor_->findText(recordado);
  cmbVendedor_->setCurrentIndex(i > 0 ? i : 0);
  llenandoFiltro_ = false;
}

QString frmPuntoDeVentaRestaurant::UsuarioFiltro() const {
  if (!entorno_.Mesero.isEmpty()) return entorno_.Mesero;
  return cmbVendedor_->currentIndex() > 0 ? cmbVendedor_->currentText() : QString();
}

// A timer tick or a click that arrives while the window is busy is dropped, not queued; the next
// one does the work.
void frmPuntoDeVentaRestaurant::RefrescarTodo() {
  if (Ocupado() || !db()) return;
  ocupadoRefrescando_ = true;
  const int t = tabAmbiente_->currentIndex();
  if (entorno_.Mesero.isEmpty() && UsuarioFiltro().isEmpty() && t >= 0 &&
      tabAmbiente_->tabData(t).toString() == QStringLiteral("*")) {
    // Every open account of every ambient is in the list: its users are
    // the filter's, with no query of their own.
    RefrescarVista();
    QStringList usuarios;
    for (const ModeloCuentasAbiertas::Fila& f : modelo_->Filas())
      if (!f.Usuario.isEmpty() && !usuarios.contains(f.Usuario)) usuarios << f.Usuario;
    llenarFiltroCon(std::move(usuarios), true);
  } else {
    // The opposite order to the branch above: here the filter may lose its chosen user, and the
    // view has to be loaded with the choice that is left.
    llenarFiltroUsuarios(true);
    RefrescarVista();
  }
  ocupadoRefrescando_ = false;
}

// Loads the list for the tab and user in force, then the map when a single ambient is selected,
// and finally decides which of the two to show. It reads the filter but does not renew it; that is
// RefrescarTodo's part.
void frmPuntoDeVentaRestaurant::RefrescarVista() {
  if (!db()) return;
  const QString ambiente = AmbienteSeleccionado(false);
  const QString filtro = UsuarioFiltro();
  const clsSQLSyntaxEngine& s = db()->Sintaxis();
  // A user chosen in the filter narrows the list for everybody, also for
  // those who may see every waiter's accounts.
  ConsultaCuentasAbiertas::Filtro fl;
  fl.Ambiente = ambiente;
  fl.Usuario = filtro;
  fl.usuarioSiempre = true;
  fl.todasLasCuentas = p483_;
  const QString sqlLista = ConsultaCuentasAbiertas::SQL(s, fl, false) + QStringLiteral(" ORDER BY V.idVenta");
  const bool leida = modelo_->Cargar(*db(), sqlLista);
  if (!ambiente.isEmpty()) {
    ConsultaCuentasAbiertas::Filtro fm;
    fm.Ambiente = ambiente;
    // Without a user the list holds exactly the map's accounts: read once.
    std::vector<MapaMesas::CuentaMesa> cuentas;
    if (leida && filtro.isEmpty())
      for (const ModeloCuentasAbiertas::Fila& f : modelo_->Filas()) cuentas.push_back({f.Mesa, f.Usuario, f.Proforma});
    // The rows already read are handed over only when the list was read in full. After a failed
    // read or with a user chosen, null goes instead, so that a partial list is not taken for the
    // ambient's whole set of accounts.
    mapa_->CargarMesas(ambiente, ConsultaCuentasAbiertas::SQL(s, fm, false) + QStringLiteral(" ORDER BY V.idVenta"),
                       filtro, leida && filtro.isEmpty() ? &cuentas : nullptr);
  }
  const bool conMesas = TipoAmbienteSeleccionado() == 2;
  // Type 2 ambients have tables. A waiter is taken to the map there and to the list elsewhere.
  // Others keep the view they had in an ambient with tables, so after a visit to one without
  // tables they stay on the list until they ask for the map.
  if (ambiente.isEmpty() || entorno_.Mesero.isEmpty())
    MostrarVista(conMesas ? vista_ : VistaListado);
  else
    MostrarVista(conMesas ? VistaMapa : VistaListado);
}

// Turns a request for the map into the list on the "(Todas)" tab, because the map can hold only
// one ambient. The corrected value is what vista_ keeps, so callers should read vista_ afterwards
// and not assume their request was met.
void frmPuntoDeVentaRestaurant::MostrarVista(Vista v) {
  const int t = tabAmbiente_->currentIndex();
  if (t >= 0 && tabAmbiente_->tabData(t).toString() == QStringLiteral("*")) v = VistaListado;
  vista_ = v;
  const bool listado = v == VistaListado;
  lista_->setVisible(listado);
  txtNumeroDeOrden_->setVisible(listado);
  lblOrden_->setVisible(listado);
  cmbVendedor_->setVisible(listado && entorno_.Mesero.isEmpty());
  visor_->setVisible(!listado);
  // Adding the list to the stack made the stack its parent, so it can be found from here without a
  // member of its own.
  if (auto* pila = qobject_cast<QStackedWidget*>(lista_->parentWidget())) {
    pila->setCurrentWidget(listado ? static_cast<QWidget*>(lista_) : visor_);
    // The map's frame fills the stack, also when it was hidden while the
    // stack was laid out; its bars and surface follow it.
    if (!listado && visor_->geometry() != pila->contentsRect()) visor_->setGeometry(pila->contentsRect());
  }
  // Comes after the frame has its final size, since the bars are placed from it.
  if (!listado) visorMapa_->ReAcomodar();
  cmdOrganizarMesas_->setVisible(permisoOrganizarMesas_ && !listado);
  cmdMostrar_[0]->setChecked(!listado);
  cmdMostrar_[1]->setChecked(listado);
  if (listado) txtNumeroDeOrden_->setFocus();
}

// Without the right to arrange tables the request always becomes "off". The tabs, view buttons and
// actions are hidden while editing, so the user cannot change ambient in the middle of a drag.
// Leaving hands over to the map first, which may ask about saving and then reloads; entering
// starts the map's edit mode last, once the other controls are out of the way.
void frmPuntoDeVentaRestaurant::EditandoMesa(bool v) {
  if (!permisoOrganizarMesas_) v = false;
  editandoMesa_ = v;
  if (vista_ == VistaMapa && !v) mapa_->ModoEdicion(false);
  bRestablecerMesas_->setVisible(v);
  for (QWidget* w :
       {static_cast<QWidget*>(pbBotones_), static_cast<QWidget*>(cmdMostrar_[0]), static_cast<QWidget*>(cmdMostrar_[1]),
        static_cast<QWidget*>(tabAmbiente_), static_cast<QWidget*>(lAcciones_),
        static_cast<QWidget*>(lblTituloListado_), static_cast<QWidget*>(bRefrescarListado_)})
    w->setVisible(!v);
  cmdOrganizarMesas_->setText(v ? QStringLiteral("Finalizar")
                                : QStringLiteral("&Organizar ") + mesaPlural(entorno_.ModoArea));
  if (vista_ == VistaMapa && v) mapa_->ModoEdicion(true);
}

// setChecked does not emit triggered, the signal the menu entries are connected to, so setting
// both marks here does not call this method again. Starting a timer that already runs begins its
// interval anew.
void frmPuntoDeVentaRestaurant::RefrescoAutomatico(bool v) {
  mnuAutomatico_->setChecked(v);
  mnuManual_->setChecked(!v);
  if (v)
    timer_->start();
  else
    timer_->stop();
}

void frmPuntoDeVentaRestaurant::validarNumeroOrden() {
  const QString t = txtNumeroDeOrden_->text().trimmed();
  if (t.isEmpty()) return;
  bool ok = false;
  const qint32 n = t.toInt(&ok);
  if (!ok) return;
  // The number is already in n, so the box can be emptied before the account opens and is ready
  // for the next one, whatever comes of this one.
  txtNumeroDeOrden_->clear();
  AbrirCuentaPorNumero(n);
  // Opening the account may have ended with the window closing itself, and then there is nothing
  // left to refresh.
  if (!cerrando_) RefrescarTodo();
}

// Closing, reports, the two cards and combining return early, without the refresh at the end. Only
// the new account and the item change go on to the busy flag and that refresh.
void frmPuntoDeVentaRestaurant::accion(int i) {
  if (i == Cerrar) {
    close();
    return;
  }
  if (i == Reportes) {
    Servicio<ServiciosReportes>()->LanzadorReporte(this);
    return;
  }
  if (i == Caja || i == Consultar) {
    PeticionFicha p;
    p.numero = i == Caja ? 22 : 25;
    p.padre = this;
    Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
    return;
  }
  if (i == Combinar) {
    CombinarCuentas();
    return;
  }
  ocupadoAccion_ = true;
  // The else stands for the item change only because the other five actions have returned by now;
  // an eighth action would land in it unless it gets a branch of its own above.
  if (i == NuevaCuenta_)
    CrearCuentaNueva(false);
  else
    CambiarArticulo();
  // Lowered before the refresh, so the flag covers just the action itself.
  ocupadoAccion_ = false;
  // A window that closed itself after the sale is refreshed no more.
  if (!cerrando_) RefrescarVista();
}
