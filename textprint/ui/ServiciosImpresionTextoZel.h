#pragma once
#include "ServiciosImpresionTexto.h"

// The text-printing library's emulations and editor, as the settings
// windows and the report engine reach them.
class ServiciosImpresionTextoZel : public ServiciosImpresionTexto {
 public:
  QList<QPair<QString, int>> Emulaciones() const override;
  void EditarEmulacion(QWidget* dueno, int emulacion, bool puedeEditar) override;
};
