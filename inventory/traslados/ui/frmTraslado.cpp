/*
 * Composes, posts, reopens and prints stock transfers, and in request mode shows pending requests
 * for approval. A line under entry lives in trabajo_, moves into coleccion_ through agregarLinea
 * and guardarRenglon, and is posted by ValidarMovimiento, which then reloads the stored transfer
 * and sends it to its external database if it has one. Agregar() tells a document being composed
 * from a stored one, CampoMostrar() whether a document is on screen, and editando_ which line is
 * being changed. After changing any of these, the code calls actualizarControles,
 * local_MostrarCampos or pintarRenglones to bring the widgets into step.
 */
#include "frmTraslado.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include <map>
#include <tuple>

#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "DialogoRevisionTraslados.h"
#include "Dupla.h"
#include "traslados/ui/PanelSolicitudTraslado.h"
#include "ServicioVecino.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "codigos/ResolucionCodigoItem.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "patrones/Patrones.h"
#include "patrones/ui/DesglosePatrones.h"
#include "traslados/ListaDepositos.h"
#include "traslados/CeldasTraslado.h"
#include "traslados/LecturaTraslado.h"
#include "traslados/PosteoSesionTraslado.h"
#include "traslados/PosteoTraslado.h"
#include "traslados/ui/EnvioTrasladoDBExterna.h"
#include "ui/CamposFormulario.h"

namespace {

const QString kMascara = QStringLiteral("#,##0.00");
const QString kLoteDefecto = QStringLiteral("DEF");

QString cantidadVista(const Monto& m) {
  // Fractions beyond the mask's two decimals stay visible.
  const Monto dos = m.redondear(2);
  // 12.5 equals its two-decimal rounding and takes the mask; 1.2345 rounds to 1.23, which differs,
  // so it is shown whole.
  return dos == m ? FormatoValores::formatear(m, kMascara) : m.aTextoLocal();
}

}  // namespace

QString frmTraslado::TextoSeleccionValida() {
  return QStringLiteral("Debe realizar una selección válida en los campos \"PRESENTACIÓN / CAPA\", \"DESDE\" y "
                        "\"HASTA\"");
}

QString frmTraslado::TextoPreguntaValidar() {
  return QStringLiteral("Advertencia: Esta transacción no se podrá deshacer.\n¿Seguro desea validar esta transacción?");
}

QString frmTraslado::TextoReintentarExportacion() {
  return QStringLiteral("Error al intentar enviar traslado a base de datos externa.\n\nFavor verifique primero la "
                        "conexión y haga click en Reintentar");
}

frmTraslado::frmTraslado(EntornoTraslado entorno, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)), coleccion_(std::make_unique<clsTrasladoMercancia>()) {
  setObjectName(QStringLiteral("frmTraslado"));
  setWindowTitle(QStringLiteral("Traslado de Artículos"));
  // Place, size and the grid's columns are kept under the transfers' tag,
  // which the quick window shares.
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(kPermisoTraslado));
  // The widgets must exist before anything else: conectar attaches to them, MemoriaVentana needs
  // the grid, and the last two calls set their state.
  construir();
  conectar();
  MemoriaVentana::Instalar(this)->RecordarLista(rejilla_);
  DejarRegistro(false);
  // A bool argument works out the permissions without switching to request mode, which takes the
  // card number.
  local_InfoAdicional(false);
  local_MostrarCampos(false);
}

frmTraslado::~frmTraslado() = default;

// ------------------------------------------------------------ layout

void frmTraslado::construir() {
  auto* raiz = new QVBoxLayout(this);

  auto* fila = new QHBoxLayout;
  lblCodigo_ = new QLabel(QStringLiteral("Usuario:"), this);
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->setEditable(true);
  cmbCodigo_->setMinimumWidth(140);
  cmbCodigo_->setToolTip(QStringLiteral("Introduzca Código y luego ENTER. ESPACIO - Buscar."));
  fila->addWidget(lblCodigo_);
  fila->addWidget(cmbCodigo_);
  fila->addSpacing(24);
  lblNumero_ = new QLabel(this);
  lblNumero_->setObjectName(QStringLiteral("lblNumero"));
  lblNumero_->setStyleSheet(QStringLiteral("font-weight: 600"));
  fila->addWidget(lblNumero_);
  fila->addStretch();
  raiz->addLayout(fila);

  intro_ = new QLabel(this);
  intro_->setObjectName(QStringLiteral("lbIntro"));
  intro_->setTextFormat(Qt::RichText);
  intro_->setText(QStringLiteral(
      "<div style='font-weight:600'>Comenzar un nuevo traslado de Artículos:</div>"
      "<div style='margin-left:16px'>Seleccione un usuario y pulse <i>ENTER</i> para comenzar un nuevo "
      "traslado.</div>"));
  intro_->setStyleSheet(QStringLiteral("QLabel#lbIntro { border: 1px solid grey; border-radius: 8px; padding: 10px; }"));
  raiz->addWidget(intro_);

  cabecera_ = new QFrame(this);
  auto* cab = new QGridLayout(cabecera_);
  rejillaCabecera_ = cab;
  cab->setContentsMargins(0, 0, 0, 0);
  lblFecha_ = new QLabel(QStringLiteral("Fecha:"), cabecera_);
  dtFecha_ = new QDateTimeEdit(cabecera_);
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
  dtFecha_->setCalendarPopup(true);
  lblObservaciones_ = new QLabel(QStringLiteral("Observaciones:"), cabecera_);
  txtObservaciones_ = new QLineEdit(cabecera_);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones_->setMaxLength(255);
  lblExterno_ = new QLabel(QStringLiteral("Trasladar a Base de Datos Externa:"), cabecera_);
  cmbExterno_ = new QComboBox(cabecera_);
  cmbExterno_->setObjectName(QStringLiteral("cmbDepositoExterno"));
  cmbExterno_->setMinimumWidth(160);
  cab->addWidget(lblFecha_, 0, 0);
  cab->addWidget(dtFecha_, 0, 1);
  cab->addWidget(lblExterno_, 0, 2);
  cab->addWidget(cmbExterno_, 0, 3);
  cab->addWidget(lblObservaciones_, 1, 0);
  cab->addWidget(txtObservaciones_, 1, 1, 1, 5);
  cab->setColumnStretch(5, 1);
  raiz->addWidget(cabecera_);

  entrada_ = new QFrame(this);
  entrada_->setFrameShape(QFrame::StyledPanel);
  auto* ent = new QGridLayout(entrada_);
  const auto etiqueta = [this](const QString& t) {
    auto* l = new QLabel(t, entrada_);
    etiquetasEntrada_ << l;
    return l;
  };
  cmbItem_ = new QComboBox(entrada_);
  cmbItem_->setObjectName(QStringLiteral("cmbItem"));
  cmbItem_->setEditable(true);
  cmbItem_->setInsertPolicy(QComboBox::NoInsert);
  cmbItem_->setToolTip(QStringLiteral("Marca del Artículo"));
  cmbItem_->setMinimumWidth(130);
  descripcion_ = new QLabel(entrada_);
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMinimumWidth(200);
  cmbUnidad_ = new QComboBox(entrada_);
  cmbUnidad_->setObjectName(QStringLiteral("cmbUnidad"));
  cmbUnidad_->setMinimumWidth(130);
  cmbDesde_ = new QComboBox(entrada_);
  cmbDesde_->setObjectName(QStringLiteral("cmbDepositoDesde"));
  cmbDesde_->setMinimumWidth(130);
  txtCantidad_ = new QLineEdit(entrada_);
  txtCantidad_->setObjectName(QStringLiteral("txtCantidad"));
  txtCantidad_->setAlignment(Qt::AlignRight);
  txtCantidad_->setMaximumWidth(90);
  cmbHasta_ = new QComboBox(entrada_);
  cmbHasta_->setObjectName(QStringLiteral("cmbDepositoHasta"));
  cmbHasta_->setMinimumWidth(130);
  bAgregar_ = new QPushButton(QStringLiteral("A&gregar"), entrada_);
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  // The order of these calls fixes the positions in etiquetasEntrada_. actualizarControles hides
  // the labels from position 2 on, so the item and description captions stay while the others come
  // and go with the line.
  ent->addWidget(etiqueta(QStringLiteral("ARTICULO")), 0, 0);
  ent->addWidget(etiqueta(QString()), 0, 1);
  ent->addWidget(etiqueta(QStringLiteral("PRESENTACIÓN / CAPA")), 0, 2);
  ent->addWidget(etiqueta(QStringLiteral("DESDE")), 0, 3);
  ent->addWidget(etiqueta(QStringLiteral("CANT")), 0, 4);
  ent->addWidget(etiqueta(QStringLiteral("HASTA")), 0, 5);
  ent->addWidget(cmbItem_, 1, 0);
  ent->addWidget(descripcion_, 1, 1);
  ent->addWidget(cmbUnidad_, 1, 2);
  ent->addWidget(cmbDesde_, 1, 3);
  ent->addWidget(txtCantidad_, 1, 4);
  ent->addWidget(cmbHasta_, 1, 5);
  ent->addWidget(bAgregar_, 1, 6);
  ent->setColumnStretch(1, 1);
  raiz->addWidget(entrada_);

  rejilla_ = new QTreeWidget(this);
  rejilla_->setObjectName(QStringLiteral("rpTraslado"));
  rejilla_->setRootIsDecorated(false);
  rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
  rejilla_->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Descripción"), QStringLiteral("Lote"),
                             QStringLiteral("Unid"), QStringLiteral("Cantidad"), QStringLiteral("Desde"),
                             QStringLiteral("Hasta")});
  // Widths, captions and the cells from CeldasReporte are matched by position. Column 4 is the
  // quantity, which is why its header here and its cells in pintarRenglones are aligned to the
  // right.
  const int anchos[] = {90, 240, 60, 60, 80, 80, 80};
  for (int i = 0; i < 7; ++i) rejilla_->setColumnWidth(i, anchos[i]);
  rejilla_->header()->setSectionResizeMode(0, QHeaderView::Fixed);
  rejilla_->header()->setSectionResizeMode(4, QHeaderView::Fixed);
  rejilla_->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
  raiz->addWidget(rejilla_, 1);
  // The cells of the line chosen in the grid, for an item with a size
  // pattern.
  desglose_ = new QLabel(this);
  desglose_->setObjectName(QStringLiteral("lblDesglose"));
  desglose_->setWordWrap(true);
  raiz->addWidget(desglose_);

  auto* pie = new QHBoxLayout;
  totales_ = new QLabel(this);
  totales_->setObjectName(QStringLiteral("lbl2"));
  pie->addWidget(totales_, 1);
  const auto boton = [this, pie](const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    pie->addWidget(b);
    return b;
  };
  bElim_ = boton(QStringLiteral("&Quitar"), "bElim");
  bSeriales_ = boton(QStringLiteral("&Seriales"), "bSeriales");
  bValidar_ = boton(QStringLiteral("&Validar"), "bValidar");
  bEmitir_ = boton(QStringLiteral("&Emitir"), "bEmitir");
  bAbrir_ = boton(QStringLiteral("&Revisar"), "bAbrir");
  bCancelar_ = boton(QStringLiteral("&Cerrar"), "bCancelar");
  bAgregar_->setAutoDefault(false);
  raiz->addLayout(pie);

  mnuEmitir_ = new QMenu(this);
  mnuEmitir_->setObjectName(QStringLiteral("mnuEmitir"));
  connect(mnuEmitir_->addAction(QStringLiteral("Nota de Traslado")), &QAction::triggered, this, [this] { Emitir(0); });
  mnuEmitir_->addSeparator();
  connect(mnuEmitir_->addAction(QStringLiteral("Exportar Seriales a Excel")), &QAction::triggered, this,
          [this] { Emitir(2); });

  resize(900, 560);
  setMinimumSize(820, 460);
}

