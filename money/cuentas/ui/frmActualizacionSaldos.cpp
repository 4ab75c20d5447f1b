/*
 * Runs a long refresh inside its own window and shows its advance. Showing the window queues
 * Ejecutar, which calls the function given and hands it this window as listener; the function
 * reports back through Titulo, Paso, Progreso and Registro, and each of them repaints. enCurso_
 * and ejecutado_ allow a single run and refuse closing while it lasts.
 */
#include "cuentas/ui/frmActualizacionSaldos.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/ventanas/IconosForm.h"

frmActualizacionSaldos::frmActualizacionSaldos(std::function<bool(IAvanceSaldos*)> proceso, QWidget* padre)
    : QDialog(padre), proceso_(std::move(proceso)) {
  setObjectName(QStringLiteral("frmActualizacionSaldos"));
  setWindowTitle(QStringLiteral("Actualizando Saldos"));
  IconosForm::EstablecerIconoFormulario(this);
  lblTitulo_ = new QLabel(QStringLiteral("Actualizando Saldos"), this);
  lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
  QFont grande = lblTitulo_->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.3);
  lblTitulo_->setFont(grande);
  lblPaso_ = new QLabel(this);
  lblPaso_->setObjectName(QStringLiteral("lblPaso"));
  barra_ = new QProgressBar(this);
  barra_->setObjectName(QStringLiteral("barra"));
  barra_->setRange(0, 1);
  barra_->setValue(0);
  lstRegistro_ = new QListWidget(this);
  lstRegistro_->setObjectName(QStringLiteral("lstRegistro"));
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  // Stays disabled until Ejecutar ends, so the button cannot dismiss a refresh under way.
  bCerrar_->setEnabled(false);
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::accept);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bCerrar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lblTitulo_);
  v->addWidget(lblPaso_);
  v->addWidget(barra_);
  v->addWidget(lstRegistro_, 1);
  v->addLayout(botones);
  resize(520, 360);
}

void frmActualizacionSaldos::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The zero timer lets the show finish before the long call starts. Showing the window again
  // after a run, or during one, queues nothing.
  if (!ejecutado_ && !enCurso_) QTimer::singleShot(0, this, &frmActualizacionSaldos::Ejecutar);
}

void frmActualizacionSaldos::Ejecutar() {
  // Tested again here because a direct call may have run the refresh before the queued one
  // arrives.
  if (ejecutado_ || enCurso_) return;
  enCurso_ = true;
  // With no function given, the run counts as not completed.
  completo_ = proceso_ ? proceso_(this) : false;
  enCurso_ = false;
  ejecutado_ = true;
  lblPaso_->setText(completo_ ? QStringLiteral("Saldos actualizados")
                              : QStringLiteral("Algunos saldos no se pudieron actualizar"));
  bCerrar_->setEnabled(true);
  bCerrar_->setFocus();
}

void frmActualizacionSaldos::closeEvent(QCloseEvent* e) {
  // A refresh under way finishes first: each party's row is written whole.
  if (enCurso_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void frmActualizacionSaldos::reject() {
  if (!enCurso_) QDialog::reject();
}

void frmActualizacionSaldos::Titulo(const QString& texto) {
  lblTitulo_->setText(texto);
  refrescarPantalla();
}

void frmActualizacionSaldos::Paso(const QString& texto) {
  pasoActual_ = texto;
  lblPaso_->setText(texto);
  lstRegistro_->addItem(texto);
  // A range of 0 to 1 draws an empty bar; 0 to 0 would make Qt show its busy animation.
  barra_->setRange(0, 1);
  barra_->setValue(0);
  refrescarPantalla();
}

void frmActualizacionSaldos::Progreso(int hechos, int total) {
  // A step with no parties gets range 0 to 1 and value 1, a full bar; 3 of 12 gives range 0 to 12
  // and value 3.
  barra_->setRange(0, qMax(total, 1));
  barra_->setValue(total > 0 ? hechos : 1);
  refrescarPantalla();
}

void frmActualizacionSaldos::Registro(const QString& texto) {
  lstRegistro_->addItem(QStringLiteral("    ") + texto);
  lstRegistro_->scrollToBottom();
  refrescarPantalla();
}

void frmActualizacionSaldos::refrescarPantalla() {
  // The window repaints between batches; input waits until the refresh ends
  // (closing is refused meanwhile, and nothing else of the window acts).
  if (isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
