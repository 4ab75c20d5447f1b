#pragma once
#include <QString>

// What every OPOS control object of the workstation answers, whatever its
// device class: open under a logical name, claim for exclusive use, enable,
// release and close, each with an OPOS result code (CodigosOPOS). The
// system's own controls stand in for the makers' ones: the logical name
// says how the device is reached (NombreLogicoOPOS). A control is used
// from one thread, the one that claims it: its port belongs to that
// thread.
class IControlOPOS {
 public:
  virtual ~IControlOPOS() = default;

  // The device class (1 display, 2 drawer, 3 card reader, 4 scanner).
  virtual int Clase() const = 0;

  virtual int Open(const QString& nombreLogico) = 0;
  // Waits at most `esperaMs` for a device another program holds.
  virtual int ClaimDevice(int esperaMs) = 0;
  virtual int ReleaseDevice() = 0;
  // Releases a claimed device first.
  virtual int Close() = 0;

  virtual bool DeviceEnabled() const = 0;
  // Only a claimed device can be enabled; otherwise nothing changes.
  virtual void setDeviceEnabled(bool habilitar) = 0;
  virtual bool Claimed() const = 0;

  virtual QString ControlObjectDescription() const = 0;
  // Empty until opened.
  virtual QString ServiceObjectDescription() const = 0;
};
