#include "aplicacion/ui/VentanasArranque.h"

#include "clsZelVuzazir.h"
#include "mantenimiento/ui/frmTareasDB.h"
#include "ui/ventanas/frmSplash.h"

void VentanasArranque::MostrarSplash(clsZelVuzazir& zel) {
  frmSplash splash;
  // On a screen with too few colours the splash is unloaded unshown.
  if (zel.VideoColoresOK(&splash, 16)) splash.exec();
}

bool VentanasArranque::MostrarTareasDB(qint32 tipo, clsDB& db, clsZelVuzazir& zel) {
  frmTareasDB ventana(db, zel);
  ventana.TipoOperacion(tipo);
  ventana.exec();
  return ventana.Listo();
}
