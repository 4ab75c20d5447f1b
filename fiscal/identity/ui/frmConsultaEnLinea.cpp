/*
 * The first showing queues Iniciar, which runs the blocking look-up; its steps come back through
 * the PasoCambiado signal to MostrarPaso, which updates the status and, once the run is over,
 * closes the window on an answer. While enCurso_ is set, a second start, Retry and closing are all
 * held back until Consultar returns. Atender must be called before the window is shown, because
 * Iniciar uses consulta_ without a null check.
 */
#include "identity/ui/frmConsultaEnLinea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "identity/ConsultaEnLinea.h"

frmConsultaEnLinea::frmConsultaEnLinea(const QString& titulo, QWidget* parent) : QDialog(parent) {
  setWindowTitle(titulo);
  setObjectName(QStringLiteral("frmConsultaEnLinea"));
  lblEstadoDescarga_ = new QLabel(this);
  lblEstadoDescarga_->setObjectName(QStringLiteral("lblEstadoDescarga"));
  pbDescarga_ = new QProgressBar(this);
  pbDescarga_->setObjectName(QStringLiteral("pbDescarga"));
  // A range of 0 to 0 turns the bar into a moving busy indicator, as no percentage is known.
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
  // Escape and the title bar's close button also reach this reject(), so they stop a running
  // look-up in the same way.
  connect(bCancelar_, &QPushButton::clicked, this, &frmConsultaEnLinea::reject);
}

void frmConsultaEnLinea::Atender(ConsultaEnLinea& consulta) {
  consulta_ = &consulta;
  connect(consulta_, &ConsultaEnLinea::PasoCambiado, this, &frmConsultaEnLinea::MostrarPaso);
}

void frmConsultaEnLinea::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog can get further show events; only the first one starts the look-up by itself.
  if (iniciado_) return;
  iniciado_ = true;
  // After the window is on screen, so its status shows while it waits.
  QTimer::singleShot(0, this, &frmConsultaEnLinea::Iniciar);
}

void frmConsultaEnLinea::Iniciar() {
  // Events keep running inside Consultar, so another start could arrive while the first is still
  // on the stack.
  if (enCurso_) return;
  enCurso_ = true;
  cancelado_ = false;
  // The whole look-up, blocking while events keep running.
  const int fin = consulta_->Consultar();
  // Cleared before MostrarPaso(fin), which closes the window or enables Retry only when no look-up
  // is running.
  enCurso_ = false;
  // A cancel wins over whatever the look-up returned, even a good answer.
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
    case ConsultaEnLinea::kConectando:
      texto = QStringLiteral("Conectando al servicio en línea");
      ocupado = true;
      break;
    case ConsultaEnLinea::kErrorConexion:
      texto = QStringLiteral("Error al conectar, verifique su conexión a Internet");
      break;
    case ConsultaEnLinea::kConsultando:
      texto = QStringLiteral("Realizando consulta");
      ocupado = true;
      break;
    case ConsultaEnLinea::kProcesando:
      texto = QStringLiteral("Procesando Respuesta");
      ocupado = true;
      break;
    case ConsultaEnLinea::kRespuestaOK: texto = QStringLiteral("Respuesta recibida OK"); break;
    case ConsultaEnLinea::kErrorRespuesta: texto = QStringLiteral("Error en respuesta"); break;
    // An unlisted step shows just ".", with the bar hidden and Retry disabled.
    default: break;
  }
  lblEstadoDescarga_->setText(texto + (ocupado ? QStringLiteral("...") : QStringLiteral(".")));
  pbDescarga_->setVisible(ocupado);
  // A connection error signalled during the run leaves Retry disabled; Iniciar's final call, with
  // enCurso_ already false, enables it.
  bReintentar_->setEnabled(paso == ConsultaEnLinea::kErrorConexion && !enCurso_);
  // Steps signalled during the run only change the display. Closing on them would end the dialog
  // while Consultar is still on the stack.
  if (!enCurso_ && paso == ConsultaEnLinea::kRespuestaOK) accept();
  if (!enCurso_ && paso == ConsultaEnLinea::kErrorRespuesta) done(QDialog::Rejected);
}

void frmConsultaEnLinea::reject() {
  // Cancel while a look-up runs stops it; the window closes when it
  // returns.
  if (enCurso_) {
    cancelado_ = true;
    consulta_->Cancelar();
    return;
  }
  QDialog::reject();
}
