/*
 * Collects a payment on an account: the operations to pay, the income-tax withholdings, the credit
 * to use, and then the money, before saving it all at once. The amounts live in pago_; the lists
 * and labels are repainted from it by RefrescarTotales and pintarRetenciones after a change. The
 * setters for account and actor pass their value both to pago_ and to the credit window, which
 * works on the same credit object. Validation runs in a fixed order: lines present, cash register
 * open, confirmation, forms of payment, save. The same window also serves to annul advances or
 * credits, and can run unseen or inside a transaction its opener holds.
 */
#include "cuentas/ui/frmPagoACuenta.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "caja/CajaVentas.h"
#include "caja/DialogosCajaAplicacion.h"
#include "caja/OfertaAperturaCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "companias/ImpuestosPais.h"
#include "cobros/LanzadorFormaDePago.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/ITrasPagoCuenta.h"
#include "cuentas/PermisosPagoCuenta.h"
#include "cuentas/ui/frmPagoACuentaCredito.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "seguridad/Seguridad.h"
#include "taxes/clsRenglonRetencionesISLR.h"

namespace {

void anchos(QTreeWidget* l, const QList<int>& a) {
  for (int i = 0; i < a.size(); ++i) l->setColumnWidth(i, a[i]);
}

// Builds a tree widget used as a flat table. The widths given here are defaults; showEvent later
// replaces them with the remembered layout when there is one.
QTreeWidget* lista(QWidget* padre, const char* nombre, const QStringList& columnas, const QList<int>& a) {
  auto* l = new QTreeWidget(padre);
  l->setObjectName(QLatin1String(nombre));
  // The key of its remembered layout.
  l->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("%1PagoACuenta").arg(QLatin1String(nombre)));
  l->setRootIsDecorated(false);
  l->setHeaderLabels(columnas);
  anchos(l, a);
  return l;
}

// Twips of the layout's defaults, at 15 a pixel.
const QList<int> kAnchosPosteo = {945 / 15, 3974 / 15, 1154 / 15, 1275 / 15};
// Integer division drops the fraction: 628 / 15 gives 41 pixels and 8714 / 15 gives 580. The order
// must follow the header labels given to the list in the constructor.
const QList<int> kAnchosRetenciones = {628 / 15, 1170 / 15, 750 / 15, 1183 / 15, 1110 / 15, 8714 / 15};

// The withholdings' frame names the income tax as the company's country
// abbreviates it ("I.S.R."); Venezuela's in full, as always.
QString tituloRetenciones() {
  if (ImpuestosPais::PalabrasVenezolanas(QString())) return QStringLiteral("2. Retenciones de Impuesto Sobre la Renta:");
  return QStringLiteral("2. Retenciones de ") + ImpuestosPais::SiglasRentaConPuntos(QString()) + u':';
}

// Position of "Sustraendo" among the header labels of lvRetenciones_; moving that column means
// changing this index too.
constexpr int kColumnaSustraendo = 3;

}  // namespace

