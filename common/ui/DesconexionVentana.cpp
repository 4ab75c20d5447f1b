/*
 * Cuts connections whose sender is the application or a descendant at any depth, and whose
 * receiver is the window.
 */
#include "ui/DesconexionVentana.h"

#include <QCoreApplication>
#include <QObject>

void DesconexionVentana::Desconectar(QObject* ventana) {
  if (!ventana) return;
  for (QObject* hijo : ventana->findChildren<QObject*>()) QObject::disconnect(hijo, nullptr, ventana, nullptr);
  if (QCoreApplication* app = QCoreApplication::instance()) QObject::disconnect(app, nullptr, ventana, nullptr);
}
