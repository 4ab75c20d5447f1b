/*
 * Lets the user enter the serials that each line of a document needs, with modelo_ holding the
 * lines and deciding what is accepted. A serial typed in the combo box goes through validarEntrada
 * to the model, which calls back through the Vista functions to redraw a line, move to the next
 * one or ask for alternates and detail data. The owner fills the model, calls PrepararForm and
 * then Mostrar, which blocks until the window closes. Line numbers start at 1, rows at 0.
 * ofrecido_ is the line whose stock the combo box lists, 0 for none, and decides when the stock is
 * read again.
 */
#include "seriales/ui/frmSerialesRenglones.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ServicioVecino.h"
#include "seriales/IFormularioDatosSerial.h"
#include "ui/CamposFormulario.h"
#include "comunes/ConsultasDocumento.h"
#include "diseno/ui/MemoriaVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "seriales/SerialesGuardados.h"
#include "seriales/ui/frmRangoSeriales.h"
#include "seriales/ui/frmSerialesAlternos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Column widths of the lists when no layout was saved (pixels, from the
// twips of the first layout at 15 twips a pixel).
const QList<int> kAnchosItems = {125, 345, 53};
const QList<int> kAnchosSeriales = {172, 135};

// The key of a row, kept in Qt::UserRole: "_12" for number 12. filaSeleccionada drops the first
// character to get the number back, so both must change together.
QString clave(qint32 i) { return QStringLiteral("_") + QString::number(i); }

}  // namespace

frmSerialesRenglones::frmSerialesRenglones(ModeloSerialesRenglones::Entorno entorno, QWidget* padre)
    : QDialog(padre), modelo_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmSerialesRenglones"));
  setWindowTitle(ModeloSerialesRenglones::TituloVentana());
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this);
  construir();
  conectar();
  // The callbacks use the controls, so they are handed to the model after construir has created
  // them.
  ModeloSerialesRenglones::Vista v;
  v.mostrarRenglon = [this](qint32 i) { mostrarRenglon(i); };
  v.actualizarMarca = [this](qint32 i) { actualizarMarca(i); };
  v.renglonLleno = [this] { renglonLleno(); };
  // Stopping the repaint does more than avoid flicker: mostrarRenglon reads no stock while updates
  // are off, so a long run of serials does not query after each one.
  v.bloquear = [this](bool b) { setUpdatesEnabled(!b); };
  // The window can repaint during a long operation, but keys and clicks wait, so the user cannot
  // change the lines halfway.
  v.procesarEventos = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  v.pitido = [] { CamposFormulario::pitar(); };
  v.pedirMascara = [this](const QString& m, QStringList& valores) { return pedirMascara(m, valores); };
  v.pedirAlternos = [this](const QString& s, qint32 regla, qint32 n, QStringList& a) {
    return pedirAlternos(s, regla, n, a);
  };
  modelo_.EstablecerVista(std::move(v));
  MemoriaVentana::Instalar(this)
      ->RecordarLista(lvItems_, kAnchosItems, false, QStringLiteral("B_01"))
      ->RecordarLista(lvSerialesRenglones_, kAnchosSeriales, false, QStringLiteral("B_01"));
  // Disabled until OrigenFormulario says otherwise. The same state also holds back the automatic
  // offer in ofrecerDisponibles.
  bInfo_->setEnabled(false);
}

// Runs when the window is destroyed. Hiding or cancelling it does not call this.
frmSerialesRenglones::~frmSerialesRenglones() { modelo_.LimpiarGuardados(); }

// ------------------------------------------------------------ layout

