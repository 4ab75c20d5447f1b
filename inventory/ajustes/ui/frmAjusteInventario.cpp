/*
 * Drives the adjustment window through three states: waiting at the code box, composing a new
 * document and showing a posted one. CampoMostrar() separates waiting from the other two, and
 * Agregar() separates composing from posted. The lines live in renglones_, which the line editor
 * fills and the grid mirrors by position, row n - 1 for line n. ValidarAjuste posts them and turns
 * the window to the posted state, which AbrirAjuste reaches too for stored adjustments. Closing
 * runs through bCancelar_Click or closeEvent, where a document still being composed is first put
 * to the user.
 */
#include "frmAjusteInventario.h"

#include <QApplication>

#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "DialogoRevisionAjustes.h"
#include "ServicioVecino.h"
#include "ajustes/LimpiezaTomas.h"
#include "ajustes/PosteoConteo.h"
#include "ajustes/ui/PiezasVentanaInventario.h"
#include "ajustes/ui/frmEditarAjuste.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "formato/FormatoValores.h"
#include "ui/CamposFormulario.h"

namespace {

const QString kMascara = QStringLiteral("#,##0.00");
const QString kTitulo = QStringLiteral("Ajuste de Inventario");

QString cantidadVista(const Monto& m) {
  // Fractions beyond the mask's two decimals stay visible.
  const Monto dos = m.redondear(2);
  // 1.5 equals its own rounding to two decimals and takes the mask; 1.125 differs from it, so the
  // full value is written instead of a rounded one.
  return dos == m ? FormatoValores::formatear(m, kMascara) : m.aTextoLocal();
}

bool esMonto(int columna) {
  for (int c : clsRenglonAjuste::kColumnasMonto)
    if (c == columna) return true;
  return false;
}

}  // namespace

QString frmAjusteInventario::TextoPreguntaValidar() {
  return QStringLiteral("Advertencia: Esta transacción no se podrá deshacer.\r\n¿Seguro desea validar esta "
                        "transacción?");
}

// MenuConteo switches on the position of the choice, counted from 1, so reordering these texts
// means reordering its cases as well.
QStringList frmAjusteInventario::OpcionesMenuConteo() {
  return {QStringLiteral("Ver / Realizar conteo físico"), QStringLiteral("Validar el conteo físico"),
          QStringLiteral("Eliminar conteo físico")};
}

// The widgets must exist before conectar() hooks them, and the permission must be settled before
// the editor is considered. Without permission no editor is made and editor_ stays empty, which
// the line commands test before calling it.
frmAjusteInventario::frmAjusteInventario(EntornoAjuste entorno, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmAjusteInventario"));
  setWindowTitle(kTitulo);
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(kPermisoAjuste));
  construir();
  conectar();
  DejarRegistro(false);
  // An unset confirmation counts as a yes. When it answers no, the permission is not even looked
  // up, and the window opens without the right to start an adjustment.
  const bool sigue = !e_.confirmarUsuarioDEF || e_.confirmarUsuarioDEF();
  PermisoOK(sigue && e_.Permiso(kPermisoAjuste) && e_.estacionAjustes);
  PermitirEdicion(true);
  PermitirAgregar(false);
  PermitirEliminar(true);
  local_MostrarCampos(false);
  if (PermisoOK()) {
    MemoriaVentana::Instalar(this)->RecordarLista(rejilla_);
    if (e_.crearEditor)
      editor_ = e_.crearEditor(*this);
    else
      editorListo();
  }
  cargado_ = true;
}

frmAjusteInventario::~frmAjusteInventario() {
  // The editor goes first, while the lines it works on still exist.
  editor_ = {};
  // C++ destroys renglones_ and the other members before the base class deletes child widgets, so
  // leaving the editor to its parent would let it outlive the lines it refers to. When the
  // environment supplied the editor this pointer is null and the delete does nothing.
  delete editorPropio_;
  editorPropio_ = nullptr;
}

// Builds the window's own editor when the environment brings none. What the editor context already
// holds is kept; the database, inventory and user are filled from the window's environment where
// they are missing.
void frmAjusteInventario::editorListo() {
  ContextoEditorAjuste c = e_.contextoEditor;
  if (!c.db) c.db = e_.db;
  if (c.Inventario.isEmpty()) c.Inventario = e_.inventario;
  if (c.Usuario.isEmpty()) c.Usuario = e_.sesion.usuario;
  // A child of the window: it goes with it.
  auto* ed = new frmEditarAjuste(renglones_, std::move(c), this);
  editorPropio_ = ed;
  ed->SetPadre(this);
  ed->LlenarCodigo();
  // These functions hold the bare editor pointer, so they are valid for as long as editorPropio_
  // is. The destructor empties editor_ before deleting the editor for that reason.
  editor_.agregar = [ed] {
    ed->SetPermitirAgregar(true);
    ed->AgregarLineas();
  };
  editor_.editarActual = [this, ed] {
    const qint32 n = ClaveLineaActual();
    // With no line selected, or several, the answer is false and EditarLineaSeleccionada leaves
    // the totals as they are.
    if (n < 1) return false;
    ed->SetPermitirAgregar(true);
    return ed->EditarLinea(n);
  };
  editor_.desdeTomas = [ed](bool negativos) {
    ed->SetPermitirAgregar(true);
    ed->SetEstadoEdicion(frmEditarAjuste::kModoNuevo);
    ed->AgregarDesdeToma(negativos);
  };
}

