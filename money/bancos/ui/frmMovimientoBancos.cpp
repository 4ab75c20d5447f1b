/*
 * Shows the movements and balances of one bank account and lets the user add, delete, reconcile,
 * close a period and print. motor_ reads and writes the movements, conciliacion_ reconciles and
 * closes, reportes_ prints, and cuenta_ holds the account last loaded. The opener has to call
 * LlenarCodigo to fill the account box; the list stays empty until an account is picked.
 * CargarMovimientos is the path that fills the list, and picking an account, refreshing, adding,
 * deleting and closing lead to it. Ticking a row instead changes cuenta_ in place and redraws the
 * figures.
 */
#include "bancos/ui/frmMovimientoBancos.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "bancos/ConciliacionCuentaBancoCierre.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "dialogos/DialogosInstalados.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "companias/ImpuestosPais.h"
#include "ui/ventanas/IconosForm.h"

namespace {

const QString kCaption = QStringLiteral("Movimientos Bancarios");
const QString kMascaraFechaCorta = QStringLiteral("dd-mmm-yy");
const QString kSeleccione = QStringLiteral("Seleccione primero un elemento de la lista");
const QString kEspecifiqueCuenta = QStringLiteral("Favor especifique primero una cuenta");

// The order is shared with the header labels and both lists of widths, so a new column has to be
// added to all of them at the same position. kColumnas, last, is the count, 11.
enum Columna { cCodigo, cFecha, cDiferido, cTipo, cDocumento, cDetalles, cIngresos, cEgresos, cSaldo, cComision,
               cRetencion, kColumnas };

QString enMoneda(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }
// An amount cell: a blank and the amount; a blank alone when empty.
QString celda(const Monto& m) { return QStringLiteral(" ") + enMoneda(m); }
const QString kCeldaVacia = QStringLiteral(" ");

}  // namespace

// Arguments left out fall back to the application's own: its database, its session and the
// registered report service. The widgets are built before permission is known, so a refused window
// still has them and its methods can touch them.
frmMovimientoBancos::frmMovimientoBancos(clsDB* db, std::optional<SesionCaja> sesion,
                                         MovimientosBancoCuenta::Verificador verificar,
                                         std::shared_ptr<INuevoMovimientoBancoCuenta> nuevo,
                                         std::shared_ptr<IConciliacionCuentaBanco> conciliacion,
                                         std::shared_ptr<IServicioReportes> reportes, QWidget* parent)
    : FichaRegistro(parent),
      db_(db ? db : Core::BaseDatosAplicacion()),
      sesion_(sesion ? std::move(*sesion) : SesionCaja::DeLaAplicacion()),
      conciliacion_(std::move(conciliacion)),
      reportes_(reportes ? std::move(reportes) : Servicio<IServicioReportes>()) {
  setObjectName(QStringLiteral("frmMovimientoBancos"));
  setProperty("tag", MovimientosBancoCuenta::kPermiso);
  Ficha(kFicha);
  // The choice dialogs are held as functions, and ElegirOperacion and ImprimirEstadoCuenta call
  // these members instead of a dialog directly.
  elegir_ = [this](const QString& sql, QString& clave, const QString& prompt, const QString& preseleccion) {
    return Core::PedirElementoLista(sql, clave, prompt, preseleccion, false, windowTitle(), db_);
  };
  // The prompt takes four texts. QStringList::value gives an empty string past the end, so a list
  // of two options fills the other two with blanks.
  opciones_ = [](const QString& titulo, const QStringList& o, qint32 preseleccion) {
    return DialogosInstalados::PromptOpciones(false, static_cast<qint32>(o.size()), preseleccion, titulo, o.value(0),
                                              o.value(1), o.value(2), o.value(3));
  };
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  DejarRegistro(false);
  // conciliacion_ is never null after this: without a database it gets a plain object of the
  // interface. The handlers can therefore ask Disponible() without testing the pointer first.
  if (!conciliacion_)
    conciliacion_ = db_ ? std::static_pointer_cast<IConciliacionCuentaBanco>(
                              std::make_shared<ConciliacionCuentaBancoCierre>(*db_, sesion_, kCaption))
                        : std::make_shared<IConciliacionCuentaBanco>();
  // motor_ stays null on this path, which is why the methods that use it test it first.
  if (!db_) {
    PermisoOK(false);
    return;
  }
  motor_ = std::make_unique<MovimientosBancoCuenta>(*db_, sesion_, std::move(verificar), std::move(nuevo));
  // One permission governs editing, adding and deleting alike.
  PermisoOK(motor_->PermisoOK());
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(PermisoOK());
  if (!PermisoOK()) return;
  // These are the widths set in construir, in column order.
  MemoriaVentana::Instalar(this)->RecordarLista(lv_, {74, 73, 71, 76, 85, 243, 88, 88, 87, 78, 83});
}

