#include "servicios/LectoresBioID.h"

#include <utility>

#include "clsDB.h"
#include "msr/clsLectorMSR.h"
#include "msr/clsUsuarioMSR.h"

LectoresBioID::LectoresBioID(std::unique_ptr<clsUsuarioMSR> tarjeta, clsDB* db,
                             std::unique_ptr<LectoresIdentificacion> huellas, Cuna cuna)
    : tarjeta_(std::move(tarjeta)), huellas_(std::move(huellas)), cuna_(std::move(cuna)) {
  if (tarjeta_) {
    if (db) tarjeta_->EstablecerConexion(*db);
    tarjeta_->EstablecerIdentificacion([this](const QString& clave) {
      emit TarjetaLeida(clave);
      // The dialog ends when a card identifies someone; until then every
      // swipe is followed by the next.
      return false;
    });
  }
  if (huellas_) {
    connect(huellas_.get(), &LectoresIdentificacion::HuellaIdentificada, this,
            &LectoresIdentificacion::HuellaIdentificada);
    connect(huellas_.get(), &LectoresIdentificacion::ConexionLector, this, &LectoresIdentificacion::ConexionLector);
  }
}

LectoresBioID::~LectoresBioID() { DeshabilitarLectura(); }

bool LectoresBioID::HabilitarLectura() {
  if (huellas_) huellas_->HabilitarLectura();
  if (!tarjeta_ || !tarjeta_->HabilitarLectura()) return false;
  LectorOPOS* control = tarjeta_->Lector() ? tarjeta_->Lector()->Lector() : nullptr;
  if (cuna_ && control && !enCuna_) {
    enCuna_ = control;
    cuna_(enCuna_, true);
  }
  return true;
}

void LectoresBioID::DeshabilitarLectura() {
  if (huellas_) huellas_->DeshabilitarLectura();
  // The filter lets the control go before the reader closes it.
  if (enCuna_) cuna_(std::exchange(enCuna_, nullptr), false);
  if (tarjeta_) tarjeta_->DeshabilitarLectura();
}
