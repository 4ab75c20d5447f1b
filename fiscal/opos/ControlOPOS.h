#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "opos/IControlOPOS.h"
#include "opos/NombreLogicoOPOS.h"

class ISerialPort;
class QLockFile;

// What the system's OPOS controls share: the logical name read at Open,
// the claim (a lock that every program of the workstation honours, and the
// serial port held open while claimed), enabling, release and close. Each
// device class adds its own members on top.
class ControlOPOS : public IControlOPOS {
 public:
  using FabricaPuerto = std::function<std::unique_ptr<ISerialPort>()>;

  // How long a write to the device may take.
  static constexpr int kEsperaEscrituraMs = 2000;

  ControlOPOS(int clase, QString descripcion, FabricaPuerto puertos);
  ~ControlOPOS() override;
  ControlOPOS(const ControlOPOS&) = delete;
  ControlOPOS& operator=(const ControlOPOS&) = delete;

  int Clase() const override { return clase_; }
  int Open(const QString& nombreLogico) override;
  int ClaimDevice(int esperaMs) override;
  int ReleaseDevice() override;
  int Close() override;
  bool DeviceEnabled() const override { return habilitado_; }
  void setDeviceEnabled(bool habilitar) override;
  bool Claimed() const override { return reservado_; }
  QString ControlObjectDescription() const override { return descripcion_; }
  QString ServiceObjectDescription() const override;

  const NombreLogicoOPOS& Nombre() const { return nombre_; }
  // The lock file that every program of the workstation takes to claim
  // the device a name reaches. The keyboard is no one device: each class
  // of keyboard reader (card reader, scanner) has a lock of its own.
  static QString RutaCerrojo(const NombreLogicoOPOS& nombre, int clase = 0);

 protected:
  // 0 when the device may work now (open, claimed and enabled), else the
  // code that says what is missing.
  int Listo() const;
  // The serial port while claimed on a serial line; null otherwise.
  ISerialPort* Puerto() const { return puerto_.get(); }
  int EscribirPuerto(const QByteArray& bytes);

 private:
  int clase_;
  QString descripcion_;
  FabricaPuerto puertos_;
  bool abierto_ = false;
  bool reservado_ = false;
  bool habilitado_ = false;
  NombreLogicoOPOS nombre_;
  std::unique_ptr<QLockFile> cerrojo_;
  std::unique_ptr<ISerialPort> puerto_;
};
