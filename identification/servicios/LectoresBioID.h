#pragma once
#include <functional>
#include <memory>

#include "LectoresIdentificacion.h"

class LectorOPOS;
class clsDB;
class clsUsuarioMSR;

// The readers of one login dialog: the card reader (clsUsuarioMSR, reading
// without its window) and the fingerprint reader for "USUARIO". Every card
// swiped is handed to the dialog by its key (TarjetaLeida), which finds the
// user through LoginUsuario and tells an unknown card; the card reader goes
// on waiting until the dialog lets the readers go, so a refused card is
// followed by the next swipe. The fingerprint half is another object of the
// same contract whose HuellaIdentificada and ConexionLector are passed on;
// none is given while no fingerprint reader is installed.
class LectoresBioID : public LectoresIdentificacion {
  Q_OBJECT
 public:
  // Hands a keyboard card reader to the application's wedge filter (true)
  // and takes it back (false), before the device goes.
  using Cuna = std::function<void(LectorOPOS* lector, bool tomar)>;

  // Either half may be missing; the card reader is connected to db.
  LectoresBioID(std::unique_ptr<clsUsuarioMSR> tarjeta, clsDB* db, std::unique_ptr<LectoresIdentificacion> huellas,
                Cuna cuna = nullptr);
  ~LectoresBioID() override;

  // True when the card reader waits for a swipe.
  bool HabilitarLectura() override;
  void DeshabilitarLectura() override;

  clsUsuarioMSR* Tarjeta() const { return tarjeta_.get(); }
  LectoresIdentificacion* Huellas() const { return huellas_.get(); }

 private:
  std::unique_ptr<clsUsuarioMSR> tarjeta_;
  std::unique_ptr<LectoresIdentificacion> huellas_;
  Cuna cuna_;
  LectorOPOS* enCuna_ = nullptr;
};
