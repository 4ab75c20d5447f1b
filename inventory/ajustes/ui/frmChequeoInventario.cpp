/*
 * Runs a stock count for one warehouse, from choosing it to posting the result, and shows stored
 * counts for printing. The path is LlenarCodigo, cmbCodigo_Validate, Local_LlenarForm, then
 * cargarLinea and guardarLinea or chequearSeriales for the lines, and at last ValidarChequeo.
 * Three values decide what is allowed: Agregar() is true while a count is being taken,
 * CampoMostrar() tells whether a count is on screen, and idChequeoActual_ is above 0 once a posted
 * or stored count is shown. Agregar and CampoMostrar also set their value when given an argument,
 * and that has to happen before the code that reads it. Line numbers such as renglonActual_ start
 * at 1, with 0 for no line, while table rows start at 0.
 */
#include "ajustes/ui/frmChequeoInventario.h"

#include <QApplication>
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
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "ISerialesChequeo.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "ajustes/CantidadChequeo.h"
#include "ajustes/ChequeosGuardados.h"
#include "ajustes/EncabezadoConteo.h"
#include "ajustes/ModeloRenglonesChequeo.h"
#include "ajustes/PosteoConteo.h"
#include "ajustes/clsRenglonChequeo.h"
#include "ajustes/ui/DialogoRevisionChequeos.h"
#include "ajustes/ui/PiezasVentanaInventario.h"
#include "clsDB.h"
#include "cobros/ProcedimientosCobro.h"
#include "codigos/ResolucionCodigoItem.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "dialogos/DialogosInstalados.h"
#include "entorno/RegionalVelmora.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "fichas/ui/CajaCodigo.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "traslados/ListaDepositos.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Formats money only, in the table and in the value totals; quantities are written with
// aTextoLocal instead.
const QString kMascara = QStringLiteral("#,##0.00");
constexpr int kIconoAdvertencia = 48;

}  // namespace

frmChequeoInventario::Entorno frmChequeoInventario::Entorno::DeLaAplicacion() {
  Entorno e;
  PiezasVentanaInventario::DeLaAplicacion(e);
  e.accionAlSalir = [](QWidget*) {
    // A cancelled question becomes -1, which falls into the default branch of confirmarCierre and
    // leaves the window as it was.
    const ProcedimientosCobro::Accion a = ProcedimientosCobro::PreguntarAccionDespuesDeGuardar(0, true, true);
    return a.Cancelado ? -1 : a.Opcion;
  };
  e.preguntarOpciones = [](const QString& titulo, const QStringList& o, qint32 preseleccion) {
    // QStringList::value gives an empty string past the end, so a list of two options fills the
    // last two places with blanks instead of reading out of range.
    return DialogosInstalados::PromptOpciones(false, static_cast<qint32>(o.size()), preseleccion, titulo, o.value(0),
                                              o.value(1), o.value(2), o.value(3));
  };
  return e;
}

