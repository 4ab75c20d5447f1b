#pragma once
#include <QtGlobal>

// What the type-ahead of a text box remembers between key presses; the
// calling window keeps it.
struct EstadoAutocompletar {
  bool Encontrado = false;     // the last completion found a row
  qint32 LargoPrefijo = 0;     // length of the typed beginning
  qint32 LargoCompletado = 0;  // length of the completed part
  qint32 Indice = 0;           // which matching row, from 1
  qint32 Total = 0;            // number of matching rows
};
