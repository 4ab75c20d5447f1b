/*
 * Takes a payment line by line: the cashier picks a form, fills the boxes it needs and adds it,
 * until the lines cover the amount and a last question is confirmed. cargarFormaDePago fills
 * actual_, the line being typed; MostrarRenglon lays the boxes out; ComandoAgregar validates the
 * boxes back into actual_, and guardarRenglon hands its values to renglones_, the caller's lines.
 * ReglasFormaDePago decides the rules, while eventFilter drives the walk between boxes.
 * dejarRegistro_ is raised during a load so that the selector losing the focus does not start
 * another.
 */
#include "cobros/ui/frmFormaDePago.h"

#include <QScopedValueRollback>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "diseno/ui/DesplazableEnPantalla.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "opciones/enumIndiceOpcionesSistema.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"
#include "venta/EntornoVenta.h"

namespace {

// Texts of the window (string table).
constexpr int kTituloIngresar = 61100;   // "Ingresar formas de pago"
constexpr int kTituloDetalles = 61101;   // "Detalles del pago"
constexpr int kFaltaCheque = 61102;      // "Debe ingresar el número de cheque"
constexpr int kErrorValidacion = 61103;  // "Error de Validación"
constexpr int kRenglones = 61104;        // "Renglones:"
constexpr int kNoSePuedeAbrir = 35127;
constexpr int kSeguroValidar = 35158;
constexpr qint32 kIconoAbrir = 101;

QString T(int n) { return Core::CargarTextoRecurso(n); }

// What the cashier typed in the selector is named: it is a payment form
// that was not found, not an item.
QString NoEncontrada(const QString& codigo) {
  return QStringLiteral("Forma de pago no encontrada: ") + codigo;
}

// Gives a usable reference in every case: the database passed in, else the application's, else one
// static clsDB shared by the windows that find neither. reglas_ can therefore be built with no
// application database.
clsDB& baseDe(clsDB* db) {
  if (db) return *db;
  static clsDB sinBase;
  clsDB* app = Core::BaseDatosAplicacion();
  return app ? *app : sinBase;
}

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  // In a QDialog an auto-default button is pressed by Enter from another control. Here eventFilter
  // decides what Enter does in each box, so no button may take it.
  b->setAutoDefault(false);
  return b;
}

QLabel* etiqueta(const QString& texto, QWidget* padre) { return new QLabel(texto, padre); }

}  // namespace

frmFormaDePago::frmFormaDePago(QWidget* padre, clsDB* db, SesionCaja sesion)
    : frmFormaDePago(false, padre, db, std::move(sesion)) {}

// reglas_ is built from *db_, so db_ has to be declared before it in the class: members are
// initialised in declaration order, not in the order written here.
frmFormaDePago::frmFormaDePago(bool tactil, QWidget* padre, clsDB* db, SesionCaja sesion)
    : QDialog(padre), tactil_(tactil), db_(&baseDe(db)), reglas_(*db_, std::move(sesion)) {
  setObjectName(tactil ? QStringLiteral("frmFormaDePagoTouch") : QStringLiteral("frmFormaDePago"));
  setModal(true);
  // Must come first: the icon, the colours and SoloLectura below all work on widgets created here.
  construir();
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"));
  CodeJockDrawable::AsignarIconoControl(bAbrirFormaDePago_, kIconoAbrir, TamanoBaseIcono16);
  cargarColores();
  SoloLectura(false);
  dejarRegistro_ = false;
  aPagar_ = Monto();
  seCancelo_ = false;
}

frmFormaDePago::~frmFormaDePago() {
  // The lines stay with the caller; the layout is kept for next time.
  renglones_ = nullptr;
  ZelC_ConfiguracionesVentana::GuardarVentana(this);
}

