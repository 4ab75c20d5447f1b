/*
 * Builds the window for sales documents entered by totals, wires its boxes and moves it between
 * two states: waiting for a customer code, and showing a document. An accepted code goes from
 * cmbCodigo_Validate to Local_LlenarForm, which resets the record, loads the customer's retention
 * into a new calculation and shows the fields. local_MostrarCampos derives what is visible and
 * editable from Agregar and PermitirEdicion, so those must be set before it runs.
 * DocumentoEnPantalla gathers the boxes and the amounts held by calculo_, and bCancelar_Click
 * returns the window to waiting.
 */
#include "backoffice/ui/frmDocumentoVenta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "FabricaImagenesOpciones.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosPais.h"
#include "IImagenesOpciones.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "backoffice/CalculoDocumentoPorTotales.h"
#include "backoffice/GuardadoDocumentoPorTotales.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "pos/ClienteVentaPos.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "comunes/ui/FiltroClicEtiqueta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The picture of a sales document in the image store.
constexpr int kOrigenImagen = 105;
constexpr int kModoImagen = 1;
const QString kDEF = QStringLiteral("DEF");

// Turns off the query's own error message; cmbCodigo_Validate reports a failed lookup with its own
// text.
OpcionesRs silencio() {
  OpcionesRs o;
  o.avisarError = false;
  return o;
}

}  // namespace

// The order matters: the connections and the picture helper need the widgets from construir,
// local_MostrarCampos reads the permissions, and LimpiarCampos calls MostrarTotales, which needs
// the calculation made by NuevoRegistroDocumento. kPermiso serves both as the text resource of the
// title and as the permission checked.
frmDocumentoVenta::frmDocumentoVenta(QWidget* parent) : FichaRegistro(parent) {
  construir();
  conectar();
  setWindowTitle(Core::CargarTextoRecurso(kPermiso) + QStringLiteral(" - ") + QStringLiteral("Velmora"));
  DejarRegistro(false);
  PermisoOK(RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(
      kPermiso, UsuarioActual::nombre(), QStringLiteral("VENTAS"), false, false));
  PermitirEdicion(true);
  PermitirAgregar(false);
  PermitirEliminar(true);
  imagen_ = Servicio<FabricaImagenesOpciones>()->Crear();
  imagen_->Preparar(this, pbFoto_, IImagenesOpciones::kModuloLogo, kOrigenImagen, kModoImagen);
  NuevoRegistroDocumento();
  local_MostrarCampos(false);
  LimpiarCampos(false);
}

frmDocumentoVenta::~frmDocumentoVenta() = default;

