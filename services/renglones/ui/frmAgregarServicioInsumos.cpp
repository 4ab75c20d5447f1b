/*
 * Runs a modal window that edits a list of supplies, one entry at a time, on a copy held by
 * edicion_. Set_Insumos loads that copy, and Get_Insumos hands it back. A code that is typed,
 * completed or searched for goes through ValidarCodigoItem, which fills the boxes and a set of
 * "current" members (code, unit, warehouse, cost); clicking a row fills the same ones.
 * bAgregar_Click builds the entry from the boxes and those members together, so the two must be
 * changed in step. After each change to the copy, PintarLista rebuilds the rows and the totals
 * from it.
 */
#include "renglones/ui/frmAgregarServicioInsumos.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "backoffice/ui/CompletadorPrefijo.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "codigos/LongitudCodigoItem.h"
#include "codigos/ResolucionCodigoItem.h"
#include "diseno/ZelC_ConfiguracionesVentana_Touch.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/ui/VentanasFicha.h"
#include "renglones/InsumosServicioEdicion.h"
#include "renglones/clsRenglonServicio.h"
#include "seguridad/Seguridad.h"
#include "touch/ui/clsTecladoTouch.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The item card, whose look-up the search window runs, and the layout key
// of that search window.
constexpr qint32 kFichaItems = 2;
const QString kDisenoBusqueda = QStringLiteral("InsumosParaServicios");

const QString kTextoAyudaCodigo =
    QStringLiteral("Favor tipee un código de insumo y pulse ENTER, o pulse ESPACIO si desea mostrar una lista.");
const QString kTextoSinSeleccion = QStringLiteral("Favor primero haga click sobre un elemento de la lista");

// Default column widths (twips at 15 a pixel), in column order; a touch
// workstation hides the warehouse and the unit cost.
int pixeles(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }
// Widths are rounded by adding 0.5 before truncating: 1319.244 / 15 = 87.95, plus 0.5 is 88.45,
// giving 88 pixels. Both lists hold eight entries, one for each header label set in construir, so
// a new column needs a width in each.
QList<int> anchosPredeterminados(bool touch) {
  if (touch)
    return {pixeles(1679.244), pixeles(3300.095), pixeles(1183.181), 0,
            pixeles(929.1969), 0,                 pixeles(1573.228), pixeles(870.2363)};
  return {pixeles(1319.244), pixeles(2745.071), pixeles(1005.165), pixeles(1005.165),
          pixeles(764.2205), pixeles(1154.268), pixeles(1110.047), pixeles(615.1182)};
}

// An amount in the default money mask, without the list's leading blank.
bool esEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QLatin1String(nombre));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // one. Here Enter walks through the controls instead, as keyPressEvent arranges.
  b->setAutoDefault(false);
  return b;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QLatin1String(nombre));
  return l;
}

}  // namespace

