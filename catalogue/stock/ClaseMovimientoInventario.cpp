/*
 * Sorts ledger kinds into their effect on stock and gives them the names they are shown with, by
 * two separate switches that have to be kept in step by hand when a kind is added.
 */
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

QString ClaseMovimientoInventario::Nombre(qint32 tipo, bool corto, bool cantidadNegativa) {
  // Only kind 2 is renamed, falling into case 3 as "Devolución". Clasificar is given no quantity,
  // so the same line still counts there as an exit.
  if (tipo == 2 && cantidadNegativa) tipo = 3;
  switch (tipo) {
    case 0:
      return corto ? QStringLiteral("Entrada") : QStringLiteral("Entrada de Artículos");
    case 1:
      return corto ? QStringLiteral("Salida") : QStringLiteral("Salida de Artículos");
    case 2:
      return QStringLiteral("Venta");
    case 3:
      return QStringLiteral("Devolución");
    case 4:
      return corto ? QStringLiteral("Traslado") : QStringLiteral("Traslado de Mercancía");
    case 5:
      return corto ? QStringLiteral("Ajuste") : QStringLiteral("Ajuste Usuario");
    case 6:
      return corto ? QStringLiteral("Sistema") : QStringLiteral("Ajuste Sistema");
    default:
      return {};
  }
}
