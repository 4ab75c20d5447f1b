/*
 * Shows a register's movements, totals and pending shifts, and starts the cash operations on them.
 * A choice in the register box goes through elegirCaja, which sets the register acted on and the
 * button states and then calls Recargar to read the lists. Selecting a row loads that movement's
 * ids and details, which contexto later packs for Operar. Before reading or operating,
 * seguirCajaEstacion compares the workstation's register with the database and starts the choice
 * afresh if it changed. The code relies on box positions: 0 is this workstation, 1 the entry for
 * all registers, and the others follow.
 */
#include "ui/frmCaja.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "fichas/ui/AperturaFichas.h"
#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "bancos/ui/frmPosteoBancos.h"
#include "caja/AperturaCaja.h"
#include "caja/CajaVentas.h"
#include "caja/CierreCaja.h"
#include "caja/DialogosCajaAplicacion.h"
#include "caja/IConciliacionCaja.h"
#include "caja/IVentanasCaja.h"
#include "caja/typeMovimientoCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "compras/PosteoCompra.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/FabricaFichas.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "pos/PuntoDeVenta.h"
#include "texto/TablaCadenas.h"
#include "ui/DialogoOpciones.h"
#include "ui/ventanas/IconosForm.h"
#include "ventana/IContabilizacionBancosCaja.h"
#include "ventana/ListaMovimientosCaja.h"

namespace {

using Op = OperacionesVentanaCaja::Operacion;

// This number and the next repeat kFicha of frmAgregarEntradaCaja (23) and
// frmAgregarMovimientoCaja (21); they must change together, or the buttons ask for another card.
constexpr qint32 kFichaEntrada = 23;
constexpr qint32 kFichaSalidaEfectivo = 21;
// "Salida o pago en Efectivo", the cash-out card's title.
constexpr qint32 kFichaSalidaEfectivoTitulo = 20043;
constexpr qint32 kFichaCompras = 35;

QString enMoneda(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }
// Zero gives an empty cell, so a row with income alone leaves its Egresos column blank.
QString celda(const Monto& m) { return m == Monto() ? QString() : enMoneda(m); }

}  // namespace

// Order matters here: the widgets are built first, then the rights are read, and last the fields
// are shown or hidden, because that step sets button states from the rights already stored.
frmCaja::frmCaja(clsDB* db, std::optional<SesionCaja> sesion, std::shared_ptr<IDialogosCaja> dialogos,
                 QWidget* parent)
    : FichaRegistro(parent),
      db_(db ? db : Core::BaseDatosAplicacion()),
      sesion_(sesion ? std::move(*sesion) : SesionCaja::DeLaAplicacion()),
      dialogos_(dialogos ? std::move(dialogos) : std::make_shared<DialogosCajaAplicacion>()) {
  setObjectName(QStringLiteral("frmCaja"));
  Ficha(kFicha);
  // The right that opens it, named when it is refused.
  setProperty(AperturaFichas::kPropiedadPermiso, kPermiso);
  // The code below finds buttons and the mnuR4 action by name and uses campos_, so they must exist
  // by now.
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  // Kept before actualizarTitulo appends the register and its state; messages use this plain
  // title.
  tituloInicial_ = windowTitle();
  if (db_) cajaEstacion_ = CajaVentas(*db_, sesion_).CajaEstacion(true);
  cajaActuada_ = cajaEstacion_;
  // Rights read without asking anybody.
  ciego_ = !dialogos_->Permitido(kPermisoCiego, false);
  // Like ciego_, this flag is the negation of a right: without right 512 it is true. The two flags
  // below are true when their right is held.
  restringido_ = !dialogos_->Permitido(kPermisoRestringido, false);
  abrirCerrar_ = dialogos_->Permitido(kPermisoAbrirCerrar, false);
  otrasCajas_ = dialogos_->Permitido(kPermisoOtrasCajas, false);
  // A blind user may not ask what the register should hold.
  if (QAction* estado = findChild<QAction*>(QStringLiteral("mnuR4"))) estado->setEnabled(!ciego_);
  // From here the window's own right decides editing, adding, deleting and whether the fields
  // show; local_InfoAdicional may grant them later to a till.
  PermisoOK(dialogos_->Permitido(kPermiso, false));
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(PermisoOK());
  local_MostrarCampos(PermisoOK());
  if (PermisoOK()) MemoriaVentana::Instalar(this);
}

frmCaja::~frmCaja() = default;

// The answer is true on every path, even on a refusal. What tells them apart is PermisoOK, which
// stays false when refused, and the permission property.
bool frmCaja::local_InfoAdicional(const QVariant& valor) {
  if (PermisoOK() || valor.toString() != PuntoDeVenta::OrigenFichaCaja()) return true;
  // Refused, the cashier is told the till's own right.
  if (!abrirCerrar_) {
    // Replaces the window's right set in the constructor, so the refusal names 125 instead of
    // 20045.
    setProperty(AperturaFichas::kPropiedadPermiso, kPermisoAbrirCerrar);
    return true;
  }
  // Repeats the constructor's grant, which ran with the right refused; the window memory was not
  // installed then either.
  PermisoOK(true);
  PermitirEdicion(true);
  PermitirAgregar(true);
  PermitirEliminar(true);
  local_MostrarCampos(true);
  MemoriaVentana::Instalar(this);
  return true;
}