frmMovimientoBancos::~frmMovimientoBancos() = default;

// The minimum size is the twip size at 15 twips a pixel: 10240 / 15 gives 682.7, taken as 683, and
// 6555 / 15 gives 437.
void frmMovimientoBancos::construir() {
  setWindowTitle(kCaption);
  // 10240 by 6555 twips.
  setMinimumSize(683, 437);
  resize(1090, 560);

  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  auto* label1 = new QLabel(QStringLiteral("Seleccionar Cuenta:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  cmbCuenta_ = new QComboBox(this);
  cmbCuenta_->setObjectName(QStringLiteral("cmbCuenta"));
  cmbCuenta_->setMinimumWidth(180);
  label1->setBuddy(cmbCuenta_);
  auto* label2 = new QLabel(QStringLiteral("Saldo Inicial:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  lblSI_ = new QLabel(this);
  lblSI_->setObjectName(QStringLiteral("lblSI"));
  lblSI_->setMinimumWidth(120);
  lblSI_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblSI_->setFrameShape(QFrame::StyledPanel);
  arriba->addWidget(label1);
  arriba->addWidget(cmbCuenta_);
  arriba->addStretch(1);
  arriba->addWidget(label2);
  arriba->addWidget(lblSI_);
  raiz->addLayout(arriba);

  lv_ = new QTreeWidget(this);
  lv_->setObjectName(QStringLiteral("lvMovBancos"));
  lv_->setRootIsDecorated(false);
  lv_->setUniformRowHeights(true);
  lv_->setAlternatingRowColors(true);
  lv_->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha:"), QStringLiteral("Diferido:"),
                        QStringLiteral("Tipo:"), QStringLiteral("Documento:"), QStringLiteral("Detalles:"),
                        QStringLiteral("Ingresos:"), QStringLiteral("Egresos:"), QStringLiteral("Saldo:"),
                        QStringLiteral("Comisión"), QStringLiteral("Ret ") + ImpuestosPais::SiglasRenta(QString())});
  const int anchos[kColumnas] = {74, 73, 71, 76, 85, 243, 88, 88, 87, 78, 83};
  for (int i = 0; i < kColumnas; ++i) lv_->setColumnWidth(i, anchos[i]);
  for (int i : {cIngresos, cEgresos, cSaldo, cComision, cRetencion})
    lv_->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
  raiz->addWidget(lv_, 1);

  // The figures frame above the buttons, at the right edge.
  auto* abajo = new QHBoxLayout;
  abajo->addStretch(1);
  auto* picture2 = new QWidget(this);
  picture2->setObjectName(QStringLiteral("Picture2"));
  auto* p2 = new QHBoxLayout(picture2);
  p2->setContentsMargins(0, 0, 0, 0);
  frame1_ = new QGroupBox(QStringLiteral("Saldo Final Jornada"), picture2);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* rejilla = new QGridLayout(frame1_);
  // This order is repeated by figuras in mostrarFiguras. The two must change together, or an
  // amount appears under the wrong caption.
  const char* captions[6] = {"Total:", "Diferido:", "Disponible:", "Bloqueado:", "Conciliado:", "No concil.:"};
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(QString::fromUtf8(captions[i]), frame1_);
    l->setObjectName(QStringLiteral("lSF_%1").arg(i));
    auto* v = new QLabel(frame1_);
    v->setObjectName(QStringLiteral("lblSF_%1").arg(i));
    v->setMinimumWidth(110);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setFrameShape(QFrame::StyledPanel);
    lSF_[static_cast<size_t>(i)] = l;
    lblSF_[static_cast<size_t>(i)] = v;
    // Two figures go in a row, each taking a caption column and a value column. For i = 3 that is
    // row 1, columns 2 and 3.
    rejilla->addWidget(l, i / 2, (i % 2) * 2);
    rejilla->addWidget(v, i / 2, (i % 2) * 2 + 1);
  }
  p2->addWidget(frame1_);
  abajo->addWidget(picture2);
  raiz->addLayout(abajo);

  auto* picture1 = new QWidget(this);
  picture1->setObjectName(QStringLiteral("Picture1"));
  auto* botones = new QHBoxLayout(picture1);
  botones->setContentsMargins(0, 0, 0, 0);
  botones->addStretch(1);
  // The pointer is taken by reference so that the helper can fill the member. The buttons appear
  // from left to right in the order of the calls.
  const auto boton = [&](QPushButton*& b, const char* nombre, const char* texto) {
    b = new QPushButton(QString::fromUtf8(texto), picture1);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    botones->addWidget(b);
  };
  boton(bEmitir_, "bEmitir", "&Imprimir");
  boton(bCierre_, "bCierre", "C&ierre");
  boton(bRefrescar_, "bRefrescar", "&Refrescar");
  boton(bEliminar_, "bEliminar", "E&liminar");
  boton(bEgreso_, "bOperacion_2", "&Egreso");
  boton(bIngreso_, "bOperacion_1", "&Ingreso");
  boton(bCancelar_, "bCancelar", "&Salir");
  raiz->addWidget(picture1);

  mnuEmitir_ = new QMenu(this);
  mnuEmitir_->setObjectName(QStringLiteral("mnuEmitir"));
  mnuCheque_ = mnuEmitir_->addAction(QStringLiteral("Comprobante de &Cheque"));
  mnuCheque_->setObjectName(QStringLiteral("mnuCheque"));
  mnuReporte_ = mnuEmitir_->addAction(QStringLiteral("&Estado de Cuenta"));
  mnuReporte_->setObjectName(QStringLiteral("mnuReporte"));
  mnuReporteC_ = mnuEmitir_->addAction(QStringLiteral("&Listado Cheques Emitidos"));
  mnuReporteC_->setObjectName(QStringLiteral("mnuReporteC"));

  // activated comes only from the user's choice, so the index LlenarCodigo sets in code loads
  // nothing.
  connect(cmbCuenta_, qOverload<int>(&QComboBox::activated), this,
          [this] { CargarMovimientos(cmbCuenta_->currentText()); });
  connect(bRefrescar_, &QPushButton::clicked, this, [this] { CargarMovimientos(cmbCuenta_->currentText()); });
  // The direction is 1 for money coming in and 2 for money going out, the same numbers as in the
  // two buttons' object names.
  connect(bIngreso_, &QPushButton::clicked, this, [this] { NuevoMovimiento(1); });
  connect(bEgreso_, &QPushButton::clicked, this, [this] { NuevoMovimiento(2); });
  connect(bEliminar_, &QPushButton::clicked, this, [this] { bEliminar_Click(); });
  connect(bCierre_, &QPushButton::clicked, this, [this] { bCierre_Click(); });
  connect(bEmitir_, &QPushButton::clicked, this, [this] { bEmitir_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { hide(); });
  connect(mnuCheque_, &QAction::triggered, this, [this] { mnuCheque_Click(); });
  connect(mnuReporte_, &QAction::triggered, this, [this] { mnuReporte_Click(); });
  connect(mnuReporteC_, &QAction::triggered, this, [this] { mnuReporteC_Click(); });
  // itemChanged reports changes of text as well as ticks, and changes made in code as well as by
  // the user. The flag and the column test let through only a change in the column that holds the
  // check box.
  connect(lv_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int columna) {
    if (!cargando_ && columna == cCodigo) lvMovBancos_ItemCheck(item);
  });
  connect(lv_, &QTreeWidget::itemSelectionChanged, this, [this] { actualizarMenuCheque(); });
  // With no account loaded yet this puts the figures of a default account in the labels, which
  // would otherwise start blank.
  mostrarFiguras();
}

void frmMovimientoBancos::closeEvent(QCloseEvent* e) {
  // The window is hidden and not closed, as with bCancelar, so the loaded account is still there
  // when it is shown again.
  e->ignore();
  hide();
}

void frmMovimientoBancos::avisar(const QString& texto, int estilo, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? windowTitle() : titulo);
}