// ------------------------------------------------------------ layout

void frmAjusteInventario::construir() {
  auto* raiz = new QVBoxLayout(this);

  auto* fila = new QHBoxLayout;
  lblCodigo_ = new QLabel(QStringLiteral("Usuario:"), this);
  cmbCodigo_ = PiezasVentanaInventario::CajaCodigo(this, 140);
  fila->addWidget(lblCodigo_);
  fila->addWidget(cmbCodigo_);
  fila->addStretch();
  raiz->addLayout(fila);

  intro_ = PiezasVentanaInventario::Introduccion(
      this, QStringLiteral("Comenzar un nuevo Ajuste de Inventario:"),
      QStringLiteral("Seleccione un usuario y pulse <i>ENTER</i> para comenzar un nuevo ajuste de inventario."));
  raiz->addWidget(intro_);

  auto* cab = new QGridLayout;
  auto* lFecha = new QLabel(QStringLiteral("Fecha:"), this);
  dtFecha_ = new QDateTimeEdit(this);
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
  dtFecha_->setEnabled(false);
  auto* lDescripcion = new QLabel(QStringLiteral("Descripción:"), this);
  txtObservaciones_ = new QLineEdit(this);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones_->setMaxLength(255);
  lbl_ = {lFecha, lDescripcion};
  cab->addWidget(lFecha, 0, 0);
  cab->addWidget(dtFecha_, 0, 1);
  cab->addWidget(lDescripcion, 0, 2);
  cab->addWidget(txtObservaciones_, 0, 3);
  cab->setColumnStretch(3, 1);
  raiz->addLayout(cab);

  rejilla_ = new QTreeWidget(this);
  rejilla_->setObjectName(QStringLiteral("rpAjuste"));
  rejilla_->setRootIsDecorated(false);
  rejilla_->setUniformRowHeights(true);
  rejilla_->setAlternatingRowColors(true);
  rejilla_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  const struct {
    const char* titulo;
    int ancho;
    bool ajustable;
  } columnas[] = {{"Item", 90, false},       {"Descripción", 240, true}, {"Costo Actual", 80, false},
                  {"Depósito", 60, true},    {"Unid", 60, true},         {"Lote", 60, true},
                  {"Física", 60, false},     {"Teórica", 60, false},     {"Diferencia", 60, false},
                  {"Costo Total", 80, false}};
  QStringList titulos;
  for (const auto& c : columnas) titulos << QString::fromUtf8(c.titulo);
  rejilla_->setColumnCount(titulos.size());
  rejilla_->setHeaderLabels(titulos);
  for (int c = 0; c < titulos.size(); ++c) {
    // A fixed column is never narrower than its caption.
    const int caption = rejilla_->header()->fontMetrics().horizontalAdvance(titulos[c]) + 16;
    // With a caption 75 pixels wide, a fixed column set at 80 becomes 75 + 16 = 91. Adjustable
    // columns keep the listed width because the user can widen them.
    rejilla_->setColumnWidth(c, columnas[c].ajustable ? columnas[c].ancho : std::max(columnas[c].ancho, caption));
    rejilla_->header()->setSectionResizeMode(c, columnas[c].ajustable ? QHeaderView::Interactive
                                                                      : QHeaderView::Fixed);
    if (esMonto(c)) rejilla_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The description takes the room the window has beyond the other columns.
  rejilla_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  // A tree header stretches its last section by default, which would make the total cost column
  // compete with the description for the spare width.
  rejilla_->header()->setStretchLastSection(false);
  raiz->addWidget(rejilla_, 1);

  // The reading panel has the same stretch as the grid and takes its place in the layout:
  // local_MostrarCampos and CargaMasiva show one of the two at a time.
  lectura_ = new QFrame(this);
  lectura_->setObjectName(QStringLiteral("lbTomaFisica"));
  lectura_->setFrameShape(QFrame::StyledPanel);
  auto* vl = new QVBoxLayout(lectura_);
  vl->addStretch();
  auto* leyendo = new QLabel(QStringLiteral("Leyendo toma física, favor esperar..."), lectura_);
  leyendo->setObjectName(QStringLiteral("lbTomaFisica2"));
  leyendo->setAlignment(Qt::AlignCenter);
  vl->addWidget(leyendo);
  progreso_ = new QProgressBar(lectura_);
  progreso_->setObjectName(QStringLiteral("ProgressBar1"));
  vl->addWidget(progreso_);
  vl->addStretch();
  lectura_->hide();
  raiz->addWidget(lectura_, 1);

  fTotal_ = new QGroupBox(QStringLiteral("Totales Existencia"), this);
  fTotal_->setObjectName(QStringLiteral("fTotal"));
  auto* tg = new QGridLayout(fTotal_);
  auto valor = [this](const char* nombre) {
    auto* l = new QLabel(fTotal_);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
  };
  lblCReal_ = valor("lblCReal");
  lblCInventario_ = valor("LblCInventario");
  lblCDiferencia_ = valor("lblCDiferencia");
  lblBSReal_ = valor("lblBSReal");
  lblBSInventario_ = valor("lblBSInventario");
  lblBSDiferencia_ = valor("lblBSDiferencia");
  const QString lC[] = {QStringLiteral("Física:"), QStringLiteral("Inventario:"), QStringLiteral("Diferencia:")};
  QLabel* cantidades[] = {lblCReal_, lblCInventario_, lblCDiferencia_};
  QLabel* costos[] = {lblBSReal_, lblBSInventario_, lblBSDiferencia_};
  for (int n = 0; n < 3; ++n) {
    tg->addWidget(new QLabel(lC[n], fTotal_), n, 0);
    tg->addWidget(cantidades[n], n, 1);
    tg->addWidget(costos[n], n, 2);
  }
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(fTotal_);
  raiz->addLayout(pie);

  auto boton = [this](const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    // In a dialog, auto-default buttons can be clicked by Enter; here Enter has its own meaning in
    // the code box and the description, handled in eventFilter.
    b->setAutoDefault(false);
    return b;
  };
  bNegativos_ = boton(QStringLiteral("Negativos"), "bNegativos");
  bConteo_ = boton(QStringLiteral("C&onteo Físico"), "bConteo");
  bEmitir_ = boton(QStringLiteral("&Emitir"), "bEmitir");
  bAgregar_ = boton(QStringLiteral("&Agregar"), "bAgregar");
  bElim_ = boton(QStringLiteral("&Quitar"), "bElim");
  bValidar_ = boton(QStringLiteral("&Validar"), "bValidar");
  bAbrir_ = boton(QStringLiteral("&Revisar"), "bAbrir");
  bCancelar_ = boton(QStringLiteral("&Cerrar"), "bCancelar");
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (QPushButton* b : {bNegativos_, bConteo_, bEmitir_, bAgregar_, bElim_, bValidar_, bAbrir_, bCancelar_})
    botones->addWidget(b);
  raiz->addLayout(botones);

  // Waiting, with the grid hidden, the room left goes below the buttons.
  raiz->addStretch(0);
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar_->setSizeGripEnabled(false);
  raiz->addWidget(statusBar_);

  // 11300 by 4935 twips.
  setMinimumSize(754, 329);
  resize(1000, 560);
}

void frmAjusteInventario::conectar() {
  // The code box is filtered together with its inner line edit, because in an editable combo box
  // the typing goes to the line edit and the events of the combo alone would not show it.
  for (QWidget* w : std::initializer_list<QWidget*>{cmbCodigo_, cmbCodigo_->lineEdit(), txtObservaciones_})
    w->installEventFilter(this);
  connect(bAgregar_, &QPushButton::clicked, this, [this] { AgregarLineas(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { QuitarLinea(); });
  connect(bValidar_, &QPushButton::clicked, this, [this] { ValidarAjuste(true); });
  connect(bEmitir_, &QPushButton::clicked, this, [this] { Emitir(); });
  connect(bNegativos_, &QPushButton::clicked, this, [this] { ConstruirDesdeTomas(true); });
  connect(bConteo_, &QPushButton::clicked, this, [this] { MenuConteo(); });
  connect(bAbrir_, &QPushButton::clicked, this, [this] {
    // The question is asked whenever a document is on screen, posted ones included. The window is
    // reset before the list opens, so leaving the list without a choice ends in the waiting state.
    if (CampoMostrar()) {
      if (!PiezasVentanaInventario::ConfirmarAbandono(this, TextoAbandonar())) return;
      ReiniciarAjuste();
    }
    if (!AbrirAjuste(0)) QApplication::beep();
  });
  // A click gives the button the focus; its access key does not, and then
  // it steps back as Escape does.
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(focusWidget() == bCancelar_); });
  connect(rejilla_, &QTreeWidget::itemDoubleClicked, this, [this] { EditarLineaSeleccionada(); });
  // The keys work wherever the focus is inside the window, even when the count button is hidden.
  // Each operation therefore makes its own checks instead of relying on the state of a button.
  auto tecla = [this](Qt::Key k, std::function<void()> f) {
    auto* s = new QShortcut(QKeySequence(k), this);
    connect(s, &QShortcut::activated, this, std::move(f));
  };
  tecla(Qt::Key_F3, [this] { AbrirTomas(); });
  tecla(Qt::Key_F4, [this] { ConstruirDesdeTomas(false); });
  tecla(Qt::Key_F5, [this] { EliminarTomas(); });
}

QAbstractButton* frmAjusteInventario::bGuardar() const { return bValidar_; }

// ------------------------------------------------------------ contract

bool frmAjusteInventario::LlenarCodigo() {
  // The author of an adjustment is the one logged in: the box offers no
  // other.
  cmbCodigo_->clear();
  if (e_.sesion.usuario.isEmpty()) return false;
  cmbCodigo_->addItem(e_.sesion.usuario.toUpper());
  cmbCodigo_->setCurrentIndex(0);
  return true;
}

void frmAjusteInventario::cmbCodigo_Validate(bool& Cancel) { ValidarUsuario(Cancel); }

// Starts a new adjustment from the code box. Focus leaves the box first, since a successful start
// disables it; an empty box or a failed start sends the focus back, while a missing permission
// leaves it on the close button. Cancel is set on every refusal, and eventFilter then does not
// move on to the description.
void frmAjusteInventario::ValidarUsuario(bool& Cancel) {
  bCancelar_->setFocus();
  if (!PermisoOK()) {
    QApplication::beep();
    Cancel = true;
    return;
  }
  if (cmbCodigo_->currentText().trimmed().isEmpty()) {
    Cancel = true;
    cmbCodigo_->setFocus();
    return;
  }
  // Whatever was typed is replaced by the logged-in user, so the text of the box cannot choose
  // another author.
  cmbCodigo_->setEditText(e_.sesion.usuario.toUpper());
  ArgumentosLlenarForm a;
  a.id = e_.sesion.usuario;
  if (!Local_LlenarForm(a)) {
    Cancel = true;
    cmbCodigo_->setFocus();
    return;
  }
  HabilitarControles();
}

bool frmAjusteInventario::Local_LlenarForm(ArgumentosLlenarForm& a) {
  statusBar_->clearMessage();
  renglones_.Limpiar();
  ActualizarLV(0, true);
  a.ErrorAlAbrir = false;
  // Agregar(true) has to come before local_MostrarCampos(true), which reads it to decide whether
  // the count buttons appear and whether printing is enabled.
  Agregar(true);
  idAjuste_ = 0;
  desdeTomas_ = false;
  movidos_.clear();
  txtObservaciones_->clear();
  MostrarTotales();
  local_MostrarCampos(true);
  cmbCodigo_->setEnabled(false);
  // This date is for display. ValidarAjuste takes the time again when it posts.
  dtFecha_->setDateTime(e_.sesion.Ahora());
  return true;
}

// Switches between waiting and showing a document. While a bulk load is running the reading panel
// appears in place of the grid, and the two count buttons are shown just for a document being
// composed. The closing CampoMostrar(m) records the state that the commands and componiendo()
// test.
void frmAjusteInventario::local_MostrarCampos(bool m) {
  intro_->setVisible(!m);
  for (QWidget* w : std::initializer_list<QWidget*>{bAgregar_, bEmitir_, txtObservaciones_, dtFecha_, fTotal_, bElim_,
                                                    bValidar_})
    w->setVisible(m);
  for (QLabel* l : lbl_) l->setVisible(m);
  rejilla_->setVisible(m && !cargaMasiva_);
  lectura_->setVisible(m && cargaMasiva_);
  bNegativos_->setVisible(m && Agregar());
  bConteo_->setVisible(m && Agregar());
  bEmitir_->setEnabled(!Agregar());
  CampoMostrar(m);
}

void frmAjusteInventario::local_FocoPrimerCampo() {
  if (txtObservaciones_->isVisible() && txtObservaciones_->isEnabled()) txtObservaciones_->setFocus();
}

// Sets the controls by Agregar() alone, without looking at whether there are lines. ActualizarLV
// sets Quitar and Validar by the number of lines instead, so whichever of the two runs last
// decides those buttons.
void frmAjusteInventario::HabilitarControles() {
  txtObservaciones_->setEnabled(Agregar());
  txtObservaciones_->setReadOnly(!Agregar());
  dtFecha_->setEnabled(false);
  bAgregar_->setEnabled(Agregar());
  bValidar_->setEnabled(Agregar());
  bElim_->setEnabled(Agregar());
  bEmitir_->setEnabled(!Agregar());
}

// ------------------------------------------------------------ grid

void frmAjusteInventario::ActualizarLV(qint32 id, bool borrar) {
  auto llenar = [this](QTreeWidgetItem* it, qint32 n) {
    QStringList celdas = renglones_.CeldasReporte(n);
    // The amounts with the money mask, zero shown.
    const LineaAjuste& l = renglones_.Linea(n);
    // The order here must follow kColumnasMonto, because m advances along with its columns: the
    // first column listed takes CostoUnitario and the fifth CostoTotal. A sixth amount column
    // would need a sixth pointer here.
    const Monto* montos[] = {&l.CostoUnitario, &l.CantidadActual, &l.CantidadAnterior, &l.Diferencia,
                             &l.CostoTotal};
    int m = 0;
    for (int c : clsRenglonAjuste::kColumnasMonto)
      if (c < celdas.size()) celdas[c] = cantidadVista(*montos[m++]);
    for (int c = 0; c < celdas.size(); ++c) {
      it->setText(c, celdas[c]);
      if (esMonto(c)) it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
  };
  QTreeWidgetItem* ultimo = nullptr;
  if (borrar) rejilla_->clear();
  if (!borrar && id > 0) {
    // A line number outside the grid or outside the lines is ignored, and neither the rows nor the
    // selection change.
    if (id <= rejilla_->topLevelItemCount() && id <= renglones_.Renglones()) {
      ultimo = rejilla_->topLevelItem(id - 1);
      llenar(ultimo, id);
    }
  } else if (!cargaMasiva_ || borrar) {
    const qint32 desde = borrar ? 1 : renglones_.Renglones();
    QList<QTreeWidgetItem*> nuevos;
    // Starting after the rows already present keeps a line from being shown twice. With 3 rows and
    // 4 lines, the loop starts at max(4, 4) = 4 and adds one row; with 3 rows and 3 lines, it
    // starts at max(3, 4) = 4 and adds none. After a clear it runs from 1 through every line.
    for (qint32 n = std::max<qint32>(desde, rejilla_->topLevelItemCount() + 1); n <= renglones_.Renglones(); ++n) {
      auto* it = new QTreeWidgetItem;
      llenar(it, n);
      nuevos << it;
    }
    rejilla_->addTopLevelItems(nuevos);
    if (!nuevos.isEmpty()) ultimo = nuevos.back();
  }
  if (ultimo) {
    // The row just written becomes the sole selection, so ClaveLineaActual() answers with that
    // line.
    rejilla_->clearSelection();
    rejilla_->setCurrentItem(ultimo);
    ultimo->setSelected(true);
    rejilla_->scrollToItem(ultimo);
  }
  // This looks at the lines and not at Agregar(), so code that paints a posted document has to
  // call HabilitarControles afterwards.
  bElim_->setEnabled(renglones_.Renglones() >= 1);
  bValidar_->setEnabled(renglones_.Renglones() >= 1);
}

qint32 frmAjusteInventario::ClaveLineaActual() const {
  const QList<QTreeWidgetItem*> s = rejilla_->selectedItems();
  if (s.size() != 1) return 0;
  return rejilla_->indexOfTopLevelItem(s.front()) + 1;
}

qint32 frmAjusteInventario::LineaSeleccionada(bool avisarSiNo) {
  const qint32 n = ClaveLineaActual();
  if (n < 1 && avisarSiNo) avisar(TextoSeleccioneElemento());
  return n;
}

void frmAjusteInventario::ResaltarLineaAjuste(qint32 puntero) {
  if (puntero < 1 || puntero > rejilla_->topLevelItemCount()) return;
  QTreeWidgetItem* it = rejilla_->topLevelItem(puntero - 1);
  rejilla_->clearSelection();
  rejilla_->setCurrentItem(it);
  it->setSelected(true);
  rejilla_->scrollToItem(it);
}

void frmAjusteInventario::CargaMasiva(bool activa) {
  cargaMasiva_ = activa;
  // Nothing is validated, removed or left while the lines come in.
  for (QPushButton* b : {bNegativos_, bConteo_, bAgregar_, bElim_, bValidar_, bAbrir_, bCancelar_})
    b->setEnabled(!activa);
  // The grid or the panel appears just when a document is on screen; a load ending in the waiting
  // state must not bring the grid back.
  rejilla_->setVisible(CampoMostrar() && !activa);
  lectura_->setVisible(CampoMostrar() && activa);
  if (!activa) {
    // ActualizarLV comes second so that it has the last word: if the load brought no lines, Quitar
    // and Validar end up disabled.
    HabilitarControles();
    ActualizarLV(0, true);
  }
  update();
}

void frmAjusteInventario::MostrarTotales() {
  Monto f, i, d, cf, ci, cd;
  // When the totals do not fit, the labels keep their previous figures and the status bar says
  // why.
  if (!renglones_.TotalCantidades(f, i, d, cf, ci, cd)) {
    statusBar_->showMessage(QStringLiteral("Los totales del ajuste están fuera de rango"));
    return;
  }
  lblCReal_->setText(cantidadVista(f));
  lblCInventario_->setText(cantidadVista(i));
  lblCDiferencia_->setText(cantidadVista(d));
  lblBSReal_->setText(FormatoValores::formatear(cf, kMascara));
  lblBSInventario_->setText(FormatoValores::formatear(ci, kMascara));
  lblBSDiferencia_->setText(FormatoValores::formatear(cd, kMascara));
}

// ------------------------------------------------------------ lines

void frmAjusteInventario::AgregarLineas() {
  if (!Agregar() || !CampoMostrar()) return;
  if (!editor_.agregar) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El editor de renglones de ajuste"));
    return;
  }
  rejilla_->setFocus();
  editor_.agregar();
  // The editor works directly on renglones_, so the totals are computed again from the lines once
  // its call returns.
  MostrarTotales();
}

void frmAjusteInventario::EditarLineaSeleccionada() {
  if (!Agregar() || !CampoMostrar() || ClaveLineaActual() < 1) return;
  if (!editor_.editarActual) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El editor de renglones de ajuste"));
    return;
  }
  if (editor_.editarActual()) MostrarTotales();
}