void frmSerialesRenglones::construir() {
  auto* raiz = new QVBoxLayout(this);

  lblItems_ = new QLabel(QStringLiteral("Items que requiere seriales:"), this);
  raiz->addWidget(lblItems_);
  lvItems_ = new QTreeWidget(this);
  lvItems_->setObjectName(QStringLiteral("lvItems"));
  lvItems_->setRootIsDecorated(false);
  lvItems_->setUniformRowHeights(true);
  lvItems_->setHeaderLabels({QStringLiteral("Artículo:"), QStringLiteral("Descripción:"), QStringLiteral("Cant:")});
  lvItems_->setSelectionMode(QAbstractItemView::SingleSelection);
  raiz->addWidget(lvItems_, 2);

  lblTituloItem_ = new QLabel(QStringLiteral("Seriales del Renglón Seleccionado:"), this);
  lblTituloItem_->setObjectName(QStringLiteral("lblTituloItem"));
  raiz->addWidget(lblTituloItem_);

  auto* medio = new QHBoxLayout;
  lvSerialesRenglones_ = new QTreeWidget(this);
  lvSerialesRenglones_->setObjectName(QStringLiteral("lvSerialesRenglones"));
  lvSerialesRenglones_->setRootIsDecorated(false);
  lvSerialesRenglones_->setUniformRowHeights(true);
  lvSerialesRenglones_->setHeaderLabels({QStringLiteral("Serial"), QStringLiteral("Válido")});
  lvSerialesRenglones_->setSelectionMode(QAbstractItemView::SingleSelection);
  medio->addWidget(lvSerialesRenglones_, 3);

  auto* lado = new QGridLayout;
  // The order is fixed: mostrarRenglon writes the total to box 0, the entered count to box 1 and
  // the remaining count to box 2.
  const QStringList contadores = {QStringLiteral("Total:"), QStringLiteral("Ingresado:"), QStringLiteral("Restante:")};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(contadores[i], this);
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("txtDatosSeriales1_%1").arg(i));
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    t->setAlignment(Qt::AlignRight);
    t->setMaximumWidth(110);
    txtDatos_[static_cast<size_t>(i)] = t;
    lado->addWidget(l, i, 0);
    lado->addWidget(t, i, 1);
  }
  bEliminarSerial_ = new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")), QStringLiteral("&Quitar"), this);
  bEliminarSerial_->setObjectName(QStringLiteral("bEliminarSerial"));
  bEliminarSerial_->setToolTip(QStringLiteral("Quitar el serial seleccionado"));
  bSerie_ = new QPushButton(QStringLiteral("&Serie"), this);
  bSerie_->setObjectName(QStringLiteral("bSerie"));
  bInfo_ = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-find")), QStringLiteral("Buscar"), this);
  bInfo_->setObjectName(QStringLiteral("bInfo"));
  bAbrir_ = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")), QStringLiteral("&Transporte"), this);
  bAbrir_->setObjectName(QStringLiteral("bAbrir"));
  bAbrir_->setVisible(false);
  lado->addWidget(bEliminarSerial_, 3, 0, 1, 2);
  lado->addWidget(bSerie_, 4, 0, 1, 2);
  lado->addWidget(bInfo_, 5, 0, 1, 2);
  lado->addWidget(bAbrir_, 6, 0, 1, 2);
  lado->setRowStretch(7, 1);
  medio->addLayout(lado, 1);
  raiz->addLayout(medio, 3);

  auto* entrada = new QHBoxLayout;
  lblNuevoSerial_ = new QLabel(QStringLiteral("Agregar Serial:"), this);
  cmbNuevoSerial_ = new QComboBox(this);
  cmbNuevoSerial_->setObjectName(QStringLiteral("cmbNuevoSerial"));
  cmbNuevoSerial_->setEditable(true);
  // By default Enter in an editable combo box adds the typed text to its list. Here the list must
  // hold just the stock that was read.
  cmbNuevoSerial_->setInsertPolicy(QComboBox::NoInsert);
  // What is typed is the serial taken: the list never completes it into
  // another one in stock that begins the same way.
  cmbNuevoSerial_->setCompleter(nullptr);
  cmbNuevoSerial_->setMinimumWidth(260);
  lblNuevoSerial_->setBuddy(cmbNuevoSerial_);
  entrada->addWidget(lblNuevoSerial_);
  entrada->addWidget(cmbNuevoSerial_, 1);
  entrada->addStretch();
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Enter belongs to the entry box: no button takes it by default.
  for (QPushButton* b : {bAceptar_, bCancelar_, bEliminarSerial_, bSerie_, bInfo_, bAbrir_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  entrada->addWidget(bAceptar_);
  entrada->addWidget(bCancelar_);
  raiz->addLayout(entrada);
  resize(720, 520);
}

void frmSerialesRenglones::conectar() {
  // A key may be delivered to the combo box or to the line edit inside it, so both are watched.
  cmbNuevoSerial_->lineEdit()->installEventFilter(this);
  cmbNuevoSerial_->installEventFilter(this);
  connect(lvItems_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    if (item) mostrarRenglon(lvItems_->indexOfTopLevelItem(item) + 1);
  });
  // The user cannot change a check mark: it shows whether the line is complete.
  connect(lvItems_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int columna) {
    // actualizarMarca sets the mark, which fires this signal again. llenando_ stops that second
    // pass, and also the ones fired while the list is being filled.
    if (llenando_ || columna != 0 || !item) return;
    const qint32 i = lvItems_->indexOfTopLevelItem(item) + 1;
    if (i >= 1 && i <= modelo_.NumeroRenglones()) actualizarMarca(i);
  });
  connect(bAceptar_, &QPushButton::clicked, this, [this] { aceptar(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { reject(); });
  connect(bEliminarSerial_, &QPushButton::clicked, this, [this] { eliminarSerial(); });
  connect(bSerie_, &QPushButton::clicked, this, [this] { serie(); });
  connect(bInfo_, &QPushButton::clicked, this, [this] { info(); });
  connect(bAbrir_, &QPushButton::clicked, this, [this] { transporte(); });
}

// ------------------------------------------------------------ the owner's calls

void frmSerialesRenglones::EstablecerDBSQL(clsDB* cDB, clsSQLSyntaxEngine* cSQL) { modelo_.EstablecerDBSQL(cDB, cSQL); }

void frmSerialesRenglones::Limpiar() {
  modelo_.Limpiar();
  // Each showing starts with an empty box.
  cmbNuevoSerial_->clear();
  cmbNuevoSerial_->clearEditText();
  ofrecido_ = 0;
  llenando_ = true;
  lvItems_->clear();
  lvSerialesRenglones_->clear();
  llenando_ = false;
}

// Call this before Mostrar: the origin decides whether the search button is enabled, and without
// it no stock is offered when the window opens.
void frmSerialesRenglones::OrigenFormulario(qint32 valor) {
  modelo_.OrigenFormulario(valor);
  bInfo_->setEnabled(modelo_.InfoHabilitado());
  bAbrir_->setVisible(modelo_.EsChequeo());
}

// Cancel stays enabled so that the window can still be closed. Mostrar and alActivar read the
// state of the accept button to know whether to look for an incomplete line.
void frmSerialesRenglones::SoloLectura(bool valor) {
  modelo_.SoloLectura(valor);
  for (QWidget* w : std::initializer_list<QWidget*>{cmbNuevoSerial_, bEliminarSerial_, bAceptar_, bSerie_})
    w->setEnabled(!valor);
  bAbrir_->setEnabled(!valor);
}

// Rebuilds the list from the lines the model already holds, so they must be loaded first. Any text
// left in the entry box is dropped.
void frmSerialesRenglones::PrepararForm() {
  cmbNuevoSerial_->clear();
  cmbNuevoSerial_->clearEditText();
  ofrecido_ = 0;
  // Filling the rows fires itemChanged for each text and mark. With the flag set, the handler
  // ignores them.
  llenando_ = true;
  lvItems_->clear();
  for (qint32 i = 1; i <= modelo_.NumeroRenglones(); ++i) {
    const typeRenglonSeriales& r = modelo_.Renglon(i);
    auto* fila = new QTreeWidgetItem(lvItems_);
    fila->setData(0, Qt::UserRole, clave(i));
    fila->setText(0, r.idItem);
    fila->setText(1, r.Descripcion);
    fila->setText(2, QStringLiteral(" ") + QString::number(r.Cantidad));
    fila->setFlags(fila->flags() | Qt::ItemIsUserCheckable);
    fila->setCheckState(0, r.Completo ? Qt::Checked : Qt::Unchecked);
  }
  llenando_ = false;
  if (modelo_.NumeroRenglones() > 0) mostrarRenglon(1);
}

void frmSerialesRenglones::Mostrar() {
  // The window opens on its first incomplete line, with its stock offered
  // and the focus in the entry box, before it is on screen: keys typed as
  // it appears land there and nothing waits for the window manager.
  activado_ = false;
  if (bAceptar_->isEnabled()) {
    // Tells alActivar that the opening line is chosen, so the first activation does not choose it
    // again.
    activado_ = true;
    if (const qint32 i = modelo_.PrimerRenglonIncompleto()) mostrarRenglon(i);
  }
  // Needed here because mostrarRenglon reads the stock just for a window on screen, and this one
  // is not shown yet.
  ofrecerDisponibles();
  if (cmbNuevoSerial_->isEnabled()) cmbNuevoSerial_->setFocus();
  exec();
}

// ------------------------------------------------------------ showing

void frmSerialesRenglones::mostrarRenglon(qint32 i) {
  // A number outside the lines, 0 included, does nothing.
  if (i < 1 || i > modelo_.NumeroRenglones()) return;
  modelo_.renglonActual(i);
  const typeRenglonSeriales& r = modelo_.Renglon(i);
  if (QTreeWidgetItem* fila = lvItems_->topLevelItem(i - 1)) {
    lvItems_->setCurrentItem(fila);
    lvItems_->scrollToItem(fila);
  }
  // The list goes with the line shown; what the user is typing stays.
  if (i != ofrecido_) vaciarOfrecidos();
  lvSerialesRenglones_->clear();
  for (qint32 j = 1; j <= r.CantidadSeriales(); ++j) {
    auto* fila = new QTreeWidgetItem(lvSerialesRenglones_);
    fila->setData(0, Qt::UserRole, clave(j));
    fila->setText(0, r.Slot(j).Serial);
    fila->setText(1, ConsultasDocumento::TextoEstadoSerial(r.Slot(j).Estado));
  }
  // The last serial is left selected, so the remove button acts on the latest one unless the user
  // picks another. An empty list has no last row and nothing is selected.
  if (QTreeWidgetItem* ultima = lvSerialesRenglones_->topLevelItem(lvSerialesRenglones_->topLevelItemCount() - 1)) {
    lvSerialesRenglones_->setCurrentItem(ultima);
    lvSerialesRenglones_->scrollToItem(ultima);
  }
  const ModeloSerialesRenglones::Contadores c = modelo_.ContadoresRenglon(i);
  txtDatos_[0]->setText(QString::number(c.total));
  // Shows valid serials against entered ones: "3 de 4" means one of the four is not valid.
  txtDatos_[1]->setText(QString::number(c.validos) + QStringLiteral(" de ") + QString::number(c.ingresados));
  txtDatos_[2]->setText(QString::number(c.restantes));
  lblTituloItem_->setText(QStringLiteral("Seriales del Renglón Seleccionado:") + QLatin1Char(' ') + r.Descripcion);
  // On screen and not adding a run of serials: the line's stock is offered.
  if (i != ofrecido_ && isVisible() && updatesEnabled()) ofrecerDisponibles();
  if (cmbNuevoSerial_->isEnabled()) cmbNuevoSerial_->setFocus();
}

void frmSerialesRenglones::actualizarMarca(qint32 i) {
  QTreeWidgetItem* fila = lvItems_->topLevelItem(i - 1);
  if (!fila || i > modelo_.NumeroRenglones()) return;
  // The earlier value is put back, not false, because the call may come while a list is still
  // being filled.
  const bool antes = llenando_;
  llenando_ = true;
  fila->setCheckState(0, modelo_.Renglon(i).Completo ? Qt::Checked : Qt::Unchecked);
  llenando_ = antes;
}

// With all lines complete the model gives 0, and both the line shown and the focus stay as they
// are.
void frmSerialesRenglones::FocoNuevoSerial() {
  const qint32 i = modelo_.PrimerRenglonIncompleto();
  if (i == 0) return;
  mostrarRenglon(i);
  if (cmbNuevoSerial_->isEnabled()) cmbNuevoSerial_->setFocus();
}

// The current line is full: on to the next one, or, after the last, to OK.
void frmSerialesRenglones::renglonLleno() {
  const qint32 i = modelo_.renglonActual();
  if (i < modelo_.NumeroRenglones()) {
    mostrarRenglon(i + 1);
    return;
  }
  mostrarRenglon(i);
  // Unseen (the owner adding one serial) there is no OK to press; during a
  // restore the user reads its count first.
  if (!isVisible() || modelo_.Restaurando()) return;
  bCancelar_->setFocus();
  bAceptar_->setFocus();
  if (modelo_.TodosCompletos() && bAceptar_->isEnabled()) aceptar();
  else FocoNuevoSerial();
}

// ------------------------------------------------------------ the user's actions

bool frmSerialesRenglones::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cmbNuevoSerial_->lineEdit() || objeto == cmbNuevoSerial_) {
    if (evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab) {
        validarEntrada();
        // Used up even with an empty box or a refused serial, so Tab does not leave the entry box
        // and serials can be typed one after another.
        return true;
      }
    } else if (evento->type() == QEvent::FocusIn && objeto == cmbNuevoSerial_->lineEdit()) {
      QTimer::singleShot(0, cmbNuevoSerial_->lineEdit(), &QLineEdit::selectAll);
    } else if (evento->type() == QEvent::FocusOut && objeto == cmbNuevoSerial_->lineEdit()) {
      const auto razon = static_cast<QFocusEvent*>(evento)->reason();
      // A message box or the list opening is no leaving of the box.
      if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) validarEntrada();
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmSerialesRenglones::validarEntrada() {
  // The model may open the alternates or the data form while it adds a serial. validando_ turns
  // away another entry from this box until that ends.
  if (validando_ || modelo_.SoloLectura()) return;
  QString texto = cmbNuevoSerial_->currentText();
  if (texto.trimmed().isEmpty()) return;
  validando_ = true;
  // Emptied before the call and again after it, so a refused serial is not left in the box either.
  cmbNuevoSerial_->setEditText(QString());
  const qint32 linea = modelo_.renglonActual();
  const bool tomado = modelo_.AgregarNuevoSerial(texto, false, true, false);
  cmbNuevoSerial_->setEditText(QString());
  // The stock offered leaves out the serial just taken; on another line
  // (the last one was full) that line's stock is read.
  if (isVisible()) {
    if (modelo_.renglonActual() != linea || ofrecido_ != linea) ofrecerDisponibles();
    else if (tomado) quitarOfrecido(texto);
  }
  validando_ = false;
}

