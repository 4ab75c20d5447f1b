#pragma once
#include <QString>

#include <functional>

class QWidget;

// How the item prices card opens the window that sets one price of an item
// across inventories. That window lives beside this card and installs its
// opener when it is registered; until then the user is told that it is not
// available.
class AperturaPrecioGeneral {
 public:
  // Prepares and shows the window modally over dueno for the item; false
  // when it could not be prepared (nothing was shown).
  using Abridor = std::function<bool(const QString& idItem, QWidget* dueno)>;

  static void Instalar(Abridor abridor);
  static bool Instalado();
  static bool Abrir(const QString& idItem, QWidget* dueno);
};