void frmAjusteInventario::QuitarLinea() {
  if (!Agregar() || !CampoMostrar()) {
    QApplication::beep();
    return;
  }
  const qint32 n = LineaSeleccionada(false);
  if (n < 1) {
    avisar(TextoSeleccioneElemento());
    return;
  }
  if (renglones_.EliminarItem(n)) {
    ActualizarLV(0, true);
    MostrarTotales();
  }
}

// ------------------------------------------------------------ counts

void frmAjusteInventario::ConstruirDesdeTomas(bool negativos) {
  if (!Agregar() || !CampoMostrar()) {
    QApplication::beep();
    return;
  }
  if (ServicioMensajes::MsgBox(negativos ? TextoPreguntaNegativos() : TextoPreguntaTomas(),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  if (!editor_.desdeTomas) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El editor de renglones de ajuste"));
    return;
  }
  renglones_.Limpiar();
  ActualizarLV(0, true);
  rejilla_->setFocus();
  editor_.desdeTomas(negativos);
  // Only an adjustment built from the counts offers to delete them.
  desdeTomas_ = !negativos;
  MostrarTotales();
}

void frmAjusteInventario::MenuConteo() {
  if (!e_.elegirOpcion) return;
  // A result outside 1 to 3, such as a dismissed menu, does nothing.
  switch (e_.elegirOpcion(this, TituloMenuConteo(), OpcionesMenuConteo())) {
    case 1:
      AbrirTomas();
      break;
    case 2:
      ConstruirDesdeTomas(false);
      break;
    case 3:
      EliminarTomas();
      break;
    default:
      break;
  }
}

void frmAjusteInventario::AbrirTomas() {
  if (!Agregar() || !CampoMostrar()) return;
  bAgregar_->setFocus();
  if (!e_.abrirTomas) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La toma física por áreas"));
    return;
  }
  e_.abrirTomas(this);
}

