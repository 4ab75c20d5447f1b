#pragma once

// The cash registers' windows and cards, installed where the program
// installs every floor's services.
void RegistrarCaja();
