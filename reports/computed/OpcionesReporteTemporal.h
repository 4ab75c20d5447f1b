#pragma once
#include <QString>

// What the user chose in the generation window before pressing OK.
struct OpcionesReporteTemporal {
  // "resumenkardex": keep the items without movements / without variation.
  bool IncluirSinMovimiento = false;
  bool IncluirSinVariacion = false;
  // "resumenkardexfiscal" and "resumenkardexarticulo": the month (1-12) and
  // year; 0 for the other actions.
  int Mes = 0;
  int Anno = 0;
};