void frmTraslado::conectar() {
  for (QWidget* w : std::initializer_list<QWidget*>{cmbCodigo_, txtObservaciones_, dtFecha_, cmbExterno_, cmbItem_,
                                                    cmbUnidad_, cmbDesde_, cmbHasta_, txtCantidad_, bAgregar_,
                                                    rejilla_})
    w->installEventFilter(this);
  // In an editable combo box the keyboard focus and the key presses belong to the inner line edit,
  // so the filter goes on both and eventFilter tests for either object.
  cmbItem_->lineEdit()->installEventFilter(this);
  cmbCodigo_->lineEdit()->installEventFilter(this);
  connect(bAgregar_, &QPushButton::clicked, this, [this] { agregarLinea(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { quitarRenglon(); });
  connect(bValidar_, &QPushButton::clicked, this, [this] {
    if (modoDiferido_) {
      if (!panelSolicitud_) return;
      // The number is passed again just before approving, so the panel acts on the transfer this
      // window shows and not on one set earlier.
      panelSolicitud_->EstablecerSolicitud(numero_);
      panelSolicitud_->AprobarSolicitud();
      return;
    }
    ValidarMovimiento(true);
  });
  connect(bEmitir_, &QPushButton::clicked, this,
          [this] { mnuEmitir_->popup(bEmitir_->mapToGlobal(QPoint(0, bEmitir_->height()))); });
  connect(bAbrir_, &QPushButton::clicked, this, [this] {
    if (CampoMostrar()) {
      if (ServicioMensajes::MsgBox(TextoAbandonar(), vb::YesNo | vb::DefaultButton2 | vb::Question, windowTitle()) !=
          vb::Yes)
        return;
      // The document is emptied before the list opens. If the user then picks nothing, the window
      // stays at its starting state and the old document is not restored.
      NuevoTraslado();
    }
    AbrirTraslado(false, 0);
  });
  connect(bSeriales_, &QPushButton::clicked, this, [this] {
    // When the focus was elsewhere, moving it to the item box runs the FocusIn branch of
    // eventFilter, which lets go of a new line still under entry before the serials are shown.
    cmbItem_->setFocus();
    coleccion_->MostrarSeriales();
  });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(true); });
  // activated fires for the user's choices only. Code that calls setCurrentIndex on this box must
  // therefore call llenarDepositosItem itself, as validarArticulo and cargarRenglonParaEditar do.
  connect(cmbUnidad_, qOverload<int>(&QComboBox::activated), this, [this](int) {
    llenarDepositosItem(ValorDupla(cmbUnidad_, false), ValorDupla(cmbUnidad_, true), trabajo_.idItem);
  });
  // Unlike the unit box, the two warehouse boxes are followed through currentIndexChanged, so
  // clearing or refilling them by code also rewrites trabajo_. cargarRenglonParaEditar restores
  // its copy of the line for this reason.
  connect(cmbDesde_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
    trabajo_.idDepositoAnterior = ValorDupla(cmbDesde_, false);
  });
  connect(cmbHasta_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this](int) { trabajo_.idDeposito = ValorDupla(cmbHasta_, false); });
  // The destinations listed so far belong to the previous choice, and invExterno_ to the previous
  // database. Both are dropped, and the list is filled again the next time llenarDepositosItem
  // runs.
  connect(cmbExterno_, qOverload<int>(&QComboBox::activated), this, [this](int) {
    invExterno_.clear();
    cmbHasta_->clear();
  });
  // textEdited reports typing only. Quantities written by setText leave the flag alone, which lets
  // agregarLinea tell a quantity the user changed from one the window displayed.
  connect(txtCantidad_, &QLineEdit::textEdited, this, [this] { cantidadTecleada_ = true; });
  connect(rejilla_, &QTreeWidget::itemSelectionChanged, this, [this] { mostrarDesglose(); });
  connect(rejilla_, &QTreeWidget::itemClicked, this, [this] {
    if (Agregar() && renglonSeleccionado(false) > 0) cargarRenglonParaEditar(renglonSeleccionado(false));
  });
  connect(rejilla_, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (!e_.abrirItem) return;
    const int n = renglonSeleccionado(false);
    const QString item = n > 0 ? coleccion_->Linea(n).idItem : cmbItem_->currentText().trimmed();
    if (!item.isEmpty()) e_.abrirItem(this, item);
  });
}

// ------------------------------------------------------------ contract

bool frmTraslado::local_InfoAdicional(const QVariant& valor) {
  setWindowTitle(QStringLiteral("Traslado de Artículos"));
  // The mode has to be settled before the permissions below, because it decides which of them
  // applies.
  if (valor.typeId() != QMetaType::Bool && valor.toInt() == kFichaSolicitudes) ModoDiferido(true);
  // Without the hook the user counts as confirmed. A failed confirmation removes the permission
  // whatever the mode; otherwise request mode needs kPermisoDiferido alone, while the normal
  // window needs both kPermisoTraslado and a station enabled for transfers.
  const bool def = !e_.confirmarUsuarioDEF || e_.confirmarUsuarioDEF();
  if (!def)
    PermisoOK(false);
  else if (modoDiferido_)
    PermisoOK(e_.Permiso(kPermisoDiferido));
  else
    PermisoOK(e_.Permiso(kPermisoTraslado) && e_.estacionTraslados);
  PermitirAgregar(false);
  PermitirEdicion(true);
  PermitirEliminar(true);
  return true;
}

void frmTraslado::ModoDiferido(bool v) {
  modoDiferido_ = v;
  setWindowTitle(v ? QStringLiteral("Traslado de artículos a otro inventario") : QStringLiteral("Traslado de Artículos"));
  // The panel is created once and only with a database, since it holds a reference to it. Without
  // one panelSolicitud_ stays null, which the code using it has to check.
  if (v && !panelSolicitud_ && e_.db) {
    // The destination point, the request list and the approval are the
    // request panel's; the window shows the request it picks.
    panelSolicitud_ = new PanelSolicitudTraslado(*e_.db, cabecera_);
    panelSolicitud_->EstablecerServidorVWeb(e_.EsServidorWeb());
    panelSolicitud_->LlenarPuntos();
    rejillaCabecera_->addWidget(panelSolicitud_, 0, 4, 1, 2);
    connect(panelSolicitud_, &PanelSolicitudTraslado::revisarOtras, this, [this] {
      NuevoTraslado();
      AbrirTraslado(false, 0);
    });
    connect(panelSolicitud_, &PanelSolicitudTraslado::cerrarVentana, this, [this] { cerrar(); });
  }
  // Repeats the present shown or hidden state so that the widgets which depend on modoDiferido_
  // are switched as well.
  local_MostrarCampos(CampoMostrar());
}

