/*
 * Edits one document line at a time in a strip of fields placed over entrada_, which holds the
 * current line and judges what is typed. Keys and focus changes of the fields go through one
 * eventFilter. An accepted item opens the other fields, Enter walks through them, and
 * AgregarRenglon stores the line, emits RenglonGuardado and empties the strip for the next. Three
 * flags tell typed text from text the panel painted, so that repainting is not taken as input. The
 * window's state (adding, selected row, import mode, discount permission) is asked through estado_
 * whenever it is needed.
 */
#include "PanelLineaMercancia.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolTip>

#include "FiltroBusqueda.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosFichas.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "backoffice/ui/CompletadorPrefijo.h"
#include "clsDB.h"
#include "mercancia/DepositosMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "patrones/ui/DesglosePatrones.h"
#include "ui/CamposFormulario.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"

namespace {

// Card numbers for abrirFicha. The items number also selects the item search, and its card is the
// only one asked to return a code.
constexpr int kFichaItems = 2;
constexpr int kFichaCodigosBarra = 4;
constexpr int kFichaPreciosVenta = 15;

// The button's caption tells the user whether the open line will be added or will replace the one
// being edited.
const QString kAgregar = QStringLiteral("A&gregar");
const QString kModificar = QStringLiteral("&Modificar");

bool esEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// A caption above its control.
QLabel* rotulo(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  return l;
}

}  // namespace

PanelLineaMercancia::PanelLineaMercancia(clsRenglonESInventario& coleccion, IFuenteRenglonMercancia& fuente,
                                         const IEstadoVentanaMercancia& estado, QWidget* padre)
    : QWidget(padre), coleccion_(coleccion), estado_(estado), entrada_(coleccion, fuente, estado) {
  // The widgets must exist before their state is set. That second call already asks
  // estado_.Agregar(), so the window must be able to answer while it is still building this panel.
  construir();
  EstablecerEstadoCampos(false, true);
}

PanelLineaMercancia::~PanelLineaMercancia() = default;

