#pragma once
#include <QString>

// One remark the cashier may pick: its text (the button's caption and the
// text the line takes), the variant it belongs to and whether that variant
// lets only one of its remarks be chosen.
struct BotonVariante {
  QString texto;
  QString idVariante;
  bool unica = false;
  bool elegido = false;
};
