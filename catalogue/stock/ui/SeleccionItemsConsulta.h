#pragma once
#include <QStringList>

class QWidget;
class clsDB;

// The items a user narrows down in the item query window ("Seleccionar
// Items"), for the windows that work on a list of items at once.
class SeleccionItemsConsulta {
 public:
  // Shows the query window modally over the owner; when the user accepts a
  // selection that holds items, their codes go to codigos and the answer is
  // true. Cancelling, or a selection without items, leaves codigos alone.
  static bool SeleccionarItemsPorConsulta(clsDB& db, QStringList& codigos, QWidget* dueno = nullptr);
};