void frmSerialesRenglones::aceptar() {
  if (modelo_.Aceptar()) {
    done(QDialog::Accepted);
    hide();
    return;
  }
  FocoNuevoSerial();
}

// Mostrar discards the result of exec(), so the cancellation has to be recorded in the model.
void frmSerialesRenglones::reject() {
  modelo_.Acepto(false);
  QDialog::reject();
}

// Closing from the title bar hides the window as Cancel does; the owner's
// own closing goes ahead.
void frmSerialesRenglones::closeEvent(QCloseEvent* evento) {
  modelo_.Acepto(false);
  QDialog::closeEvent(evento);
}

void frmSerialesRenglones::hideEvent(QHideEvent* evento) {
  // The next showing must choose its opening line afresh.
  activado_ = false;
  QDialog::hideEvent(evento);
}

bool frmSerialesRenglones::event(QEvent* evento) {
  // This comes at each activation, including the return from a message or a child dialog.
  // alActivar is delayed until the event has been handled, and decides by its flags whether
  // anything is left to do.
  if (evento->type() == QEvent::WindowActivate) QTimer::singleShot(0, this, [this] { alActivar(); });
  return QDialog::event(evento);
}

void frmSerialesRenglones::alActivar() {
  // The delayed call may arrive after the window was hidden, or during a restore that is still
  // processing events.
  if (activando_ || !isVisible()) return;
  activando_ = true;
  // The opening line was settled before showing (Mostrar); a stock check's
  // saved serials come back now and the first line still short is shown.
  bool restaurado = false;
  if (modelo_.EsChequeo() && !modelo_.Restaurado()) {
    modelo_.RestaurarGuardados();
    restaurado = true;
    if (modelo_.renglonActual() >= 1) mostrarRenglon(modelo_.renglonActual());
    // The restored serials make the offered list out of date. With 0 here, the next mostrarRenglon
    // reads the stock again even for the same line.
    ofrecido_ = 0;
  }
  // An ordinary activation finds activado_ set and keeps the line the user is on. A restore
  // overrides that, because it may have completed lines.
  if (bAceptar_->isEnabled() && (!activado_ || restaurado)) {
    activado_ = true;
    if (const qint32 i = modelo_.PrimerRenglonIncompleto()) mostrarRenglon(i);
  }
  activando_ = false;
}

