/*
 * Runs the warranty exchange window in two modes that Agregar() tells apart: entering a new
 * exchange and showing a stored one. A supplier code opens the entry row; the outgoing serial is
 * checked first, then its replacement against the outgoing item, and the pair becomes a line.
 * Validating stores the lines, reopens the exchange from the database and posts whatever goods
 * document is missing. The event filter drives the checks from keys and focus changes.
 * salienteVerificado_ and entranteVerificado_ hold the texts that passed, and a line is added only
 * while the boxes still show them.
 */
#include "cambios/ui/frmCambioSerialGarantia.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "cambios/ui/DialogoSincronizacionCambio.h"
#include "RegistroServicios.h"
#include "ServiciosSincronizacion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "fichas/ui/CajaCodigo.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/Fichas.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The columns of the lines' list.
enum Columna { cArticulo = 0, cDescripcion = 1, cSaliente = 2, cEntrante = 3 };

QLabel* etiqueta(QWidget* padre, const QString& texto, int n) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QStringLiteral("lbl_%1").arg(n));
  return l;
}

}  // namespace

// documento_ and renglones_ are built from e_, which therefore has to be declared before them in
// the class, as members are initialised in declaration order. Without a permiso function in the
// environment the window starts with no right. The list widths are twips divided by 15: 1305 / 15
// = 87 pixels.
frmCambioSerialGarantia::frmCambioSerialGarantia(EntornoCambioGarantia entorno, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)), documento_(e_.documento), renglones_(e_.documento.db) {
  setObjectName(QStringLiteral("frmCambioSerialGarantia"));
  setWindowTitle(Titulo());
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(CambiosGarantia::kPermisoVentana));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  construir();
  conectar();
  AgregarHabilitado(false);
  ValidarHabilitado(false);
  PermisoOK(e_.documento.permiso && e_.documento.permiso(CambiosGarantia::kPermisoVentana));
  PermitirAgregar(false);
  PermitirEdicion(false);
  PermitirEliminar(false);
  DejarRegistro(false);
  descargar_ = true;
  MostrarPanel(0, true);
  local_MostrarCampos(false);
  // 1305, 3148, 2445 and 2340 twips when no layout was kept.
  if (PermisoOK()) MemoriaVentana::Instalar(this)->RecordarLista(lv_, {87, 210, 163, 156});
  cargado_ = true;
}

frmCambioSerialGarantia::~frmCambioSerialGarantia() = default;

// ------------------------------------------------------------ layout

