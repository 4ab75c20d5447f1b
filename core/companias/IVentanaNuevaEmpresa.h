#pragma once
#include <functional>
#include <memory>

#include "companias/RespuestasPrimeraCompania.h"

class clsDB;

// What the companies module needs of the first-company wizard window: show
// it and read what it collected. With soloClave the window asks only for
// the DEF password (the installation already has its company).
class IVentanaNuevaEmpresa {
 public:
  using Fabrica = std::function<std::unique_ptr<IVentanaNuevaEmpresa>(clsDB& db, bool soloClave)>;

  virtual ~IVentanaNuevaEmpresa();

  // Modal; true when Continuar succeeded (SeAcepto): the DEF password is
  // stored and the unchosen sales windows are withdrawn.
  virtual bool MostrarModal() = 0;
  virtual RespuestasPrimeraCompania Respuestas() const = 0;
};
