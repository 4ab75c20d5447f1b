/*
 * Default till services, used through actual() until others are installed. Counting money reports
 * itself unavailable and returns a default Monto, and the till's state is unknown.
 */
#include "ServiciosCaja.h"

#include "ServicioVecino.h"

#include "clsDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

namespace {
ServiciosCaja* g_servicio = nullptr;
}

Monto ServiciosCaja::ContarDinero(QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El conteo de dinero"));
  return Monto();
}

// The static value is shared by every caller and starts empty. Without refrescar it is returned
// unqueried; a missing or closed database, a missing station or a failed query also leaves it as
// it was.
QString ServiciosCaja::CajaEstacion(bool refrescar) {
  static QString guardada;
  if (!refrescar) return guardada;
  clsDB* db = Core::BaseDatosAplicacion();
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  if (!db || !estacion || !db->EstaAbierta()) return guardada;
  clsRecordset rs;
  if (!db->AbrirRs(rs,
                   QStringLiteral("SELECT idCaja FROM EstacionesDeTrabajo WHERE idEstacion = ") +
                       db->Sintaxis().Strg(estacion->idWS()),
                   {.avisarError = false}))
    return guardada;
  // A station without a row clears the remembered till, unlike a failure.
  guardada = rs.Eof() ? QString() : rs.Texto(QStringLiteral("idCaja"));
  return guardada;
}

std::optional<bool> ServiciosCaja::EstadoCaja(const QString&) { return std::nullopt; }

ServiciosCaja& ServiciosCaja::actual() {
  static ServiciosCaja ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosCaja::establecer(ServiciosCaja* servicio) { g_servicio = servicio; }
