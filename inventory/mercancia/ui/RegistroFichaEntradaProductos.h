#pragma once

// Installs the scanner window (card 77) over the application's services.
void RegistrarFichaEntradaProductos();
