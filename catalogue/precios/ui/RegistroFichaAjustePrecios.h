#pragma once

// Registers the price adjustment card with the card factory.
void RegistrarFichaAjustePrecios();