frmAgregarServicioInsumos::frmAgregarServicioInsumos(clsDB& db, QWidget* parent)
    : QDialog(parent), db_(db), edicion_(std::make_unique<InsumosServicioEdicion>(db)) {
  setObjectName(QStringLiteral("frmAgregarServicioInsumos"));
  setWindowTitle(QStringLiteral("Establecer Insumos"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // Has to come first among the set-up steps: the list layout, the completer and PintarLista all
  // use widgets that are made here.
  construir();
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  CargarDisenoLista(ZelC_ConfiguracionesVentana_Touch::SoportaTouch());
  llenarCodigos();
  PrepararTouch();
  PintarLista();
}

// The list can still be read here because child widgets are deleted later, by the base destructor.
// The layout is saved under the same touch_ value that CargarDisenoLista loaded it with.
frmAgregarServicioInsumos::~frmAgregarServicioInsumos() {
  ZelC_ConfiguracionesVentana::GuardarListView(lv_, QString(), touch_);
}

// ------------------------------------------------------------ layout

void frmAgregarServicioInsumos::construir() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(10, 10, 10, 8);

  pbPanelIngresar_ = new QFrame(this);
  pbPanelIngresar_->setObjectName(QStringLiteral("pbPanelIngresar"));
  auto* rejilla = new QGridLayout(pbPanelIngresar_);
  rejilla->setContentsMargins(0, 0, 0, 4);

  lbl_ = etiqueta(pbPanelIngresar_, "lbl", QStringLiteral("ARTICULO"));
  cmbItem_ = new QComboBox(pbPanelIngresar_);
  cmbItem_->setObjectName(QStringLiteral("cmbItem"));
  cmbItem_->setEditable(true);
  // Without NoInsert, pressing Enter in an editable combo would add the typed text to its own
  // items.
  cmbItem_->setInsertPolicy(QComboBox::NoInsert);
  cmbItem_->setMinimumWidth(200);
  lbl_->setBuddy(cmbItem_);

  lCantidad_ = etiqueta(pbPanelIngresar_, "lCantidad", QStringLiteral("CANT"));
  txtCantidad_ = new QLineEdit(QStringLiteral("1"), pbPanelIngresar_);
  txtCantidad_->setObjectName(QStringLiteral("txtCantidad"));
  txtCantidad_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtCantidad_->setMaximumWidth(110);
  lCantidad_->setBuddy(txtCantidad_);

  Label1_ = etiqueta(pbPanelIngresar_, "Label1", QStringLiteral("COSTO"));
  txtCosto_ = new QLineEdit(QStringLiteral("0"), pbPanelIngresar_);
  txtCosto_->setObjectName(QStringLiteral("txtCosto"));
  txtCosto_->setMaximumWidth(140);
  Label1_->setBuddy(txtCosto_);

  Check1_ = new QCheckBox(QStringLiteral("Costo Final"), pbPanelIngresar_);
  Check1_->setObjectName(QStringLiteral("Check1"));
  bAgregar_ = boton(pbPanelIngresar_, "bAgregar", QStringLiteral("Guardar Renglón"));

  lDesc_ = etiqueta(pbPanelIngresar_, "lDesc", QString());
  QFont negrita = lDesc_->font();
  negrita.setBold(true);
  lDesc_->setFont(negrita);
  lDesc_->setWordWrap(true);

  rejilla->addWidget(lbl_, 0, 0);
  rejilla->addWidget(lCantidad_, 0, 1);
  rejilla->addWidget(Label1_, 0, 2);
  rejilla->addWidget(cmbItem_, 1, 0);
  rejilla->addWidget(txtCantidad_, 1, 1);
  rejilla->addWidget(txtCosto_, 1, 2);
  rejilla->addWidget(Check1_, 1, 3);
  rejilla->addWidget(bAgregar_, 1, 4);
  rejilla->addWidget(lDesc_, 2, 0, 1, 6);
  rejilla->setColumnStretch(0, 1);
  rejilla->setColumnStretch(5, 1);
  raiz->addWidget(pbPanelIngresar_);

  lv_ = new QTreeWidget(this);
  lv_->setObjectName(QStringLiteral("lvInsumosServicios"));
  lv_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvInsumosServicios"));
  lv_->setRootIsDecorated(false);
  lv_->setUniformRowHeights(true);
  lv_->setAllColumnsShowFocus(true);
  lv_->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                        QStringLiteral("Depósito"), QStringLiteral("Cant."), QStringLiteral("C. Unitario"),
                        QStringLiteral("C. Total"), QStringLiteral("Definitivo")});
  for (int c : {kCant, kCostoUnitario, kCostoTotal})
    lv_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  // The widths are the columns' own: a stretched last column would give
  // the hidden ones a minimum width back.
  lv_->header()->setStretchLastSection(false);
  raiz->addWidget(lv_, 1);

  auto* pie = new QHBoxLayout;
  lTotales_ = etiqueta(this, "lTotales", QString());
  bQuitar_ = boton(this, "bQuitar", QStringLiteral("&Quitar"));
  bCerrar_ = boton(this, "bCerrar", QStringLiteral("&Finalizar"));
  // Leaving a box for these validates nothing.
  bQuitar_->setProperty("CausesValidation", false);
  bCerrar_->setProperty("CausesValidation", false);
  pie->addWidget(lTotales_, 1);
  pie->addWidget(bQuitar_);
  pie->addWidget(bCerrar_);
  raiz->addLayout(pie);

  // Enter moves with focusNextChild, so this chain is also the route of the Enter key: quantity,
  // then cost, then the check box, whose own Enter presses the add button. Reordering it changes
  // keyboard entry as well as Tab.
  setTabOrder(cmbItem_, txtCantidad_);
  setTabOrder(txtCantidad_, txtCosto_);
  setTabOrder(txtCosto_, Check1_);
  setTabOrder(Check1_, bAgregar_);
  setTabOrder(bAgregar_, lv_);
  setTabOrder(lv_, bQuitar_);
  setTabOrder(bQuitar_, bCerrar_);

  connect(bAgregar_, &QPushButton::clicked, this, [this] { bAgregar_Click(); });
  connect(bQuitar_, &QPushButton::clicked, this, [this] { bQuitar_Click(); });
  connect(bCerrar_, &QPushButton::clicked, this, [this] { hide(); });
  // A click and a keyboard activation both load the row. Where the platform activates on a single
  // click, both signals arrive and the second just loads the same row again.
  connect(lv_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* fila, int) { SeleccionarFila(fila); });
  connect(lv_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* fila, int) { SeleccionarFila(fila); });

  // The cost box: amounts with two decimals and no limits; its own rule
  // refuses a negative cost. The quantity and code boxes have rules of
  // their own.
  filtro_ = new FiltroCampos(this);
  filtro_->moneda(txtCosto_, 2);
  filtro_->resaltarAlEntrar(txtCosto_);
  // Marks the cost as typed by the user. validarCosto copies the box into costoActual_ only when
  // this mark is set.
  connect(filtro_, &FiltroCampos::modificado, this, [this](QWidget* caja) {
    if (caja == txtCosto_) costoEditado_ = true;
  });
  filtro_->alValidar(txtCosto_, [this](QWidget*, bool& cancelar) { cancelar = !validarCosto(); });
  filtro_->alValidar(txtCantidad_, [this](QWidget*, bool& cancelar) { cancelar = !validarCantidad(); });
  // Runs when the code box is left. It steps aside while ValidarCodigoItem is already running,
  // since a message or picker opened there takes the focus and would start the check again.
  filtro_->alValidar(cmbItem_, [this](QWidget*, bool& cancelar) {
    if (validando_ || (teclado_ && !teclado_->LostFocusOK())) return;
    const QString texto = cmbItem_->currentText().trimmed();
    // A code that was already taken is not looked up again: ValidarCodigoItem rewrites the cost
    // and ticks the check box, so a second run would wipe out what the user had entered for that
    // item.
    if (texto.isEmpty() || texto == codigoValidado_) return;
    cancelar = !ValidarCodigoItem(false);
  });

  // Installed after the field rules, so Enter and Space are seen first.
  for (QObject* o : {static_cast<QObject*>(cmbItem_), static_cast<QObject*>(cmbItem_->lineEdit()),
                     static_cast<QObject*>(txtCantidad_), static_cast<QObject*>(txtCosto_),
                     static_cast<QObject*>(Check1_)})
    o->installEventFilter(this);

  // The on-screen keyboard types into the entry controls; each one that
  // takes the focus registers with it.
  teclado_ = new clsTecladoTouch(this);
  teclado_->Servir(cmbItem_, clsTecladoTouch::kOtro, true, [this](bool nuevo) {
    if (nuevo) lDesc_->setText(kTextoAyudaCodigo);
  });
  teclado_->Servir(Check1_, clsTecladoTouch::kOtro, true);
  teclado_->Servir(txtCantidad_, clsTecladoTouch::kNumero, true, [this](bool nuevo) {
    if (nuevo) txtCantidad_->selectAll();
  });
  teclado_->Servir(txtCosto_, clsTecladoTouch::kMoneda, true, [this](bool nuevo) {
    if (nuevo) costoEditado_ = false;
  });

  setMinimumSize(640, 360);
  resize(820, 420);
}

