#pragma once

// The warehouses card (6) and the users' warehouses card (52).
void RegistrarFichasDepositos();
