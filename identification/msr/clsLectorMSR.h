#pragma once
#include <QString>
#include <memory>

#include "DatosMSR.h"
#include "comun/LectorIdentificacionOPOS.h"

// The magnetic card reader ("OPOS.MSR", the logical name of class 3, index
// 0, module "Velmora"): opened, claimed and enabled when created, held for
// the object's whole life. EsperarLectura drops any swipe made before it
// and enables one data event; each whole swipe is read by PistasISO7813
// and handed over in LecturaOK, where the client may reject it
// (LecturaAceptada false) to wait for another.
// A swipe that is not a whole card reaches the client as LecturaError. A
// keyboard reader gets its keys through FiltroCunaTeclado (Lector()); a
// serial one is read by the object's own timer. The trace keeps the
// device's answers, never card data, and is appended to
// "Velmora_MSRTRACE.txt" in the documents folder when the object goes.
class clsLectorMSR : public LectorIdentificacionOPOS {
  Q_OBJECT
 public:
  // The workstation's configured reader.
  clsLectorMSR();
  // A given control (null when none could be created) under a logical
  // name (empty: none configured).
  clsLectorMSR(std::unique_ptr<LectorOPOS> control, const QString& nombre);
  ~clsLectorMSR() override;

  // Enables one data event; true when the reader accepted it. Showing the
  // reading window is the window's own (frmLecturaMSR).
  bool EsperarLectura();
  bool DispositivoActivo();
  bool HabilitarDataEvent();
  void Limpiar();
  // The status line of the reading window.
  const QString& Estado() const { return estado_; }

  const QString& UC() const { return traza_; }
  bool DataEventEnabled() const { return dataEvent_; }
  // Delivers the oldest waiting swipe when data events are on (the timer
  // calls it; tests call it directly).
  void Entregar();

 signals:
  void LecturaOK(DatosMSR& Data);
  void LecturaError(bool& Reintentar);
  // The reading is over: accepted, or an error without retry.
  void Terminada();
  void EstadoCambiado(const QString& texto);

 private:
  void ponerEstado(const QString& texto);
  // Drops the swipes waiting in the device (ClearInput).
  void descartarEntrada();

  bool dataEvent_ = false;
  QString estado_;
};
