#pragma once

// Registers the item stock detail card (card 9) with the card factory.
void RegistrarFichaCantidades();
