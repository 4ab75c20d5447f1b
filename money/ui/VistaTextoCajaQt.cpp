/*
 * Shows the lines in a modal window and returns true once it is closed.
 */
#include "ui/VistaTextoCajaQt.h"

#include <QApplication>

#include "ui/frmVistaTextoCaja.h"

bool VistaTextoCajaQt::Mostrar(const QString& titulo, const QString& subtitulo, const QStringList& lineas) {
  frmVistaTextoCaja f(titulo, subtitulo, lineas, QApplication::activeWindow());
  f.exec();
  return true;
}
