#pragma once
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

struct DisenoReporte;
class ReporteGrafico;

// The library's built-in report designs by name ("arpt1NotaES"...). Each
// design registers a factory once; every run gets a design made anew, so
// nothing a run changes reaches the next one. Names compare exactly.
class DisenosIntegrados {
 public:
  using Fabrica = std::function<std::shared_ptr<const DisenoReporte>()>;

  // Registers (or replaces) the factory of a design name. An empty name or
  // an empty factory is ignored.
  static void Registrar(const QString& nombre, Fabrica fabrica);
  // Removes a name; the designs already made stay as they are.
  static void Quitar(const QString& nombre);
  static bool Existe(const QString& nombre);
  static QStringList Nombres();

  // A runnable design made from the factory of that name; nullptr when the
  // name has no registered design or its factory gives none.
  static std::unique_ptr<ReporteGrafico> Crear(const QString& nombre);
};
