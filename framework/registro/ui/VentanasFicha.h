#pragma once
#include <QVariant>
#include <QtGlobal>

class FichaRegistro;
class QCloseEvent;
class QWidget;

// The registry's few dealings with windows themselves: a named property
// set on a card the factory made, and the unload guard of windows that are
// kept loaded and hidden between uses.
class VentanasFicha {
 public:
  // Sets a property the card declares by name (nothing when it has none).
  static void PonerPropiedad(FichaRegistro* ventana, const char* nombre, const QVariant& valor);

  // Fichas.FichaYaAbierta for a real window: its visibility and caption,
  // and whether the program is quitting.
  static bool FichaYaAbierta(QWidget* ventana, bool& Cancel, qint16 UnloadMode);
  // From a close event: a close from the window system counts as the
  // user's own; a close by code as the program's. The event is refused
  // when the window stays, and the window hides when it should.
  static void FichaYaAbierta(QWidget* ventana, QCloseEvent* evento);

  // Marks the program as quitting when the application is about to quit or
  // the desktop session ends, so no hidden card holds it up. Once, at
  // start-up.
  static void VigilarSalida();
};
