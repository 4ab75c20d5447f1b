#pragma once
#include <QtGlobal>

#include <functional>
#include <memory>

#include "mantenimiento/IMantenimientoImpresoraFiscal.h"

// The maintenance drivers of the older families by printer type. Each
// family fills its entry when the program starts; a type nobody filled has
// no maintenance driver and its commands say the driver is not available.
// Creators may be called from the printer's worker thread.
class RegistroMantenimientoImpresoraFiscal {
 public:
  using Creador = std::function<std::unique_ptr<IMantenimientoImpresoraFiscal>()>;

  // An empty creator removes the entry.
  static void Registrar(qint32 tipo, Creador creador);
  // The driver, or null when the type has none.
  static std::unique_ptr<IMantenimientoImpresoraFiscal> Crear(qint32 tipo);
};
