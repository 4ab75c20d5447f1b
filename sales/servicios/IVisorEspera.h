#pragma once

// The customer display's idle screen (the shop's greeting between sales),
// for the selling windows that put a sale on hold or close. Until the
// display's driver installs itself nothing is shown.
class IVisorEspera {
 public:
  virtual ~IVisorEspera() = default;
  // Shows the idle screen (or leaves it when `reposo` is false).
  virtual void VisorIdle(bool /*reposo*/) {}
};