// Builds both variants. Either the two lists or the two combo boxes are created, and the other
// methods tell the variants apart by which pointer is set, mostly through cmbFormaPago() and
// cmbPunto().
void frmFormaDePago::construir() {
  const qreal letra = tactil_ ? 11.25 : 9;
  QFont base(QStringLiteral("Carlito"));
  base.setPointSizeF(letra);
  setFont(base);

  // The labels are reached by index throughout: 1 is the large figure and 11 the line count.
  // Labels 5, 7, 8 and 10 are in no layout, so they are hidden further down; otherwise they would
  // lie over the window's corner.
  for (int i = 0; i < 12; ++i) {
    lbl_[i] = etiqueta(QString(), this);
    lbl_[i]->setObjectName(QStringLiteral("lbl%1").arg(i));
  }
  lbl_[0]->setText(QStringLiteral("Modo:"));
  lbl_[2]->setText(QStringLiteral("Número:"));
  lbl_[3]->setText(QStringLiteral("Punto de Pago:"));
  lbl_[4]->setText(QStringLiteral("Importe:"));
  lbl_[6]->setText(QStringLiteral("Resta:"));
  lbl_[9]->setText(QStringLiteral("Monto:"));
  QFont grande(QStringLiteral("Carlito"));
  grande.setPointSizeF(32.25);
  grande.setBold(true);
  lbl_[1]->setFont(grande);
  lbl_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbl_[1]->setAutoFillBackground(true);

  if (tactil_) {
    QFont lista(QStringLiteral("Carlito"));
    lista.setPointSizeF(14.25);
    lstFormaPago_ = new QListWidget(this);
    // The lists carry the combo boxes' object names, so a lookup by name finds the selector in
    // both variants.
    lstFormaPago_->setObjectName(QStringLiteral("cmbFormaPago"));
    lstFormaPago_->setFont(lista);
    lstFormaPago_->setMinimumSize(221, 119);
    lstPunto_ = new QListWidget(this);
    lstPunto_->setObjectName(QStringLiteral("cmbPunto"));
    lstPunto_->setFont(lista);
    lstPunto_->setMinimumSize(221, 96);
  } else {
    cmbFormaPago_ = new QComboBox(this);
    cmbFormaPago_->setObjectName(QStringLiteral("cmbFormaPago"));
    cmbFormaPago_->setEditable(true);
    // What is typed must not become an item: codigoSelector accepts a text only when it matches
    // one of the forms offered, and an inserted text would match itself.
    cmbFormaPago_->setInsertPolicy(QComboBox::NoInsert);
    cmbPunto_ = new QComboBox(this);
    cmbPunto_->setObjectName(QStringLiteral("cmbPunto"));
  }
  bAbrirFormaDePago_ = boton(QStringLiteral("bAbrirFormaDePago"), QStringLiteral("..."), this);
  txtNumero_ = new QLineEdit(this);
  txtNumero_->setObjectName(QStringLiteral("txtNumero"));
  txtMonto_ = new QLineEdit(this);
  txtMonto_->setObjectName(QStringLiteral("txtMonto"));
  txtMontoExt_ = new QLineEdit(this);
  txtMontoExt_->setObjectName(QStringLiteral("txtMontoExt"));
  lblMontoExt_ = etiqueta(QStringLiteral("Monto en:"), this);
  lblMontoExt_->setObjectName(tactil_ ? QStringLiteral("lbMontoExt") : QStringLiteral("lblMontoExt"));
  bCambiarTasa_ = boton(QStringLiteral("bCambiarTasa"), QString(), this);
  // Without a focus policy a click on the rate does not take the cursor out of an amount box, so
  // no focus-out handling runs.
  bCambiarTasa_->setFocusPolicy(Qt::NoFocus);
  CamposFormulario::FormatoCampoMoneda(txtMonto_, 2);
  CamposFormulario::FormatoCampoMoneda(txtMontoExt_, 2);

  rp_ = new QTableWidget(0, 4, this);
  rp_->setObjectName(QStringLiteral("rp"));
  rp_->setHorizontalHeaderLabels(
      {QStringLiteral("Medio"), QStringLiteral("Detalles"), QStringLiteral("Moneda"), QStringLiteral("Monto")});
  rp_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rp_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rp_->horizontalHeader()->setStretchLastSection(true);
  rp_->verticalHeader()->hide();
  rp_->setMinimumHeight(tactil_ ? 85 : 117);
  txtTImporte_ = etiqueta(QString(), this);
  txtTImporte_->setObjectName(QStringLiteral("txtTImporte"));
  txtTImporte_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtTResta_ = etiqueta(QString(), this);
  txtTResta_->setObjectName(QStringLiteral("txtTResta"));
  txtTResta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  bAgregar_ = boton(QStringLiteral("bAgregar"), QStringLiteral("A&gregar"), this);
  bElim_ = boton(QStringLiteral("bElim"), QStringLiteral("&Quitar"), this);
  bContarDinero_ = boton(QStringLiteral("bContarDinero"), QStringLiteral("Contar &Dinero"), this);
  bCancelar_ = boton(QStringLiteral("bCancelar"), QStringLiteral("&Cerrar"), this);
  // Leaving a box for Close validates nothing.
  bCancelar_->setProperty("CausesValidation", false);
  const int alto = tactil_ ? 49 : 25;
  for (QPushButton* b : {bAgregar_, bElim_, bContarDinero_, bCancelar_}) b->setMinimumHeight(alto);
  // "A&gregar" hides while a form is being chosen and shows again when the
  // selector is left (a click on a payment line leaves it too): its place
  // stays, so "&Quitar" is never moved under the cashier's pointer and a
  // second click never adds where the first one removed.
  QSizePolicy lugar = bAgregar_->sizePolicy();
  lugar.setRetainSizeWhenHidden(true);
  bAgregar_->setSizePolicy(lugar);
  for (QLineEdit* e : {txtNumero_, txtMonto_, txtMontoExt_}) e->setMinimumHeight(tactil_ ? 27 : 19);

  auto* campos = new QGridLayout;
  // The row advances in the statement that places the field, after the label of the same row.
  // Swapping the two would put a label one row below its box.
  int f = 0;
  campos->addWidget(lbl_[0], f, 0);
  auto* selector = new QHBoxLayout;
  selector->addWidget(cmbFormaPago());
  selector->addWidget(bAbrirFormaDePago_);
  campos->addLayout(selector, f++, 1);
  campos->addWidget(lbl_[2], f, 0);
  campos->addWidget(txtNumero_, f++, 1);
  campos->addWidget(lbl_[3], f, 0);
  campos->addWidget(cmbPunto(), f++, 1);
  campos->addWidget(lblMontoExt_, f, 0);
  auto* ext = new QHBoxLayout;
  ext->addWidget(txtMontoExt_);
  ext->addWidget(bCambiarTasa_);
  campos->addLayout(ext, f++, 1);
  campos->addWidget(lbl_[9], f, 0);
  campos->addWidget(txtMonto_, f++, 1);

  auto* totales = new QGridLayout;
  totales->addWidget(lbl_[4], 0, 0);
  totales->addWidget(txtTImporte_, 0, 1);
  totales->addWidget(lbl_[6], 1, 0);
  totales->addWidget(txtTResta_, 1, 1);
  totales->addWidget(lbl_[11], 2, 0, 1, 2);

  auto* botones = new QHBoxLayout;
  botones->addWidget(bAgregar_);
  botones->addWidget(bElim_);
  botones->addWidget(bContarDinero_);
  botones->addStretch();
  botones->addWidget(bCancelar_);

  auto* v = new QVBoxLayout(this);
  // In the keyboard window `arriba` is the dialog's own layout, so both variants share the code
  // that fills it.
  QVBoxLayout* arriba = v;
  if (tactil_) {
    // The touch window grows with the form chosen (a card shows its number
    // and points): what is above the buttons scrolls when the screen is
    // short, so the buttons are always in reach.
    desplazable_ = new QScrollArea(this);
    desplazable_->setObjectName(QStringLiteral("desplazable"));
    desplazable_->setFrameShape(QFrame::NoFrame);
    desplazable_->setWidgetResizable(true);
    desplazable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("contenido"));
    arriba = new QVBoxLayout(contenido);
    arriba->setContentsMargins(0, 0, 0, 0);
    desplazable_->setWidget(contenido);
    v->addWidget(desplazable_, 1);
  }
  arriba->addWidget(lbl_[1]);
  auto* medio = new QHBoxLayout;
  medio->addLayout(campos, 3);
  medio->addLayout(totales, 2);
  arriba->addLayout(medio);
  arriba->addWidget(rp_);
  v->addLayout(botones);
  for (int i : {5, 7, 8, 10}) lbl_[i]->hide();
  resize(tactil_ ? QSize(539, 557) : QSize(555, 385));

  // Enter, the currency keys and the focus changes of these controls are handled in eventFilter; a
  // control left out of this list would fall back to plain Qt behaviour.
  for (QWidget* w :
       {cmbFormaPago(), cmbPunto(), static_cast<QWidget*>(txtNumero_), static_cast<QWidget*>(txtMonto_),
        static_cast<QWidget*>(txtMontoExt_), static_cast<QWidget*>(bAgregar_), static_cast<QWidget*>(bElim_),
        static_cast<QWidget*>(bCancelar_), static_cast<QWidget*>(bContarDinero_)})
    w->installEventFilter(this);
  // The editor inside an editable combo box gets key events of its own, so it is watched too;
  // eventFilter treats it as the combo box.
  if (cmbFormaPago_) cmbFormaPago_->lineEdit()->installEventFilter(this);
  // Tab from the amount goes to the add button, so that Tab then Enter adds.
  setTabOrder(txtMonto_, bAgregar_);

  connect(bAbrirFormaDePago_, &QPushButton::clicked, this, &frmFormaDePago::AbrirFormaDePago);
  // The button passes itself so that ComandoAgregar can tell a click from Enter in a box.
  connect(bAgregar_, &QPushButton::clicked, this, [this] { ComandoAgregar(bAgregar_); });
  connect(bElim_, &QPushButton::clicked, this, &frmFormaDePago::Quitar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmFormaDePago::Cancelar);
  // Nothing counted reaches this window.
  connect(bContarDinero_, &QPushButton::clicked, this, [this] { Core::ContarDinero(this); });
  if (lstFormaPago_) connect(lstFormaPago_, &QListWidget::itemClicked, this, [this] { AbrirFormaDePago(); });
  // Typed on the keyboard or on the touch keypad (whose erase key empties
  // the box outright), the foreign amount is taken at once.
  connect(txtMontoExt_, &QLineEdit::textChanged, this, [this] { seguirMontoExt(); });
  if (desplazable_) DesplazableEnPantalla::Instalar(this, desplazable_);
}