// The order matters: the lines must exist before the widgets, the widgets before the connections,
// and both before the last call, which hides the count's fields until a warehouse is loaded.
frmChequeoInventario::frmChequeoInventario(Entorno entorno, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmChequeoInventario"));
  setWindowTitle(QStringLiteral("Chequeo de Inventario"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(kPermiso));
  IconosForm::EstablecerIconoFormulario(this);
  const ContextoAjusteSistema contexto = PiezasVentanaInventario::Contexto(e_.sesion, e_.inventario);
  // Without a database the collection is never asked to read: the window
  // refuses to open (LlenarCodigo).
  static clsDB sinBase;
  // Created before construir(), which hands *renglones_ to the table model.
  renglones_ = std::make_unique<clsRenglonChequeo>(e_.db ? *e_.db : sinBase, contexto, e_.seriales);
  construir();
  conectar();
  DejarRegistro(false);
  // A missing permission callback counts as no permission, and Local_LlenarForm then refuses to
  // load lines.
  PermisoOK(e_.permiso && e_.permiso(kPermiso));
  PermitirEdicion(true);
  PermitirEliminar(true);
  PermitirAgregar(false);
  // Unless a saved layout says otherwise, the unit cost and the warehouse
  // are hidden (width 0).
  lvChequeo_->horizontalHeader()->setMinimumSectionSize(0);
  MemoriaVentana::Instalar(this)->RecordarLista(lvChequeo_, {94, 273, 0, 0, 62, 62, 72, 72, 94, 100});
  local_MostrarCampos(false);
}

// Defined where clsRenglonChequeo is a complete type, as the smart pointer needs in order to
// delete it.
frmChequeoInventario::~frmChequeoInventario() = default;

// ------------------------------------------------------------ layout

void frmChequeoInventario::construir() {
  auto* raiz = new QVBoxLayout(this);

  auto* fila = new QHBoxLayout;
  lblCodigo_ = new QLabel(QStringLiteral("Depósito:"), this);
  lblCodigo_->setObjectName(QStringLiteral("lblCodigo"));
  cmbCodigo_ = PiezasVentanaInventario::CajaCodigo(this, 160);
  // Pressing Enter on a typed code must not add it to the list, which is meant to hold the
  // warehouses loaded by LlenarCodigo.
  cmbCodigo_->setInsertPolicy(QComboBox::NoInsert);
  fila->addWidget(lblCodigo_);
  fila->addWidget(cmbCodigo_);
  fila->addSpacing(24);
  lblFecha_ = new QLabel(QStringLiteral("Fecha:"), this);
  dtFecha_ = new QDateTimeEdit(this);
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
  // Only shown: the check is dated by the server when it is validated.
  dtFecha_->setReadOnly(true);
  dtFecha_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  dtFecha_->setFocusPolicy(Qt::NoFocus);
  fila->addWidget(lblFecha_);
  fila->addWidget(dtFecha_);
  fila->addStretch();
  raiz->addLayout(fila);

  intro_ = PiezasVentanaInventario::Introduccion(
      this, QStringLiteral("Comenzar un nuevo chequeo de inventario:"),
      QStringLiteral("Seleccione un depósito y pulse <i>ENTER</i>; luego indique qué artículos desea chequear."));
  raiz->addWidget(intro_);

  auto* cab = new QGridLayout;
  lblObservaciones_ = new QLabel(QStringLiteral("Descripción:"), this);
  txtObservaciones_ = new QLineEdit(this);
  txtObservaciones_->setObjectName(QStringLiteral("txtObservaciones"));
  txtObservaciones_->setMaxLength(255);
  label3_ = new QLabel(QStringLiteral("Buscar Item:"), this);
  label3_->setObjectName(QStringLiteral("Label3"));
  txtBusqueda_ = new QLineEdit(this);
  txtBusqueda_->setObjectName(QStringLiteral("txtBusqueda"));
  txtBusqueda_->setMaximumWidth(200);
  txtBusqueda_->setToolTip(QStringLiteral("Código, código de barras, etiqueta de lote o serial; luego ENTER"));
  cab->addWidget(lblObservaciones_, 0, 0);
  cab->addWidget(txtObservaciones_, 0, 1);
  cab->addWidget(label3_, 0, 2);
  cab->addWidget(txtBusqueda_, 0, 3);
  cab->setColumnStretch(1, 1);
  raiz->addLayout(cab);

  lvChequeo_ = new QTableView(this);
  lvChequeo_->setObjectName(QStringLiteral("lvChequeo"));
  // The model is built on the same collection that the window edits, so after a change to the
  // lines it has to be told with Recargar() or RenglonCambiado() or the table shows old figures.
  modelo_ = new ModeloRenglonesChequeo(*renglones_, this);
  modelo_->setLocale(RegionalVelmora::locale());
  modelo_->setMascaraMoneda(kMascara);
  lvChequeo_->setModel(modelo_);
  lvChequeo_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvChequeo_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Counts are entered through the panels below, where guardarLinea checks them, and not in the
  // cells.
  lvChequeo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvChequeo_->setAlternatingRowColors(true);
  lvChequeo_->verticalHeader()->setVisible(false);
  lvChequeo_->verticalHeader()->setDefaultSectionSize(lvChequeo_->fontMetrics().height() + 6);
  lvChequeo_->horizontalHeader()->setStretchLastSection(true);
  lvChequeo_->setWordWrap(false);
  raiz->addWidget(lvChequeo_, 1);

  auto* abajo = new QHBoxLayout;
  // Builds one line panel and returns its frame and grid. The label and boxes come back through
  // the reference parameters, so the same code fills the members of both panels, and the caller
  // adds its own buttons in row 3 from column 2 on.
  const auto panel = [this](const char* nombre, const char* cabecera, QLabel*& descripcion, QLineEdit*& sistema,
                            QLineEdit*& nueva) {
    auto* p = new QFrame(this);
    p->setObjectName(QString::fromLatin1(nombre));
    p->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(p);
    auto* top = new QLabel(QString::fromLatin1(cabecera), p);
    top->setStyleSheet(QStringLiteral("font-weight: 600"));
    descripcion = new QLabel(p);
    descripcion->setMinimumWidth(280);
    sistema = new QLineEdit(p);
    sistema->setReadOnly(true);
    sistema->setFocusPolicy(Qt::NoFocus);
    sistema->setAlignment(Qt::AlignRight);
    sistema->setMaximumWidth(110);
    nueva = new QLineEdit(p);
    nueva->setAlignment(Qt::AlignRight);
    nueva->setMaximumWidth(110);
    g->addWidget(top, 0, 0, 1, 3);
    g->addWidget(descripcion, 1, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("SISTEMA"), p), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("FÍSICA"), p), 2, 1);
    g->addWidget(sistema, 3, 0);
    g->addWidget(nueva, 3, 1);
    return std::make_pair(p, g);
  };
  // Panel 0 takes typed counts and panel 1 serves the lines that require serials; cargarLinea
  // picks between them.
  auto [p0, g0] = panel("pbChequeo0", "EXISTENCIAS RENGLON", lblDescripcion1_, txtSistema0_, txtNueva0_);
  panel0_ = p0;
  txtSistema0_->setObjectName(QStringLiteral("txtCantidadSistema0"));
  txtNueva0_->setObjectName(QStringLiteral("txtNuevaCantidad0"));
  lblDescripcion1_->setObjectName(QStringLiteral("lblDescripcion1"));
  bAceptar0_ = new QPushButton(QStringLiteral("&Guardar"), p0);
  bAceptar0_->setObjectName(QStringLiteral("bAceptarLinea0"));
  // In a dialog, Enter can click an auto-default button. This one is made the default by
  // eventFilter when txtNueva0_ gains focus and stops being it when the focus leaves.
  bAceptar0_->setAutoDefault(false);
  g0->addWidget(bAceptar0_, 3, 2);
  auto [p1, g1] = panel("pbChequeo1", "EXISTENCIAS RENGLON", lblDescripcion2_, txtSistema1_, txtNueva1_);
  panel1_ = p1;
  txtSistema1_->setObjectName(QStringLiteral("txtCantidadSistema1"));
  txtNueva1_->setObjectName(QStringLiteral("txtNuevaCantidad1"));
  lblDescripcion2_->setObjectName(QStringLiteral("lblDescripcion2"));
  // A serialised line counts the serials found, never a typed figure.
  txtNueva1_->setReadOnly(true);
  txtNueva1_->setFocusPolicy(Qt::NoFocus);
  bSeriales1_ = new QPushButton(QStringLiteral("Chequear &Seriales"), p1);
  bSeriales1_->setObjectName(QStringLiteral("bSeriales1"));
  bSeriales1_->setAutoDefault(false);
  bAceptar1_ = new QPushButton(QStringLiteral("&Guardar Renglón"), p1);
  bAceptar1_->setObjectName(QStringLiteral("bAceptarLinea1"));
  bAceptar1_->setAutoDefault(false);
  g1->addWidget(bSeriales1_, 3, 2);
  g1->addWidget(bAceptar1_, 3, 3);
  abajo->addWidget(panel0_);
  abajo->addWidget(panel1_);
  abajo->addStretch(1);

  fTotal_ = new QGroupBox(QStringLiteral("Totales Existencia"), this);
  fTotal_->setObjectName(QStringLiteral("fTotal"));
  auto* t = new QGridLayout(fTotal_);
  const char* filas[] = {"Física:", "Inventario:", "Diferencia:"};
  const char* nombres[] = {"lblCReal", "LblCInventario", "lblCDiferencia", "lblBSReal", "lblBSInventario",
                           "lblBSDiferencia"};
  for (int i = 0; i < 3; ++i) {
    // Read as UTF-8 because of the accent in "Física:", which fromLatin1 would garble.
    auto* l = new QLabel(QString::fromUtf8(filas[i]), fTotal_);
    l->setObjectName(QStringLiteral("lC%1").arg(i));
    t->addWidget(l, i, 0);
  }
  for (int i = 0; i < 6; ++i) {
    totales_[i] = new QLabel(fTotal_);
    totales_[i]->setObjectName(QString::fromLatin1(nombres[i]));
    totales_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totales_[i]->setMinimumWidth(90);
    // The first three labels are quantities and the next three values, each group in its own
    // column. For i = 4 the row is 4 % 3 = 1 and the column 1 + 4 / 3 = 2, so lblBSInventario
    // lands beside "Inventario:".
    t->addWidget(totales_[i], i % 3, 1 + i / 3);
  }
  abajo->addWidget(fTotal_);
  raiz->addLayout(abajo);

  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  const auto boton = [this, pie](const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    pie->addWidget(b);
    return b;
  };
  bAbrir_ = boton(QStringLiteral("&Revisar"), "bAbrir");
  bValidar_ = boton(QStringLiteral("&Validar"), "bValidar");
  bEmitir_ = boton(QStringLiteral("&Emitir"), "bEmitir");
  bCancelar_ = boton(QStringLiteral("&Cerrar"), "bCancelar");
  raiz->addLayout(pie);

  // Both stay hidden until cargarLinea has a line to show in one of them.
  panel0_->hide();
  panel1_->hide();
  resize(960, 600);
  setMinimumSize(860, 500);
}

