/*
 * Composes a quick transfer between warehouses line by line, posts it without checking stock, then
 * shows the stored document to be printed. An accepted code fills lineaActual_ and moves on to the
 * quantity; Enter or the add button puts the line into traslado_, and PintarRenglones mirrors that
 * collection in the list. Agregar() tells composing from viewing a stored transfer, while
 * itemCargado_ and editandoRenglon_ tell whether a line is being entered or changed;
 * ActualizarControles derives the controls' state from them, so it must run after they change. A
 * successful ValidarMovimiento reloads the transfer through AbrirTraslado, and NuevoTraslado
 * starts the next one.
 */
#include "frmTrasladoLite.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QAbstractItemView>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "DialogoUnidadTraslado.h"
#include "ServicioVecino.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "backoffice/ui/CompletadorPrefijo.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "stock/AvisosInventario.h"
#include "traslados/FuenteTrasladoRapido.h"
#include "traslados/LecturaTraslado.h"
#include "traslados/PosteoSesionTraslado.h"
#include "traslados/clsTrasladoMercancia.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"

namespace {

// The list's columns.
enum Columna { kCodigo = 0, kDescripcion, kCant, kUnidad, kDesde, kHasta, kColumnas };

// Twips of the default column widths, at 15 a pixel.
int pixeles(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

// The literals hold accented letters as UTF-8 bytes, so they are decoded as such and not as
// Latin-1.
QString texto(const char* t) { return QString::fromUtf8(t); }

// Inside a dialog Qt makes push buttons auto-default, and Enter would then press whichever has the
// focus. That is turned off here because the default mark is moved by hand to bAgregar_ while a
// line is being entered.
QPushButton* boton(const char* nombre, const char* t) {
  auto* b = new QPushButton(texto(t));
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  return b;
}

QLabel* etiqueta(const char* nombre, const char* t) {
  auto* l = new QLabel(texto(t));
  l->setObjectName(QLatin1String(nombre));
  return l;
}

QString textoCantidad(const Monto& m) { return m.aTextoLocal(); }

// Exactly one of Shift and Ctrl.
bool unModificador(Qt::KeyboardModifiers m) {
  // Comparing the two tests with != works as an exclusive or: Shift alone or Ctrl alone gives
  // true, both together or neither gives false.
  return ((m & Qt::ShiftModifier) != 0) != ((m & Qt::ControlModifier) != 0);
}

// The add button's two captions: the first while a new line is entered, the second while a line of
// the list is being changed.
const QString kAgregarTexto = QStringLiteral("A&gregar");
const QString kModificarTexto = QStringLiteral("&Modificar");

}  // namespace

// The order matters: construir() creates the controls that the text resources, the panels and the
// column memory then work on, and fuente_ and traslado_ exist before any handler can reach them.
// The composition itself starts later, at the first show.
frmTrasladoLite::frmTrasladoLite(EntornoTrasladoRapido entorno, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmTrasladoLite"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kPermiso);
  // Without a database in the environment the window owns a clsDB of its own, so that the
  // reference below has an object to bind to. Methods such as LlenarCombosDepositos still test
  // e_.db itself before they read.
  if (!e_.db) sinBase_ = std::make_unique<clsDB>();
  clsDB& db = e_.db ? *e_.db : *sinBase_;
  fuente_ = std::make_unique<FuenteTrasladoRapido>(db, e_.inventario);
  traslado_ = std::make_unique<clsTrasladoMercancia>();
  Ficha(kFicha);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  construir();
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  setWindowTitle(texto("Traslado de Artículos"));
  DejarRegistro(false);
  local_InfoAdicional(QVariant());
  MostrarPanel(0, true);
  local_MostrarCampos(true);
  itemCargado_ = false;
  // Default widths in the order of the Columna values. For the unit column, 1018.772 / 15 + 0.5 =
  // 68.4, cut to 68 pixels.
  MemoriaVentana::Instalar(this)->RecordarLista(
      lvTraslado_, {pixeles(1470.047), pixeles(3270.047), pixeles(720.0001), pixeles(1018.772), pixeles(1170.142),
                    pixeles(1259.717)});
  revisarSerialesAlCerrar_ = false;
  cargado_ = true;
}

// Defined here and not in the header because the owned objects can only be deleted where their
// classes are complete types.
frmTrasladoLite::~frmTrasladoLite() = default;

// The card's save button is the validating one: in this window saving means posting the transfer.
QAbstractButton* frmTrasladoLite::bGuardar() const { return bValidar_; }

// ------------------------------------------------------------ layout

void frmTrasladoLite::construir() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(12, 12, 12, 8);

  // The card contract needs a code box, but this window has no code to choose: the box stays
  // hidden, outside the layout, and LlenarCodigo gives it the logged-in user as its only entry.
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->setEditable(true);
  cmbCodigo_->hide();

  auto* depositos = new QGridLayout;
  label1_ = etiqueta("Label1", "Traslado desde:");
  label2_ = etiqueta("Label2", "Traslado hasta:");
  cmbDepositoDesde_ = new QComboBox;
  cmbDepositoDesde_->setObjectName(QStringLiteral("cmbDepositoDesde"));
  cmbDepositoHasta_ = new QComboBox;
  cmbDepositoHasta_->setObjectName(QStringLiteral("cmbDepositoHasta"));
  for (QComboBox* c : {cmbDepositoDesde_, cmbDepositoHasta_}) {
    c->setMinimumWidth(160);
    c->installEventFilter(this);
  }
  label1_->setBuddy(cmbDepositoDesde_);
  label2_->setBuddy(cmbDepositoHasta_);
  depositos->addWidget(label1_, 0, 0);
  depositos->addWidget(cmbDepositoDesde_, 0, 1);
  depositos->addItem(new QSpacerItem(24, 1), 0, 2);
  depositos->addWidget(label2_, 0, 3);
  depositos->addWidget(cmbDepositoHasta_, 0, 4);
  depositos->setColumnStretch(5, 1);
  raiz->addLayout(depositos);

