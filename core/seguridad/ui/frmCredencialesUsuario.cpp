/*
 * Builds the credentials dialog and links its buttons to EdicionCredenciales, which holds the
 * user, the permitted frames and the card state and decides each action. The old password box is
 * read at the moment of each action and passed along, so one typed value serves every button.
 * Results come back as codes that are turned into balloons, notices or a refreshed card display.
 * The opener sets the user and the permissions first and then calls RepintarCuadros, as changing a
 * permission does not by itself alter what is visible.
 */
#include "seguridad/ui/frmCredencialesUsuario.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/ControlesOpciones.h"
#include "seguridad/CredencialesUsuario.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"
#include "texto/TablaCadenas.h"

namespace {
// Keys of texts in TablaCadenas, read through cadena().
constexpr int kCadenaFaltaValor = 10007;
constexpr int kCadenaNoCoinciden = 37087;
constexpr int kCadenaClaveIncorrecta = 37090;
constexpr int kLadoImagen = 32;

QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }

// Takes the icon from the desktop theme and falls back to a standard one of the widget style,
// since a theme need not have the name asked for.
QLabel* imagen(QWidget* padre, const QString& nombre, const QString& icono, QStyle::StandardPixmap alternativa,
               int lado = kLadoImagen) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  QIcon i = QIcon::fromTheme(icono);
  if (i.isNull()) i = padre->style()->standardIcon(alternativa);
  l->setPixmap(i.pixmap(lado, lado));
  l->setFixedSize(lado, lado);
  return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // Enter in the password boxes moves on; it never presses a button.
  b->setAutoDefault(false);
  return b;
}
}  // namespace

