/*
 * Builds a dialog of three stacked views (settings, compose, sending) and drives one message
 * through them. The settings boxes are the working copy of the SMTP account: CargarConfiguracion
 * fills them from the database, and both saving and PrepararObjetoEnvio read them back through the
 * Campo getters. Callers run PrepararFormDestinatarioOK first, add paragraphs, attachments and
 * subject, then show the window; PrepararConfiguracionOK is the entry for settings alone. A send
 * checks the recipients, reloads the account, stores the address and only then hands the message
 * to clsEnvioEmail. Window events still run during the send, so closing is refused while the
 * sending view is current.
 */
#include "frmEnvioEmail.h"

#include "basEnviarEmail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "enlinea/CuentaCorreo.h"
#include "enlinea/DestinatarioCorreo.h"
#include "enlinea/PlataformaCorreo.h"
#include "ServiciosSeguridad.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsEnvioEmail.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"

namespace {

// Positions in txtsmtp and lblsmtp, and in the two arrays that build them. construirConfiguracion
// appends the boxes in this order, so a change here must be made there as well.
enum Caja : int { kServidor = 0, kUsuario = 1, kClave = 2, kPuerto = 3, kDireccion = 4 };

QString producto() { return QCoreApplication::applicationName(); }

// Word wrap keeps long explanations from forcing the window wider.
QLabel* etiqueta(const QString& texto, QWidget* dueno) {
  auto* l = new QLabel(texto, dueno);
  l->setWordWrap(true);
  return l;
}

}  // namespace

// The database is held by reference, so it must outlive the window.
frmEnvioEmail::frmEnvioEmail(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setWindowTitle(QStringLiteral("Envío de Email"));
  construir();
}

// Defined here because the header only forward-declares clsEnvioEmail, and destroying the
// unique_ptr needs the complete type.
frmEnvioEmail::~frmEnvioEmail() = default;

// The views are added in the order of the Vista enum, since MostrarVista passes those values
// straight to the stack as indexes. All three must exist before AplicarPlataforma runs, because it
// touches the settings boxes and buttons.
void frmEnvioEmail::construir() {
  vistas_ = new QStackedWidget(this);
  vistas_->addWidget(construirConfiguracion());
  vistas_->addWidget(construirRedaccion());
  vistas_->addWidget(construirEnvio());
  auto* l = new QVBoxLayout(this);
  l->addWidget(vistas_);
  resize(560, 440);
  // The window starts on "(Seleccionar)", every setting hidden.
  AplicarPlataforma(0);
}