QString frmCaja::cadena(int n) const { return TablaCadenas::zelVuzazir().texto(n); }

QAbstractButton* frmCaja::bGuardar() const { return bGuardar_; }

// The names given in construir are the keys. An unknown name yields nullptr and callers in this
// class use the result directly, so renaming a button means changing its lookups too.
QPushButton* frmCaja::boton(const char* nombre) const {
  return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

// Builds the widgets, then the menus, then the connections. The object names set here are relied
// on by boton and by the constructor's search for mnuR4.
void frmCaja::construir() {
  setWindowTitle(cadena(kPermiso));
  // 11605 by 4920 twips, the size it opens at; the layout keeps it from
  // shrinking below what shows every button's whole caption.
  resize(774, 328);
  auto* l = new QVBoxLayout(this);
  campos_ = new QWidget;
  auto* lc = new QVBoxLayout(campos_);
  lc->setContentsMargins(0, 0, 0, 0);
  l->addWidget(campos_, 1);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(new QLabel(cadena(63204)));
  cmbCaja_ = new QComboBox;
  cmbCaja_->setObjectName(QStringLiteral("cmbCaja"));
  arriba->addWidget(cmbCaja_, 1);
  auto* bRefrescar = new QPushButton(QStringLiteral("↻"));
  bRefrescar->setObjectName(QStringLiteral("bRefrescar"));
  arriba->addWidget(bRefrescar);
  lc->addLayout(arriba);

  rpCaja_ = new QTreeWidget;
  rpCaja_->setObjectName(QStringLiteral("rpCaja"));
  rpCaja_->setRootIsDecorated(false);
  rpCaja_->setUniformRowHeights(true);
  // Column order is a contract: Recargar fills these by index, and seleccionar reads the
  // movement's id back from column 0.
  const QStringList columnas{QStringLiteral("Código"), QStringLiteral("Fecha"),   QStringLiteral("Caja"),
                             QStringLiteral("Concepto"), QStringLiteral("Egresos"), QStringLiteral("Ingresos"),
                             QStringLiteral("Medio"),   QStringLiteral("Punto"),   QStringLiteral("Número"),
                             QStringLiteral("Cliente")};
  rpCaja_->setHeaderLabels(columnas);
  // Parallel to columnas, whose size drives the loop: a new column needs its width here, or the
  // loop reads past the array.
  const int anchos[] = {80, 150, 60, 400, 100, 100, 40, 100, 100, 400};
  for (int i = 0; i < columnas.size(); ++i) rpCaja_->setColumnWidth(i, anchos[i]);
  lc->addWidget(rpCaja_, 1);

  auto* marcos = new QHBoxLayout;
  detalles_ = new QGroupBox(QStringLiteral("Detalles del renglón seleccionado:"));
  detalles_->setObjectName(QStringLiteral("fraDetalles"));
  auto* gd = new QGridLayout(detalles_);
  lblFormaDePago_ = new QLabel;
  lblFormaDePago_->setObjectName(QStringLiteral("lblFormaDePago"));
  lblTarjeta_ = new QLabel;
  lblNumeroDocumento_ = new QLabel;
  lblPuntoD_ = new QLabel;
  lblCtaDestino_ = new QLabel;
  auto* bCorregirFP = new QPushButton(QStringLiteral("Forma de pago"));
  bCorregirFP->setObjectName(QStringLiteral("bCorregirFP"));
  auto* bImprimirRecibo = new QPushButton(QStringLiteral("Imprimir Recibo"));
  bImprimirRecibo->setObjectName(QStringLiteral("bImprimirRecibo"));
  auto* bAnularAdelanto = new QPushButton(QStringLiteral("Anular adelanto"));
  bAnularAdelanto->setObjectName(QStringLiteral("bAnularAdelanto"));
  gd->addWidget(lblFormaDePago_, 0, 0);
  gd->addWidget(bCorregirFP, 0, 1);
  gd->addWidget(new QLabel(QStringLiteral("Modo/TC:")), 1, 0);
  gd->addWidget(lblTarjeta_, 1, 1);
  gd->addWidget(new QLabel(QStringLiteral("Num / Pto:")), 2, 0);
  gd->addWidget(lblNumeroDocumento_, 2, 1);
  gd->addWidget(lblPuntoD_, 2, 2);
  gd->addWidget(new QLabel(QStringLiteral("Cuenta:")), 3, 0);
  gd->addWidget(lblCtaDestino_, 3, 1);
  gd->addWidget(bImprimirRecibo, 4, 0);
  gd->addWidget(bAnularAdelanto, 4, 1);
  // Stays hidden until seleccionar has loaded a movement; Recargar hides it again.
  detalles_->setVisible(false);
  marcos->addWidget(detalles_);

  auto* pendientes = new QGroupBox(cadena(63202));
  auto* lp = new QVBoxLayout(pendientes);
  lstPendientes_ = new QListWidget;
  lstPendientes_->setObjectName(QStringLiteral("lstPendientes"));
  // A few shifts wait at most: the window's height goes to the movements.
  lstPendientes_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  lstPendientes_->setMinimumHeight(3 * fontMetrics().height());
  auto* bContabilizar = new QPushButton(cadena(63203));
  bContabilizar->setObjectName(QStringLiteral("bContabilizar"));
  lp->addWidget(lstPendientes_);
  lp->addWidget(bContabilizar);
  marcos->addWidget(pendientes, 1);

  auto* totales = new QGroupBox(QStringLiteral("Totales:"));
  auto* gt = new QGridLayout(totales);
  lblHaber_ = new QLabel;
  lblHaber_->setObjectName(QStringLiteral("lblHaber"));
  lblDebe_ = new QLabel;
  lblDebe_->setObjectName(QStringLiteral("lblDebe"));
  lblSaldo_ = new QLabel;
  lblSaldo_->setObjectName(QStringLiteral("lblSaldo"));
  for (QLabel* e : {lblHaber_, lblDebe_, lblSaldo_}) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  gt->addWidget(new QLabel(QStringLiteral("Ingresos:")), 0, 0);
  gt->addWidget(lblHaber_, 0, 1);
  gt->addWidget(new QLabel(QStringLiteral("Egresos:")), 1, 0);
  gt->addWidget(lblDebe_, 1, 1);
  gt->addWidget(new QLabel(QStringLiteral("Saldo:")), 2, 0);
  gt->addWidget(lblSaldo_, 2, 1);
  marcos->addWidget(totales);
  lc->addLayout(marcos);

  auto* botones = new QHBoxLayout;
  auto nuevo = [&](const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
  };
  QPushButton* bContarDinero = nuevo("bContarDinero", QStringLiteral("&Contar"));
  QPushButton* bTransferir = nuevo("bTransferirAOtraCaja", QStringLiteral("Transferir efectivo a otra caja"));
  botones->addWidget(bContarDinero);
  botones->addWidget(bTransferir);
  botones->addStretch(1);
  QPushButton* bAbonar = nuevo("bAbonar", QStringLiteral("A&bono / Vale"));
  QPushButton* bFiscal = nuevo("bFiscal", QStringLiteral("&Imp. Fiscal"));
  QPushButton* bEntrada = nuevo("bEntrada", QStringLiteral("&Entrada"));
  QPushButton* bSalida = nuevo("bSalida", QStringLiteral("&Salida"));
  QPushButton* bApertura = nuevo("bApertura", QStringLiteral("&Apertura"));
  QPushButton* bCierre = nuevo("bCierre", QStringLiteral("C&ierre"));
  QPushButton* bReporte = nuevo("bReporte", QStringLiteral("&Reportes"));
  QPushButton* bCancelar = nuevo("bCancelar", QStringLiteral("&Salir"));
  for (QPushButton* b : {bAbonar, bFiscal, bEntrada, bSalida, bApertura, bCierre, bReporte, bCancelar})
    botones->addWidget(b);
  // Added to the outer layout, not inside campos_, so the row with the exit button remains when
  // the fields are hidden. local_MostrarCampos hides three of its buttons by name.
  l->addLayout(botones);

  // The card contract's save button: the window saves nothing.
  bGuardar_ = new QPushButton(this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bGuardar_->hide();

  status_ = new QStatusBar;
  status_->setObjectName(QStringLiteral("StatusBar1"));
  panel1_ = new QLabel;
  panel2_ = new QLabel;
  status_->addWidget(panel1_, 1);
  status_->addWidget(panel2_);
  l->addWidget(status_);

  mnuR_ = new QMenu(this);
  const char* informes[] = {"Movimientos desde el último Cierre", "Movimientos por Jornada", "Movimientos por Fecha",
                            "Reimprimir Cierre", "Estado Actual de la Caja", "Resumen de Ventas",
                            "Facturación artículo cliente", "Listado de Artículos Vendidos"};
  // The position serves twice: in the action's name and as the option passed to Operar. Moving a
  // text changes which report is asked for, and mnuR4, which the constructor disables for a blind
  // user, must remain "Estado Actual de la Caja".
  for (int i = 0; i < 8; ++i) {
    QAction* a = mnuR_->addAction(QString::fromUtf8(informes[i]));
    a->setObjectName(QStringLiteral("mnuR%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] {
      // The movements since the latest closing are this workstation's
      // register's: the choice goes back to it first.
      if (i == 0 && cmbCaja_->currentIndex() != 0) {
        // Setting the index from code does not emit activated, the signal wired to elegirCaja, so
        // the choice must be carried out by an explicit call.
        cmbCaja_->setCurrentIndex(0);
        elegirCaja(0);
      }
      Operar(Op::Reporte, i);
    });
  }
  auto* mnuSalida = new QMenu(this);
  QAction* salidaEfectivo = mnuSalida->addAction(cadena(20044));
  salidaEfectivo->setObjectName(QStringLiteral("mnuSalidaEfectivo"));
  connect(salidaEfectivo, &QAction::triggered, this, &frmCaja::mnuSalidaEfectivo_Click);
  // With this policy a right click arrives as a signal, and the handler below opens the menu at
  // the pointer.
  bSalida->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(bSalida, &QWidget::customContextMenuRequested, this,
          [bSalida, mnuSalida](const QPoint& p) { mnuSalida->popup(bSalida->mapToGlobal(p)); });

  // activated is emitted for the user's choices, not for changes made in code, so elegirCaja can
  // set the index itself without being called again.
  connect(cmbCaja_, qOverload<int>(&QComboBox::activated), this, &frmCaja::elegirCaja);
  // An empty box gives -1 here, which elegirCaja raises to 0.
  connect(bRefrescar, &QPushButton::clicked, this, [this] { elegirCaja(cmbCaja_->currentIndex()); });
  connect(rpCaja_, &QTreeWidget::itemSelectionChanged, this, &frmCaja::seleccionar);
  connect(bApertura, &QPushButton::clicked, this, &frmCaja::bApertura_Click);
  connect(bCierre, &QPushButton::clicked, this, &frmCaja::bCierre_Click);
  connect(bEntrada, &QPushButton::clicked, this, &frmCaja::bEntrada_Click);
  connect(bSalida, &QPushButton::clicked, this, &frmCaja::bSalida_Click);
  connect(bContabilizar, &QPushButton::clicked, this, &frmCaja::bContabilizar_Click);
  connect(bAbonar, &QPushButton::clicked, this, [this] { Operar(Op::Abono); });
  connect(bAnularAdelanto, &QPushButton::clicked, this, [this] { Operar(Op::AnularAdelanto); });
  // This action and the receipt below work on the selected movement; with none selected the id is
  // 0 and the click does nothing.
  connect(bCorregirFP, &QPushButton::clicked, this, [this] {
    if (idMovimiento_ > 0) Operar(Op::CorregirFormaDePago);
  });
  connect(bImprimirRecibo, &QPushButton::clicked, this, [this] {
    if (idMovimiento_ > 0) Operar(Op::ImprimirRecibo);
  });
  connect(bFiscal, &QPushButton::clicked, this, [this] { Operar(Op::ImpresoraFiscal); });
  connect(bContarDinero, &QPushButton::clicked, this, [this] { Operar(Op::ContarDinero); });
  connect(bTransferir, &QPushButton::clicked, this, [this] { Operar(Op::Transferir); });
  // The whole reports menu is refused to a blind user, with a beep, because its lists would show
  // the amounts hidden from the window.
  connect(bReporte, &QPushButton::clicked, this, [this, bReporte] {
    if (ciego_) {
      QApplication::beep();
      return;
    }
    mnuR_->popup(bReporte->mapToGlobal(QPoint(0, bReporte->height())));
  });
  // Hides the window, the same end closeEvent gives its control box.
  connect(bCancelar, &QPushButton::clicked, this, &QWidget::hide);
}

// Fills the register box in the order the rest of the class counts on: 0 this workstation, 1 all
// registers, 2 onwards the others. A blind user, or one without right 473, gets item 0 alone.
// False means the other registers could not be read; the first items are there even so, and the
// list of item 0 is still requested.
bool frmCaja::LlenarCodigo() {
  cmbCaja_->clear();
  cmbCaja_->addItem(cadena(kEstaCaja) + QStringLiteral(" (") + cajaEstacion_ + QLatin1Char(')'), cajaEstacion_);
  bool ok = true;
  if (!ciego_ && otrasCajas_ && db_) {
    cmbCaja_->addItem(cadena(kTodos), QString());
    const std::optional<QStringList> otras = ListaMovimientosCaja(*db_, sesion_).OtrasCajas(cajaEstacion_);
    if (otras)
      for (const QString& c : *otras) cmbCaja_->addItem(c, c);
    ok = otras.has_value();
  }
  // Choosing the first item reads its list: a card opened without a key
  // is shown right after this.
  elegirCaja(0);
  return ok;
}

// Uses the count query as a probe: what matters is whether it opens, and the number is not read. A
// failure sets ErrorAlAbrir and is told only if the caller wants warnings, which is why the query
// itself is told not to warn.
bool frmCaja::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  if (!db_) return false;
  clsRecordset rs;
  const bool ok = db_->AbrirRsParam(rs, QStringLiteral("SELECT COUNT(*) AS n FROM MovimientoCaja WHERE idCaja = ?"),
                                    {cajaEstacion_}, {.soloAvance = true, .avisarError = false});
  if (!ok) {
    a.ErrorAlAbrir = true;
    if (a.AvisarError) dialogos_->Avisar(cadena(10002), tituloInicial_);
    return false;
  }
  // Filled on the first load alone, so loading the window again keeps the register already chosen.
  if (cmbCaja_->count() == 0) LlenarCodigo();
  local_MostrarCampos(true);
  return true;
}

// Passing the current flag back to Habilitada looks idle but recomputes the four buttons, whose
// states also depend on PermitirEdicion, which may have just changed.
void frmCaja::local_MostrarCampos(bool mostrar) {
  CampoMostrar(mostrar);
  campos_->setVisible(mostrar);
  for (const char* b : {"bEntrada", "bSalida", "bApertura"}) boton(b)->setVisible(mostrar);
  Habilitada(habilitada_);
}

// An empty list has no row to stand on, so the focus goes to the opening button instead.
void frmCaja::local_FocoPrimerCampo() {
  if (rpCaja_->topLevelItemCount() > 0) rpCaja_->setFocus();
  else boton("bApertura")->setFocus();
}

// The argument rules opening and closing, together with right 125. Cash-in and cash-out ignore it:
// they need the first register item and permission to edit. The box's index must therefore be set
// before this call, and an empty box (-1) counts as the first item.
void frmCaja::Habilitada(bool v) {
  habilitada_ = v;
  const bool primera = cmbCaja_->currentIndex() <= 0;
  boton("bEntrada")->setEnabled(primera && PermitirEdicion());
  boton("bSalida")->setEnabled(primera && PermitirEdicion());
  boton("bApertura")->setEnabled(v && abrirCerrar_);
  boton("bCierre")->setEnabled(v && abrirCerrar_);
}

// Index first, then the register acted on, then the button states, then the reading: each step
// uses what the earlier ones set.
void frmCaja::elegirCaja(int indice) {
  if (indice < 0) indice = 0;
  if (cmbCaja_->currentIndex() != indice) cmbCaja_->setCurrentIndex(indice);
  // With registers A (this one), all, B in the box, index 2 gives B, while 0 and 1 both give A:
  // item 1 stands for no single register, so the workstation's is kept.
  cajaActuada_ = indice <= 1 ? cajaEstacion_ : cmbCaja_->itemData(indice).toString();
  // False just for index 1 when that item really is the one for all registers, which takes right
  // 473 and a user who is not blind. Recargar repeats the same test to choose its scope.
  Habilitada(indice != 1 || !otrasCajas_ || ciego_);
  Recargar();
}

// True tells the caller that the list has already been read again for the new register; false
// covers no change, no database and a box not filled yet.
bool frmCaja::seguirCajaEstacion() {
  if (!db_) return false;
  const QString actual = CajaVentas(*db_, sesion_).CajaEstacion(true);
  if (actual == cajaEstacion_) return false;
  // Must be stored before LlenarCodigo, which comes back here through elegirCaja and Recargar:
  // that inner call finds both registers equal and stops the recursion.
  cajaEstacion_ = actual;
  // Before the first load there is no choice to remake, so only the registers are updated and the
  // list is left to LlenarCodigo.
  if (cmbCaja_->count() == 0) {
    cajaActuada_ = cajaEstacion_;
    return false;
  }
  // The other registers leave this one out: the choice is made afresh.
  LlenarCodigo();
  return true;
}

// Reads everything shown afresh. The selection and the rows are cleared before the query, so a
// failed reading leaves no old movement to act on.
void frmCaja::Recargar() {
  // When the register changed, the nested call has already done the whole reading; going on would
  // do it twice.
  if (seguirCajaEstacion()) return;
  idMovimiento_ = 0;
  idMovimientoCuenta_ = 0;
  idOperacionCaja_.clear();
  detalles_->setVisible(false);
  rpCaja_->clear();
  actualizarTitulo();
  if (!db_) return;
  const int indice = cmbCaja_->currentIndex();
  const bool todas = indice == 1 && otrasCajas_ && !ciego_;
  ListaMovimientosCaja::PedidoFiltro pedido;
  pedido.alcance = todas ? ListaMovimientosCaja::Alcance::Todas : ListaMovimientosCaja::Alcance::UnaCaja;
  pedido.idCaja = cajaActuada_;
  pedido.cajaEstacion = indice <= 0;
  const std::optional<ListaMovimientosCaja::Lista> lista = ListaMovimientosCaja(*db_, sesion_).Leer(pedido);
  // Read before the list's result is checked, so the pending shifts are renewed even when the
  // movements cannot be read.
  leerPendientes();
  if (!lista) {
    dialogos_->Avisar(cadena(kListaIlegible), tituloInicial_);
    return;
  }
  // The totals serve the closing even when the user may not see them.
  ingresos_ = lista->Ingresos;
  egresos_ = lista->Egresos;
  panel1_->setText(lista->descripcion);
  // A blind user stops here: the description is shown, but no rows, row count or totals.
  if (ciego_) return;
  for (const ListaMovimientosCaja::Fila& f : lista->filas) {
    auto* it = new QTreeWidgetItem(rpCaja_);
    // Padded to five digits, so 42 shows as 00042, and seleccionar's toInt turns it back into 42.
    // Longer ids are not cut.
    it->setText(0, QStringLiteral("%1").arg(f.idMovimiento, 5, 10, QLatin1Char('0')));
    it->setText(1, ListaMovimientosCaja::TextoFecha(f.Fecha));
    it->setText(2, f.idCaja);
    it->setText(3, f.Concepto);
    it->setText(4, celda(f.Egreso));
    it->setText(5, celda(f.Ingreso));
    it->setText(6, f.Medio);
    it->setText(7, f.Punto);
    it->setText(8, f.Numero);
    it->setText(9, f.Cliente);
    it->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    it->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
  }
  panel2_->setText(cadena(63206) + QLatin1Char(' ') + QString::number(rpCaja_->topLevelItemCount()));
  lblHaber_->setText(enMoneda(ingresos_));
  lblDebe_->setText(enMoneda(egresos_));
  lblSaldo_->setText(enMoneda(Saldo()));
  // Starts from the palette of lblDebe_, which is not coloured here, so the red goes away once the
  // balance recovers. Income of 100 against 150 paid out gives -50, in red; a later 0 is drawn
  // normally.
  QPalette p = lblDebe_->palette();
  if (Saldo() < Monto()) p.setColor(QPalette::WindowText, QColor(255, 0, 0));
  lblSaldo_->setPalette(p);
}

// Needs db_ set: Recargar tests it first, and bContabilizar_Click gets this far only with a row
// that an earlier reading put in the list. A failed reading leaves the list empty without a
// message.
void frmCaja::leerPendientes() {
  lstPendientes_->clear();
  const auto pendientes = ListaMovimientosCaja(*db_, sesion_).JornadasPendientes(QString());
  if (!pendientes) return;
  for (const ListaMovimientosCaja::JornadaPendiente& j : *pendientes) {
    auto* it = new QListWidgetItem(QStringLiteral("%1  %2  %3  %4")
                                       .arg(j.idJornada)
                                       .arg(j.idCaja, ListaMovimientosCaja::TextoFecha(j.FechaCierre),
                                            enMoneda(j.MontoCierre)),
                                   lstPendientes_);
    // The shift's id travels with the item, so posting and the closing's search need not take it
    // out of the text.
    it->setData(Qt::UserRole, j.idJornada);
  }
  // Choosing the first row gives the posting button a shift to work on at once.
  if (lstPendientes_->count() > 0) lstPendientes_->setCurrentRow(0);
}

void frmCaja::actualizarTitulo() {
  if (!db_) return;
  // About the workstation's register whichever one is chosen in the box. A state that cannot be
  // read is shown as CERRADA.
  const std::optional<bool> abierta = CajaVentas(*db_, sesion_).EstadoCajaActual(cajaEstacion_);
  setWindowTitle(tituloInicial_ + QStringLiteral(" -- CAJA ") + cajaEstacion_ +
                 (abierta.value_or(false) ? QStringLiteral(" ABIERTA") : QStringLiteral(" CERRADA")));
}

// Loads the selected movement from the database, because the row lacks the ids and codes the
// operations need. With no selection, or a movement that cannot be loaded, the ids go back to 0
// and the labels are emptied, which turns off both buttons below.
void frmCaja::seleccionar() {
  const QList<QTreeWidgetItem*> sel = rpCaja_->selectedItems();
  bool numero = false;
  const qint32 id = sel.isEmpty() ? 0 : sel.first()->text(0).toInt(&numero);
  typeMovimientoCaja m;
  if (numero && db_ && CajaVentas(*db_, sesion_).CargarMovimientoCaja(m, id, false)) {
    detalles_->setVisible(true);
    idMovimiento_ = id;
    idMovimientoCuenta_ = m.idMovimientoCuenta;
    idOperacionCaja_ = m.idOperacionCaja;
    lblFormaDePago_->setText(m.idFormaDePago);
    lblTarjeta_->setText(m.idTarjeta);
    lblNumeroDocumento_->setText(m.Documento);
    lblPuntoD_->setText(m.idPuntoVenta);
    lblCtaDestino_->setText(m.CBDestino);
  } else {
    idMovimiento_ = 0;
    idMovimientoCuenta_ = 0;
    idOperacionCaja_.clear();
    for (QLabel* e : {lblFormaDePago_, lblTarjeta_, lblNumeroDocumento_, lblPuntoD_, lblCtaDestino_}) e->clear();
  }
  // Trimmed and upper-cased before comparing, so " ingresocta " counts as INGRESOCTA; a literal
  // compared with it must be in capitals.
  const QString op = idOperacionCaja_.trimmed().toUpper();
  boton("bAnularAdelanto")->setEnabled(op == QStringLiteral("INGRESOCTA") && idMovimientoCuenta_ > 0);
  // A receipt needs a selected movement with a known operation that is not a withdrawal, a closing
  // or an opening.
  boton("bImprimirRecibo")->setEnabled(idMovimiento_ > 0 && !op.isEmpty() && op != CajaVentas::OperacionRetiroCaja() &&
                                       op != CajaVentas::OperacionCierre() && op != CajaVentas::OperacionApertura());
}

// Copies the state of this moment for one operation. The payment form and point come from the
// detail labels, so these are data as well as display and must hold the bare codes seleccionar
// writes.
OperacionesVentanaCaja::Contexto frmCaja::contexto(qint32 opcion) const {
  OperacionesVentanaCaja::Contexto c;
  // The method is const, but the operation needs a window it can use as owner.
  c.dueno = const_cast<frmCaja*>(this);
  c.idCaja = cajaActuada_;
  c.idMovimiento = idMovimiento_;
  c.idMovimientoCuenta = idMovimientoCuenta_;
  c.idOperacionCaja = idOperacionCaja_;
  c.formaDePago = lblFormaDePago_->text();
  c.puntoDePago = lblPuntoD_->text();
  c.restringido = restringido_;
  c.opcion = opcion;
  return c;
}

// The answer has three values: none means the operation is not available and is told, true reloads
// the list, and false leaves everything as it was.
void frmCaja::Operar(Op op, qint32 opcion) {
  // Done before contexto is built: if the register changed, the reading it causes clears the
  // selection, and the operation gets the new register with movement 0 rather than an id from the
  // old list.
  seguirCajaEstacion();
  const std::optional<bool> r = OperacionesVentanaCaja::Ejecutar(op, contexto(opcion));
  if (!r) {
    dialogos_->Informar(cadena(kOperacionNoDisponible), tituloInicial_);
    return;
  }
  if (*r) Recargar();
}

// Asks about the workstation's register, not the one chosen in the box, since cash-in and cash-out
// are started from the first item.
bool frmCaja::estacionAbierta() {
  seguirCajaEstacion();
  return db_ && CajaVentas(*db_, sesion_).EstadoCaja(cajaEstacion_, true, false);
}

void frmCaja::bApertura_Click() {
  // The right and the register chosen are checked here too: the button's
  // state is only a hint.
  if (!db_) return;
  // Comes before the test of habilitada_ because a changed register remakes the choice, and with
  // it that flag and cajaActuada_.
  seguirCajaEstacion();
  if (!habilitada_) return;
  // Passes true where the constructor passed false, and does not rely on the stored abrirCerrar_:
  // the right is asked at the moment of the operation.
  if (!dialogos_->Permitido(kPermisoAbrirCerrar, true)) return;
  AperturaCaja apertura(*db_, sesion_, *dialogos_);
  // Updates the title as soon as the opening is confirmed, while Abrir may still be running.
  // Capturing this is sound because apertura ends with this method.
  apertura.AlConfirmar = [this] { actualizarTitulo(); };
  apertura.Abrir(cajaActuada_, tituloInicial_);
  // Runs whatever Abrir did, so the window matches the database after a cancelled opening too.
  Recargar();
}

void frmCaja::bCierre_Click() {
  if (!db_) return;
  // The same order as in bApertura_Click: follow the register, test the flag, then ask the right.
  seguirCajaEstacion();
  if (!habilitada_) return;
  if (!dialogos_->Permitido(kPermisoAbrirCerrar, true)) return;
  CierreCaja cierre(*db_, sesion_, *dialogos_, RegistroServicios::instalado<IConciliacionCaja>());
  // Once committed, what the closing still shows (the bank posting's word,
  // the printed shift, the message that it closed) sits over the new empty
  // shift, never over the rows of the day just closed.
  cierre.AlConfirmar = [this] { Recargar(); };
  const CierreCaja::Resultado r = cierre.Cerrar(cajaActuada_, tituloInicial_);
  // The reading made at the commit came before the bank posting, so its pending list may still
  // hold a shift posted since; this one shows the outcome.
  Recargar();
  // The closing posted the shift to the banks after its commit and told
  // why when it could not: a shift it left undone stays in the pending
  // list, chosen, for "Contabilizar en bancos" later.
  if (r == CierreCaja::Resultado::Cerrada && cierre.UltimaJornada().idJornada > 0) {
    // leerPendientes has chosen the first row; this moves the choice to the shift just closed. If
    // it is not in the list, the first row stays chosen.
    for (int i = 0; i < lstPendientes_->count(); ++i)
      if (lstPendientes_->item(i)->data(Qt::UserRole).toInt() == cierre.UltimaJornada().idJornada)
        lstPendientes_->setCurrentRow(i);
  }
}

// A missing bank service is treated like one that answers NoDisponible. Other results than that
// and Fallida get no message from here, and the pending list is read again in every case.
void frmCaja::bContabilizar_Click() {
  QListWidgetItem* it = lstPendientes_->currentItem();
  if (!it) return;
  const qint32 idJornada = it->data(Qt::UserRole).toInt();
  const std::shared_ptr<IContabilizacionBancosCaja> bancos = RegistroServicios::instalado<IContabilizacionBancosCaja>();
  const IContabilizacionBancosCaja::Resultado r =
      bancos ? bancos->Contabilizar(idJornada, tituloInicial_) : IContabilizacionBancosCaja::Resultado::NoDisponible;
  if (r == IContabilizacionBancosCaja::Resultado::NoDisponible)
    dialogos_->Informar(cadena(kContabilizacionNoDisponible), tituloInicial_);
  else if (r == IContabilizacionBancosCaja::Resultado::Fallida)
    dialogos_->Avisar(cadena(kContabilizacionFallida), tituloInicial_);
  leerPendientes();
}

bool frmCaja::PosteoBancosOK() {
  frmPosteoBancos f(this);
  // Blocks until the window is closed; how it was closed does not change the answer.
  f.exec();
  return true;
}

// Tests the box and the edit permission first, as they cost no query, then that the register is
// open. An installed operation takes precedence; otherwise card 23 is opened.
void frmCaja::bEntrada_Click() {
  if (cmbCaja_->currentIndex() > 0 || !PermitirEdicion()) return;
  if (!estacionAbierta()) return;
  if (OperacionesVentanaCaja::Instalada(Op::Entrada)) {
    // Operar reloads by itself when the operation asks for it, so this path returns without
    // another reading.
    Operar(Op::Entrada);
    return;
  }
  if (abrirFicha(kFichaEntrada)) Recargar();
}

// The answer is the 1-based position in the list below, so the order of the texts and the case
// numbers must change together: "Compra o gasto" is third and runs case 3. A cancelled choice, 0,
// falls to the default and does nothing.
void frmCaja::bSalida_Click() {
  if (cmbCaja_->currentIndex() > 0 || !PermitirEdicion()) return;
  // The plain cash-out is one of the kinds of exit too, after the four
  // that keep their numbers; it is also the button's context menu.
  const QStringList opciones{QStringLiteral("Realizar depósito bancario"),
                             QStringLiteral("Registrar número de planilla de depósito"),
                             QStringLiteral("Compra o gasto"), QStringLiteral("Avance de efectivo"),
                             cadena(kFichaSalidaEfectivoTitulo)};
  const QString titulo = QStringLiteral("Favor selecciona el tipo de salida");
  // A prompt set with EstablecerPromptOpciones replaces the dialog.
  const qint32 r = prompt_ ? prompt_(titulo, opciones) : DialogoOpciones::PromptOpciones(false, 1, titulo, opciones);
  switch (r) {
    case 1:
      Operar(Op::DepositoBancario);
      return;
    case 2:
      // The one case that breaks out to the Recargar at the end; the others return because their
      // own path reloads when needed.
      RegistroServicios::obtener<IVentanasCaja>()->MostrarPlanillaDeposito(this);
      break;
    case 3:
      // A purchase or expense registered here is paid with the register's
      // cash: the card proposes it.
      if (!abrirFicha(kFichaCompras, PosteoCompra::OrigenCaja())) return;
      // Ends in Recargar, and also sets the register and the button states again.
      elegirCaja(cmbCaja_->currentIndex());
      return;
    case 4:
      Operar(Op::AvanceEfectivo);
      return;
    case 5:
      mnuSalidaEfectivo_Click();
      return;
    default:
      return;
  }
  Recargar();
}

// True says the card was asked for, not that anything was saved in it: the opening's outcome is
// not examined, so callers reload on true regardless.
bool frmCaja::abrirFicha(qint32 ficha, const QVariant& extra) {
  if (!FabricaFichas::Registrada(ficha)) {
    dialogos_->Informar(cadena(kOperacionNoDisponible), tituloInicial_);
    return false;
  }
  PeticionFicha p;
  p.numero = ficha;
  p.padre = this;
  p.extra1 = extra;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  return true;
}

// Shared by the button's context menu and option 5 of bSalida_Click, so it checks the open
// register itself. As in bEntrada_Click, an installed operation comes before the card.
void frmCaja::mnuSalidaEfectivo_Click() {
  if (!estacionAbierta()) return;
  if (OperacionesVentanaCaja::Instalada(Op::SalidaEfectivo)) {
    Operar(Op::SalidaEfectivo);
    return;
  }
  if (abrirFicha(kFichaSalidaEfectivo)) Recargar();
}

void frmCaja::showEvent(QShowEvent* e) {
  FichaRegistro::showEvent(e);
  // Hidden between uses, it may come back after this workstation was given
  // another register.
  seguirCajaEstacion();
}

void frmCaja::closeEvent(QCloseEvent* e) {
  // Closed by its control box it stays loaded, hidden.
  e->ignore();
  hide();
}
