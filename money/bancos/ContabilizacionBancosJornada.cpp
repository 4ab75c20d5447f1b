/*
 * Runs the bank posting of one shift and translates its outcome into the results the register
 * window knows.
 */
#include "bancos/ContabilizacionBancosJornada.h"

#include "bancos/PosteoBancosJornada.h"
#include "caja/SesionCaja.h"
#include "nucleo/Core.h"

IContabilizacionBancosCaja::Resultado ContabilizacionBancosJornada::Contabilizar(qint32 idJornada, const QString&) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return Resultado::Fallida;
  switch (PosteoBancosJornada(*db, SesionCaja::DeLaAplicacion()).Postear(idJornada)) {
    // A shift already posted counts as success, so asking again for the same shift is no error.
    case PosteoBancosJornada::Resultado::Posteada:
    case PosteoBancosJornada::Resultado::YaPosteada:
      return Resultado::Contabilizada;
    case PosteoBancosJornada::Resultado::NoDisponible:
      return Resultado::NoDisponible;
    case PosteoBancosJornada::Resultado::Cancelada:
      return Resultado::Cancelada;
    // A shift that does not exist is reported like a failed posting.
    case PosteoBancosJornada::Resultado::NoExiste:
    case PosteoBancosJornada::Resultado::Fallida:
      break;
  }
  return Resultado::Fallida;
}