QWidget* frmEnvioEmail::construirConfiguracion() {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  auto* titulo = new QLabel(QStringLiteral("Configuración de envío de email"), w);
  QFont f = titulo->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.3);
  titulo->setFont(f);
  v->addWidget(titulo);
  v->addWidget(etiqueta(QStringLiteral("Favor introduzca los parámetros de la cuenta de correo electrónico que Velmora "
                                       "usará para enviar mensajes:"),
                        w));
  auto* g = new QGridLayout;
  cmbPlataformaEmail = new QComboBox(w);
  cmbPlataformaEmail->setObjectName(QStringLiteral("cmbPlataformaEmail"));
  // Filled before the signal is connected: the first item added to an empty combo box changes its
  // index, and the handler would then reach for boxes that are not built yet. Each item carries
  // its platform code as data, which the handler reads instead of the position.
  for (const PlataformaCorreo& p : PlataformaCorreo::Todas()) cmbPlataformaEmail->addItem(p.texto, p.codigo);
  g->addWidget(new QLabel(QStringLiteral("Plataforma:"), w), 0, 0);
  g->addWidget(cmbPlataformaEmail, 0, 1);
  connect(cmbPlataformaEmail, &QComboBox::currentIndexChanged, this, [this](int i) {
    // AplicarPlataforma moves the combo box itself; the flag stops that move from starting it
    // again. An index of -1 means no entry is selected.
    if (aplicandoPlataforma_ || i < 0) return;
    AplicarPlataforma(cmbPlataformaEmail->itemData(i).toInt());
  });
  // Only so that Enter moves on to the next field, as in the text boxes.
  cmbPlataformaEmail->installEventFilter(this);

  // Both arrays are indexed by Caja, the second giving the grid row: kDireccion is 4, so its label
  // is the fifth text and filas[4] puts it on row 1, right below the platform.
  const QString textos[] = {QStringLiteral("Servidor:"), QStringLiteral("Usuario:"), QStringLiteral("Contraseña:"),
                            QStringLiteral("Puerto:"), QStringLiteral("Dirección email:")};
  // On screen: address first, then server, port, user and password.
  const int filas[] = {2, 4, 5, 3, 1};
  for (int i = 0; i < 5; ++i) {
    auto* caja = new QLineEdit(w);
    caja->setObjectName(QStringLiteral("txtsmtp%1").arg(i));
    auto* lbl = new QLabel(textos[i], w);
    lbl->setBuddy(caja);
    txtsmtp.append(caja);
    lblsmtp.append(lbl);
    g->addWidget(lbl, filas[i], 0);
    g->addWidget(caja, filas[i], 1);
    caja->installEventFilter(this);
  }
  txtsmtp[kClave]->setEchoMode(QLineEdit::Password);
  // Nine digits at most, so the largest typed value, 999999999, still fits the qint32 that
  // CampoPuerto returns. An empty box is allowed here and caught by Verificar.
  txtsmtp[kPuerto]->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), txtsmtp[kPuerto]));
  // While the platform fixes the user, the user box mirrors the address. textChanged also fires
  // for changes made by code, so loading the account or tidying the address updates the user too.
  connect(txtsmtp[kDireccion], &QLineEdit::textChanged, this, [this](const QString& t) {
    if (usuarioFijo_) txtsmtp[kUsuario]->setText(t);
  });
  chkSSL = new QCheckBox(QStringLiteral("Requiere conexión segura SSL"), w);
  chkSSL->setObjectName(QStringLiteral("chkSSL"));
  g->addWidget(chkSSL, 6, 1);
  g->setColumnStretch(1, 1);
  v->addLayout(g);
  v->addStretch();

  auto* botones = new QHBoxLayout;
  bProbarEmail = new QPushButton(QStringLiteral("Realizar &Prueba"), w);
  bProbarEmail->setObjectName(QStringLiteral("bProbarEmail"));
  bGuardarParametros = new QPushButton(QStringLiteral("&Guardar parámetros y continuar"), w);
  bGuardarParametros->setObjectName(QStringLiteral("bGuardarParametros"));
  auto* bCerrar = new QPushButton(QStringLiteral("&Cerrar"), w);
  bCerrar->setObjectName(QStringLiteral("bCerrar"));
  bCerrar->setAutoDefault(false);
  botones->addWidget(bProbarEmail);
  botones->addStretch();
  botones->addWidget(bGuardarParametros);
  botones->addWidget(bCerrar);
  v->addLayout(botones);
  connect(bProbarEmail, &QPushButton::clicked, this, [this] { bProbarEmail_Click(); });
  connect(bGuardarParametros, &QPushButton::clicked, this, [this] { bGuardarParametros_Click(); });
  connect(bCerrar, &QPushButton::clicked, this, &QDialog::reject);
  // In a dialog, Enter presses an auto-default button. Here Enter must move between fields, so no
  // button of this view may take it, or leaving a box could save or send a test.
  for (QPushButton* b : {bProbarEmail, bGuardarParametros}) b->setAutoDefault(false);
  return w;
}