void PanelLineaMercancia::construir() {
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(1);

  cmbItem_ = new QComboBox(this);
  cmbItem_->setObjectName(QStringLiteral("cmbItem"));
  cmbItem_->setEditable(true);
  // Without this, Enter on an editable list would add the typed code to its entries.
  cmbItem_->setInsertPolicy(QComboBox::NoInsert);
  cmbItem_->setMinimumWidth(140);
  txtDescripcion_ = new QLabel(this);
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  txtDescripcion_->setFrameShape(QFrame::StyledPanel);
  txtDescripcion_->setMinimumWidth(220);
  txtCantidad_ = new QLineEdit(this);
  txtCantidad_->setObjectName(QStringLiteral("txtCantidad"));
  txtCantidad_->setAlignment(Qt::AlignRight);
  txtCantidad_->setMaximumWidth(80);
  cmbUnidad_ = new QComboBox(this);
  cmbUnidad_->setObjectName(QStringLiteral("cmbUnidad"));
  cmbUnidad_->setMinimumWidth(70);
  txtCU_ = new QLineEdit(this);
  txtCU_->setObjectName(QStringLiteral("txtCU"));
  txtCU_->setAlignment(Qt::AlignRight);
  txtCU_->setMaximumWidth(110);
  cmbDeposito_ = new QComboBox(this);
  cmbDeposito_->setObjectName(QStringLiteral("cmbDeposito"));
  cmbDeposito_->setMinimumWidth(100);
  txtDescuento_ = new QLineEdit(this);
  txtDescuento_->setObjectName(QStringLiteral("txtDescuento"));
  txtDescuento_->setAlignment(Qt::AlignRight);
  txtDescuento_->setMaximumWidth(100);
  bAgregar_ = new QPushButton(kAgregar, this);
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  bElim_ = new QPushButton(QStringLiteral("&Quitar"), this);
  bElim_->setObjectName(QStringLiteral("bElim"));
  bArticulo_ = new QPushButton(QStringLiteral("Ar&tículo..."), this);
  bArticulo_->setObjectName(QStringLiteral("bArticulo"));
  CamposFormulario::FormatoCampoMoneda(txtCU_, static_cast<qint16>(entrada_.DecimalesCampo()));
  CamposFormulario::FormatoCampoMoneda(txtDescuento_, static_cast<qint16>(entrada_.DecimalesCampo()));

  lblCU_ = rotulo(QStringLiteral("COSTO UNIT."), this);
  g->addWidget(rotulo(QStringLiteral("ARTICULO"), this), 0, 0);
  g->addWidget(rotulo(QString(), this), 0, 1);
  g->addWidget(rotulo(QStringLiteral("CANT"), this), 0, 2);
  g->addWidget(rotulo(QStringLiteral("UNIDAD"), this), 0, 3);
  g->addWidget(lblCU_, 0, 4);
  g->addWidget(rotulo(QStringLiteral("DEPOSITO"), this), 0, 5);
  g->addWidget(rotulo(QStringLiteral("DESCUENTO"), this), 0, 6);
  g->addWidget(cmbItem_, 1, 0);
  g->addWidget(txtDescripcion_, 1, 1);
  g->addWidget(txtCantidad_, 1, 2);
  g->addWidget(cmbUnidad_, 1, 3);
  g->addWidget(txtCU_, 1, 4);
  g->addWidget(cmbDeposito_, 1, 5);
  g->addWidget(txtDescuento_, 1, 6);
  g->addWidget(bAgregar_, 1, 7);
  g->addWidget(bElim_, 1, 8);
  g->addWidget(bArticulo_, 1, 9);
  g->setColumnStretch(1, 1);

  // The chain follows the path of Enter and ends at the add button, so Tab and Enter visit the
  // fields in the same order.
  setTabOrder(cmbItem_, txtCantidad_);
  setTabOrder(txtCantidad_, cmbUnidad_);
  setTabOrder(cmbUnidad_, txtCU_);
  setTabOrder(txtCU_, cmbDeposito_);
  setTabOrder(cmbDeposito_, txtDescuento_);
  setTabOrder(txtDescuento_, bAgregar_);

  for (QWidget* w : {static_cast<QWidget*>(cmbItem_), static_cast<QWidget*>(txtCantidad_),
                     static_cast<QWidget*>(cmbUnidad_), static_cast<QWidget*>(txtCU_),
                     static_cast<QWidget*>(cmbDeposito_), static_cast<QWidget*>(txtDescuento_),
                     static_cast<QWidget*>(bAgregar_)})
    w->installEventFilter(this);
  // The edit inside the list is a separate widget that gets focus and key events of its own, so it
  // needs the filter too.
  if (cmbItem_->lineEdit()) cmbItem_->lineEdit()->installEventFilter(this);

  // textEdited fires for the user's typing and not for setText, which lets the panel repaint these
  // boxes without marking them as changed.
  connect(txtCantidad_, &QLineEdit::textEdited, this, [this] { cantidadModificada_ = true; });
  connect(txtCU_, &QLineEdit::textEdited, this, [this] { costoModificado_ = true; });
  connect(txtDescuento_, &QLineEdit::textEdited, this, [this] { descuentoModificado_ = true; });
  connect(bAgregar_, &QPushButton::clicked, this, [this] { AgregarRenglon(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { QuitarRenglon(); });
  connect(bArticulo_, &QPushButton::clicked, this, [this] { AbrirArticulo(); });
  connect(cmbUnidad_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    // A change that is refused leaves the amounts as shown. An accepted one repaints the cost from
    // the line and shows the discount as zero.
    if (!entrada_.CambiarUnidad(cmbUnidad_->itemText(i))) return;
    mostrarMonto(txtCU_, entrada_.LineaActual().CostoUnitario);
    mostrarMonto(txtDescuento_, Monto());
  });
  connect(cmbDeposito_, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { entrada_.EstablecerDeposito(cmbDeposito_->itemText(i)); });
}

void PanelLineaMercancia::PrepararCompletador(clsDB& db) {
  // A second call does nothing: the completer stays tied to the first database it was given.
  if (completador_) return;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // Only the items a goods line may take; nothing is read until a key.
  completador_ = new CompletadorPrefijo(
      std::make_shared<ConsultaPrefijoCodigos>(
          ConsultaPrefijoCodigos(db, QStringLiteral("Items"), QStringLiteral("idItem"),
                                 QStringLiteral("TipoItem = 0 AND Inventariar = ") + s.sTrue() +
                                     QStringLiteral(" AND RequiereSerialesCompuesto = ") + s.sFalse() +
                                     QStringLiteral(" AND Oculto = ") + s.sFalse())
              .ConNombre(QStringLiteral("Descripcion"))),
      cmbItem_);
  // The code chosen in the list is the item taken: one Enter (or a click)
  // on the list accepts it, as Enter on the box does.
  connect(completador_, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& codigo) {
    if (codigo.isEmpty()) return;
    cmbItem_->setEditText(codigo);
    teclaItem(Qt::Key_Return, codigo);
  });
  // Enter on the open list with nothing chosen in it takes what was typed.
  completador_->popup()->installEventFilter(this);
}

