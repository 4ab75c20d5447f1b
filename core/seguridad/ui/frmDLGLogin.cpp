#include "seguridad/ui/frmDLGLogin.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>

#include "CadenasDBCnxManager.h"
#include "archivos/FileTool.h"
#include "cambios/UsuarioActual.h"
#include "clsZelDBCnxManager.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/Seguridad.h"
#include "seguridad/ui/frmPinAcceso.h"
#include "texto/TablaCadenas.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"
#include "LectoresIdentificacion.h"
#include "ServiciosIdentificacion.h"

namespace {
constexpr int kCadenaUsuario = 35003;
constexpr int kCadenaContrasena = 35004;
constexpr int kCadenaIncorrectos = 35005;
constexpr int kCadenaAceptar = 101;
constexpr int kCadenaCancelar = 102;
constexpr int kLadoImagen = 48;
constexpr int kIntervaloEsperaMs = 250;

QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }

QLabel* imagen(QWidget* padre, const char* nombre, const QString& icono, QStyle::StandardPixmap alternativa) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  QIcon i = QIcon::fromTheme(icono);
  if (i.isNull()) i = padre->style()->standardIcon(alternativa);
  l->setPixmap(i.pixmap(kLadoImagen, kLadoImagen));
  l->setFixedSize(kLadoImagen, kLadoImagen);
  return l;
}

QString pedirPinConTeclado(QWidget* propietario) {
  frmPinAcceso pad(propietario);
  pad.exec();
  return pad.Numero();
}
}  // namespace

