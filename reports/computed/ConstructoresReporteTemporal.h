#pragma once
#include <QString>
#include <functional>
#include <memory>

class ConstructorReporteTemporal;

// The builders of the generation window by action ("resumenkardex",
// "resumenkardexfiscal", "resumenkardexarticulo", "tablaprecios"). Each
// builder's file registers itself once at start-up (RegistrarTodos).
class ConstructoresReporteTemporal {
 public:
  using Fabrica = std::function<std::unique_ptr<ConstructorReporteTemporal>()>;
  static void Registrar(const QString& accion, Fabrica fabrica);
  // None for an action nobody registered.
  static std::unique_ptr<ConstructorReporteTemporal> Crear(const QString& accion);
  // Registers the builders of this library (idempotent).
  static void RegistrarTodos();
};