void PanelLineaMercancia::PrepararDesglosePatron(clsDB& db) {
  // The function keeps a reference to the database, which must therefore outlive this panel.
  // window() is asked at each use, so the dialog gets the window that holds the strip at that
  // moment.
  entrada_.EstablecerDesglosePatron([&db, this](LineaMovimientoInventario& l) {
    bool negativos = false;
    return DesglosePatrones::DesglosarPatron(db, l.Patron, l.idItem, true, negativos, window());
  });
}

// The result speaks only for the warehouses; the completer and the pattern function stay in place
// even when it is false.
bool PanelLineaMercancia::PrepararBaseDatos(clsDB& db, const QString& usuario) {
  PrepararCompletador(db);
  PrepararDesglosePatron(db);
  return LlenarDepositos(db, usuario);
}

void PanelLineaMercancia::LlenarDepositos(const QStringList& codigos, const QString& seleccion) {
  cmbDeposito_->clear();
  cmbDeposito_->addItems(codigos);
  const int i = cmbDeposito_->findText(seleccion, Qt::MatchFixedString);
  // The wanted code is looked up without regard to case. If it is missing the first warehouse is
  // taken, and an empty list selects nothing (-1). For example, A1 and B2 with "b2" wanted gives
  // index 1, and with "C3" index 0.
  cmbDeposito_->setCurrentIndex(i >= 0 ? i : (codigos.isEmpty() ? -1 : 0));
  // Selecting by code does not emit activated, so the entry object is told here.
  entrada_.EstablecerDeposito(cmbDeposito_->currentText());
}

bool PanelLineaMercancia::LlenarDepositos(clsDB& db, const QString& usuario) {
  DepositosMercancia d(db, usuario, estado_.Inventario(), estado_.EsFormularioEntrada());
  // A failed read leaves the list and its selection as they were.
  if (!d.Llenar()) return false;
  LlenarDepositos(d.Codigos(), d.Seleccion());
  DelegadoCodigoNombre::Nombrar(cmbDeposito_, NombresCodigos(db).Depositos(estado_.Inventario()));
  return true;
}

void PanelLineaMercancia::ActualizarModoImportacion() {
  lblCU_->setText(estado_.ModoImportacion() ? QStringLiteral("VALOR FOB") : QStringLiteral("COSTO UNIT."));
  // The quantity box's enabled state stands for "a line is open". Passing it back keeps that state
  // while the discount field follows the new mode and the values are painted again.
  EstablecerEstadoCampos(txtCantidad_->isEnabled(), false);
}

void PanelLineaMercancia::pitar() { CamposFormulario::pitar(); }

void PanelLineaMercancia::mostrarMonto(QLineEdit* caja, const Monto& valor) {
  CamposFormulario::Valor_CampoMoneda(caja, valor);
}

void PanelLineaMercancia::llenarUnidades() {
  // The mark around the refill tells the entry object that the list is changing by itself and not
  // by the user. It must be lowered again on the way out.
  entrada_.EstablecerLlenandoUnidades(true);
  cmbUnidad_->clear();
  cmbUnidad_->addItems(entrada_.Unidades());
  const int i = cmbUnidad_->findText(entrada_.LineaActual().idUnidad, Qt::MatchFixedString);
  // If the line's unit is not among those offered, the first one is shown; with no units, nothing
  // is selected.
  cmbUnidad_->setCurrentIndex(i >= 0 ? i : (cmbUnidad_->count() ? 0 : -1));
  entrada_.EstablecerLlenandoUnidades(false);
}

// Sets which fields can be used and then either empties them or paints them from the current line.
// Emptying touches the widgets only: the line in entrada_ is let go by the callers, through its
// own methods.
void PanelLineaMercancia::EstablecerEstadoCampos(bool editable, bool vaciar) {
  const LineaMovimientoInventario& l = entrada_.LineaActual();
  // A discount needs an open line, the user's permission and national mode. Lacking permission or
  // in import mode, the box of an open line stays enabled but read-only, so its value is readable,
  // and without a focus policy Tab passes over it.
  const bool descuento = editable && estado_.PermisoDescuento() && !estado_.ModoImportacion();
  txtCantidad_->setEnabled(editable);
  txtCU_->setEnabled(editable);
  txtDescuento_->setEnabled(editable);
  txtDescuento_->setReadOnly(!descuento);
  txtDescuento_->setFocusPolicy(descuento ? Qt::StrongFocus : Qt::NoFocus);
  cmbUnidad_->setEnabled(editable);
  bAgregar_->setEnabled(editable);
  // The warehouse depends on the window adding and not on an open line, so it can be chosen before
  // the item. It is also not cleared below, and carries over to the next line.
  cmbDeposito_->setEnabled(estado_.Agregar());
  if (vaciar) {
    txtDescripcion_->clear();
    txtCantidad_->clear();
    txtCU_->clear();
    txtDescuento_->clear();
    entrada_.EstablecerLlenandoUnidades(true);
    cmbUnidad_->clear();
    entrada_.EstablecerLlenandoUnidades(false);
    return;
  }
  txtDescripcion_->setText(l.Descripcion);
  txtCantidad_->setText(l.Cant.aTextoLocal());
  mostrarMonto(txtCU_, l.CostoUnitario);
  mostrarMonto(txtDescuento_, l.DescuentoUnitario);
  const int d = cmbDeposito_->findText(l.idDeposito, Qt::MatchFixedString);
  // A warehouse missing from the list leaves the present choice on screen.
  if (d >= 0) cmbDeposito_->setCurrentIndex(d);
}