void frmAgregarServicioInsumos::CargarDisenoLista(bool touch) {
  // Remembered for the destructor, which saves the widths under the same mode. The default widths
  // are used only when no stored layout could be loaded.
  touch_ = touch;
  if (!ZelC_ConfiguracionesVentana::CargarListView(lv_, QString(), touch))
    Zel_ManejoVentanas::EstablecerAnchosColumnas(lv_, anchosPredeterminados(touch));
}

void frmAgregarServicioInsumos::llenarCodigos() {
  // The codes of the visible internal-use items, offered a page at a time
  // as they are typed: the item table is never loaded whole.
  auto* c = new CompletadorPrefijo(
      std::make_shared<ConsultaPrefijoCodigos>(
          ConsultaPrefijoCodigos(db_, QStringLiteral("Items"), QStringLiteral("idItem"),
                                 InsumosServicioEdicion::CondicionCodigos(db_.Sintaxis()))
              .ConNombre(QStringLiteral("Descripcion"))),
      cmbItem_);
  // The open list receives the keys and mouse presses itself, so eventFilter must watch it as well
  // as the code box.
  c->popup()->installEventFilter(this);
  connect(c, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& codigo) {
    if (codigo.isEmpty()) return;
    // Keeps what comes before the first blank: "A12 Tornillo" leaves "A12". The box must be set
    // before the next call, which reads the code from it.
    cmbItem_->setEditText(codigo.section(QLatin1Char(' '), 0, 0));
    ValidarCodigoItem(true);
  });
}

