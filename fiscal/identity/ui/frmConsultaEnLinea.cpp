#include "identity/ui/frmConsultaEnLinea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmConsultaEnLinea::frmConsultaEnLinea(const QString& titulo, QWidget* parent) : QDialog(parent) {
  setWindowTitle(titulo);
  setObjectName(QStringLiteral("frmConsultaEnLinea"));
  lblEstadoDescarga_ = new QLabel(this);
  lblEstadoDescarga_->setObjectName(QStringLiteral("lblEstadoDescarga"));
  pbDescarga_ = new QProgressBar(this);
  pbDescarga_->setObjectName(QStringLiteral("pbDescarga"));
  pbDescarga_->setRange(0, 0);
  pbDescarga_->setTextVisible(false);
  bReintentar_ = new QPushButton(QStringLiteral("&Reintentar"), this);
  bReintentar_->setObjectName(QStringLiteral("bReintentar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bReintentar_->setEnabled(false);
  bReintentar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bReintentar_);
  botones->addWidget(bCancelar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lblEstadoDescarga_);
  v->addWidget(pbDescarga_);
  v->addLayout(botones);
  setMinimumWidth(390);

  connect(bReintentar_, &QPushButton::clicked, this, &frmConsultaEnLinea::Iniciar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmConsultaEnLinea::reject);
}

void frmConsultaEnLinea::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (iniciado_) return;
  iniciado_ = true;
  // After the window is on screen, so its status shows while it waits.
  QTimer::singleShot(0, this, &frmConsultaEnLinea::Iniciar);
}

void frmConsultaEnLinea::Iniciar() {
  if (enCurso_) return;
  enCurso_ = true;
  cancelado_ = false;
  const int fin = Ejecutar();
  enCurso_ = false;
  if (cancelado_) {
    QDialog::reject();
    return;
  }
  MostrarPaso(fin);
}

void frmConsultaEnLinea::MostrarPaso(int paso) {
  paso_ = paso;
  QString texto;
  bool ocupado = false;
  switch (paso) {
    case 0: texto = QStringLiteral("Conectando al servicio en línea"); ocupado = true; break;
    case 1: texto = QStringLiteral("Error al conectar, verifique su conexión a Internet"); break;
    case 2: texto = QStringLiteral("Realizando consulta"); ocupado = true; break;
    case 3: texto = QStringLiteral("Procesando Respuesta"); ocupado = true; break;
    case 4: texto = QStringLiteral("Respuesta recibida OK"); break;
    case 5: texto = QStringLiteral("Error en respuesta"); break;
    default: break;
  }
  lblEstadoDescarga_->setText(texto + (ocupado ? QStringLiteral("...") : QStringLiteral(".")));
  pbDescarga_->setVisible(ocupado);
  bReintentar_->setEnabled(paso == 1 && !enCurso_);
  if (!enCurso_ && paso == 4) accept();
  if (!enCurso_ && paso == 5) done(QDialog::Rejected);
}

void frmConsultaEnLinea::reject() {
  // Cancel while a look-up runs stops it; the window closes when it
  // returns.
  if (enCurso_) {
    cancelado_ = true;
    CancelarEjecucion();
    return;
  }
  QDialog::reject();
}
