/*
 * Runs one stamping or cancelling pass inside a dialog and shows its log as it advances. The first
 * showing queues EjecutarAccion, which gets the service from the factory, runs it on the window's
 * own thread, reports the outcome and ends in HabilitarSalida. The caller sets Action and
 * NumeroDocumento beforehand; the run may overwrite the latter, and its final value decides how
 * the window ends.
 */
#include "cfdi/ui/frmCFDITimbrado.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "cfdi/BitacoraTimbrado.h"
#include "cfdi/IEmisionFacturaCFDI.h"
#include "cfdi/TimbradoCFDI.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"

frmCFDITimbrado::frmCFDITimbrado(Fabrica fabrica, QWidget* parent, const QString& archivoTraza)
    : QDialog(parent), fabrica_(std::move(fabrica)) {
  setWindowTitle(QStringLiteral("Timbrar documento CFDI"));
  auto* raiz = new QVBoxLayout(this);
  lblProceso = new QLabel(QStringLiteral("Proceso de timbrado de CFDI:"));
  raiz->addWidget(lblProceso);
  txtProceso = new QPlainTextEdit;
  txtProceso->setReadOnly(true);
  raiz->addWidget(txtProceso, 1);
  auto* pie = new QHBoxLayout;
  Label1 = new QLabel;
  pBar01 = new QProgressBar;
  // An equal minimum and maximum makes the bar a busy indicator, as no progress count is available
  // here.
  pBar01->setRange(0, 0);
  pBar01->setVisible(false);
  pie->addWidget(Label1);
  pie->addWidget(pBar01, 1);
  bCerrar = new QPushButton(QStringLiteral("&Cerrar"));
  bCerrar->setEnabled(false);
  pie->addWidget(bCerrar);
  raiz->addLayout(pie);
  connect(bCerrar, &QPushButton::clicked, this, &QDialog::accept);
  resize(640, 420);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);

  log_ = std::make_unique<BitacoraTimbrado>(
      [this](const QString& texto) {
        txtProceso->setPlainText(texto);
        txtProceso->verticalScrollBar()->setValue(txtProceso->verticalScrollBar()->maximum());
        // The run blocks the event loop, so repainting is forced at each log update; user input is
        // held back so that no click is handled halfway through a run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      },
      archivoTraza.isEmpty() ? BitacoraTimbrado::kArchivoTraza : archivoTraza);
}

frmCFDITimbrado::~frmCFDITimbrado() {
  // The service was made with a reference to the log, so it goes first, while the log still
  // exists.
  servicio_.reset();
  if (log_) log_->Escribir();
}

void frmCFDITimbrado::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activada_) return;
  activada_ = true;
  // Queued so that the showing finishes before the long run starts.
  QTimer::singleShot(0, this, &frmCFDITimbrado::EjecutarAccion);
}

void frmCFDITimbrado::EjecutarAccion() {
  // Set here too, so a direct call before the first showing doesn't lead to a second run.
  activada_ = true;
  if (Action != 0 && Action != 1) return;
  // Kept apart because NumeroDocumento may be replaced below by the last document handled.
  const qint32 pedido = NumeroDocumento;
  if (!servicio_ && fabrica_) servicio_ = fabrica_(*log_);
  if (!servicio_) {
    aviso_ = QStringLiteral("El timbrado de CFDI no está disponible en esta instalación.");
  } else {
    pBar01->setVisible(true);
    const TimbradoCFDI::Resumen r =
        Action == 0 ? servicio_->TimbrarPendientes(NumeroDocumento) : servicio_->CancelarPendientes(NumeroDocumento);
    pBar01->setVisible(false);
    aviso_ = r.aviso;
    ultimoGuardado_ = r.ultimoGuardado;
    // With 0 requested and 57 handled last, the number becomes 57 and the window closes itself;
    // with none handled it stays 0 and the button is enabled.
    if (r.ultimoDocumento > 0) NumeroDocumento = r.ultimoDocumento;
    if (r.aviso.isEmpty() && r.encontrados == 0)
      log_->Linea(Action == 0 ? QStringLiteral("No hay documentos pendientes de timbrar.")
                              : QStringLiteral("No hay documentos pendientes de cancelar."));
  }
  // Written before the messages, which wait for the user.
  log_->Escribir();
  if (!aviso_.isEmpty()) ServicioMensajes::MsgBox(aviso_, vb::Exclamation, QCoreApplication::applicationName());
  // The document asked for, once stamped and kept, goes to the customer
  // as the sales documents issue it (printed or sent); a cancellation
  // issues nothing.
  if (Action == 0 && pedido > 0 && ultimoGuardado_) {
    QString motivo;
    if (!RegistroServicios::obtener<IEmisionFacturaCFDI>()->EmitirFacturaDocumento(pedido, motivo) &&
        !motivo.isEmpty())
      ServicioMensajes::MsgBox(motivo, vb::Exclamation, QCoreApplication::applicationName());
  }
  HabilitarSalida();
}

void frmCFDITimbrado::HabilitarSalida() {
  if (NumeroDocumento < 1) {
    bCerrar->setEnabled(true);
    return;
  }
  // Shown as a window: it closes itself; run directly, it only says so.
  if (isVisible()) accept();
  else setResult(QDialog::Accepted);
}