qint32 frmSerialesRenglones::filaSeleccionada(QTreeWidget* lista) const {
  QTreeWidgetItem* fila = lista->currentItem();
  // A row can be current without being selected, and that counts as no choice: the result is 0. A
  // selected row with key "_3" gives 3.
  if (!fila || !fila->isSelected()) return 0;
  return fila->data(0, Qt::UserRole).toString().mid(1).toInt();
}

// The row number is also the serial's slot in the current line, because mostrarRenglon numbers the
// rows from slot 1.
void frmSerialesRenglones::eliminarSerial() {
  // A serial taken off is in stock again.
  if (modelo_.QuitarSerial(filaSeleccionada(lvSerialesRenglones_)) && isVisible()) ofrecerDisponibles();
  if (cmbNuevoSerial_->isEnabled()) cmbNuevoSerial_->setFocus();
}

void frmSerialesRenglones::serie() {
  // Moved before the dialog opens, so the focus returns to the entry box when it closes, on Cancel
  // too.
  if (cmbNuevoSerial_->isEnabled()) cmbNuevoSerial_->setFocus();
  ReglasSeriales reglas;
  reglas.TipoRegla(modelo_.ReglaRenglonActual());
  frmRangoSeriales d(this);
  // The range dialog needs the count of check characters before it is shown, and the same count
  // goes on to AgregarRango. For 1205 to 1239 with one check character the model gets length 4 and
  // count 1.
  d.tVerificacion(static_cast<qint16>(reglas.TieneVerificacion()));
  d.exec();
  if (!d.Aceptar()) return;
  modelo_.AgregarRango(d.tSerialDesde(), d.tSerialHasta(), d.tLongitud(), d.tVerificacion());
  // Repainting is switched on here whichever way AgregarRango ended.
  setUpdatesEnabled(true);
  if (modelo_.renglonActual() >= 1 && isVisible()) {
    mostrarRenglon(modelo_.renglonActual());
    // Asked for directly because mostrarRenglon skips the query when the line is the one already
    // offered, and the run has just used part of its stock.
    ofrecerDisponibles();
  }
}

