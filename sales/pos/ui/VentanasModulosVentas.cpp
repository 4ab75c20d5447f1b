#include "pos/ui/VentanasModulosVentas.h"

#include "pos/ui/frmPuntoDeVenta.h"

// The slots are made by the factory the sales registration installed.
QWidget* VentanasModulosVentas::CrearPuntoDeVenta() {
  // The main window keeps this one, hidden, with its sales on hold.
  auto* hub = new frmPuntoDeVenta;
  hub->EstablecerConservado(true);
  return hub;
}

qint32 VentanasModulosVentas::VentasEnEsperaPuntoDeVenta(QWidget* hub) {
  if (auto* f = qobject_cast<frmPuntoDeVenta*>(hub)) return f->VentasEnEspera();
  return Siguiente().VentasEnEsperaPuntoDeVenta(hub);
}