// Returns true only when at least one account was put in the box. The box is emptied first, so
// each failure leaves it empty.
bool frmMovimientoBancos::LlenarCodigo() {
  cmbCuenta_->clear();
  if (!motor_ || !PermisoOK()) return false;
  const auto cuentas = motor_->CuentasActivas();
  // A list that could not be read ends here with no message from this window; an empty list is a
  // different case and gets its own notice.
  if (!cuentas) return false;
  if (cuentas->empty()) {
    // The window has nothing to show: say where the accounts are made.
    avisar(QStringLiteral("La compañía no tiene cuentas bancarias activas. Puede crearlas con el botón "
                          "«Asistente Bancario» de la pestaña «Caja y Bancos»."),
           vb::OKOnly | vb::Information);
    return false;
  }
  for (const QString& c : *cuentas) cmbCuenta_->addItem(c);
  // The list stays empty until the user picks an account.
  cmbCuenta_->setCurrentIndex(-1);
  return true;
}

// --- The list.

void frmMovimientoBancos::CargarMovimientos(const QString& idCB, const QString& seleccionar) {
  // While this is raised, changes to the items are not taken for the user's ticks, which would
  // reconcile movements during a load.
  cargando_ = true;
  lv_->clear();
  // The old account is dropped before the new one is read. If the read fails, the list is empty
  // and the figures are the default ones, not those of the previous account.
  cuenta_.reset();
  if (motor_ && !idCB.isEmpty()) cuenta_ = motor_->Cargar(idCB);
  if (cuenta_) {
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(cuenta_->Filas.size()));
    for (const FilaMovimientoBancoCuenta& f : cuenta_->Filas) {
      auto* it = new QTreeWidgetItem;
      const QString id = QString::number(f.idMovimiento);
      // The row's key is the movement number behind an underscore, such as "_42". idDeFila and the
      // search for the row to select both depend on this form.
      it->setData(cCodigo, Qt::UserRole, QStringLiteral("_") + id);
      it->setText(cCodigo, id);
      it->setText(cFecha, FormatoValores::formatear(f.Fecha, kMascaraFechaCorta));
      it->setText(cDiferido, f.Diferido ? FormatoValores::formatear(f.FechaLiberacion, QStringLiteral("ddmmm"))
                                        : QString());
      it->setText(cTipo, f.idOperacionBanco);
      it->setText(cDocumento, f.Documento);
      it->setText(cDetalles, f.Detalles());
      // Entrada decides the column: an incoming 500 shows under Ingresos and leaves Egresos blank,
      // and an outgoing one does the opposite.
      it->setText(cIngresos, f.Entrada ? celda(f.Monto) : kCeldaVacia);
      it->setText(cEgresos, f.Entrada ? kCeldaVacia : celda(f.Monto));
      it->setText(cSaldo, celda(f.Saldo));
      // A zero commission or withholding is shown as a blank cell, while the balance is always
      // written out.
      it->setText(cComision, f.MontoComision.esCero() ? kCeldaVacia : celda(f.MontoComision));
      it->setText(cRetencion, f.Retencion.esCero() ? kCeldaVacia : celda(f.Retencion));
      for (int i : {cIngresos, cEgresos, cSaldo, cComision, cRetencion})
        it->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
      it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
      it->setCheckState(cCodigo, f.Conciliado ? Qt::Checked : Qt::Unchecked);
      items << it;
    }
    // The rows are added in one call once they are complete, so the tree does not update for each
    // of them.
    lv_->addTopLevelItems(items);
  }
  mostrarFiguras();
  // Used after adding, to bring the new movement into view. If its key is not among the rows,
  // nothing is selected.
  if (!seleccionar.isEmpty()) {
    const QString clave = QStringLiteral("_") + seleccionar;
    for (int i = 0; i < lv_->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = lv_->topLevelItem(i);
      if (it->data(cCodigo, Qt::UserRole).toString() != clave) continue;
      lv_->setCurrentItem(it);
      lv_->scrollToItem(it);
      break;
    }
  }
  cargando_ = false;
  // Sets the cheque entry from the final selection, which also disables it when no account was
  // loaded.
  actualizarMenuCheque();
}