// Offers to delete the partial counts. It does not require a document being composed, because
// ValidarAjuste calls it when the adjustment is already posted.
void frmAjusteInventario::EliminarTomas() {
  if (!e_.db) return;
  LimpiezaTomas limpieza(*e_.db, e_.inventario);
  const std::optional<qint32> filas = limpieza.Filas();
  // Rows that could not be counted and a count of zero both end here without a message, so the
  // user is not asked about nothing.
  if (!filas || *filas == 0) return;
  const TomasInventario::Verificar verificar = [this](qint32 p) { return e_.Permiso(p); };
  // Permission is checked before the question, so nobody is asked to confirm something that is
  // then refused. Eliminar receives the same check again.
  if (!limpieza.PuedeEliminar(verificar)) {
    avisar(QStringLiteral("No tiene permiso para eliminar las tomas parciales."));
    return;
  }
  if (ServicioMensajes::MsgBox(TextoEliminarTomas(), vb::YesNo | vb::Question | vb::DefaultButton2,
                               e_.tituloPrograma) != vb::Yes)
    return;
  qint32 borradas = 0;
  QString motivo;
  if (limpieza.Eliminar(verificar, borradas, motivo) != TomasInventario::Resultado::Guardado) avisar(motivo);
}

// ------------------------------------------------------------ posting

