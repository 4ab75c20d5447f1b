#pragma once
#include <QByteArray>
#include <QString>

#include <array>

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

// A named table of the twenty printer functions in one printer language.
struct Emulacion {
  static constexpr int kFunciones = 20;
  QString Nombre;
  std::array<EntradaFuncion, kFunciones> Funciones{};

  bool operator==(const Emulacion&) const = default;
};

// The twelve emulations; the emulation with id n is at index n - 1.
struct TablaEmulaciones {
  static constexpr int kEmulaciones = 12;
  std::array<Emulacion, kEmulaciones> Emulaciones{};

  bool operator==(const TablaEmulaciones&) const = default;
};