void frmChequeoInventario::conectar() {
  // Keys typed in an editable combo box reach its inner line edit, so both objects are watched and
  // eventFilter treats them as one.
  for (QWidget* w : std::initializer_list<QWidget*>{cmbCodigo_, cmbCodigo_->lineEdit(), txtBusqueda_, txtNueva0_,
                                                    txtObservaciones_})
    w->installEventFilter(this);
  connect(bAceptar0_, &QPushButton::clicked, this, [this] { guardarLinea(); });
  // This button stores nothing itself: the count of a serialised line comes from chequearSeriales,
  // and here the window just moves on.
  connect(bAceptar1_, &QPushButton::clicked, this, [this] { siguienteRenglon(); });
  connect(bSeriales1_, &QPushButton::clicked, this, [this] { chequearSeriales(); });
  connect(bValidar_, &QPushButton::clicked, this, [this] { ValidarChequeo(true); });
  connect(bEmitir_, &QPushButton::clicked, this, [this] { Emitir(); });
  connect(bAbrir_, &QPushButton::clicked, this, [this] {
    // The count on screen is dropped before the list opens, so leaving that list without a choice
    // ends in an empty window, not in the previous count.
    if (CampoMostrar()) {
      if (!PiezasVentanaInventario::ConfirmarAbandono(this, TextoAbandonar())) return;
      ReiniciarChequeo();
    }
    AbrirChequeo();
  });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(true); });
  connect(lvChequeo_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (Agregar() && i.isValid()) cargarLinea(i.row() + 1);
  });
}