// Two recipient panels share one stack: panel 0 for a single address, panel 1 for the program's
// users plus typed addresses. The number kept in panel_ also picks the note box, so stack and
// txtNota must stay in the same order.
QWidget* frmEnvioEmail::construirRedaccion() {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->addWidget(new QLabel(QStringLiteral("Confirmar destinatario(s):"), w));
  panelesDestinatario_ = new QStackedWidget(w);

  // Panel 0: one address.
  auto* p0 = new QWidget(panelesDestinatario_);
  auto* v0 = new QVBoxLayout(p0);
  v0->setContentsMargins(0, 0, 0, 0);
  lblExplicacionDestinatario = etiqueta(QString(), p0);
  lblExplicacionDestinatario->setObjectName(QStringLiteral("lblExplicacionDestinatario"));
  v0->addWidget(lblExplicacionDestinatario);
  auto* h0 = new QHBoxLayout;
  auto* lblEmail = new QLabel(QStringLiteral("Dirección e-mail:"), p0);
  txtEmail = new QLineEdit(p0);
  txtEmail->setObjectName(QStringLiteral("txtEmail"));
  lblEmail->setBuddy(txtEmail);
  txtEmail->installEventFilter(this);
  h0->addWidget(lblEmail);
  h0->addWidget(txtEmail, 1);
  v0->addLayout(h0);

  // Panel 1: the program's users.
  auto* p1 = new QWidget(panelesDestinatario_);
  auto* v1 = new QVBoxLayout(p1);
  v1->setContentsMargins(0, 0, 0, 0);
  auto* h1 = new QHBoxLayout;
  const QString titulos[] = {QStringLiteral("Destinatarios Fijados en el Sistema:"),
                             QStringLiteral("Otros destinatarios:")};
  // List 0 holds the recipients fixed in the system and list 1 the others; LlenarListasUsuarios
  // and Destinatarios rely on these positions.
  for (int i = 0; i < 2; ++i) {
    auto* c = new QVBoxLayout;
    c->addWidget(new QLabel(titulos[i], p1));
    auto* lista = new QListWidget(p1);
    lista->setObjectName(QStringLiteral("lbUsuarioDest%1").arg(i));
    lbUsuarioDest.append(lista);
    c->addWidget(lista);
    h1->addLayout(c);
  }
  v1->addLayout(h1);
  // Anyone else, by address: a document goes to a customer or an
  // accountant who is no user of the program.
  auto* hOtras = new QHBoxLayout;
  auto* lblOtras = new QLabel(QStringLiteral("Otras direcciones e-mail:"), p1);
  txtOtrasDirecciones = new QLineEdit(p1);
  txtOtrasDirecciones->setObjectName(QStringLiteral("txtOtrasDirecciones"));
  txtOtrasDirecciones->setPlaceholderText(QStringLiteral("nombre@ejemplo.com; otro@ejemplo.com"));
  lblOtras->setBuddy(txtOtrasDirecciones);
  hOtras->addWidget(lblOtras);
  hOtras->addWidget(txtOtrasDirecciones, 1);
  v1->addLayout(hOtras);

  // Each panel gets its own note box, appended in panel order so that txtNota[panel_] is the
  // visible one. The cast holds because both panels were given a QVBoxLayout above.
  for (QWidget* p : {p0, p1}) {
    auto* nota = new QPlainTextEdit(p);
    nota->setObjectName(QStringLiteral("txtNota%1").arg(txtNota.size()));
    nota->installEventFilter(this);
    txtNota.append(nota);
    auto* lv = static_cast<QVBoxLayout*>(p->layout());
    lv->addWidget(new QLabel(QStringLiteral("Agregar una nota (Opcional):"), p));
    lv->addWidget(nota, 1);
  }
  panelesDestinatario_->addWidget(p0);
  panelesDestinatario_->addWidget(p1);
  v->addWidget(panelesDestinatario_, 1);

  auto* botones = new QHBoxLayout;
  Command2 = new QPushButton(QStringLiteral("Confi&gurar"), w);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* bCerrar = new QPushButton(QStringLiteral("&Cerrar"), w);
  bCerrar->setObjectName(QStringLiteral("bCerrar2"));
  bEnviarCorreo = new QPushButton(QStringLiteral("&Enviar correo"), w);
  bEnviarCorreo->setObjectName(QStringLiteral("bEnviarCorreo"));
  for (QPushButton* b : {Command2, bCerrar, bEnviarCorreo}) b->setAutoDefault(false);
  botones->addWidget(Command2);
  botones->addStretch();
  botones->addWidget(bCerrar);
  botones->addWidget(bEnviarCorreo);
  v->addLayout(botones);
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(bCerrar, &QPushButton::clicked, this, &QDialog::reject);
  connect(bEnviarCorreo, &QPushButton::clicked, this, [this] { bEnviarCorreo_Click(); });
  return w;
}

