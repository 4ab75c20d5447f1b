/*
 * Runs one large-field transfer inside a dialog. The first show queues Dale on the event loop,
 * Dale picks the CopiaBLOB call from ModoCarga and Registro, and the outcome stays in OK and Error
 * when the dialog closes. The inputs must therefore be set before the dialog is shown.
 */
#include "sincronizacion/ui/frmDescargaBLOB.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "sincronizacion/CopiaBLOB.h"
#include "ui/ventanas/IconosForm.h"

frmDescargaBLOB::frmDescargaBLOB(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDescargaBLOB"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  etiqueta_ = new QLabel(QStringLiteral("Favor espere hasta que se complete la descarga..."), this);
  etiqueta_->setObjectName(QStringLiteral("Label1"));
  barra_ = new QProgressBar(this);
  barra_->setObjectName(QStringLiteral("ProgressBar1"));
  barra_->setRange(0, 100);
  raiz->addWidget(etiqueta_);
  raiz->addWidget(barra_);
  resize(420, 90);
}

void frmDescargaBLOB::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (iniciado_) return;
  iniciado_ = true;
  // The zero timer lets showEvent return before the transfer occupies this thread. The dialog's
  // result code then mirrors OK.
  QTimer::singleShot(0, this, [this] {
    Dale();
    hide();
    done(OK ? QDialog::Accepted : QDialog::Rejected);
  });
}

void frmDescargaBLOB::Dale() {
  OK = false;
  Error.clear();
  // A load needs a row; a download needs a row or a non-null Datos. Otherwise OK stays false and
  // Error stays empty. An empty but non-null array is still passed on.
  if (!Registro && (ModoCarga || Datos.isNull())) return;
  if (ModoCarga)
    etiqueta_->setText(TituloVentana.isEmpty() ? QStringLiteral("Favor espere a que se complete la carga...")
                                               : TituloVentana);
  // After each piece: the bar, the pending events, and a short pause so the
  // rest of the program keeps its share of the machine.
  const CopiaBLOB::Avance avance = [this](int p) {
    barra_->setValue(p);
    QCoreApplication::processEvents();
    QThread::msleep(kPausaMs);
  };
  if (ModoCarga) OK = CopiaBLOB::Cargar(*Registro, Campo, NombreArchivo, avance, &Error);
  else if (Registro) OK = CopiaBLOB::Descargar(*Registro, Campo, NombreArchivo, avance, &Error);
  else OK = CopiaBLOB::Descargar(Datos, NombreArchivo, avance, &Error);
}
