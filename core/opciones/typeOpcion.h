#pragma once
#include <QString>
#include <QVariant>

#include "registro/enumTipoDatos.h"

// One setting of the option store: who owns it, where it lives in the
// registry and its value in memory.
struct typeOpcion {
  QString Modulo;                  // "VELMORA" for the system options
  QString Clave;                   // owner, "_" and the option's own key
  QString tpOpcionDescripcion;     // registry value name; empty: never loaded or saved in bulk
  QString tpOpcionSubClave;        // section below the owner's place
  QVariant tpOpcionValor;
  QVariant tpOpcionDefecto;
  enumTipoDatos tpOpcionTipo = eCadena;
  bool toOpcionActualizar = false;  // changed in memory, not yet saved
  bool tpOpcionEnc = false;         // a secret: stored sealed
};
