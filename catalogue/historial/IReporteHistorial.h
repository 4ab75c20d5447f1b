#pragma once
#include <memory>

#include <QString>

#include "RegistroServicios.h"

// The item history report ("Histórico Ingresos y Ventas del Item") of one
// item. Until a report of its own is installed, the fallback runs it
// through the report engine when one is there, and otherwise tells the user
// that it is not available.
class IReporteHistorial {
 public:
  static constexpr qint16 kReporte = 93;
  static const QString kTitulo;  // "Histórico Ingresos y Ventas del Item"

  virtual ~IReporteHistorial() = default;
  // True when the report ran.
  virtual bool Emitir(const QString& idItem) = 0;

  static std::shared_ptr<IReporteHistorial> CrearRespaldo();
};
