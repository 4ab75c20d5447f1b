/*
 * Returns tax ids as typed and creates no identity object, noting both calls.
 */
#include "ServiciosIdentidadFiscal.h"

#include "ObservadorRespaldos.h"

QString ServiciosIdentidadFiscal::FormatoImpreso(const QString&, const QString& texto) {
  ObservadorRespaldos::anotar("ServiciosIdentidadFiscal::FormatoImpreso");
  // An empty text would mean an id the country's rules don't recognise, so the input goes back
  // unchanged.
  return texto;
}

std::unique_ptr<IInfoFiscalCliente> ServiciosIdentidadFiscal::Crear(const QString&) {
  ObservadorRespaldos::anotar("ServiciosIdentidadFiscal::Crear");
  return nullptr;
}
