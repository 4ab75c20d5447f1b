#pragma once
#include <QRect>

// How a window was left: its state and its normal placement in pixels
// (top-left corner of the frame, inner size).
struct DisenoVentana {
  enum Estado : int { Normal = 0, Minimizada = 1, Maximizada = 2 };

  int estado = Normal;
  QRect geometria;
  // Sizable windows keep their size and state; fixed ones only their place.
  bool redimensionable = true;

  bool operator==(const DisenoVentana&) const = default;
};