void frmCambioSerialGarantia::construir() {
  auto* raiz = new QVBoxLayout(this);

  auto* fila = new QHBoxLayout;
  lblCodigo_ = new QLabel(QStringLiteral("Proveedor:"), this);
  lblCodigo_->setObjectName(QStringLiteral("lblCodigo"));
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->setEditable(true);
  cmbCodigo_->setMinimumWidth(160);
  cmbCodigo_->setToolTip(QStringLiteral("Introduzca Código y luego ENTER. ESPACIO - Buscar."));
  bAbrirCliente_ = new QPushButton(QStringLiteral("..."), this);
  bAbrirCliente_->setIcon(QIcon::fromTheme(QStringLiteral("system-users")));
  bAbrirCliente_->setObjectName(QStringLiteral("bAbrirCliente"));
  bAbrirCliente_->setToolTip(QStringLiteral("Proveedores (F3)"));
  bAbrirCliente_->setAutoDefault(false);
  bAbrirCliente_->setFixedWidth(bAbrirCliente_->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 24);
  fila->addWidget(lblCodigo_);
  fila->addWidget(cmbCodigo_);
  fila->addWidget(bAbrirCliente_);
  fila->addStretch();
  raiz->addLayout(fila);

  // Panel 0: the entry row.
  panel_[0] = new QFrame(this);
  panel_[0]->setObjectName(QStringLiteral("pbPanel_0"));
  panel_[0]->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(panel_[0]);
  lbl_[1] = etiqueta(panel_[0], QStringLiteral("Saliente:"), 1);
  lbl_[2] = etiqueta(panel_[0], QStringLiteral("Entrante:"), 2);
  lbl_[3] = etiqueta(panel_[0], QStringLiteral("SERIALES"), 3);
  lbl_[4] = etiqueta(panel_[0], QStringLiteral("DEPOSITOS"), 4);
  lbl_[5] = etiqueta(panel_[0], QStringLiteral("ITEM"), 5);
  for (int i = 0; i < 2; ++i) {
    txtSerial_[static_cast<size_t>(i)] = new QLineEdit(panel_[0]);
    txtSerial_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("txtSerial_%1").arg(i));
    txtSerial_[static_cast<size_t>(i)]->setMinimumWidth(200);
  }
  txtDepositoSalida_ = new QLabel(panel_[0]);
  txtDepositoSalida_->setObjectName(QStringLiteral("txtDepositoSalida"));
  txtDepositoSalida_->setFrameShape(QFrame::Panel);
  txtDepositoSalida_->setFrameShadow(QFrame::Sunken);
  txtDepositoSalida_->setMinimumWidth(120);
  cmbDeposito_ = new QComboBox(panel_[0]);
  cmbDeposito_->setObjectName(QStringLiteral("cmbDeposito"));
  cmbDeposito_->setEditable(false);
  cmbDeposito_->setMinimumWidth(120);
  lbDescripcionItem_ = new QLabel(panel_[0]);
  lbDescripcionItem_->setObjectName(QStringLiteral("lbDescripcionItem"));
  lbDescripcionItem_->setFrameShape(QFrame::Panel);
  lbDescripcionItem_->setFrameShadow(QFrame::Sunken);
  lbDescripcionItem_->setMinimumWidth(240);
  bAgregar_ = new QPushButton(QStringLiteral("A&gregar"), panel_[0]);
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  bAgregar_->setAutoDefault(false);
  g->addWidget(lbl_[3], 0, 1);
  g->addWidget(lbl_[4], 0, 2);
  g->addWidget(lbl_[5], 0, 3);
  g->addWidget(lbl_[1], 1, 0);
  g->addWidget(txtSerial_[0], 1, 1);
  g->addWidget(txtDepositoSalida_, 1, 2);
  g->addWidget(lbDescripcionItem_, 1, 3);
  g->addWidget(lbl_[2], 2, 0);
  g->addWidget(txtSerial_[1], 2, 1);
  g->addWidget(cmbDeposito_, 2, 2);
  g->addWidget(bAgregar_, 2, 3, Qt::AlignLeft);
  g->setColumnStretch(3, 1);
  raiz->addWidget(panel_[0]);

  // Panel 1: the stored exchange.
  panel_[1] = new QFrame(this);
  panel_[1]->setObjectName(QStringLiteral("pbPanel_1"));
  panel_[1]->setFrameShape(QFrame::StyledPanel);
  auto* v = new QGridLayout(panel_[1]);
  // Each row pairs the label index of a title with that of its value. The numbers matter outside
  // this loop: mostrarEncabezado writes to 6, 7, 9, 11 and 13, and the event filter knows 11 as
  // the exit's number and 13 as the entry's.
  const struct {
    int titulo, valor;
    const char* texto;
  } vista[] = {{0, 6, "Realizado por:"},
               {8, 7, "Fecha:"},
               {10, 9, "Piezas:"},
               {12, 11, "Código Salida:"},
               {14, 13, "Código Entrada:"}};
  int col = 0;
  for (const auto& c : vista) {
    lbl_[static_cast<size_t>(c.titulo)] = etiqueta(panel_[1], QString::fromUtf8(c.texto), c.titulo);
    QLabel* valor = etiqueta(panel_[1], QString(), c.valor);
    valor->setFrameShape(QFrame::Panel);
    valor->setFrameShadow(QFrame::Sunken);
    // The date and time are shown whole.
    valor->setMinimumWidth(c.valor == 7 ? valor->fontMetrics().horizontalAdvance(QStringLiteral("00-mmm-00 00:00")) + 12
                                        : 60);
    lbl_[static_cast<size_t>(c.valor)] = valor;
    v->addWidget(lbl_[static_cast<size_t>(c.titulo)], 0, col++);
    v->addWidget(valor, 0, col++);
  }
  for (int i : {11, 13}) {
    lbl_[static_cast<size_t>(i)]->setToolTip(QStringLiteral("Doble clic: abrir el documento"));
    lbl_[static_cast<size_t>(i)]->installEventFilter(this);
  }
  v->setColumnStretch(col, 1);
  raiz->addWidget(panel_[1]);

  lv_ = new QTreeWidget(this);
  lv_->setObjectName(QStringLiteral("lvCPG"));
  lv_->setRootIsDecorated(false);
  lv_->setUniformRowHeights(true);
  lv_->setAlternatingRowColors(true);
  lv_->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_->setHeaderLabels({QStringLiteral("Artículo:"), QStringLiteral("Descripción"), QStringLiteral("Saliente"),
                        QStringLiteral("Entrante")});
  raiz->addWidget(lv_, 1);
  // With no exchange on screen the commands stay at the foot of the window.
  raiz->addStretch(0);

  auto boton = [this](const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
  };
  bElim_ = boton(QStringLiteral("&Quitar"), "bElim");
  bValidar_ = boton(QStringLiteral("&Validar"), "bValidar");
  bAbrir_ = boton(QStringLiteral("&Revisar"), "bAbrir");
  bCancelar_ = boton(QStringLiteral("&Cerrar"), "bCancelar");
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (QPushButton* b : {bElim_, bValidar_, bAbrir_, bCancelar_}) botones->addWidget(b);
  raiz->addLayout(botones);

  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar_->setSizeGripEnabled(false);
  raiz->addWidget(statusBar_);

  // The outgoing serial follows the code box; the incoming one, the
  // warehouse and the add command follow it.
  setTabOrder(cmbCodigo_, txtSerial_[0]);
  setTabOrder(txtSerial_[0], txtSerial_[1]);
  setTabOrder(txtSerial_[1], cmbDeposito_);
  setTabOrder(cmbDeposito_, bAgregar_);
  resize(760, 520);
}

