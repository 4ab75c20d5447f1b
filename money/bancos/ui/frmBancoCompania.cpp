/*
 * Collects a bank, the last digits of its account and the accepted card options on one page, and
 * hands them to the configuration engine as one request. The constructor builds the widgets, and
 * Preparar must then load the banks and reset the options before the window is shown. Ticks and
 * commissions are kept in two arrays beside the check boxes, and Pedido reads those arrays
 * together with the text boxes. Saving passes through field validation, a check by the engine, the
 * user's confirmation and the write, and stops at the first step that fails.
 */
#include "bancos/ui/frmBancoCompania.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "preguntas/IDialogosVenta.h"
#include "preguntas/PeticionMonto.h"
#include "seguridad/Seguridad.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"

namespace {

using Config = ConfiguracionBancosCompania;

constexpr qint32 kIconoAbrir = 101;

QString tituloValidacion() { return QStringLiteral("Error de Validación"); }

// The list of banks the combo shows, as the bank card refills it too.
QString consultaBancos() { return QStringLiteral("SELECT idBanco FROM Bancos WHERE idBanco <> 'DEF' ORDER BY idBanco"); }

// The amount prompt under a title that names what it asks, not the
// window's generic one.
bool pedirComisionPrograma(const QString& texto, Monto& porcentaje) {
  // porcentaje is written only when the prompt is accepted; on false the caller's value stays as
  // it was.
  PeticionMonto p;
  p.Titulo = frmBancoCompania::TituloPromptComision();
  p.Prompt = texto;
  p.PermitirPorcentaje = true;
  p.PermitirContarDinero = false;
  if (!Servicio<IDialogosVenta>()->PedirMontoDocumento(p)) return false;
  porcentaje = p.Valor;
  return true;
}

}  // namespace

