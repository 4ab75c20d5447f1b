/*
 * Derives the limit from the company's country, passing an empty country when no company service
 * is available.
 */
#include "ordenes/CodigoClienteServicio.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "companias/PaisesCompania.h"

qint32 CodigoClienteServicio::Largo() {
  const std::shared_ptr<ServiciosCompania> compania = Servicio<ServiciosCompania>();
  return PaisesCompania::LongitudIdentificacionFiscal(compania ? compania->DatosCompania().idPais : QString());
}