void frmCambioSerialGarantia::conectar() {
  // The line edit of an editable combo box is an object of its own, so the filter goes on both,
  // and eventFilter treats either as the code box. The two document number labels got theirs in
  // construir().
  for (QWidget* w :
       std::initializer_list<QWidget*>{cmbCodigo_, cmbCodigo_->lineEdit(), txtSerial_[0], txtSerial_[1], cmbDeposito_})
    w->installEventFilter(this);
  // textEdited fires for typing but not for setText, so the checks can put the trimmed or stored
  // serial in the box without undoing their own result.
  connect(txtSerial_[0], &QLineEdit::textEdited, this, [this] { cambioEnSerial(0); });
  connect(txtSerial_[1], &QLineEdit::textEdited, this, [this] { cambioEnSerial(1); });
  connect(bAgregar_, &QPushButton::clicked, this, [this] { bAgregar_Click(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(bValidar_, &QPushButton::clicked, this, [this] { bValidar_Click(); });
  connect(bAbrir_, &QPushButton::clicked, this, [this] { bAbrir_Click(); });
  // A click gives the button the focus; its access key does not, and then
  // it steps back as Escape does.
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(focusWidget() == bCancelar_); });
  connect(bAbrirCliente_, &QPushButton::clicked, this, [this] {
    if (e_.abrirProveedor) e_.abrirProveedor(this, cmbCodigo_->currentText().trimmed());
  });
}

QAbstractButton* frmCambioSerialGarantia::bGuardar() const { return bValidar_; }

// ------------------------------------------------------------ contract

bool frmCambioSerialGarantia::LlenarCodigo() {
  // The codes are read into a local list first, so a query that fails leaves the box as it was.
  // COALESCE lists a supplier whose occasional flag is null as a normal one. The answer is also
  // false when the warehouse list comes back empty, as a replacement would have nowhere to go.
  clsDB* db = e_.documento.db;
  if (!db) return false;
  clsRecordset rs;
  if (!db->AbrirRs(rs, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE COALESCE(ProveedorOcasional, ") +
                           db->Sintaxis().sFalse() + QStringLiteral(") <> ") + db->Sintaxis().sTrue() +
                           QStringLiteral(" ORDER BY idProveedor")))
    return false;
  QStringList codigos;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idProveedor"));
  cmbCodigo_->clear();
  cmbCodigo_->addItems(codigos);
  cmbCodigo_->setEditText(CajaCodigo::ElementoPrincipal());
  if (!e_.depositos) return false;
  cmbDeposito_->clear();
  cmbDeposito_->addItems(e_.depositos());
  return cmbDeposito_->count() > 0;
}

void frmCambioSerialGarantia::cmbCodigo_Validate(bool& Cancel) {
  if (CampoMostrar()) return;
  CamposFormulario::AcomodarCodigo_STD(cmbCodigo_, 12);
  const QString codigo = cmbCodigo_->currentText().trimmed();
  if (codigo.isEmpty()) return;
  ArgumentosLlenarForm a;
  a.id = codigo;
  if (!Local_LlenarForm(a)) Cancel = true;
}

// Starts from an empty state and takes one of two paths by the first character of the id: "P10"
// begins a new exchange with that supplier, while " 45" opens stored exchange 45. A refused
// supplier returns before the fields are shown, with the previous lines already cleared.
bool frmCambioSerialGarantia::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  renglones_.Limpiar();
  PintarRenglones(true);
  idCambio_ = 0;
  encabezado_ = EncabezadoCambio{};
  Agregar(true);
  const bool abrir = a.id.startsWith(QLatin1Char(' '));
  // Only an existing supplier that is not an occasional one takes part in
  // an exchange, whatever was typed in the box.
  if (!abrir && !documento_.ProveedorValido(a.id)) {
    if (a.AvisarError) avisar(TextoProveedorNoValido(a.id.trimmed()), vb::Exclamation);
    return false;
  }
  MostrarPanelModo();
  local_MostrarCampos(true);
  cmbCodigo_->setEnabled(false);
  bAbrirCliente_->setEnabled(false);
  bAgregar_->setText(QStringLiteral("A&gregar"));
  if (!abrir) {
    cmbCodigo_->setEditText(a.id.trimmed().toUpper());
    MostrarEntrante(false);
    // Deferred to the event loop: the call can come from a key press still being handled in the
    // code box, and the focus moves once that is done.
    QTimer::singleShot(0, this, [this] { enfocarSaliente(); });
    return true;
  }
  bool numero = false;
  const qint32 id = a.id.trimmed().toInt(&numero);
  a.id.clear();
  if (!numero) return false;
  return AbrirRegistro(-1, id);
}

void frmCambioSerialGarantia::local_MostrarCampos(bool mostrar) {
  // All labels are switched together first; MostrarEntrante(false) further down then hides 2, 4
  // and 5 again, so that call has to stay after this loop. ValidarHabilitado goes off whether
  // showing or hiding, until PintarRenglones finds lines.
  for (QLabel* l : lbl_)
    if (l) l->setVisible(mostrar);
  if (mostrar)
    MostrarPanelModo();
  else
    MostrarPanel(0, true);
  lv_->setVisible(mostrar);
  bValidar_->setVisible(mostrar);
  bElim_->setVisible(mostrar);
  ValidarHabilitado(false);
  MostrarEntrante(false);
  if (!mostrar) {
    cmbCodigo_->setEditText(CajaCodigo::ElementoPrincipal());
    CamposFormulario::TextBoxResaltar(cmbCodigo_);
  }
  CampoMostrar(mostrar);
}

void frmCambioSerialGarantia::MostrarPanel(int p, bool ocultarTodos) {
  for (int i = 0; i < 2; ++i) {
    QFrame* f = panel_[static_cast<size_t>(i)];
    const bool ver = !ocultarTodos && i == p;
    f->setVisible(ver);
    f->setEnabled(ver);
  }
}

// ------------------------------------------------------------ switches

void frmCambioSerialGarantia::MostrarEntrante(bool v) {
  // The incoming half of the row is shown only while entering: for a stored exchange a request to
  // show it becomes a request to hide it. The outgoing box is not in the list, so it stays as its
  // panel has it.
  if (v && !Agregar()) v = false;
  mostrarEntrante_ = v;
  for (QWidget* w : std::initializer_list<QWidget*>{txtSerial_[1], txtDepositoSalida_, cmbDeposito_, lbDescripcionItem_,
                                                    bAgregar_, lbl_[4], lbl_[5], lbl_[2]})
    w->setVisible(v);
}

void frmCambioSerialGarantia::AgregarHabilitado(bool v) {
  agregarHabilitado_ = v && Agregar();
  bAgregar_->setEnabled(agregarHabilitado_);
}

// Switching on takes effect only in entry mode. For a stored exchange the flag goes false but the
// buttons keep their state, so AbrirRegistro relies on the later ValidarHabilitado(false) inside
// local_MostrarCampos to turn them off.
void frmCambioSerialGarantia::ValidarHabilitado(bool v) {
  if (!v) {
    validarHabilitado_ = false;
    bValidar_->setEnabled(false);
    bElim_->setEnabled(false);
    return;
  }
  validarHabilitado_ = Agregar();
  if (Agregar()) {
    bValidar_->setEnabled(true);
    bElim_->setEnabled(true);
  }
}

// ------------------------------------------------------------ lines

void frmCambioSerialGarantia::PintarRenglones(bool borrar) {
  // With borrar the list is rebuilt from every line; without it only the last line is appended,
  // which is right only just after renglones_.Agregar. A removal needs the rebuild because the
  // later lines change number and each row carries its number in its key. The last row ends up
  // selected, and painting is held back so that the list is drawn once.
  lv_->setUpdatesEnabled(false);
  if (borrar) lv_->clear();
  QTreeWidgetItem* ultimo = nullptr;
  const auto fila = [this](qint32 n) {
    const clsRenglonCambio::FilaLista f = renglones_.Fila(n);
    auto* it = new QTreeWidgetItem;
    it->setData(cArticulo, Qt::UserRole, f.Clave);
    it->setText(cArticulo, f.Texto);
    it->setText(cDescripcion, f.Descripcion);
    it->setText(cSaliente, f.Saliente);
    it->setText(cEntrante, f.Entrante);
    return it;
  };
  if (renglones_.Renglones() > 0) {
    if (borrar) {
      QList<QTreeWidgetItem*> filas;
      for (qint32 n = 1; n <= renglones_.Renglones(); ++n) filas << fila(n);
      lv_->addTopLevelItems(filas);
      ultimo = filas.back();
    } else {
      ultimo = fila(renglones_.Renglones());
      lv_->addTopLevelItem(ultimo);
    }
  }
  if (ultimo) {
    lv_->clearSelection();
    lv_->setCurrentItem(ultimo);
    ultimo->setSelected(true);
    lv_->scrollToItem(ultimo);
  }
  lv_->setUpdatesEnabled(true);
  lv_->update();
  ValidarHabilitado(renglones_.Renglones() > 0);
}

void frmCambioSerialGarantia::bElim_Click() {
  if (!Agregar()) {
    CamposFormulario::pitar();
    return;
  }
  QTreeWidgetItem* it = lv_->currentItem();
  if (!it || !it->isSelected()) {
    avisar(TextoSeleccione(), vb::Exclamation);
    enfocarSaliente();
    return;
  }
  if (MostrarEntrante()) MostrarEntrante(false);
  const qint32 n = it->data(cArticulo, Qt::UserRole).toString().mid(1).toInt();
  if (renglones_.EliminarItem(n, false)) {
    PintarRenglones(true);
    enfocarSaliente();
    MostrarPanelModo();
  }
}

void frmCambioSerialGarantia::bValidar_Click() {
  if (ValidarHabilitado() && Agregar()) ValidarCambio();
}

void frmCambioSerialGarantia::ValidarCambio() {
  if (ServicioMensajes::MsgBox(TextoPreguntaValidar(), vb::OKCancel | vb::Exclamation, e_.tituloPrograma) != vb::OK)
    return;
  EncabezadoCambio c = documento_.LlenarEncabezado(idCambio_, cmbCodigo_->currentText());
  // A copy of the environment, so that the progress callback lives only for this save and
  // documento_ keeps its own. The title shows each step and is put back before any message, since
  // avisar uses the window title as its caption.
  CambiosGarantia::Entorno en = e_.documento;
  en.progreso = [this](const QString& paso) { setWindowTitle(Titulo() + QStringLiteral(" - ") + paso); };
  QString error;
  const bool guardado = CambiosGarantia(en).GuardarCambio(c, renglones_, error);
  setWindowTitle(Titulo());
  // A failed save stays in entry mode with its lines, ready for another try. The error is empty
  // when there was nothing to store, and then nothing is said.
  Agregar(!guardado);
  if (!guardado) {
    if (!error.isEmpty()) avisar(error, vb::Critical);
    return;
  }
  avisar(TextoExito(), vb::Information);
  // The save moved no goods: opening the stored exchange is what posts the exit and the entry, and
  // it also turns the window to stored mode.
  AbrirRegistro(-1, c.idCambio);
}

void frmCambioSerialGarantia::NuevoCambio() {
  renglones_.Limpiar();
  PintarRenglones(true);
  // Enabled before setFocus, as a disabled widget cannot take the focus. StrongFocus undoes the
  // ClickFocus that AbrirRegistro sets. Taking the focus reaches eventFilter, which hides the
  // exchange fields.
  cmbCodigo_->setEnabled(true);
  cmbCodigo_->setEditText(QString());
  bAbrirCliente_->setEnabled(true);
  cmbCodigo_->setFocusPolicy(Qt::StrongFocus);
  cmbCodigo_->setFocus();
  // Without the focus (a hidden window) the box's own handler does not
  // run: the fields are hidden here.
  if (CampoMostrar()) local_MostrarCampos(false);
}

// ------------------------------------------------------------ stored exchanges

bool frmCambioSerialGarantia::SincronizarCambio(qint32 idCambio) {
  bAbrir_->setFocus();
  log_.clear();
  // The exit and entry are posted by the synchronisation window's exchange
  // process, over this window, when that window is installed; its result
  // is read once it closes. Its own log shows every step and every error.
  ServiciosSincronizacion::Proceso proceso;
  proceso.codigo = ServiciosSincronizacion::kCambioGarantia;
  proceso.titulo = TextoSincronizando();
  proceso.modoExpreso = true;
  proceso.idDocumento = idCambio;
  proceso.propietario = this;
  // disponible tells an absent synchronisation window from a process that ran and failed. Only the
  // first goes on to the posting below, so a failure there is returned and not tried a second time
  // here.
  bool disponible = false;
  const bool hecho = Servicio<ServiciosSincronizacion>()->EjecutarProceso(proceso, &disponible);
  if (disponible) return hecho;
  DialogoSincronizacionCambio dialogo(TextoSincronizando(), this);
  CambiosGarantia::Entorno en = e_.documento;
  en.progreso = [this, &dialogo](const QString& paso) {
    log_ << paso;
    dialogo.Agregar(paso);
  };
  QString error;
  dialogo.Mostrar();
  const bool ok = CambiosGarantia(en).SincronizarCambio(idCambio, error);
  dialogo.Terminar();
  // The reason is shown once every transaction is over.
  if (!ok && !error.isEmpty()) {
    log_ << error;
    avisar(error, vb::Exclamation, e_.tituloPrograma);
  }
  return ok;
}

void frmCambioSerialGarantia::mostrarEncabezado() {
  statusBar_->clearMessage();
  lbl_[6]->setText(encabezado_.RealizadoPor);
  lbl_[7]->setText(FormatoValores::formatear(encabezado_.Fecha, e_.mascaraFecha));
  lbl_[9]->setText(QString::number(encabezado_.TotalPiezas));
  lbl_[11]->setText(QString::number(encabezado_.CodigoSalida));
  lbl_[13]->setText(QString::number(encabezado_.CodigoEntrada));
}

bool frmCambioSerialGarantia::AbrirCambio(qint32 idCambio) {
  // The exchange is read and shown first: a posting that cannot finish
  // never hides what was stored.
  EncabezadoCambio c;
  // Both reads go into locals, and the members change only when the two have succeeded; a failure
  // leaves the window's exchange as it was.
  if (!documento_.LeerEncabezado(idCambio, c)) return false;
  clsRenglonCambio leidas(e_.documento.db);
  if (!leidas.CargarRenglones(c.idCambio)) return false;
  idCambio_ = c.idCambio;
  encabezado_ = c;
  renglones_ = leidas;
  cmbCodigo_->setEditText(c.idProveedor);
  mostrarEncabezado();
  bool posteado = c.Posteado();
  // Opening also finishes a posting left half done. The header is read again whatever the outcome,
  // because one direction may have been stored: with exit 310 posted and the entry failed, the
  // labels change from -1 and -1 to 310 and -1 and the answer is false.
  if (!posteado) {
    posteado = SincronizarCambio(idCambio_);
    if (documento_.LeerEncabezado(idCambio_, c)) encabezado_ = c;
    mostrarEncabezado();
  }
  return posteado;
}

// The result says whether both goods documents exist, not whether the exchange was shown.
// Agregar(false) comes first because the painting and the switches after it depend on the mode.
// The focus goes to bAbrir_ because focus in the code box would hide the fields.
bool frmCambioSerialGarantia::AbrirRegistro(qint32 modo, qint32 idCambio) {
  const bool ok = AbrirRegistroInterno(modo, idCambio);
  // Once loaded the exchange is shown, posted completely or not.
  if (idCambio_ > 0) {
    Agregar(false);
    PintarRenglones(true);
    local_MostrarCampos(true);
    // Out of the tab order, but a click in it still leaves the exchange.
    cmbCodigo_->setFocusPolicy(Qt::ClickFocus);
    bAbrir_->setFocus();
  }
  if (!ok) CamposFormulario::pitar();
  return ok;
}

// Mode -1 opens the number given; mode 1 lets the user pick from the review list and ignores
// idCambio; any other mode fails. A pick below 1 means none was chosen.
bool frmCambioSerialGarantia::AbrirRegistroInterno(qint32 modo, qint32 idCambio) {
  if (modo == -1) return AbrirCambio(idCambio);
  if (modo != 1 || !e_.elegirCambio || !e_.documento.db) return false;
  const qint32 elegido = e_.elegirCambio(this, documento_.ConsultaRevision());
  if (elegido < 1) return false;
  return AbrirCambio(elegido);
}

void frmCambioSerialGarantia::bAbrir_Click() {
  // The question depends on the fields being shown, so it is asked for a stored exchange too,
  // unlike in bCancelar_Click. No is the default button.
  if (CampoMostrar()) {
    if (ServicioMensajes::MsgBox(TextoAbandonar(), vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) !=
        vb::Yes)
      return;
    NuevoCambio();
  }
  AbrirRegistro(1);
}

// ------------------------------------------------------------ closing

void frmCambioSerialGarantia::bCancelar_Click(bool boton) {
  // Steps back one level at a time unless the focused button was pressed, which goes straight to
  // closing. With no fields shown the window closes. While entering, the first call only hides the
  // incoming half of the row and the next asks before giving up the exchange; a stored exchange is
  // left without a question. After that RegistroUnico() decides between closing and going back to
  // the code box.
  if (boton) {
    if (Fichas::ConfirmarCerrarVentana()) cerrar();
    return;
  }
  if (!CampoMostrar()) {
    cerrar();
    return;
  }
  if (Agregar()) {
    if (MostrarEntrante()) {
      MostrarEntrante(false);
      return;
    }
    if (ServicioMensajes::MsgBox(TextoAbandonar(), vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) !=
        vb::Yes)
      return;
  }
  if (RegistroUnico()) {
    cerrar();
    return;
  }
  DejarRegistro(false);
  NuevoCambio();
}

void frmCambioSerialGarantia::cerrar() {
  // close() runs closeEvent before it returns, and the flag tells it that the question was already
  // settled. It is reset afterwards so that a later close from the title bar asks again.
  cerrando_ = true;
  close();
  cerrando_ = false;
}

void frmCambioSerialGarantia::reject() { bCancelar_Click(false); }

void frmCambioSerialGarantia::closeEvent(QCloseEvent* e) {
  if (!cerrando_ && !Fichas::ConfirmarCerrarVentana()) {
    e->ignore();
    return;
  }
  cargado_ = false;
  e->accept();
}

void frmCambioSerialGarantia::avisar(const QString& texto, int estilo, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? windowTitle() : titulo);
}

