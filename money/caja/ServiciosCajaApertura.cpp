/*
 * Offers to open this workstation's register, provided a database is open and no transaction is
 * running. Database and session are asked for again at each offer, so the ones in force at that
 * moment are used.
 */
#include "caja/ServiciosCajaApertura.h"

#include "caja/CajaVentas.h"
#include "caja/DialogosCajaAplicacion.h"
#include "caja/OfertaAperturaCaja.h"
#include "clsDB.h"
#include "nucleo/Core.h"

// Missing arguments are replaced here, which lets the other methods use all four members without
// testing them.
ServiciosCajaApertura::ServiciosCajaApertura(std::shared_ptr<ServiciosCaja> anterior, FuenteBase base,
                                             FuenteSesion sesion, std::shared_ptr<IDialogosCaja> dialogos)
    : anterior_(anterior ? std::move(anterior) : std::make_shared<ServiciosCaja>()),
      base_(base ? std::move(base) : FuenteBase(&Core::BaseDatosAplicacion)),
      sesion_(sesion ? std::move(sesion) : FuenteSesion(&SesionCaja::DeLaAplicacion)),
      dialogos_(dialogos ? std::move(dialogos) : std::make_shared<DialogosCajaAplicacion>()) {}

std::optional<bool> ServiciosCajaApertura::OfrecerApertura(const QString& pregunta, const QString& titulo) {
  clsDB* db = base_();
  // No value means that no offer could be considered; false means that the register was not
  // opened.
  if (!db || !db->EstaAbierta()) return std::nullopt;
  // Nothing is asked inside a transaction: the opening is not offered.
  if (db->NivelTransaccion() > 0) return false;
  const SesionCaja sesion = sesion_();
  const QString idCaja = CajaVentas(*db, sesion).CajaEstacion(false);
  return OfertaAperturaCaja(*db, sesion, *dialogos_).Ofrecer(idCaja, pregunta, titulo);
}