// ------------------------------------------------------------------- keys

bool PanelLineaMercancia::eventFilter(QObject* objeto, QEvent* evento) {
  // When an entry of the list is highlighted, Enter is left to the completer, whose activated
  // signal loads the item. Taking it here as well would load it twice.
  if (completador_ && objeto == completador_->popup()) {
    if (evento->type() == QEvent::KeyPress && esEnter(static_cast<QKeyEvent*>(evento)) &&
        !completador_->popup()->currentIndex().isValid()) {
      completador_->popup()->hide();
      return teclaItem(Qt::Key_Return, cmbItem_->currentText());
    }
    return false;
  }
  QWidget* campo = qobject_cast<QWidget*>(objeto);
  // Focus on the inner edit counts as focus on the item list, so both run the same steps.
  if (cmbItem_->lineEdit() && objeto == cmbItem_->lineEdit()) campo = cmbItem_;
  if (evento->type() == QEvent::FocusIn) {
    // The focus coming back with the window (another window, a list or a
    // message closed over it) is no new entry: what was typed stays.
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return false;
    if (campo == cmbItem_) alEntrarItem();
    else if (campo) alEntrarCampo(campo);
    return false;
  }
  if (evento->type() == QEvent::FocusOut) {
    // Leaving a field for another one takes what was typed in it, as
    // Enter would: coming back shows the line's value, and that must be
    // the typed one.
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) alSalirCampo(campo);
    return false;
  }
  if (evento->type() != QEvent::KeyPress || !campo) return QWidget::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  // A key typed on the item box reaches the box first, and the box hands it
  // to its edit directly, past any filter there: the box's own keys are
  // taken here, once. The box keeps the arrows and Alt (its list); a key
  // sent to the edit itself is taken on the edit.
  if (campo == cmbItem_ && objeto == cmbItem_ &&
      (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_PageUp ||
       k->key() == Qt::Key_PageDown || (k->modifiers() & Qt::AltModifier)))
    return false;
  const QString t = k->text();

  // teclaItem returns false for ordinary characters, which then go on to the box and are typed.
  if (campo == cmbItem_) return teclaItem(k->key(), cmbItem_->currentText());

  const bool arribaAbajo = k->key() == Qt::Key_Up || k->key() == Qt::Key_Down;
  const bool unModificador = k->modifiers() == Qt::ShiftModifier || k->modifiers() == Qt::ControlModifier;
  // Shift or Ctrl alone with an up or down arrow goes back to the item. The box must be enabled
  // first, because entering another field of an open line disables it and a disabled widget takes
  // no focus. Arriving there lets go of the loaded item.
  if ((campo == txtCU_ || campo == txtDescuento_) && arribaAbajo && unModificador) {
    cmbItem_->setEnabled(true);
    cmbItem_->setFocus();
    return true;
  }
  if (esEnter(k)) return enterEn(campo);

  if (campo == txtCantidad_) {
    // Whole quantities take digits alone.
    if (!entrada_.PermiteDecimales() && !t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit()) {
      pitar();
      return true;
    }
    return false;
  }
  // The amount boxes take digits, the locale's separators and a sign.
  if ((campo == txtCU_ || campo == txtDescuento_) && !t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit() &&
      t != QStringLiteral("+") && t != QStringLiteral("%") && t != QStringLiteral("*") && t != QStringLiteral("-") &&
      t != QLocale().decimalPoint() && t != QLocale().groupSeparator()) {
    pitar();
    return true;
  }
  if (campo == txtCU_ && t == QStringLiteral("+")) {
    // The entry object counts its beeps instead of sounding them. Comparing the count before and
    // after tells whether to sound one, and a refusal without a beep stays silent.
    const qint32 antes = entrada_.Pitidos();
    if (!entrada_.CostoConImpuesto(txtCU_->text(), costoModificado_)) {
      if (entrada_.Pitidos() != antes) pitar();
      return true;
    }
    // The flag is lowered and the box repainted before the Enter step, which would otherwise take
    // the converted cost for a newly typed one.
    costoModificado_ = false;
    mostrarMonto(txtCU_, entrada_.LineaActual().CostoUnitario);
    txtCU_->selectAll();
    if (bAgregar_->isEnabled()) enterEn(txtCU_);
    return true;
  }
  if (campo == txtDescuento_ && (t == QStringLiteral("%") || t == QStringLiteral("+") || t == QStringLiteral("*"))) {
    // In a box closed to discounts the sign is swallowed and nothing is worked out.
    if (txtDescuento_->isReadOnly()) return true;
    const qint32 antes = entrada_.Pitidos();
    // A cost or quantity typed and not yet taken counts first.
    if (costoModificado_) validarCosto();
    if (cantidadModificada_) validarCantidad();
    // The asterisk asks for the other way of calculating, while % and + mean the same. The sign is
    // consumed, so it does not enter the box.
    const auto r = entrada_.CalcularDescuentoRenglon(txtDescuento_->text(), t == QStringLiteral("*"));
    if (entrada_.Pitidos() != antes) pitar();
    // Text that is not a number stays in the box for correction and the line is not added.
    if (r == EntradaRenglonMercancia::Descuento::NoNumero) return true;
    descuentoModificado_ = false;
    if (entrada_.LineaActual().DescuentoUnitario.esCero())
      txtDescuento_->setText(QStringLiteral("0"));
    else
      mostrarMonto(txtDescuento_, entrada_.LineaActual().DescuentoUnitario);
    txtDescuento_->selectAll();
    // A calculated discount finishes the line, so it is added without a further Enter.
    if (bAgregar_->isEnabled()) AgregarRenglon();
    return true;
  }
  return false;
}