void frmTraslado::showEvent(QShowEvent* e) {
  FichaRegistro::showEvent(e);
  // A show event arrives each time the window is shown, also after cerrar has merely hidden it.
  // The flag limits the automatic list to the first time.
  if (activada_) return;
  activada_ = true;
  // The request window starts with the list of pending requests.
  if (modoDiferido_) QTimer::singleShot(0, this, [this] { AbrirTraslado(false, 0); });
}

// Request windows review and approve but do not compose, whatever the permission says.
bool frmTraslado::derechoComponer() const {
  return PermisoOK() && !modoDiferido_;
}

QAbstractButton* frmTraslado::bGuardar() const { return bValidar_; }

bool frmTraslado::llenarCombo(QComboBox* c, const QString& sql, const QVariantList& valores) {
  // The box is emptied before the query, so a failed read leaves it empty instead of showing old
  // codes. A query without rows still counts as success.
  c->clear();
  if (!e_.db) return false;
  clsRecordset rs;
  if (!e_.db->AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return false;
  QStringList codigos;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Valor(0).toString();
  c->addItems(codigos);
  return true;
}

bool frmTraslado::LlenarCodigo() {
  // The author of a transfer is the one logged in: the box offers no other.
  cmbCodigo_->clear();
  cmbCodigo_->addItem(e_.sesion.usuario.toUpper());
  cmbCodigo_->setCurrentIndex(0);
  if (!e_.db) return false;
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  const bool ok = llenarCombo(cmbItem_,
                              QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse() +
                                  QStringLiteral(" ORDER BY idItem"),
                              {});
  // Adding rows to an empty box makes the first one current; this undoes it so that no item
  // appears chosen before the user enters one.
  cmbItem_->setCurrentIndex(-1);
  cmbItem_->setEditText(QString());
  return ok;
}

// Starts a new document for the user logged in, whatever was typed in the box. Cancel is set when
// that user may not compose or the form cannot be started; in request mode the call does nothing.
void frmTraslado::cmbCodigo_Validate(bool& Cancel) {
  if (modoDiferido_) return;
  cmbCodigo_->setEditText(e_.sesion.usuario.toUpper());
  if (!derechoComponer()) {
    QApplication::beep();
    Cancel = true;
    return;
  }
  ArgumentosLlenarForm a;
  a.id = e_.sesion.usuario;
  if (!Local_LlenarForm(a)) {
    Cancel = true;
    return;
  }
  dtFecha_->setDateTime(e_.sesion.Ahora());
  local_FocoPrimerCampo();
}

// Resets everything that belongs to a document: the lines, the number, the posted, annulled and
// deferred marks, the remembered external database and the line under entry. Agregar(true) has to
// come before the three refresh calls, because they decide what to show and enable from it.
bool frmTraslado::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  coleccion_->Limpiar();
  numero_ = 0;
  realizado_ = anulado_ = diferido_ = false;
  dbDestinoCargado_.clear();
  invExterno_.clear();
  llenarDestinos();
  Agregar(true);
  editando_ = 0;
  itemCargado_ = false;
  txtObservaciones_->clear();
  dtFecha_->setDateTime(e_.sesion.Ahora());
  // CampoMostrar may still hold the earlier state here, so the entry frame's visibility is settled
  // by local_MostrarCampos, which comes next.
  actualizarControles(false, true);
  local_MostrarCampos(true);
  pintarRenglones();
  cmbCodigo_->setEnabled(false);
  bAgregar_->setText(QStringLiteral("A&gregar"));
  return true;
}

// Position carries the meaning in this list: the two fixed entries come first and the external
// databases follow, and EsAOtroInventario and EsBaseDatosExterna compare the index alone. A new
// fixed entry would shift them. If the query fails, the two fixed choices remain.
void frmTraslado::llenarDestinos() {
  cmbExterno_->clear();
  cmbExterno_->addItem(QStringLiteral("Sólo Interno"));
  cmbExterno_->addItem(QStringLiteral("A otro inventario"));
  if (e_.db) {
    clsRecordset rs;
    const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
    if (e_.db->AbrirRsParam(rs,
                            QStringLiteral("SELECT DISTINCT idDBExterna FROM Depositos WHERE Inv = ? AND Tipo = 1 AND "
                                           "idDBExterna IS NOT NULL ORDER BY idDBExterna"),
                            {s.ValorStrg(e_.inventario, false)}, {.avisarError = false}))
      for (; !rs.Eof(); rs.MoveNext())
        if (!rs.Texto(QStringLiteral("idDBExterna")).trimmed().isEmpty())
          cmbExterno_->addItem(rs.Texto(QStringLiteral("idDBExterna")));
  }
  cmbExterno_->setCurrentIndex(kSoloInterno);
}

// Switches between the starting state, with the introduction and an enabled user box, and a
// document on screen. Request mode replaces the external database controls with the panel. The new
// state goes into CampoMostrar at the end.
void frmTraslado::local_MostrarCampos(bool m) {
  for (QWidget* w : std::initializer_list<QWidget*>{lblFecha_, dtFecha_, lblObservaciones_, txtObservaciones_,
                                                    rejilla_, totales_, bSeriales_, bValidar_, bEmitir_, bElim_})
    w->setVisible(m);
  desglose_->setVisible(m && !desglose_->text().isEmpty());
  intro_->setVisible(!m && !modoDiferido_);
  lblExterno_->setVisible(m && !modoDiferido_);
  cmbExterno_->setVisible(m && !modoDiferido_);
  if (panelSolicitud_) panelSolicitud_->setVisible(m && modoDiferido_);
  cabecera_->setVisible(m);
  lblNumero_->setVisible(m && numero_ > 0);
  // The number is padded to five digits: 42 reads "Traslado N° 00042". A number longer than that
  // is shown in full.
  lblNumero_->setText(numero_ > 0 ? QStringLiteral("Traslado N° %1").arg(numero_, 5, 10, QLatin1Char('0')) : QString());
  entrada_->setVisible(m && Agregar());
  cmbCodigo_->setFocusPolicy(m ? Qt::NoFocus : Qt::StrongFocus);
  if (!m) {
    cmbCodigo_->setEnabled(true);
    cmbCodigo_->setEditText(e_.sesion.usuario.toUpper());
    CamposFormulario::TextBoxResaltar(cmbCodigo_);
  }
  // Recorded last; actualizarControles, bCancelar_Click and the review button rely on it to know
  // whether a document is open.
  CampoMostrar(m);
}

void frmTraslado::local_FocoPrimerCampo() {
  if (txtObservaciones_->isVisible()) txtObservaciones_->setFocus();
}

bool frmTraslado::EsAOtroInventario() const { return cmbExterno_->currentIndex() == kAOtroInventario; }

bool frmTraslado::EsBaseDatosExterna() const { return cmbExterno_->currentIndex() > kAOtroInventario; }

bool frmTraslado::UbicarComboBoxDuplaString(const QString& t1, const QString& t2, QComboBox* combo) {
  return Dupla::UbicarString(t1, t2, combo);
}

bool frmTraslado::UbicarComboBoxDuplaPrimerValor(const QString& t1, QComboBox* combo) {
  return Dupla::UbicarPrimerValor(t1, combo);
}

QString frmTraslado::ValorDupla(const QComboBox* combo, bool segundo) { return Dupla::Valor(combo, segundo); }

// ------------------------------------------------------------ the line

