/*
 * Runs each cell dialog modally for one call and carries the outcome back into the caller's
 * variables. A breakdown reads the item's range, picks one of two dialogs by the total and passes
 * it to a shared template that prepares, loads, shows and saves.
 */
#include "patrones/ui/DesglosePatrones.h"

#include "patrones/Patrones.h"
#include "patrones/ui/frmDesglosarPatrones.h"
#include "patrones/ui/frmDesglosarPatronesSimple.h"
#include "patrones/ui/frmLimitePatrones.h"

namespace {
// Both dialogs answer the same members in the same order.
template <typename F>
bool desglosar(F& f, DatosPatron& d, qint32 desde, qint32 hasta, bool cambiaCantidad, bool negativos) {
  // The grid needs this call first: its loading and saving run over the row count set here.
  if (!f.PrepararForm(d.idPatron, d.Cantidad, desde, hasta)) return false;
  f.PermitirCambioCantidad(cambiaCantidad);
  f.CargarDatosPatron(d.C);
  f.PermitirValoresNegativos(negativos);
  f.exec();
  if (f.SeCancelo()) return false;
  f.GuardarDatosPatron(d.C);
  if (cambiaCantidad) d.Cantidad = f.CantidadIngresada();
  return true;
}
}  // namespace

bool DesglosePatrones::DesglosarPatron(clsDB& db, DatosPatron& d, const QString& idItem, bool cambiaCantidad,
                                       bool& negativos, QWidget* owner) {
  qint32 desde = 1, hasta = DatosPatron::kCeldas;
  Patrones(db).RangoPatronItem(idItem, desde, hasta);
  // A total of -3 turns this on; a total of 0 or more leaves the caller's value.
  if (d.Cantidad < 0) negativos = true;
  if (!cambiaCantidad && d.Cantidad == 1) {
    frmDesglosarPatronesSimple f(db, owner);
    return desglosar(f, d, desde, hasta, cambiaCantidad, negativos);
  }
  frmDesglosarPatrones f(db, owner);
  return desglosar(f, d, desde, hasta, cambiaCantidad, negativos);
}

void DesglosePatrones::ElegirRangoPatron(clsDB& db, const QString& idPatron, qint32& desde, qint32& hasta,
                                         QWidget* owner) {
  if (desde < 1) {
    desde = 1;
    hasta = DatosPatron::kCeldas;
  }
  frmLimitePatrones f(db, owner);
  if (!f.PrepararForm(idPatron, desde, hasta)) return;
  f.exec();
  // There is no cancel check: both limits are copied back however the window was closed.
  desde = f.li();
  hasta = f.LS();
}
