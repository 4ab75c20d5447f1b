#pragma once
#include "ServiciosClientes.h"

// What the customers module offers the floors below it: the taxpayer
// identity of a country, reached through FormatoRIF's factory.
class ServiciosClientesModulo : public ServiciosClientes {
 public:
  std::unique_ptr<IInfoFiscalCliente> InfoFiscalCliente(const QString& pais) override;
};