bool PanelLineaMercancia::teclaItem(int tecla, const QString& texto) {
  // Leaving the field with Tab validates the item as Enter does; a refused
  // one keeps the focus.
  if (tecla == Qt::Key_Tab && !texto.trimmed().isEmpty() && estado_.Agregar())
    return teclaItem(Qt::Key_Return, texto);
  // Enter on the item has three outcomes: a beep when the window is not adding, loading the typed
  // code, or, with the box empty, opening the selected row for editing.
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    if (!estado_.Agregar()) {
      pitar();
      return true;
    }
    if (!texto.trimmed().isEmpty()) {
      // The destructor lowers the flag on whichever return is taken below, including when the
      // search under the space key raised it and then came through here.
      struct Registro {
        bool& v;
        ~Registro() { v = false; }
      } registro{dejarRegistro_};
      dejarRegistro_ = true;
      const qint32 antes = entrada_.Pitidos();
      const bool cancelado = entrada_.CargarItemTecleado(texto);
      if (entrada_.Pitidos() != antes) pitar();
      // The entry object may settle on a code other than the text typed; the box then shows that
      // one.
      if (!entrada_.CodigoMostrado().isEmpty()) cmbItem_->setEditText(entrada_.CodigoMostrado());
      // A cancelled or unknown item keeps the focus in the box, with the other fields as they
      // were.
      if (cancelado || !entrada_.RenglonCargado()) return true;
      llenarUnidades();
      EstablecerEstadoCampos(true, false);
      bAgregar_->setText(kAgregar);
      // Focus comes last: the quantity box must be enabled to take it, and its arrival disables
      // the item box so that the accepted code stays put.
      txtCantidad_->setFocus();
      return true;
    }
    if (estado_.RenglonSeleccionado() > 0) EditarRenglonSeleccionado();
    return true;
  }
  // Space opens the item search with the present text as its start, so a space is never typed into
  // the code. The filters keep to inventoried items of type 0, as the completer's do.
  if (tecla == Qt::Key_Space) {
    if (!estado_.Agregar()) return true;
    dejarRegistro_ = true;
    auto busqueda = RegistroServicios::obtener<ServiciosBusquedaFichas>();
    FiltrosBusqueda filtros{{QStringLiteral("I.TipoItem"), FiltroBusqueda::Operador::Igual, 0},
                            {QStringLiteral("I.Inventariar"), FiltroBusqueda::Operador::Igual, true}};
    ServiciosBusquedaFichas::PeticionBusqueda p;
    p.sql = busqueda->CadenaBusquedaFicha(kFichaItems, QString(), true, cmbItem_->currentText(), {}, {}, {},
                                          QVariant::fromValue(filtros));
    p.origen = this;
    QString elegido;
    if (!p.sql.isEmpty() && busqueda->MostrarVentanaBusqueda(p, elegido, nullptr) && !elegido.isEmpty()) {
      cmbItem_->setEditText(elegido);
      // A code found by searching takes the same path as a typed one, so it passes the same
      // checks.
      return teclaItem(Qt::Key_Return, elegido);
    }
    dejarRegistro_ = false;
    return true;
  }
  // Delete removes the selected row only when the box is empty; with text in it, the key edits the
  // text.
  if (tecla == Qt::Key_Delete && texto.isEmpty()) {
    QuitarRenglon();
    return true;
  }
  return false;
}