frmDLGLogin::frmDLGLogin(Seguridad& seguridad, QWidget* parent)
    : QDialog(parent), login_(seguridad, false), entradaPin_(pedirPinConTeclado) {
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(QStringLiteral("Bienvenido a ") + Seguridad::NombreProducto());

  Label1_ = new QLabel(cadena(kCadenaUsuario), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  txtUserName_ = new QLineEdit(this);
  txtUserName_->setObjectName(QStringLiteral("txtUserName"));
  Label1_->setBuddy(txtUserName_);
  Label2_ = new QLabel(cadena(kCadenaContrasena), this);
  Label2_->setObjectName(QStringLiteral("Label2"));
  txtPassword_ = new QLineEdit(this);
  txtPassword_->setObjectName(QStringLiteral("txtPassword"));
  txtPassword_->setEchoMode(QLineEdit::Password);
  // The same longest password every window that sets one allows.
  txtPassword_->setMaxLength(CredencialesUsuario::kLongitudMaximaClave);
  Label2_->setBuddy(txtPassword_);

  bAceptar_ = new QPushButton(cadena(kCadenaAceptar), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(cadena(kCadenaCancelar), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bPin_ = new QPushButton(QStringLiteral("&PIN"), this);
  bPin_->setObjectName(QStringLiteral("bPin"));
  bConexion_ = new QPushButton(CadenasDBCnxManager::TextoRecurso(63717), this);
  bConexion_->setObjectName(QStringLiteral("bConexion"));
  // Enter presses Accept only as the password box allows (see eventFilter).
  for (QPushButton* b : {bAceptar_, bCancelar_, bPin_, bConexion_}) b->setAutoDefault(false);

  pLlave_ = imagen(this, "pLlave", QStringLiteral("dialog-password"), QStyle::SP_DialogApplyButton);
  pbCard_ = imagen(this, "pbCard", QStringLiteral("auth-smartcard"), QStyle::SP_DriveFDIcon);
  pbHuella_ = imagen(this, "pbHuella", QStringLiteral("auth-fingerprint"), QStyle::SP_ComputerIcon);

  // The three pictures share one spot; at most one is visible.
  auto* imagenes = new QGridLayout;
  imagenes->addWidget(pLlave_, 0, 0);
  imagenes->addWidget(pbCard_, 0, 0);
  imagenes->addWidget(pbHuella_, 0, 0);
  auto* g = new QGridLayout(this);
  g->addLayout(imagenes, 0, 0, 2, 1, Qt::AlignTop);
  g->addWidget(Label1_, 0, 1);
  g->addWidget(txtUserName_, 0, 2);
  g->addWidget(Label2_, 1, 1);
  g->addWidget(txtPassword_, 1, 2);
  auto* botones = new QHBoxLayout;
  botones->addWidget(bConexion_);
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  botones->addWidget(bPin_);
  lblEspera_ = new QLabel(this);
  lblEspera_->setObjectName(QStringLiteral("lblEspera"));
  lblEspera_->setWordWrap(true);
  lblEspera_->hide();
  g->addWidget(lblEspera_, 2, 1, 1, 2);
  g->addLayout(botones, 3, 0, 1, 3);
  setMinimumWidth(360);
  reloj_ = new QTimer(this);
  reloj_->setInterval(kIntervaloEsperaMs);
  connect(reloj_, &QTimer::timeout, this, &frmDLGLogin::ActualizarEspera);

  filtro_ = new FiltroCampos(this);
  filtro_->resaltarAlEntrar(txtUserName_);
  filtro_->resaltarAlEntrar(txtPassword_);
  txtUserName_->installEventFilter(this);
  txtPassword_->installEventFilter(this);

  connect(bAceptar_, &QPushButton::clicked, this, &frmDLGLogin::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmDLGLogin::reject);
  connect(bPin_, &QPushButton::clicked, this, &frmDLGLogin::bPin_Click);
  connect(bConexion_, &QPushButton::clicked, this, &frmDLGLogin::bConexion_Click);

  txtUserName_->setText(login_.UltimoUsuario());
  connect(txtUserName_, &QLineEdit::textChanged, this, [this] { ActualizarEspera(); });
  bPin_->setVisible(login_.HayUsuariosConPin());

  lectores_ = Servicio<ServiciosIdentificacion>()->CrearLectores();
  if (lectores_) {
    connect(lectores_.get(), &LectoresIdentificacion::TarjetaLeida, this, &frmDLGLogin::tarjetaLeida);
    connect(lectores_.get(), &LectoresIdentificacion::HuellaIdentificada, this, &frmDLGLogin::huellaIdentificada);
    connect(lectores_.get(), &LectoresIdentificacion::ConexionLector, this,
            [this](bool conectado) { MostrarLectorHuella(conectado ? 1 : 0); });
    lectorTarjetaListo_ = lectores_->HabilitarLectura();
  }
  MostrarLectorHuella(0);
  ActualizarEspera();
  // The user box first, the last user in it selected: typing a name
  // replaces him, and Tab or Enter keeps him and goes to the password, so
  // "user, Tab, password" works whoever sat here before.
  txtUserName_->setFocus();
  txtUserName_->selectAll();
}

void frmDLGLogin::ActualizarEspera() {
  // The wait runs on the event loop: the dialog keeps painting and Cancel
  // keeps working while the try is held.
  const qint64 usuario = LoginUsuario::EsperaRestante(txtUserName_->text().trimmed(), false);
  const qint64 pin = LoginUsuario::EsperaRestante(QString(), true);
  bAceptar_->setEnabled(usuario <= 0);
  bPin_->setEnabled(pin <= 0);
  const qint64 falta = std::max(usuario, pin);
  if (falta <= 0) {
    if (lblEspera_->isVisibleTo(this)) {
      lblEspera_->hide();
      lblEspera_->clear();
      adjustSize();
    }
    reloj_->stop();
    return;
  }
  const qint64 segundos = (falta + 999) / 1000;
  lblEspera_->setText(QStringLiteral("Demasiados intentos fallidos seguidos. Espere ") +
                      (segundos == 1 ? QStringLiteral("1 segundo") : QString::number(segundos) + QStringLiteral(" segundos")) +
                      QStringLiteral(" antes de intentar de nuevo."));
  if (!lblEspera_->isVisibleTo(this)) {
    lblEspera_->show();
    // The dialog grows to show the whole notice.
    adjustSize();
  }
  if (!reloj_->isActive()) reloj_->start();
}

void frmDLGLogin::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;
  // The dialog comes up before any other window of the program, or over one
  // that keeps the keyboard: it asks for the keyboard itself, so that the
  // user types at once, in the box the constructor chose.
  activateWindow();
  raise();
  if (QWidget* caja = focusWidget()) caja->setFocus(Qt::ActiveWindowFocusReason);
  // A window manager may hand the keyboard back to the window that just
  // closed (a waiter's account going away as the login returns): asked
  // again once the dialog is mapped, the keyboard is the dialog's.
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() || isActiveWindow()) return;
    activateWindow();
    raise();
  });
}

frmDLGLogin::~frmDLGLogin() {
  LimpiarAutenticacionBIO();
  txtPassword_->clear();
}

void frmDLGLogin::SoloAutenticar(bool v) {
  login_.SoloAutenticar(v);
  // A supervisor's authorisation is no place to change the database.
  bConexion_->setVisible(!v);
  setWindowTitle(v ? QStringLiteral("Se necesita autorización")
                   : QStringLiteral("Bienvenido a ") + Seguridad::NombreProducto());
}

void frmDLGLogin::PintarLlave(bool Valor) {
  if (lectorTarjetaListo_) {
    pLlave_->hide();
    pbCard_->setVisible(Valor);
  } else {
    pbCard_->hide();
    pLlave_->setVisible(Valor);
  }
}