void frmDocumentoVenta::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* cabeza = new QHBoxLayout;
  cabeza->addWidget(new QLabel(QStringLiteral("Cliente:"), this));
  codigo_ = new QComboBox(this);
  codigo_->setObjectName(QStringLiteral("cmbCodigo"));
  // conectar uses the combo's line edit, which exists only while the combo is editable.
  codigo_->setEditable(true);
  // Without this, Qt would add each code confirmed with Enter to the list as a new item.
  codigo_->setInsertPolicy(QComboBox::NoInsert);
  cabeza->addWidget(codigo_);
  nombre_ = new QLabel(this);
  cabeza->addWidget(nombre_, 1);
  numero_ = new QLabel(this);
  cabeza->addWidget(numero_);
  raiz->addLayout(cabeza);

  intro_ = new QLabel(this);
  intro_->setWordWrap(true);
  intro_->setText(QStringLiteral(
      "<div style='border:1px solid #747474;border-radius:12px;padding:10px'>"
      "<p style='font-size:12pt;font-weight:600'>Registrar un nuevo Documento de Venta:</p>"
      "<p style='color:#747474'>Tipee el número de ") + TextosPais::NombreIdentificacion() + QStringLiteral(
      ", nombre o código de un <b>Cliente</b> y pulse <i>ENTER</i></p>"
      "<p style='color:#747474'>Si no desea especificar un cliente entonces puede dejar la palabra <b>DEF</b> y "
      "pulsar <i>ENTER</i></p><p style='color:#747474'><b>Importante:</b> Los documentos registrados mediante esta "
      "ventana no afectan ningún inventario.</p></div>"));
  raiz->addWidget(intro_);

  // Holds all the entry fields, so local_MostrarCampos can swap them for the introduction by
  // showing or hiding this one widget.
  campos_ = new QWidget(this);
  auto* c = new QVBoxLayout(campos_);
  auto* desc = new QHBoxLayout;
  desc->addWidget(new QLabel(QStringLiteral("Descripción:"), campos_));
  descripcion_ = new QLineEdit(campos_);
  desc->addWidget(descripcion_, 1);
  c->addLayout(desc);

  auto* enc = new QGroupBox(QStringLiteral("Datos del Encabezado"), campos_);
  auto* g = new QGridLayout(enc);
  tipo_ = new QComboBox(enc);
  // The order is a contract: TipoDocumentoSeleccionado and EstablecerTipoDocumento translate
  // positions 0, 1 and 2 as invoice, credit note and debit note.
  tipo_->addItems({QStringLiteral("Factura Num:"), QStringLiteral("N/Crédito Num:"), QStringLiteral("N/Débito Num:")});
  doc_ = new QLineEdit(enc);
  control_[0] = new QLineEdit(enc);
  control_[1] = new QLineEdit(enc);
  fecha_ = new QDateEdit(enc);
  fecha_->setCalendarPopup(true);
  dias_ = new QLineEdit(enc);
  diasEtiqueta_ = new QLabel(QStringLiteral("Días de Vencimiento:"), enc);
  vence_ = new QDateEdit(enc);
  vence_->setCalendarPopup(true);
  afectada_ = new QLineEdit(enc);
  pedido_ = new QLineEdit(enc);
  g->addWidget(tipo_, 0, 0);
  g->addWidget(doc_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Num. Control:"), enc), 0, 2);
  g->addWidget(control_[0], 0, 3);
  g->addWidget(control_[1], 0, 4);
  g->addWidget(new QLabel(QStringLiteral("Fecha Emisión Documento:"), enc), 1, 0);
  g->addWidget(fecha_, 1, 1);
  g->addWidget(diasEtiqueta_, 1, 2);
  g->addWidget(dias_, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Fecha de vencimiento:"), enc), 2, 0);
  g->addWidget(vence_, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Factura Afectada:"), enc), 2, 2);
  g->addWidget(afectada_, 2, 3);
  g->addWidget(new QLabel(QStringLiteral("Ord. de Compra:"), enc), 3, 0);
  g->addWidget(pedido_, 3, 1);
  c->addWidget(enc);

  auto* tot = new QGroupBox(QStringLiteral("Totalización"), campos_);
  auto* t = new QGridLayout(tot);
  exento_ = new QLineEdit(tot);
  t->addWidget(new QLabel(QStringLiteral("Total Exento:"), tot), 0, 0);
  t->addWidget(exento_, 0, 1);
  // Class i takes row i + 1, since row 0 belongs to the exempt total: classes 0 to 2 fill rows 1
  // to 3 and the general total goes in row 4.
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    lblBi_[k] = new QLabel(tot);
    bi_[k] = new QLineEdit(tot);
    lblImp_[k] = new QLabel(tot);
    imp_[k] = new QLineEdit(tot);
    lblRet_[k] = new QLabel(tot);
    t->addWidget(lblBi_[k], i + 1, 0);
    t->addWidget(bi_[k], i + 1, 1);
    t->addWidget(lblImp_[k], i + 1, 2);
    t->addWidget(imp_[k], i + 1, 3);
    t->addWidget(lblRet_[k], i + 1, 4);
  }
  total_ = new QLineEdit(tot);
  t->addWidget(new QLabel(QStringLiteral("Total General:"), tot), 4, 2);
  t->addWidget(total_, 4, 3);
  c->addWidget(tot);
  raiz->addWidget(campos_);

  // The document's picture, beside its button.
  auto* foto = new QHBoxLayout;
  pbFoto_ = new QLabel(campos_);
  pbFoto_->setObjectName(QStringLiteral("pbpbFoto"));
  pbFoto_->setMinimumSize(120, 90);
  pbFoto_->setFrameShape(QFrame::StyledPanel);
  pbFoto_->setAlignment(Qt::AlignCenter);
  foto->addWidget(pbFoto_);
  foto->addStretch(1);
  c->addLayout(foto);

  auto* botones = new QHBoxLayout;
  abrir_ = new QPushButton(QStringLiteral("Abrir"), this);
  abrirMenu_ = new QToolButton(this);
  abrirMenu_->setObjectName(QStringLiteral("bAbrirMenu"));
  abrirMenu_->setArrowType(Qt::DownArrow);
  abrirMenu_->setPopupMode(QToolButton::InstantPopup);
  // mnuRevisar_ starts null, so the menu is prepared before it is handed to the button.
  construirRevisar();
  abrirMenu_->setMenu(mnuRevisar_);
  foto_ = new QPushButton(QStringLiteral("Foto"), this);
  foto_->setObjectName(QStringLiteral("bFoto"));
  validar_ = new QPushButton(QStringLiteral("&Validar"), this);
  anular_ = new QPushButton(Core::CargarTextoRecurso(35172), this);
  anular_->setObjectName(QStringLiteral("bAnular"));
  cancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  botones->addWidget(abrir_);
  botones->addWidget(abrirMenu_);
  botones->addWidget(foto_);
  botones->addStretch(1);
  botones->addWidget(validar_);
  botones->addWidget(anular_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  estado_ = new QStatusBar(this);
  raiz->addWidget(estado_);
}

// The text boxes are checked on editingFinished, which Qt emits on Enter or on losing the focus,
// and not when code calls setText. The handlers can therefore rewrite their own box without being
// called again.
void frmDocumentoVenta::conectar() {
  // activated reports only choices made by the user, so the setCurrentIndex inside
  // EstablecerTipoDocumento does not come back here.
  connect(tipo_, &QComboBox::activated, this, [this] { EstablecerTipoDocumento(TipoDocumentoSeleccionado()); });
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(c->text().trimmed().toUpper()); });
  connect(doc_, &QLineEdit::editingFinished, this, [this] {
    if (!validarNumero(doc_, false)) return;
    // The document number is offered as control number only while that box is empty: 1523 typed
    // here fills it with 1523, but a control number already entered is kept.
    if (Agregar() && control_[1]->text().isEmpty()) control_[1]->setText(doc_->text());
  });
  for (QLineEdit* x : control_) connect(x, &QLineEdit::editingFinished, this, [this, x] { validarNumero(x, true); });
  connect(dias_, &QLineEdit::editingFinished, this, [this] { validarDias(); });
  connect(afectada_, &QLineEdit::editingFinished, afectada_, [c = afectada_] { c->setText(c->text().trimmed()); });
  connect(pedido_, &QLineEdit::editingFinished, pedido_, [c = pedido_] { c->setText(c->text().trimmed()); });
  connect(exento_, &QLineEdit::editingFinished, this, [this] { ValidarExento(); });
  for (int i = 0; i < 3; ++i) {
    connect(bi_[static_cast<size_t>(i)], &QLineEdit::editingFinished, this, [this, i] { ValidarBase(i); });
    connect(imp_[static_cast<size_t>(i)], &QLineEdit::editingFinished, this, [this, i] { ValidarImpuesto(i); });
  }
  connect(total_, &QLineEdit::editingFinished, this, [this] { ValidarTotal(); });
  connect(validar_, &QPushButton::clicked, this, [this] { ValidarDocumento(false); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  connect(abrir_, &QPushButton::clicked, this, [this] { mnuRevisarR_Click(0); });
  connect(anular_, &QPushButton::clicked, this, [this] { bAnular_Click(); });
  connect(foto_, &QPushButton::clicked, this, [this] { bFoto_Click(); });
  // A click on the picture acquires one, when editing is allowed; it is
  // kept with the document's save or by the picture button.
  new FiltroClicEtiqueta(pbFoto_, [this] { pbpbFoto_Click(); }, {});
  // The refusal flag is dropped because cmbCodigo_Validate has already told the user about an
  // unknown code, and the box stays enabled for another try.
  connect(codigo_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    bool cancelar = false;
    cmbCodigo_Validate(cancelar);
  });
}

// The card's save button is the validate button, whose caption and use change with the state of
// the document.
QAbstractButton* frmDocumentoVenta::bGuardar() const { return validar_; }

void frmDocumentoVenta::avisar(const QString& texto, int estilo) const {
  ServicioMensajes::MsgBox(texto, estilo, QStringLiteral("Velmora"));
}

// The default code is left selected, so typing replaces it at once while Enter accepts it.
bool frmDocumentoVenta::LlenarCodigo() {
  pedido_->clear();
  codigo_->setEditText(kDEF);
  codigo_->lineEdit()->selectAll();
  return true;
}

// Resets the record but not the text boxes, which LimpiarCampos empties. An idVenta_ of 0 marks a
// document still being entered.
void frmDocumentoVenta::NuevoRegistroDocumento() {
  venta_.reset();
  idVenta_ = 0;
  realizado_ = anulado_ = false;
  NuevoCalculoImpuestos();
}

// calculo_ is replaced even without a database, in which case the engine gets no tax table. It is
// therefore never null after construction, which Calculo and DocumentoEnPantalla rely on when they
// dereference it.
void frmDocumentoVenta::NuevoCalculoImpuestos() {
  auto motor = std::make_shared<clsImpuesto>();
  if (clsDB* db = Core::BaseDatosAplicacion()) AlmacenImpuestos::CargarTabla(*db, *motor);
  calculo_ = std::make_unique<CalculoDocumentoPorTotales>(motor);
  MostrarTotales();
}

// Cancel is only ever raised here, on a refusal; on success the caller's value is left alone.
void frmDocumentoVenta::cmbCodigo_Validate(bool& Cancel) {
  // Trimming comes first so that outer spaces do not become underscores: "  ab 12 " turns into "ab
  // 12", then "ab_12" and finally "AB_12", provided the country's identifier length allows five
  // characters.
  const QString codigo = codigo_->currentText().trimmed().replace(QLatin1Char(' '), QLatin1Char('_'))
                             .left(PaisesCompania::LongitudIdentificacionFiscal(TextosPais::PaisCompania()))
                             .toUpper();
  // The cleaned code goes back into the box because the name, the retention and the saved document
  // all read it from there.
  codigo_->setEditText(codigo);
  // A code accepted here is one the customers hold, however the box was
  // left: the document is never started for a customer that does not exist.
  clsDB* db = Core::BaseDatosAplicacion();
  clsRecordset rs;
  // The tests run left to right: the database pointer is checked before it is used, and Eof is
  // asked only of a query that opened. An empty code, no database, a failed query and no matching
  // row all end in the same refusal.
  if (codigo.isEmpty() || !db ||
      !db->AbrirRsParam(rs, QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ?"), {codigo},
                        silencio()) ||
      rs.Eof()) {
    avisar(QStringLiteral("El cliente ") + codigo + QStringLiteral(" no está registrado."), vb::Exclamation);
    Cancel = true;
    return;
  }
  ArgumentosLlenarForm a;
  a.id = codigo;
  a.vAgregar = true;
  if (!Local_LlenarForm(a)) {
    Cancel = true;
    return;
  }
  // The server's clock is preferred, and this computer's serves when no valid time comes back.
  // Issue and due date start equal, which matches the zero days.
  QDateTime ahora = RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
  fecha_->setDate(ahora.date());
  vence_->setDate(ahora.date());
  dias_->setText(QStringLiteral("0"));
  MostrarTotales();
}

// Starts an empty document for the code in the customer box; the code is taken from there and not
// from a.id. Agregar(true) has to come before local_MostrarCampos, which would otherwise lay the
// window out as for a stored document.
bool frmDocumentoVenta::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  NuevoRegistroDocumento();
  EstablecerTipoDocumento(0);
  numero_->setText(QStringLiteral("Nuevo"));
  MostrarNombreCliente();
  Agregar(true);
  if (imagen_) imagen_->CargarImagenEnFicha(QString(), 0);
  if (clsDB* db = Core::BaseDatosAplicacion()) {
    // The retention depends on the customer, so the engine is filled again with it before a
    // calculation is built on it. Without a database the calculation from NuevoRegistroDocumento
    // stays in place.
    auto motor = std::make_shared<clsImpuesto>();
    AlmacenImpuestos::CargarTabla(*db, *motor);
    AlmacenImpuestos::RefrescarRetencion(*db, *motor, 0, codigo_->currentText());
    calculo_ = std::make_unique<CalculoDocumentoPorTotales>(motor);
  }
  local_MostrarCampos(true);
  // Locks the customer while the document is open, since the retention was loaded for this code;
  // LimpiarCampos(true) unlocks it.
  codigo_->setEnabled(false);
  MostrarTotales();
  return true;
}

