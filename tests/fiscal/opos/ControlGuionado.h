/*
 * Plays a device without hardware: the code fields set beforehand decide what opening and claiming
 * answer, the reserved and enabled flags follow the calls, and the list keeps those calls in
 * order, so a test can check the sequence as well as the result.
 */
#pragma once
// An OPOS control whose answers the test scripts, noting every call.
#include <QStringList>

#include "opos/IControlOPOS.h"

class ControlGuionado : public IControlOPOS {
 public:
  int clase = 2;
  int codigoOpen = 0;
  int codigoClaim = 0;
  // When false, the request to enable is still noted but the device stays as it was, like one that
  // refuses to be enabled.
  bool habilitable = true;
  bool reservado = false;
  bool habilitado = false;
  QStringList llamadas;

  int Clase() const override { return clase; }
  int Open(const QString& nombre) override {
    llamadas << QStringLiteral("Open ") + nombre;
    return codigoOpen;
  }
  int ClaimDevice(int ms) override {
    llamadas << QStringLiteral("ClaimDevice %1").arg(ms);
    // A failed claim must not leave the device looking reserved.
    if (codigoClaim == 0) reservado = true;
    return codigoClaim;
  }
  int ReleaseDevice() override {
    llamadas << QStringLiteral("ReleaseDevice");
    reservado = false;
    return 0;
  }
  int Close() override {
    llamadas << QStringLiteral("Close");
    return 0;
  }
  bool DeviceEnabled() const override { return habilitado; }
  void setDeviceEnabled(bool h) override {
    llamadas << QStringLiteral("DeviceEnabled %1").arg(h ? 1 : 0);
    if (habilitable) habilitado = h;
  }
  bool Claimed() const override { return reservado; }
  QString ControlObjectDescription() const override { return QStringLiteral("Control guionado"); }
  QString ServiceObjectDescription() const override { return QStringLiteral("Servicio guionado"); }
};