QAbstractButton* frmChequeoInventario::bGuardar() const { return bValidar_; }

// ------------------------------------------------------------ contract

bool frmChequeoInventario::LlenarCodigo() {
  // Fills both the combo box and depositos_, the list that cmbCodigo_Validate checks against, so
  // this has to run before a warehouse can be accepted. Without a database, or when the list
  // cannot be filled, it returns false and both stay empty.
  cmbCodigo_->clear();
  depositos_.clear();
  if (!e_.db) return false;
  // The warehouses of this inventory the user may adjust, local ones only.
  ListaDepositos lista(*e_.db, e_.sesion.usuario, e_.inventario);
  ListaDepositos::Filtro f;
  f.Ajuste = true;
  f.TipoCero = true;
  // Llenar receives a copy, so the window's own inventory code stays as it was whatever the call
  // does.
  QString inv = e_.inventario;
  if (!lista.Llenar(f, inv)) return false;
  depositos_ = lista.Codigos();
  cmbCodigo_->addItems(depositos_);
  cmbCodigo_->setCurrentIndex(0);
  // The first warehouse is the fallback. MatchFixedString ignores case, so "DEF" is preselected
  // however the list spells it.
  const int def = cmbCodigo_->findText(QStringLiteral("DEF"), Qt::MatchFixedString);
  if (def >= 0) cmbCodigo_->setCurrentIndex(def);
  return true;
}

void frmChequeoInventario::cmbCodigo_Validate(bool& Cancel) {
  // An empty box is let through without loading anything; Cancel is set for a warehouse outside
  // the list or for one whose lines were not loaded.
  const QString deposito = CamposFormulario::textoDe(cmbCodigo_).trimmed().toUpper();
  if (deposito.isEmpty()) return;
  // Only a warehouse of the user's list is checked, whatever was typed or
  // picked in the search.
  bool permitido = false;
  for (const QString& d : depositos_)
    if (d.compare(deposito, Qt::CaseInsensitive) == 0) {
      // The spelling of the list replaces what was typed, so "def" becomes "DEF" if the list has
      // it so, and Local_LlenarForm reads that text from the box.
      CamposFormulario::ponerTexto(cmbCodigo_, d);
      permitido = true;
      break;
    }
  if (!permitido) {
    Cancel = true;
    CamposFormulario::mostrarGlobo(cmbCodigo_, TextoDepositoNoPermitido(deposito), windowTitle(), kIconoAdvertencia);
    cmbCodigo_->setFocus();
    return;
  }
  ArgumentosLlenarForm a;
  a.id = CamposFormulario::textoDe(cmbCodigo_);
  if (!Local_LlenarForm(a)) {
    Cancel = true;
    cmbCodigo_->setEnabled(true);
    cmbCodigo_->setFocus();
  }
}

bool frmChequeoInventario::Local_LlenarForm(ArgumentosLlenarForm& a) {
  // The warehouse is taken from cmbCodigo_, not from a.id, so the box must already hold the right
  // code. The previous lines are cleared before the checks, so a call that returns false has still
  // emptied the table and both identifiers.
  a.ErrorAlAbrir = false;
  renglones_->Limpiar();
  modelo_->Recargar();
  renglonActual_ = 0;
  idChequeoActual_ = 0;
  if (!e_.db || !PermisoOK()) return false;
  const qint32 opcion =
      e_.preguntarOpciones ? e_.preguntarOpciones(TextoPreguntaArticulos(), OpcionesArticulos(), 1) : 0;
  if (opcion == clsRenglonChequeo::Ninguna) return false;
  if (!renglones_->PreCargarRenglones(CamposFormulario::textoDe(cmbCodigo_), opcion)) {
    modelo_->Recargar();
    // A warehouse with nothing to check says nothing; a failed read says why.
    if (!renglones_->Motivo().isEmpty()) {
      a.ErrorAlAbrir = true;
      avisar(renglones_->Motivo());
    }
    return false;
  }
  // Must come before the calls below: local_MostrarCampos reads it to show the search box and
  // enable the buttons, and cargarLinea returns at once when it is false.
  Agregar(true);
  modelo_->Recargar();
  txtObservaciones_->clear();
  txtObservaciones_->setReadOnly(false);
  txtBusqueda_->clear();
  mostrarTotales();
  local_MostrarCampos(true);
  // The warehouse is locked while its lines are loaded, since ValidarChequeo posts to whatever
  // this box holds. ReiniciarChequeo unlocks it.
  cmbCodigo_->setEnabled(false);
  dtFecha_->setDateTime(e_.sesion.Ahora());
  cargarLinea(1);
  return true;
}