  lvTraslado_ = new QTreeWidget;
  lvTraslado_->setObjectName(QStringLiteral("lvTraslado"));
  lvTraslado_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvAjuste"));
  lvTraslado_->setRootIsDecorated(false);
  lvTraslado_->setUniformRowHeights(true);
  lvTraslado_->setAlternatingRowColors(true);
  lvTraslado_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvTraslado_->setHeaderLabels({QStringLiteral("Código:"), QStringLiteral("Descripción:"), QStringLiteral("Cant:"),
                                QStringLiteral("Unidad"), QStringLiteral("Desde:"), QStringLiteral("Hasta:")});
  lvTraslado_->headerItem()->setTextAlignment(kCant, Qt::AlignRight | Qt::AlignVCenter);
  lvTraslado_->installEventFilter(this);
  // A click acts according to the mode. While composing, the line is loaded for editing and the
  // quantity takes the focus; on a stored transfer the line is only copied into lineaActual_ and
  // the controls stay as they are.
  connect(lvTraslado_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i, int) {
    if (!i) return;
    // The row's key is an underscore followed by the line number, as PintarRenglones wrote it:
    // "_3" without its first character gives 3.
    const qint32 n = i->data(kCodigo, Qt::UserRole).toString().mid(1).toInt();
    if (Agregar()) {
      CargarRenglonParaEditar(n, false);
      txtCantidad_->setFocus();
    } else {
      CargarRenglonParaEditar(n, true);
    }
  });
  connect(lvTraslado_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { AbrirFichaItem(); });
  raiz->addWidget(lvTraslado_, 1);

  // The entry panel: the item, its quantity and the add button, the
  // item's description below.
  panel0_ = new QFrame;
  panel0_->setObjectName(QStringLiteral("pbPanel_0"));
  auto* entrada = new QGridLayout(panel0_);
  entrada->setContentsMargins(0, 4, 0, 4);
  lblItem_ = etiqueta("lbl_0", "ARTICULO");
  cmbItem_ = new QComboBox;
  cmbItem_->setObjectName(QStringLiteral("cmbItem"));
  cmbItem_->setEditable(true);
  // Without this, Enter would add each typed code to the combo's own entries.
  cmbItem_->setInsertPolicy(QComboBox::NoInsert);
  cmbItem_->setMinimumWidth(200);
  cmbItem_->setStatusTip(texto("Teclee o lea el código del artículo y pulse ENTER. ESPACIO - Buscar."));
  // Key and focus events may arrive at the combo or at its inner line edit, so both are watched;
  // eventFilter treats the two as one box.
  cmbItem_->installEventFilter(this);
  cmbItem_->lineEdit()->installEventFilter(this);
  lCant_ = etiqueta("lCant", "CANT");
  txtCantidad_ = new QLineEdit;
  txtCantidad_->setObjectName(QStringLiteral("txtCantidad"));
  txtCantidad_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtCantidad_->setMaximumWidth(90);
  txtCantidad_->installEventFilter(this);
  bAgregar_ = boton("bAgregar", "A&gregar");
  connect(bAgregar_, &QPushButton::clicked, this, [this] { AccionAgregar(Origen::Boton); });
  txtDescripcion_ = etiqueta("txtDescripcion", "");
  QFont negrita = txtDescripcion_->font();
  negrita.setBold(true);
  txtDescripcion_->setFont(negrita);
  txtDescripcion_->setMinimumWidth(200);
  entrada->addWidget(lblItem_, 0, 0);
  entrada->addWidget(lCant_, 0, 1);
  entrada->addWidget(cmbItem_, 1, 0);
  entrada->addWidget(txtCantidad_, 1, 1);
  entrada->addWidget(bAgregar_, 1, 2);
  entrada->addWidget(txtDescripcion_, 2, 0, 1, 4);
  entrada->setColumnStretch(3, 1);
  raiz->addWidget(panel0_);
  // The second panel at the same place is only ever hidden.
  panel1_ = new QFrame(this);
  panel1_->setObjectName(QStringLiteral("pbPanel_1"));
  panel1_->hide();

  lblResumen_ = etiqueta("lbl_2", "");
  raiz->addWidget(lblResumen_);

  auto* botones = new QHBoxLayout;
  bSeriales_ = boton("bSeriales", "&Seriales");
  bEmitir_ = boton("bEmitir", "&Emitir");
  bElim_ = boton("bElim", "&Quitar");
  bValidar_ = boton("bValidar", "&Validar");
  bCancelar_ = boton("bCancelar", "&Cerrar");
  // Leaving a box for Cerrar validates nothing.
  bCancelar_->setProperty("CausesValidation", false);
  botones->addWidget(bSeriales_);
  botones->addWidget(bEmitir_);
  botones->addWidget(bElim_);
  botones->addStretch(1);
  botones->addWidget(bValidar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);
  connect(bSeriales_, &QPushButton::clicked, this, &frmTrasladoLite::bSeriales_Click);
  connect(bEmitir_, &QPushButton::clicked, this, &frmTrasladoLite::bEmitir_Click);
  connect(bElim_, &QPushButton::clicked, this, &frmTrasladoLite::bElim_Click);
  connect(bValidar_, &QPushButton::clicked, this, &frmTrasladoLite::bValidar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(true); });

  barra_ = new QStatusBar(this);
  barra_->setObjectName(QStringLiteral("StatusBar1"));
  barra_->hide();

  // The chain is set after the layouts have taken the controls in, since Qt accepts a tab order
  // only between widgets of the same window.
  setTabOrder(cmbDepositoDesde_, cmbDepositoHasta_);
  setTabOrder(cmbDepositoHasta_, cmbItem_);
  setTabOrder(cmbItem_, txtCantidad_);
  setTabOrder(txtCantidad_, bAgregar_);
  setTabOrder(bAgregar_, lvTraslado_);

  // Leaving the item box accepts its code, as Enter does; the quantity
  // box keeps the focus on a text that is not a number.
  filtro_ = new FiltroCampos(this);
  // Validation on leaving is skipped when the code was already dealt with: Enter is handling it
  // now, the item is accepted, or the text belongs to the line being edited. An empty box can be
  // left freely. ValidarArticulo returns true to keep the focus here.
  filtro_->alValidar(cmbItem_, [this](QWidget*, bool& cancelar) {
    if (enterEnItem_ || itemCargado_ || editandoRenglon_ || !Agregar()) return;
    if (cmbItem_->currentText().trimmed().isEmpty()) return;
    cancelar = ValidarArticulo();
    // An item accepted on the way out is entered at once: its quantity.
    if (!cancelar && itemCargado_)
      QTimer::singleShot(0, this, [this] {
        // The state is tested again because the timer fires after the focus change has finished,
        // and by then the item may have been dropped.
        if (itemCargado_ && txtCantidad_->isVisible()) txtCantidad_->setFocus();
      });
  });
  // The quantity is checked only while it can be typed in. With no item accepted the box is hidden
  // and read-only, and its cleared text must not hold the focus.
  filtro_->alValidar(txtCantidad_, [this](QWidget*, bool& cancelar) {
    if (!txtCantidad_->isVisible() || txtCantidad_->isReadOnly()) return;
    cancelar = !validarCantidad();
  });

  setMinimumSize(620, 420);
  resize(680, 470);
}

// ------------------------------------------------------------ the card

