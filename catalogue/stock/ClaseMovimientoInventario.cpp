#include "stock/ClaseMovimientoInventario.h"

ClaseMovimientoInventario ClaseMovimientoInventario::Clasificar(qint32 tipo) {
  ClaseMovimientoInventario c;
  switch (tipo) {
    case 7:
      c.EsChequeo = true;
      break;
    case 5:
    case 6:
      c.EsAjuste = true;
      break;
    case 0:
    case 3:
    case 8:
      c.EsEntrada = true;
      break;
    case 1:
    case 2:
    case 9:
      c.EsSalida = true;
      break;
    default:
      break;
  }
  return c;
}
