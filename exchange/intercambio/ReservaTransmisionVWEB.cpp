#include "intercambio/ReservaTransmisionVWEB.h"

#include <QMutex>
#include <QMutexLocker>

#include "arranque/MuteX.h"

namespace {
// The program's marks are one list for the whole process: clients on
// different threads take and let go of theirs one at a time.
QMutex& cerrojo() {
  static QMutex m;
  return m;
}
}  // namespace

ReservaTransmisionVWEB::ReservaTransmisionVWEB(bool modoDesarrollo) : modoDesarrollo_(modoDesarrollo) {}

ReservaTransmisionVWEB::~ReservaTransmisionVWEB() { Liberar(); }

bool ReservaTransmisionVWEB::Tomar() {
  if (obtenida_) return true;
  if (modoDesarrollo_) {
    obtenida_ = true;
    return true;
  }
  QMutexLocker l(&cerrojo());
  // With the existence check a holder in this very process counts as well,
  // so a second client of the same program is refused like another
  // program's.
  obtenida_ = MuteX::CrearMutexAplicacion(Sufijo(), true, true);
  return obtenida_;
}

void ReservaTransmisionVWEB::Liberar() {
  if (!obtenida_) return;
  obtenida_ = false;
  if (modoDesarrollo_) return;
  QMutexLocker l(&cerrojo());
  MuteX::SoltarMutexAplicacion(Sufijo());
}