bool frmAjusteInventario::ValidarAjuste(bool preguntar) {
  if (!Agregar() || !CampoMostrar() || !e_.db) return false;
  if (!PermisoOK()) {
    avisar(QStringLiteral("No tiene permiso para realizar ajustes de inventario en esta estación."));
    return false;
  }
  if (!renglones_.TodosLosDatosIngresados()) return false;
  if (preguntar && ServicioMensajes::MsgBox(TextoPreguntaValidar(), vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                                            e_.tituloPrograma) != vb::OK)
    return false;

  EncabezadoConteo encabezado;
  encabezado.RealizadoPor = e_.sesion.usuario;
  encabezado.Motivo = txtObservaciones_->text().trimmed();
  // The server's time now, not the one shown since the start; unset, the
  // posting reads it itself.
  if (e_.sesion.ahora) encabezado.Fecha = e_.sesion.Ahora();
  const ContextoAjusteSistema contexto = PiezasVentanaInventario::Contexto(e_.sesion, e_.inventario);
  PosteoConteo posteo(*e_.db, contexto, e_.sesion.idEstacion);
  // The posting callback changes the window title, so the title is kept here and put back whether
  // the posting succeeds or fails.
  const QString titulo = windowTitle();
  posteo.AlPaso = [this](PosteoConteo::Paso p) {
    if (p == PosteoConteo::Paso::Existencia) setWindowTitle(QStringLiteral("Actualizando Inventario"));
    return true;
  };
  const bool ok = renglones_.Postear(posteo, encabezado);
  setWindowTitle(titulo);
  // A failed posting has rolled back and told why: the document stays as it
  // was, to be corrected and validated again.
  if (!ok) return false;

  // From here on the document counts as posted: another ValidarAjuste returns at its first check,
  // and Emitir accepts the document once idAjuste_ has its number.
  Agregar(false);
  idAjuste_ = encabezado.idDocumento;
  ServicioMensajes::MsgBox(TextoExito(), vb::Information, windowTitle());
  AjustesGuardados guardados(*e_.db, contexto, e_.usuarioDEF);
  // This has to run before CargarRenglones below, which replaces the lines as counted with the
  // lines as booked. It needs the former to tell which stock had moved.
  if (guardados.LibrosMovidos(idAjuste_, renglones_, movidos_)) {
    if (!movidos_.empty())
      ServicioMensajes::MsgBox(AjustesGuardados::AvisoLibrosMovidos(movidos_), vb::Information, windowTitle());
  } else {
    movidos_.clear();
    statusBar_->showMessage(guardados.Motivo());
  }
  // The document shows what it booked: the books each row held when it
  // was set, its differences and their cost, as it reads when opened
  // again, not the books as they were when the shelf was counted.
  if (renglones_.CargarRenglones(*e_.db, idAjuste_))
    MostrarTotales();
  else
    statusBar_->showMessage(renglones_.Motivo());
  ActualizarLV(0, true);
  // Focus goes to the grid before HabilitarControles disables Validar, the button the user has
  // probably just pressed.
  rejilla_->setFocus();
  // It follows ActualizarLV, which enables Quitar and Validar for any document with lines; in a
  // posted one both must end disabled. It also enables Emitir, which could not take the focus
  // below while disabled.
  HabilitarControles();
  if (desdeTomas_) EliminarTomas();
  bEmitir_->setFocus();
  return true;
}