void frmAgregarServicioInsumos::PrepararTouch() {
  // Does nothing once the keyboard is enabled, so a repeated call does not prepare it twice.
  if (!teclado_ || teclado_->Habilitado()) return;
  teclado_->Preparar(this, false, nullptr);
  if (QWidget* p = teclado_->pbTeclado()) p->show();
}

void frmAgregarServicioInsumos::EstablecerElegirUnidad(ConsultasInventario::ElegirPresentacion elegir) {
  // Handed on at two moments: to UnidadInsumo when a code is taken and to VerificarInsumo when the
  // entry is added. It has to be set before either of them for the choice to go through it.
  elegirUnidad_ = std::move(elegir);
}

// ------------------------------------------------------------ the copy

void frmAgregarServicioInsumos::Set_Insumos(const std::vector<typeInsumoServicio>& insumos) {
  edicion_->Establecer(insumos);
  PintarLista();
}

void frmAgregarServicioInsumos::Get_Insumos(std::vector<typeInsumoServicio>& insumos, qint32& NumeroRenglones) const {
  // The caller receives its own vector, so later edits in this window do not reach it until the
  // next call.
  insumos = edicion_->Insumos();
  NumeroRenglones = edicion_->NumeroInsumos();
}

bool frmAgregarServicioInsumos::TieneInsumos() const { return edicion_->TieneInsumos(); }

Monto frmAgregarServicioInsumos::TotalInsumos() const { return edicion_->TotalInsumos(); }

Monto frmAgregarServicioInsumos::TotalLab() const { return edicion_->TotalLab(); }

