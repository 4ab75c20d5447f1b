#pragma once

// Registers the item price card (16).
void RegistrarFichaEditarPrecio();
