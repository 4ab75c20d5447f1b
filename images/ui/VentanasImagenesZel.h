#pragma once
#include "IVentanasImagenes.h"

// The acquisition window and the picture browser of this library, as the
// image store opens them.
class VentanasImagenesZel : public IVentanasImagenes {
 public:
  bool FormularioImagen(IVentanaConImagen* ventana, QImage& imagen) override;
  int FormExaminarImagen(clsZelImagenes& tienda, const QString& idOrigen, int idOrigenN,
                         bool permitirEdicion) override;
};
