#include "renglones/IEditorInsumosServicio.h"

bool IEditorInsumosServicio::Editar(QObject*, clsDB&, const QString&, std::vector<typeInsumoServicio>&) { return false; }

QString IEditorInsumosServicio::TextoNoDisponible() {
  return QStringLiteral("El editor de insumos de servicio no está disponible en esta instalación.");
}
