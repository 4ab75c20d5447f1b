#pragma once
#include <QString>

class QWidget;

// A window's place, size and state kept in the user's settings, section
// "Ventanas", under the window's Tag followed by "_WS" (state: 0 normal,
// 1 minimised, 2 maximised), "_L", "_T" (place) and "_W", "_H" (size, only
// for windows the user can resize). Lengths are pixels with their sign: a
// window beyond the left or top screen edge keeps its place.
class PosicionVentana {
 public:
  static constexpr const char* kSeccion = "Ventanas";

  // Nothing for a window without a Tag.
  static void GuardarPosicionVentana(QWidget* Ventana);
  // Place from the saved values (a left beyond the screen width, a top
  // beyond its height, or a window left wholly off the screen, go to 0);
  // size and state only for a window the user can resize.
  static void CargarPosicionVentana(QWidget* Ventana);
};