void frmFormaDePago::cargarColores() {
  const auto v = RegistroServicios::obtener<EntornoVenta>()->NumeroOpcion(ePuntoDeVentaPantalla_ModoMonocromatico);
  // Monochrome needs an option that was read and equals 1; a missing value means colour.
  // RepintarTotales later changes the text colour alone, so the black background set here stays.
  monocromo_ = v && *v == 1;
  QPalette p = lbl_[1]->palette();
  p.setColor(QPalette::Window, Qt::black);
  lbl_[1]->setPalette(p);
}

QWidget* frmFormaDePago::cmbFormaPago() const {
  return lstFormaPago_ ? static_cast<QWidget*>(lstFormaPago_) : static_cast<QWidget*>(cmbFormaPago_);
}
QWidget* frmFormaDePago::cmbPunto() const {
  return lstPunto_ ? static_cast<QWidget*>(lstPunto_) : static_cast<QWidget*>(cmbPunto_);
}
QLabel* frmFormaDePago::lbl(int i) const { return i >= 0 && i < 12 ? lbl_[i] : nullptr; }

// Changes the flag, the title and the counting button. The boxes and the other buttons follow the
// flag at the next local_MostrarCampos or MostrarRenglon, so it is set before the form is filled.
// It also rewrites the title, so a caller's own title has to be set afterwards.
void frmFormaDePago::SoloLectura(bool v) {
  soloLectura_ = v;
  if (v) {
    setWindowTitle(T(kTituloDetalles));
    bContarDinero_->hide();
  } else {
    setWindowTitle(TextosFichas::producto() + QStringLiteral(" - ") + T(kTituloIngresar));
    bContarDinero_->setVisible(!tactil_);
  }
}

// The list gives its current row. The combo box answers when the whole text matches an item,
// without regard to case, and gives the item's own spelling: with an item "Tarjeta", typing
// "tarjeta" gives "Tarjeta", while "tarj" gives an empty string.
QString frmFormaDePago::codigoSelector() const {
  if (lstFormaPago_) return lstFormaPago_->currentItem() ? lstFormaPago_->currentItem()->text() : QString();
  const int i = cmbFormaPago_->findText(cmbFormaPago_->currentText(), Qt::MatchFixedString);
  return i >= 0 ? cmbFormaPago_->itemText(i) : QString();
}

QString frmFormaDePago::textoPunto() const {
  if (lstPunto_) return lstPunto_->currentItem() ? lstPunto_->currentItem()->text() : QString();
  return cmbPunto_->currentText();
}

// Replaces the points and selects the first one, so a form with points starts with a valid choice;
// an empty list just clears the control.
void frmFormaDePago::llenarPuntos(const QStringList& puntos) {
  if (lstPunto_) {
    lstPunto_->clear();
    lstPunto_->addItems(puntos);
    if (!puntos.isEmpty()) lstPunto_->setCurrentRow(0);
  } else {
    cmbPunto_->clear();
    cmbPunto_->addItems(puntos);
    if (!puntos.isEmpty()) cmbPunto_->setCurrentIndex(0);
  }
}

// Fills the selector and returns false when there is no form to offer, on which the caller drops
// the window. The cashless list replaces the general one, except in bank mode, where sinEfectivo_
// has no effect.
bool frmFormaDePago::LlenarCodigo() {
  QStringList formas;
  int sel = 0;
  bool ok = reglas_.FormasOfrecidas(modoBanco_, formas, sel);
  if (ok && sinEfectivo_ && !modoBanco_) {
    formas = reglas_.FormasSinEfectivo(aPagar_, origen_);
    // The index found before belonged to the list just replaced.
    sel = 0;
    ok = !formas.isEmpty();
  }
  if (lstFormaPago_) {
    // The touch list starts with nothing chosen.
    lstFormaPago_->clear();
    lstFormaPago_->addItems(formas);
    lstFormaPago_->setCurrentRow(-1);
    lstFormaPago_->clearSelection();
  } else {
    cmbFormaPago_->clear();
    cmbFormaPago_->addItems(formas);
    if (ok) cmbFormaPago_->setCurrentIndex(sel);
  }
  return ok;
}

