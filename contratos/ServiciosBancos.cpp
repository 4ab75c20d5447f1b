/*
 * Fallback for the company bank accounts window: warns and returns.
 */
#include "ServiciosBancos.h"

#include <QString>

#include "ServicioVecino.h"

void ServiciosBancos::MostrarBancosCompania(bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de cuentas bancarias de la compañía"));
}