void frmChequeoInventario::local_MostrarCampos(bool m) {
  for (QWidget* w : std::initializer_list<QWidget*>{lvChequeo_, bEmitir_, txtObservaciones_, lblObservaciones_,
                                                    dtFecha_, lblFecha_, fTotal_, bValidar_})
    w->setVisible(m);
  label3_->setVisible(m && Agregar());
  txtBusqueda_->setVisible(m && Agregar());
  intro_->setVisible(!m);
  // Printing needs a finished count with a number, validating an open one with at least one line,
  // so the two buttons are not enabled together here.
  bEmitir_->setEnabled(!Agregar() && idChequeoActual_ > 0);
  bValidar_->setEnabled(Agregar() && renglones_->Renglones() > 0);
  if (!m) {
    panel0_->hide();
    panel1_->hide();
  }
  // Recorded for the leaving code, which uses it to tell a window with a count from an empty one.
  CampoMostrar(m);
}

// ------------------------------------------------------------ the lines

void frmChequeoInventario::mostrarPanelRenglon(int panel) {
  // Any number other than 0 means the serials panel. There the focus goes to the button, because
  // its quantity box is read-only and refuses focus.
  QFrame* mostrar = panel == 0 ? panel0_ : panel1_;
  QFrame* otro = panel == 0 ? panel1_ : panel0_;
  otro->hide();
  mostrar->show();
  if (panel == 0) {
    txtNueva0_->setFocus();
    txtNueva0_->selectAll();
  } else {
    bSeriales1_->setFocus();
  }
}

void frmChequeoInventario::seleccionar(qint32 n) {
  if (n < 1 || n > renglones_->Renglones()) return;
  const QModelIndex i = modelo_->index(n - 1, 0);
  lvChequeo_->setCurrentIndex(i);
  lvChequeo_->selectRow(n - 1);
  lvChequeo_->scrollTo(i);
}

void frmChequeoInventario::cargarLinea(qint32 n) {
  if (!Agregar()) return;
  // Fills actual_ with the line, which guardarLinea later copies. If there is no such line,
  // renglonActual_ becomes 0 and guardarLinea does nothing until another one is loaded.
  if (!renglones_->DevolverLinea(n, actual_)) {
    renglonActual_ = 0;
    return;
  }
  renglonActual_ = n;
  seleccionar(n);
  const QLocale locale = RegionalVelmora::locale();
  // The lot is added only when it is not the default layer: item A1 "Tornillo" in lot L5 reads "A1
  // Tornillo  (lote L5)", and in the default layer just "A1 Tornillo".
  const QString titulo = actual_.idItem + QLatin1Char(' ') + actual_.Descripcion +
                         (actual_.ItemCapaCodigo == clsRenglonChequeo::kCapaPredeterminada
                              ? QString()
                              : QStringLiteral("  (lote ") + actual_.ItemCapaCodigo + QLatin1Char(')'));
  const int panel = actual_.RequiereSeriales ? 1 : 0;
  (panel == 0 ? lblDescripcion1_ : lblDescripcion2_)->setText(titulo);
  (panel == 0 ? txtSistema0_ : txtSistema1_)->setText(actual_.CantidadAnterior.aTextoLocal(locale));
  (panel == 0 ? txtNueva0_ : txtNueva1_)->setText(actual_.CantidadActual.aTextoLocal(locale));
  mostrarPanelRenglon(panel);
}

void frmChequeoInventario::guardarLinea() {
  if (!Agregar() || renglonActual_ <= 0) return;
  // A slip of the finger ("1O") is refused, never stored as 0; an empty box
  // is a count of nothing.
  const CantidadChequeo::Lectura leida = CantidadChequeo::Leer(txtNueva0_->text(), RegionalVelmora::locale());
  if (!leida.cantidad) {
    CamposFormulario::mostrarGlobo(txtNueva0_, leida.motivo, windowTitle(), kIconoAdvertencia);
    txtNueva0_->setFocus();
    txtNueva0_->selectAll();
    return;
  }
  // The change is made on a copy, so if Editar refuses it, actual_ still holds the line as loaded
  // and the user can correct the figure in place.
  LineaChequeo l = actual_;
  l.CantidadActual = *leida.cantidad;
  // Set even when the typed figure equals the one already shown: saving the line is what marks it,
  // not a change in quantity.
  l.Valido = true;
  if (!renglones_->Editar(renglonActual_, l)) {
    avisar(renglones_->Motivo());
    txtNueva0_->selectAll();
    return;
  }
  siguienteRenglon();
}