void frmDocumentoVenta::MostrarNombreCliente() {
  // Cleared first so that, without a database, the previous customer's name does not remain.
  nombre_->clear();
  if (clsDB* db = Core::BaseDatosAplicacion())
    nombre_->setText(ClienteVentaPos(*db).NombreCliente(codigo_->currentText()));
}

// Works with two levels: edicion is the right to edit, and entrada also requires a new document.
// For a stored document with editing allowed, edicion is true and entrada false, so the number can
// be changed but the total cannot.
void frmDocumentoVenta::local_MostrarCampos(bool mostrar) {
  campos_->setVisible(mostrar);
  intro_->setVisible(!mostrar);
  nombre_->setVisible(mostrar);
  numero_->setVisible(mostrar);
  diasEtiqueta_->setVisible(Agregar() && mostrar);
  dias_->setVisible(Agregar() && mostrar);
  if (!mostrar) descripcion_->clear();
  const bool edicion = PermitirEdicion();
  const bool entrada = Agregar() && edicion;
  for (QLineEdit* x : {descripcion_, doc_, control_[0], control_[1], dias_}) x->setReadOnly(!edicion);
  for (QLineEdit* x : {afectada_, pedido_, exento_, bi_[0], bi_[1], bi_[2], imp_[0], imp_[1], imp_[2], total_})
    x->setReadOnly(!entrada);
  tipo_->setEnabled(entrada);
  fecha_->setEnabled(entrada);
  vence_->setEnabled(entrada);
  abrir_->setEnabled(!RegistroUnico());
  abrirMenu_->setEnabled(!RegistroUnico());
  pbFoto_->setVisible(mostrar);
  foto_->setVisible(mostrar);
  anular_->setVisible(mostrar);
  // Annulling needs a stored document and the right to edit; SePuedeAnular is asked only when both
  // hold.
  anular_->setEnabled(!Agregar() && edicion && SePuedeAnular());
  if (Agregar()) {
    validar_->setText(QStringLiteral("Validar"));
    validar_->setEnabled(edicion);
  } else {
    validar_->setText(QStringLiteral("Cuentas"));
    validar_->setEnabled(!RegistroUnico());
  }
  validar_->setVisible(mostrar);
  // Records whether a document is shown; bCancelar_Click reads it to choose between hiding the
  // window and emptying it.
  CampoMostrar(mostrar);
}

