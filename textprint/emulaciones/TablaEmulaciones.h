#pragma once
#include <array>

#include "emulaciones/DefinicionEmulacion.h"

// The twelve emulations; the emulation with id n is at index n - 1.
struct TablaEmulaciones {
  static constexpr int kEmulaciones = 12;
  std::array<DefinicionEmulacion, kEmulaciones> Emulaciones{};

  bool operator==(const TablaEmulaciones&) const = default;
};
