#pragma once
#include <QtGlobal>

#include <optional>

class QObject;

// One help request of a hooked window: F1 on a field (its help topic) or a
// click in What's This mode (its popup text).
struct SolicitudAyuda {
  // F1 was pressed; otherwise the request is a What's This click.
  bool teclaF1 = false;
  // A field answers the request; without one nothing is shown.
  bool hayObjetivo = false;
  // The field's help context and popup numbers; empty when the field has none.
  std::optional<qint32> contextoObjetivo;
  std::optional<qint32> emergenteObjetivo;
  // The window's own help context.
  qint32 contextoVentana = 0;
  QObject* ventana = nullptr;
};