// Holds no buttons: it is shown while SendMessage runs, and the click handlers replace it or close
// the window when that call returns.
QWidget* frmEnvioEmail::construirEnvio() {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->addStretch();
  auto* l = new QLabel(QStringLiteral("Enviando correo, favor esperar..."), w);
  l->setAlignment(Qt::AlignCenter);
  v->addWidget(l);
  auto* barra = new QProgressBar(w);
  barra->setRange(0, 0);  // busy: the send gives no steps
  v->addWidget(barra);
  v->addStretch();
  return w;
}

// ------------------------------------------------------------------ settings

bool frmEnvioEmail::PrepararConfiguracionOK() {
  // The result is ignored on purpose of this entry: an incomplete account is just what the view is
  // there to complete.
  CargarConfiguracion();
  // From here on, saving accepts the dialog instead of moving on to the compose view.
  SoloParaConfigurar = true;
  MostrarVista(kVistaConfiguracion);
  return true;
}

// Lower-cases and trims a box in place, so " SMTP.Uno " becomes "smtp.uno". The text is set only
// when it differs, because setText moves the cursor and drops the undo history.
void frmEnvioEmail::ordenar(QLineEdit* caja) {
  const QString t = caja->text().toLower().trimmed();
  if (t != caja->text()) caja->setText(t);
}

// The getters for address, server, user and port tidy their box before reading it, so a read can
// change what is on screen. That is why they are not const.
QString frmEnvioEmail::CampoDireccionEmail() {
  ordenar(txtsmtp[kDireccion]);
  return txtsmtp[kDireccion]->text();
}
void frmEnvioEmail::CampoDireccionEmail(const QString& v) { txtsmtp[kDireccion]->setText(v); }
QString frmEnvioEmail::CampoServidor() {
  ordenar(txtsmtp[kServidor]);
  return txtsmtp[kServidor]->text();
}
void frmEnvioEmail::CampoServidor(const QString& v) { txtsmtp[kServidor]->setText(v); }
QString frmEnvioEmail::CampoUsuario() {
  ordenar(txtsmtp[kUsuario]);
  return txtsmtp[kUsuario]->text();
}
void frmEnvioEmail::CampoUsuario(const QString& v) { txtsmtp[kUsuario]->setText(v); }
// Returned exactly as typed: capitals and spaces are significant in a password, so ordenar is
// never applied to it.
QString frmEnvioEmail::CampoClave() const { return txtsmtp[kClave]->text(); }
void frmEnvioEmail::CampoClave(const QString& v) { txtsmtp[kClave]->setText(v); }
// Gives 0 for anything that is not a positive number, and Verificar takes 0 as "no port": "25"
// gives 25, while an empty box or "0" gives 0.
qint32 frmEnvioEmail::CampoPuerto() {
  ordenar(txtsmtp[kPuerto]);
  bool ok = false;
  const qint32 p = txtsmtp[kPuerto]->text().toInt(&ok);
  return ok && p > 0 ? p : 0;
}
void frmEnvioEmail::CampoPuerto(qint32 v) { txtsmtp[kPuerto]->setText(QString::number(v)); }
bool frmEnvioEmail::CampoSSL() const { return CamposFormulario::Dev_CheckBox(chkSSL); }
void frmEnvioEmail::CampoSSL(bool v) { CamposFormulario::Set_CheckBox(chkSSL, v); }

// Brings the whole settings view in line with one platform. A fixed platform writes its server,
// port and SSL and locks them; any other leaves the present values and unlocks them. The code used
// at the end is the one DeCodigo returned, not the one asked for, so combo box, visibility and
// plataforma_ agree.
void frmEnvioEmail::AplicarPlataforma(qint32 codigo) {
  const PlataformaCorreo p = PlataformaCorreo::DeCodigo(codigo);
  if (p.fija) {
    CampoServidor(p.servidor);
    CampoPuerto(p.puerto);
    CampoSSL(p.ssl);
  }
  for (QWidget* c : {static_cast<QWidget*>(txtsmtp[kServidor]), static_cast<QWidget*>(txtsmtp[kPuerto]),
                     static_cast<QWidget*>(chkSSL)})
    c->setEnabled(!p.fija);
  FijarUsuarioPlataforma(p.fija);
  // Code 0 is "(Seleccionar)": with no platform chosen there is nothing to fill in, test or save.
  const bool visible = p.codigo > 0;
  for (int i = 0; i < txtsmtp.size(); ++i) {
    txtsmtp[i]->setVisible(visible);
    lblsmtp[i]->setVisible(visible);
  }
  chkSSL->setVisible(visible);
  bProbarEmail->setVisible(visible);
  bGuardarParametros->setVisible(visible);
  // Raised only around the selection, so the combo box's signal does not re-enter this method.
  aplicandoPlataforma_ = true;
  ZelC_FuncionesControles::SeleccionarPorItemData(cmbPlataformaEmail, p.codigo, true);
  aplicandoPlataforma_ = false;
  plataforma_ = p.codigo;
}

