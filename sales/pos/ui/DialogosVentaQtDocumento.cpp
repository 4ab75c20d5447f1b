/*
 * Asks for a document's date in a modal window and changes the caller's date only when the user
 * accepts.
 */
#include <QApplication>

#include "pos/ui/DialogosVentaQt.h"
#include "comunes/ui/frmPedirFechaDocumento.h"

// ---- prompts shared by the document windows

bool DialogosVentaQt::PedirFechaDocumento(QDate& fecha, const QString& prompt, bool /*forzarTouch*/) {
  frmPedirFechaDocumento f(fecha, prompt, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted) return false;
  fecha = f.Fecha();
  return true;
}
