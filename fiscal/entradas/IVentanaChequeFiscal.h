#pragma once
#include <QString>
#include <memory>

#include "numeros/Monto.h"

class QObject;

// The cheque window of the fiscal printer (stamping, endorsing and reading
// the MICR line). The banks install their window; until then there is
// none and reading a cheque shows nothing.
class IVentanaChequeFiscal {
 public:
  virtual ~IVentanaChequeFiscal() = default;
  // Prepares the window for the amount; true when the printer can stamp,
  // endorse or read cheques (only then is it shown).
  virtual bool Local_PrepararForm(const Monto& monto) = 0;
  virtual void MostrarModal(QObject* propietario) = 0;
  virtual bool SeAcepto() const = 0;
  virtual QString MICRObtenido() const = 0;
};

// Makes one cheque window per use.
class IFabricaVentanaChequeFiscal {
 public:
  virtual ~IFabricaVentanaChequeFiscal() = default;
  virtual std::unique_ptr<IVentanaChequeFiscal> Crear() = 0;
};
