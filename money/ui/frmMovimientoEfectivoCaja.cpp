/*
 * Runs the card that records one movement of cash, in or out according to entrada_. The lists are
 * filled from the database, a validated code loads its kind of operation into op_, and op_ then
 * decides which fields are enabled. That enabled state is shared knowledge: local_MostrarCampos
 * sets it, local_FocoPrimerCampo follows it and Datos sends a disabled field as empty. Saving
 * checks the data against op_, hands it to the derived class's guardar and hides the card only on
 * success.
 */
#include "ui/frmMovimientoEfectivoCaja.h"

#include <QComboBox>
#include <QFormLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "caja/CajaVentas.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/VistaPreviaTeclas.h"

namespace {

// Text resource that avisarFaltante puts before the name of the field still to be filled in.
constexpr int kDebeIngresar = 10007;

// The card and permission numbers come from the derived class; the table and its key are the same
// for entries and exits.
FichaEstandar::Definicion definicionMovimiento(qint32 ficha, qint32 permiso) {
  FichaEstandar::Definicion d;
  d.Ficha = ficha;
  d.Permiso = permiso;
  d.Tabla = QStringLiteral("MovimientoCaja");
  d.CampoClave = QStringLiteral("idMovimiento");
  d.PreguntarAgregar = false;
  return d;
}

// The box is made without a parent; adding it to a layout of the card gives it one, and with it an
// owner. The help text goes to the status tip.
QLineEdit* texto(const char* nombre, int largo, const QString& ayuda) {
  auto* t = new QLineEdit;
  t->setObjectName(QString::fromLatin1(nombre));
  t->setMaxLength(largo);
  t->setStatusTip(ayuda);
  return t;
}

QComboBox* lista(const char* nombre, const QString& ayuda) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(nombre));
  c->setEditable(false);
  c->setStatusTip(ayuda);
  return c;
}

// The codes of a query into a list, the first one chosen; false when it
// could not be read.
bool llenar(QComboBox* c, const QString& sql) {
  // Cleared before anything can fail, so a false result leaves an empty list, not old codes. A
  // query without rows still returns true, with nothing chosen.
  c->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  clsRecordset rs;
  if (!db->AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) c->addItem(rs.Valor(0).toString());
  c->setCurrentIndex(c->count() > 0 ? 0 : -1);
  return true;
}

// Resets the choice at every call: an enabled list goes back to its first code, a disabled or
// empty one to none (-1). A choice made earlier does not survive a new call.
void activar(QComboBox* c, bool activo) {
  c->setEnabled(activo);
  c->setCurrentIndex(activo && c->count() > 0 ? 0 : -1);
}

}  // namespace

frmMovimientoEfectivoCaja::frmMovimientoEfectivoCaja(qint32 ficha, qint32 permiso, bool entrada,
                                                     const QString& titulo, const QString& ayudaMonto,
                                                     QWidget* parent)
    : FichaEstandar(definicionMovimiento(ficha, permiso), parent), entrada_(entrada) {
  setWindowTitle(titulo);
  // The right that opens the card is the one that records: no second
  // number edits, and a movement is never deleted here.
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(false);
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = new QLabel;
  descripcion_->setObjectName(QStringLiteral("lblDescripcion"));
  l->addRow(QStringLiteral("Descripción:"), descripcion_);
  documento_ = texto("txtDocumento", 50,
                     QStringLiteral("Número de Documento que emite el proveedor (Factura, N.E., etc.)"));
  l->addRow(QStringLiteral("Documento:"), documento_);
  beneficiario_ = lista("cmbBeneficiario", QStringLiteral("Login del Usuario Beneficiario"));
  l->addRow(QStringLiteral("Beneficiario:"), beneficiario_);
  proveedor_ = lista("cmbProveedor", QStringLiteral("Proveedor Beneficiario"));
  lblProveedor_ = new QLabel(QStringLiteral("Proveedor:"));
  l->addRow(lblProveedor_, proveedor_);
  detalles_ = texto("txtDetalles", 255, QStringLiteral("Detalles del Movimiento"));
  l->addRow(QStringLiteral("Detalles:"), detalles_);
  // The amount sits in a row widget of its own, which filaMonto() hands to derived classes.
  filaMonto_ = new QWidget;
  auto* fila = new QHBoxLayout(filaMonto_);
  fila->setContentsMargins(0, 0, 0, 0);
  monto_ = texto("txtMontoAPagar", 20, ayudaMonto);
  monto_->setAlignment(Qt::AlignRight);
  fila->addWidget(monto_);
  l->addRow(QStringLiteral("Monto:"), filaMonto_);
  MemoriaVentana::Instalar(this);
  // Needs every field created above, since it enables or disables them. Called from the
  // constructor, it runs this class's version and not an override further down.
  local_MostrarCampos(false);
  new VistaPreviaTeclas(this, [this](QKeyEvent* e) { return alPulsarCodigo(e); });
}

