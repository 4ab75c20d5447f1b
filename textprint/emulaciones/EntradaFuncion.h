#pragma once
#include <QByteArray>

// One printer function of one emulation.
struct EntradaFuncion {
  // True when the function is an on/off pair here, so that its switch-off
  // bytes are given out.
  bool Swiche = false;
  // Bytes that switch the function on, or perform it.
  QByteArray Activar;
  // Bytes that switch it off; given out only while Swiche is true.
  QByteArray Desactivar;

  bool operator==(const EntradaFuncion&) const = default;
};
