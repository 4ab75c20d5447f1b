#pragma once

// Registers the units card (57) by number.
void RegistrarFichasUnidades();