// ------------------------------------------------------------ posted ones

bool frmAjusteInventario::AbrirAjuste(qint32 id) {
  if (!e_.db) return false;
  AjustesGuardados guardados(*e_.db, PiezasVentanaInventario::Contexto(e_.sesion, e_.inventario), e_.usuarioDEF);
  // An id of 0 or less means the user chooses, through elegirRevision when it is set and the
  // review dialog otherwise. If the choice is still not positive, the window is left untouched.
  if (id <= 0) id = elegirRevision ? elegirRevision(*this) : DialogoRevisionAjustes::Elegir(guardados, kFilasPagina, this);
  if (id <= 0) return false;
  const std::optional<AjustesGuardados::Encabezado> h = guardados.Leer(id);
  if (!h) return false;
  // Archived lines live in the history, which this installation does not
  // read: an empty document would be shown as if it had no lines.
  if (h->RenglonesArchivados) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La lectura de renglones archivados"));
    return false;
  }
  if (!renglones_.CargarRenglones(*e_.db, id)) {
    statusBar_->showMessage(renglones_.Motivo());
    return false;
  }
  // The number, the fields and the state change from this point, after both the header and the
  // lines have been read.
  idAjuste_ = h->idAjuste;
  desdeTomas_ = false;
  movidos_.clear();
  const QString autor = h->RealizadoPor.toUpper();
  // The author of a stored adjustment may be someone other than the logged-in user. The search
  // ignores case, so a name already in the box is not added twice.
  if (cmbCodigo_->findText(autor, Qt::MatchFixedString) < 0) cmbCodigo_->addItem(autor);
  cmbCodigo_->setEditText(autor);
  if (h->Fecha.isValid()) dtFecha_->setDateTime(h->Fecha);
  txtObservaciones_->setText(h->Motivo);
  Agregar(false);
  local_MostrarCampos(true);
  MostrarTotales();
  ActualizarLV(0, true);
  HabilitarControles();
  bEmitir_->setFocus();
  return true;
}

