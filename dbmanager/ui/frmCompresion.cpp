#include "frmCompresion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ArchivoZip.h"
#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "mensajes/ServicioMensajes.h"

frmCompresion::frmCompresion(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CadenasDBCnxManager::texto(25004));
  setModal(true);
  auto* l = new QVBoxLayout(this);
  auto* estado = new QLabel(CadenasDBCnxManager::texto(35079), this);
  lblbEstado_ = new QLabel(CadenasDBCnxManager::texto(35078), this);
  lblbEstado_->setWordWrap(true);
  auto* progreso = new QLabel(CadenasDBCnxManager::texto(35077), this);
  ProgressBar1_ = new QProgressBar(this);
  ProgressBar1_->setRange(0, 100);
  bCerrar_ = new QPushButton(CadenasDBCnxManager::texto(102), this);
  l->addWidget(estado);
  l->addWidget(lblbEstado_);
  l->addWidget(progreso);
  l->addWidget(ProgressBar1_);
  l->addWidget(bCerrar_, 0, Qt::AlignRight);
  connect(bCerrar_, &QPushButton::clicked, this, [this] {
    if (trabajando_) abortar_ = true;
    else hide();
  });
  resize(420, 180);
}

frmCompresion::~frmCompresion() = default;

void frmCompresion::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!iniciado_) {
    iniciado_ = true;
    QTimer::singleShot(0, this, &frmCompresion::Ejecutar);
  }
}

void frmCompresion::closeEvent(QCloseEvent* e) {
  // The close box is the button: during a run it stops the run.
  e->ignore();
  if (bCerrar_->isEnabled()) bCerrar_->click();
}

bool frmCompresion::preguntarCredenciales(QString& usuario, QString& clave) {
  if (credenciales_) return credenciales_(usuario, clave);
  if (ServicioMensajes::desatendido()) return false;
  QDialog d(this);
  d.setWindowTitle(windowTitle());
  auto* f = new QFormLayout(&d);
  auto* u = new QLineEdit(&d);
  auto* c = new QLineEdit(&d);
  c->setEchoMode(QLineEdit::Password);
  f->addRow(CadenasDBCnxManager::texto(36555), u);
  f->addRow(CadenasDBCnxManager::texto(36556), c);
  auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  f->addRow(b);
  connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  if (d.exec() != QDialog::Accepted) return false;
  usuario = u->text();
  clave = c->text();
  return true;
}

void frmCompresion::Ejecutar() {
  if (!zipping_) {
    setWindowTitle(CadenasDBCnxManager::texto(35108));
    lblbEstado_->setText(CadenasDBCnxManager::texto(35109));
  }
  estado_ = false;
  abortar_ = false;
  ArchivoZip zip;
  zip.EstablecerProgreso([this](double f) {
    ProgressBar1_->setValue(int(f * 100));
    QCoreApplication::processEvents();
    return !abortar_;
  });
  const QString nombre = QFileInfo(origen_).fileName();
  trabajando_ = true;
  if (zipping_) {
    lblbEstado_->setText(CadenasDBCnxManager::texto(35095) + u' ' + nombre);
    zip.Password(password_);
    zip.Comentario(comentario_);
    resultado_ = zip.Comprimir(destino_, {{nombre, origen_, {}}});
  } else {
    const QString carpeta = extraerARuta_.isEmpty() ? QFileInfo(origen_).absolutePath() : extraerARuta_;
    QString comentario;
    resultado_ = zip.Examinar(destino_, nullptr, &comentario);
    if (resultado_ == ArchivoZip::kExito && !comentario.isEmpty() && !sinConfirmarComentario_ &&
        ServicioMensajes::MsgBox(comentario + QStringLiteral("\n\n") + CadenasDBCnxManager::texto(35111),
                                 vb::YesNo | vb::Question, CadenasDBCnxManager::texto(35112)) != vb::Yes)
      resultado_ = ArchivoZip::kCancelado;
    lblbEstado_->setText(CadenasDBCnxManager::texto(35107) + u' ' + nombre);
    while (resultado_ == ArchivoZip::kExito || resultado_ == ArchivoZip::kContrasenaIncorrecta) {
      zip.Password(password_);
      resultado_ = zip.Extraer(destino_, nombre, carpeta + u'/' + nombre);
      if (resultado_ != ArchivoZip::kContrasenaIncorrecta) break;
      // A password made from a user name and a password: both lower-cased,
      // run together, as the archives have always been protected.
      QString usuario, clave;
      if (!preguntarCredenciales(usuario, clave)) {
        resultado_ = ArchivoZip::kCancelado;
        break;
      }
      password_ = usuario.toLower() + clave.toLower();
    }
  }
  trabajando_ = false;
  bCerrar_->setText(CadenasDBCnxManager::texto(103));
  if (resultado_ != ArchivoZip::kExito) {
    lblbEstado_->setText(CadenasDBCnxManager::texto(zipping_ ? 35081 : 35113) + ArchivoZip::Descripcion(resultado_));
    return;
  }
  lblbEstado_->setText(CadenasDBCnxManager::texto(zipping_ ? 35080 : 35114));
  estado_ = true;
  hide();
}