bool frmTrasladoLite::local_InfoAdicional(const QVariant&) {
  // A confirmation hook that is not set counts as a yes. The window is then allowed only if the
  // user's permission and the station's transfer setting also hold.
  const bool defOk = !e_.confirmarUsuarioDEF || e_.confirmarUsuarioDEF();
  PermisoOK(defOk && e_.Permiso(kPermiso) && e_.estacionTraslados);
  PermitirAgregar(false);
  PermitirEdicion(true);
  PermitirEliminar(true);
  return true;
}

// May be called again: the completer is created only once, and needs a database, while the code
// box and the warehouse boxes are refilled each time. The result is that of reading the
// warehouses.
bool frmTrasladoLite::LlenarCodigo() {
  clsDB& db = e_.db ? *e_.db : *sinBase_;
  if (!completador_ && e_.db) {
    const clsSQLSyntaxEngine& s = db.Sintaxis();
    // The codes a line may take, read a page at a time as they are typed.
    completador_ = new CompletadorPrefijo(
        std::make_shared<ConsultaPrefijoCodigos>(
            ConsultaPrefijoCodigos(db, QStringLiteral("Items"), QStringLiteral("idItem"),
                                   QStringLiteral("Oculto = ") + s.sFalse() +
                                       QStringLiteral(" AND RequiereSerialesCompuesto = ") + s.sFalse())
                .ConNombre(QStringLiteral("Descripcion"))),
        cmbItem_);
    // A code chosen in the list is taken as Enter takes a typed one; Enter
    // on the open list with nothing chosen takes what was typed.
    connect(completador_, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& c) {
      // An empty completion is ignored, so that the text already typed is not erased.
      if (c.isEmpty()) return;
      cmbItem_->setEditText(c);
      // The key event is built on the stack and handed straight to teclaItem, without passing
      // through Qt's event queue. A chosen code so follows the same path as a typed one:
      // validation, then the quantity.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      teclaItem(&enter);
    });
    // While the list of codes is open its popup receives the keys, so Enter has to be caught there
    // as well.
    completador_->popup()->installEventFilter(this);
  }
  cmbCodigo_->clear();
  cmbCodigo_->addItem(e_.sesion.usuario);
  return LlenarCombosDepositos(true);
}

// With recargar false the boxes stay as they are and the call succeeds. Otherwise both are emptied
// before reading, so a missing database or a failed read leaves them empty and returns false.
bool frmTrasladoLite::LlenarCombosDepositos(bool recargar) {
  if (!recargar) return true;
  cmbDepositoDesde_->clear();
  cmbDepositoHasta_->clear();
  if (!e_.db) return false;
  FuenteTrasladoRapido::Depositos d;
  if (!fuente_->LeerDepositos(e_.sesion.usuario, d)) return false;
  // The text of each entry has to be the warehouse code itself: ValidarArticulo and AccionAgregar
  // copy currentText() into the line as its warehouse.
  cmbDepositoDesde_->addItems(d.desde);
  cmbDepositoHasta_->addItems(d.hasta);
  const QHash<QString, QString> nombres = NombresCodigos(*e_.db).Depositos(e_.inventario);
  for (QComboBox* c : {cmbDepositoDesde_, cmbDepositoHasta_}) DelegadoCodigoNombre::Nombrar(c, nombres);
  // An empty preference leaves the box on its first entry, which Qt selects when items are added
  // to an empty combo.
  if (!d.seleccionDesde.isEmpty()) cmbDepositoDesde_->setCurrentText(d.seleccionDesde);
  if (!d.seleccionHasta.isEmpty()) cmbDepositoHasta_->setCurrentText(d.seleccionHasta);
  return true;
}

// The arguments are ignored: filling the form means starting an empty composition, whatever id is
// asked for.
bool frmTrasladoLite::Local_LlenarForm(ArgumentosLlenarForm&) {
  nuevoComposicion();
  return true;
}

// Returns the whole window to an empty transfer. The mode, the posted and void flags and the line
// state are reset before ActualizarControles, which reads them to enable the buttons; run earlier,
// it would show the controls of the previous document.
void frmTrasladoLite::nuevoComposicion() {
  traslado_->Limpiar();
  PintarRenglones(0, true);
  Agregar(true);
  movimientoRealizado_ = false;
  anulado_ = false;
  idTraslado_ = 0;
  editandoRenglon_ = false;
  itemCargado_ = false;
  lineaActual_ = LineaTraslado{};
  serialLeido_.clear();
  cmbItem_->setEditText(QString());
  ActualizarControles(nullptr, false, true);
  local_MostrarCampos(true);
  bAgregar_->setText(kAgregarTexto);
}

// The argument is not used, since this window has no state with its fields hidden.
// CampoMostrar(true) also matters to bCancelar_Click, which closes the window at once when the
// fields are not shown.
void frmTrasladoLite::local_MostrarCampos(bool) {
  for (QLabel* l : {lblItem_, lblResumen_}) l->setVisible(true);
  MostrarPanel(Agregar() ? 0 : 1, false);
  for (QWidget* w : std::initializer_list<QWidget*>{cmbItem_, lvTraslado_, bSeriales_, bValidar_, bEmitir_, bElim_})
    w->setVisible(true);
  CampoMostrar(true);
}

void frmTrasladoLite::local_FocoPrimerCampo() { cmbDepositoDesde_->setFocus(); }

// Accepts whatever the hidden box holds and starts a new composition, so the lines not yet posted
// are dropped.
void frmTrasladoLite::cmbCodigo_Validate(bool& Cancel) {
  ArgumentosLlenarForm a;
  a.id = e_.sesion.usuario;
  Local_LlenarForm(a);
  Cancel = false;
}

// Only the first show starts a composition. Showing the window again after it was hidden keeps its
// lines, because activado_ is already set.
void frmTrasladoLite::showEvent(QShowEvent* evento) {
  FichaRegistro::showEvent(evento);
  if (!activado_) activar();
}

void frmTrasladoLite::activar() {
  activado_ = true;
  ArgumentosLlenarForm a;
  Local_LlenarForm(a);
}

// ------------------------------------------------------------ controls