void frmAjusteInventario::Emitir() {
  // A document still being composed has no number to print; the report is given just the number of
  // the posted adjustment.
  if (Agregar() || idAjuste_ <= 0) return;
  const std::shared_ptr<IServicioReportes> r = PiezasVentanaInventario::Reportes(e_.reportes);
  if (!r) return;
  IServicioReportes::Solicitud s;
  s.Numero = kReporteAjuste;
  s.Titulo = kTitulo;
  s.VistaPrevia = true;
  s.Parametros.Entero(QStringLiteral("idAjuste"), idAjuste_);
  r->Reporte(s);
}

// ------------------------------------------------------------ leaving

bool frmAjusteInventario::abandonarDocumento() {
  // Waiting windows and posted documents have nothing to lose, so they are left without a
  // question.
  if (!componiendo()) return true;
  return PiezasVentanaInventario::ConfirmarAbandono(this, TextoAbandonar());
}

// When descargar_ is false, leaving hides the window and ConfirmarCierre takes over. Otherwise a
// click closes it, while Escape on a shown document goes back to waiting unless RegistroUnico()
// holds; a second Escape, now with nothing shown, closes it.
void frmAjusteInventario::bCancelar_Click(bool boton) {
  if (!descargar_) {
    ConfirmarCierre(boton);
    return;
  }
  // A document being composed is never dropped unasked, whichever way the
  // user leaves it.
  if (!abandonarDocumento()) return;
  if (boton || !CampoMostrar() || RegistroUnico()) {
    cerrar();
    return;
  }
  ReiniciarAjuste();
}