void frmChequeoInventario::siguienteRenglon() {
  txtBusqueda_->clear();
  // The row is refreshed while renglonActual_ still names the line just finished; cargarLinea
  // below replaces it.
  modelo_->RenglonCambiado(renglonActual_);
  mostrarTotales();
  const qint32 siguiente = qMin(renglonActual_ + 1, renglones_->Renglones());
  cargarLinea(siguiente);
  txtNueva0_->selectAll();
}

void frmChequeoInventario::chequearSeriales() {
  bAceptar1_->setFocus();
  const bool ok = renglones_->MostrarSeriales();
  // The table and totals are refreshed whether or not the serial check succeeded, so they match
  // the collection in both cases.
  modelo_->Recargar();
  mostrarTotales();
  if (!ok) {
    avisar(renglones_->Motivo(), e_.tituloPrograma);
    // renglonActual_ has not moved, so the same line is highlighted again and its serials can be
    // checked once more.
    seleccionar(renglonActual_);
    return;
  }
  siguienteRenglon();
}

void frmChequeoInventario::mostrarTotales() {
  Monto f, i, d, cf, ci, cd;
  if (!renglones_->TotalCantidades(f, i, d, cf, ci, cd)) {
    // Dashes replace all six figures, so a failed sum does not leave earlier totals on screen as
    // if they were current.
    for (QLabel* l : totales_) l->setText(QStringLiteral("—"));
    return;
  }
  const QLocale locale = RegionalVelmora::locale();
  const Monto cantidades[] = {f, i, d};
  const Monto valores[] = {cf, ci, cd};
  for (int n = 0; n < 3; ++n) {
    // Quantities go to labels 0 to 2 and values to 3 to 5; n = 1 fills labels 1 and 4, both on the
    // inventory row.
    totales_[n]->setText(cantidades[n].aTextoLocal(locale));
    totales_[3 + n]->setText(FormatoValores::formatear(valores[n], kMascara, locale));
  }
}

// ------------------------------------------------------------ search box

QString frmChequeoInventario::resolverItem(const QString& texto) {
  // A resolver supplied in the environment takes precedence over the database search. In either
  // case an empty result means not found, and the code returned may differ from the text typed.
  if (e_.resolverItem) return e_.resolverItem(texto);
  if (!e_.db) return {};
  CodigoItemResuelto r;
  r.Codigo = texto;
  ResolucionCodigoItem::ResolverCodigoItem(r, e_.inventario, this, false, false, e_.db);
  return r.Encontrado ? r.Codigo : QString();
}

void frmChequeoInventario::validarBusqueda() {
  QString texto = txtBusqueda_->text();
  // Inner spaces go too, so "ab 12" is searched, and shown in the box, as "AB12".
  texto.remove(QLatin1Char(' '));
  texto = texto.toUpper().trimmed();
  txtBusqueda_->setText(texto);
  if (texto.isEmpty()) return;
  const QString codigo = resolverItem(texto);
  if (codigo.isEmpty()) {
    CamposFormulario::mostrarGlobo(txtBusqueda_, TextoNoEncontrado(), QString(), kIconoAdvertencia);
    txtBusqueda_->setFocus();
    txtBusqueda_->selectAll();
    return;
  }
  // An item without a line in this check changes nothing.
  const qint32 n = renglones_->UbicarRenglonItem(codigo);
  if (n <= 0) return;
  // After validation the search box is still on screen but the count is closed, so the line is
  // only highlighted and no entry panel opens.
  if (Agregar())
    cargarLinea(n);
  else
    seleccionar(n);
}

// ------------------------------------------------------------ keys