void frmTrasladoLite::ActualizarControles(const LineaTraslado* linea, bool itemListo, bool limpiar) {
  // The entry boxes get values only while composing, with a line given and limpiar false; in any
  // other case they are emptied. The usual calls are (nullptr, false, true) to close the entry and
  // (&lineaActual_, true, false) to open it.
  if (limpiar || !Agregar() || !linea) {
    txtDescripcion_->clear();
    txtCantidad_->clear();
  } else {
    txtCantidad_->setText(textoCantidad(linea->Cant));
    txtDescripcion_->setText(linea->Descripcion);
  }
  const qint32 n = traslado_->Renglones();
  // The quantity, its label and the add button appear only for an accepted item in a transfer
  // being composed. Their visibility is also a condition elsewhere: AccionAgregar does nothing
  // while the quantity is hidden.
  const bool listo = itemListo && Agregar();
  bSeriales_->setEnabled(n > 0);
  txtCantidad_->setEnabled(listo);
  txtCantidad_->setReadOnly(!listo);
  cmbDepositoDesde_->setEnabled(Agregar());
  // Once an item is accepted the source box leaves the Tab order and takes the focus only by a
  // click, while it stays enabled so the warehouse can still be changed for the line.
  cmbDepositoDesde_->setFocusPolicy(Agregar() && !itemListo ? Qt::StrongFocus : Qt::ClickFocus);
  cmbDepositoHasta_->setEnabled(Agregar());
  bAgregar_->setEnabled(listo);
  MostrarPanel(Agregar() ? 0 : 1, false);
  bValidar_->setEnabled(n > 0 && !movimientoRealizado_ && !anulado_);
  bElim_->setEnabled(Agregar());
  bEmitir_->setEnabled(!Agregar() && !anulado_);
  cmbItem_->setEnabled(Agregar());
  txtCantidad_->setVisible(listo);
  bAgregar_->setVisible(listo);
  // The hidden button gives up the default mark, because teclaCantidad reads that mark to decide
  // what Enter does.
  if (!listo) bAgregar_->setDefault(false);
  lCant_->setVisible(listo);
  lblResumen_->setVisible(true);
}

// With ocultarTodos both panels go and the number is ignored. Otherwise the panel not asked for is
// hidden and the entry panel is brought back if composing, so asking for panel 1 amounts to hiding
// the entry.
void frmTrasladoLite::MostrarPanel(int panel, bool ocultarTodos) {
  const auto ocultar = [](QFrame* p) {
    p->setVisible(false);
    p->setEnabled(false);
  };
  const auto mostrar = [](QFrame* p) {
    p->setEnabled(true);
    p->setVisible(true);
  };
  if (ocultarTodos) {
    ocultar(panel0_);
    ocultar(panel1_);
    return;
  }
  QFrame* otro = panel == 0 ? panel1_ : panel0_;
  QFrame* este = panel == 0 ? panel0_ : panel1_;
  // isHidden() looks at the panel's own state. isVisible() would also be false while the window
  // itself is not on screen, as during the constructor.
  if (!otro->isHidden()) ocultar(otro);
  // The second panel is never shown: while a posted transfer is shown the
  // list takes the entry panel's room.
  if (Agregar() && este == panel0_ && este->isHidden()) mostrar(este);
}

// ------------------------------------------------------------ the lines

void frmTrasladoLite::PintarRenglones(qint32 id, bool borrar) {
  // Works in three ways. With borrar the list is rebuilt from the collection; while a line is
  // edited only row id is rewritten; otherwise the last line is appended. With three rows shown
  // and a fourth line just added, (0, false) appends the row "_4". The second way depends on
  // editandoRenglon_, so callers clear that flag only afterwards.
  const qint32 n = traslado_->Renglones();
  const qint32 rescribir = editandoRenglon_ ? id : 0;
  if (borrar) lvTraslado_->clear();
  const auto pintar = [this](QTreeWidgetItem* i, qint32 r, bool conTexto) {
    const LineaTraslado& l = traslado_->Linea(r);
    // A rewritten row keeps its code text, since an edit changes the quantity and the warehouses
    // of a line and not its item.
    if (conTexto) i->setText(kCodigo, l.idItem);
    // The key ties the row to the line's position in the collection, counted from 1. After a
    // removal the positions shift, so the rows must be rebuilt.
    i->setData(kCodigo, Qt::UserRole, QStringLiteral("_") + QString::number(r));
    i->setText(kDescripcion, l.Descripcion);
    i->setText(kCant, textoCantidad(l.Cant));
    i->setTextAlignment(kCant, Qt::AlignRight | Qt::AlignVCenter);
    i->setText(kUnidad, l.idUnidad);
    i->setText(kDesde, l.idDepositoAnterior);
    i->setText(kHasta, l.idDeposito);
  };
  QTreeWidgetItem* elegido = nullptr;
  if (n > 0) {
    if (borrar) {
      for (qint32 r = 1; r <= n; ++r) {
        auto* i = new QTreeWidgetItem(lvTraslado_);
        pintar(i, r, true);
        elegido = i;
      }
    } else if (rescribir > 0) {
      for (int k = 0; k < lvTraslado_->topLevelItemCount(); ++k) {
        QTreeWidgetItem* i = lvTraslado_->topLevelItem(k);
        if (i->data(kCodigo, Qt::UserRole).toString() == QStringLiteral("_") + QString::number(rescribir)) {
          pintar(i, rescribir, false);
          elegido = i;
        }
      }
    } else {
      auto* i = new QTreeWidgetItem(lvTraslado_);
      pintar(i, n, true);
      elegido = i;
    }
  }
  if (elegido) {
    // After a rebuild this is the last row, otherwise the one written. Selecting it by code does
    // not raise itemClicked, so the line is not opened for editing.
    lvTraslado_->setCurrentItem(elegido);
    lvTraslado_->scrollToItem(elegido);
  }
  lblResumen_->setText(QStringLiteral("Renglones: ") + QString::number(n) + QStringLiteral(", ") +
                       QStringLiteral("Total piezas:") + QStringLiteral(" ") + traslado_->TotalPiezas().toString());
  // Set here too because GuardarRenglon calls ActualizarControles before the line is stored. When
  // the first line goes in, n passes from 0 to 1 and the button must become enabled.
  bValidar_->setEnabled(n > 0 && !movimientoRealizado_ && !anulado_);
}

// Lines count from 1, so 0 means that no row is selected.
qint32 frmTrasladoLite::renglonSeleccionado() const {
  const QList<QTreeWidgetItem*> s = lvTraslado_->selectedItems();
  if (s.size() != 1) return 0;
  return s.front()->data(kCodigo, Qt::UserRole).toString().mid(1).toInt();
}

// Copies line renglon into lineaActual_ and, unless soloConsultar, opens it in the entry boxes as
// an edit. A number the collection does not know changes nothing. Moving the focus to the quantity
// clears cantidadTecleada_, so an edit that touches only the warehouses keeps the stored quantity.
void frmTrasladoLite::CargarRenglonParaEditar(qint32 renglon, bool soloConsultar) {
  LineaTraslado l;
  if (!traslado_->DevolverLineaTraslado(renglon, l)) return;
  // The serial flag the line was added with, never that of the item
  // accepted last: the edit writes it back.
  l.RequiereSerial = traslado_->Linea(renglon).RequiereSerial;
  l.Patron = traslado_->Linea(renglon).Patron;
  lineaActual_ = l;
  if (soloConsultar) return;
  editandoRenglon_ = true;
  cmbItem_->setEditText(l.idItem);
  ActualizarControles(&lineaActual_, true, false);
  // The boxes show this line's warehouses and keep them when the edit ends, so the next item
  // starts from the same pair.
  seleccionarDeposito(cmbDepositoDesde_, l.idDepositoAnterior);
  seleccionarDeposito(cmbDepositoHasta_, l.idDeposito);
  bAgregar_->setText(kModificarTexto);
  txtCantidad_->setFocus();
}