// ------------------------------------------------------------ the entry row

void frmCambioSerialGarantia::enfocarSaliente() {
  // Only a visible box takes the focus. FocusIn in eventFilter already hides the incoming half,
  // but no such event comes when the box has the focus already, hence the second line.
  if (txtSerial_[0]->isVisible()) txtSerial_[0]->setFocus();
  if (MostrarEntrante()) MostrarEntrante(false);
  CamposFormulario::TextBoxResaltar(txtSerial_[0]);
}

void frmCambioSerialGarantia::cambioEnSerial(int caja) {
  // A serial typed over the one that passed needs its checks again before
  // the pair can be added.
  AgregarHabilitado(false);
  entranteVerificado_.clear();
  // A new incoming serial leaves the outgoing check standing; a new outgoing one cancels both,
  // since the incoming serial was checked against the outgoing one's item.
  if (caja == 0) salienteVerificado_.clear();
}

// Answers false without a message when the query fails, and with one when no row matches, which
// covers a hidden, inactive or absent item alike. The description goes to the label here, and
// VerificarSerialSaliente copies it from there into fila_, so this check has to run first.
bool frmCambioSerialGarantia::VerificarItemActivo(const QString& idItem) {
  clsDB* db = e_.documento.db;
  if (!db) return false;
  clsRecordset rs;
  if (!db->AbrirRsParam(rs,
                        QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = ? AND Oculto = ") +
                            db->Sintaxis().sFalse() + QStringLiteral(" AND Activo = ") + db->Sintaxis().sTrue(),
                        {idItem}, {.soloAvance = true}))
    return false;
  if (rs.Eof()) {
    avisar(TextoItemInactivo(), vb::Exclamation, e_.tituloPrograma);
    return false;
  }
  lbDescripcionItem_->setText(rs.Texto(QStringLiteral("Descripcion")));
  return true;
}

