#pragma once
#include <QtGlobal>

// The batch job chosen on the command line; the numbers are the ones other
// programs and the scheduled tasks have always meant.
enum class ModoLote : qint32 {
  Ninguno = 0,
  ReportarVentas = 1,       // "/reportarventas" [company]
  TomarInventario = 2,      // "/tomarinventario"
  Archivar = 3,             // "/archivar"
  ExportarVentasE1 = 4,     // "/e1"
  RevisarSeriales = 5,      // "/revisarseriales"
  ActualizarLan = 6,        // "/actualizarlan"
  ReportarVentas2 = 7,      // "/reportarventas2" [company]
  ReportarTR = 8,           // "/reportartr"
  ReportarTR2 = 9,          // "/reportartr2"
  ActualizarPrograma = 11,  // "/actualizarprograma"
  ReportarVentas3 = 12,     // "/reportarventas3"
  ActualizarMenuBoard = 13, // "/actualizarmenuboard"
  ActualizarMenuBoard2 = 14 // "/actualizarmenuboard2"
};
