#pragma once
#include <QString>

#include <optional>

#include "diseno/ClavesDiseno.h"
#include "diseno/DisenoLista.h"

// List layouts in the registry, section "Listas" under the program's key of
// this machine. A list whose caller asks for the touch layout keeps a second
// layout, with "_Touch" in its names, while the workstation works by touch.
class MemoriaDisenoLista {
 public:
  struct Carga {
    // Every column's width was stored: the caller applies the layout.
    // Otherwise it fits the columns to their content and then, where the
    // window has them, applies its own default widths.
    bool completa = false;
    // The touch layout is in use: the list is shown at 14 points.
    bool touch = false;
    // What to apply. With completa false only arreglo counts (it was read
    // before the widths were found missing).
    DisenoLista diseno;
    // The stored order of the columns, when it is a complete one.
    bool hayPosiciones = false;
  };

  // estacionTouch: whether the workstation works by touch; by default the
  // application's workstation says.
  explicit MemoriaDisenoLista(const QString& modulo = ClavesDiseno::kModuloPrincipal,
                              std::optional<bool> estacionTouch = std::nullopt);

  // sufijo: the caller's text after the list's tag (callers pass none).
  void Guardar(const QString& tag, const QString& sufijo, bool touch, const DisenoLista& diseno) const;
  // actual: the list as it is now, whose values are the defaults and whose
  // number of columns says how many widths are needed.
  Carga Leer(const QString& tag, const QString& sufijo, bool touch, const DisenoLista& actual) const;

 private:
  bool usaTouch(bool pedido) const;

  QString modulo_;
  std::optional<bool> estacionTouch_;
};