// The typed text may find the item by another form of the serial, so the box is rewritten with the
// serial as stored, and the stock check uses that one. fila_ and the warehouse label are filled
// only after every check has passed, so a refused serial does not reach the line being built.
bool frmCambioSerialGarantia::VerificarSerialSaliente() {
  const QString serial = txtSerial_[0]->text().trimmed().toUpper();
  txtSerial_[0]->setText(serial);
  if (serial.isEmpty()) return false;
  QString item;
  QString guardado;
  if (!e_.buscarItemPorSerial || !e_.buscarItemPorSerial(this, serial, item, guardado) || guardado.isEmpty()) {
    avisar(TextoSinResultados(), vb::Exclamation);
    return false;
  }
  if (!VerificarItemActivo(item)) return false;
  QString deposito;
  qint32 codigo = 0;
  if (!e_.verificarDisponible || !e_.verificarDisponible(guardado, item, deposito, codigo)) {
    avisar(TextoSerialNoValido(guardado, e_.textoEstado ? e_.textoEstado(codigo) : QString()), vb::Critical);
    return false;
  }
  txtSerial_[0]->setText(guardado);
  fila_.idItem = item;
  fila_.Descripcion = lbDescripcionItem_->text();
  fila_.SerialSalida = guardado;
  fila_.DepositoSalida = deposito;
  txtDepositoSalida_->setText(deposito);
  return true;
}

