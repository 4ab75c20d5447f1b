#pragma once
#include <QString>

#include <optional>

#include "ajustes/ClaveToma.h"
#include "numeros/Monto.h"

// One count row as the count areas list shows it: its key, the item's
// description, the counted quantity and the book quantity of the same
// stock row (none when the inventory holds no such row).
struct TomaInventario {
  ClaveToma Clave;
  QString Descripcion;
  Monto Cant;
  std::optional<Monto> Teorica;
};