// The flag is set before the text is copied, and from then on the address box's signal keeps the
// user box equal to it. Releasing the user leaves its last text in place for editing.
void frmEnvioEmail::FijarUsuarioPlataforma(bool fijo) {
  usuarioFijo_ = fijo;
  txtsmtp[kUsuario]->setEnabled(!fijo);
  if (fijo) txtsmtp[kUsuario]->setText(txtsmtp[kDireccion]->text());
}

void frmEnvioEmail::avisar(QWidget* caja, const QString& texto, bool AvisarError) {
  if (!AvisarError) return;
  BalonesEdicion::XP_MessageBoxBalon(caja, texto, producto(), vb::Exclamation);
}

// Stops at the first missing setting and, if asked, points a balloon at its box. Even a silent
// check can change the boxes: the getters tidy them, and the password may be cleared.
bool frmEnvioEmail::Verificar(bool AvisarError) {
  if (plataforma_ == 0) {
    if (AvisarError)
      ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione una plataforma de email"), vb::Exclamation, producto());
    return false;
  }
  if (CampoDireccionEmail().isEmpty()) {
    avisar(txtsmtp[kDireccion], QStringLiteral("Favor es" "pecifique su dirección email"), AvisarError);
    return false;
  }
  if (CampoServidor().isEmpty()) {
    avisar(txtsmtp[kServidor], QStringLiteral("Favor es" "pecifique la dirección del servidor"), AvisarError);
    return false;
  }
  if (CampoPuerto() == 0) {
    avisar(txtsmtp[kPuerto], QStringLiteral("Favor es" "pecifique un número de puerto (Ejemplo: 25)"), AvisarError);
    return false;
  }
  // A password without a user is dropped rather than reported, so an account with both blank
  // passes. A user without a password does not.
  if (CampoUsuario().isEmpty()) txtsmtp[kClave]->clear();
  if (CampoClave().isEmpty() && !CampoUsuario().isEmpty()) {
    avisar(txtsmtp[kClave], QStringLiteral("Si es" "pecifica un nombre de usuario entonces debe es" "pecificar la contraseña"),
           AvisarError);
    return false;
  }
  return true;
}

// Replaces whatever is in the boxes with the stored account and tells, without any message,
// whether it is complete enough to send.
bool frmEnvioEmail::CargarConfiguracion() {
  const CuentaCorreo c = CuentaCorreo::Leer(db_);
  // Applied before the stored values, because a fixed platform writes its own server, port and
  // SSL, which the stored ones then replace.
  AplicarPlataforma(c.plataforma);
  if (c.plataforma >= 1) {
    CampoDireccionEmail(c.direccion);
    CampoServidor(c.servidor);
    CampoPuerto(c.puerto);
    // Set after the address: with a fixed platform, setting the address overwrites the user box.
    CampoUsuario(c.usuario);
    CampoClave(c.clave);
    CampoSSL(c.ssl);
  }
  claveAntigua_ = c.claveAntigua;
  return Verificar(false);
}

// Builds a new sender from the boxes, not from the database, so a test can use settings not saved
// yet. The new object replaces the last one, and attachments added to that one do not carry over
// to a retry.
void frmEnvioEmail::PrepararObjetoEnvio() {
  envio_ = std::make_unique<clsEnvioEmail>();
  envio_->smtpFrom = CampoDireccionEmail();
  envio_->smtpPuerto = CampoPuerto();
  envio_->smtpRutaServidor = CampoServidor();
  envio_->smtpUsarSSL = CampoSSL();
  envio_->smtpUsuario = CampoUsuario();
  envio_->smtpContrasena = CampoClave();
}

int frmEnvioEmail::VistaActual() const { return vistas_->currentIndex(); }