void frmMovimientoBancos::mostrarFiguras() {
  // A default account stands in when none is loaded, so the labels are written by the same code in
  // both cases.
  const CuentaBancoAbierta vacia;
  const CuentaBancoAbierta& c = cuenta_ ? *cuenta_ : vacia;
  lblSI_->setText(enMoneda(c.SaldoInicial));
  const Monto figuras[6] = {c.Total, c.Diferido, c.Disponible, c.Bloqueado, c.Conciliado, c.NoConciliado};
  for (int i = 0; i < 6; ++i) lblSF_[static_cast<size_t>(i)]->setText(enMoneda(figuras[i]));
}

void frmMovimientoBancos::actualizarMenuCheque() {
  // With no row selected the pointer is null and the entry is disabled, as it is for a row of
  // another type.
  const QTreeWidgetItem* it = filaSeleccionada();
  mnuCheque_->setEnabled(it && it->text(cTipo) == QLatin1String("CHQ"));
}

QTreeWidgetItem* frmMovimientoBancos::filaSeleccionada() const {
  const QList<QTreeWidgetItem*> s = lv_->selectedItems();
  return s.isEmpty() ? nullptr : s.first();
}

// Drops the underscore of the key: "_42" gives 42. No row, or a key without a number, gives 0,
// which bEliminar_Click treats as nothing to do.
qint32 frmMovimientoBancos::idDeFila(const QTreeWidgetItem* item) {
  return item ? item->data(cCodigo, Qt::UserRole).toString().mid(1).toInt() : 0;
}