void frmDocumentoVenta::local_FocoPrimerCampo() { descripcion_->setFocus(); }

void frmDocumentoVenta::LimpiarCampos(bool Enfocar) {
  dias_->setText(QStringLiteral("0"));
  doc_->clear();
  // The control prefix survives from one document to the next: "01" stays for the following one,
  // and "00" is put in only when the box is empty.
  if (control_[0]->text().isEmpty()) control_[0]->setText(QStringLiteral("00"));
  control_[1]->clear();
  descripcion_->clear();
  afectada_->clear();
  pedido_->clear();
  MostrarTotales();
  if (Enfocar) {
    // Enabled before taking the focus, because Qt gives no keyboard focus to a disabled widget.
    codigo_->setEnabled(true);
    codigo_->setFocus();
  }
}

// Any position other than the two notes, including -1 for no selection, counts as an invoice.
qint32 frmDocumentoVenta::TipoDocumentoSeleccionado() const {
  switch (tipo_->currentIndex()) {
    case 1: return DocumentoPorTotales::NotaCredito;
    case 2: return DocumentoPorTotales::NotaDebito;
    default: return DocumentoPorTotales::Factura;
  }
}

// A value that is neither note selects the invoice. The affected invoice can be filled in only for
// notes; its text is kept when the box is disabled.
void frmDocumentoVenta::EstablecerTipoDocumento(qint32 Tipo) {
  tipo_->setCurrentIndex(Tipo == DocumentoPorTotales::NotaDebito ? 2 : (Tipo == DocumentoPorTotales::NotaCredito ? 1 : 0));
  afectada_->setEnabled(Tipo == DocumentoPorTotales::NotaDebito || Tipo == DocumentoPorTotales::NotaCredito);
}