bool frmFormaDePago::Local_LlenarForm(const QString&, bool) {
  ActualizarLV(0, false);
  // Goes before MostrarRenglon: this shows the whole set of controls, and MostrarRenglon then
  // hides the boxes an empty line does not need. In the other order they would all be visible
  // again.
  local_MostrarCampos(true);
  MostrarRenglon(ReglasFormaDePago::Renglon{}, false, true);
  RepintarTotales();
  bAgregar_->setText(QStringLiteral("A&gregar"));
  return true;
}

void frmFormaDePago::local_MostrarCampos(bool mostrar) {
  campoMostrar_ = mostrar;
  const bool editar = mostrar && !soloLectura_;
  for (int i : {1, 2, 3, 4, 6, 9, 11}) lbl_[i]->setVisible(mostrar);
  for (QWidget* w : {static_cast<QWidget*>(txtNumero_), static_cast<QWidget*>(txtMonto_), static_cast<QWidget*>(rp_),
                     static_cast<QWidget*>(txtTImporte_), static_cast<QWidget*>(txtTResta_), cmbPunto()})
    w->setVisible(mostrar);
  // In the touch window MostrarRenglon only enables or disables the selector, so a read-only view
  // has to hide it here. In the keyboard window MostrarRenglon sets its visibility itself.
  if (tactil_) {
    for (QWidget* w : {cmbFormaPago(), static_cast<QWidget*>(lbl_[0])}) w->setVisible(editar);
  } else {
    for (QWidget* w : {cmbFormaPago(), static_cast<QWidget*>(lbl_[0])}) w->setVisible(mostrar);
  }
  bAgregar_->setVisible(editar);
  bElim_->setVisible(editar);
}

void frmFormaDePago::local_FocoPrimerCampo() { enfocar(cmbFormaPago()); }

// isVisible() is also false while the dialog has not been shown, so a call made during preparation
// moves nothing. In the touch window the control is scrolled into view as well.
void frmFormaDePago::enfocar(QWidget* w) {
  // A focus move to a hidden or disabled control is ignored.
  if (w && w->isVisible() && w->isEnabled()) {
    w->setFocus(Qt::OtherFocusReason);
    if (desplazable_ && desplazable_->isAncestorOf(w)) desplazable_->ensureWidgetVisible(w);
  }
}

// The box shows amounts without their sign, and teclaMoneda lets no minus be typed: a line of -25
// is shown as 25.
QString frmFormaDePago::TextoMontoAlEntrar(const Monto& m) const {
  return ReglasFormaDePago::FormatoMonto(m < Monto() ? -m : m);
}

// Applies to the controls the texts and states that Estados works out from the line and the flags.
// It does not write to actual_, so an empty line can be shown while the loaded form is kept.
void frmFormaDePago::MostrarRenglon(const ReglasFormaDePago::Renglon& r, bool mostrar, bool limpiar) {
  const auto e = ReglasFormaDePago::Estados(r, mostrar, limpiar, soloLectura_);
  txtNumero_->setText(e.textoNumero);
  txtMonto_->setText(e.textoMonto);
  {
    // The foreign amount shown to the cent is the line's, not one typed.
    const QScopedValueRollback<bool> mostrando(mostrandoRenglon_, true);
    txtMontoExt_->setText(e.textoMontoExtranjero);
  }
  bCambiarTasa_->setText(e.textoTasa);
  lblMontoExt_->setText(e.etiquetaMontoExtranjero);
  txtNumero_->setVisible(e.numero);
  lbl_[2]->setVisible(e.numero);
  txtNumero_->setEnabled(e.numero);
  txtMonto_->setVisible(e.monto);
  lbl_[9]->setVisible(e.monto);
  txtMonto_->setEnabled(e.monto);
  txtMontoExt_->setVisible(e.montoExtranjero);
  txtMontoExt_->setEnabled(e.montoExtranjero);
  lblMontoExt_->setVisible(e.montoExtranjero);
  // The touch window shows the rate whenever the line has a currency.
  bCambiarTasa_->setVisible(tactil_ ? r.TieneMoneda() : e.montoExtranjero);
  cmbPunto()->setVisible(e.punto);
  cmbPunto()->setEnabled(e.punto);
  lbl_[3]->setVisible(e.punto);
  // Hidden boxes are locked; shown ones are no tab stops (Enter walks them).
  txtNumero_->setReadOnly(!e.numero);
  txtMonto_->setReadOnly(!e.monto);
  txtMontoExt_->setReadOnly(!e.montoExtranjero);
  for (QLineEdit* b : {txtNumero_, txtMonto_}) b->setFocusPolicy(Qt::ClickFocus);
  bAgregar_->setEnabled(e.agregar);
  bElim_->setEnabled(e.quitar);
  if (tactil_) {
    cmbFormaPago()->setEnabled(e.selector);
  } else {
    lbl_[0]->setVisible(e.selector);
    cmbFormaPago()->setVisible(e.selector);
    bAbrirFormaDePago_->setVisible(e.selector);
  }
  RepintarTotales();
}

// Recomputes the figures from the lines, so it has to follow each change to them. With no lines
// attached the labels keep what they showed.
void frmFormaDePago::RepintarTotales() {
  if (!renglones_) return;
  const auto p = ReglasFormaDePago::Totales(aPagar_, renglones_->TotalImporte(), renglones_->Resta());
  txtTImporte_->setText(ReglasFormaDePago::FormatoMonto(p.importe));
  txtTResta_->setText(ReglasFormaDePago::FormatoMonto(p.resta));
  lbl_[1]->setText(ReglasFormaDePago::FormatoMonto(p.grande));
  const auto c = ReglasFormaDePago::ColorDe(p.color, monocromo_);
  QPalette pal = lbl_[1]->palette();
  pal.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
  lbl_[1]->setPalette(pal);
}

