/*
 * Default for when coverage is unavailable: ignores its arguments, opens nothing and answers
 * false.
 */
#include "ordenes/ICoberturaCuotaServicio.h"

ICoberturaCuotaServicio::~ICoberturaCuotaServicio() = default;

bool ICoberturaCuotaServicio::AsignarClaveAseguradora(const QString&, const QString&, QWidget*, qint32, qint32,
                                                      const Monto&) {
  return false;
}
