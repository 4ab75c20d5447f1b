#include "ui/VentanasModulosVentas.h"

#include "ui/frmPuntoDeVenta.h"

// The slots are made by the factory the sales registration installed.
QWidget* VentanasModulosVentas::CrearPuntoDeVenta() { return new frmPuntoDeVenta; }