// Rebuilds the whole table, which also drops the selection: after adding or removing a line,
// Quitar with no row clicked acts on the last one.
void frmFormaDePago::ActualizarLV(qint32, bool) {
  rp_->setRowCount(0);
  if (!renglones_) return;
  std::vector<CeldasLineaFormaDePago> celdas;
  renglones_->PintarRP(celdas, 0);
  rp_->setRowCount(static_cast<int>(celdas.size()));
  for (int f = 0; f < rp_->rowCount(); ++f) {
    const auto& c = celdas[static_cast<size_t>(f)];
    const QString textos[] = {c.Medio, c.Detalles, c.Moneda, c.Monto};
    const int bgr = CeldasLineaFormaDePago::ColorBGR(c.Color);
    for (int k = 0; k < 4; ++k) {
      auto* item = new QTableWidgetItem(textos[k]);
      if (k == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The colour packs red in the low byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF. A
      // zero leaves the table's own background, so black cannot be asked for this way.
      if (bgr) item->setBackground(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
      rp_->setItem(f, k, item);
    }
  }
  lbl_[11]->setText(T(kRenglones) + QLatin1Char(' ') + QString::number(renglones_->Renglones()));
}

// ------------------------------------------------------------ choosing a form

void frmFormaDePago::entrarSelector() {
  // Coming back to the selector empties the boxes and the points but leaves actual_ with the last
  // form loaded.
  llenarPuntos({});
  bAgregar_->setText(QStringLiteral("A&gregar"));
  bAgregar_->hide();
  MostrarRenglon(ReglasFormaDePago::Renglon{}, false, true);
}

void frmFormaDePago::salirSelector(Qt::FocusReason razon) {
  // Leaving the selector by the keyboard or a click loads the form chosen,
  // as the go button does; another window or a pop-up taking the focus
  // loads nothing, nor does the close button.
  if (soloLectura_ || dejarRegistro_) return;
  if (razon != Qt::TabFocusReason && razon != Qt::BacktabFocusReason && razon != Qt::MouseFocusReason) return;
  QWidget* nuevo = QApplication::focusWidget();
  // By now the focus is already on the new control, so a cashier going to close the window is not
  // stopped by a message about the form.
  if (nuevo == bCancelar_) return;
  // The form is already laid out; loading it again would overwrite what was typed in its boxes.
  if (txtMonto_->isVisible() && actual_.idFormaDePago == codigoSelector() && !codigoSelector().isEmpty()) return;
  dejarRegistro_ = true;
  const bool ok = cargarFormaDePago();
  dejarRegistro_ = false;
  // The focus change is still under way here, so the return to the selector waits for the event
  // loop.
  if (!ok) QTimer::singleShot(0, this, [this] { enfocar(cmbFormaPago()); });
}

// True lets the caller move on, false keeps the cashier at the selector. True does not prove that
// a form was loaded: an empty selector and a SinLectura result return it too. With `avisar` false
// nothing is said and true does mean loaded, which abrirEnFormaPropuesta relies on.
bool frmFormaDePago::cargarFormaDePago(bool avisar) {
  if (cmbFormaPago_) {
    QString texto = cmbFormaPago_->currentText();
    CamposFormulario::AcomodarCodigo_STD_String(texto, 12);
    cmbFormaPago_->setEditText(texto);
  }
  if (soloLectura_) {
    if (avisar) CamposFormulario::pitar();
    return false;
  }
  const QString codigo = codigoSelector();
  if (codigo.isEmpty() && !avisar) return false;
  if (codigo.isEmpty()) {
    // A typed text that is no form stays to be corrected.
    if (cmbFormaPago_ && !cmbFormaPago_->currentText().isEmpty()) {
      ServicioMensajes::MsgBox(NoEncontrada(cmbFormaPago_->currentText()), vb::Exclamation, windowTitle());
      return false;
    }
    return true;
  }
  // The rules get what the lines still leave to pay, or the whole amount while no lines are
  // attached.
  const Monto resta = renglones_ ? renglones_->Resta() : aPagar_;
  const auto f = reglas_.CargarFormaDePago(codigo, resta, origen_, actual_);
  if (!avisar && f.resultado != ReglasFormaDePago::Carga::Cargada) return false;
  switch (f.resultado) {
    case ReglasFormaDePago::Carga::SinLectura:
      ServicioMensajes::MsgBox(T(kNoSePuedeAbrir), vb::Critical, windowTitle());
      return true;
    case ReglasFormaDePago::Carga::NoExiste:
      ServicioMensajes::MsgBox(NoEncontrada(codigo), vb::Exclamation, windowTitle());
      return false;
    case ReglasFormaDePago::Carga::SinTasa:
      CamposFormulario::pitar();
      return false;
    case ReglasFormaDePago::Carga::SinPunto:
      ServicioMensajes::MsgBox(ReglasFormaDePago::TextoSinPunto(codigo), vb::Exclamation, windowTitle());
      return false;
    case ReglasFormaDePago::Carga::Cargada:
      break;
    default:
      return true;
  }
  // One control serves both needs: it lists what the rules return for a bank or for a payment
  // point, and the label changes with it. copiarCampos later stores the choice in the matching
  // field.
  if (actual_.RequierePunto || actual_.RequiereBanco) {
    llenarPuntos(f.puntos);
    lbl_[3]->setText(f.etiquetaPunto);
  }
  MostrarRenglon(actual_, true, false);
  return true;
}

void frmFormaDePago::abrirEnFormaPropuesta() {
  if (soloLectura_) return;
  // The keyboard selector proposes a form (cash where it is offered): the
  // window opens on it with its boxes and A&gregar laid out and the amount
  // proposed in its box, so that Enter takes it. Choosing another form
  // still starts at the selector. A proposed form that cannot be loaded
  // (no rate today, no payment point) says nothing here: the cashier is at
  // the selector and hears of it on choosing it. The touch list proposes
  // nothing: the cashier touches a form.
  if (!codigoSelector().isEmpty()) {
    // Laying out the form may hide the selector, and Qt then passes the focus on as Tab would.
    // With the flag up salirSelector ignores that instead of loading a second time.
    dejarRegistro_ = true;
    const bool cargada = cargarFormaDePago(false);
    dejarRegistro_ = false;
    if (cargada) {
      siguienteCampo(cmbFormaPago());
      return;
    }
  }
  enfocar(cmbFormaPago());
}

void frmFormaDePago::AbrirFormaDePago() {
  if (soloLectura_) {
    CamposFormulario::pitar();
    return;
  }
  dejarRegistro_ = true;
  // Given the selector, ComandoAgregar adds no line: it walks to the first box the form needs. The
  // flag stays up until that move is done.
  if (cargarFormaDePago()) ComandoAgregar(cmbFormaPago());
  dejarRegistro_ = false;
}

// ------------------------------------------------------------ the fields

ReglasFormaDePago::Campo frmFormaDePago::campoDe(QWidget* w) const {
  using C = ReglasFormaDePago::Campo;
  if (w == txtNumero_) return C::Numero;
  if (w == cmbPunto()) return C::Punto;
  if (w == txtMonto_) return C::Monto;
  if (w == txtMontoExt_) return C::MontoExtranjero;
  if (w == cmbFormaPago() || (cmbFormaPago_ && w == cmbFormaPago_->lineEdit())) return C::FormaDePago;
  // Whatever is not a box or the selector counts as the add button.
  return C::Agregar;
}

// The way back from campoDe: the rules name the next field and this finds its control, with the
// amount box as the fallback.
QWidget* frmFormaDePago::controlDe(ReglasFormaDePago::Campo c) const {
  using C = ReglasFormaDePago::Campo;
  switch (c) {
    case C::FormaDePago:
      return cmbFormaPago();
    case C::Numero:
      return txtNumero_;
    case C::Punto:
      return cmbPunto();
    case C::MontoExtranjero:
      return txtMontoExt_;
    case C::Agregar:
      return bAgregar_;
    case C::Monto:
    default:
      return txtMonto_;
  }
}

// The rules choose the next field from the form loaded; the point's visibility is passed so that a
// hidden control is not chosen.
void frmFormaDePago::siguienteCampo(QWidget* desde) {
  enfocar(controlDe(ReglasFormaDePago::SiguienteCampo(campoDe(desde), actual_, cmbPunto()->isVisible())));
}

// Takes the local amount into actual_ after two checks: the currency field's own validation, which
// can cancel, and MontoAceptado, which gives no value for a text it refuses. A failure in either
// leaves actual_ unchanged.
bool frmFormaDePago::validarMonto() {
  bool cancelar = false;
  CamposFormulario::CampoMonedaValidate(AjustesCampos::regionales(), txtMonto_, cancelar, true, Monto());
  if (cancelar) return false;
  const auto m = ReglasFormaDePago::MontoAceptado(txtMonto_->text());
  if (!m) return false;
  ReglasFormaDePago::TomarMonto(actual_, *m, aPagar_);
  return true;
}

void frmFormaDePago::seguirMontoExt() {
  // Follows the cashier's typing alone: texts set by MostrarRenglon, a read-only window, a line
  // without currency and a locked or hidden box are left aside.
  if (mostrandoRenglon_ || soloLectura_ || !actual_.TieneMoneda() || txtMontoExt_->isReadOnly() ||
      !txtMontoExt_->isVisible())
    return;
  // The local amount follows what is typed: what that foreign amount pays,
  // or, while the box holds no amount, the balance left.
  if (const auto m = ReglasFormaDePago::MontoAceptado(txtMontoExt_->text())) {
    ReglasFormaDePago::TomarMontoExtranjero(actual_, *m, aPagar_);
  } else {
    const Monto resta = renglones_ ? renglones_->Resta() : aPagar_;
    // TomarMonto gets the balance without its sign: with -300 left, a box holding no amount hands
    // it 300.
    ReglasFormaDePago::TomarMonto(actual_, resta < Monto() ? -resta : resta, aPagar_);
  }
  // Only the foreign box has its textChanged followed in this class, so writing here starts no
  // loop.
  txtMonto_->setText(ReglasFormaDePago::FormatoMonto(actual_.MontoRenglon < Monto() ? -actual_.MontoRenglon
                                                                                     : actual_.MontoRenglon));
}

// Validates like validarMonto, but converts only an edited text. The displayed foreign amount is
// rounded, and converting it back unedited could shift the local amount by some cents.
bool frmFormaDePago::validarMontoExt() {
  bool cancelar = false;
  CamposFormulario::CampoMonedaValidate(AjustesCampos::regionales(), txtMontoExt_, cancelar, true, Monto());
  if (cancelar) return false;
  const auto m = ReglasFormaDePago::MontoAceptado(txtMontoExt_->text());
  if (!m) return false;
  // A box whose text was not edited changes nothing.
  if (modificadoExt_) {
    // Cleared once taken, so pressing the add button afterwards does not convert the same figure
    // again.
    modificadoExt_ = false;
    ReglasFormaDePago::TomarMontoExtranjero(actual_, *m, aPagar_);
  }
  return true;
}

void frmFormaDePago::copiarCampos() {
  actual_.Numero = txtNumero_->text();
  // A bank goes before a point, the same precedence guardarRenglon follows; just one of the two
  // fields is written.
  if (actual_.RequiereBanco)
    actual_.idCBDestino = textoPunto();
  else if (actual_.RequierePunto)
    actual_.idPuntoVenta = textoPunto();
}

// Runs after copiarCampos, since it checks the number in actual_ and not the box. A missing cheque
// number puts the cursor in its box with a balloon; a duplicate simply stops the add.
bool frmFormaDePago::verificarNumero() {
  switch (reglas_.VerificarNumero(modoBanco_, codigoSelector(), actual_.Numero)) {
    case ReglasFormaDePago::Numero::FaltaCheque:
      enfocar(txtNumero_);
      CamposFormulario::mostrarGlobo(txtNumero_, T(kFaltaCheque));
      return false;
    case ReglasFormaDePago::Numero::Duplicado:
      return false;
    case ReglasFormaDePago::Numero::Aceptado:
    default:
      return true;
  }
}

// ------------------------------------------------------------ commands

void frmFormaDePago::ComandoAgregar(QWidget* activo) {
  // `activo` is the control the command comes from. The amount box and the add button go on to
  // store the line; from another control the command just moves to the next box and returns.
  if (soloLectura_) return;
  if (activo == bAgregar_ && txtMonto_->isVisible() && !txtMonto_->isReadOnly()) {
    // Reached with the mouse or by Tab then Enter: the line takes the
    // amounts as the boxes show them. Walking back into the amount box
    // first would rewrite it with the amount proposed.
    if (txtMontoExt_->isVisible() && modificadoExt_ && ultimaCajaMonto_ == txtMontoExt_) {
      // The foreign box was edited and was the last amount box left, so its figure decides the
      // line. Had the cashier gone on to the local box, the amount there would stand.
      if (!validarMontoExt()) {
        enfocar(txtMontoExt_);
        return;
      }
      // validarMonto below reads the box, so the converted amount has to be written there first or
      // the earlier one would be taken back.
      txtMonto_->setText(TextoMontoAlEntrar(actual_.MontoRenglon));
    }
  } else if (activo != txtMonto_) {
    siguienteCampo(activo);
    if (activo != bAgregar_) return;
  }
  // Before the checks, because verificarNumero and guardarRenglon read the number and the point
  // from actual_.
  copiarCampos();
  // An amount the box refuses adds nothing: the cashier corrects it.
  if (!validarMonto()) {
    enfocar(txtMonto_);
    return;
  }
  if (!verificarNumero()) return;
  guardarRenglon();
  // The payment was confirmed and accept() has closed the window, so there is no next line to
  // prepare.
  if (!isVisible() && result() == QDialog::Accepted) return;
  RepintarTotales();
  enfocar(cmbFormaPago());
  MostrarRenglon(actual_, false, true);
}

// Hands actual_ over as a new line and then looks at whether the payment is complete. While
// Listo() is false the window stays open for another line. Once it is true, the change is settled
// and the cashier is asked; Yes accepts the window, and No calls LimpiarRenglones so that the
// entry starts again.
void frmFormaDePago::guardarRenglon() {
  if (!renglones_) return;
  MostrarRenglon(actual_, true, false);
  const auto& r = actual_;
  ValoresLineaFormaDePago v;
  v.idFormaDePago = r.idFormaDePago;
  v.RequiereBanco = r.RequiereBanco;
  v.RequiereTarjeta = r.RequiereTarjeta;
  v.RequiereInfo = r.RequiereInfo;
  v.RequiereNumero = r.RequiereNumero;
  v.Numero = r.Numero;
  v.Monto = r.MontoRenglon;
  v.RequierePunto = r.RequierePunto;
  // The destination is a bank account or a payment point, not both: the one that does not apply
  // goes empty, so a value left from the other kind of form is not stored.
  v.idPuntoVenta = r.RequiereBanco ? QString() : r.idPuntoVenta;
  v.idCBDestino = r.RequiereBanco ? r.idCBDestino : QString();
  v.MonedaExtranjera = r.MonedaExtranjera;
  v.MonedaExtranjeraTasaDeCambio = r.TasaDeCambio;
  // A foreign amount the cashier typed is stored as typed.
  if (r.TieneMoneda() && r.ExtranjeroTecleado) v.MontoMonedaExtranjera = r.MontoExtranjero;
  v.PermiteVuelto = r.PermiteVuelto;
  // A maximum counts only for a form that allows change; otherwise zero is sent.
  v.VueltoMaximo = r.PermiteVuelto ? r.VueltoMaximo : Monto();
  renglones_->Agregar(v);
  ActualizarLV();
  if (!renglones_->Listo()) return;
  RepintarTotales();
  // When the change is not settled the question is skipped and the window stays open with its
  // lines.
  if (!renglones_->IngresarVuelto()) return;
  // Painted again before the question, so the cashier answers on the lines as IngresarVuelto left
  // them.
  ActualizarLV();
  if (ServicioMensajes::MsgBox(T(kSeguroValidar), vb::YesNo | vb::Question, windowTitle()) == vb::Yes) {
    // Set before accept(): the caller reads SeCancelo() once the window returns, and a cancel flag
    // left up would discard the payment.
    seCancelo_ = false;
    accept();
    return;
  }
  renglones_->LimpiarRenglones();
  ActualizarLV();
  RepintarTotales();
}

// Gives a line number counted from 1. With no row selected it is the last line: three rows and no
// selection give 3. An empty table gives 0, on which Quitar beeps.
int frmFormaDePago::renglonSeleccionado() const {
  const auto filas = rp_->selectionModel() ? rp_->selectionModel()->selectedRows() : QModelIndexList{};
  if (!filas.isEmpty()) return filas.front().row() + 1;
  return rp_->rowCount();
}

QString frmFormaDePago::TextoPagoRegistrado() {
  return QStringLiteral("Este pago es un abono ya registrado en caja y no se puede quitar: forma parte del cobro de la "
                        "cuenta.");
}

void frmFormaDePago::Quitar() {
  if (soloLectura_ || !renglones_) return;
  const int n = renglonSeleccionado();
  if (n <= 0) {
    CamposFormulario::pitar();
    return;
  }
  // A payment already recorded stays: it is money the cash box holds for
  // the sale, and counts toward its charge.
  if (const LineaFormaDePago* l = renglones_->Linea(n); l && l->idMovimiento > 0) {
    ServicioMensajes::MsgBox(TextoPagoRegistrado(), vb::Exclamation, windowTitle());
    return;
  }
  // The screen is repainted only when a line really went; a refused removal leaves the table, the
  // totals and the focus alone.
  if (renglones_->EliminarItem(n, false)) {
    ActualizarLV();
    RepintarTotales();
    enfocar(cmbFormaPago());
  }
}

void frmFormaDePago::Cancelar() {
  seCancelo_ = true;
  // Called by its class name on purpose: reject() is overridden to call Cancelar, so a plain call
  // would go round without end.
  QDialog::reject();
}

// Escape arrives here through QDialog, so it raises the cancel flag just as the close button does.
void frmFormaDePago::reject() { Cancelar(); }

void frmFormaDePago::closeEvent(QCloseEvent* e) {
  // The close box cancels, whatever lines were entered: only the
  // confirmation accepts a payment.
  seCancelo_ = true;
  e->accept();
  QDialog::closeEvent(e);
  if (isVisible()) hide();
  // Set last, so that whatever the base handler did, exec() does not report an accepted window.
  setResult(QDialog::Rejected);
}

// ------------------------------------------------------------ events

void frmFormaDePago::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Laid out once, when first shown: the window is visible by now, so the
  // fields of the form proposed show and the focus can be put in them
  // before the window is activated (which gives the focus to that field).
  if (e->spontaneous() || abierta_) return;
  // From here on a later show, such as restoring a minimised window, keeps the line being typed.
  abierta_ = true;
  abrirEnFormaPropuesta();
}

// Returns true when the key has been dealt with and false to let the box handle it. Keys without
// text, such as the arrows, and control characters other than backspace (8) pass through; a minus
// is swallowed.
bool frmFormaDePago::teclaMoneda(QLineEdit* caja, QKeyEvent* e, bool& modificado) {
  const QString texto = e->text();
  if (texto.size() != 1) return false;
  const QChar c = texto.front();
  if (c == QLatin1Char('-')) return true;
  if (c.unicode() < 32 && c.unicode() != 8) return false;
  qint16 k = static_cast<qint16>(c.unicode());
  // `k` goes in and out: left at 0 the key is refused, changed it is the character to insert
  // instead, and unchanged the box types it normally. If '.' came back as ',', the comma would be
  // inserted here and the original key dropped.
  CamposFormulario::CampoMonedaKeyPress(AjustesCampos::regionales(), caja, k, &modificado);
  if (k == 0) return true;
  if (k != c.unicode()) {
    caja->insert(QString(QChar(k)));
    return true;
  }
  return false;
}

// Gathers the focus and key handling of the watched controls. Focus events are always passed on,
// so Qt completes them; a key returns true when it was used here, which keeps the control and the
// dialog from acting on it too.
bool frmFormaDePago::eventFilter(QObject* objeto, QEvent* evento) {
  QWidget* w = qobject_cast<QWidget*>(objeto);
  if (cmbFormaPago_ && objeto == cmbFormaPago_->lineEdit()) w = cmbFormaPago_;
  const auto tipo = evento->type();
  if (tipo == QEvent::FocusIn) {
    if (!Registrar(w)) return false;
    if (w == txtMonto_) {
      // The flag tracks the edits of this visit to the box, so it starts down at each entry.
      modificadoMonto_ = false;
      if (txtMonto_->isReadOnly()) {
        CamposFormulario::pitar();
        enfocar(cmbFormaPago());
      } else {
        agregarPredeterminado_ = true;
        // The box is written again from actual_, so a text that was not accepted is lost on coming
        // back. This is why ComandoAgregar does not pass through here when the add button is used.
        txtMonto_->setText(TextoMontoAlEntrar(actual_.MontoRenglon));
        // A mouse click places the cursor after the focus arrives and would undo the selection, so
        // selecting waits for the event loop. Typing then replaces the whole amount.
        QTimer::singleShot(0, txtMonto_, &QLineEdit::selectAll);
      }
    } else if (w == txtMontoExt_) {
      modificadoExt_ = false;
      if (txtMontoExt_->isReadOnly()) {
        CamposFormulario::pitar();
        enfocar(cmbFormaPago());
      } else {
        agregarPredeterminado_ = false;
        QTimer::singleShot(0, txtMontoExt_, &QLineEdit::selectAll);
      }
    } else if (w == txtNumero_) {
      agregarPredeterminado_ = !txtNumero_->isReadOnly();
      QTimer::singleShot(0, txtNumero_, &QLineEdit::selectAll);
    } else if (w == cmbFormaPago()) {
      entrarSelector();
    }
    return false;
  }
  if (tipo == QEvent::FocusOut) {
    if (w == cmbFormaPago()) {
      if (!soloLectura_) bAgregar_->show();
      salirSelector(static_cast<QFocusEvent*>(evento)->reason());
    } else if ((w == txtMonto_ || w == txtMontoExt_ || w == txtNumero_) && SalidaOK()) {
      if (w != txtNumero_) {
        CamposFormulario::CampoMonedaLostFocus(w);
        // Remembered on leaving, because pressing the add button takes the focus from the box
        // before ComandoAgregar runs and asks which amount was typed last.
        ultimaCajaMonto_ = w;
      }
      if (w != txtMontoExt_) agregarPredeterminado_ = false;
    }
    return false;
  }
  if (tipo != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (w == cmbFormaPago()) {
    if (enter) {
      AbrirFormaDePago();
      return true;
    }
    // In the keyboard selector Delete removes a payment line instead of erasing typed text.
    if (k->key() == Qt::Key_Delete && !tactil_) {
      Quitar();
      return true;
    }
    return false;
  }
  if (w == txtNumero_) {
    if (enter) {
      actual_.Numero = txtNumero_->text();
      // From this box both branches end in siguienteCampo, since ComandoAgregar stores a line only
      // from the amount box or the add button.
      if (agregarPredeterminado_)
        ComandoAgregar(txtNumero_);
      else
        siguienteCampo(txtNumero_);
      return true;
    }
    // Shift or Ctrl with the up or down arrow goes back to the selector; the plain arrows stay
    // with the box.
    if (!tactil_ && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) &&
        (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
      enfocar(cmbFormaPago());
      return true;
    }
    return false;
  }
  if (w == bAgregar_) {
    // Enter on the button adds, as a click does.
    if (enter) {
      ComandoAgregar(bAgregar_);
      return true;
    }
    return false;
  }
  if (w == cmbPunto()) {
    if (enter) {
      // The point is stored before moving on, because siguienteCampo works from actual_.
      copiarCampos();
      siguienteCampo(cmbPunto());
      return true;
    }
    return false;
  }
  if (w == txtMonto_) {
    if (enter) {
      ComandoAgregar(txtMonto_);
      return true;
    }
    return teclaMoneda(txtMonto_, k, modificadoMonto_);
  }
  if (w == txtMontoExt_) {
    if (enter) {
      // A refused amount keeps the cursor here. An accepted one moves to the local box, whose
      // focus handling shows the converted amount, so a second Enter adds the line.
      if (validarMontoExt()) {
        enfocar(txtMonto_);
      }
      return true;
    }
    return teclaMoneda(txtMontoExt_, k, modificadoExt_);
  }
  return false;
}
