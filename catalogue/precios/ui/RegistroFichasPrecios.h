#pragma once

// The cards of prices: the item prices card.
void RegistrarFichasPrecios();