// seleccion is a position counted from 1, and 0 stands for the last row. With three entries, 0
// becomes 3 and selects topLevelItem(2); with an empty list it stays 0, fails the range test and
// selects nothing. Selecting from code fires neither itemClicked nor itemActivated, so painting
// leaves the entry boxes alone.
void frmAgregarServicioInsumos::PintarLista(qint32 seleccion) {
  lv_->setUpdatesEnabled(false);
  lv_->clear();
  const std::vector<typeInsumoServicio>& insumos = edicion_->Insumos();
  for (size_t i = 0; i < insumos.size(); ++i) {
    const typeInsumoServicio& s = insumos[i];
    auto* fila = new QTreeWidgetItem(lv_);
    fila->setText(kCodigo, s.idItem);
    // The position, counted from 1, is what SeleccionarFila passes to edicion_->Insumo. It stays
    // right because the rows are rebuilt after each change to the copy.
    fila->setData(kCodigo, Qt::UserRole, static_cast<qint32>(i + 1));
    fila->setText(kDescripcion, s.Descripcion);
    fila->setText(kUnidad, s.idUnidad);
    fila->setText(kDeposito, s.idDeposito);
    fila->setText(kCant, s.Cant.aTextoLocal());
    fila->setText(kCostoUnitario, clsRenglonServicio::FormatoMonedaLV(s.CostoUnitario));
    // multiplicar may give no value; the cell then shows a default Monto instead of dereferencing
    // an empty optional.
    fila->setText(kCostoTotal, clsRenglonServicio::FormatoMonedaLV(s.Cant.multiplicar(s.CostoUnitario).value_or(Monto())));
    fila->setText(kDefinitivo, s.CostoFinal ? QStringLiteral("Si") : QStringLiteral(" "));
    for (int c : {kCant, kCostoUnitario, kCostoTotal}) fila->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  const qint32 n = edicion_->NumeroInsumos();
  const qint32 elegida = seleccion == 0 ? n : seleccion;
  if (elegida >= 1 && elegida <= n) {
    QTreeWidgetItem* fila = lv_->topLevelItem(elegida - 1);
    // The row is made both current and selected because bQuitar_Click insists on both.
    lv_->setCurrentItem(fila);
    fila->setSelected(true);
    lv_->scrollToItem(fila);
  }
  lTotales_->setText(QStringLiteral("Piezas: ") + clsRenglonServicio::TextoMonto(edicion_->Piezas()) + QStringLiteral(" / Costo total: ") +
                     clsRenglonServicio::TextoMonto(edicion_->CostoTotal()));
  // Painting was switched off at the top, so a return added in between would leave the list frozen
  // on screen.
  lv_->setUpdatesEnabled(true);
}

// ------------------------------------------------------------ the code box

bool frmAgregarServicioInsumos::ValidarCodigoItem(bool moverFoco) {
  const QString texto = cmbItem_->currentText().trimmed();
  if (texto.isEmpty()) return true;
  validando_ = true;
  // The destructor of Fin lowers validando_ on each way out, including the early return after the
  // message. A flag left raised would switch off the check made on leaving the code box.
  struct Fin {
    bool& v;
    ~Fin() { v = false; }
  } fin{validando_};

  // A layer label, a barcode or a serial gives the item's code.
  CodigoItemResuelto r;
  r.Codigo = texto;
  ResolucionCodigoItem::ResolverCodigoItem(r, edicion_->Inventario(), this, false, false, &db_);
  QString codigo = r.Encontrado ? r.Codigo : texto;
  // Only a text that the resolver left as it was gets fitted to the item code length; a code that
  // replaced the typed text is used as it came.
  if (codigo == texto) ReglasCampos::AcomodarCodigo_STD_String(codigo, LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_));
  cmbItem_->setEditText(codigo);

  // Cleared before the look-up, so a failed one leaves no code marked as taken and the next exit
  // from the box or press of the add button checks again.
  codigoValidado_.clear();
  // The unit is settled before LeerItem, which needs it to read the item. A label that named its
  // own unit passes it in; otherwise an empty one goes in.
  unidadActual_ = edicion_->UnidadInsumo(codigo, r.Encontrado ? r.Unidad : QString(), elegirUnidad_);
  const InsumosServicioEdicion::DatosItem d = edicion_->LeerItem(codigo, unidadActual_);
  if (!d.encontrado) {
    // The caller keeps the focus in the box.
    avisar(InsumosServicioEdicion::TextoNoEncontrado(codigo), windowTitle());
    return false;
  }
  costoActual_ = d.CostoActual;
  CamposFormulario::Valor_CampoMoneda(txtCosto_, costoActual_);
  // Comes after the box is written, so the looked-up cost does not count as typed by the user.
  costoEditado_ = false;
  Check1_->setChecked(true);
  lDesc_->setText(d.Descripcion);
  inventariarActual_ = d.Inventariar;
  depositoActual_ = InsumosServicioEdicion::DepositoInsumos();
  codigoValidado_ = codigo;
  if (moverFoco) txtCantidad_->setFocus();
  return true;
}

