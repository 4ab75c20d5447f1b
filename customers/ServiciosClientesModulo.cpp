#include "ServiciosClientesModulo.h"

#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"

std::unique_ptr<IInfoFiscalCliente> ServiciosClientesModulo::InfoFiscalCliente(const QString& pais) {
  const QString codigo = pais.isEmpty() ? Servicio<ServiciosCompania>()->DatosCompania().idPais : pais;
  return Servicio<ServiciosIdentidadFiscal>()->Crear(codigo.toLower());
}