void PanelLineaMercancia::alEntrarItem() {
  entrada_.SoltarItem();
  // Editing stays marked until another item is accepted: only the
  // strip's fields are emptied.
  bAgregar_->setText(kAgregar);
  EstablecerEstadoCampos(false, true);
}

void PanelLineaMercancia::alEntrarCampo(QWidget* campo) {
  // With a line loaded the item stays as accepted; a focus that only
  // passes by (a field disabled under it) leaves the item field alone.
  const bool enLinea = entrada_.RenglonCargado() || entrada_.EditandoRenglon();
  if (enLinea && (campo == txtCantidad_ || campo == txtCU_ || campo == cmbDeposito_ || campo == txtDescuento_))
    cmbItem_->setEnabled(false);
  if (campo == txtCantidad_) {
    // The flag restarts at each entry, so on leaving only what was typed during this stay is
    // validated.
    cantidadModificada_ = false;
    txtCantidad_->selectAll();
    mostrarAyuda(txtCantidad_, QStringLiteral("Tipee la cantidad a procesar"));
  } else if (campo == txtCU_) {
    costoModificado_ = false;
    // On entry the cost is shown as plain local text, while elsewhere it is painted as a formatted
    // amount. validarCosto has to know both shapes.
    txtCU_->setText(entrada_.LineaActual().CostoUnitario.aTextoLocal());
    txtCU_->selectAll();
    mostrarAyuda(txtCU_, QStringLiteral("Introduzca el costo del artículo sin impuesto y pulse ENTER"));
  } else if (campo == txtDescuento_) {
    descuentoModificado_ = false;
    txtDescuento_->setText(entrada_.LineaActual().DescuentoUnitario.aTextoLocal());
    txtDescuento_->selectAll();
    if (!txtDescuento_->isReadOnly())
      mostrarAyuda(txtDescuento_, QStringLiteral("Introduzca el monto de descuento para este renglon y pulse "
                                                 "ENTER\no introduzca el porcentaje de descuento y pulse +"));
  }
}

void PanelLineaMercancia::alSalirCampo(QWidget* campo) {
  // Disabling a focused field also takes its focus away. That is not the user leaving it, so its
  // text is not validated.
  if (!campo || !campo->isEnabled()) return;
  if (!entrada_.RenglonCargado() && !entrada_.EditandoRenglon()) return;
  // Only what was typed since the field took the focus; a refused text
  // stays for the user to mend and is checked again when the line is
  // added.
  if (campo == txtCantidad_ && cantidadModificada_ && !txtCantidad_->isReadOnly()) validarCantidad();
  else if (campo == txtCU_ && costoModificado_ && !txtCU_->isReadOnly()) validarCosto();
  else if (campo == txtDescuento_ && descuentoModificado_ && !txtDescuento_->isReadOnly()) validarDescuento();
}

void PanelLineaMercancia::mostrarAyuda(QWidget* campo, const QString& texto) {
  if (!campo->isEnabled()) return;
  const QString titulo = (entrada_.EditandoRenglon() ? QStringLiteral("Editar renglón: ")
                                                     : QStringLiteral("Nuevo renglón: ")) +
                         entrada_.LineaActual().idItem;
  // The same text is kept as the field's tooltip and shown at once just below it, without waiting
  // for the pointer.
  campo->setToolTip(titulo + QLatin1Char('\n') + texto);
  QToolTip::showText(campo->mapToGlobal(QPoint(0, campo->height())), campo->toolTip(), campo);
}

bool PanelLineaMercancia::validarCantidad() {
  QString t = txtCantidad_->text();
  const qint32 antes = entrada_.Pitidos();
  const bool ok = entrada_.ValidarCantidad(t, cantidadModificada_);
  if (entrada_.Pitidos() != antes) pitar();
  // Validation may rewrite the text. The box is touched only if it really differs, which spares
  // the cursor and selection.
  if (t != txtCantidad_->text()) txtCantidad_->setText(t);
  // A refused quantity keeps its flag, so it is checked again on leaving the field or adding the
  // line.
  if (ok) cantidadModificada_ = false;
  return ok;
}

