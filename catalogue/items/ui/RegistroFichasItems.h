#pragma once

// Registers the item card (card 2) with the card factory, at start-up.
void RegistrarFichasItems();
