#pragma once
#include <memory>

#include <QString>

#include "RegistroServicios.h"

// The composite items report ("Inventario - Items Compuestos"), of one
// composite or of all of them. Until a report of its own is installed, the
// fallback runs it through the report engine when one is there, and
// otherwise tells the user that it is not available.
class IReporteCompuestos {
 public:
  static constexpr qint16 kReporte = 85;
  static const QString kNombre;  // "Inventario - Items Compuestos"

  virtual ~IReporteCompuestos() = default;
  // idItem empty: every composite. True when the report ran.
  virtual bool Emitir(const QString& idItem, const QString& titulo) = 0;

  static std::shared_ptr<IReporteCompuestos> CrearRespaldo();
};