frmBancoCompania::frmBancoCompania(clsDB& db, SesionCaja sesion, QWidget* parent)
    : QDialog(parent), db_(db), configuracion_(db, std::move(sesion)), pedirComision_(&pedirComisionPrograma) {
  setObjectName(QStringLiteral("frmBancoCompania"));
  setWindowTitle(QStringLiteral("Configurar Bancos y Medios de Pago"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  construir();
  // The icon comes after construir, because the button it is assigned to does not exist before.
  CodeJockDrawable::AsignarIconoControl(bAbrirBanco_, kIconoAbrir, TamanoBaseIcono16);
}

QString frmBancoCompania::TituloPromptComision() { return QStringLiteral("Comisión bancaria"); }

QString frmBancoCompania::TextoPromptComision() {
  return QStringLiteral(
      "Si tiene a mano el porcentaje de comisión bancaria de este medio de pago, favor introdúzcalo en esta ventana, "
      "o en su defecto déjelo en cero:");
}

QString frmBancoCompania::TextoPrimeraVez() {
  return QStringLiteral(
      "Su compañía está lista. Indique ahora su banco principal, su cuenta bancaria y las tarjetas que acepta, o "
      "pulse «Configurar más tarde»: podrá hacerlo luego desde la pestaña «Caja y Bancos», botón «Asistente "
      "Bancario».");
}

// Creates the widgets, their layouts and their connections, and runs once. It neither fills the
// bank list nor chooses a panel; Preparar does both.
void frmBancoCompania::construir() {
  lPrimeraVez_ = new QLabel(TextoPrimeraVez(), this);
  lPrimeraVez_->setObjectName(QStringLiteral("lPrimeraVez"));
  lPrimeraVez_->setWordWrap(true);
  lPrimeraVez_->setVisible(false);

  auto* explicacion = new QLabel(
      QStringLiteral("Esta ventana crea en un solo paso la cuenta bancaria de la compañía en su banco y los puntos "
                     "de pago para las tarjetas de débito y de crédito que se acreditan en esa cuenta."),
      this);
  explicacion->setObjectName(QStringLiteral("lExplicacion"));
  explicacion->setWordWrap(true);

  // The bank: chosen from the list, or typed when there is none yet.
  auto* grupoBanco = new QGroupBox(QStringLiteral("Banco"), this);
  grupoBanco->setObjectName(QStringLiteral("fraBanco"));
  // Both ways of giving the bank share one stack, so only one of them is visible at a time and the
  // account box below serves both.
  paneles_ = new QStackedWidget(grupoBanco);

  pExistente_ = new QWidget(paneles_);
  pExistente_->setObjectName(QStringLiteral("pBancoExistente"));
  auto* lBanco = new QLabel(QStringLiteral("Banco de la cuenta:"), pExistente_);
  cmbBanco_ = new QComboBox(pExistente_);
  cmbBanco_->setObjectName(QStringLiteral("cmbBanco"));
  cmbBanco_->setMinimumWidth(180);
  lBanco->setBuddy(cmbBanco_);
  bAbrirBanco_ = new QToolButton(pExistente_);
  bAbrirBanco_->setObjectName(QStringLiteral("bAbrirBanco"));
  bAbrirBanco_->setToolTip(QStringLiteral("Ficha Bancos"));
  bAbrirBanco_->setText(QStringLiteral("..."));
  auto* he = new QHBoxLayout(pExistente_);
  he->setContentsMargins(0, 0, 0, 0);
  he->addWidget(lBanco);
  he->addWidget(cmbBanco_, 1);
  he->addWidget(bAbrirBanco_);

  pNuevo_ = new QWidget(paneles_);
  pNuevo_->setObjectName(QStringLiteral("pBancoNuevo"));
  auto* lNombre = new QLabel(QStringLiteral("Nombre de su banco:"), pNuevo_);
  txtNombre_ = new QLineEdit(pNuevo_);
  txtNombre_->setObjectName(QStringLiteral("txtNombre"));
  txtNombre_->setMaxLength(Config::kLongitudNombreBanco);
  lNombre->setBuddy(txtNombre_);
  auto* lCodigo = new QLabel(QStringLiteral("Código del banco:"), pNuevo_);
  txtCodigo_ = new QLineEdit(pNuevo_);
  txtCodigo_->setObjectName(QStringLiteral("txtCodigo"));
  txtCodigo_->setMaxLength(Config::kLongitudCodigoBanco);
  lCodigo->setBuddy(txtCodigo_);
  auto* gn = new QGridLayout(pNuevo_);
  gn->setContentsMargins(0, 0, 0, 0);
  gn->addWidget(lNombre, 0, 0);
  gn->addWidget(txtNombre_, 0, 1);
  gn->addWidget(lCodigo, 1, 0);
  gn->addWidget(txtCodigo_, 1, 1);
  gn->setColumnStretch(1, 1);

  paneles_->addWidget(pExistente_);
  paneles_->addWidget(pNuevo_);

  auto* lCuenta = new QLabel(QStringLiteral("4 últimos dígitos de la Cuenta Bancaria (Opcional):"), grupoBanco);
  lCuenta->setObjectName(QStringLiteral("lCuenta"));
  txtCuenta_ = new QLineEdit(grupoBanco);
  txtCuenta_->setObjectName(QStringLiteral("txtCuenta"));
  txtCuenta_->setMaxLength(Config::kDigitosCuenta);
  // Digits only; the box may stay empty.
  txtCuenta_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), txtCuenta_));
  txtCuenta_->setMaximumWidth(80);
  lCuenta->setBuddy(txtCuenta_);
  auto* gb = new QGridLayout(grupoBanco);
  gb->addWidget(paneles_, 0, 0, 1, 3);
  gb->addWidget(lCuenta, 1, 0);
  gb->addWidget(txtCuenta_, 1, 1);
  gb->setColumnStretch(2, 1);

  // The card options, each with the commission given when it was ticked.
  auto* grupoOpciones = new QGroupBox(QStringLiteral("Medios de pago con tarjeta que acepta"), this);
  grupoOpciones->setObjectName(QStringLiteral("fraOpciones"));
  auto* go = new QGridLayout(grupoOpciones);
  // The index ties everything together: row i, chk_[i], lComision_[i], seleccionado_[i],
  // comision_[i] and the engine's Opciones()[i] all refer to the same card option.
  for (int i = 0; i < Config::kOpciones; ++i) {
    chk_[i] = new QCheckBox(Config::Opciones()[i].Titulo, grupoOpciones);
    chk_[i]->setObjectName(QStringLiteral("chkOpciones_%1").arg(i));
    lComision_[i] = new QLabel(grupoOpciones);
    lComision_[i]->setObjectName(QStringLiteral("lComision_%1").arg(i));
    lComision_[i]->setMinimumWidth(70);
    lComision_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    go->addWidget(chk_[i], i, 0);
    go->addWidget(lComision_[i], i, 1);
    // clicked is emitted for the user's clicks but not for setChecked. Preparar and
    // EstablecerOpcion can therefore change a box without opening the commission prompt again;
    // toggled would call back on those changes too.
    connect(chk_[i], &QCheckBox::clicked, this, [this, i](bool marcada) { EstablecerOpcion(i, marcada); });
  }
  go->setColumnStretch(0, 1);

  bGuardar_ = new QPushButton(QStringLiteral("&Guardar Medios de Pago"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setProperty("CausesValidation", false);
  // Push buttons in a dialog are auto-default unless told otherwise. With that off, Enter is left
  // to keyPressEvent, which presses a button only when it has the focus.
  for (QPushButton* b : {bGuardar_, bCancelar_}) b->setAutoDefault(false);
  connect(bGuardar_, &QPushButton::clicked, this, &frmBancoCompania::bGuardar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmBancoCompania::bCancelar_Click);
  connect(bAbrirBanco_, &QToolButton::clicked, this, &frmBancoCompania::bAbrirBanco_Click);
  connect(txtNombre_, &QLineEdit::textChanged, this, &frmBancoCompania::nombreCambiado);

  filtro_ = new FiltroCampos(this);
  for (QLineEdit* t : {txtNombre_, txtCodigo_, txtCuenta_}) filtro_->resaltarAlEntrar(t);
  filtro_->codigo(txtCodigo_, Config::kLongitudCodigoBanco);
  // Leaving the name trims it and puts it in capitals: " banco uno " becomes "BANCO UNO". Writing
  // it back fires textChanged, so nombreCambiado derives the code again from the final name. A
  // name that is already clean is not touched, and a code typed by hand then survives this
  // validation.
  filtro_->alValidar(txtNombre_, [this](QWidget*, bool&) {
    const QString limpio = txtNombre_->text().trimmed().toUpper();
    if (limpio != txtNombre_->text()) txtNombre_->setText(limpio);
  });
  // Lets eventFilter see the combo's keys before the combo does.
  cmbBanco_->installEventFilter(this);

  auto* botones = new QHBoxLayout;
  botones->addWidget(bGuardar_);
  botones->addStretch(1);
  botones->addWidget(bCancelar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lPrimeraVez_);
  v->addWidget(explicacion);
  v->addWidget(grupoBanco);
  v->addWidget(grupoOpciones);
  v->addStretch(1);
  v->addLayout(botones);
  resize(540, sizeHint().height());
}

// Brings the bank list, the panel and the options to their starting state for the mode asked for.
// Call it before exec, since until then the combo is empty and no panel has been chosen.
void frmBancoCompania::Preparar(bool primeraVez) {
  lPrimeraVez_->setVisible(primeraVez);
  // The first run's set-up never blocks the program: it can be left for later.
  bCancelar_->setText(primeraVez ? QStringLiteral("Configurar &más tarde") : QStringLiteral("&Cancelar"));
  llenarBancos();
  // The list decides the mode: with one or more banks the combo is shown, and with a count of 0
  // the name and code boxes appear and bancoNuevo_ becomes true.
  MostrarPanelBanco(cmbBanco_->count() > 0);
  // The arrays are cleared along with the boxes, because Pedido reads the arrays; an option reset
  // only on screen would still be sent to the engine.
  for (int i = 0; i < Config::kOpciones; ++i) {
    seleccionado_[i] = false;
    comision_[i] = TasaImpuesto();
    chk_[i]->setChecked(false);
    lComision_[i]->clear();
  }
  // The note of the first run takes room only when it is shown.
  layout()->activate();
  resize(width(), sizeHint().height());
}

// Rebuilds the combo from the banks the engine reads now. With no name to select, the index is -1
// and nothing is chosen, so the user has to pick a bank. A name that is not in the list ends the
// same way, since findText returns -1. The match covers the whole text but ignores case.
void frmBancoCompania::llenarBancos(const QString& seleccionar) {
  cmbBanco_->clear();
  cmbBanco_->addItems(configuracion_.Bancos());
  cmbBanco_->setCurrentIndex(seleccionar.isEmpty() ? -1 : cmbBanco_->findText(seleccionar, Qt::MatchFixedString));
}

// Sets the flag and the visible panel together. Pedido relies on bancoNuevo_ to know which panel's
// boxes to read, so switch panels through here and not on paneles_ directly.
void frmBancoCompania::MostrarPanelBanco(bool hayBancos) {
  bancoNuevo_ = !hayBancos;
  paneles_->setCurrentWidget(hayBancos ? pExistente_ : pNuevo_);
}

// Runs on every change of the name, including changes made by setText. A code typed by hand
// therefore lasts only until the name changes again.
void frmBancoCompania::nombreCambiado(const QString& texto) {
  txtCodigo_->setText(Config::CodigoBancoDesdeNombre(texto));
}

// Records the choice for one option, after asking for its commission when it is being ticked. For
// example, ticking option 1 and accepting the prompt sets seleccionado_[1] to true, stores the
// converted rate in comision_[1] and shows it in lComision_[1]. Unticking stores a default rate,
// so the earlier commission is forgotten. An index outside 0 to kOpciones - 1 is ignored.
void frmBancoCompania::EstablecerOpcion(int indice, bool marcada) {
  if (indice < 0 || indice >= Config::kOpciones) return;
  TasaImpuesto comision;
  if (marcada) {
    // A cancelled prompt leaves the option ticked without commission.
    Monto porcentaje;
    // The function is tested first because calling an empty std::function throws.
    if (pedirComision_ && pedirComision_(TextoPromptComision(), porcentaje))
      comision = Config::ComisionDesdePorcentaje(porcentaje);
  }
  seleccionado_[indice] = marcada;
  comision_[indice] = comision;
  // After a click the box already agrees; this serves callers that set an option from code.
  // setChecked does not emit clicked, so the method is not entered again.
  if (chk_[indice]->isChecked() != marcada) chk_[indice]->setChecked(marcada);
  lComision_[indice]->setText(Config::TextoComision(comision));
}

// Takes a fresh copy of what is on screen and changes nothing. Nombre is filled only for a new
// bank; for an existing one the id alone identifies it.
ConfiguracionBancosCompania::Pedido frmBancoCompania::Pedido() const {
  Config::Pedido p;
  p.BancoNuevo = bancoNuevo_;
  if (bancoNuevo_) {
    p.idBanco = txtCodigo_->text();
    p.Nombre = txtNombre_->text();
  } else {
    // Index -1 means no bank is chosen and gives an empty id, which leaves the engine to judge the
    // missing bank.
    p.idBanco = cmbBanco_->currentIndex() >= 0 ? cmbBanco_->currentText() : QString();
  }
  p.DigitosCuenta = txtCuenta_->text();
  p.Seleccionado = seleccionado_;
  p.Comision = comision_;
  return p;
}

// Leads the user to the field the engine named. The name, code and account boxes get the focus and
// a balloon; the bank combo gets the focus and a message box; Ninguno has no field to point at, so
// only the message appears.
void frmBancoCompania::senalar(Config::Campo campo, const QString& texto) {
  QWidget* caja = nullptr;
  switch (campo) {
    case Config::Campo::Banco:
      cmbBanco_->setFocus();
      ServicioMensajes::MsgBox(texto, vb::Exclamation, Seguridad::NombreProducto());
      return;
    case Config::Campo::Nombre: caja = txtNombre_; break;
    case Config::Campo::Codigo: caja = txtCodigo_; break;
    case Config::Campo::Cuenta: caja = txtCuenta_; break;
    case Config::Campo::Ninguno: break;
  }
  if (!caja) {
    ServicioMensajes::MsgBox(texto, vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  caja->setFocus();
  CamposFormulario::mostrarGlobo(caja, texto, tituloValidacion(), vb::Exclamation);
}

// Each step guards the next: the fields are validated first, which may still rewrite their text,
// and only then does Pedido read them. resultado_ keeps the engine's last answer for
// UltimoResultado.
void frmBancoCompania::bGuardar_Click() {
  if (!filtro_->validarTodo(this)) return;
  // What is missing is pointed at before the question.
  const Config::Resultado previo = configuracion_.Verificar(Pedido());
  // Here Guardado means that the check found nothing wrong; the write itself happens in Guardar
  // below.
  if (previo.estado != Config::Estado::Guardado) {
    resultado_ = previo;
    senalar(previo.campo, previo.Mensaje);
    return;
  }
  // The second button, No, is the default, so pressing Enter on the question does not save.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea continuar con esta información?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, Seguridad::NombreProducto()) != vb::Yes)
    return;
  // The engine's answer is examined in full again, because the banks in the database may have
  // changed while the question was open.
  resultado_ = configuracion_.Guardar(Pedido());
  switch (resultado_.estado) {
    case Config::Estado::Guardado:
      seGuardo_ = true;
      ServicioMensajes::MsgBox(QStringLiteral("Datos Guardados con éxito"), vb::Information,
                               Seguridad::NombreProducto());
      // A successful save is the only outcome that closes the window. The others leave it open
      // with the entries in place, so the user can correct them and try again.
      accept();
      return;
    case Config::Estado::Incompleto:
      // A bank that went meanwhile leaves the list as it is now.
      if (resultado_.campo == Config::Campo::Banco && !bancoNuevo_) llenarBancos();
      senalar(resultado_.campo, resultado_.Mensaje);
      return;
    case Config::Estado::SinCodigo:
      ServicioMensajes::MsgBox(resultado_.Mensaje + QStringLiteral("\n\nNo se guardó ningún dato."), vb::Exclamation,
                               Seguridad::NombreProducto());
      return;
    case Config::Estado::Fallido:
      ServicioMensajes::MsgBox(resultado_.Mensaje + QStringLiteral("\n\nNo se guardó ningún dato."), vb::Critical,
                               Seguridad::NombreProducto());
      return;
  }
}

void frmBancoCompania::bCancelar_Click() { reject(); }

// Opens the bank card for the combo's bank and passes along the query and key column for refilling
// the list, which leaves out the 'DEF' row.
void frmBancoCompania::bAbrirBanco_Click() {
  ServiciosBusquedaFichas::PeticionFichaCombo p;
  p.formulario = this;
  p.combo = cmbBanco_;
  p.ficha = kFichaBancos;
  p.sqlLlenar = consultaBancos();
  p.claveLlenar = QStringLiteral("idBanco");
  Servicio<ServiciosBusquedaFichas>()->AbrirFichaCombo(p);
}

// Space on the bank combo opens the bank card, as the button beside it does. Returning true keeps
// the key from the combo, which would otherwise act on it as well.
bool frmBancoCompania::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cmbBanco_ && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
    bAbrirBanco_Click();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmBancoCompania::keyPressEvent(QKeyEvent* e) {
  // Enter moves on to the next field; on a button it presses it.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // The cast gives null for any other widget and also when nothing has the focus. The button
    // beside the combo is a QToolButton, so Enter there moves on instead of pressing it.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
      b->click();
    else
      focusNextChild();
    // Accepted and returned here so that QDialog does not handle Enter as well; other keys, Esc
    // among them, keep the dialog's usual behaviour.
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