// User input is left out of the event run, so a click cannot start a second operation while the
// new view is being painted; it waits in the queue.
void frmEnvioEmail::MostrarVista(int vista) {
  vistas_->setCurrentIndex(vista);
  // Painted before a long operation starts.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmEnvioEmail::bGuardarParametros_Click() {
  if (!Verificar(true)) return;
  CuentaCorreo c;
  c.plataforma = plataforma_;
  c.direccion = CampoDireccionEmail();
  c.servidor = CampoServidor();
  c.puerto = CampoPuerto();
  c.usuario = CampoUsuario();
  c.clave = CampoClave();
  c.ssl = CampoSSL();
  // A failed write leaves the old account whole; the database layer said why.
  if (!c.Guardar(db_)) return;
  claveAntigua_ = false;
  if (SoloParaConfigurar) {
    accept();
    return;
  }
  // Reads the account back from the database, so the compose view opens only if what was stored is
  // complete.
  if (CargarConfiguracion()) MostrarVista(kVistaRedaccion);
}

// Sends a short message from the account to its own address using the values on screen; nothing is
// saved. The settings view returns before the result is told, which also lets the window be closed
// again.
void frmEnvioEmail::bProbarEmail_Click() {
  if (!Verificar(true)) return;
  PrepararObjetoEnvio();
  MostrarVista(kVistaEnviando);
  const bool ok = envio_->SendMessage(
      CampoDireccionEmail(), QStringLiteral("Prueba configuración de correo"),
      QStringLiteral("<p>Prueba de configuración de envio de correo realizada por Velmora</p>"), QString());
  MostrarVista(kVistaConfiguracion);
  if (ok)
    ServicioMensajes::MsgBox(QStringLiteral("Prueba realizada con éxito"), vb::Information, producto());
  else
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo enviar mensaje de prueba, favor verifique los parámetros "
                                            "ingresados y la conexión a Internet.") +
                                 QStringLiteral("\r\n\r\n") + envio_->UltimoMensajeError,
                             vb::Exclamation, producto());
}

void frmEnvioEmail::Command2_Click() {
  // Without the right, the compose view simply stays.
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoConfigurar, QString(), QString(), true, true)) return;
  MostrarVista(kVistaConfiguracion);
}

// ------------------------------------------------------------------ composing

bool frmEnvioEmail::PrepararFormDestinatarioOK(qint32 tipo, const QString& Clave, bool ReporteGerencial) {
  tipo_ = tipo;
  clave_ = Clave;
  txtEmail->clear();
  if (tipo == DestinatarioCorreo::kCliente || tipo == DestinatarioCorreo::kProveedor) {
    DestinatarioCorreo::Registro r;
    if (!DestinatarioCorreo::LeerRegistro(db_, tipo, Clave, r)) return false;
    // The record's own code replaces the key passed in, and is what ActualizarEmailRegistrado
    // later uses to store the address.
    clave_ = r.codigo;
    nombre_ = r.nombre;
    txtEmail->setText(r.email);
    lblExplicacionDestinatario->setText(DestinatarioCorreo::Explicacion(tipo, r));
  } else {
    // Types other than customer, supplier and users share panel 0 with an empty address box to
    // fill in by hand.
    lblExplicacionDestinatario->clear();
  }
  if (tipo == DestinatarioCorreo::kUsuarios) {
    // Must be set before the panel is shown, since showing panel 1 fills the user lists with it.
    reporteGerencial_ = ReporteGerencial;
    MostrarPanelDestinatario(1);
  } else {
    MostrarPanelDestinatario(0);
  }
  // An incomplete account is completed first, by whoever may change it.
  if (CargarConfiguracion() ||
      !Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoConfigurar, QString(), QString(), false, false))
    MostrarVista(kVistaRedaccion);
  else
    MostrarVista(kVistaConfiguracion);
  return true;
}

void frmEnvioEmail::MostrarPanelDestinatario(int panel) {
  panel_ = panel;
  panelesDestinatario_->setCurrentIndex(panel);
  if (panel == 1) LlenarListasUsuarios();
}