void frmDLGLogin::MostrarLectorHuella(int Estado) {
  if (Estado == 0) {
    PintarLlave(true);
    pbHuella_->hide();
  } else if (Estado == 1) {
    PintarLlave(false);
    pbHuella_->show();
  }
}

void frmDLGLogin::LimpiarAutenticacionBIO() {
  if (!lectores_) return;
  lectores_->disconnect(this);
  lectores_->DeshabilitarLectura();
  lectores_.reset();
}

bool frmDLGLogin::ValidarUsuario(const QString& Usuario, const QString& Clave) {
  return login_.ValidarUsuario(Usuario, Clave);
}

void frmDLGLogin::reject() {
  cancelar_ = true;
  QDialog::reject();
}

void frmDLGLogin::identificado() {
  txtUserName_->setText(login_.UsuarioIdentificado());
  cancelar_ = false;
  accept();
}

void frmDLGLogin::bAceptar_Click() {
  txtUserName_->setText(txtUserName_->text().trimmed());
  txtPassword_->setText(txtPassword_->text().trimmed());
  if (login_.ValidarUsuario(txtUserName_->text(), txtPassword_->text())) {
    if (!login_.SoloAutenticar()) login_.RecordarUltimoUsuario(UsuarioActual::nombre());
    txtPassword_->clear();
    cancelar_ = false;
    accept();
    return;
  }
  ServicioMensajes::MsgBox(cadena(kCadenaIncorrectos), vb::Exclamation, Seguridad::NombreProducto());
  txtPassword_->clear();
  txtUserName_->setFocus();
  ActualizarEspera();
}

void frmDLGLogin::bPin_Click() {
  const QString pin = entradaPin_ ? entradaPin_(this) : QString();
  repaint();
  // The pad's empty answer and 00000 both mean that no PIN was given.
  if (pin.isEmpty() || pin == QStringLiteral("00000")) return;
  switch (login_.BuscarUsuarioPorPin(pin)) {
    case LoginUsuario::Resultado::Identificado:
      txtUserName_->setReadOnly(true);
      identificado();
      return;
    case LoginUsuario::Resultado::NoEncontrado:
      bPin_->setFocus();
      ServicioMensajes::MsgBox(QStringLiteral("PIN incorrecto"), vb::Exclamation, Seguridad::NombreProducto());
      ActualizarEspera();
      return;
    case LoginUsuario::Resultado::ErrorConexion:
    case LoginUsuario::Resultado::VendedorInactivo:
      bPin_->setFocus();
      return;
  }
}

void frmDLGLogin::tarjetaLeida(const QString& identificador) {
  if (!isVisible() || result() == QDialog::Accepted) return;
  switch (login_.IngresarConTarjeta(identificador)) {
    case LoginUsuario::Resultado::Identificado:
      break;
    case LoginUsuario::Resultado::NoEncontrado:
      // An unknown card and the card of a user without access alike; the
      // readers go on waiting for the next swipe.
      ServicioMensajes::MsgBox(QStringLiteral("Esta tarjeta no está asociada a ningún usuario"), vb::Exclamation,
                               QStringLiteral("Error de validación"));
      return;
    case LoginUsuario::Resultado::ErrorConexion:
    case LoginUsuario::Resultado::VendedorInactivo:
      return;
  }
  txtUserName_->setReadOnly(true);
  identificado();
}

void frmDLGLogin::huellaIdentificada(const QString& idUsuario) {
  if (!isVisible() || result() == QDialog::Accepted) return;
  if (login_.IngresarConHuella(idUsuario) != LoginUsuario::Resultado::Identificado) return;
  identificado();
}

bool frmDLGLogin::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtUserName_ && evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  } else if (objeto == txtPassword_) {
    // Accept is the default button only while the password box has the
    // focus and a user was typed.
    if (evento->type() == QEvent::FocusIn) {
      bAceptar_->setDefault(!txtUserName_->text().isEmpty());
    } else if (evento->type() == QEvent::FocusOut) {
      bAceptar_->setDefault(false);
    } else if (evento->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(evento)->key();
      if ((k == Qt::Key_Return || k == Qt::Key_Enter) && bAceptar_->isDefault()) {
        bAceptar_->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmDLGLogin::bConexion_Click() {
  // The connection this program opened stays until it ends; the wizard's
  // connection is the one of the next start.
  clsZelDBCnxManager manejador;
  manejador.DatosCompania(FileTool::kCompaniaPredeterminada, Seguridad::NombreProducto());
  if (manejador.FormMostrarAsistente())
    ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(63715), vb::Information, Seguridad::NombreProducto());
}
