#include "renglones/IEditorLineaServicio.h"

bool IEditorLineaServicio::Editar(const Preparacion&, typeLineaServicio&) { return false; }

bool IEditorLineaServicio::PedirAnotacion(QObject*, qint32, QString&) { return false; }

QString IEditorLineaServicio::TextoNoDisponible() {
  return QStringLiteral("El editor de renglones de servicio no está disponible en esta instalación.");
}