bool frmTraslado::validarArticulo() {
  if (!Agregar()) {
    QApplication::beep();
    return false;
  }
  QString texto = cmbItem_->currentText().trimmed();
  if (texto.isEmpty() || !e_.db) return false;
  CodigoItemResuelto r;
  r.Codigo = texto;
  ResolucionCodigoItem::ResolverCodigoItem(r, e_.inventario, this, false, false, e_.db);
  // A code the resolver does not recognise is still tried, in upper case, as an item's own code.
  const QString codigo = r.Encontrado ? r.Codigo : texto.toUpper();
  cmbItem_->setEditText(codigo);
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  clsRecordset rs;
  // Hidden items and those whose composite items need serials are filtered out here, so for the
  // user they are simply not found.
  if (!e_.db->AbrirRsParam(rs,
                           QStringLiteral("SELECT idItem, Descripcion, RequiereSeriales, idPatron FROM Items WHERE "
                                          "idItem = ? AND Oculto = ") +
                               s.sFalse() + QStringLiteral(" AND RequiereSerialesCompuesto = ") + s.sFalse(),
                           {s.ValorStrg(codigo, false)}, {.avisarError = false})) {
    ServicioMensajes::MsgBox(QStringLiteral("No se puede abrir tabla de artículos"), vb::Critical, windowTitle());
    return false;
  }
  if (rs.Eof()) {
    avisar(QStringLiteral("No se encuentra este artículo: ") + codigo, windowTitle());
    cmbItem_->setFocus();
    return false;
  }
  const QString idItem = rs.Texto(QStringLiteral("idItem"));
  const QString descripcion = rs.Texto(QStringLiteral("Descripcion"));
  const bool serial = rs.Logico(QStringLiteral("RequiereSeriales"));
  const QString patron = rs.Texto(QStringLiteral("idPatron")).trimmed();
  cmbItem_->setEditText(idItem);
  // The units come from the inventory's stock rows. An item without such rows cannot be
  // transferred, and a code that resolved to a lot narrows the list to that lot.
  if (!llenarUnidades(idItem, r.Encontrado ? r.Capa : QString()) || cmbUnidad_->count() == 0) {
    avisar(TextoSinExistencias(), e_.tituloPrograma);
    cmbItem_->setFocus();
    return false;
  }
  // trabajo_ is replaced only once every check has passed; a rejected code leaves its previous
  // contents alone. A new line starts with a quantity of 1.
  trabajo_ = LineaTraslado{};
  trabajo_.idItem = idItem;
  trabajo_.Descripcion = descripcion;
  trabajo_.Cant = Monto(1);
  // A serialised item's line takes its serials in the serial entry
  // ("Seriales"); the validation asks for them before posting.
  trabajo_.RequiereSerial = serial;
  // An item with a size pattern starts with every cell at 0; its cells are
  // asked when the line is stored.
  trabajo_.Patron.idPatron = patron;
  Patrones::LimpiarCeldas(trabajo_.Patron.C);
  requiereSerial_ = serial;
  // The first unit is the default; a code that resolved to a particular unit selects that one if
  // it is in the list.
  int unidad = 0;
  if (!r.Unidad.isEmpty())
    for (int i = 0; i < cmbUnidad_->count(); ++i)
      if (Dupla::De(cmbUnidad_, i).T1.compare(r.Unidad, Qt::CaseInsensitive) == 0) {
        unidad = i;
        break;
      }
  cmbUnidad_->setCurrentIndex(unidad);
  // Needed here because setCurrentIndex does not emit activated, the signal that refills the
  // warehouses when the user changes the unit.
  llenarDepositosItem(ValorDupla(cmbUnidad_, false), ValorDupla(cmbUnidad_, true), idItem);
  itemCargado_ = true;
  // The quantity about to be shown is the program's own 1, not something the user typed.
  cantidadTecleada_ = false;
  actualizarControles(true, false);
  return true;
}

