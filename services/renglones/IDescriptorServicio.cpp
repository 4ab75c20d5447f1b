#include "renglones/IDescriptorServicio.h"

bool IDescriptorServicio::PedirDescriptorServicio(QObject*, const QString&, QString&, QString&) { return false; }

QString IDescriptorServicio::TextoNoDisponible() {
  return QStringLiteral("El formulario de descriptores de servicio no está disponible en esta instalación.");
}
