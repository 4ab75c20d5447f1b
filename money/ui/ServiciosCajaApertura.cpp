/*
 * Asks whether to open a register and, on yes, runs the opening. The offer succeeds only if the
 * shift was opened and a last check of the register's state passes.
 */
#include "ui/ServiciosCajaApertura.h"

#include "caja/AperturaCaja.h"
#include "caja/CajaVentas.h"
#include "caja/DialogosCajaAplicacion.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

// The database and session are kept as functions, so each offer reads them anew; a null
// predecessor becomes a plain ServiciosCaja, which gives the forwarding methods a target.
ServiciosCajaApertura::ServiciosCajaApertura(std::shared_ptr<ServiciosCaja> anterior, FuenteBase base,
                                             FuenteSesion sesion, std::shared_ptr<IDialogosCaja> dialogos)
    : anterior_(anterior ? std::move(anterior) : std::make_shared<ServiciosCaja>()),
      base_(base ? std::move(base) : FuenteBase(&Core::BaseDatosAplicacion)),
      sesion_(sesion ? std::move(sesion) : FuenteSesion(&SesionCaja::DeLaAplicacion)),
      dialogos_(dialogos ? std::move(dialogos) : std::make_shared<DialogosCajaAplicacion>()) {}

bool ServiciosCajaApertura::OfrecerApertura(const QString& idCaja, const QString& pregunta, const QString& titulo) {
  clsDB* db = base_();
  // Inside a transaction nothing is asked, since the question would hold it open while waiting for
  // the user.
  if (!db || !db->EstaAbierta() || db->NivelTransaccion() > 0) return false;
  const SesionCaja sesion = sesion_();
  CajaVentas caja(*db, sesion);
  const QString id = idCaja.isEmpty() ? caja.CajaEstacion(false) : idCaja;
  if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question, titulo) != vb::Yes) return false;
  AperturaCaja apertura(*db, sesion, *dialogos_);
  // The operation that offered the opening goes on and tells its own end.
  apertura.InformarExito = false;
  return apertura.Abrir(id, titulo) == AperturaCaja::Resultado::Abierta && caja.EstadoCaja(id, false, false);
}
