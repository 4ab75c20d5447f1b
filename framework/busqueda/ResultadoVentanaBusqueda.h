#pragma once
#include <QString>
#include <QtGlobal>

// What the generic search window gives back.
struct ResultadoVentanaBusqueda {
  // First field of the chosen row; empty when nothing was chosen.
  QString Resultado;
  // Rows the query gave (1: a unique match).
  qint32 TotalRegistros = 0;
};
