#pragma once
#include <QString>
#include <memory>

#include "barras/DatosLectorBarra.h"
#include "comun/LectorIdentificacionOPOS.h"

// The barcode scanner ("OPOS.Scanner", the logical name of class 4, index
// 0, module "Velmora"): opened, claimed and enabled when created; the
// client enables data events and enables them again after every scan.
// Every whole reading the device takes is kept in order while data events
// are off; each HabilitarDataEvent delivers the oldest one (LecturaOK), so
// codes scanned while the client was busy are never lost. A keyboard
// scanner gets its keys through FiltroCunaTeclado (Lector()); a serial one
// is read by the object's own timer. The trace keeps the device's answers,
// never a scanned code, and is appended to "Velmora_ScannerTRACE.txt" in
// the documents folder when the object goes.
class clsLectorBarras : public LectorIdentificacionOPOS {
  Q_OBJECT
 public:
  // The workstation's configured scanner.
  clsLectorBarras();
  // A given control (null when none could be created) under a logical
  // name (empty: none configured).
  clsLectorBarras(std::unique_ptr<LectorOPOS> control, const QString& nombre);
  ~clsLectorBarras() override;

  DatosLectorBarra Data() const { return data_; }
  bool DispositivoActivo();
  bool HabilitarDataEvent();
  void Limpiar();

  const QString& Traza() const { return traza_; }
  bool DataEventEnabled() const { return dataEvent_; }
  // Delivers the oldest waiting reading when data events are on (the
  // timer calls it; tests call it directly).
  void Entregar();

 signals:
  void LecturaOK(DatosLectorBarra& Data);
  void LecturaError(bool& Reintentar);

 private:

  bool dataEvent_ = false;
  DatosLectorBarra data_;
};
