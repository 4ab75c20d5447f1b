/*
 * Answers every country code with a null object, after noting the call with ObservadorRespaldos.
 */
#include "ServiciosClientes.h"

#include "ObservadorRespaldos.h"

std::unique_ptr<IInfoFiscalCliente> ServiciosClientes::InfoFiscalCliente(const QString&) {
  ObservadorRespaldos::anotar("ServiciosClientes::InfoFiscalCliente");
  return nullptr;
}