// Codes are compared with MismoDeposito, the same rule AccionAgregar uses to tell source from
// destination. When no entry matches, the selection stays where it was.
void frmTrasladoLite::seleccionarDeposito(QComboBox* combo, const QString& codigo) {
  for (int i = 0; i < combo->count(); ++i)
    if (FuenteTrasladoRapido::MismoDeposito(combo->itemText(i), codigo)) {
      combo->setCurrentIndex(i);
      return;
    }
}

// Stores lineaActual_, either over the selected line or as a new one. AccionAgregar must have put
// the quantity and both warehouses in it first.
void frmTrasladoLite::GuardarRenglon() {
  ActualizarControles(&lineaActual_, true, false);
  if (editandoRenglon_) {
    // The line being edited is found through the list's selection and not through a number kept
    // aside, so the selection must still be on it at this point.
    const qint32 n = renglonSeleccionado();
    // No stock is checked here, on an edit either.
    if (n > 0 && traslado_->Editar(n, lineaActual_, false))
      PintarRenglones(n, false);
    else if (!traslado_->Motivo().isEmpty())
      ServicioMensajes::MsgBox(traslado_->Motivo(), vb::Exclamation, clsTrasladoMercancia::TituloNoAgregar());
  } else {
    // The layer code is set on a copy, which leaves lineaActual_ as the user entered it.
    LineaTraslado l = lineaActual_;
    l.ItemCapaCodigo = QStringLiteral("DEF");
    bool borrarLV = false;
    if (traslado_->Agregar(l, borrarLV, false, serialLeido_) == 0 && !traslado_->Motivo().isEmpty())
      ServicioMensajes::MsgBox(traslado_->Motivo(), vb::Exclamation, clsTrasladoMercancia::TituloNoAgregar());
    // The collection decides through borrarLV whether one row is enough or the whole list has to
    // be drawn again.
    PintarRenglones(0, borrarLV);
  }
  // Cleared only now, because PintarRenglones has just used it to choose between rewriting a row
  // and appending one.
  editandoRenglon_ = false;
}

// The single way for a line into the transfer. Coming from the item box it only moves on to the
// quantity; from the quantity or the button it stores the line. It does nothing when the quantity
// is hidden, that is, with no item accepted and no line being edited.
void frmTrasladoLite::AccionAgregar(Origen origen) {
  if (!txtCantidad_->isVisible() || !cmbDepositoDesde_->isVisible() || !cmbDepositoHasta_->isVisible()) return;
  if (origen == Origen::Item) {
    txtCantidad_->setFocus();
    // A list of codes just closed over the box may hand the focus back
    // to it afterwards: the quantity takes it once that is done.
    if (!txtCantidad_->hasFocus())
      QTimer::singleShot(0, this, [this] {
        if (itemCargado_ && txtCantidad_->isVisible()) txtCantidad_->setFocus();
      });
    return;
  }
  if (origen != Origen::Cantidad && origen != Origen::Boton) return;
  // The warehouses are read again at this moment, so a change made after the item was accepted
  // still counts for the line.
  lineaActual_.idDeposito = cmbDepositoHasta_->currentText();
  lineaActual_.idDepositoAnterior = cmbDepositoDesde_->currentText();
  // Brings a newly typed quantity into lineaActual_ before GuardarRenglon stores it.
  validarCantidad();
  // A line whose source and destination are the same warehouse is not stored. The steps after this
  // choice run in both cases, so a refused line is dropped from the entry too and its code has to
  // be given again.
  if (!FuenteTrasladoRapido::MismoDeposito(lineaActual_.idDeposito, lineaActual_.idDepositoAnterior)) {
    itemCargado_ = false;
    GuardarRenglon();
  } else {
    ServicioMensajes::MsgBox(QStringLiteral("Debe especificar depósitos diferentes"), vb::Exclamation,
                             e_.tituloPrograma);
  }
  editandoRenglon_ = false;
  itemCargado_ = false;
  cmbItem_->setEditText(QString());
  cmbItem_->setFocus();
  // Called directly because setFocus() raises no focus event when the box already has the focus,
  // and the entry must be closed either way.
  alEntrarItem();
}

// Returns false when the text is not a quantity. A valid one reaches the line only if
// cantidadTecleada_ says it was typed: after the keys 1 and 2, Cant becomes 12 and the box is
// rewritten in the local format. An untouched box leaves Cant exactly as it was, without reading
// it back from its formatted text.
bool frmTrasladoLite::validarCantidad() {
  Monto cant;
  if (!FuenteTrasladoRapido::CantidadTecleada(txtCantidad_->text(), cant)) {
    pitar();
    txtCantidad_->setText(QStringLiteral("1"));
    // The line keeps the quantity it had.
    return false;
  }
  if (cantidadTecleada_) {
    txtCantidad_->setText(textoCantidad(cant));
    lineaActual_.Cant = cant;
    cantidadTecleada_ = false;
  }
  return true;
}

// Entering the item box abandons the line in progress and goes back to adding. While Enter is
// being handled the call is ignored; otherwise a focus change caused by a message or a dialog
// would drop the item just accepted.
void frmTrasladoLite::alEntrarItem() {
  if (enterEnItem_) return;
  itemCargado_ = false;
  editandoRenglon_ = false;
  bAgregar_->setText(kAgregarTexto);
  ActualizarControles(nullptr, false, true);
}

// ------------------------------------------------------------ the item

