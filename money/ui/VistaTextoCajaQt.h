#pragma once
#include "reportes/IVistaTextoCaja.h"

// The register's print-outs on screen: the preview window, modal over the
// active window.
class VistaTextoCajaQt : public IVistaTextoCaja {
 public:
  bool Mostrar(const QString& titulo, const QString& subtitulo, const QStringList& lineas) override;
};
