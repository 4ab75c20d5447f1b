#pragma once
#include "RegistroServicios.h"

#include <QString>

#include <memory>

#include "IInfoFiscalCliente.h"

// The taxpayer identity of a country (FormatoRIF, IInfoFiscalCliente), as
// the customers and fiscal areas provide it. Until they install themselves
// a tax id is neither checked nor reformatted: it stays as typed.
class ServiciosIdentidadFiscal {
 public:
  virtual ~ServiciosIdentidadFiscal() = default;

  // IInfoFiscalCliente.LlenarRif for the country ("ve", "co", "mx", "pa",
  // "do"; empty = the current company's): the tax id in its printed form, an
  // empty text when the country's rules do not recognise it.
  virtual QString FormatoImpreso(const QString& pais, const QString& texto);

  // A new identity object of the country (lower-case code, exactly one of
  // the five; no trimming), nullptr for any other code. An empty code is
  // resolved by the caller (the customers' FormatoRIF) before it comes here.
  virtual std::unique_ptr<IInfoFiscalCliente> Crear(const QString& pais);
};
