#pragma once
#include <QString>

// What the validation of an item card's code box found.
struct SalidaValidacionCodigo {
  QString Capa;
  QString Unidad;
  bool Encontrado = false;
};