qint32 frmDocumentoVenta::DiasVencimiento() const { return GuardadoDocumentoPorTotales::NumeroEntero(dias_->text()); }

bool frmDocumentoVenta::validarNumero(QLineEdit* caja, bool vacioValido) {
  const QString t = caja->text().trimmed();
  if (t.isEmpty() && vacioValido) return true;
  bool ok = !t.isEmpty();
  // Only the characters 0 to 9 pass, so "12-3", a sign or a decimal separator is refused. The
  // trimmed copy is used just for the check; the box keeps what was typed.
  for (const QChar ch : t) ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
  if (ok) return true;
  avisar(Core::CargarTextoRecurso(10035), vb::Exclamation);
  caja->setFocus();
  return false;
}

bool frmDocumentoVenta::validarDias() {
  if (!validarNumero(dias_, false)) return false;
  // The due date follows from the issue date: 10 March with 30 days gives 9 April. The digit check
  // comes first, so a refused entry leaves the date untouched.
  vence_->setDate(fecha_->date().addDays(DiasVencimiento()));
  return true;
}

// Hides the window when no document is shown or it serves a single record; otherwise it empties
// the window for the next code. Abandoning an entry asks first, with No as the default button,
// while leaving a stored document does not ask.
void frmDocumentoVenta::bCancelar_Click() {
  if (RegistroUnico() || !CampoMostrar()) {
    hide();
    return;
  }
  if (Agregar()) {
    if (ServicioMensajes::MsgBox(Core::CargarTextoRecurso(35170), vb::YesNo | vb::DefaultButton2 | vb::Question,
                                 windowTitle()) != vb::Yes)
      return;
  } else {
    // Back to entry mode before the fields are laid out again, because local_MostrarCampos reads
    // Agregar.
    Agregar(true);
    local_MostrarCampos(false);
  }
  NuevoRegistroDocumento();
  local_MostrarCampos(false);
  LimpiarCampos(true);
}

// Collects without checking anything, so the boxes should have been validated beforehand. Both
// dates are given at midnight.
DocumentoPorTotales frmDocumentoVenta::DocumentoEnPantalla() const {
  DocumentoPorTotales d;
  d.idCliente = codigo_->currentText().trimmed();
  d.Descripcion = descripcion_->text();
  d.DocumentoCompra = pedido_->text();
  d.TipoDocumento = TipoDocumentoSeleccionado();
  d.Numero = doc_->text();
  d.PrefijoControl = control_[0]->text().trimmed();
  d.NumeroControl = control_[1]->text();
  d.FechaDocumento = QDateTime(fecha_->date(), QTime(0, 0));
  d.DiasVencimiento = DiasVencimiento();
  d.FechaVencimiento = QDateTime(vence_->date(), QTime(0, 0));
  d.FacturaAfectada = afectada_->text();
  // Amounts and taxes come from the calculation, not from the text in the amount boxes.
  d.Totales = calculo_->Totales();
  d.Impuestos = calculo_->CopiaImpuestos();
  return d;
}
