/*
 * Collects the data of one bonus and hands it to AlmacenBonificaciones::Registrar, whose result
 * decides both the message shown and whether the window closes. PrepararForm has to succeed before
 * the dialog is shown, since it sets the concept, the person, the date and the proposed amount
 * that saving relies on. From then on, edits of the quantity or the amount recompute the total
 * through CalcularTotal. Saving reads the widgets again instead of reusing that total, so the
 * label is purely informative.
 */
#include "personal/ui/frmNuevaBonificacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "personal/AlmacenBonificaciones.h"
#include "reportes/ListadoReport.h"
#include "ui/DesconexionVentana.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Monto::leer gets the first try and Monto::leerInvariante is asked when it yields nothing, so a
// text that both can read takes the first reading. Blank text gives nullopt, which is not the same
// as zero: CalcularTotal then empties the total, and bGuardar_Click passes on a missing amount.
std::optional<Monto> leerMonto(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (auto m = Monto::leer(t)) return m;
  return Monto::leerInvariante(t);
}

QString mascara(const Monto& m) { return FormatoValores::formatear(m, ListadoReport::Ajustes().sDefaultMascaraMoneda); }

}  // namespace

frmNuevaBonificacion::frmNuevaBonificacion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmNuevaBonificacion"));
  setWindowTitle(QStringLiteral("Registrar Nueva Bonificación"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  concepto_l_ = new QLabel;
  concepto_l_->setObjectName(QStringLiteral("lblConcepto"));
  fecha_ = new QDateEdit;
  fecha_->setObjectName(QStringLiteral("dtFecha"));
  fecha_->setCalendarPopup(true);
  fecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(255);
  cant_ = new QLineEdit(QStringLiteral("1"));
  cant_->setObjectName(QStringLiteral("txtCant"));
  // Nine digits cap the typed quantity at 999,999,999, which still fits a signed 32-bit integer.
  // The pattern also accepts an empty box so that it can be cleared while typing; emptiness is
  // therefore dealt with where the text is read.
  cant_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), cant_));
  cant_->setAlignment(Qt::AlignRight);
  valor_ = new QLineEdit(QStringLiteral("0"));
  valor_->setObjectName(QStringLiteral("txtValor"));
  valor_->setAlignment(Qt::AlignRight);
  total_ = new QLabel;
  total_->setObjectName(QStringLiteral("lblTotal"));
  total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  guardar_c_ = new QCheckBox(QStringLiteral("Guardar este monto"));
  guardar_c_->setObjectName(QStringLiteral("chkGuardar"));
  f->addRow(QStringLiteral("Concepto:"), concepto_l_);
  f->addRow(QStringLiteral("Fecha:"), fecha_);
  f->addRow(QStringLiteral("Detalles:"), descripcion_);
  f->addRow(QStringLiteral("Cant:"), cant_);
  auto* filaMonto = new QHBoxLayout;
  filaMonto->addWidget(valor_, 1);
  filaMonto->addWidget(guardar_c_);
  f->addRow(QStringLiteral("Monto:"), filaMonto);
  f->addRow(QStringLiteral("Total:"), total_);
  raiz->addLayout(f);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  guardar_ = new QPushButton(QStringLiteral("&Guardar"));
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
  // would then press one of them and could save a half-filled form.
  guardar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);
  botones->addWidget(guardar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  connect(guardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  // textChanged also fires on setText, unlike textEdited, so an amount rewritten by the program
  // refreshes the total just as typing does.
  connect(cant_, &QLineEdit::textChanged, this, [this] { CalcularTotal(); });
  connect(valor_, &QLineEdit::textChanged, this, [this] { CalcularTotal(); });
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(AlmacenBonificaciones::NormalizarDetalles(c->text())); });
  connect(valor_, &QLineEdit::editingFinished, this, [this] {
    // Leaving the box rounds the amount to two decimals and rewrites it in local form. Unreadable
    // text stays as typed, so the user can correct it.
    if (const auto m = leerMonto(valor_->text())) valor_->setText(m->redondear(2).aTextoLocal());
  });
  resize(460, 260);
}

// The call runs before the base destructor deletes the child widgets, whose signals are connected
// to lambdas that use this object.
frmNuevaBonificacion::~frmNuevaBonificacion() { DesconexionVentana::Desconectar(this); }

bool frmNuevaBonificacion::MostrarNuevaBonificacion(QWidget* padre, const QString& concepto,
                                                    const QString& idPersonal) {
  frmNuevaBonificacion d(padre);
  if (!d.PrepararForm(concepto, idPersonal)) return false;
  // The dialog closes through hide(), which ends exec() without accept(), so exec's return value
  // says nothing about saving and SeGuardoOK is read instead, while the dialog is still alive on
  // the stack.
  d.exec();
  return d.SeGuardoOK;
}