// --- New movements.

QString frmMovimientoBancos::ElegirOperacion(qint32 direccion) {
  // An empty result means that nothing was chosen. The last choice is remembered for the next
  // prompt, in one variable shared by both directions; a cancelled prompt leaves it as it was.
  QString clave;
  if (!motor_ || !elegir_(motor_->SQLOperaciones(direccion), clave,
                          QStringLiteral("Favor elegir el tipo de movimiento"), ultimaOperacion_))
    return {};
  if (!clave.isEmpty()) ultimaOperacion_ = clave;
  return clave;
}

void frmMovimientoBancos::NuevoMovimiento(qint32 direccion) {
  const QString cuenta = cmbCuenta_->currentText();
  if (!motor_ || cuenta.isEmpty()) return;
  // Asked before the type prompt, so the user does not choose a type for a movement that cannot be
  // entered.
  if (!motor_->AgregarDisponible()) {
    avisar(INuevoMovimientoBancoCuenta::MensajeNoDisponible(), vb::OKOnly | vb::Exclamation);
    return;
  }
  const QString codigo = ElegirOperacion(direccion);
  if (codigo.isEmpty()) return;
  // An id of zero or less means no movement was added, so the list is left as it is and nothing is
  // printed.
  const qint32 id = motor_->Agregar(cuenta, codigo, direccion);
  if (id <= 0) return;
  // The list is loaded again because the balances change with the new movement. Its id is passed
  // along so that its row ends up selected.
  CargarMovimientos(cuenta, QString::number(id));
  // A cheque's voucher follows its entry at once, by the id just returned and not by the selected
  // row.
  if (codigo == QLatin1String("CHQ")) ImprimirComprobanteCheque(id);
}

// --- Deleting.

qint32 frmMovimientoBancos::MovimientoSeleccionado(bool avisarSinFila) {
  // Besides finding the row this asks for the confirmation, so a result above zero means the user
  // agreed to delete it. Zero covers both no selection and a refusal, and any notice due has been
  // given by then.
  const QTreeWidgetItem* it = filaSeleccionada();
  if (!it) {
    if (avisarSinFila) avisar(kSeleccione, vb::OKOnly | vb::Exclamation);
    return 0;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este elemento?"),
                               vb::YesNo | vb::DefaultButton2 | vb::Exclamation, windowTitle()) != vb::Yes)
    return 0;
  return idDeFila(it);
}

void frmMovimientoBancos::bEliminar_Click() {
  const qint32 id = MovimientoSeleccionado(true);
  if (id <= 0 || !motor_) return;
  // Each result other than Eliminado gets the same notice, which suggests a reversing movement,
  // and leaves the list unchanged.
  if (motor_->Eliminar(id) == MovimientosBancoCuenta::Eliminacion::Eliminado) {
    CargarMovimientos(cmbCuenta_->currentText());
    avisar(QStringLiteral("Elemento eliminado con éxito"), vb::OKOnly | vb::Information);
    return;
  }
  avisar(QStringLiteral("No se pudo eliminar elemento, favor trate de reversarlo con otro movimiento"),
         vb::OKOnly | vb::Exclamation);
}

