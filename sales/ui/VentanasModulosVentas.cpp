#include "ui/VentanasModulosVentas.h"

#include "ui/frmPuntoDeVenta.h"

// The slots are made by the factory the sales registration installed.
QWidget* VentanasModulosVentas::CrearPuntoDeVenta() { return new frmPuntoDeVenta; }

qint32 VentanasModulosVentas::VentasEnEsperaPuntoDeVenta(QWidget* hub) {
  if (auto* f = qobject_cast<frmPuntoDeVenta*>(hub)) return f->VentasEnEspera();
  return Siguiente().VentasEnEsperaPuntoDeVenta(hub);
}