void frmAgregarServicioInsumos::BuscarItem() {
  auto busqueda = RegistroServicios::obtener<ServiciosBusquedaFichas>();
  ServiciosBusquedaFichas::PeticionBusqueda p;
  p.sql = busqueda->CadenaBusquedaFicha(kFichaItems, QString(), true, cmbItem_->currentText().trimmed(), {}, {}, {},
                                        QVariant::fromValue(InsumosServicioEdicion::FiltrosBusquedaInsumos()));
  p.anchosColumnas = kDisenoBusqueda;
  p.origen = this;
  QString elegido;
  // An empty query or a search closed without a choice leaves the box and the current entry
  // untouched.
  if (p.sql.isEmpty() || !busqueda->MostrarVentanaBusqueda(p, elegido, nullptr)) return;
  cmbItem_->setEditText(elegido);
  if (elegido.trimmed().isEmpty()) return;
  // The focus goes to the code box first: if the code is refused the user is already there, and if
  // it is accepted ValidarCodigoItem moves on to the quantity.
  cmbItem_->setFocus();
  ValidarCodigoItem(true);
}

// ------------------------------------------------------------ quantity and cost

bool frmAgregarServicioInsumos::validarCantidad() {
  const InsumosServicioEdicion::Cantidad c = InsumosServicioEdicion::LeerCantidad(txtCantidad_->text());
  if (!c.valor) {
    avisar(c.mensaje, Seguridad::NombreProducto());
    return false;
  }
  // Here the text is accepted but replaced: a beep, the box goes back to 1 and the check still
  // passes. Callers must therefore read the box again afterwards.
  if (c.pitar) {
    CamposFormulario::pitar();
    txtCantidad_->setText(QStringLiteral("1"));
  }
  return true;
}

// Parses the box each time but stores the result only after a user edit. A cost that came from the
// item or from a row is thus kept as it was read, not taken back from its formatted text.
bool frmAgregarServicioInsumos::validarCosto() {
  QString mensaje;
  const std::optional<Monto> m = InsumosServicioEdicion::LeerCosto(txtCosto_->text(), mensaje);
  if (!m) {
    avisar(mensaje, Seguridad::NombreProducto());
    return false;
  }
  if (costoEditado_) {
    costoEditado_ = false;
    costoActual_ = *m;
  }
  return true;
}

// ------------------------------------------------------------ the buttons

void frmAgregarServicioInsumos::bAgregar_Click() {
  // Puts the user back at the code box, both after a refusal and after a stored entry; a hidden
  // window is left without a focus change.
  const auto alCodigo = [this] {
    if (isVisible()) cmbItem_->setFocus();
  };
  // A code typed but not yet taken is taken first.
  const QString escrito = cmbItem_->currentText().trimmed();
  // A code equal to codigoValidado_ skips the look-up. That is how a row loaded by SeleccionarFila
  // can be edited and stored again with its own unit, warehouse and cost.
  if (!escrito.isEmpty() && escrito != codigoValidado_ && !ValidarCodigoItem(false)) return alCodigo();
  // So is a cost typed while the box still has the focus.
  if (costoEditado_ && !validarCosto()) return;
  // Read again because ValidarCodigoItem may have replaced the typed text, for instance a barcode,
  // with the item's code.
  const QString codigo = cmbItem_->currentText().trimmed();
  const InsumosServicioEdicion::Verificacion v = edicion_->VerificarInsumo(codigo, unidadActual_, elegirUnidad_);
  if (!v.ok) {
    // A refusal may come with an empty message; then nothing is shown and only the focus moves.
    if (!v.mensaje.isEmpty()) avisar(v.mensaje, Seguridad::NombreProducto());
    return alCodigo();
  }
  // The check may settle on another unit, and the entry below must be stored with that one.
  unidadActual_ = v.idUnidad;
  if (!validarCantidad()) {
    txtCantidad_->setFocus();
    return;
  }
  typeInsumoServicio s;
  s.idItem = codigo;
  s.Descripcion = v.Descripcion;
  s.idUnidad = unidadActual_;
  s.idDeposito = depositoActual_.isEmpty() ? InsumosServicioEdicion::DepositoInsumos() : depositoActual_;
  // Read from the box once more because validarCantidad may have just put 1 in it. Dereferencing
  // relies on that call having returned true.
  s.Cant = *InsumosServicioEdicion::LeerCantidad(txtCantidad_->text()).valor;
  s.CostoUnitario = costoActual_;
  s.CostoFinal = Check1_->isChecked();
  s.EsInsumo = inventariarActual_;
  const InsumosServicioEdicion::Resultado r = edicion_->GuardarInsumo(s);
  if (!r.ok()) {
    if (!r.mensaje.isEmpty()) avisar(r.mensaje, Seguridad::NombreProducto());
    return alCodigo();
  }
  // indice tells PintarLista which row to select, so the entry just stored is the one highlighted.
  PintarLista(r.indice);
  limpiarEntrada();
  alCodigo();
}