// Lists the pairs of unit and lot for which the inventory has stock rows. Both values are kept
// with the row; the text hides the default lot, so unit CAJA with lot DEF reads "CAJA" and with
// lot L1 reads "CAJA - L1".
bool frmTraslado::llenarUnidades(const QString& idItem, const QString& lote) {
  cmbUnidad_->clear();
  if (!e_.db) return false;
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  QString sql = QStringLiteral("SELECT DISTINCT idUnidad, ItemCapaCodigo FROM Cantidades WHERE idItem = ? AND Inv = ?");
  QVariantList v{s.ValorStrg(idItem, false), s.ValorStrg(e_.inventario, false)};
  if (!lote.isEmpty()) {
    sql += QStringLiteral(" AND ItemCapaCodigo = ?");
    v << s.ValorStrg(lote, false);
  }
  sql += QStringLiteral(" ORDER BY idUnidad, ItemCapaCodigo");
  clsRecordset rs;
  if (!e_.db->AbrirRsParam(rs, sql, v, {.avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString u = rs.Texto(QStringLiteral("idUnidad"));
    QString l = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    // A blank lot is treated as the default one, both in the text and in the stored value.
    if (l.trimmed().isEmpty()) l = kLoteDefecto;
    Dupla::Agregar(cmbUnidad_, l == kLoteDefecto ? u : u + QStringLiteral(" - ") + l, u, l);
  }
  return true;
}

// Fills both warehouse boxes for a unit and lot of the item and puts the first row of each into
// trabajo_. It is true only when there is at least one source and one destination; on an early
// failure the boxes stay empty, though trabajo_ already has the new unit and lot.
bool frmTraslado::llenarDepositosItem(const QString& unidad, const QString& lote, const QString& idItem) {
  cmbDesde_->clear();
  cmbHasta_->clear();
  trabajo_.idUnidad = unidad;
  trabajo_.ItemCapaCodigo = lote.isEmpty() ? kLoteDefecto : lote;
  if (!e_.db || unidad.isEmpty() || idItem.isEmpty()) return false;
  // Sending to another inventory depends on this warehouse step, so nothing is listed when it
  // fails.
  if (EsAOtroInventario() && !PosteoTraslado::AsegurarDepositoBloqueo(*e_.db, e_.inventario)) return false;
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  // The sources: the user's warehouses open for sending, regular ones of
  // this inventory, holding the item.
  ListaDepositos lista(*e_.db, e_.sesion.usuario, e_.inventario);
  ListaDepositos::Filtro f;
  f.TrasladoDesde = true;
  f.TipoCero = true;
  QString inv = e_.inventario;
  const bool hayOrigen = lista.Llenar(f, inv);
  // If the permitted warehouses cannot be read, the list is empty and every stock row below is
  // skipped: a failure offers no source instead of offering them all.
  const QStringList permitidos = hayOrigen ? lista.Codigos() : QStringList();
  QString sql = QStringLiteral("SELECT idDeposito, Cantidad FROM Cantidades WHERE Inv = ? AND idItem = ? AND "
                               "idUnidad = ? AND ItemCapaCodigo = ?");
  // While composing, a source without stock is of no use. For a stored transfer the condition is
  // dropped, so warehouses it has since emptied can still appear.
  if (Agregar()) sql += QStringLiteral(" AND Cantidad > 0");
  sql += QStringLiteral(" ORDER BY idDeposito");
  clsRecordset rs;
  if (!e_.db->AbrirRsParam(rs, sql,
                           {s.ValorStrg(e_.inventario, false), s.ValorStrg(idItem, false), s.ValorStrg(unidad, false),
                            s.ValorStrg(trabajo_.ItemCapaCodigo, false)},
                           {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString d = rs.Texto(QStringLiteral("idDeposito"));
    if (!permitidos.contains(d, Qt::CaseInsensitive)) continue;
    const Monto c = rs.MontoCampo(QStringLiteral("Cantidad"));
    // The row shows the code with the stock in brackets and keeps two values: the bare code, which
    // ValorDupla returns for the line, and the unrounded quantity.
    Dupla::Agregar(cmbDesde_, d + QStringLiteral(" (") + cantidadVista(c) + QLatin1Char(')'), d, c.toString());
  }
  if (cmbDesde_->count() > 0) cmbDesde_->setCurrentIndex(0);
  // Read explicitly because the first row added to an empty box is already current, so the
  // setCurrentIndex above may change nothing and emit nothing.
  trabajo_.idDepositoAnterior = ValorDupla(cmbDesde_, false);
  const bool hasta = llenarHasta(unidad, trabajo_.ItemCapaCodigo, idItem);
  if (cmbHasta_->count() > 0) cmbHasta_->setCurrentIndex(0);
  trabajo_.idDeposito = ValorDupla(cmbHasta_, false);
  return hasta && cmbDesde_->count() > 0 && cmbHasta_->count() > 0;
}

// Fills the destinations by one of three routes: warehouses of the external database chosen,
// system warehouses for another inventory, or the regular ones the user may send to. It uses the
// database without testing it, so llenarDepositosItem checks that first.
bool frmTraslado::llenarHasta(const QString& unidad, const QString& lote, const QString& idItem) {
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  ListaDepositos lista(*e_.db, e_.sesion.usuario, e_.inventario);
  ListaDepositos::Filtro f;
  QString inv = e_.inventario;
  if (EsBaseDatosExterna()) {
    // A warehouse of the chosen external database (kind 1) of the
    // inventory asked once, never a local one.
    const QString db = cmbExterno_->currentText();
    const QString invExt = inventarioExterno(db);
    // Either the database has no inventory configured here or none was chosen; both leave the list
    // without destinations.
    if (invExt.isEmpty()) return false;
    f.TrasladoHasta = true;
    f.TipoUno = true;
    if (!lista.Llenar(f, inv)) return false;
    // A destination must pass two tests: the user's permission, from this list, and belonging to
    // the chosen database and inventory, from the query below. The visible text is the database
    // and the code joined by a backslash, while the stored value is the code alone.
    const QStringList permitidos = lista.Codigos();
    clsRecordset rs;
    if (!e_.db->AbrirRsParam(rs,
                             QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv = ? AND InvExterna = ? AND "
                                            "Tipo = 1 AND idDBExterna = ? ORDER BY idDeposito"),
                             {s.ValorStrg(e_.inventario, false), s.ValorStrg(invExt, false), s.ValorStrg(db, false)},
                             {.avisarError = false}))
      return false;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString d = rs.Texto(QStringLiteral("idDeposito"));
      if (permitidos.contains(d, Qt::CaseInsensitive))
        Dupla::Agregar(cmbHasta_, db + QLatin1Char('\\') + d, d, QStringLiteral("0"));
    }
    return cmbHasta_->count() > 0;
  }
  if (EsAOtroInventario()) {
    f.Sistema = true;
  } else {
    // Goods sent inside the inventory arrive in a regular warehouse only.
    f.TrasladoHasta = true;
    f.TipoCero = true;
  }
  if (!lista.Llenar(f, inv)) return false;
  // The stock on hand only decorates the texts. If its query fails, the destinations are still
  // offered, without quantities. Keys are in upper case because warehouse codes are matched
  // without regard to case.
  std::map<QString, Monto> enMano;
  clsRecordset rs;
  if (e_.db->AbrirRsParam(rs,
                          QStringLiteral("SELECT idDeposito, Cantidad FROM Cantidades WHERE Inv = ? AND idItem = ? AND "
                                         "idUnidad = ? AND ItemCapaCodigo = ?"),
                          {s.ValorStrg(e_.inventario, false), s.ValorStrg(idItem, false), s.ValorStrg(unidad, false),
                           s.ValorStrg(lote, false)},
                          {.avisarError = false}))
    for (; !rs.Eof(); rs.MoveNext())
      enMano[rs.Texto(QStringLiteral("idDeposito")).toUpper()] = rs.MontoCampo(QStringLiteral("Cantidad"));
  for (const QString& d : lista.Codigos()) {
    const auto i = enMano.find(d.toUpper());
    // System warehouses are listed by code alone, even if they hold some of the item; so is a
    // regular one that has no stock row for it.
    if (!f.Sistema && i != enMano.end())
      Dupla::Agregar(cmbHasta_, d + QStringLiteral(" (") + cantidadVista(i->second) + QLatin1Char(')'), d,
                     i->second.toString());
    else
      Dupla::Agregar(cmbHasta_, d, d, QString());
  }
  return cmbHasta_->count() > 0;
}

// Finds which inventory of the external database receives the goods and keeps the answer. While
// invExterno_ is set the argument is not looked at, so whoever changes the database must clear it
// first, as the handler of cmbExterno_ does.
QString frmTraslado::inventarioExterno(const QString& idDBExterna) {
  if (!invExterno_.isEmpty()) return invExterno_;
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  clsRecordset rs;
  QStringList inventarios;
  if (e_.db->AbrirRsParam(rs,
                          QStringLiteral("SELECT DISTINCT InvExterna FROM Depositos WHERE idDBExterna = ? AND Inv = ? "
                                         "AND Tipo = 1 ORDER BY InvExterna"),
                          {s.ValorStrg(idDBExterna, false), s.ValorStrg(e_.inventario, false)}, {.avisarError = false}))
    for (; !rs.Eof(); rs.MoveNext())
      if (!rs.Texto(QStringLiteral("InvExterna")).trimmed().isEmpty())
        inventarios << rs.Texto(QStringLiteral("InvExterna"));
  if (inventarios.isEmpty()) return {};
  // One candidate needs no question. With several and no chooser, the first in alphabetical order
  // is taken. An empty answer from the chooser is not remembered in effect, so the next call asks
  // again.
  if (inventarios.size() == 1 || !e_.elegirInventarioExterno)
    invExterno_ = inventarios.first();
  else
    invExterno_ = e_.elegirInventarioExterno(this, inventarios);
  return invExterno_;
}

bool frmTraslado::tomarCantidad(bool avisar) {
  const QString t = txtCantidad_->text().trimmed();
  // Read first by the user's regional format and then by the invariant one, so a number written
  // either way is accepted.
  std::optional<Monto> m = Monto::leer(t);
  if (!m) m = Monto::leerInvariante(t);
  if (!m) {
    if (avisar) QApplication::beep();
    // Unreadable text becomes 1 and gives false. Callers that ignore the result go on with 1,
    // while the Enter key uses it to stay in the box.
    txtCantidad_->setText(QStringLiteral("1"));
    trabajo_.Cant = Monto(1);
    return false;
  }
  // Quantities are exact to the fourth decimal; nothing moves below zero.
  Monto c = m->redondear(4);
  if (c <= Monto()) c = Monto(1);
  trabajo_.Cant = c;
  txtCantidad_->setText(c.aTextoLocal());
  return true;
}

std::optional<Monto> frmTraslado::existenciaOrigen(const LineaTraslado& l) {
  return LecturaTraslado::Existencia(*e_.db, e_.inventario, l.idDepositoAnterior, l.idItem, l.idUnidad,
                                     l.ItemCapaCodigo);
}

void frmTraslado::agregarLinea() {
  if (!Agregar() || !itemCargado_) return;
  // When a stored line is being modified and its quantity was not retyped, Cant keeps its value
  // and is not read back from the text. A new line always takes what the box says.
  if (cantidadTecleada_ || !editando_) tomarCantidad(false);
  // The boxes are read again at this point, so the line holds what the user sees and not what
  // earlier signals left in trabajo_.
  trabajo_.idUnidad = ValorDupla(cmbUnidad_, false);
  trabajo_.ItemCapaCodigo = ValorDupla(cmbUnidad_, true);
  if (trabajo_.ItemCapaCodigo.isEmpty()) trabajo_.ItemCapaCodigo = kLoteDefecto;
  trabajo_.idDepositoAnterior = ValorDupla(cmbDesde_, false);
  trabajo_.idDeposito = ValorDupla(cmbHasta_, false);
  // Ends the entry on every route out of the checks below. The line is given up even when it is
  // refused, and the user starts again from the item box.
  const auto terminar = [this] {
    cmbItem_->setEditText(QString());
    itemCargado_ = false;
    editando_ = 0;
    bAgregar_->setText(QStringLiteral("A&gregar"));
    actualizarControles(false, true);
    cmbItem_->setFocus();
  };
  if (cmbUnidad_->currentIndex() < 0 || cmbDesde_->currentIndex() < 0 || cmbHasta_->currentIndex() < 0) {
    avisar(TextoSeleccionValida(), e_.tituloPrograma);
    terminar();
    return;
  }
  if (trabajo_.idDepositoAnterior.compare(trabajo_.idDeposito, Qt::CaseInsensitive) == 0) {
    avisar(TextoDepositosDiferentes(), e_.tituloPrograma);
    terminar();
    return;
  }
  // A refusal is told inside guardarRenglon, which returns nothing, so terminar follows in either
  // case.
  guardarRenglon();
  terminar();
}

bool frmTraslado::desglosarCeldas() {
  // The dialog starts from the line's cells (all 0 for a new line) with
  // the quantity as a whole number; the total the user enters is the sum
  // of the cells.
  DatosPatron d = trabajo_.Patron;
  // The dialog needs a whole number of at least 1. A quantity that gives no 32-bit integer falls
  // back to 1.
  d.Cantidad = qMax<qint32>(1, trabajo_.Cant.aEntero32().value_or(1));
  bool negativos = false;
  if (!DesglosePatrones::DesglosarPatron(*e_.db, d, trabajo_.idItem, true, negativos, this)) return false;
  const std::optional<qint32> total = CeldasTraslado::Total(d.C);
  // A total that cannot be worked out, or is zero or less, is handled like a cancelled dialog.
  // Otherwise it replaces the typed quantity: cells of 2, 3 and 1 make a line of 6.
  if (!total || *total <= 0) return false;
  d.Cantidad = *total;
  trabajo_.Patron = d;
  trabajo_.Cant = Monto(*total);
  txtCantidad_->setText(trabajo_.Cant.aTextoLocal());
  return true;
}

void frmTraslado::guardarRenglon() {
  // The cells come first because they may change the quantity that the stock checks below work on.
  // Cancelling them leaves the document as it was.
  if (!trabajo_.Patron.idPatron.isEmpty() && !desglosarCeldas()) return;
  // The stock on hand now, exact; the collection checks it against this
  // line and the document's other lines of the same item, unit, lot and
  // source.
  const std::optional<Monto> hay = existenciaOrigen(trabajo_);
  if (!hay) {
    avisar(QStringLiteral("No se pudo leer la existencia de ") + trabajo_.idItem + QLatin1Char('.'));
    return;
  }
  if (!trabajo_.Patron.idPatron.isEmpty()) {
    // Cell by cell as well: each cell with the same cell of the document's
    // other lines of that stock row against what the row holds in it.
    const std::optional<DatosPatron::Celdas> celdas =
        CeldasTraslado::Existencia(*e_.db, e_.inventario, trabajo_.idDepositoAnterior, trabajo_.idItem,
                                   trabajo_.idUnidad, trabajo_.ItemCapaCodigo);
    if (!celdas) {
      avisar(QStringLiteral("No se pudo leer la existencia de ") + trabajo_.idItem + QLatin1Char('.'));
      return;
    }
    const QString motivo =
        CeldasTraslado::Verificar(coleccion_->Lineas(), trabajo_, editando_, *celdas,
                                  Patrones(*e_.db).TitulosCeldas(trabajo_.Patron.idPatron));
    if (!motivo.isEmpty()) {
      avisar(motivo, clsTrasladoMercancia::TituloNoAgregar());
      pintarRenglones();
      return;
    }
  }
  // Stored before the collection is called, so the line carries the stock just read and not the
  // figure from when it was first entered.
  trabajo_.CantDepositoAnterior = *hay;
  bool borrar = false;
  // With editando_ above 0 the line with that number is replaced; otherwise a new one is appended,
  // and a result of 0 or less means it was refused. Motivo then holds the reason for either call.
  const bool ok = editando_ > 0 ? coleccion_->Editar(editando_, trabajo_, true)
                                : coleccion_->Agregar(trabajo_, borrar, true) > 0;
  if (!ok) avisar(coleccion_->Motivo(), clsTrasladoMercancia::TituloNoAgregar());
  pintarRenglones();
}

void frmTraslado::cargarRenglonParaEditar(int n) {
  if (n < 1 || n > coleccion_->Renglones()) return;
  if (!Agregar()) return;
  trabajo_ = coleccion_->Linea(n);
  // Line numbers start at 1, so 0 is free to mean that a new line is being entered. A value above
  // 0 also keeps the FocusIn branch of eventFilter from dropping the line.
  editando_ = n;
  itemCargado_ = true;
  cantidadTecleada_ = false;
  cmbItem_->setEditText(trabajo_.idItem);
  llenarUnidades(trabajo_.idItem, trabajo_.ItemCapaCodigo);
  // Refilling the boxes overwrites the warehouses in trabajo_ with the first row of each list. The
  // copy preserves the stored ones, which are put back below and then looked up in the boxes.
  const LineaTraslado guardada = trabajo_;
  if (UbicarComboBoxDuplaString(guardada.idUnidad, guardada.ItemCapaCodigo, cmbUnidad_))
    llenarDepositosItem(guardada.idUnidad, guardada.ItemCapaCodigo, guardada.idItem);
  trabajo_ = guardada;
  UbicarComboBoxDuplaPrimerValor(guardada.idDepositoAnterior, cmbDesde_);
  UbicarComboBoxDuplaPrimerValor(guardada.idDeposito, cmbHasta_);
  actualizarControles(true, false);
  bAgregar_->setText(QStringLiteral("&Modificar"));
  txtCantidad_->setFocus();
}

int frmTraslado::renglonSeleccionado(bool avisarSiNo) {
  const QList<QTreeWidgetItem*> sel = rejilla_->selectedItems();
  if (sel.size() == 1) return rejilla_->indexOfTopLevelItem(sel.front()) + 1;
  if (avisarSiNo) avisar(TextoSeleccioneElemento(), windowTitle());
  return 0;
}

void frmTraslado::quitarRenglon() {
  if (!Agregar()) {
    QApplication::beep();
    return;
  }
  const int n = renglonSeleccionado(true);
  if (n <= 0) {
    cmbItem_->setFocus();
    return;
  }
  if (!coleccion_->EliminarItem(n)) return;
  // editando_ is a line number, and after a removal it could point at a different line, so any
  // edit in progress is ended.
  editando_ = 0;
  itemCargado_ = false;
  bAgregar_->setText(QStringLiteral("A&gregar"));
  actualizarControles(false, true);
  pintarRenglones();
  cmbItem_->setFocus();
}

// Brings the entry controls into step with the document. itemListo shows the fields of a line when
// a validated item is ready; limpiar empties them. When neither clearing nor showing a stored
// transfer, the fields are filled from trabajo_, so that must be up to date before the call.
void frmTraslado::actualizarControles(bool itemListo, bool limpiar) {
  const bool agregar = Agregar();
  if (limpiar || !agregar) {
    descripcion_->clear();
    txtCantidad_->clear();
    cmbDesde_->clear();
    cmbHasta_->clear();
    if (limpiar) cmbUnidad_->clear();
  } else {
    descripcion_->setText(trabajo_.Descripcion);
    txtCantidad_->setText(trabajo_.Cant.aTextoLocal());
  }
  const bool hay = coleccion_->Renglones() > 0;
  dtFecha_->setEnabled(agregar);
  bSeriales_->setEnabled(hay);
  txtObservaciones_->setReadOnly(!agregar);
  const bool listo = itemListo && agregar;
  for (QWidget* w : std::initializer_list<QWidget*>{txtCantidad_, cmbDesde_, cmbHasta_, cmbUnidad_, bAgregar_}) {
    w->setVisible(listo);
    w->setEnabled(listo);
  }
  for (int i = 2; i < etiquetasEntrada_.size(); ++i) etiquetasEntrada_[i]->setVisible(listo);
  // Enter stores the line while one is under entry.
  bAgregar_->setDefault(listo);
  // The normal window can validate a document once, so a posted one disables the button. In
  // request mode a posted transfer is just what gets approved, so realizado_ does not matter
  // there; an annulled or empty one is refused in both.
  bValidar_->setEnabled(hay && !anulado_ && (modoDiferido_ || !realizado_));
  bElim_->setEnabled(agregar);
  cmbItem_->setEnabled(agregar);
  // Printing works from the stored number, so it waits until the document is no longer being
  // composed.
  bEmitir_->setEnabled(!agregar && !anulado_);
  entrada_->setVisible(CampoMostrar() && agregar);
}

QString frmTraslado::textoCeldas(const LineaTraslado& l, std::map<QString, std::optional<Patrones::Maestro>>& maestros) {
  if (l.Patron.idPatron.isEmpty() || !e_.db) return {};
  // The map is the caller's and lasts for one repaint. A pattern that cannot be read is kept as an
  // empty entry, so lines sharing it do not repeat the query; their text is then the pattern's
  // code.
  auto it = maestros.find(l.Patron.idPatron.toUpper());
  if (it == maestros.end()) {
    Patrones::Maestro m;
    std::optional<Patrones::Maestro> leido;
    if (Patrones(*e_.db).LeerMaestro(l.Patron.idPatron, m) == 1) leido = m;
    it = maestros.emplace(l.Patron.idPatron.toUpper(), leido).first;
  }
  if (!it->second) return l.Patron.idPatron;
  return Patrones::ArmarDescripcion(it->second->titulo, it->second->titulos, l.Patron, DatosPatron(), false, false);
}

void frmTraslado::mostrarDesglose() {
  const int n = renglonSeleccionado(false);
  QString texto;
  if (n > 0 && n <= coleccion_->Renglones()) {
    std::map<QString, std::optional<Patrones::Maestro>> maestros;
    const QString celdas = textoCeldas(coleccion_->Linea(n), maestros);
    if (!celdas.isEmpty()) texto = QStringLiteral("Desglose renglón %1: ").arg(n) + celdas;
  }
  desglose_->setText(texto);
  // isHidden tells whether the grid itself was hidden, while isVisible would also be false
  // whenever the whole window is not on screen yet.
  desglose_->setVisible(!texto.isEmpty() && !rejilla_->isHidden());
}

void frmTraslado::pintarRenglones() {
  rejilla_->clear();
  // Each pattern's captions are read once a repaint.
  std::map<QString, std::optional<Patrones::Maestro>> maestros;
  // Rows are added in line order without sorting; renglonSeleccionado turns a row's position back
  // into a line number and depends on it.
  for (qint32 n = 1; n <= coleccion_->Renglones(); ++n) {
    auto* it = new QTreeWidgetItem(rejilla_, coleccion_->CeldasReporte(n));
    it->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    const QString celdas = textoCeldas(coleccion_->Linea(n), maestros);
    if (!celdas.isEmpty())
      for (int c = 0; c < rejilla_->columnCount(); ++c) it->setToolTip(c, celdas);
  }
  mostrarDesglose();
  totales_->setText(QStringLiteral("Renglones: ") + QString::number(coleccion_->Renglones()) +
                    QStringLiteral(", Total piezas: ") + cantidadVista(coleccion_->TotalPiezas()));
  const bool hay = coleccion_->Renglones() > 0;
  // The same rule as in actualizarControles, applied again because the number of lines may have
  // changed without that method being called.
  bValidar_->setEnabled(hay && !anulado_ && (modoDiferido_ || !realizado_));
  bSeriales_->setEnabled(hay);
  // The kind of destination is fixed from the first line on, as the destination warehouses already
  // stored in the lines belong to it. Removing all the lines frees it again.
  cmbExterno_->setEnabled(!hay && Agregar());
  lblExterno_->setEnabled(!hay && Agregar());
}

// ------------------------------------------------------------ keys

void frmTraslado::enterEnEntrada(QWidget* activo) {
  // Moves Enter through item, unit, source, quantity and destination, and stores the line after
  // the last. These fields are shown together when an item is ready, so with them hidden Enter
  // does nothing here.
  if (!(txtCantidad_->isVisible() && cmbDesde_->isVisible() && cmbHasta_->isVisible())) return;
  if (activo == cmbItem_ || activo == cmbItem_->lineEdit())
    cmbUnidad_->setFocus();
  else if (activo == cmbUnidad_)
    cmbDesde_->setFocus();
  else if (activo == cmbDesde_)
    txtCantidad_->setFocus();
  else if (activo == txtCantidad_)
    cmbHasta_->setFocus();
  else if (activo == cmbHasta_ || activo == bAgregar_)
    agregarLinea();
}

// Handles the focus and the keys of the watched fields. Returning true consumes a key so the
// widget does not see it; focus events always go on to the widget. The order of the tests matters:
// the user and item boxes deal with their own keys before the general test for Enter.
bool frmTraslado::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn) {
    if (objeto == txtCantidad_) {
      // Each visit to the box starts as not typed, so only changes made during this visit make
      // FocusOut read the quantity again.
      cantidadTecleada_ = false;
      txtCantidad_->selectAll();
      // Selected once more from the event loop, since the mouse click that gave the focus would
      // place the cursor and undo the first selection. The box is the timer's context, so nothing
      // runs if it is destroyed before.
      QTimer::singleShot(0, txtCantidad_, [t = txtCantidad_] { t->selectAll(); });
    } else if (objeto == txtObservaciones_) {
      QTimer::singleShot(0, txtObservaciones_, [t = txtObservaciones_] { t->selectAll(); });
    } else if ((objeto == cmbItem_ || objeto == cmbItem_->lineEdit()) && !enterEnItem_ && Agregar() &&
               itemCargado_ && !editando_) {
      // Back in the item box, the line under entry is let go.
      itemCargado_ = false;
      bAgregar_->setText(QStringLiteral("A&gregar"));
      actualizarControles(false, true);
    }
    return false;
  }
  if (evento->type() == QEvent::FocusOut && objeto == txtCantidad_ && cantidadTecleada_) {
    // Leaving after typing settles the text silently: it is rounded, or replaced by 1 when it
    // cannot be used.
    tomarCantidad(false);
    return false;
  }
  if (evento->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (objeto == cmbCodigo_ || objeto == cmbCodigo_->lineEdit()) {
    if (enter) {
      bool cancelar = false;
      cmbCodigo_Validate(cancelar);
      return true;
    }
    return false;
  }
  if (objeto == cmbItem_ || objeto == cmbItem_->lineEdit()) {
    if (enter) {
      if (!Agregar()) {
        QApplication::beep();
        return true;
      }
      // With an empty item box, Enter opens the line selected in the grid for modification, if
      // there is one.
      if (cmbItem_->currentText().trimmed().isEmpty()) {
        const int n = renglonSeleccionado(false);
        if (n > 0) cargarRenglonParaEditar(n);
        return true;
      }
      // Message boxes and setFocus calls during the validation can bring the focus back to the
      // item box. While the flag is set, that does not drop the line just being prepared.
      enterEnItem_ = true;
      const bool ok = validarArticulo();
      enterEnItem_ = false;
      if (ok) enterEnEntrada(cmbItem_);
      return true;
    }
    // The space bar opens the item search and is never typed into the box. The text already there
    // is passed to the search.
    if (k->key() == Qt::Key_Space) {
      if (!Agregar()) return true;
      if (!e_.buscarItem) {
        ServicioVecino::avisarNoDisponible(QStringLiteral("La búsqueda de artículos"));
        return true;
      }
      const QString elegido = e_.buscarItem(this, cmbItem_->currentText());
      if (!elegido.isEmpty()) {
        // The chosen code takes the same route as a typed one, but the focus then stays in the
        // item box instead of moving to the unit.
        cmbItem_->setEditText(elegido);
        enterEnItem_ = true;
        validarArticulo();
        enterEnItem_ = false;
        cmbItem_->setFocus();
      }
      return true;
    }
    return false;
  }
  if (!enter) {
    if (objeto == txtCantidad_ && k->key() == Qt::Key_Minus) return true;  // no negatives
    return false;
  }
  if (objeto == txtObservaciones_) {
    txtObservaciones_->setText(txtObservaciones_->text().trimmed().toUpper());
    // The next field is the item box while composing, the print button on
    // a posted transfer; the date comes before the observations.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbItem_, bEmitir_, dtFecha_})
      if (w->isVisible() && w->isEnabled()) {
        w->setFocus();
        break;
      }
    return true;
  }
  if (objeto == dtFecha_) {
    if (cmbExterno_->isVisible() && cmbExterno_->isEnabled())
      cmbExterno_->setFocus();
    else if (cmbItem_->isVisible() && cmbItem_->isEnabled())
      cmbItem_->setFocus();
    return true;
  }
  if (objeto == cmbExterno_) {
    // There is no break, so the last usable widget keeps the focus: the item box when it is
    // available, and the validate button only when the item box is not.
    for (QWidget* w : std::initializer_list<QWidget*>{bValidar_, cmbItem_})
      if (w->isVisible() && w->isEnabled()) w->setFocus();
    return true;
  }
  if (objeto == txtCantidad_) {
    // Unreadable text beeps, turns into 1 and stays selected for retyping; a readable one moves on
    // to the destination.
    if (!tomarCantidad(true)) {
      txtCantidad_->selectAll();
      return true;
    }
    enterEnEntrada(txtCantidad_);
    return true;
  }
  if (objeto == cmbUnidad_ || objeto == cmbDesde_ || objeto == cmbHasta_ || objeto == bAgregar_) {
    enterEnEntrada(static_cast<QWidget*>(objeto));
    return true;
  }
  return false;
}

// ------------------------------------------------------------ posting

CabeceraTraslado frmTraslado::llenarCabecera() const {
  CabeceraTraslado c;
  c.idUsuario = e_.sesion.usuario;
  c.Fecha = dtFecha_->dateTime();
  c.Observaciones = txtObservaciones_->text().trimmed().toUpper();
  // DBDestino and Diferido cannot both be set, because the two tests look at different positions
  // of the same list. An internal transfer has neither.
  c.DBDestino = EsBaseDatosExterna() ? cmbExterno_->currentText() : QString();
  c.Diferido = EsAOtroInventario();
  return c;
}

// Posts the document on screen. The checks that need no transaction run first, then the
// confirmation, then the posting. True means the transfer is posted and stored, even if sending it
// to the external database failed or was cancelled afterwards.
bool frmTraslado::ValidarMovimiento(bool preguntar) {
  if (realizado_ || anulado_ || !e_.db) return false;
  if (!derechoComponer()) {
    avisar(QStringLiteral("No tiene permiso para realizar traslados en esta estación."), windowTitle());
    return false;
  }
  txtObservaciones_->setText(txtObservaciones_->text().trimmed().toUpper());
  // A transfer to another inventory must say what it is for. The text was trimmed above, so blanks
  // alone do not satisfy this.
  if (EsAOtroInventario() && txtObservaciones_->text().isEmpty()) {
    CamposFormulario::mostrarGlobo(txtObservaciones_, QStringLiteral("Favor introduzca una descripción de este movimiento"),
                                   QStringLiteral("Traslado a otro inventario"), vb::Exclamation);
    return false;
  }
  if (coleccion_->Renglones() == 0) {
    avisar(PosteoTraslado::TextoSinRenglones(), windowTitle());
    return false;
  }
  // The serials are settled before the question; if this step fails, the document stays as it is
  // and nothing has been written.
  if (!coleccion_->LoopSerialesValidados()) return false;
  // What needs no transaction is refused before the question.
  QString motivo;
  if (!PosteoSesionTraslado::Revisar(*coleccion_, motivo)) {
    avisar(motivo, windowTitle());
    return false;
  }
  if (preguntar &&
      ServicioMensajes::MsgBox(TextoPreguntaValidar(), vb::OKCancel | vb::Exclamation, windowTitle()) != vb::OK)
    return false;
  CabeceraTraslado cabecera = llenarCabecera();
  PosteoTraslado::Opciones o;
  o.contexto.Inventario = e_.inventario;
  o.contexto.Compania = e_.sesion.idCompania;
  o.contexto.Sede = e_.sesion.idSedeCompania;
  o.contexto.Usuario = e_.sesion.usuario;
  // The session is captured by copy, so the callback does not refer back to the window.
  o.contexto.LoteAbierto = [s = e_.sesion](clsDB& db, const QString&, const QString&) { return s.LoteAbierto(db); };
  if (e_.sesion.ahora) o.ahora = e_.sesion.ahora;
  PosteoSesionTraslado::Opciones po;
  po.Posteo = std::move(o);
  PosteoSesionTraslado posteo(*e_.db, std::move(po));
  // The register goes into the posting, which completes it; Adoptar then brings the result back
  // into the header, and the new idTraslado used below comes from there.
  RegistroTraslado registro = cabecera.Registro();
  const bool ok = posteo.Validar(*coleccion_, registro);
  // Success ends the composing state, and a failure leaves it on so the lines can still be
  // changed.
  Agregar(!ok);
  if (!ok) {
    // The posting has rolled back: the document stays for correction.
    avisar(posteo.Motivo(), windowTitle());
    return false;
  }
  cabecera.Adoptar(registro);
  ++validados_;
  ServicioMensajes::MsgBox(TextoExito(), vb::Information, windowTitle());
  // Read back from the database, so the window shows what was stored. The direct mode skips the
  // list and the question about a waiting export, since the export is started on the next line.
  // The reload also sets numero_ and dbDestinoCargado_, which enviarADBExterna uses, so it must
  // come first.
  AbrirTraslado(true, cabecera.idTraslado);
  if (!cabecera.DBDestino.isEmpty()) enviarADBExterna();
  return true;
}

void frmTraslado::enviarADBExterna() {
  if (!e_.db) return;
  // Repeats until the transfer has gone or the user stops retrying. Cancelling the options gives
  // false as well, so it also leads to the retry question. Giving up leaves the posting untouched,
  // and the transfer can be sent when it is reopened.
  for (;;) {
    // The export asks its price options and tells its own failure.
    const bool enviado = ganchos_.exportar
                             ? ganchos_.exportar(numero_, dbDestinoCargado_)
                             : EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(*e_.db, numero_, this);
    if (enviado) {
      // The collection no longer names a database to be reached, the same state cargarTraslado
      // gives a transfer already delivered.
      coleccion_->SetDBExterna(QString());
      return;
    }
    if (ServicioMensajes::MsgBox(TextoReintentarExportacion(), vb::RetryCancel | vb::Exclamation,
                                 e_.tituloPrograma) != vb::Retry)
      return;
  }
}

// ------------------------------------------------------------ stored ones

bool frmTraslado::cargarTraslado(qint32 id, bool& pendiente) {
  pendiente = false;
  if (!e_.db || id <= 0) return false;
  EncabezadoTraslado t;
  if (LecturaTraslado::LeerEncabezado(*e_.db, id, t) != LecturaTraslado::Resultado::Leido) return false;
  // The transfer window shows its own inventory's transfers; the request
  // window those of every inventory.
  if (!modoDiferido_ && t.Inv.compare(e_.inventario, Qt::CaseInsensitive) != 0) return false;
  // The window's number, marks and fields change only below this point; the earlier failures
  // return before touching them.
  if (!coleccion_->CargarRenglones(*e_.db, id, true)) return false;
  const RegistroTraslado& r = t.Registro;
  const QString dbDestino = r.DBDestino.trimmed();
  numero_ = id;
  cmbCodigo_->setEditText(r.idUsuario.toUpper());
  llenarDestinos();
  if (r.Diferido) {
    cmbExterno_->setCurrentIndex(kAOtroInventario);
  } else if (!dbDestino.isEmpty()) {
    // The stored database may no longer be among those configured. It is then added to the list so
    // that the transfer still shows where it was sent.
    int i = cmbExterno_->findText(dbDestino, Qt::MatchFixedString);
    if (i < 0) {
      cmbExterno_->addItem(dbDestino);
      i = cmbExterno_->count() - 1;
    }
    cmbExterno_->setCurrentIndex(i);
  }
  if (r.FechaCreacion.isValid()) dtFecha_->setDateTime(r.FechaCreacion);
  txtObservaciones_->setText(r.Observaciones);
  realizado_ = r.MovimientoRealizado;
  anulado_ = r.Anulado;
  diferido_ = r.Diferido;
  // A draft opens ready for more lines; any other stored transfer opens for viewing, which is what
  // disables the entry fields.
  Agregar(t.Borrador);
  dbDestinoCargado_ = dbDestino;
  coleccion_->SetDBExterna(t.Entregado ? QString() : dbDestino);
  // Waiting for export means four things together: not delivered, with an external database,
  // posted and not annulled.
  pendiente = !t.Entregado && !dbDestino.isEmpty() && realizado_ && !anulado_;
  return true;
}

bool frmTraslado::AbrirTraslado(bool directo, qint32 id) {
  // Direct calls bring their own id. Otherwise the first source available asks for it: the
  // elegirRevision hook, the panel's request list in request mode, or the review dialog. An id of
  // 0 or less means nobody chose, and the document on screen is left alone.
  if (!directo) {
    if (elegirRevision) {
      id = elegirRevision(*this);
    } else if (panelSolicitud_ && modoDiferido_) {
      id = panelSolicitud_->AbrirListaSolicitudes();
    } else if (e_.db) {
      BusquedaTraslados::Criterio c;
      c.Inventario = e_.inventario;
      c.ModoDiferido = modoDiferido_;
      c.EsServidorVWeb = e_.EsServidorWeb();
      id = DialogoRevisionTraslados::Elegir(*e_.db, c, this);
    }
    if (id <= 0) return false;
  }
  bool pendiente = false;
  if (!cargarTraslado(id, pendiente)) {
    QApplication::beep();
    return false;
  }
  editando_ = 0;
  itemCargado_ = false;
  // Keeps the panel's request equal to the transfer shown, whichever list it was picked from.
  if (panelSolicitud_) panelSolicitud_->EstablecerSolicitud(numero_);
  local_MostrarCampos(true);
  cmbCodigo_->setEnabled(false);
  actualizarControles(false, true);
  pintarRenglones();
  if (anulado_)
    rejilla_->setFocus();
  else
    bEmitir_->setFocus();
  if (pendiente && !directo) {
    // A transfer still waiting for its export is sent again only when the
    // user asks for it.
    if (ServicioMensajes::MsgBox(QStringLiteral("Este traslado aún no ha sido enviado a la base de datos externa ") +
                                     dbDestinoCargado_ + QStringLiteral(".\n¿Desea enviarlo ahora?"),
                                 vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) == vb::Yes)
      enviarADBExterna();
  }
  return true;
}

// Returns to the starting state without asking, so callers that could lose a document under
// composition ask first. numero_ is cleared before local_MostrarCampos, which builds the number's
// caption from it.
void frmTraslado::NuevoTraslado() {
  coleccion_->Limpiar();
  numero_ = 0;
  realizado_ = anulado_ = diferido_ = false;
  editando_ = 0;
  itemCargado_ = false;
  txtObservaciones_->clear();
  pintarRenglones();
  local_MostrarCampos(false);
  cmbCodigo_->setEnabled(true);
  cmbCodigo_->setFocus();
}

void frmTraslado::Emitir(int opcion) {
  // The document has no number until it is stored, and both outputs look it up by that number.
  if (numero_ <= 0) return;
  if (opcion == 0) {
    // The environment's report service takes precedence over the one registered for the
    // application.
    const std::shared_ptr<IServicioReportes> r = e_.reportes ? e_.reportes : Servicio<IServicioReportes>();
    if (!r || !r->Disponible()) {
      ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de reportes"));
      return;
    }
    IServicioReportes::Solicitud s;
    s.Numero = kReporteNota;
    s.Titulo = windowTitle();
    s.VistaPrevia = true;
    s.Parametros.Entero(QStringLiteral("idTraslado"), numero_);
    r->Reporte(s);
    return;
  }
  if (!e_.db) return;
  // The serial query reads this table, so its absence is told as an unavailable list before any
  // query is made.
  if (!e_.db->ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"))) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La lista de seriales"));
    return;
  }
  if (!e_.mostrarBusqueda) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La búsqueda"));
    return;
  }
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  // The key joins the movement's number, an underscore and the serial. Including the movement
  // keeps two rows apart when the same serial appears in two movements of the transfer.
  const QString clave = s.Concat({s.FormatoNumero_Ceros(QStringLiteral("MI.idMovimientoInventario"), QString(), 5),
                                  s.Strg(QStringLiteral("_")), QStringLiteral("MISE.Serial")});
  // The number is the window's own, never typed text.
  e_.mostrarBusqueda(this, QStringLiteral("Seriales de Este Movimiento"),
                     QStringLiteral("SELECT ") + clave +
                         QStringLiteral(" Clave, MISE.idItemCompuesto Codigo, I.Descripcion, I.idMarca Marca, "
                                        "I.idDepartamento Departamento, MISE.DepositoActual Deposito, MISE.Serial, "
                                        "MISE.Hex Hex FROM MovimientoInventario_A MI INNER JOIN "
                                        "MovimientoInventario_Seriales_A MISE ON MI.idMovimientoInventario = "
                                        "MISE.idMovimientoInventario INNER JOIN Items I ON MISE.idItemCompuesto = "
                                        "I.idItem WHERE MI.idTraslado = ") +
                         QString::number(numero_));
}

