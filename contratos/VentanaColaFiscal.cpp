#include "VentanaColaFiscal.h"

#include <QString>

#include "ServicioVecino.h"

bool VentanaColaFiscal::Mostrar() const {
  if (mostrar_) return mostrar_();
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La cola de impresión fiscal"));
}
