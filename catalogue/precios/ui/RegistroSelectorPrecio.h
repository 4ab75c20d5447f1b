#pragma once

// Installs the price choice window as the chooser the price engine asks
// when a sale line's price has a choice.
void RegistrarSelectorPrecio();
