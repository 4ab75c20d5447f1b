#include "ui/dlgClaveInstalacion.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClaveInstalacion.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const QString kTitulo = QStringLiteral("Clave de instalación");
}

dlgClaveInstalacion::dlgClaveInstalacion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgClaveInstalacion"));
  setWindowTitle(kTitulo);
  auto* raiz = new QVBoxLayout(this);
  explicacion_ = new QLabel(
      QStringLiteral("Este equipo adicional necesita la clave de instalación del equipo principal, con la que se "
                     "guardan las contraseñas de las conexiones.\nElija el archivo de clave que trae del equipo "
                     "principal, o pegue aquí su texto (base64):"),
      this);
  explicacion_->setWordWrap(true);
  archivo_ = new QPushButton(QStringLiteral("&Archivo de clave..."), this);
  archivo_->setObjectName(QStringLiteral("bArchivo"));
  archivo_->setAutoDefault(false);
  texto_ = new QPlainTextEdit(this);
  texto_->setObjectName(QStringLiteral("txtClave"));
  texto_->setTabChangesFocus(true);
  auto* botones = new QHBoxLayout;
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  botones->addWidget(archivo_);
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addWidget(explicacion_);
  raiz->addWidget(texto_, 1);
  raiz->addLayout(botones);

  ElegirArchivo = [](QWidget* dueno) {
    return QFileDialog::getOpenFileName(dueno, kTitulo, QString(), QStringLiteral("Clave (*.key);;Todos (*)"));
  };
  connect(archivo_, &QPushButton::clicked, this, [this] { bArchivo_Click(); });
  connect(aceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  resize(480, 260);
}

bool dlgClaveInstalacion::tratar(const std::function<int(bool)>& importar) {
  using I = ClaveInstalacion::Importacion;
  auto r = static_cast<I>(importar(false));
  // Asked before anything is replaced.
  if (r == I::Distinta &&
      ServicioMensajes::MsgBox(ClaveInstalacion::Mensaje(r) + QStringLiteral("\n\n¿Desea reemplazarla?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, kTitulo) == vb::Yes)
    r = static_cast<I>(importar(true));
  const bool ok = r == I::Importada || r == I::YaEstaba;
  if (r != I::Distinta || ok)
    ServicioMensajes::MsgBox(ClaveInstalacion::Mensaje(r), ok ? vb::Information : vb::Exclamation, kTitulo);
  return ok;
}

void dlgClaveInstalacion::bArchivo_Click() {
  const QString ruta = ElegirArchivo ? ElegirArchivo(this) : QString();
  if (ruta.isEmpty()) return;
  if (tratar([&](bool reemplazar) { return static_cast<int>(ClaveInstalacion::ImportarArchivo(ruta, reemplazar)); }))
    accept();
}

void dlgClaveInstalacion::bAceptar_Click() {
  const QByteArray texto = texto_->toPlainText().toLatin1();
  if (tratar([&](bool reemplazar) { return static_cast<int>(ClaveInstalacion::Importar(texto, reemplazar)); }))
    accept();
}

bool dlgClaveInstalacion::Importar(QWidget* dueno) {
  dlgClaveInstalacion d(dueno);
  d.exec();
  return ClaveInstalacion::Existe() && d.result() == QDialog::Accepted;
}
