#pragma once

// Registers the price checker card with the card factory.
void RegistrarFichasPrecioConsulta();
