#pragma once
#include "RegistroServicios.h"

#include <QString>

#include <memory>

#include "IInfoFiscalCliente.h"

// Customers, as that part of the program provides them. Until it installs
// its own there is no taxpayer identity object for any country.
class ServiciosClientes {
 public:
  virtual ~ServiciosClientes() = default;

  // FormatoRIF.InfoFiscalCliente: a new object of the country (lower-case
  // code; empty means the current company's country), nullptr for a
  // country it does not know.
  virtual std::unique_ptr<IInfoFiscalCliente> InfoFiscalCliente(const QString& pais);
};
