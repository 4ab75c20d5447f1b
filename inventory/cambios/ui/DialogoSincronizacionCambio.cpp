/*
 * Shows a message over a growing list of steps while the caller's posting code runs. Mostrar
 * returns at once, Agregar on a visible dialog paints its line immediately, and Terminar only
 * hides the dialog, leaving the list filled.
 */
#include "cambios/ui/DialogoSincronizacionCambio.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

DialogoSincronizacionCambio::DialogoSincronizacionCambio(const QString& mensaje, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("DialogoSincronizacionCambio"));
  setWindowTitle(mensaje);
  setWindowModality(Qt::WindowModal);
  auto* raiz = new QVBoxLayout(this);
  mensaje_ = new QLabel(mensaje, this);
  mensaje_->setObjectName(QStringLiteral("lblMensaje"));
  log_ = new QListWidget(this);
  log_->setObjectName(QStringLiteral("lstLog"));
  raiz->addWidget(mensaje_);
  raiz->addWidget(log_, 1);
  resize(420, 220);
}

void DialogoSincronizacionCambio::Mostrar() {
  // show() and not exec(): the call must return so that the posting can go on.
  show();
  refrescar();
}

void DialogoSincronizacionCambio::Agregar(const QString& paso) {
  log_->addItem(paso);
  log_->scrollToBottom();
  refrescar();
}

void DialogoSincronizacionCambio::Terminar() { hide(); }

void DialogoSincronizacionCambio::refrescar() {
  // Painted at once, without running the event loop: the window that
  // waits for the posting takes no input meanwhile.
  if (isVisible()) repaint();
}
