/*
 * Edits the connection of an external database in a modal dialog and gives it back as one
 * connection string. Cadena spreads an existing string over the fields, parametros gathers the
 * fields again, and construir turns them into a string or shows why it cannot. Testing and
 * accepting both go through construir, but only accepting stores the result in cadena_. Editar
 * wraps the whole sequence for callers.
 */
#include "sincronizacion/ui/dlgParametrosConexion.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ConstructorCadenaConexion.h"
#include "mensajes/ServicioMensajes.h"
#include "sincronizacion/ConexionDBExterna.h"
#include "ui/ventanas/IconosForm.h"

namespace {
QLineEdit* caja(const char* nombre, QWidget* dueno) {
  auto* c = new QLineEdit(dueno);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}
}  // namespace

dlgParametrosConexion::dlgParametrosConexion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgParametrosConexion"));
  setWindowTitle(QStringLiteral("Definir Parámetros de Conexión"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);

  auto* motor = new QGroupBox(QStringLiteral("Tipo de base de datos"), this);
  auto* filaMotor = new QVBoxLayout(motor);
  optArchivo_ = new QRadioButton(QStringLiteral("Base de datos en un archivo (este equipo o una carpeta compartida)"), motor);
  optArchivo_->setObjectName(QStringLiteral("optArchivo"));
  optServidor_ = new QRadioButton(QStringLiteral("Servidor MariaDB"), motor);
  optServidor_->setObjectName(QStringLiteral("optServidor"));
  filaMotor->addWidget(optServidor_);
  filaMotor->addWidget(optArchivo_);
  raiz->addWidget(motor);

  marcoServidor_ = new QWidget(this);
  auto* forma = new QFormLayout(marcoServidor_);
  forma->setContentsMargins(0, 0, 0, 0);
  servidor_ = caja("txtServidor", marcoServidor_);
  servidor_->setPlaceholderText(QStringLiteral("nombre o dirección del servidor"));
  puerto_ = new QSpinBox(marcoServidor_);
  puerto_->setObjectName(QStringLiteral("txtPuerto"));
  // Starting at 1 keeps port 0 out of the string, and ending at 65535 lets parametros() narrow the
  // value to quint16 without loss.
  puerto_->setRange(1, 65535);
  puerto_->setValue(ConstructorCadenaConexion::kPuertoPredeterminado);
  base_ = caja("txtBaseDatos", marcoServidor_);
  usuario_ = caja("txtUsuario", marcoServidor_);
  clave_ = caja("txtClave", marcoServidor_);
  clave_->setEchoMode(QLineEdit::Password);
  forma->addRow(QStringLiteral("Servidor:"), servidor_);
  forma->addRow(QStringLiteral("Puerto:"), puerto_);
  forma->addRow(QStringLiteral("Base de datos:"), base_);
  forma->addRow(QStringLiteral("Usuario:"), usuario_);
  forma->addRow(QStringLiteral("Contraseña:"), clave_);
  raiz->addWidget(marcoServidor_);

  marcoArchivo_ = new QWidget(this);
  auto* filaArchivo = new QHBoxLayout(marcoArchivo_);
  filaArchivo->setContentsMargins(0, 0, 0, 0);
  archivo_ = caja("txtArchivo", marcoArchivo_);
  auto* etiquetaArchivo = new QLabel(QStringLiteral("Archivo:"), marcoArchivo_);
  etiquetaArchivo->setBuddy(archivo_);
  filaArchivo->addWidget(etiquetaArchivo);
  examinar_ = new QPushButton(QStringLiteral("&Examinar..."), marcoArchivo_);
  examinar_->setObjectName(QStringLiteral("bExaminar"));
  // Push buttons in a QDialog are auto-default unless told otherwise. It is turned off on every
  // button but Aceptar, so that Enter does not open the file picker, run the test or cancel.
  examinar_->setAutoDefault(false);
  filaArchivo->addWidget(archivo_, 1);
  filaArchivo->addWidget(examinar_);
  raiz->addWidget(marcoArchivo_);
  raiz->addStretch();

  auto* botones = new QHBoxLayout;
  probar_ = new QPushButton(QStringLiteral("&Probar Conexión"), this);
  probar_->setObjectName(QStringLiteral("bProbar"));
  probar_->setAutoDefault(false);
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  aceptar_->setDefault(true);
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setAutoDefault(false);
  botones->addWidget(probar_);
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);

  ProbarConexion = [](const QString& cadena, QString* error) { return ConexionDBExterna::Probar(cadena, error); };

  // The two radio buttons share a parent and so exclude each other. One click toggles both and
  // runs alCambiarMotor twice, which merely sets the same visibility again.
  connect(optArchivo_, &QRadioButton::toggled, this, [this] { alCambiarMotor(); });
  connect(optServidor_, &QRadioButton::toggled, this, [this] { alCambiarMotor(); });
  connect(examinar_, &QPushButton::clicked, this, [this] {
    const QString elegido = QFileDialog::getOpenFileName(this, QStringLiteral("Base de datos"), archivo_->text(),
                                                         QStringLiteral("Bases de datos (*.db *.sqlite);;Todos (*)"));
    // A cancelled file picker returns an empty string; the path already typed is then kept.
    if (!elegido.isEmpty()) archivo_->setText(elegido);
  });
  connect(probar_, &QPushButton::clicked, this, [this] { bProbar_Click(); });
  connect(aceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);

  // Comes after the frames are built and the signals connected, because checking the button
  // already runs alCambiarMotor, which uses both frames.
  optServidor_->setChecked(true);
  alCambiarMotor();
  resize(460, 320);
}