void frmAgregarServicioInsumos::bQuitar_Click() {
  QTreeWidgetItem* fila = lv_->currentItem();
  // A tree can have a current row that is not selected, so both are tested before anything is
  // removed.
  if (!fila || !fila->isSelected()) {
    avisar(kTextoSinSeleccion, Seguridad::NombreProducto());
    return;
  }
  // The entry is identified by code, unit and warehouse together, taken from the row's text. The
  // same item may therefore stand in the list under another unit or warehouse.
  const InsumosServicioEdicion::Resultado r =
      edicion_->QuitarInsumo(fila->text(kCodigo), fila->text(kUnidad), fila->text(kDeposito));
  if (!r.ok()) {
    if (!r.mensaje.isEmpty()) avisar(r.mensaje, Seguridad::NombreProducto());
    return;
  }
  // The boxes no longer show an entry that is gone.
  if (codigoValidado_ == fila->text(kCodigo) && unidadActual_ == fila->text(kUnidad) &&
      depositoActual_ == fila->text(kDeposito))
    limpiarEntrada();
  // Must stay last: PintarLista clears the tree and deletes fila, whose texts are still read just
  // above.
  PintarLista(r.indice);
}

// Resets the boxes together with the members behind them, so nothing of one entry leaks into the
// next. The check box is left as it stands because both ways of loading an item set it again.
void frmAgregarServicioInsumos::limpiarEntrada() {
  cmbItem_->setEditText(QString());
  codigoValidado_.clear();
  unidadActual_.clear();
  depositoActual_.clear();
  costoActual_ = Monto();
  costoEditado_ = false;
  inventariarActual_ = false;
  CamposFormulario::Valor_CampoMoneda(txtCosto_, Monto());
  txtCantidad_->setText(QStringLiteral("1"));
}

void frmAgregarServicioInsumos::SeleccionarFila(QTreeWidgetItem* fila) {
  if (!fila) return;
  const typeInsumoServicio* s = edicion_->Insumo(fila->data(kCodigo, Qt::UserRole).toInt());
  // A position with no entry behind it leaves the boxes as they were.
  if (!s) return;
  cmbItem_->setEditText(s->idItem);
  // Marked as taken before the focus moves at the end. Otherwise leaving the code box would look
  // the item up and replace the row's cost and unit with the item's own.
  codigoValidado_ = s->idItem;
  txtCantidad_->setText(s->Cant.aTextoLocal());
  CamposFormulario::Valor_CampoMoneda(txtCosto_, s->CostoUnitario);
  Check1_->setChecked(s->CostoFinal);
  lDesc_->setText(s->Descripcion);
  unidadActual_ = s->idUnidad;
  depositoActual_ = s->idDeposito;
  costoActual_ = s->CostoUnitario;
  costoEditado_ = false;
  inventariarActual_ = s->EsInsumo;
  txtCantidad_->setFocus();
}

// ------------------------------------------------------------ keys and closing

