/*
 * Builds a reconciliation window on the program's database and session for a single count and
 * returns its answer; window and dialogs last only for that call.
 */
#include "ui/ConciliacionCajaAplicacion.h"

#include <QApplication>

#include "caja/DialogosCajaAplicacion.h"
#include "caja/SesionCaja.h"
#include "nucleo/Core.h"
#include "ui/ConciliacionCajaVentana.h"

IConciliacionCaja::Resultado ConciliacionCajaAplicacion::Conciliar(const QString& idCaja, bool modoCierre,
                                                                   bool permitirFaltante) {
  clsDB* db = Core::BaseDatosAplicacion();
  // Without a database no window opens and the count comes back as not accepted.
  if (!db) {
    Resultado r;
    r.Aceptada = false;
    return r;
  }
  DialogosCajaAplicacion dialogos;
  ConciliacionCajaVentana ventana(*db, SesionCaja::DeLaAplicacion(), dialogos, QApplication::activeWindow());
  return ventana.Conciliar(idCaja, modoCierre, permitirFaltante);
}
