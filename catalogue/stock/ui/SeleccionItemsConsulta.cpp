#include "stock/ui/SeleccionItemsConsulta.h"

#include "items/ui/frmQueryItems.h"
#include "stock/ConsultasInventario.h"

bool SeleccionItemsConsulta::SeleccionarItemsPorConsulta(clsDB& db, QStringList& codigos, QWidget* dueno) {
  frmQueryItems ventana(db, dueno);
  ventana.exec();
  // Accepting only hides the window: the selection is still there to read.
  if (!ventana.Aceptado()) return false;
  return ConsultasInventario(db).CodigosDeConsulta(ventana.CadenaSQL(false, false), codigos);
}