bool PanelLineaMercancia::validarCosto() {
  // A box no longer showing the line's cost was typed on, even when its
  // edit went unnoticed.
  QLineEdit muestra;
  mostrarMonto(&muestra, entrada_.LineaActual().CostoUnitario);
  if (!txtCU_->text().trimmed().isEmpty() && txtCU_->text().trimmed() != muestra.text().trimmed() &&
      txtCU_->text().trimmed() != entrada_.LineaActual().CostoUnitario.aTextoLocal())
    costoModificado_ = true;
  const bool ok = entrada_.ValidarCosto(txtCU_->text(), costoModificado_);
  if (ok) costoModificado_ = false;
  else pitar();
  return ok;
}

bool PanelLineaMercancia::validarDescuento() {
  const bool ok = entrada_.ValidarDescuento(txtDescuento_->text(), descuentoModificado_);
  if (ok) descuentoModificado_ = false;
  else pitar();
  return ok;
}

// Moves Enter from field to field, skipping lists that offer no choice. With one unit, one
// warehouse and no discount permission, Enter on the quantity goes to the cost and Enter on the
// cost adds the line. A refused value also returns true, so the key is consumed and the focus
// stays.
bool PanelLineaMercancia::enterEn(QWidget* campo) {
  const bool descuento = estado_.PermisoDescuento();
  if (campo == txtCantidad_) {
    if (!validarCantidad()) return true;
    if (cmbUnidad_->count() >= 2) cmbUnidad_->setFocus();
    else txtCU_->setFocus();
  } else if (campo == cmbUnidad_) {
    txtCU_->setFocus();
  } else if (campo == txtCU_) {
    if (!validarCosto()) return true;
    mostrarMonto(txtCU_, entrada_.LineaActual().CostoUnitario);
    if (cmbDeposito_->count() >= 2) cmbDeposito_->setFocus();
    else if (descuento && !estado_.ModoImportacion()) txtDescuento_->setFocus();
    else AgregarRenglon();
  } else if (campo == cmbDeposito_) {
    // The warehouse on display is taken even if the user never opened the list.
    entrada_.EstablecerDeposito(cmbDeposito_->currentText());
    if (descuento && !estado_.ModoImportacion()) txtDescuento_->setFocus();
    else AgregarRenglon();
  } else if (campo == txtDescuento_) {
    if (!validarDescuento()) return true;
    if (bAgregar_->isEnabled()) AgregarRenglon();
  } else if (campo == bAgregar_) {
    AgregarRenglon();
  } else {
    return false;
  }
  return true;
}

// Takes in what the fields show when the line is added without an Enter in each of them, as with a
// click on the button.
void PanelLineaMercancia::tomarCamposPendientes() {
  entrada_.EstablecerDeposito(cmbDeposito_->currentText());
  validarCantidad();
  validarCosto();
  validarDescuento();
}

// --------------------------------------------------------------- commands

void PanelLineaMercancia::AgregarRenglon() {
  // The click, Enter and the discount signs all arrive here, so the conditions are tested here and
  // not by each caller.
  if (!bAgregar_->isEnabled() || !estado_.Agregar()) return;
  if (!entrada_.RenglonCargado() && !entrada_.EditandoRenglon()) return;
  tomarCamposPendientes();
  const EntradaRenglonMercancia::Agregado a = entrada_.AgregarRenglonActual();
  if (!a.Guardado) {
    // Nothing stored (the pattern's cells not given): the fields stay.
    EstablecerEstadoCampos(true, false);
    return;
  }
  // The window hears of the stored row before the strip moves on, because PrepararNuevoRenglon
  // replaces the current line and then announces the totals.
  emit RenglonGuardado(a.Indice, a.RepintarTodo);
  PrepararNuevoRenglon();
}

void PanelLineaMercancia::PrepararNuevoRenglon() {
  // The entry object starts its new line first, so that listeners to TotalesCambiados and the
  // focus step below no longer find the old one.
  entrada_.PrepararNuevoRenglon();
  emit TotalesCambiados();
  cmbItem_->setEnabled(true);
  cmbItem_->setEditText(QString());
  cmbItem_->setFocus();
  bAgregar_->setText(kAgregar);
  EstablecerEstadoCampos(false, true);
}

void PanelLineaMercancia::EditarRenglonSeleccionado() {
  const qint32 i = estado_.RenglonSeleccionado();
  // Rows count from 1; 0 or less means that nothing is selected.
  if (i <= 0) return;
  if (!estado_.Agregar()) {
    // Outside adding, the row goes to the entry object alone and the strip's fields are not opened
    // or repainted.
    entrada_.CargarRenglonEnCampos(i, true);
    return;
  }
  if (!entrada_.CargarRenglonEnCampos(i, false)) return;
  cmbItem_->setEditText(entrada_.LineaActual().idItem);
  llenarUnidades();
  EstablecerEstadoCampos(true, false);
  bAgregar_->setText(kModificar);
  // The focus goes straight to the quantity. Passing through the item box would let go of the line
  // and put the add caption back.
  txtCantidad_->setFocus();
}