void frmNuevaBonificacion::Concepto(const QString& codigo) {
  // Concept and amount are reset first, so a null database, a failed read and an unknown code all
  // end with an empty concepto_, which is what PrepararForm tests.
  concepto_.clear();
  predeterminado_ = Monto();
  clsDB* db = Core::BaseDatosAplicacion();
  std::optional<TipoBonificacion> t;
  if (!db || !AlmacenBonificaciones(*db).LeerTipo(codigo, t) || !t) return;
  // The id comes from the record that was read, not from the code passed in.
  concepto_ = t->id;
  concepto_l_->setText(t->Descripcion);
  predeterminado_ = t->MontoPredeterminado;
}

bool frmNuevaBonificacion::PrepararForm(const QString& NuevoConcepto, const QString& idPersonal) {
  Concepto(NuevoConcepto);
  if (concepto_.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("No se encuentra el tipo de bonificación ") + NuevoConcepto,
                             vb::Exclamation, QApplication::applicationName());
    return false;
  }
  const QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  // An invalid server time falls back to the workstation's date.
  fecha_->setDate(ahora.isValid() ? ahora.date() : QDate::currentDate());
  valor_->setText(predeterminado_.redondear(2).aTextoLocal());
  personal_ = idPersonal;
  // textChanged stays silent when the new text equals the old one, so the total is computed here
  // explicitly instead of counting on the signal from valor_.
  CalcularTotal();
  return true;
}

void frmNuevaBonificacion::CalcularTotal() {
  // An empty or unreadable box leaves the total blank.
  const auto cant = AlmacenBonificaciones::LeerCantidad(cant_->text());
  const auto valor = leerMonto(valor_->text());
  if (!cant || !valor) {
    total_->clear();
    return;
  }
  // The product may come back without a value, and then the label is emptied. A quantity of 3 at
  // 150 shows 450 in the money mask.
  const auto t = valor->multiplicar(*cant);
  total_->setText(t ? mascara(*t) : QString());
}

void frmNuevaBonificacion::bGuardar_Click() {
  SeGuardoOK = false;
  // A button pressed by its shortcut need not take the focus from the details box, so
  // editingFinished may not have run yet; normalizing again makes the box and the stored text
  // agree.
  descripcion_->setText(AlmacenBonificaciones::NormalizarDetalles(descripcion_->text()));
  NuevaBonificacion b;
  b.idCompania = Servicio<ServiciosCompania>()->DatosCompania().idCompania;
  b.idPersonal = personal_;
  b.TipoBonificacion = concepto_;
  b.Detalles = descripcion_->text();
  b.Fecha = fecha_->date();
  // Quantity and amount may be empty here. They are passed on as they are, and Registrar answers
  // with SinCantidad or SinMonto.
  b.Cant = AlmacenBonificaciones::LeerCantidad(cant_->text());
  b.MontoUnidad = leerMonto(valor_->text());
  b.GuardarMonto = guardar_c_->isChecked();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const QString titulo = QApplication::applicationName();
  // Hecho is the one result that hides the dialog. The others leave it open with the entries
  // intact, and a missing quantity or amount also moves the focus to its box.
  switch (AlmacenBonificaciones(*db).Registrar(b)) {
    case AlmacenBonificaciones::Resultado::Hecho:
      SeGuardoOK = true;
      ServicioMensajes::MsgBox(QStringLiteral("Cambios Guardados con éxito"), vb::Information, titulo);
      hide();
      return;
    case AlmacenBonificaciones::Resultado::SinCantidad:
      ServicioMensajes::MsgBox(QStringLiteral("Favor especifique la cantidad"), vb::Exclamation, titulo);
      cant_->setFocus(Qt::OtherFocusReason);
      return;
    case AlmacenBonificaciones::Resultado::SinMonto:
      ServicioMensajes::MsgBox(QStringLiteral("Favor especifique el monto"), vb::Exclamation, titulo);
      valor_->setFocus(Qt::OtherFocusReason);
      return;
    case AlmacenBonificaciones::Resultado::SinPersonal:
      ServicioMensajes::MsgBox(QStringLiteral("No se encontró el registro: ") + personal_, vb::Exclamation, titulo);
      return;
    case AlmacenBonificaciones::Resultado::TipoInexistente:
      ServicioMensajes::MsgBox(QStringLiteral("No se encuentra el tipo de bonificación ") + concepto_, vb::Exclamation,
                               titulo);
      return;
    case AlmacenBonificaciones::Resultado::Fallido:
      ServicioMensajes::MsgBox(QStringLiteral("No se pudo guardar la bonificación; no se guardó nada"),
                               vb::Exclamation, titulo);
      return;
  }
}

void frmNuevaBonificacion::bCancelar_Click() {
  SeGuardoOK = false;
  hide();
}

// Escape arrives here. Going through bCancelar_Click clears SeGuardoOK before the window hides.
void frmNuevaBonificacion::reject() { bCancelar_Click(); }

void frmNuevaBonificacion::closeEvent(QCloseEvent* e) {
  // The title-bar close box cancels.
  bCancelar_Click();
  e->accept();
}
