#include "ui/RegistroVentas.h"

void RegistrarVentas() {
  // The sale lines need nothing installed yet: the tax rows come from the
  // tax engine the sale document hands each collection.
}