void frmSerialesRenglones::info() {
  QStringList lista;
  if (!modelo_.SerialesDisponibles(lista)) return;
  // Clearing the list and adding its first entry both change the text of an editable combo box, so
  // what the user typed is saved and put back.
  const QString tecleado = cmbNuevoSerial_->currentText();
  cmbNuevoSerial_->clear();
  cmbNuevoSerial_->addItems(lista);
  cmbNuevoSerial_->setEditText(tecleado);
  ofrecido_ = modelo_.renglonActual();
  cmbNuevoSerial_->setFocus();
  if (!lista.isEmpty() && isVisible()) cmbNuevoSerial_->showPopup();
}

// When it returns early, the list and ofrecido_ stay as they were.
void frmSerialesRenglones::ofrecerDisponibles() {
  if (!bInfo_->isEnabled() || modelo_.SoloLectura()) return;
  QStringList lista;
  if (!modelo_.SerialesDisponibles(lista, false)) return;
  const QString tecleado = cmbNuevoSerial_->currentText();
  cmbNuevoSerial_->clear();
  cmbNuevoSerial_->addItems(lista);
  cmbNuevoSerial_->setEditText(tecleado);
  // Set after a successful read. If the read fails on a line just shown, ofrecido_ stays 0 and the
  // next mostrarRenglon tries again.
  ofrecido_ = modelo_.renglonActual();
}