frmCredencialesUsuario::frmCredencialesUsuario(Seguridad& seguridad, QWidget* parent)
    : QDialog(parent), edicion_(seguridad) {
  setObjectName(QStringLiteral("frmCredencialesUsuario"));
  setWindowTitle(EdicionCredenciales::kTituloDiseno);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);

  // The three arrays run in parallel, and their positions are the frame numbers given to
  // EdicionCredenciales::Permitido: 0 password, 1 PIN, 2 fingerprints, 3 cards. Reordering one
  // alone would put a title or an icon on the wrong frame.
  const QString titulos[EdicionCredenciales::kCuadros] = {
      QStringLiteral("Contraseña simple"), QStringLiteral("PIN"), QStringLiteral("Huellas Dactilares"),
      QStringLiteral("Tarjetas magnéticas")};
  const QString iconos[EdicionCredenciales::kCuadros] = {
      QStringLiteral("dialog-password"), QStringLiteral("input-dialpad"), QStringLiteral("auth-fingerprint"),
      QStringLiteral("auth-smartcard")};
  const QStyle::StandardPixmap alternativas[EdicionCredenciales::kCuadros] = {
      QStyle::SP_DialogApplyButton, QStyle::SP_FileDialogDetailedView, QStyle::SP_ComputerIcon,
      QStyle::SP_DriveFDIcon};
  for (int i = 0; i < EdicionCredenciales::kCuadros; ++i) {
    const auto k = static_cast<std::size_t>(i);
    frC_[k] = new QGroupBox(titulos[i], this);
    frC_[k]->setObjectName(QStringLiteral("frC%1").arg(i));
    pb_[k] = imagen(frC_[k], QStringLiteral("pb%1").arg(i), iconos[i], alternativas[i]);
  }

  // Password.
  auto* g0 = new QGridLayout(frC_[0]);
  g0->addWidget(pb_[0], 0, 0, 3, 1, Qt::AlignTop);
  const QString etiquetas[3] = {QStringLiteral("Anterior:"), QStringLiteral("Nueva:"), QStringLiteral("Confirmar:")};
  filtro_ = new FiltroCampos(this);
  // Box 0 is the old password, 1 the new one and 2 its confirmation; the handlers below use these
  // positions.
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    lC_[k] = new QLabel(etiquetas[i], frC_[0]);
    lC_[k]->setObjectName(QStringLiteral("lC%1").arg(i));
    tC_[k] = new QLineEdit(frC_[0]);
    tC_[k]->setObjectName(QStringLiteral("tC%1").arg(i));
    tC_[k]->setEchoMode(QLineEdit::Password);
    // The old password box gets no such limit, so an existing password longer than the present
    // maximum can still be typed in full.
    if (i > 0) {
      tC_[k]->setMaxLength(CredencialesUsuario::kLongitudMaximaClave);
      tC_[k]->setPlaceholderText(CredencialesUsuario::TextoLongitudMaximaClave());
    }
    lC_[k]->setBuddy(tC_[k]);
    filtro_->resaltarAlEntrar(tC_[k]);
    ControlesOpciones::EnterComoTab(tC_[k]);
    g0->addWidget(lC_[k], i, 1);
    g0->addWidget(tC_[k], i, 2);
  }
  pLlave_ = imagen(frC_[0], QStringLiteral("pLlave"), QStringLiteral("dialog-password"), QStyle::SP_DialogApplyButton,
                   48);
  g0->addWidget(pLlave_, 0, 3, 3, 1, Qt::AlignCenter);

  // PIN.
  bGenerarPIN_ = boton(frC_[1], "bGenerarPIN", QStringLiteral("Generar nuevo PIN"));
  bEliminarPin_ = boton(frC_[1], "bEliminarPin", QStringLiteral("Eliminar PIN"));
  lbPinAsignado_ = new QLabel(frC_[1]);
  lbPinAsignado_->setObjectName(QStringLiteral("lbPinAsignado"));
  auto* g1 = new QGridLayout(frC_[1]);
  g1->addWidget(pb_[1], 0, 0, 2, 1, Qt::AlignTop);
  g1->addWidget(bGenerarPIN_, 0, 1);
  g1->addWidget(bEliminarPin_, 0, 2);
  g1->addWidget(lbPinAsignado_, 1, 1, 1, 2);

  // Fingerprints.
  bHuellas_ = boton(frC_[2], "bHuellas", QStringLiteral("Registrar Huellas Dactilares del Usuario"));
  auto* g2 = new QGridLayout(frC_[2]);
  g2->addWidget(pb_[2], 0, 0, Qt::AlignTop);
  g2->addWidget(bHuellas_, 0, 1);

  // Magnetic cards. The check box only shows the state.
  chkTarjetaAsignada_ = new QCheckBox(QStringLiteral("Tarjeta Magnética Asignada"), frC_[3]);
  chkTarjetaAsignada_->setObjectName(QStringLiteral("chkTarjetaAsignada"));
  chkTarjetaAsignada_->setFocusPolicy(Qt::NoFocus);
  // Its caption is set by MostrarEstadoTarjeta, as it depends on whether a card is assigned.
  bAsignarTarjeta_ = boton(frC_[3], "bAsignarTarjeta", QString());
  bQuitarTarjeta_ = boton(frC_[3], "bQuitarTarjeta", QStringLiteral("Quitar"));
  pbTarjetaM_ = imagen(frC_[3], QStringLiteral("pbTarjetaM"), QStringLiteral("auth-smartcard"), QStyle::SP_DriveFDIcon);
  pbTarjetaAsignada_ = imagen(frC_[3], QStringLiteral("pbTarjetaAsignada"), QStringLiteral("emblem-ok"),
                              QStyle::SP_DialogApplyButton);
  auto* g3 = new QGridLayout(frC_[3]);
  g3->addWidget(pb_[3], 0, 0, 2, 1, Qt::AlignTop);
  g3->addWidget(chkTarjetaAsignada_, 0, 1, 1, 2);
  g3->addWidget(bAsignarTarjeta_, 1, 1);
  g3->addWidget(bQuitarTarjeta_, 1, 2);
  g3->addWidget(pbTarjetaM_, 0, 3);
  g3->addWidget(pbTarjetaAsignada_, 1, 3);

  bGuardar_ = boton(this, "bGuardar", QStringLiteral("&Guardar Cambios"));
  bCancelar_ = boton(this, "bCancelar", QStringLiteral("&Cancelar"));
  // Leaving a box for Cancel validates nothing.
  bCancelar_->setProperty("CausesValidation", false);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bGuardar_);
  botones->addWidget(bCancelar_);

  auto* v = new QVBoxLayout(this);
  // The window takes the size its layout asks for and cannot be resized by hand, so it shrinks
  // when frames are hidden.
  v->setSizeConstraint(QLayout::SetFixedSize);
  for (QGroupBox* f : frC_) v->addWidget(f);
  v->addLayout(botones);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(kIntervaloAvisoMs);
  connect(Timer1_, &QTimer::timeout, this, &frmCredencialesUsuario::Timer1_Tick);

  connect(bGenerarPIN_, &QPushButton::clicked, this, &frmCredencialesUsuario::bGenerarPIN_Click);
  connect(bEliminarPin_, &QPushButton::clicked, this, &frmCredencialesUsuario::bEliminarPin_Click);
  connect(bHuellas_, &QPushButton::clicked, this, &frmCredencialesUsuario::bHuellas_Click);
  connect(bAsignarTarjeta_, &QPushButton::clicked, this, &frmCredencialesUsuario::bAsignarTarjeta_Click);
  connect(bQuitarTarjeta_, &QPushButton::clicked, this, &frmCredencialesUsuario::bQuitarTarjeta_Click);
  // A click on the check box changes nothing: it goes back to the state.
  connect(chkTarjetaAsignada_, &QCheckBox::clicked, this, &frmCredencialesUsuario::MostrarEstadoTarjeta);
  connect(bGuardar_, &QPushButton::clicked, this, &frmCredencialesUsuario::bGuardar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmCredencialesUsuario::reject);

  // These calls use the labels, boxes and buttons, so they come after all of them exist.
  MostrarAvisoPin(0);
  MostrarEstadoTarjeta();
  RequiereAnterior(false);
  Timer1_->start();
}

