#pragma once
#include "renglones/IEditorInsumosServicio.h"

// The supplies window behind the service lines' seam: one window for each
// editing, shown modally over the opener with the line's supplies and read
// back once it hides. The window has no cancel: "&Finalizar" and its close
// box both hand back what its list holds, so an editing always comes back
// accepted.
class EditorInsumosServicioQt : public IEditorInsumosServicio {
 public:
  bool Disponible() const override { return true; }
  bool Editar(QObject* padre, clsDB& db, const QString& idItemServicio, std::vector<typeInsumoServicio>& insumos) override;

  // Makes this the program's supplies editor.
  static void Instalar();
};
