#pragma once
#include "RegistroServicios.h"

#include <QString>

class QWidget;

// Inventario.SeleccionarItemBotonera: the item picked on the touch button
// panel (services only when asked), for the service-line dialogs of the
// workstations that pick services by touch. Until the sales windows install
// the panel, the user is told it is not available and nothing is picked.
class SeleccionItemBotonera {
 public:
  virtual ~SeleccionItemBotonera() = default;
  // The chosen item code; empty when the user closed the panel without one.
  virtual QString SeleccionarItemBotonera(bool soloServicio, QWidget* dueno);
  static QString TextoNoDisponible();
};