// The child widgets are still alive here, as QWidget's destructor deletes them later; that is why
// the boxes can still be emptied.
frmCredencialesUsuario::~frmCredencialesUsuario() {
  Timer1_->stop();
  limpiarClaves();
}

// The caption and the card state depend on the user, so both are refreshed after the new code is
// in place.
void frmCredencialesUsuario::EstablecerUsuario(QString& usuario) {
  edicion_.EstablecerUsuario(usuario);
  setWindowTitle(edicion_.Titulo());
  MostrarEstadoTarjeta();
}

void frmCredencialesUsuario::EstablecerPermitir(qint32 indice, bool permitir) {
  edicion_.EstablecerPermitir(indice, permitir);
}

// Keeps the rule and the display in step: the old password box can be typed in only when it is
// required.
void frmCredencialesUsuario::RequiereAnterior(bool v) {
  edicion_.RequiereAnterior(v);
  lC_[0]->setEnabled(v);
  tC_[0]->setEnabled(v);
}

// A hidden frame takes no room in the layout, so the remaining ones close up.
void frmCredencialesUsuario::RepintarCuadros() {
  for (int i = 0; i < EdicionCredenciales::kCuadros; ++i)
    frC_[static_cast<std::size_t>(i)]->setVisible(edicion_.Permitido(i));
  adjustSize();
}

void frmCredencialesUsuario::MostrarAvisoPin(int numero) {
  if (numero == -1) {
    lbPinAsignado_->setText(QStringLiteral("PIN quitado con éxito."));
  } else if (numero == 0) {
    lbPinAsignado_->clear();
  } else {
    // The PIN arrives as a number and has lost its leading zeros; padding to five digits restores
    // them: 417 is shown as 00417.
    lbPinAsignado_->setText(QStringLiteral("Memorice el nuevo PIN: ") +
                            QString::number(numero).rightJustified(5, QLatin1Char('0')).right(5));
    CamposFormulario::pitar();
    // Starting a timer that is already running restarts its interval, so a second PIN drawn soon
    // after the first gets its full time on screen.
    Timer1_->start();
  }
}

void frmCredencialesUsuario::Timer1_Tick() {
  // The timer repeats by default; stopping it makes each start good for one tick.
  Timer1_->stop();
  MostrarAvisoPin(0);
}

