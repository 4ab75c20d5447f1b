#pragma once

// Registers the keyboard point of sale as record card 17.
void RegistrarFichasPos01();
