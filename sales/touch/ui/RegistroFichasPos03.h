#pragma once

// Registers the touch point of sale, record card 80.
void RegistrarFichasPos03();