bool frmCambioSerialGarantia::VerificarSerialEntrante(QString& serial, const QString& idItem) {
  // reglas_ is kept between serials, so the rule of this item's department is set before each
  // Procesar. serial is taken by reference, and ValidarEntrante puts back in the box whatever it
  // holds after the checks.
  reglas_.TipoRegla(e_.reglaDepartamento ? e_.reglaDepartamento(idItem) : ReglasSeriales::kNinguna);
  if (!reglas_.Procesar(serial)) return false;
  qint32 codigo = 0;
  if (!e_.verificarEntrada || !e_.verificarEntrada(serial, idItem, codigo)) {
    avisar(TextoSerialNoValido(serial, e_.textoEstado ? e_.textoEstado(codigo) : QString()), vb::Critical);
    return false;
  }
  return true;
}

bool frmCambioSerialGarantia::ValidarSaliente() {
  // An empty box passes: the focus may leave, and the incoming half is hidden because there is no
  // item to check a replacement against.
  if (txtSerial_[0]->text().trimmed().isEmpty()) {
    txtSerial_[0]->clear();
    MostrarEntrante(false);
    return true;
  }
  // The pair checked before is let go: a new outgoing serial needs its
  // replacement checked against it.
  AgregarHabilitado(false);
  entranteVerificado_.clear();
  salienteVerificado_.clear();
  if (!VerificarSerialSaliente()) {
    txtSerial_[0]->setFocus();
    CamposFormulario::TextBoxResaltar(txtSerial_[0]);
    CamposFormulario::mostrarGlobo(txtSerial_[0], AyudaSaliente(), windowTitle(), vb::Exclamation);
    return false;
  }
  // Read back from the box and not from what was typed: VerificarSerialSaliente may have replaced
  // the text with the stored serial, and later comparisons are with the box.
  salienteVerificado_ = txtSerial_[0]->text();
  txtSerial_[0]->deselect();
  if (Agregar()) MostrarEntrante(true);
  return true;
}