// ------------------------------------------------------------ leaving

void frmTraslado::bCancelar_Click(bool boton) {
  // The button closes at once. Any other way of leaving goes back one step at a time: first the
  // line under entry, then the document after a question, and finally the window.
  if (boton) {
    cerrar();
    return;
  }
  if (!CampoMostrar()) {
    cerrar();
    return;
  }
  // A stored transfer has nothing to lose, so no question is asked.
  if (!Agregar()) {
    if (RegistroUnico())
      cerrar();
    else
      NuevoTraslado();
    return;
  }
  if (itemCargado_ || editando_) {
    // The line under entry goes first; the document stays.
    itemCargado_ = false;
    editando_ = 0;
    bAgregar_->setText(QStringLiteral("A&gregar"));
    cmbItem_->setEditText(QString());
    actualizarControles(false, true);
    cmbItem_->setFocus();
    return;
  }
  salirDocumento();
}

void frmTraslado::salirDocumento() {
  if (ServicioMensajes::MsgBox(TextoAbandonar(), vb::YesNo | vb::DefaultButton2 | vb::Question, windowTitle()) !=
      vb::Yes)
    return;
  if (RegistroUnico())
    cerrar();
  else
    NuevoTraslado();
}

void frmTraslado::cerrar() {
  // Without descargar_ the window is only hidden and lives on with its state, and activada_ stays
  // set if it is shown again.
  if (descargar_)
    close();
  else
    hide();
}

// Rejecting the window takes the step-by-step exit instead of closing it outright.
void frmTraslado::reject() { bCancelar_Click(false); }

void frmTraslado::closeEvent(QCloseEvent* e) { e->accept(); }

void frmTraslado::avisar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo.isEmpty() ? windowTitle() : titulo);
}
