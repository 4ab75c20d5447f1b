#pragma once
#include "IVentanaConImagen.h"

// The touch panel's button editor as the image store sees it while the
// user chooses a button's picture in the browser: a button being edited,
// whose pictures may be added and replaced. The editor itself is opened
// only in the panel's edit mode, which asks its own right first.
class VentanaEditorBotonera : public IVentanaConImagen {
 public:
  bool Agregar() const override;
  bool PermisoOK() const override;
  bool CampoMostrar() const override;
  bool PermitirEdicion() const override;
};
