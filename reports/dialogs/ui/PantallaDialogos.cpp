/*
 * Tells a windowed program by its application object being a QApplication; no application object
 * counts as no windows.
 */
#include "PantallaDialogos.h"

#include <QApplication>
#include <QDebug>

bool PantallaDialogos::Disponible(const char* dialogo) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  qInfo().noquote() << "reportes: sin ventanas, el diálogo" << dialogo << "no se muestra";
  return false;
}
