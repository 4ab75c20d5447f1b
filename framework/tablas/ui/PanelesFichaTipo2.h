#pragma once
#include <QtGlobal>

#include <functional>

class PanelFichaTipo2;

// The panel of each table of the generic code-table card, by card number.
// Each part of the program registers the panels of its own tables at
// start-up; the card shows the one of the number it is given.
class PanelesFichaTipo2 {
 public:
  // A new panel (owned by the caller, usually the card that shows it).
  using Fabrica = std::function<PanelFichaTipo2*()>;

  // Replaces the panel of a card number; false for an empty factory.
  static bool Registrar(qint32 Ficha, Fabrica fabrica);
  static void Quitar(qint32 Ficha);
  static bool Registrado(qint32 Ficha);
  // nullptr when no panel is registered for the number.
  static PanelFichaTipo2* Crear(qint32 Ficha);
};
