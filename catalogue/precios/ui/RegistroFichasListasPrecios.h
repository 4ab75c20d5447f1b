#pragma once

// The price list card, by its number.
void RegistrarFichasListasPrecios();