// --- Reconciling and closing.

void frmMovimientoBancos::lvMovBancos_ItemCheck(QTreeWidgetItem* item) {
  if (!item) return;
  // Qt has already changed the box when this runs, so the state read here is the one the user asks
  // for, not the one before the click.
  const bool pedido = item->checkState(cCodigo) == Qt::Checked;
  bool estado = pedido;
  QString referencia = item->text(cDocumento).trimmed();
  if (!conciliacion_->Disponible()) {
    // When reconciling is unavailable the box goes back: a tick just set gives pedido true and
    // estado false, which unticks it below.
    estado = !pedido;
    avisar(IConciliacionCuentaBanco::MensajeNoDisponible(), vb::OKOnly | vb::Exclamation);
  } else {
    conciliacion_->ConciliarMovimiento(idDeFila(item), estado, referencia);
  }
  // Setting the box emits itemChanged for this same column. Without the flag that would call this
  // method again from within itself.
  cargando_ = true;
  // The box takes estado as it stands after the branch above, which may differ from what was
  // clicked.
  item->setCheckState(cCodigo, estado ? Qt::Checked : Qt::Unchecked);
  if (estado && conciliacion_->Disponible()) item->setText(cDocumento, referencia + QLatin1Char(' '));
  cargando_ = false;
  // The reconciled and unreconciled figures follow each box at once.
  if (cuenta_ && MovimientosBancoCuenta::MarcarConciliado(*cuenta_, idDeFila(item), estado)) mostrarFiguras();
}

void frmMovimientoBancos::bCierre_Click() {
  const QString cuenta = cmbCuenta_->currentText();
  if (cuenta.isEmpty()) {
    avisar(kEspecifiqueCuenta, vb::OKOnly | vb::Exclamation);
    return;
  }
  if (!conciliacion_->Disponible()) {
    avisar(IConciliacionCuentaBanco::MensajeNoDisponible(), vb::OKOnly | vb::Exclamation);
    return;
  }
  const QString nl = QStringLiteral("\r\n");
  const QString pregunta =
      QStringLiteral("Esta operación agrupará todos los movimientos conciliados y los almacenará en una jornada.") +
      nl + nl +
      QStringLiteral("Esta operación normalmente debería realizarse los primeros días de cada mes. De esta manera las "
                     "jornadas quedan mensuales.") +
      nl + nl + QStringLiteral("Favor revise si todo está en orden antes de proceder") + nl + nl +
      QStringLiteral("¿Seguro desea realizar el cierre?");
  // No is the default button, so pressing Enter without reading does not close the period.
  if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::DefaultButton2 | vb::Exclamation,
                               QStringLiteral("Se está a punto de realizar un cierre de jornada")) != vb::Yes)
    return;
  switch (conciliacion_->CerrarJornada(cuenta)) {
    case IConciliacionCuentaBanco::ResultadoCierre::Cerrada: {
      avisar(QStringLiteral("Cierre de jornada realizado con éxito"), vb::OKOnly | vb::Information);
      // The list is loaded again before printing, so the window already shows the account as the
      // closing left it.
      CargarMovimientos(cuenta);
      // -1 tells ImprimirEstadoCuenta not to ask for the scope, and it makes the flag passed to
      // ElegirJornada true. It needs a variable because the parameter is a reference that the
      // method may write to.
      qint32 ambito = -1;
      ImprimirEstadoCuenta(ambito, {}, {});
      return;
    }
    // Nothing to close, or the user declined: the closing said what it had to.
    case IConciliacionCuentaBanco::ResultadoCierre::NoRealizada:
      return;
    case IConciliacionCuentaBanco::ResultadoCierre::Fallida:
      avisar(QStringLiteral("Error al intentar cerrar jornada"), vb::OKOnly | vb::Exclamation);
      return;
  }
}

// --- Printing.

void frmMovimientoBancos::bEmitir_Click() { mnuEmitir_->popup(bEmitir_->mapToGlobal(QPoint(0, bEmitir_->height()))); }