void PanelLineaMercancia::QuitarRenglon() {
  const qint32 antes = entrada_.Pitidos();
  // When the window is not adding, 0 is passed on as the row, and the only effect left in this
  // panel is the beep.
  const qint32 i = estado_.Agregar() ? estado_.RenglonSeleccionado() : 0;
  if (estado_.Agregar() && i > 0) cmbItem_->setEditText(QString());
  const bool quitado = entrada_.EliminarRenglon(i);
  if (entrada_.Pitidos() != antes) pitar();
  if (!estado_.Agregar()) return;
  if (quitado) {
    bAgregar_->setText(kAgregar);
    EstablecerEstadoCampos(false, true);
    // The row's removal is announced before the totals, so the window can drop it from its list
    // first.
    emit RenglonQuitado();
    emit TotalesCambiados();
  }
  cmbItem_->setEnabled(true);
  // The focus returns to the item even if nothing was removed, ready for the next entry.
  cmbItem_->setFocus();
}

bool PanelLineaMercancia::AbandonarRenglon() {
  // False means that no line was open, and nothing has been touched. When a line is given up, the
  // code stays in the item box.
  if (!estado_.Agregar() || (!entrada_.RenglonCargado() && !entrada_.EditandoRenglon())) return false;
  entrada_.Abandonar();
  bAgregar_->setText(kAgregar);
  EstablecerEstadoCampos(false, true);
  cmbItem_->setEnabled(true);
  cmbItem_->setFocus();
  return true;
}

void PanelLineaMercancia::abrirFicha(int ficha, const QString& codigo, const QVariant& cantidad) {
  PeticionFicha p;
  p.numero = ficha;
  p.clave = codigo;
  p.extra1 = cantidad;
  p.padre = window();
  QString devuelta;
  // Only the item card receives a place to return a code; for the others the pointer is null.
  RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p, ficha == kFichaItems ? &devuelta : nullptr);
  if (ficha == kFichaItems && estado_.Agregar() && !devuelta.isEmpty()) {
    cmbItem_->setEditText(devuelta);
    // A returned code is put in the box and selected but not loaded: the user accepts it with
    // Enter or types over it.
    if (cmbItem_->lineEdit()) cmbItem_->lineEdit()->selectAll();
  }
}

void PanelLineaMercancia::AbrirArticulo() {
  QString codigo;
  const qint32 sel = estado_.RenglonSeleccionado();
  const QString codigoSeleccionado =
      sel > 0 && sel <= coleccion_.Renglones() ? coleccion_.Linea(sel).idItem : QString();
  if (estado_.Agregar()) {
    // Opening the card gives up the line in progress. The code box keeps its text, which is why it
    // can still be read below.
    if (entrada_.EditandoRenglon() || entrada_.RenglonCargado()) alEntrarItem();
    cmbItem_->setEnabled(true);
    cmbItem_->setFocus();
    codigo = cmbItem_->currentText().trimmed();
    // A code in the box wins over the selected row, which serves only when the box is empty.
    if (codigo.isEmpty()) codigo = codigoSeleccionado;
  } else {
    codigo = codigoSeleccionado;
  }
  abrirFicha(kFichaItems, codigo, {});
  if (estado_.Agregar()) cmbItem_->setFocus();
}

// The numbers are those of MenuRenglonesMercancia::Entrada, so a change in that enum must be
// repeated here.
void PanelLineaMercancia::AccionMenu(int entrada) {
  const qint32 sel = estado_.RenglonSeleccionado();
  const bool haySel = sel > 0 && sel <= coleccion_.Renglones();
  switch (entrada) {
    case 0:
      if (estado_.Agregar()) EditarRenglonSeleccionado();
      break;
    case 1:
      QuitarRenglon();
      break;
    case 2:
      // The menu entry obeys the same switch as the button, whatever state the menu shows.
      if (bArticulo_->isEnabled()) AbrirArticulo();
      break;
    case 3:
    case 4: {
      if (estado_.Agregar()) cmbItem_->setFocus();
      else bArticulo_->setFocus();
      if (!haySel) break;
      const LineaMovimientoInventario& l = coleccion_.Linea(sel);
      // The barcode card also receives the row's quantity; the sale prices card needs just the
      // code.
      if (entrada == 3)
        abrirFicha(kFichaCodigosBarra, l.idItem, coleccion_.Cantidad(sel));
      else
        abrirFicha(kFichaPreciosVenta, l.idItem, {});
      break;
    }
    default:
      break;
  }
}
