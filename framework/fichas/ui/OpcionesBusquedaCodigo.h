#pragma once
#include <QString>

#include "FiltroBusqueda.h"

// The switches of a code box's look-up.
struct OpcionesBusquedaCodigo {
  bool BuscarTodoSiDEF = false;      // "DEF" typed lists everything
  bool SoloActivo = true;
  bool PermitirBusqueda = true;      // off: Space only beeps
  bool ValidarTrasBusqueda = true;   // validate the chosen key at once
  QString InfoAdic01, InfoAdic02, InfoAdic03;
  FiltrosBusqueda Filtros;           // the caller's own conditions on the listed rows
  bool BusquedaExacta = false;
  QString ModoBusqueda;
};
