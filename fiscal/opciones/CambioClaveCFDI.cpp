#include "opciones/CambioClaveCFDI.h"

CambioClaveCFDI DecidirCambioClaveCFDI(const QString& clave, const QString& repetida) {
  if (clave.isEmpty() && repetida.isEmpty()) return CambioClaveCFDI::SinCambio;
  if (clave.isEmpty() || clave != repetida) return CambioClaveCFDI::NoCoinciden;
  return CambioClaveCFDI::Cambiar;
}