void frmSerialesRenglones::vaciarOfrecidos() {
  const QString tecleado = cmbNuevoSerial_->currentText();
  cmbNuevoSerial_->clear();
  cmbNuevoSerial_->setEditText(tecleado);
  // Marks that no line's stock is listed, so mostrarRenglon or validarEntrada will read it again.
  ofrecido_ = 0;
}

// The serial taken leaves the list: its whole form, or the first entry
// that shows its last four characters when only those are shown.
void frmSerialesRenglones::quitarOfrecido(const QString& serial) {
  // This match ignores case. For AB120047 the whole text is tried first and then "...0047". If
  // neither is listed, nothing changes.
  int fila = cmbNuevoSerial_->findText(serial, Qt::MatchFixedString);
  if (fila < 0) fila = cmbNuevoSerial_->findText(QStringLiteral("...") + serial.right(4), Qt::MatchFixedString);
  if (fila < 0) return;
  // Removing the current entry would put another one's text in the box.
  const QString tecleado = cmbNuevoSerial_->currentText();
  cmbNuevoSerial_->removeItem(fila);
  cmbNuevoSerial_->setEditText(tecleado);
}

void frmSerialesRenglones::transporte() {
  if (!modelo_.EsChequeo() || modelo_.SoloLectura()) return;
  // The transport packages' reader is not in this installation yet.
  ServicioMensajes::MsgBox(SerialesGuardados::ImportacionNoDisponible(), vb::OKOnly | vb::Information,
                           Seguridad::NombreProducto());
}

bool frmSerialesRenglones::pedirAlternos(const QString& serial, qint32 regla, qint32 numero, QStringList& alternos) {
  // The dialog gets this window's model, so the alternates are checked against the same lines and
  // stock as the main serial.
  frmSerialesAlternos d(modelo_, this);
  d.PrepararForm(serial, regla, numero);
  d.exec();
  // On Cancel the model gets false and alternos is left untouched.
  if (!d.SeAcepto()) return false;
  alternos = d.Alternos();
  return true;
}

// The serial's data through the descriptor form of its mask. Where that
// form is not in this installation the user is told once and the serial
// goes on without data.
bool frmSerialesRenglones::pedirMascara(const QString& idMascara, QStringList& valores) {
  // Cleared first, so going on without the form leaves no values from an earlier serial.
  valores.clear();
  const auto formulario = Servicio<IFormularioDatosSerial>();
  if (formulario->Disponible()) return formulario->Capturar(this, idMascara, QString(), valores);
  if (!avisoMascara_) {
    avisoMascara_ = true;
    ServicioVecino::avisarNoDisponible(QStringLiteral("El formulario de datos de los seriales"));
  }
  return true;
}
