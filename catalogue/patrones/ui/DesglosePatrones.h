#pragma once
#include <QString>

#include "patrones/DatosPatron.h"

class clsDB;
class QWidget;

// What the line-editing windows and the item card open to work on a
// pattern's cells: each call creates its dialog, shows it modally once and
// drops it; nothing survives the call.
class DesglosePatrones {
 public:
  // Lets the user break the line's quantity into cells: the one-piece list
  // for a fixed total of exactly 1, the grid otherwise (cells outside the
  // item's range disabled). A negative total allows negative cells and
  // sets negativos. True when the user accepted and the record was
  // updated (with a total that may change, its quantity too); False, with
  // the record unchanged, on cancel or when the pattern has no master row.
  static bool DesglosarPatron(clsDB& db, DatosPatron& d, const QString& idItem, bool cambiaCantidad,
                              bool& negativos, QWidget* owner = nullptr);

  // Asks the item's cell range over the pattern's captions; a first cell
  // below 1 starts from 1 to 36. The values stay when the pattern has no
  // master row or the window is closed from its close box.
  static void ElegirRangoPatron(clsDB& db, const QString& idPatron, qint32& desde, qint32& hasta,
                                QWidget* owner = nullptr);
};