bool frmTrasladoLite::ValidarArticulo() {
  // The result answers "keep the focus here?", not "was it accepted?". True follows a refused
  // item; false follows an accepted one, but also an empty box or a failed read. Callers therefore
  // look at itemCargado_ as well before moving to the quantity.
  if (!Agregar()) {
    pitar();
    return false;
  }
  // A serial left from the previous code must not go into this line.
  serialLeido_.clear();
  // The code is taken: the list of codes offered while typing goes.
  if (completador_ && completador_->popup()->isVisible()) completador_->popup()->hide();
  const QString tecleado = cmbItem_->currentText().trimmed();
  if (tecleado.isEmpty()) return false;

  CodigoItemResuelto r;
  r.Codigo = tecleado;
  if (e_.resolverCodigo) e_.resolverCodigo(r, e_.inventario);
  QString codigo;
  // The resolver's code is used only when it differs from the typed one. In every other case the
  // typed text is normalised: with no hook set, " ab12 " is trimmed to "ab12" and becomes "AB12".
  if (r.Encontrado && !r.Codigo.isEmpty() && r.Codigo != tecleado) {
    codigo = r.Codigo;
  } else {
    codigo = e_.acomodarCodigo ? e_.acomodarCodigo(tecleado) : tecleado.toUpper();
  }
  // Kept until GuardarRenglon, which hands it to the collection together with the new line.
  if (r.Encontrado) serialLeido_ = r.SerialOut;
  cmbItem_->setEditText(codigo);

  FuenteTrasladoRapido::Item item;
  switch (fuente_->LeerItem(codigo, item)) {
    case FuenteTrasladoRapido::Lectura::Error:
      ServicioMensajes::MsgBox(QStringLiteral("No se puede abrir tabla de artículos"), vb::Critical, caption());
      return false;
    case FuenteTrasladoRapido::Lectura::NoEncontrado:
      ServicioMensajes::MsgBox(QStringLiteral("No se encuentra este artículo: ") + codigo, vb::Exclamation, caption());
      return true;
    case FuenteTrasladoRapido::Lectura::Encontrado:
      break;
  }
  if (!item.idPatron.isEmpty()) {
    ServicioMensajes::MsgBox(texto("Esta ventana no soporta el traslado de artículos con manejo de tallas.\r\n"
                                   "Favor utilice la ventana de traslado completa."),
                             vb::Exclamation, e_.tituloPrograma);
    return true;
  }
  // The unit is asked for before lineaActual_ is touched, so refusing the item at this step leaves
  // the previous working line unchanged.
  const QList<PresentacionDisponible> unidades = fuente_->UnidadesTraslado(item.idItem);
  const QString unidad = e_.elegirUnidad ? e_.elegirUnidad(this, item.idItem, unidades)
                                         : DialogoUnidadTraslado::Elegir(this, item.idItem, unidades);
  if (!AvisosInventario::AvisarSinPresentaciones(unidad)) return true;

  // The line starts with one piece, so Enter on the code and Enter again on the quantity are
  // enough to transfer a single unit. Its warehouses are provisional: AccionAgregar reads them
  // again.
  LineaTraslado l;
  l.idItem = item.idItem;
  l.Descripcion = item.Descripcion;
  l.idDeposito = cmbDepositoHasta_->currentText();
  l.idDepositoAnterior = cmbDepositoDesde_->currentText();
  l.Cant = Monto(1);
  l.CantDepositoAnterior = Monto();
  l.RequiereSerial = item.RequiereSeriales;
  l.idUnidad = unidad;
  lineaActual_ = l;
  ActualizarControles(&lineaActual_, true, false);
  // Set last, after every refusal has had its chance to return, so the flag means a complete
  // lineaActual_.
  itemCargado_ = true;
  return false;
}

// ------------------------------------------------------------ keys

bool frmTrasladoLite::eventFilter(QObject* objeto, QEvent* evento) {
  // Nothing is handled while the window is being built.
  if (!filtro_) return FichaRegistro::eventFilter(objeto, evento);
  // Enter with no row chosen in the list of codes takes the typed text. With a row chosen the
  // event goes on to the completer, whose activated signal then leads to the same teclaItem.
  if (completador_ && objeto == completador_->popup()) {
    if (evento->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
          !completador_->popup()->currentIndex().isValid()) {
        completador_->popup()->hide();
        return teclaItem(k);
      }
    }
    return false;
  }
  const bool enItem = objeto == cmbItem_ || objeto == cmbItem_->lineEdit();
  if (evento->type() == QEvent::FocusIn) {
    // The focus coming back with the window (a message or a list closed
    // over it) is no new entry: what was typed stays.
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    const bool devuelto = razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason;
    // procesando_ marks focus changes that happen while teclaItem lets pending events run; those
    // are no new entry either.
    if (enItem && !procesando_ && !devuelto) alEntrarItem();
    if (objeto == txtCantidad_) {
      // Each visit to the quantity starts as not typed. Its text is selected so that the first
      // digit replaces it, and the add button becomes the default so that Enter stores the line.
      cantidadTecleada_ = false;
      txtCantidad_->selectAll();
      if (!txtCantidad_->isReadOnly()) bAgregar_->setDefault(true);
    }
    if ((objeto == cmbDepositoDesde_ || objeto == cmbDepositoHasta_) && bAgregar_->isVisible() &&
        bAgregar_->isEnabled())
      bAgregar_->setDefault(true);
  } else if (evento->type() == QEvent::FocusOut) {
    if (objeto == txtCantidad_ || objeto == cmbDepositoDesde_ || objeto == cmbDepositoHasta_)
      bAgregar_->setDefault(false);
  } else if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (enItem) return teclaItem(k);
    if (objeto == txtCantidad_) return teclaCantidad(k);
    if ((objeto == cmbDepositoDesde_ || objeto == cmbDepositoHasta_) &&
        (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      // Enter moves on while no line is being entered; with the add
      // button showing it runs the add action, which a combo ignores.
      if (!bAgregar_->isVisible()) focusNextChild();
      return true;
    }
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

// Returns true when the key is used up. Enter validates the code or, on an empty box, edits the
// selected line; Space opens the search; Delete on an empty box removes the selected line; Shift
// or Ctrl with an arrow walks the list. Other keys go on to the combo.
bool frmTrasladoLite::teclaItem(QKeyEvent* k) {
  const int tecla = k->key();
  const QString t = cmbItem_->currentText();
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    if (!Agregar()) {
      pitar();
      return true;
    }
    if (!t.trimmed().isEmpty()) {
      // While this is set, neither the validation on leaving the box nor alEntrarItem reacts.
      // Messages and dialogs opened by ValidarArticulo move the focus, and would otherwise
      // validate the code twice or drop the item.
      enterEnItem_ = true;
      DejarRegistro(true);
      const bool cancelar = ValidarArticulo();
      if (!cancelar && itemCargado_) {
        if (!procesando_) {
          // Events still pending are run before the focus moves to the quantity. The flag keeps a
          // second Enter among them from running the queue again from inside this call.
          procesando_ = true;
          QCoreApplication::processEvents();
          procesando_ = false;
        }
        // A code accepted with Enter makes a new line, even if another one was being changed, so
        // GuardarRenglon must take its adding branch.
        editandoRenglon_ = false;
        AccionAgregar(Origen::Item);
      }
      DejarRegistro(false);
      enterEnItem_ = false;
    } else if (renglonSeleccionado() > 0) {
      CargarRenglonParaEditar(renglonSeleccionado(), false);
    }
    return true;
  }
  if (tecla == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
    if (!Agregar()) return true;
    DejarRegistro(true);
    // The text typed so far is passed to the search. An empty answer means nothing was chosen, and
    // the box stays as it was.
    const QString elegido = e_.buscarItem ? e_.buscarItem(this, t) : QString();
    if (!e_.buscarItem) ServicioVecino::avisarNoDisponible(texto("La búsqueda de artículos"));
    if (!elegido.isEmpty()) {
      cmbItem_->setEditText(elegido);
      enterEnItem_ = true;
      const bool cancelar = ValidarArticulo();
      enterEnItem_ = false;
      if (!cancelar) {
        cmbItem_->setFocus();
        DejarRegistro(false);
        if (itemCargado_) AccionAgregar(Origen::Item);
      }
    } else {
      DejarRegistro(false);
    }
    return true;
  }
  if (tecla == Qt::Key_Delete && !unModificador(k->modifiers()) && t.isEmpty()) {
    bElim_Click();
    return true;
  }
  // Without a modifier the arrows keep their normal use in the combo, so they are not taken here.
  if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && unModificador(k->modifiers())) {
    if (lvTraslado_->topLevelItemCount() > 0) {
      // The box is emptied so that the next Enter edits the row just reached; with a code left in
      // it, Enter would validate that code instead.
      cmbItem_->setEditText(QString());
      moverSeleccion(tecla == Qt::Key_Up ? -1 : 1);
    }
    return true;
  }
  return false;
}