// Sets the check box, the button caption and the mark from the edit state. It is also the slot for
// clicks on the check box, where it undoes the user's toggle; setting the state from code does not
// emit clicked, so it does not call itself.
void frmCredencialesUsuario::MostrarEstadoTarjeta() {
  CamposFormulario::Set_CheckBox(chkTarjetaAsignada_, edicion_.TieneTarjeta());
  bAsignarTarjeta_->setText(edicion_.TieneTarjeta() ? QStringLiteral("Cam&biar") : QStringLiteral("Asig&nar"));
  pbTarjetaAsignada_->setVisible(edicion_.TieneTarjeta());
}

void frmCredencialesUsuario::avisar(QLineEdit* caja, const QString& texto) {
  caja->setFocus();
  BalonesEdicion::XP_MessageBoxBalon(caja, texto, windowTitle(), vb::Exclamation);
}

void frmCredencialesUsuario::avisarAnterior() {
  // An empty box gets the missing-value text followed by the field name, "Anterior:" without its
  // colon; a filled one is told that the password is wrong.
  avisar(tC_[0], tC_[0]->text().isEmpty() ? cadena(kCadenaFaltaValor) + lC_[0]->text().chopped(1)
                                          : cadena(kCadenaClaveIncorrecta));
}

// A balloon is shown only for a wrong old password. Other results that are not Hecho just return
// false, and the caller skips its sign of success.
bool frmCredencialesUsuario::tratar(EdicionCredenciales::Resultado r) {
  if (r == EdicionCredenciales::Resultado::AnteriorIncorrecta) avisarAnterior();
  return r == EdicionCredenciales::Resultado::Hecho;
}

void frmCredencialesUsuario::bGenerarPIN_Click() {
  QString pin;
  // The notice takes a number, so the drawn text is converted here and padded again by
  // MostrarAvisoPin.
  if (tratar(edicion_.GenerarPin(tC_[0]->text(), pin))) MostrarAvisoPin(pin.toInt());
}

void frmCredencialesUsuario::bEliminarPin_Click() {
  if (tratar(edicion_.EliminarPin(tC_[0]->text()))) MostrarAvisoPin(-1);
}

void frmCredencialesUsuario::bAsignarTarjeta_Click() {
  if (tratar(edicion_.LeerTarjeta(tC_[0]->text(), this))) CamposFormulario::pitar();
  // Refreshed whatever the outcome, so the frame shows the state that edicion_ really holds.
  MostrarEstadoTarjeta();
}

void frmCredencialesUsuario::bQuitarTarjeta_Click() {
  // The result is not needed: a refusal has had its balloon, and the refresh shows whether the
  // card is gone.
  tratar(edicion_.QuitarTarjeta(tC_[0]->text()));
  MostrarEstadoTarjeta();
}

void frmCredencialesUsuario::bHuellas_Click() { tratar(edicion_.RegistrarHuellas(tC_[0]->text())); }

void frmCredencialesUsuario::bGuardar_Click() {
  // Without the password frame there is nothing to save, as the other frames act as soon as their
  // buttons are pressed.
  if (!edicion_.Permitido(EdicionCredenciales::kContrasena)) {
    accept();
    return;
  }
  // Both refusals return with the window open and the typed passwords still in place, so the user
  // can correct them. Aceptada does not imply a change: CambioClaveSolicitado decides whether
  // anything is saved.
  switch (edicion_.ValidarCambios(tC_[0]->text(), tC_[1]->text(), tC_[2]->text())) {
    case EdicionCredenciales::Validacion::NoCoinciden:
      avisar(tC_[1], cadena(kCadenaNoCoinciden));
      return;
    case EdicionCredenciales::Validacion::AnteriorIncorrecta:
      avisarAnterior();
      return;
    case EdicionCredenciales::Validacion::Aceptada:
      break;
  }
  // A failed save has been told and still closes the window.
  if (edicion_.CambioClaveSolicitado()) edicion_.GuardarContrasena(tC_[1]->text());
  // Has to come after the save, which reads the new password from its box.
  limpiarClaves();
  accept();
}

// Cancel, Esc and closing the window all end here, so the boxes are emptied on each of these ways
// out.
void frmCredencialesUsuario::reject() {
  limpiarClaves();
  QDialog::reject();
}

// The dialog object outlives its closing until the opener releases it; emptying the boxes keeps
// the passwords from staying in them meanwhile.
void frmCredencialesUsuario::limpiarClaves() {
  for (QLineEdit* t : tC_) t->clear();
}