QString frmMovimientoEfectivoCaja::TextoSinOperaciones(bool entrada) {
  return entrada ? QStringLiteral("No hay ningún tipo de entrada de efectivo que se pueda elegir. Créelo en la ventana "
                                  "\"Operaciones Caja\", marcado como entrada y no como operación del sistema.")
                 : QStringLiteral("No hay ningún tipo de salida de efectivo que se pueda elegir. Créelo en la ventana "
                                  "\"Operaciones Caja\", sin marcarlo como entrada ni como operación del sistema.");
}

QString frmMovimientoEfectivoCaja::TextoOperacionNoValida(bool entrada, const QString& codigo) {
  // Both values go into a single arg() call, which replaces the marks in one pass: a typed code
  // such as "A%2" is shown as it is, not filled in with the second value.
  return QStringLiteral("\"%1\" no es un tipo de %2 de efectivo que se pueda elegir. Pulse la barra espaciadora "
                        "para ver la lista.")
      .arg(codigo, entrada ? QStringLiteral("entrada") : QStringLiteral("salida"));
}

// Handles Space only while the code box has the focus and its list is empty; it then shows the
// message and returns true. In every other case it returns false, so a list with codes keeps its
// usual behaviour.
bool frmMovimientoEfectivoCaja::alPulsarCodigo(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  QComboBox* codigo = cmbCodigo();
  QWidget* foco = QApplication::focusWidget();
  // If the application's focus is nowhere or in another window, the card's own last focused widget
  // is used instead.
  if (!foco || foco->window() != this) foco = focusWidget();
  if (!codigo || !foco || (foco != codigo && !codigo->isAncestorOf(foco)) || codigo->count() > 0) return false;
  ServicioMensajes::MsgBox(TextoSinOperaciones(entrada_), vb::Information, windowTitle());
  return true;
}

// Fills the three lists in turn and stops at the first that cannot be read. The kinds offered
// match the card's direction and are not system ones; the true and false literals come from the
// database's syntax engine.
bool frmMovimientoEfectivoCaja::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  const QString cual = entrada_ ? s.sTrue() : s.sFalse();
  if (!llenar(cmbCodigo(), QStringLiteral("SELECT idOperacionCaja FROM OperacionCaja WHERE Entrada = ") + cual +
                               QStringLiteral(" AND Sistema = ") + s.sFalse() +
                               QStringLiteral(" ORDER BY idOperacionCaja")))
    return false;
  // The suppliers table may not exist. That is no failure: the supplier list is passed over and
  // the users are still read.
  if (db->ExisteTabla(QStringLiteral("Proveedores")) &&
      !llenar(proveedor_, QStringLiteral("SELECT idProveedor FROM Proveedores ORDER BY idProveedor")))
    return false;
  return llenar(beneficiario_, QStringLiteral("SELECT idUsuario FROM Usuarios WHERE PermitirAcceso = ") + s.sTrue() +
                                   QStringLiteral(" ORDER BY idUsuario"));
}

// A blank code passes, so the cashier can leave the box. Any other must load through
// Local_LlenarForm, and a refusal cancels the validation and says why.
void frmMovimientoEfectivoCaja::cmbCodigo_Validate(bool& Cancel) {
  Cancel = false;
  if (CodigoActual().trimmed().isEmpty()) return;
  ArgumentosLlenarForm a;
  a.id = CodigoActual().trimmed();
  // Without this flag Local_LlenarForm turns the request down before looking up the code.
  a.vAgregar = true;
  if (Local_LlenarForm(a)) return;
  Cancel = true;
  // Not a kind that may be chosen here: the cashier is told, never left
  // with a box that does nothing.
  ServicioMensajes::MsgBox(cmbCodigo()->count() == 0 ? TextoSinOperaciones(entrada_)
                                                     : TextoOperacionNoValida(entrada_, a.id),
                           vb::Exclamation, windowTitle());
}