// Only visibility changes. What was typed for the other engine stays in its hidden fields and is
// there again when the user switches back.
void dlgParametrosConexion::alCambiarMotor() {
  const bool archivo = optArchivo_->isChecked();
  marcoArchivo_->setVisible(archivo);
  marcoServidor_->setVisible(!archivo);
}

void dlgParametrosConexion::Cadena(const QString& cadena) {
  // A string that EsPropia does not recognise is treated like an empty one: the fields keep their
  // initial values and Cadena() returns nothing until the user accepts a new connection.
  cadena_ = ConexionDBExterna::EsPropia(cadena) ? cadena : QString();
  if (cadena_.isEmpty()) return;
  const ParametrosConexionExterna p = ConexionDBExterna::Leer(cadena_);
  if (p.Embebida) {
    optArchivo_->setChecked(true);
    archivo_->setText(p.Archivo);
  } else {
    optServidor_->setChecked(true);
    servidor_->setText(p.Servidor.Servidor);
    // Port 0 stands for a port that was not given. The spin box would turn it into 1, the bottom
    // of its range, so the default port is shown instead.
    puerto_->setValue(p.Servidor.Puerto == 0 ? ConstructorCadenaConexion::kPuertoPredeterminado : p.Servidor.Puerto);
    base_->setText(p.Servidor.BaseDatos);
    usuario_->setText(p.Servidor.Login);
    clave_->setText(p.Servidor.Clave);
  }
  // Checking a button that is already checked emits no signal, as happens with a server string on
  // a new dialog, so the frames are brought up to date here in any case.
  alCambiarMotor();
}

// Fills in the fields of both engines, the hidden ones included. Embebida tells which half counts.
ParametrosConexionExterna dlgParametrosConexion::parametros() const {
  ParametrosConexionExterna p;
  p.Embebida = optArchivo_->isChecked();
  p.Archivo = archivo_->text();
  p.Servidor.Servidor = servidor_->text();
  p.Servidor.Puerto = static_cast<quint16>(puerto_->value());
  p.Servidor.BaseDatos = base_->text();
  p.Servidor.Login = usuario_->text();
  p.Servidor.Clave = clave_->text();
  return p;
}

// Gives true with the finished string in cadena. On refusal it shows the reason that Construir
// gave and returns false, which leaves the dialog open for both callers.
bool dlgParametrosConexion::construir(QString& cadena) {
  QString error;
  if (ConexionDBExterna::Construir(parametros(), cadena, &error)) return true;
  ServicioMensajes::MsgBox(error, vb::Exclamation, windowTitle());
  return false;
}

void dlgParametrosConexion::bProbar_Click() {
  QString cadena;
  if (!construir(cadena)) return;
  QString error;
  // An empty ProbarConexion counts as a failed test and is reported without a reason. The string
  // tested is a local one, so a test never changes what Cadena() returns.
  if (ProbarConexion && ProbarConexion(cadena, &error))
    ServicioMensajes::MsgBox(QStringLiteral("La conexión se estableció correctamente."), vb::Information,
                             windowTitle());
  else
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo establecer la conexión.") +
                                 (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error),
                             vb::Exclamation, windowTitle());
}

void dlgParametrosConexion::bAceptar_Click() {
  QString cadena;
  if (!construir(cadena)) return;
  // Stored only after the string was built and before accept() ends exec(), since Editar reads it
  // right afterwards.
  cadena_ = cadena;
  accept();
}

// The caller's string is written only on acceptance. Cancelling returns false and leaves it as it
// was.
bool dlgParametrosConexion::Editar(QWidget* dueno, QString& cadena) {
  dlgParametrosConexion d(dueno);
  d.Cadena(cadena);
  if (d.exec() != QDialog::Accepted) return false;
  cadena = d.Cadena();
  return true;
}
