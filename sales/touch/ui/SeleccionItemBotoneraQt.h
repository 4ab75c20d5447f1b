#pragma once
#include "SeleccionItemBotonera.h"

// The item picker of the touch panel on the program's database.
class SeleccionItemBotoneraQt : public SeleccionItemBotonera {
 public:
  QString SeleccionarItemBotonera(bool soloServicio, QWidget* dueno) override;
};
