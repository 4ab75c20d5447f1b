#include "caja/ServiciosCajaVentas.h"

#include <stdexcept>

#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "nucleo/Core.h"

ServiciosCajaVentas::ServiciosCajaVentas(std::shared_ptr<ServiciosCaja> anterior, FuenteBase base,
                                         FuenteSesion sesion, CacheCaja& cache)
    : anterior_(std::move(anterior)),
      base_(base ? std::move(base) : FuenteBase(&Core::BaseDatosAplicacion)),
      sesion_(sesion ? std::move(sesion) : FuenteSesion(&SesionCaja::DeLaAplicacion)),
      cache_(cache) {
  if (!anterior_) throw std::invalid_argument("the sales' cash box state needs the cash box service installed before");
}

Monto ServiciosCajaVentas::ContarDinero(QWidget* dueno) { return anterior_->ContarDinero(dueno); }

QString ServiciosCajaVentas::CajaEstacion(bool refrescar) {
  // A box assigned to this workstation while the program runs is the one
  // every writer of money takes from now on, not the one read before.
  if (refrescar)
    if (clsDB* db = base_(); db && db->EstaAbierta()) CajaVentas(*db, sesion_(), cache_).CajaEstacion(true);
  return anterior_->CajaEstacion(refrescar);
}

std::optional<bool> ServiciosCajaVentas::EstadoCaja(const QString& idCaja) {
  clsDB* db = base_();
  if (!db || !db->EstaAbierta()) return std::nullopt;
  return CajaVentas(*db, sesion_(), cache_).EstadoCajaActual(idCaja);
}
