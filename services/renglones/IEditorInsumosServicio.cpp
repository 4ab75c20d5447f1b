/*
 * Gives the supplies editor interface its defaults: an edit is never accepted, and the unavailable
 * text names this editor.
 */
#include "renglones/IEditorInsumosServicio.h"

#include "ServicioVecino.h"

bool IEditorInsumosServicio::Editar(QObject*, clsDB&, const QString&, std::vector<typeInsumoServicio>&) { return false; }

QString IEditorInsumosServicio::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("El editor de insumos de servicio"));
}
