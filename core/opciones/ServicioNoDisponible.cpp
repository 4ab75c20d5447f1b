#include "opciones/ServicioNoDisponible.h"

#include <QCoreApplication>

#include "mensajes/ServicioMensajes.h"

QString ServicioNoDisponible::texto(const QString& funcion) {
  return QStringLiteral("La función \"%1\" no está disponible en esta instalación.").arg(funcion);
}

void ServicioNoDisponible::avisar(const QString& funcion) {
  QString titulo = QCoreApplication::applicationName();
  if (titulo.isEmpty()) titulo = QStringLiteral("Velmora");
  ServicioMensajes::MsgBox(texto(funcion), vb::Exclamation, titulo);
}
