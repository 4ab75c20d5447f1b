#pragma once
#include <functional>

#include "precios/PreciosItem.h"

class QWidget;

// How the item prices card opens the financing template of one price row.
// The template window belongs to the accounts, above this floor, which
// install its opener when they are registered; until then the user is told
// that it is not available.
class AperturaPlantillaFinanciamiento {
 public:
  // Prepares and shows the window modally over dueno for the price row;
  // false when nothing was shown (no such row, or nothing to finance).
  using Abridor = std::function<bool(const ClavePrecioItem& clave, QWidget* dueno)>;

  static void Instalar(Abridor abridor);
  static bool Instalado();
  static bool Abrir(const ClavePrecioItem& clave, QWidget* dueno);
};