bool frmCambioSerialGarantia::ValidarEntrante() {
  // With no outgoing serial there is nothing to compare with, so the row goes back to its start.
  // Returning true does not move the focus on to the warehouse, because that box is hidden by
  // then.
  if (txtSerial_[0]->text().trimmed().isEmpty()) {
    enfocarSaliente();
    return true;
  }
  QString serial = txtSerial_[1]->text().trimmed().toUpper();
  txtSerial_[1]->setText(serial);
  AgregarHabilitado(false);
  entranteVerificado_.clear();
  // An empty box lets the focus move on; nothing can be added from it.
  if (serial.isEmpty()) return true;
  // An outgoing serial changed since it passed is checked again first: the
  // row starts over from it.
  if (salienteVerificado_.isEmpty() || salienteVerificado_ != txtSerial_[0]->text()) {
    enfocarSaliente();
    return false;
  }
  if (!VerificarSerialEntrante(serial, fila_.idItem)) {
    txtSerial_[1]->setFocus();
    txtSerial_[1]->selectAll();
    return false;
  }
  // The box gets the serial in its final form before DuplicadoOK compares it with the lines
  // already entered. Adding is enabled only after that last check.
  txtSerial_[1]->setText(serial);
  if (!renglones_.DuplicadoOK(txtSerial_[1]->text(), txtSerial_[0]->text())) {
    txtSerial_[1]->setFocus();
    txtSerial_[1]->selectAll();
    return false;
  }
  entranteVerificado_ = serial;
  AgregarHabilitado(true);
  return true;
}

void frmCambioSerialGarantia::bAgregar_Click() {
  // Adding works from the warehouse box or from the button itself. The access key does not move
  // the focus, so Alt+G pressed in a serial box does nothing.
  QWidget* foco = focusWidget();
  if (foco != cmbDeposito_ && foco != bAgregar_) return;
  fila_.DepositoEntrada = cmbDeposito_->currentText();
  AgregarRenglonActual();
}

void frmCambioSerialGarantia::AgregarRenglonActual() {
  MostrarPanelModo();
  // Only the pair that passed its checks together, as it stands on screen.
  if (!AgregarHabilitado() || salienteVerificado_.isEmpty() || entranteVerificado_.isEmpty() ||
      txtSerial_[0]->text() != salienteVerificado_ || txtSerial_[1]->text() != entranteVerificado_) {
    AgregarHabilitado(false);
    return;
  }
  // Agregar returns 0 for a full document, and then the row stays as typed.
  if (renglones_.Agregar(fila_.idItem, lbDescripcionItem_->text(), txtSerial_[1]->text(), cmbDeposito_->currentText(),
                         txtSerial_[0]->text(), txtDepositoSalida_->text()) < 1)
    return;
  PintarRenglones(false);
  // clear() does not emit textEdited, so cambioEnSerial is not called and the checked texts are
  // emptied by hand. fila_ is reset with them, as it would otherwise keep the previous pair's
  // item.
  txtSerial_[0]->clear();
  txtSerial_[1]->clear();
  lbDescripcionItem_->clear();
  txtDepositoSalida_->clear();
  fila_ = LineaCambio{};
  salienteVerificado_.clear();
  entranteVerificado_.clear();
  enfocarSaliente();
  MostrarPanelModo();
  AgregarHabilitado(false);
}

// ------------------------------------------------------------ keys

bool frmCambioSerialGarantia::enEntrada(QObject* o, int& caja) const {
  for (int i = 0; i < 2; ++i)
    if (o == txtSerial_[static_cast<size_t>(i)]) {
      caja = i;
      return true;
    }
  return false;
}

