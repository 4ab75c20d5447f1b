#pragma once
#include <QString>

// The side of the review window a posting talks to while it runs: the
// progress goes into the window's caption.
class IVentanaImportar {
 public:
  virtual ~IVentanaImportar() = default;
  // The text that follows the window's own caption (" - step (NN%)"), or
  // empty to show the caption alone.
  virtual void MostrarProgreso(const QString& sufijo) = 0;
};