void frmEnvioEmail::LlenarListasUsuarios() {
  // Cleared first, so showing the panel again does not list users twice. It also resets the ticks
  // to their starting state.
  for (QListWidget* l : lbUsuarioDest) l->clear();
  DestinatarioCorreo::ListasUsuarios listas;
  DestinatarioCorreo::LeerUsuarios(db_, reporteGerencial_, listas);
  const QList<DestinatarioCorreo::Usuario>* fuentes[] = {&listas.fijados, &listas.otros};
  for (int i = 0; i < 2; ++i) {
    for (const auto& u : *fuentes[i]) {
      // Building the item with its list as parent also adds it there. The address goes in as item
      // data, where Destinatarios picks it up; the visible text is only the description.
      auto* item = new QListWidgetItem(u.descripcion, lbUsuarioDest[i]);
      item->setData(Qt::UserRole, u.email);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // Recipients fixed in the system start ticked, the others unticked; the user may change
      // both.
      item->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    }
  }
}

// Texto is taken as HTML and placed in the paragraph as it stands. Paragraphs appear in the order
// they were added.
void frmEnvioEmail::CuerpoMensaje_AgregarParrafo(const QString& Texto) {
  parrafos_.append(QStringLiteral("<p>") + Texto + QStringLiteral("</p>"));
}

void frmEnvioEmail::AgregarAdjunto(const QString& Ruta) { adjuntos_.append(Ruta); }

// Panel 0 leaves the check to the shared e-mail field rule. On panel 1 every typed address must be
// valid, even when users are ticked; after that, one typed address or one chosen user is enough.
bool frmEnvioEmail::VerificarDestinatario(bool PermitirMensajes) {
  if (panel_ == 0) {
    bool cancelar = false;
    CamposFormulario::CampoEmailValidate(txtEmail, cancelar);
    return !cancelar;
  }
  // Each typed address must be one; a wrong one is named.
  const QStringList otras = OtrasDirecciones();
  // Stops at the first wrong address, so the user is told of one at a time.
  for (const QString& d : otras) {
    if (!ReglasCampos::validarEmail(d).cancelar) continue;
    if (PermitirMensajes)
      ServicioMensajes::MsgBox(QStringLiteral("La dirección e-mail \"") + d + QStringLiteral("\" no es válida."),
                               vb::Exclamation, producto());
    return false;
  }
  if (!otras.isEmpty()) return true;
  for (const QListWidget* l : lbUsuarioDest)
    if (basEnviarEmail::HayElementosSeleccionados(l)) return true;
  if (PermitirMensajes)
    ServicioMensajes::MsgBox(QStringLiteral("Debe seleccionar al menos un usuario destinatario"), vb::Exclamation,
                             producto());
  return false;
}

// Splits at ";" or ",", trims each piece and skips empty ones and repeats, ignoring case. "Ana;
// luis,,ana" gives "Ana" and "luis": the first spelling is kept.
QStringList frmEnvioEmail::OtrasDirecciones() const {
  QStringList r;
  for (const QString& d : txtOtrasDirecciones->text().split(QRegularExpression(QStringLiteral("[;,]")))) {
    const QString t = d.trimmed();
    if (!t.isEmpty() && !r.contains(t, Qt::CaseInsensitive)) r << t;
  }
  return r;
}

// Panel 0 gives the box's text. Panel 1 collects the ticked addresses of each list, adds the typed
// ones to the second group and lets Unir join both.
QString frmEnvioEmail::Destinatarios() const {
  if (panel_ == 0) return txtEmail->text();
  QStringList marcados[2];
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < lbUsuarioDest[k]->count(); ++i)
      if (lbUsuarioDest[k]->item(i)->checkState() == Qt::Checked)
        marcados[k] << lbUsuarioDest[k]->item(i)->data(Qt::UserRole).toString();
  return DestinatarioCorreo::Unir(marcados[0], marcados[1] + OtrasDirecciones());
}

bool frmEnvioEmail::ActualizarEmailRegistrado() {
  return DestinatarioCorreo::ActualizarEmailRegistrado(db_, tipo_, clave_, Destinatarios());
}

QString frmEnvioEmail::CuerpoMensaje_Pie() {
  // A separate flag marks the footer as built, because an empty footer is a valid result and would
  // otherwise be built again at each call.
  if (!pieCalculado_) {
    pie_ = CartaCorreo::Pie(CartaCorreo::CompaniaActual());
    pieCalculado_ = true;
  }
  return pie_;
}