// Moves the selection by paso rows without loading the line. From the first row, 0 + (-1) = -1
// falls outside the list, so it beeps and stays. With no selected row it does nothing.
void frmTrasladoLite::moverSeleccion(int paso) {
  QTreeWidgetItem* actual = lvTraslado_->currentItem();
  if (!actual || !actual->isSelected()) return;
  const int i = lvTraslado_->indexOfTopLevelItem(actual) + paso;
  if (i < 0 || i >= lvTraslado_->topLevelItemCount()) {
    pitar();
    return;
  }
  QTreeWidgetItem* nuevo = lvTraslado_->topLevelItem(i);
  lvTraslado_->setCurrentItem(nuevo);
  lvTraslado_->scrollToItem(nuevo);
}

bool frmTrasladoLite::teclaCantidad(QKeyEvent* k) {
  const int tecla = k->key();
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    // The default mark shows that Enter means "store the line". Without it, Enter only checks the
    // quantity and goes on to the next control.
    if (bAgregar_->isDefault() && bAgregar_->isVisible() && bAgregar_->isEnabled()) {
      AccionAgregar(Origen::Cantidad);
    } else if (validarCantidad()) {
      focusNextChild();
    }
    return true;
  }
  if (tecla == Qt::Key_Backspace) {
    // Deleting a digit counts as typing too: "12" cut to "1" must reach the line as 1.
    cantidadTecleada_ = true;
    return false;
  }
  const QString t = k->text();
  // Keys without printable text, such as the arrows, pass through to the box; printable ones must
  // be plain digits.
  if (!t.isEmpty() && t.at(0).isPrint()) {
    if (t.at(0).isDigit() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      cantidadTecleada_ = true;
      return false;
    }
    // Only whole numbers: a sign or a decimal separator is dropped.
    pitar();
    return true;
  }
  return false;
}

// ------------------------------------------------------------ buttons

void frmTrasladoLite::bElim_Click() {
  // Reached from its button and from Delete on an empty item box, so the mode is checked here and
  // not only through the button's enabled state.
  if (!Agregar()) {
    pitar();
    return;
  }
  const qint32 n = renglonSeleccionado();
  if (n <= 0) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                             caption());
    cmbItem_->setFocus();
    return;
  }
  if (traslado_->EliminarItem(n)) {
    editandoRenglon_ = false;
    PintarRenglones(0, true);
    cmbItem_->setFocus();
    ActualizarControles(nullptr, false, true);
  }
}

void frmTrasladoLite::bSeriales_Click() {
  cmbItem_->setFocus();
  traslado_->MostrarSeriales();
}

// The focus is moved before the item card opens and again after it closes. While composing, the
// first click of the double click has already opened the line for editing; going to the item box
// abandons that edit. On a stored transfer the item box is disabled, so the print button takes the
// focus.
void frmTrasladoLite::AbrirFichaItem() {
  const qint32 n = renglonSeleccionado();
  if (n <= 0) return;
  const auto enfocar = [this] {
    if (Agregar())
      cmbItem_->setFocus();
    else
      bEmitir_->setFocus();
  };
  enfocar();
  abrirFicha(traslado_->Linea(n).idItem);
  enfocar();
}

void frmTrasladoLite::abrirFicha(const QString& codigo) {
  if (!e_.abrirItem) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La ficha de artículos"));
    return;
  }
  e_.abrirItem(this, codigo);
}

// Checks first, asks next and posts last, so a cancelled question leaves everything as it was.
// With preguntar false only the question is skipped. A transfer already posted or void is left
// alone.
void frmTrasladoLite::ValidarMovimiento(bool preguntar) {
  if (movimientoRealizado_ || anulado_) return;
  if (traslado_->Renglones() < 1) {
    ServicioMensajes::MsgBox(QStringLiteral("Esta operación no tiene renglones"), vb::Exclamation,
                             e_.tituloPrograma);
    return;
  }
  // The serial lines must hold their serials; the serial set says why
  // not.
  if (!traslado_->LoopSerialesValidados()) return;
  if (preguntar &&
      ServicioMensajes::MsgBox(texto("Advertencia: Esta transacción no se podrá deshacer.\r\n"
                                     "¿Seguro desea validar esta transacción?"),
                               vb::OKCancel | vb::Exclamation, e_.tituloPrograma) != vb::OK)
    return;

  // Built after the question is answered, so its creation time is that of the validation and not
  // of the wait. Once posted, its idTraslado is what opens the stored transfer.
  RegistroTraslado cabecera = LlenarCabecera();
  PosteoSesionTraslado::Opciones opciones;
  opciones.Posteo = OpcionesPosteo();
  // This window checks no stock: the source may end below zero.
  opciones.SinVerificarExistencia = true;
  PosteoSesionTraslado posteo(*e_.db, std::move(opciones));
  const bool ok = posteo.Validar(*traslado_, cabecera);
  // A success leaves the composing mode and a failure stays in it. It must precede
  // ActualizarControles, which bases the enabled controls on this mode.
  Agregar(!ok);
  if (!ok) {
    // Rolled back: the lines stay as they were, to be mended and
    // validated again.
    if (!posteo.Motivo().isEmpty()) ServicioMensajes::MsgBox(posteo.Motivo(), vb::Exclamation, e_.tituloPrograma);
    ActualizarControles(nullptr, false, true);
    return;
  }
  // From the first posting on, descargar() has to call the quantity synchronisation when the
  // window closes.
  revisarSerialesAlCerrar_ = true;
  ServicioMensajes::MsgBox(texto("Transacción realizada con éxito"), vb::Information, caption());
  // The transfer is read back from the database, so the screen shows what was stored, and the
  // posted and void flags come from its header.
  AbrirTraslado(cabecera.idTraslado);
}