bool frmChequeoInventario::eventFilter(QObject* objeto, QEvent* evento) {
  const bool caja = objeto == cmbCodigo_ || objeto == cmbCodigo_->lineEdit();
  if (evento->type() == QEvent::FocusIn) {
    if (caja && cmbCodigo_->isEnabled()) CajaCodigo::CampoCodigoGotFocus(*this);
    // Delayed until the current event is done, since a mouse click that gives the focus would
    // otherwise place the cursor and undo the selection. With the box as context, the call is
    // dropped if the box is destroyed first.
    if (objeto == txtBusqueda_) QTimer::singleShot(0, txtBusqueda_, [t = txtBusqueda_] { t->selectAll(); });
    if (objeto == txtNueva0_) {
      bAceptar0_->setDefault(true);
      QTimer::singleShot(0, txtNueva0_, [t = txtNueva0_] { t->selectAll(); });
    }
    // Focus events are only observed; returning false lets the widget handle them as usual.
    return false;
  }
  if (evento->type() == QEvent::FocusOut && objeto == txtNueva0_) {
    bAceptar0_->setDefault(false);
    return false;
  }
  if (evento->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(evento);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (caja) {
    // Enter and Space go to the shared code-box handler and are then swallowed, so a space is
    // never typed into the code. Other keys edit the text normally.
    if (!enter && k->key() != Qt::Key_Space) return false;
    int tecla = enter ? CajaCodigo::kEnter : CajaCodigo::kEspacio;
    CajaCodigo::CampoCodigoKeyPress(*this, cmbCodigo_, kFichaDepositos, tecla);
    return true;
  }
  if (objeto == txtBusqueda_) {
    // Tab and Space search just as Enter does. The key is swallowed, so the focus stays where
    // validarBusqueda put it, for example in the quantity box of the line found.
    if (enter || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Space) {
      validarBusqueda();
      return true;
    }
    return false;
  }
  if (objeto == txtNueva0_ && enter) {
    // The key must be swallowed: passed on, Enter could also click bAceptar0_, the default button
    // at this moment, and save the next line without it having been counted.
    guardarLinea();
    return true;
  }
  if (objeto == txtObservaciones_ && enter) {
    if (txtBusqueda_->isVisible())
      txtBusqueda_->setFocus();
    else if (bEmitir_->isEnabled())
      bEmitir_->setFocus();
    return true;
  }
  return false;
}

// ------------------------------------------------------------ posting

bool frmChequeoInventario::ValidarChequeo(bool preguntar) {
  // Returns true only when the count was posted. With preguntar false the confirmation is skipped,
  // as confirmarCierre does once the user has already chosen to validate on leaving.
  if (!Agregar() || !e_.db) return false;
  // The right is read again: it may have been taken away since the window
  // opened.
  if (!e_.permiso || !e_.permiso(kPermiso)) {
    avisar(QStringLiteral("No tiene permiso para realizar chequeos de inventario."));
    return false;
  }
  if (renglones_->Renglones() > 0 && !renglones_->TodosLosDatosIngresados()) {
    avisar(renglones_->Motivo(), e_.tituloPrograma);
    // The selection jumps to the line number the collection left in ErrorRenglonCantidad, so the
    // user sees which one is still pending.
    seleccionar(renglones_->ErrorRenglonCantidad);
    return false;
  }
  // The second button, Cancel, is the default, so a stray Enter does not post the count.
  if (preguntar && ServicioMensajes::MsgBox(TextoPreguntaValidar(), vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                                            e_.tituloPrograma) != vb::OK)
    return false;
  EncabezadoConteo e;
  e.RealizadoPor = e_.sesion.usuario;
  e.Motivo = txtObservaciones_->text().trimmed();
  e.Fecha = e_.sesion.Ahora();
  e.idDeposito = CamposFormulario::textoDe(cmbCodigo_);
  const ContextoAjusteSistema contexto = PiezasVentanaInventario::Contexto(e_.sesion, e_.inventario);
  PosteoConteo posteo(*e_.db, contexto, e_.sesion.idEstacion);
  const bool ok = renglones_->Validar(posteo, e);
  // Success ends the counting state, which blocks further line edits and a second posting of the
  // same count; failure keeps it open.
  Agregar(!ok);
  if (!ok) {
    // Rolled back, and told by the posting: the lines stay as counted for
    // another try.
    if (renglones_->ErrorRenglonCantidad > 0) seleccionar(renglones_->ErrorRenglonCantidad);
    return false;
  }
  // This number is not set before the call: it is read from the heading after Validar, and Emitir
  // prints by it.
  idChequeoActual_ = e.idDocumento;
  ServicioMensajes::MsgBox(TextoExito(), vb::Information, windowTitle());
  panel0_->hide();
  panel1_->hide();
  txtObservaciones_->setReadOnly(true);
  // Enabled before taking the focus below, because a disabled button cannot receive it.
  bEmitir_->setEnabled(true);
  bValidar_->setEnabled(false);
  bEmitir_->setFocus();
  return true;
}

// ------------------------------------------------------------ stored ones

bool frmChequeoInventario::AbrirChequeo() {
  if (!e_.db) return false;
  ChequeosGuardados guardados(*e_.db, PiezasVentanaInventario::Contexto(e_.sesion, e_.inventario));
  const qint32 id = e_.elegirChequeo ? e_.elegirChequeo(this, guardados)
                                     : DialogoRevisionChequeos::Elegir(guardados, this);
  if (id <= 0) {
    CamposFormulario::pitar();
    return false;
  }
  // The heading and the lines must both load before the warehouse, date, description or
  // idChequeoActual_ are touched.
  const std::optional<ChequeosGuardados::Encabezado> c = guardados.Leer(id);
  if (!c || !renglones_->CargarRenglones(id)) {
    if (!guardados.Motivo().isEmpty()) avisar(guardados.Motivo());
    CamposFormulario::pitar();
    return false;
  }
  idChequeoActual_ = c->idChequeo;
  renglonActual_ = 0;
  int i = cmbCodigo_->findText(c->idDeposito, Qt::MatchFixedString);
  // A stored count may belong to a warehouse outside the user's list. It is added to the box for
  // display but not to depositos_, so cmbCodigo_Validate still refuses it for a new count.
  if (i < 0) {
    cmbCodigo_->addItem(c->idDeposito);
    i = cmbCodigo_->count() - 1;
  }
  cmbCodigo_->setCurrentIndex(i);
  CamposFormulario::ponerTexto(cmbCodigo_, c->idDeposito);
  if (c->Fecha.isValid()) dtFecha_->setDateTime(c->Fecha);
  txtObservaciones_->setText(c->Motivo);
  txtObservaciones_->setReadOnly(true);
  // Set, like idChequeoActual_, before local_MostrarCampos, which then hides the search box,
  // disables validating and enables printing.
  Agregar(false);
  modelo_->Recargar();
  local_MostrarCampos(true);
  mostrarTotales();
  seleccionar(1);
  panel0_->hide();
  panel1_->hide();
  bEmitir_->setFocus();
  return true;
}

void frmChequeoInventario::Emitir() {
  // Only a count that is closed and has a number can be printed; one still being taken gets a
  // beep.
  if (idChequeoActual_ <= 0 || Agregar()) {
    CamposFormulario::pitar();
    return;
  }
  const std::shared_ptr<IServicioReportes> r = PiezasVentanaInventario::Reportes(e_.reportes);
  if (!r) return;
  IServicioReportes::Solicitud s;
  s.Numero = kReporteNota;
  s.Titulo = QStringLiteral("Chequeo de Inventario");
  s.VistaPrevia = true;
  s.Parametros.Entero(QStringLiteral("idChequeo"), idChequeoActual_);
  r->Reporte(s);
}

// ------------------------------------------------------------ leaving

void frmChequeoInventario::ReiniciarChequeo() {
  // Discards the lines without asking, so any confirmation belongs to the caller. The warehouse
  // text is left in the box, which is unlocked for another choice.
  renglones_->Limpiar();
  modelo_->Recargar();
  renglonActual_ = 0;
  idChequeoActual_ = 0;
  Agregar(false);
  txtObservaciones_->clear();
  local_MostrarCampos(false);
  cmbCodigo_->setEnabled(true);
  cmbCodigo_->setFocus();
}

void frmChequeoInventario::confirmarCierre(bool boton) {
  // An empty window closes at once, and so does a finished count when the button is used. With
  // Esc, a finished count takes action 1 below without a question; a count still open asks, and
  // without a callback gets -1 and stays.
  if (!CampoMostrar() || (boton && !Agregar())) {
    close();
    return;
  }
  const qint32 accion = !Agregar() ? 1 : e_.accionAlSalir ? e_.accionAlSalir(this) : -1;
  switch (accion) {
    case 0:
      // The window stays open either way: after a success the count can be printed, after a
      // failure it can be corrected.
      ValidarChequeo(false);
      return;
    case 1:
      if (RegistroUnico()) {
        hide();
        return;
      }
      ReiniciarChequeo();
      CamposFormulario::ponerTexto(cmbCodigo_, QString());
      return;
    case 2:
      // Hiding keeps the lines and the counting state in memory, unlike action 1 in its usual
      // branch, which resets them.
      hide();
      return;
    case 3:
      close();
      return;
    default:
      return;
  }
}

void frmChequeoInventario::bCancelar_Click(bool boton) {
  // Hosted, leaving a check being counted offers what to do with it.
  if (!descargar_) {
    confirmarCierre(boton);
    return;
  }
  const bool componiendo = CampoMostrar() && Agregar();
  // A check being counted is never dropped unasked, by the button or by Esc.
  if (componiendo && !PiezasVentanaInventario::ConfirmarAbandono(this, TextoAbandonar())) return;
  // For a finished count, the button closes the window while Esc only clears it, unless
  // RegistroUnico() is true, when Esc closes too.
  if (boton || !CampoMostrar() || RegistroUnico()) {
    // close() may leave the object alive, so an abandoned count is cleared first and does not
    // reappear if the window is shown again.
    if (componiendo) ReiniciarChequeo();
    cerrar();
    return;
  }
  ReiniciarChequeo();
}

void frmChequeoInventario::cerrar() {
  if (descargar_)
    close();
  else
    hide();
}

// Esc arrives here and follows the same path as the close button, with false so that
// bCancelar_Click can tell them apart.
void frmChequeoInventario::reject() { bCancelar_Click(false); }

// Accepts at once and asks nothing, so a close() made from bCancelar_Click does not start the
// questions again; they have to be settled before close() is called.
void frmChequeoInventario::closeEvent(QCloseEvent* e) { e->accept(); }

void frmChequeoInventario::avisar(const QString& texto, const QString& titulo) {
  // An empty title falls back to that of the window.
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo.isEmpty() ? windowTitle() : titulo);
}