QString frmEnvioEmail::CuerpoHTML() {
  return CartaCorreo::Componer(parrafos_, txtNota[panel_]->toPlainText(), CuerpoMensaje_Pie());
}

// Each step can stop the send, and Enviado is cleared first, so a caller reading it after a failed
// or abandoned attempt sees false.
void frmEnvioEmail::bEnviarCorreo_Click() {
  Enviado = false;
  if (!VerificarDestinatario(true)) return;
  // Reloads the stored account, so changes left unsaved in the settings view are not used.
  if (!CargarConfiguracion()) {
    // The account is incomplete: completed in the settings view by whoever
    // may change it (the security layer tells the others).
    if (Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoConfigurar, QString(), QString(), true, true)) {
      MostrarVista(kVistaConfiguracion);
      // Repeats the check aloud, now that the box the balloon points at is visible.
      Verificar(true);
    }
    return;
  }
  // Stored before sending: if the address cannot be saved, no message goes out.
  if (!ActualizarEmailRegistrado()) return;
  const QString cuerpo = CuerpoHTML();
  PrepararObjetoEnvio();
  MostrarVista(kVistaEnviando);
  // Added at each attempt from the kept list, since PrepararObjetoEnvio has just made an empty
  // sender.
  for (const QString& a : adjuntos_) envio_->AgregarAdjunto(a);
  if (envio_->SendMessage(Destinatarios(), Asunto, cuerpo, QString())) {
    // Set before the dialog ends, so it is ready when the caller's exec returns. done is called
    // directly because reject does nothing while the sending view is current, as it still is here.
    Enviado = true;
    hide();
    // A modal caller's exec returns with the window hidden.
    done(QDialog::Accepted);
    return;
  }
  MostrarVista(kVistaRedaccion);
  ServicioMensajes::MsgBox(QStringLiteral("No se pudo enviar mensaje, favor verifique los parámetros ingresados y la "
                                          "conexión a Internet.") +
                               QStringLiteral("\r\n\r\n") + envio_->UltimoMensajeError,
                           vb::Exclamation, producto());
}

// The send lets window events run while it waits: the window stays until
// the send has ended.
void frmEnvioEmail::reject() {
  // Esc and both "Cerrar" buttons arrive here. A test message shows the same view, so it is
  // covered too.
  if (VistaActual() != kVistaEnviando) QDialog::reject();
}

// The window frame's close button gets the same rule as reject; the event is ignored so that the
// window stays open.
void frmEnvioEmail::closeEvent(QCloseEvent* e) {
  if (VistaActual() == kVistaEnviando) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// ------------------------------------------------------------------ field behaviour

bool frmEnvioEmail::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  const int i = caja ? static_cast<int>(txtsmtp.indexOf(caja)) : -1;
  if (evento->type() == QEvent::FocusIn && (i >= 0 || caja == txtEmail)) {
    CamposFormulario::TextBoxResaltar(caja);
  } else if (evento->type() == QEvent::FocusOut) {
    // The password is left alone here and on Enter, since tidying would change it.
    if (i >= 0 && i != kClave) ordenar(caja);
    if (caja == txtEmail) {
      bool cancelar = false;
      CamposFormulario::CampoEmailValidate(txtEmail, cancelar);
    }
    if (auto* nota = qobject_cast<QPlainTextEdit*>(objeto); nota && txtNota.contains(nota)) {
      // Rewritten only if trimming changes something, because setPlainText resets the cursor and
      // the undo history.
      const QString t = nota->toPlainText().trimmed();
      if (t != nota->toPlainText()) nota->setPlainText(t);
    }
  } else if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
    // Notes are not in this test, so Enter there still starts a new line. Enter with a modifier
    // key is passed on as well.
    if (enter && (i >= 0 || caja == txtEmail || objeto == cmbPlataformaEmail)) {
      if (i >= 0 && i != kClave) ordenar(caja);
      if (caja == txtEmail) {
        bool cancelar = false;
        CamposFormulario::CampoEmailValidate(txtEmail, cancelar);
        // Swallows the key, so focus stays in the box until the address is accepted.
        if (cancelar) return true;
      }
      return ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, evento);
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