RegistroTraslado frmTrasladoLite::LlenarCabecera() const {
  // The logged-in user at the database server's time, no remarks, no
  // external database, not deferred.
  RegistroTraslado c;
  c.idUsuario = e_.sesion.usuario;
  c.FechaCreacion = e_.sesion.Ahora();
  return c;
}

// Starts from the session's options and replaces what this window knows. An empty company or site
// is not copied, so the value already in the context stays in force; the clock too is replaced
// only if the session has one.
PosteoTraslado::Opciones frmTrasladoLite::OpcionesPosteo() const {
  PosteoTraslado::Opciones o = PosteoSesionTraslado::OpcionesSesion();
  o.contexto.Inventario = e_.inventario;
  o.contexto.Usuario = e_.sesion.usuario;
  if (!e_.sesion.idCompania.isEmpty()) o.contexto.Compania = e_.sesion.idCompania;
  if (!e_.sesion.idSedeCompania.isEmpty()) o.contexto.Sede = e_.sesion.idSedeCompania;
  // Adapts the session's one-argument function to the three arguments the context expects. The
  // function is captured by copy, so the options do not depend on the window's session object.
  if (e_.sesion.loteAbierto)
    o.contexto.LoteAbierto = [lote = e_.sesion.loteAbierto](clsDB& db, const QString&, const QString&) {
      return lote(db);
    };
  if (e_.sesion.ahora) o.ahora = e_.sesion.ahora;
  return o;
}

// Shows stored transfer id. The header is read first because it says whether the lines are in the
// archive, which CargarRenglones needs to know. If either read fails it beeps and the controls are
// not redrawn.
void frmTrasladoLite::AbrirTraslado(qint32 id) {
  EncabezadoTraslado c;
  bool ok = e_.db && LecturaTraslado::LeerEncabezado(*e_.db, id, c) == LecturaTraslado::Resultado::Leido;
  if (ok) {
    idTraslado_ = c.Registro.idTraslado;
    movimientoRealizado_ = c.Registro.MovimientoRealizado;
    anulado_ = c.Registro.Anulado;
    ok = traslado_->CargarRenglones(*e_.db, id, c.RenglonesArchivados);
  }
  if (!ok) {
    pitar();
    return;
  }
  // The mode comes from the header: a draft opens for composing, anything else for viewing. It is
  // set before the panels, rows and buttons, which depend on it.
  Agregar(c.Borrador);
  editandoRenglon_ = false;
  itemCargado_ = false;
  local_MostrarCampos(true);
  PintarRenglones(0, true);
  ActualizarControles(nullptr, false, false);
  // On a void transfer the print button is disabled and could not take the focus, so the list gets
  // it.
  if (anulado_)
    lvTraslado_->setFocus();
  else
    bEmitir_->setFocus();
}

void frmTrasladoLite::bEmitir_Click() {
  // Only a stored transfer that is not void can be printed; the id stays 0 until one has been
  // opened.
  if (Agregar() || anulado_ || idTraslado_ <= 0) return;
  // The environment's report service comes first, and the program-wide one is looked up only if
  // none was given.
  const std::shared_ptr<IServicioReportes> r = e_.reportes ? e_.reportes : Servicio<IServicioReportes>();
  if (!r || !r->Disponible()) {
    // The posted transfer stays on screen: Esc goes on to the next one.
    ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de reportes"));
    return;
  }
  IServicioReportes::Solicitud s;
  s.Numero = kReporteNota;
  s.Titulo = caption();
  s.VistaPrevia = true;
  s.Parametros.Entero(QStringLiteral("idTraslado"), idTraslado_);
  r->Reporte(s);
  NuevoTraslado();
}

// Clearing activado_ makes the window start as at its first show. The warehouse boxes are not
// refilled, so both keep their choice, and the focus goes to the destination.
void frmTrasladoLite::NuevoTraslado() {
  traslado_->Limpiar();
  PintarRenglones(0, true);
  activado_ = false;
  activar();
  cmbDepositoHasta_->setFocus();
}

// The button closes at once, without a question. Esc goes back one step at a time: it first drops
// the item or edit in progress, then asks before abandoning the composition, with No as the
// default answer. A stored transfer is left without asking. The last step closes a single-record
// window and otherwise starts a new transfer.
void frmTrasladoLite::bCancelar_Click(bool porBoton) {
  if (porBoton || !CampoMostrar()) {
    descargar();
    return;
  }
  if (Agregar()) {
    if (itemCargado_ || editandoRenglon_) {
      cmbItem_->setEditText(QString());
      cmbItem_->setFocus();
      alEntrarItem();
      return;
    }
    if (ServicioMensajes::MsgBox(texto("¿Seguro desea abandonar esta operación?"),
                                 vb::YesNo | vb::Question | vb::DefaultButton2, caption()) != vb::Yes)
      return;
  }
  if (RegistroUnico())
    descargar();
  else
    NuevoTraslado();
}

// QDialog calls this on Esc, which here means one step back and not closing the window.
void frmTrasladoLite::reject() { bCancelar_Click(false); }

void frmTrasladoLite::closeEvent(QCloseEvent* evento) {
  descargar();
  FichaRegistro::closeEvent(evento);
}

// Every way of closing ends here, and descargado_ lets the work run only once: a later call just
// hides the window. The quantities are synchronised only if something was posted in this window.
void frmTrasladoLite::descargar() {
  if (descargado_) {
    hide();
    return;
  }
  descargado_ = true;
  cargado_ = false;
  if (MemoriaVentana* m = MemoriaVentana::De(this)) m->Guardar();
  traslado_->Limpiar();
  if (revisarSerialesAlCerrar_ && e_.sincronizarCantidades) e_.sincronizarCantidades(this, e_.sesion.usuario);
  // The base method is called directly: reject() is overridden to run bCancelar_Click, which would
  // ask its questions or start a new transfer instead of closing.
  QDialog::done(QDialog::Rejected);
}

void frmTrasladoLite::pitar() { CamposFormulario::pitar(); }

QString frmTrasladoLite::caption() const { return windowTitle(); }