void frmMovimientoBancos::mnuCheque_Click() {
  const QTreeWidgetItem* it = filaSeleccionada();
  if (!it) {
    avisar(kSeleccione, vb::OKOnly | vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  ImprimirComprobanteCheque(idDeFila(it));
}

void frmMovimientoBancos::mnuReporte_Click() {
  // Any value other than -1 makes the method ask for the scope, and the answer then replaces this
  // 0.
  qint32 ambito = 0;
  ImprimirEstadoCuenta(ambito, {}, {});
}

void frmMovimientoBancos::mnuReporteC_Click() {
  // Same statement as mnuReporte_Click, limited to the movements of type CHQ and with its own
  // title.
  qint32 ambito = 0;
  ImprimirEstadoCuenta(ambito, QStringLiteral("CHQ"), QStringLiteral("Cheques emitidos"));
}

void frmMovimientoBancos::ImprimirComprobanteCheque(qint32 idMovimiento) {
  // Also reached straight after a cheque is entered. Stopping here affects only the printing, as
  // the movement has already been added.
  if (!reportes_->Disponible()) {
    avisar(QStringLiteral("La impresión de reportes no está disponible en esta instalación."),
           vb::OKOnly | vb::Exclamation);
    return;
  }
  IServicioReportes::Solicitud s;
  s.Numero = 75;
  s.Titulo = QStringLiteral("Comprobante de Cheque");
  s.VistaPrevia = true;
  s.Parametros.Entero(QStringLiteral("idMovimiento"), idMovimiento);
  reportes_->Reporte(s);
}

void frmMovimientoBancos::ImprimirEstadoCuenta(qint32& ambito, const QString& operacion, const QString& titulo) {
  // The options count from 1 and the scope from 0: "Esta jornada" returns 1 and gives 0, "Jornada
  // Anterior" returns 2 and gives 1. Any other answer leaves without printing.
  if (ambito != -1) {
    const qint32 o = opciones_(QStringLiteral("Favor seleccionar ámbito"),
                               {QStringLiteral("Esta jornada"), QStringLiteral("Jornada Anterior")}, 1);
    if (o != 1 && o != 2) return;
    ambito = o - 1;
  }
  const QString t = titulo.isEmpty() ? windowTitle() : titulo;
  const QString cuenta = cmbCuenta_->currentText();
  // The account and both services are checked before any balance is prepared or a closing is asked
  // for, so that work is not started for a statement that cannot be printed.
  if (cuenta.isEmpty()) {
    avisar(kEspecifiqueCuenta, vb::OKOnly | vb::Exclamation);
    return;
  }
  if (!conciliacion_->Disponible()) {
    avisar(IConciliacionCuentaBanco::MensajeNoDisponible(), vb::OKOnly | vb::Exclamation);
    return;
  }
  if (!reportes_->Disponible()) {
    avisar(QStringLiteral("La impresión de reportes no está disponible en esta instalación."),
           vb::OKOnly | vb::Exclamation);
    return;
  }
  QString jornada;
  // Scope 0 is the open period and leaves jornada empty. Both 1 and -1 need a closing and differ
  // only in the flag given to ElegirJornada, true for the call made right after closing.
  if (ambito == 0) {
    // The open period's balances the statement shows; stale ones would
    // print a wrong statement.
    if (!conciliacion_->PrepararSaldosJornadaAbierta()) return;
  } else {
    // A previous closing's statement needs a closing: none chosen prints
    // nothing.
    jornada = conciliacion_->ElegirJornada(cuenta, ambito == -1);
    if (jornada.isEmpty()) return;
  }
  IServicioReportes::Solicitud s;
  s.Numero = 74;
  s.Titulo = t;
  s.VistaPrevia = true;
  // The open period when no closing is named; one operation's movements
  // when one is given.
  if (!jornada.isEmpty()) s.Parametros.Entero(QStringLiteral("idJornada"), jornada.toLongLong());
  // The account goes with each statement. The closing and the operation are added only when there
  // is one, so the plain statement of the open period carries this parameter alone.
  s.Parametros.Codigo(QStringLiteral("idCuenta"), cuenta);
  if (!operacion.isEmpty()) s.Parametros.Codigo(QStringLiteral("idOperacionBanco"), operacion);
  reportes_->Reporte(s);
}