bool frmAgregarServicioInsumos::eventFilter(QObject* objeto, QEvent* evento) {
  // The add button is the default one only while the check box has the focus. Both events then go
  // on to QDialog's own filter.
  if (evento->type() == QEvent::FocusIn && objeto == Check1_) bAgregar_->setDefault(true);
  if (evento->type() == QEvent::FocusOut && objeto == Check1_) bAgregar_->setDefault(false);
  // Asked for on each event, with null allowed, because the filters are installed before
  // llenarCodigos makes its completer.
  QAbstractItemView* lista = cmbItem_->completer() ? cmbItem_->completer()->popup() : nullptr;
  if (lista && objeto == lista && evento->type() == QEvent::MouseButtonPress) {
    // A key of the on-screen keyboard pressed while the completion list is
    // open types at once: the press does not go into closing the list.
    QWidget* teclas = teclado_ ? teclado_->pbTeclado() : nullptr;
    if (teclas && teclas->isVisible()) {
      const QPoint p = teclas->mapFromGlobal(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
      if (teclas->rect().contains(p)) {
        lista->hide();
        // childAt may give null or a child that is not a button; then nothing is clicked, but the
        // press is still consumed.
        if (auto* b = qobject_cast<QAbstractButton*>(teclas->childAt(p))) b->click();
        return true;
      }
    }
  }
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);

  if (lista && objeto == lista) {
    // Enter on the open completion list with nothing chosen takes what was
    // typed; a chosen entry is taken by the completer itself.
    if (!esEnter(k) || lista->currentIndex().isValid()) return false;
    lista->hide();
    ValidarCodigoItem(true);
    return true;
  }
  if (objeto == cmbItem_ || objeto == cmbItem_->lineEdit()) {
    if (esEnter(k)) {
      if (lista && lista->isVisible()) lista->hide();
      if (cmbItem_->currentText().trimmed().isEmpty()) CamposFormulario::pitar();
      else ValidarCodigoItem(true);
      return true;
    }
    // Space never enters the text of the code box: it opens the search, which starts from what has
    // been typed so far.
    if (k->key() == Qt::Key_Space) {
      if (lista && lista->isVisible()) lista->hide();
      BuscarItem();
      return true;
    }
    return false;
  }
  if (objeto == Check1_) {
    if (esEnter(k)) {
      bAgregar_->click();
      return true;
    }
    return false;
  }
  if (objeto == txtCosto_) {
    if (esEnter(k)) {
      // Moving on validates the box; a refused cost keeps the focus.
      focusNextChild();
      return true;
    }
    return false;
  }
  if (objeto == txtCantidad_) {
    if (esEnter(k)) {
      focusNextChild();
      return true;
    }
    // Digits and one decimal separator; a point stands for the locale's.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = k->text();
    if (t.isEmpty()) return false;
    const char16_t u = t.at(0).unicode();
    // Control characters such as Backspace (0x08) and Delete (0x7F) go straight to the box, or
    // editing would be blocked.
    if (u < 0x20 || u == 0x7F) return false;
    if (u == u'-') {
      CamposFormulario::pitar();
      return true;
    }
    bool modificado = false;
    // The answer decides among three cases: 0 refuses the key with a beep, the same character lets
    // it through, and a different one is typed in its place.
    const int nueva = ReglasCampos::teclaMoneda(u, txtCantidad_->text(), txtCantidad_->selectedText(),
                                                filtro_->ajustes().sSepDecimal, modificado);
    if (nueva == 0) {
      CamposFormulario::pitar();
      return true;
    }
    if (nueva == u) return false;
    // Where the separator is a comma, a typed "." becomes a new key event carrying ",". That event
    // passes through this filter again, so the exchange ends only when teclaMoneda gives back the
    // character it was given.
    QKeyEvent otra(QEvent::KeyPress, Qt::Key_unknown, k->modifiers(), QString(QChar(char16_t(nueva))));
    QCoreApplication::sendEvent(txtCantidad_, &otra);
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmAgregarServicioInsumos::keyPressEvent(QKeyEvent* evento) {
  // Enter moves on as Tab does; nothing here presses a button by itself.
  if (esEnter(evento)) {
    focusNextChild();
    return;
  }
  // Other keys keep the QDialog behaviour, including Escape, which it answers with reject().
  QDialog::keyPressEvent(evento);
}

void frmAgregarServicioInsumos::closeEvent(QCloseEvent* evento) {
  // The close box hides the window, as "&Finalizar" does; any other close
  // while it is shown is refused.
  VentanasFicha::FichaYaAbierta(this, evento);
}

void frmAgregarServicioInsumos::avisar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
}
