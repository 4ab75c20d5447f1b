#pragma once

// Installs the cash registers' windows: the cards they register by number.
void RegistrarCaja();
