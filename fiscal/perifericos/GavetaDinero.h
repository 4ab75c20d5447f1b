#pragma once
#include <functional>
#include <memory>

#include "perifericos/AjustesDispositivoSerial.h"
#include "perifericos/AjustesGaveta.h"
#include "perifericos/DispositivoSerial.h"
#include "perifericos/ResultadoPeriferico.h"

class HiloDispositivos;
class ISpoolerImpresion;

// The workstation's cash drawer, however it is connected: on a text
// printer's drawer port (the text printer's special command: its
// emulation's drawer sequence as a raw job to that printer's queue), on a
// serial port, or through the fiscal printer. Every opening answers what became
// of it; nothing waits on a device beyond its bound.
class GavetaDinero {
 public:
  using FabricaDispositivo = std::function<std::unique_ptr<DispositivoSerial>()>;
  using LectorAjustes = std::function<AjustesGaveta()>;
  using LectorPuerto = std::function<AjustesDispositivoSerial()>;

  static constexpr int kLimiteImpresoraMs = 5000;

  // Without a spooler the printer route goes to the workstation's CUPS.
  GavetaDinero(FabricaDispositivo dispositivos, LectorPuerto puerto, LectorAjustes ajustes,
               std::shared_ptr<ISpoolerImpresion> spooler, std::shared_ptr<HiloDispositivos> hilo,
               int limiteImpresoraMs = kLimiteImpresoraMs);
  ~GavetaDinero();
  GavetaDinero(const GavetaDinero&) = delete;
  GavetaDinero& operator=(const GavetaDinero&) = delete;

  // Reads the drawer's settings again and builds its connection.
  void DetectarTipoGaveta();
  // `aperturaManual`: the user asked for the drawer (not a sale's
  // payment); on a fiscal printer only that sends the command.
  // `avisarError`: a failure is shown.
  ResultadoPeriferico AbrirGaveta(bool avisarError, bool aperturaManual);

  const AjustesGaveta& Ajustes() const { return ajustes_; }
  const DispositivoSerial* Puerto() const { return puerto_.get(); }

 private:
  FabricaDispositivo fabrica_;
  LectorPuerto lectorPuerto_;
  LectorAjustes lectorAjustes_;
  std::shared_ptr<ISpoolerImpresion> spooler_;
  std::shared_ptr<HiloDispositivos> hilo_;
  int limiteImpresoraMs_;
  AjustesGaveta ajustes_;
  std::unique_ptr<DispositivoSerial> puerto_;
};