// True swallows the event and false lets the widget handle it as usual. The focus cases return
// false, as Qt must still process the change; the checking keys return true even when the check
// fails, so that Enter, Tab or Space has no second effect.
bool frmCambioSerialGarantia::eventFilter(QObject* objeto, QEvent* evento) {
  const bool enCodigo = objeto == cmbCodigo_ || objeto == cmbCodigo_->lineEdit();
  int caja = -1;
  const bool enSerial = enEntrada(objeto, caja);
  switch (evento->type()) {
    case QEvent::MouseButtonDblClick:
      // The number labels react only in stored mode. A pending number, -1 or 0, opens nothing, but
      // the double click is still consumed.
      if ((objeto == lbl_[11] || objeto == lbl_[13]) && !Agregar() && e_.abrirDocumento) {
        const QString codigo = static_cast<QLabel*>(objeto)->text().trimmed();
        if (!codigo.isEmpty() && codigo.toInt() > 0) e_.abrirDocumento(this, objeto == lbl_[11], codigo.toInt());
        return true;
      }
      return false;
    case QEvent::FocusIn:
      if (enCodigo) {
        statusBar_->showMessage(cmbCodigo_->toolTip());
        // Back in the code box, the window waits for the next exchange.
        if (CampoMostrar()) local_MostrarCampos(false);
        CamposFormulario::TextBoxResaltar(cmbCodigo_);
      } else if (enSerial) {
        QString ayuda;
        if (caja == 0) {
          // A new row starts.
          if (MostrarEntrante()) MostrarEntrante(false);
          ayuda = AyudaSaliente();
        } else {
          ayuda = AyudaEntrante(fila_.idItem, fila_.Descripcion);
        }
        statusBar_->showMessage(ayuda);
        CamposFormulario::mostrarGlobo(txtSerial_[static_cast<size_t>(caja)], ayuda, windowTitle(), vb::Exclamation);
        // Selected after the event: on a mouse click, the press that follows the focus change
        // would clear a selection made now. The box is the timer's context, so nothing runs if it
        // has been destroyed.
        QTimer::singleShot(0, txtSerial_[static_cast<size_t>(caja)],
                           [t = txtSerial_[static_cast<size_t>(caja)]] { t->selectAll(); });
      } else if (objeto == cmbDeposito_) {
        // While the warehouse box has the focus the add button is the default one; FocusOut below
        // takes that back, so Enter elsewhere does not press it.
        if (bAgregar_->isVisible() && bAgregar_->isEnabled()) bAgregar_->setDefault(true);
      }
      return false;
    case QEvent::FocusOut:
      if (objeto == cmbDeposito_) bAgregar_->setDefault(false);
      // A check can move the focus or open a message, and either can raise another FocusOut;
      // verificando_ keeps that from starting the check again.
      if (enSerial && !verificando_) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Leaving by the mouse or the tab order checks the box as Enter
        // does; a message box or another window taking the focus does not.
        if (razon == Qt::MouseFocusReason || razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason) {
          verificando_ = true;
          if (caja == 0)
            ValidarSaliente();
          else
            ValidarEntrante();
          verificando_ = false;
        }
      }
      return false;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
      if (enCodigo) {
        if (enter) {
          bool cancelar = false;
          cmbCodigo_Validate(cancelar);
          return true;
        }
        if (k->key() == Qt::Key_Space && !CampoMostrar()) {
          // The suppliers' search, without the occasional ones.
          OpcionesBusquedaCodigo o;
          o.Filtros << FiltroBusqueda{QStringLiteral("ProveedorOcasional"), FiltroBusqueda::Operador::Distinto, true};
          int tecla = CajaCodigo::kEspacio;
          CajaCodigo::CampoCodigoKeyPress(*this, cmbCodigo_, kFichaProveedores, tecla, o);
          return true;
        }
        return false;
      }
      // Space counts as Enter here, so a serial cannot be typed with blanks in it. Tab is caught
      // so that the focus moves only if the check passes.
      if (enSerial && (enter || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Space)) {
        if (verificando_) return true;
        verificando_ = true;
        const bool paso = caja == 0 ? ValidarSaliente() : ValidarEntrante();
        verificando_ = false;
        if (paso) {
          // OtherFocusReason is not among the reasons FocusOut acts on, so the box just checked is
          // not checked twice. After an empty outgoing serial the next box is hidden and the focus
          // stays.
          if (caja == 0 && txtSerial_[1]->isVisible())
            txtSerial_[1]->setFocus(Qt::OtherFocusReason);
          else if (caja == 1 && cmbDeposito_->isVisible())
            cmbDeposito_->setFocus(Qt::OtherFocusReason);
        }
        return true;
      }
      if (objeto == cmbDeposito_ && enter) {
        // The focus is in the warehouse box, so bAgregar_Click accepts the call. With no checked
        // pair Enter just moves on.
        if (bAgregar_->isVisible() && bAgregar_->isEnabled())
          bAgregar_Click();
        else
          focusNextChild();
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void frmCambioSerialGarantia::keyReleaseEvent(QKeyEvent* e) {
  // The shortcuts act on key release and only while their button is enabled, so F9 needs lines in
  // entry mode. Setting the focus first takes it out of a serial box for a reason that FocusOut
  // ignores, so no check starts.
  if (e->key() == Qt::Key_F9 && bValidar_->isVisible() && bValidar_->isEnabled()) {
    bValidar_->setFocus();
    bValidar_Click();
    return;
  }
  if (e->key() == Qt::Key_F3 && bAbrirCliente_->isEnabled()) {
    bAbrirCliente_->setFocus();
    bAbrirCliente_->click();
    return;
  }
  FichaRegistro::keyReleaseEvent(e);
}
