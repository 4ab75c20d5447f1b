#pragma once
#include <QString>

// One item of an option group: its code, its description and the caption
// the cashier sees for it.
struct OpcionGrupo {
  QString idItem;
  QString Descripcion;
  QString TextoBoton;
};