frmPagoACuenta::frmPagoACuenta(clsDB& db, SesionCaja sesion, QWidget* padre)
    : QDialog(padre), db_(db), sesion_(sesion), pago_(db, sesion), mascara_(QStringLiteral("#,##0.00")) {
  setObjectName(QStringLiteral("frmPagoACuenta"));
  setWindowTitle(QStringLiteral("Pago o Abono a cuenta"));

  frame1_ = new QGroupBox(QStringLiteral("1. Operaciones a incluir en el pago:"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  lvPosteoPago_ = lista(frame1_, "lvPosteoPago",
                        {QStringLiteral("Código:"), QStringLiteral("Descripción:"), QStringLiteral("Saldo:"),
                         QStringLiteral("A cancelar:")},
                        kAnchosPosteo);
  bAgregar_ = new QPushButton(QStringLiteral("&Agregar Operación"), frame1_);
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  bElim_ = new QPushButton(QStringLiteral("Quitar Operación"), frame1_);
  bElim_->setObjectName(QStringLiteral("bElim"));
  auto* f1 = new QGridLayout(frame1_);
  f1->addWidget(lvPosteoPago_, 0, 0, 3, 1);
  f1->addWidget(bAgregar_, 0, 1);
  f1->addWidget(bElim_, 1, 1);
  f1->setColumnStretch(0, 1);

  frame3_ = new QGroupBox(tituloRetenciones(), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  lvRetenciones_ = lista(frame3_, "lvRetenciones",
                         {QStringLiteral("XML"), QStringLiteral("Base"), QStringLiteral("%"),
                          QStringLiteral("Sustraendo"), QStringLiteral("Retenido"), QStringLiteral("Concepto")},
                         kAnchosRetenciones);
  lvRetenciones_->setMaximumHeight(110);
  // No withholding has been added yet, so here the country alone decides whether the column shows.
  mostrarSustraendo();
  bAgregarRetencion_ = new QPushButton(QStringLiteral("Agregar Retención"), frame3_);
  bAgregarRetencion_->setObjectName(QStringLiteral("bAgregarRetencion"));
  bQuitarRetencion_ = new QPushButton(QStringLiteral("Limpiar Lista"), frame3_);
  bQuitarRetencion_->setObjectName(QStringLiteral("bQuitarRetencion"));
  auto* f3 = new QGridLayout(frame3_);
  f3->addWidget(lvRetenciones_, 0, 0, 3, 1);
  f3->addWidget(bAgregarRetencion_, 0, 1);
  f3->addWidget(bQuitarRetencion_, 1, 1);
  f3->setColumnStretch(0, 1);

  frame2_ = new QGroupBox(QStringLiteral("3. Totalizar Pago:"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  // Amount labels are parented to frame2_, so this helper can be used only after that frame is
  // created.
  auto monto = [this](const char* nombre) {
    auto* l = new QLabel(frame2_);
    l->setObjectName(QLatin1String(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(130);
    return l;
  };
  lblTotalPago_ = new QLabel(QStringLiteral("Total Pago:"), frame2_);
  lblTotalOperacion_ = monto("lblTotalOperacion");
  lblDescripcionAdelantos_ = new QLabel(QStringLiteral("Crédito utilizado:"), frame2_);
  lblMenosAdelantos_ = monto("lblMenosAdelantos");
  bUtilizarCredito_ = new QToolButton(frame2_);
  bUtilizarCredito_->setObjectName(QStringLiteral("bUtilizarCredito"));
  bUtilizarCredito_->setIcon(
      QIcon::fromTheme(QStringLiteral("wallet-open"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
  bUtilizarCredito_->setToolTip(QStringLiteral("Utilización de Crédito"));
  auto* lblAPagar = new QLabel(QStringLiteral("Monto a pagar:"), frame2_);
  lblTotalAPagar_ = monto("lblTotalAPagar");
  label2_ = new QLabel(QStringLiteral("Menos retenciones:"), frame2_);
  label2_->setObjectName(QStringLiteral("Label2"));
  lblMenosRetenciones_ = monto("lblMenosRetenciones");
  QFont negrita = lblMenosRetenciones_->font();
  negrita.setBold(true);
  lblMenosRetenciones_->setFont(negrita);
  auto* f2 = new QGridLayout(frame2_);
  f2->addWidget(lblTotalPago_, 0, 0, Qt::AlignRight);
  f2->addWidget(lblTotalOperacion_, 0, 1);
  f2->addWidget(lblDescripcionAdelantos_, 1, 0, Qt::AlignRight);
  f2->addWidget(lblMenosAdelantos_, 1, 1);
  f2->addWidget(bUtilizarCredito_, 1, 2);
  f2->addWidget(lblAPagar, 2, 0, Qt::AlignRight);
  f2->addWidget(lblTotalAPagar_, 2, 1);
  f2->addWidget(label2_, 3, 0, Qt::AlignRight);
  f2->addWidget(lblMenosRetenciones_, 3, 1);
  f2->setColumnStretch(3, 1);

  auto* lblFecha = new QLabel(QStringLiteral("Fecha de Pago:"), this);
  dtFecha_ = new QDateTimeEdit(this);
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
  dtFecha_->setCalendarPopup(true);
  lblCobrador_ = new QLabel(QStringLiteral("Seleccionar cobrador:"), this);
  lblCobrador_->setObjectName(QStringLiteral("lbl12"));
  cmbCobrador_ = new QComboBox(this);
  cmbCobrador_->setObjectName(QStringLiteral("cmbCobrador"));
  // Editable, so the collector may be a name that is not in the list; that is why the code reads
  // currentText and not the index.
  cmbCobrador_->setEditable(true);
  cmbCobrador_->setMinimumWidth(140);
  cmbCobrador_->setToolTip(QStringLiteral("Cobrador del pago"));
  // Lets eventFilter turn Enter in this box into a move to the add button.
  cmbCobrador_->installEventFilter(this);
  bValidar_ = new QPushButton(QStringLiteral("&Validar"), this);
  bValidar_->setObjectName(QStringLiteral("bValidar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(lblFecha);
  abajo->addWidget(dtFecha_);
  abajo->addSpacing(12);
  abajo->addWidget(lblCobrador_);
  abajo->addWidget(cmbCobrador_);
  abajo->addStretch();
  abajo->addWidget(bValidar_);
  abajo->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(frame1_, 2);
  todo->addWidget(frame3_, 1);
  todo->addWidget(frame2_);
  todo->addLayout(abajo);
  resize(760, 600);

  // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
  // Turning that off keeps a stray Enter from adding, clearing or validating.
  for (QPushButton* b : {bAgregar_, bElim_, bAgregarRetencion_, bQuitarRetencion_, bValidar_, bCancelar_})
    b->setAutoDefault(false);
  connect(bAgregar_, &QPushButton::clicked, this, [this] { bAgregar_Click(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(bAgregarRetencion_, &QPushButton::clicked, this, [this] { bAgregarRetencion_Click(); });
  connect(bQuitarRetencion_, &QPushButton::clicked, this, [this] { bQuitarRetencion_Click(); });
  connect(bUtilizarCredito_, &QToolButton::clicked, this, [this] { bUtilizarCredito_Click(); });
  connect(bValidar_, &QPushButton::clicked, this, [this] { bValidar_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  // Keeps the credit window on the same collector as this one. The first text change creates that
  // window if no setter has done so yet.
  connect(cmbCobrador_, &QComboBox::currentTextChanged, this,
          [this](const QString& t) { VentanaCredito().SetCobrador(t); });
  RefrescarTotales();
}

frmPagoACuenta::~frmPagoACuenta() {
  // Only a window the user saw leaves its layout for the next one.
  if (!activado_) return;
  // Saving happens here because the child widgets are still alive; the QDialog base destructor
  // deletes them afterwards.
  ZelC_ConfiguracionesVentana::GuardarListView(lvPosteoPago_);
  // The layout is the same for every company: a hidden column keeps its width.
  lvRetenciones_->setColumnHidden(kColumnaSustraendo, false);
  ZelC_ConfiguracionesVentana::GuardarListView(lvRetenciones_);
  ZelC_ConfiguracionesVentana::GuardarVentana(this);
}

// Creates the credit window on first use and then keeps it, so the values set on it persist
// between openings. It receives a pointer to the credit inside pago_, which is how a choice made
// there reaches the totals here. The smart pointer destroys it before the QDialog base deletes its
// children, so having this window as parent does not delete it twice.
frmPagoACuentaCredito& frmPagoACuenta::VentanaCredito() {
  if (!credito_) credito_ = std::make_unique<frmPagoACuentaCredito>(db_, sesion_, this, &pago_.Credito());
  return *credito_;
}

void frmPagoACuenta::SetFecha(const QDateTime& f) { dtFecha_->setDateTime(f); }

// Payment and credit window must refer to the same actor, so a new value goes to both; SetidActor
// and SetCuenta follow the same rule.
void frmPagoACuenta::SetActor(const QString& v) {
  pago_.SetActor(v);
  VentanaCredito().SetActor(v);
}
// Besides passing the account on, this decides whether a collector can be chosen. esCxC_ is read
// again in bValidar_Click to pick the forms of payment, so the account must be set before
// validating.
void frmPagoACuenta::SetCuenta(const QString& v) {
  pago_.SetCuenta(v);
  VentanaCredito().SetCuenta(v);
  esCxC_ = v == QLatin1String("CXCOBRAR");
  cmbCobrador_->setEnabled(esCxC_);
  lblCobrador_->setEnabled(esCxC_);
}
void frmPagoACuenta::SetidActor(const QString& v) {
  pago_.SetidActor(v);
  VentanaCredito().SetidActor(v);
}

// Refills the collector list and picks the starting one. If the query fails it returns false with
// the list empty and without updating pago_.Cobrador; the query itself shows no error. It clears
// the box, so SetPrimerCobrador has to come after it.
bool frmPagoACuenta::LlenarCodigo() {
  cmbCobrador_->clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idPersonal FROM Personal WHERE Oculto = 0 ORDER BY idPersonal"),
                   {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) cmbCobrador_->addItem(rs.Texto(QStringLiteral("idPersonal")));
  // "DEF" is added only when the query gave no rows, so that the box has at least one entry to
  // select.
  if (cmbCobrador_->findText(QStringLiteral("DEF")) < 0 && cmbCobrador_->count() == 0)
    cmbCobrador_->addItem(QStringLiteral("DEF"));
  const int def = cmbCobrador_->findText(QStringLiteral("DEF"));
  // "DEF" wins wherever it stands; with rows "A1" and "B2" and no "DEF", the index falls back to 0
  // and "A1" is chosen.
  cmbCobrador_->setCurrentIndex(def >= 0 ? def : 0);
  // Selecting the index that is already current emits no signal, so the credit window and pago_
  // are given the collector directly.
  VentanaCredito().SetCobrador(cmbCobrador_->currentText());
  pago_.Cobrador = cmbCobrador_->currentText();
  return true;
}

// Preselects a collector and appends one the list lacks, such as one left out for being hidden, so
// it isn't lost. With three entries, the new one becomes the fourth and index 3 is selected. An
// empty value keeps the current choice.
void frmPagoACuenta::SetPrimerCobrador(const QString& v) {
  if (v.isEmpty()) return;
  int i = cmbCobrador_->findText(v);
  if (i < 0) {
    cmbCobrador_->addItem(v);
    i = cmbCobrador_->count() - 1;
  }
  cmbCobrador_->setCurrentIndex(i);
}

// Turns the window into the annulment of advances or credits by hiding the withholdings, credit
// and collector parts. Passing false only informs pago_; it does not bring back widgets hidden by
// an earlier true.
void frmPagoACuenta::SetModoAnulacion(bool v) {
  pago_.SetModoAnulacion(v);
  if (!v) return;
  setWindowTitle(QStringLiteral("Anulación de Adelanto o Crédito"));
  frame1_->setTitle(QStringLiteral("Adelantos o créditos a incluir en la operación"));
  frame3_->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{lblCobrador_, cmbCobrador_, lblTotalPago_, lblTotalOperacion_,
                                                    label2_, lblMenosRetenciones_, lblDescripcionAdelantos_,
                                                    lblMenosAdelantos_, bUtilizarCredito_})
    w->hide();
  // The hidden parts free height, so the window shrinks to 5780 / 15 = 385 pixels and keeps its
  // width.
  resize(width(), 5780 / 15);
}

bool frmPagoACuenta::avisar(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, windowTitle());
  return false;
}

// Repaints the totals and the operations list from pago_, keeping no amounts of its own. It must
// run after a change to lines, credit or withholdings, or the window would show old figures.
void frmPagoACuenta::RefrescarTotales() {
  const auto t = pago_.Totales();
  auto f = [this](const Monto& m) { return FormatoValores::formatear(m, mascara_); };
  lblTotalOperacion_->setText(f(t.TotalOperacion));
  lblMenosAdelantos_->setText(f(t.CreditoUtilizado));
  lblTotalAPagar_->setText(f(t.MontoAPagar));
  // This label carries the net left to pay; the withheld sum itself appears in the caption beside
  // it, and only when it is above zero.
  lblMenosRetenciones_->setText(f(t.NetoAPagar));
  label2_->setText(t.RetencionesISLR <= Monto()
                       ? QStringLiteral("Menos retenciones:")
                       : QStringLiteral("Menos retenciones (") + f(t.RetencionesISLR) + QStringLiteral("):"));
  std::vector<clsRenglonPagoACuenta::ItemLV> items;
  int sel = -1;
  // The painter fills plain items and reports in sel which one to select; the numbers given are
  // the column positions of lvPosteoPago_.
  pago_.Lineas().PintarLV(items, {.Movimiento = 0, .Descripcion = 1, .Saldo = 2, .APagar = 3}, 0, true, sel);
  lvPosteoPago_->clear();
  for (const auto& it : items) {
    auto* w = new QTreeWidgetItem(lvPosteoPago_);
    w->setText(0, it.Texto);
    // The key stays with the row so bElim_Click can tell which line to remove.
    w->setData(0, Qt::UserRole, it.Clave);
    for (const auto& [col, texto] : it.SubItems) {
      w->setText(col, texto);
      if (col >= 2) w->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  // Clearing the list dropped its selection, so it is restored here; sel stays at -1 when the
  // painter names no row.
  if (sel >= 0 && sel < lvPosteoPago_->topLevelItemCount())
    lvPosteoPago_->setCurrentItem(lvPosteoPago_->topLevelItem(sel));
}

void frmPagoACuenta::pintarRetenciones() {
  lvRetenciones_->clear();
  for (const auto& r : pago_.Retenciones().Retenciones()) {
    auto* w = new QTreeWidgetItem(lvRetenciones_);
    const QStringList textos = r->TextosFila();
    // The bound of 6 matches the columns of lvRetenciones_; further texts are ignored.
    for (int i = 0; i < textos.size() && i < 6; ++i) w->setText(i, textos[i]);
  }
  // The set of withholdings has just been repainted, and with it the need for the subtrahend
  // column may have changed.
  mostrarSustraendo();
}

void frmPagoACuenta::mostrarSustraendo() {
  // The subtrahend is Venezuela's income-tax rule; elsewhere the column is
  // shown only for a withholding that carries one, never hiding an amount.
  bool mostrar = ImpuestosPais::PalabrasVenezolanas(QString());
  // A single withholding with a nonzero subtrahend is enough to show the column for the whole
  // list.
  for (const auto& r : pago_.Retenciones().Retenciones()) mostrar = mostrar || !r->Valores().Sustraendo.esCero();
  lvRetenciones_->setColumnHidden(kColumnaSustraendo, !mostrar);
}

// Adding an operation alters the sum that withholdings are taken on, so the ones already entered
// are dropped first and have to be added again.
void frmPagoACuenta::bAgregar_Click() {
  bQuitarRetencion_Click();
  pago_.Lineas().FormAgregarPago(db_, sesion_, this, false, Monto(), primerMovimiento_, false);
  // The movement the window was opened for is offered once; the next press of the button starts
  // without one.
  primerMovimiento_ = 0;
  RefrescarTotales();
  bAgregar_->setFocus();
}

void frmPagoACuenta::bElim_Click() {
  bQuitarRetencion_Click();
  QTreeWidgetItem* it = lvPosteoPago_->currentItem();
  // An item can be current without being selected, so both are checked before removing anything.
  if (!it || !it->isSelected()) {
    avisar(QStringLiteral("Seleccione primero un elemento de la lista"));
    return;
  }
  // The key is one leading character followed by a number: mid(1) drops the first, so a key ending
  // in 12 after its prefix gives 12.
  if (pago_.Lineas().EliminarItem(it->data(0, Qt::UserRole).toString().mid(1).toInt())) RefrescarTotales();
}

void frmPagoACuenta::bAgregarRetencion_Click() {
  if (pago_.ModoAnulacion()) return;
  // Written with the comparison reversed, this stops when the base still free of withholding is
  // zero or negative.
  if (!(Monto() < pago_.BaseLibreRetencion())) {
    ServicioMensajes::MsgBox(clsRenglonRetencionesISLR::TextoSinMontoAbierto(), vb::Exclamation,
                             Seguridad::NombreProducto());
    return;
  }
  // The permission depends on the class of the account, so an account code that has no class is
  // refused just like a missing permission.
  const DatosClaseCuenta* clase = DatosClaseCuenta::PorCodigo(pago_.Lineas().Cuenta());
  if (!clase || !PermisosPagoCuenta::Tiene(PermisosPagoCuenta::Credito(clase->clase))) {
    avisar(QStringLiteral("No tiene permiso para realizar esta función"));
    return;
  }
  // The free base is passed to the withholding entry; when it reports that nothing was added, the
  // window stays as it was.
  if (pago_.Retenciones().Agregar(pago_.BaseLibreRetencion())) {
    pintarRetenciones();
    RefrescarTotales();
  }
}

// Also called by the add and remove buttons before they touch the lines, so it must leave both the
// list and the totals repainted.
void frmPagoACuenta::bQuitarRetencion_Click() {
  pago_.QuitarRetenciones();
  pintarRetenciones();
  RefrescarTotales();
}

void frmPagoACuenta::bUtilizarCredito_Click() {
  // The room counts the credit already chosen once.
  VentanaCredito().SetMontoMaximo(pago_.MaximoCredito());
  VentanaCredito().exec();
  // The credit window writes into the credit held by pago_, so the totals are repainted however it
  // was closed.
  RefrescarTotales();
}

// Applies the credit and validates at once, without the user pressing a button. NoInteractivo,
// EnTransaccion and the bank flags must therefore be set before this call. If pago_ reports
// failure, nothing is validated and primerMovimiento_ is kept.
void frmPagoACuenta::AbsorberTodoElCredito(qint32 codigoMovimiento) {
  if (!pago_.AbsorberTodoElCredito(primerMovimiento_, codigoMovimiento)) return;
  primerMovimiento_ = 0;
  RefrescarTotales();
  bValidar_Click();
  RefrescarTotales();
}

// Returns whether the payment may go on. abierta tells something narrower: it is true only if the
// register was opened during this call, so an already open one returns true with abierta false.
bool frmPagoACuenta::cajaAbierta(bool& abierta) {
  abierta = false;
  CajaVentas caja(db_, sesion_);
  const QString idCaja = caja.CajaEstacion(false);
  if (caja.EstadoCaja(idCaja, false, false)) return true;
  // Unseen, or inside the opener's transaction, nothing may be asked.
  if (NoInteractivo || EnTransaccion) {
    avisar(QStringLiteral("Actualmente la caja está cerrada. Para continuar con esta operación debe realizar primero "
                          "una apertura de caja."));
    return false;
  }
  // This window holds the program until it closes, so the cash window
  // cannot be reached from here: the opening is offered in its place.
  if (!dialogosCaja_) dialogosCaja_ = std::make_shared<DialogosCajaAplicacion>();
  abierta = OfertaAperturaCaja(db_, sesion_, *dialogosCaja_)
                .Ofrecer(idCaja,
                         QStringLiteral("Actualmente la caja está cerrada. ¿Desea realizar ahora la apertura de caja "
                                        "para continuar con este pago?"),
                         windowTitle());
  return abierta;
}

// Runs the checks, asks for the money and saves. A return before the call to Grabar leaves the
// payment unsaved and the window open, so the user can correct and validate again.
void frmPagoACuenta::bValidar_Click() {
  if (pago_.Lineas().Renglones() < 1) {
    avisar(QStringLiteral("Debe agregar primero movimientos a la lista antes de validar"));
    return;
  }
  bool abiertaAqui = false;
  // Direct bank payments and transfers skip the cash register check, and abiertaAqui then stays
  // false.
  if (!DirectoAlBanco && !TransferenciaBanco && !cajaAbierta(abiertaAqui)) return;
  // A shift opened by this validation starts now: a payment dated when the
  // window opened would fall before its own shift's opening, and the
  // shift's reports would leave it out.
  if (abiertaAqui) {
    const QDateTime ahora = sesion_.Ahora();
    // Only an earlier date is moved: with the shift opened at 10:00, a payment dated 09:50 becomes
    // 10:00, while one dated 10:30 is kept.
    if (dtFecha_->dateTime() < ahora) dtFecha_->setDateTime(ahora);
  }
  if (!NoInteractivo && ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea validar esta transacción?"),
                                                 vb::OKCancel | vb::Question, windowTitle()) != vb::OK)
    return;
  // Read again at this point because the box may have been edited or preselected since
  // LlenarCodigo, and neither updates pago_.
  pago_.Cobrador = cmbCobrador_->currentText();
  const auto t = pago_.Totales();
  // The money is asked now, before anything is written.
  clsRenglonFormaDePago formas;
  formas.SetSesion(sesion_);
  formas.SetModoBanco(DirectoAlBanco);
  formas.SetModoTransferencia(TransferenciaBanco);
  // Cash only applies to accounts other than receivables when no bank mode is set, and to
  // annulments unless they go directly to the bank. An annulment on "CXCOBRAR" fails the first
  // test but meets the second, so it is cash only.
  formas.SetProcesarSoloEfectivo(!(esCxC_ || DirectoAlBanco || TransferenciaBanco) ||
                                 (pago_.ModoAnulacion() && !DirectoAlBanco));
  const Monto neto = t.NetoAPagar.redondear(sesion_.decimalesMoneda);
  // True when the net, in either direction, reaches the smallest currency amount. With a minimum
  // of 0.01 and two decimals, 0.004 rounds to 0.00 and needs no money, while 0.01 and -5.00 do.
  // Rounding first keeps leftover fractions from opening the payment form.
  const bool conDinero = !(neto < formas.MinimoMoneda() && -neto < formas.MinimoMoneda());
  if (conDinero) {
    // The opener's transaction must not wait for a person, so here the credit has to cover the
    // whole payment.
    if (EnTransaccion) {
      avisar(QStringLiteral("El crédito no cubre el pago."));
      return;
    }
    QString beneficiario;
    // Cancelling the payment form ends the validation with nothing saved.
    if (!LanzadorFormaDePago::SolicitarFormaDePago(nullptr, formas, neto, esCxC_ ? 2 : 3, false, 0, false, beneficiario,
                                                   {DirectoAlBanco, TransferenciaBanco}))
      return;
  }
  qint32 id = 0;
  QString motivo;
  // A null form of payment tells Grabar that no money moves, as when credit covers the sum. id and
  // motivo are filled by the call.
  const auto r = pago_.Grabar(conDinero ? &formas : nullptr, dtFecha_->dateTime(), EnTransaccion, DirectoAlBanco,
                              TransferenciaBanco, id, motivo);
  if (r != PosteoPagoCuenta::Resultado::Posteado) {
    // The opener handles the failure: no message or reload happens here, and pagoRealizado_ stays
    // as it was.
    if (EnTransaccion) return;
    // Another station paid the same movements meanwhile: the window shows
    // what is open now, and the person decides again.
    const QStringList cambios = r == PosteoPagoCuenta::Resultado::Conflicto || r == PosteoPagoCuenta::Resultado::Rechazado
                                    ? pago_.RecargarSaldos()
                                    : QStringList();
    // Records that the account changed elsewhere, for a conflict even when no balance of the
    // listed movements differs.
    if (!cambios.isEmpty() || r == PosteoPagoCuenta::Resultado::Conflicto) cuentaCambiada_ = true;
    if (!cambios.isEmpty()) {
      // Reloading the balances may alter what the payment holds, so both lists are repainted
      // before the message that refers to them.
      pintarRetenciones();
      RefrescarTotales();
      avisar(QStringLiteral("Otro equipo registró un pago de estos movimientos mientras tanto; no se registró este "
                            "pago. La lista muestra ahora lo que queda pendiente:\n\n") +
             cambios.join(u'\n') + QStringLiteral("\n\nRevise los montos y vuelva a validar."));
    } else if (r == PosteoPagoCuenta::Resultado::Conflicto) {
      avisar(QStringLiteral("Otro equipo trabajaba con estos movimientos al mismo tiempo; no se registró este pago. "
                            "Vuelva a validar."));
    } else {
      avisar(motivo.isEmpty() ? QStringLiteral("No se pudo registrar el pago.") : motivo);
    }
    return;
  }
  // Both are set before bCancelar_Click, which reads pagoRealizado_ to choose the dialog's result.
  idPago_ = id;
  pagoRealizado_ = true;
  // Inside the opener's transaction, the success message and the follow-up service are left out,
  // since the opener decides whether that work stands.
  if (!EnTransaccion) {
    ServicioMensajes::MsgBox(QStringLiteral("Transacción realizada con éxito"), vb::Information, windowTitle());
    RegistroServicios::obtener<ITrasPagoCuenta>()->PagoRealizado(this, db_, id);
  }
  bCancelar_Click();
}

// Closes the window for the button and after a successful save alike. A modal dialog ends with
// Accepted only if a payment was saved; a modeless one is merely hidden.
void frmPagoACuenta::bCancelar_Click() {
  if (isVisible()) hide();
  if (isModal()) done(pagoRealizado_ ? QDialog::Accepted : QDialog::Rejected);
}

void frmPagoACuenta::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Qt sends this event at each showing; the layout and the automatic first addition belong to the
  // first one alone. The flag also tells the destructor that there is a layout worth saving.
  if (activado_) return;
  activado_ = true;
  ZelC_ConfiguracionesVentana::CargarVentana(this);
  if (!ZelC_ConfiguracionesVentana::CargarListView(lvPosteoPago_)) anchos(lvPosteoPago_, kAnchosPosteo);
  if (!ZelC_ConfiguracionesVentana::CargarListView(lvRetenciones_)) anchos(lvRetenciones_, kAnchosRetenciones);
  // Applied after the layout is loaded, so the country and the withholdings have the last word on
  // the subtrahend column.
  mostrarSustraendo();
  cmbCobrador_->setFocus();
  if (bAgregar_->isEnabled()) {
    bAgregar_->setFocus();
    // Waiting for the event loop lets the window finish showing before the add form opens over it.
    // With this as context, the call is dropped if the window is destroyed first.
    if (primerMovimiento_ != 0) QTimer::singleShot(0, this, [this] { bAgregar_Click(); });
  }
}

// Enter in the collector box moves the focus to the add button; returning true consumes the key,
// so the box does not handle it as well. Other events follow the normal path.
bool frmPagoACuenta::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cmbCobrador_ && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      bAgregar_->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
