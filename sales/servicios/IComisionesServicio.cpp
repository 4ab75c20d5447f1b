#include "servicios/IComisionesServicio.h"

QString IComisionesServicio::NoDisponible() {
  return QStringLiteral("El cálculo de comisiones de servicios no está disponible en esta instalación.");
}

bool IComisionesServicio::Costear(clsDB&, const InfoCuotaServicio&, qint32, bool, bool, CostosComisionServicio&,
                                  QString& razon) {
  razon = NoDisponible();
  return false;
}
