/*
 * Holds the conversion's opener in a function-local static, created on first use; registering
 * again replaces it.
 */
#include "ui/VentanasCompras.h"

namespace {

VentanasCompras::Abrir& conversion() {
  static VentanasCompras::Abrir a;
  return a;
}

}  // namespace

void VentanasCompras::RegistrarConversionEntradas(Abrir abrir) { conversion() = std::move(abrir); }

const VentanasCompras::Abrir& VentanasCompras::ConversionEntradas() { return conversion(); }