// Handles leaving a window that is kept alive. An idle window, or a posted document left by a
// click, goes at once; in the other cases accion decides.
void frmAjusteInventario::ConfirmarCierre(bool boton) {
  if (!CampoMostrar() || (boton && !Agregar())) {
    cerrar();
    return;
  }
  qint32 accion = 1;
  if (Agregar()) {
    if (e_.accionSalida)
      accion = e_.accionSalida(this);
    else
      accion = abandonarDocumento() ? 1 : -1;
  }
  // 0 validates without asking again, 1 gives up the document, 2 hides the window with the
  // document still in it, and 3 leaves through cerrar(). Any other value, such as the -1 of a
  // declined question, keeps the window as it is.
  switch (accion) {
    case 0:
      ValidarAjuste(false);
      break;
    case 1:
      if (RegistroUnico())
        hide();
      else
        ReiniciarAjuste();
      break;
    case 2:
      hide();
      break;
    case 3:
      cerrar();
      break;
    default:
      break;
  }
}

// Returns to the waiting state. Agregar() is not changed here, which is why the line commands test
// CampoMostrar() as well.
void frmAjusteInventario::ReiniciarAjuste() {
  renglones_.Limpiar();
  ActualizarLV(0, true);
  idAjuste_ = 0;
  desdeTomas_ = false;
  local_MostrarCampos(false);
  // The box must be enabled before it can take the focus. The fields are hidden by then, so the
  // focus handler in eventFilter finds nothing more to hide.
  cmbCodigo_->setEnabled(true);
  cmbCodigo_->setEditText(e_.sesion.usuario.toUpper());
  cmbCodigo_->setFocus();
}

void frmAjusteInventario::cerrar() {
  // Tells closeEvent that the user has already been consulted; without it, close() would ask about
  // the same document a second time.
  cerrando_ = true;
  if (descargar_) {
    close();
  } else {
    hide();
  }
  cerrando_ = false;
}

// Escape goes through the same path as the close button instead of dismissing the dialog directly.
void frmAjusteInventario::reject() { bCancelar_Click(false); }

void frmAjusteInventario::closeEvent(QCloseEvent* e) {
  // A close from the window frame arrives with cerrando_ false and is asked about here; declining
  // ignores the event and the window stays open.
  if (!cerrando_ && !abandonarDocumento()) {
    e->ignore();
    return;
  }
  if (descargar_) cargado_ = false;
  e->accept();
}

void frmAjusteInventario::avisar(const QString& texto, int icono) {
  ServicioMensajes::MsgBox(texto, icono, windowTitle());
}

// ------------------------------------------------------------ keys

bool frmAjusteInventario::eventFilter(QObject* objeto, QEvent* evento) {
  const bool enCodigo = objeto == cmbCodigo_ || objeto == cmbCodigo_->lineEdit();
  if (evento->type() == QEvent::FocusIn) {
    if (enCodigo) {
      statusBar_->showMessage(cmbCodigo_->toolTip());
      // Back in the code box, the window waits for the next start.
      if (CampoMostrar()) local_MostrarCampos(false);
      CamposFormulario::TextBoxResaltar(cmbCodigo_);
    } else if (objeto == txtObservaciones_) {
      // The selection waits for the next turn of the event loop, since a mouse click that gave the
      // focus would otherwise clear it by placing the cursor. Using the field as context drops the
      // call if the field is destroyed first.
      QTimer::singleShot(0, txtObservaciones_, [t = txtObservaciones_] { t->selectAll(); });
    }
    return false;
  }
  if (evento->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (enCodigo) {
    if (enter) {
      bool cancelar = false;
      cmbCodigo_Validate(cancelar);
      if (!cancelar) local_FocoPrimerCampo();
      return true;
    }
    // The author is the one logged in: there is nobody to search for.
    return k->key() == Qt::Key_Space;
  }
  if (objeto == txtObservaciones_ && enter) {
    // While composing, Enter in the description goes straight to adding lines; on a posted
    // document it just moves to the grid.
    if (Agregar() && bAgregar_->isEnabled()) {
      bAgregar_->setFocus();
      AgregarLineas();
    } else {
      rejilla_->setFocus();
    }
    return true;
  }
  return false;
}
