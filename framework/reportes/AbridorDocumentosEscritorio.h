#pragma once
#include "reportes/IAbridorDocumentos.h"

// Hands the file to the desktop (xdg-open and its kind). An unattended
// instance opens nothing: nobody is there to look at it.
class AbridorDocumentosEscritorio : public IAbridorDocumentos {
 public:
  bool Abrir(const QString& ruta) override;
};