bool frmMovimientoEfectivoCaja::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  // A movement is only ever added here: one already stored is not shown.
  if (!a.vAgregar) return AvisarLecturaFallida(a, false);
  clsDB* db = Core::BaseDatosAplicacion();
  typeOperacionCaja op;
  // Repeats the conditions of the list's query, because a code can also arrive without having been
  // picked from the list. An entry code on an exit card is refused here.
  if (!db || !CajaVentas(*db, Sesion()).CargarOperacionCaja(op, a.id, false) ||
      op.Entrada != entrada_ || op.Sistema)
    return false;
  // Copied only after the checks, so a refused code leaves the earlier kind in place, and before
  // local_MostrarCampos, which reads the new kind's requirements.
  op_ = op;
  descripcion_->setText(op.Descripcion);
  // When the fields are not to be filled, the document, details and amount already typed stay for
  // the new kind. The two lists go back to their first code either way.
  if (a.LlenarCampos) {
    documento_->clear();
    detalles_->clear();
    monto_->setText(FormatoValores::formatear(Monto(), QStringLiteral("#,##0.00")));
  }
  Agregar(true);
  local_MostrarCampos(true);
  return true;
}

// A field is open only if editing is allowed and the kind asks for it; the amount needs only the
// permission. For a kind that requires just a document, the document and amount are enabled and
// the other three fields disabled.
void frmMovimientoEfectivoCaja::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  activar(proveedor_, editar && op_.RequiereProveedor);
  lblProveedor_->setEnabled(proveedor_->isEnabled());
  activar(beneficiario_, editar && op_.RequiereBeneficiario);
  documento_->setEnabled(editar && op_.RequiereDocumento);
  detalles_->setEnabled(editar && op_.RequiereInfo);
  monto_->setEnabled(editar);
}

void frmMovimientoEfectivoCaja::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  // The order is that of the form, and the amount is the fallback when the kind asks for nothing
  // else. The casts give the list one common type, which a braced list in a loop needs.
  for (QWidget* w : {static_cast<QWidget*>(documento_), static_cast<QWidget*>(beneficiario_),
                     static_cast<QWidget*>(proveedor_), static_cast<QWidget*>(detalles_)})
    if (w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  monto_->setFocus(Qt::OtherFocusReason);
}

// Text left in a disabled field is not recorded: a document typed for one kind comes out empty if
// the next kind does not ask for it. The supplier's and user's codes are taken as listed.
DatosMovimientoCaja frmMovimientoEfectivoCaja::Datos() const {
  DatosMovimientoCaja d;
  d.idOperacionCaja = op_.idOperacionCaja;
  d.Documento = documento_->isEnabled() ? documento_->text() : QString();
  d.Beneficiario = beneficiario_->isEnabled() ? beneficiario_->currentText() : QString();
  d.idProveedor = proveedor_->isEnabled() ? proveedor_->currentText() : QString();
  d.Detalles = detalles_->isEnabled() ? detalles_->text() : QString();
  // The amount is read as a number, never glued to a sign as text.
  d.Monto = Monto::leer(monto_->text()).value_or(Monto());
  return d;
}

void frmMovimientoEfectivoCaja::avisarFaltante(DatosMovimientoCaja::Campo campo) {
  // The amount is the default, so any field other than the document or the details is reported as
  // the amount.
  QWidget* w = monto_;
  QString nombre = QStringLiteral("Monto");
  if (campo == DatosMovimientoCaja::Campo::Documento) {
    w = documento_;
    nombre = QStringLiteral("Documento");
  } else if (campo == DatosMovimientoCaja::Campo::Detalles) {
    w = detalles_;
    nombre = QStringLiteral("Detalles");
  }
  w->setFocus(Qt::OtherFocusReason);
  ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kDebeIngresar) + nombre, vb::Exclamation, windowTitle());
}

// Does nothing without edit permission or while no movement is shown. A missing field or a save
// that does not succeed leaves the card open with what was typed.
void frmMovimientoEfectivoCaja::bGuardar_Click() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  // Normalised in the boxes themselves before Datos reads them, so what is checked, saved and seen
  // is the same: " fac-12 " becomes "FAC-12".
  documento_->setText(documento_->text().trimmed().toUpper());
  detalles_->setText(detalles_->text().trimmed().toUpper());
  const DatosMovimientoCaja d = Datos();
  const DatosMovimientoCaja::Campo falta = d.Faltante(op_);
  if (falta != DatosMovimientoCaja::Campo::Ninguno) {
    avisarFaltante(falta);
    return;
  }
  const Guardado g = guardar(d);
  // The save itself can still find something missing; that is reported as the amount. A result of
  // No adds no message here.
  if (g == Guardado::FaltaCampo) avisarFaltante(DatosMovimientoCaja::Campo::Monto);
  if (g != Guardado::Si) return;
  // Reached only after a successful save: the adding state that Local_LlenarForm turned on is
  // ended before the card hides.
  Agregar(false);
  hide();
}
