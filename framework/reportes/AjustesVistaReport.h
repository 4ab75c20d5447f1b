#pragma once
#include <QString>

// What a report grid shows besides its rows: the texts of an empty grid and
// of the empty group-by area, and the size of its text.
struct AjustesVistaReport {
  QString textoSinFilas;
  QString textoAreaAgrupar;
  QString textoSinColumnas;
  // Point size of the grid's text; 0 keeps the window's own font.
  int tamanoFuente = 0;
};
