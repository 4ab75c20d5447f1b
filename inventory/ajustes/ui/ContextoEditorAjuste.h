#pragma once
#include <QString>

#include <functional>

#include "patrones/DatosPatron.h"

class clsDB;
class QWidget;

// What the line editor of an adjustment works with besides its window and
// the line collection: the connection, the current inventory and the
// logged-in user (whose warehouses it lists), and the three choices it may
// have to ask. A choice left empty is asked in the system's own windows.
struct ContextoEditorAjuste {
  clsDB* db = nullptr;
  QString Inventario;
  QString Usuario;
  // The unit of the item among those allowed in adjustments; empty when it
  // has none (the editor then tells so).
  std::function<QString(const QString& item)> ElegirUnidad;
  // The lot of the item unit; empty when none was chosen.
  std::function<QString(const QString& item, const QString& unidad)> ElegirCapa;
  // The counted cells of an item with sizes, starting from the book cells;
  // false when the user cancelled.
  std::function<bool(const QString& item, DatosPatron& celdas, QWidget* dueno)> DesglosarCeldas;
  // Makes sure the unit and lot row exists in the inventory; the default
  // asks the installed stock services. While lines are brought in it is
  // called on the builder's own thread.
  std::function<bool(const QString& item, const QString& unidad, const QString& capa)> AsegurarUnidadCapa;
};
