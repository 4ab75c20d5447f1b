/*
 * Refuses every costing with one shared reason and leaves the costs untouched; the false return
 * stops the posting of a sale that needs them.
 */
#include "servicios/IComisionesServicio.h"

#include "ServicioVecino.h"

QString IComisionesServicio::NoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("El cálculo de comisiones de servicios"));
}

bool IComisionesServicio::Costear(clsDB&, const InfoCuotaServicio&, qint32, bool, bool, CostosComisionServicio&,
                                  QString& razon) {
  razon = NoDisponible();
  return false;
}
