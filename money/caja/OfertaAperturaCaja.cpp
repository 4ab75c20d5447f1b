#include "caja/OfertaAperturaCaja.h"

#include "caja/AperturaCaja.h"
#include "caja/CajaVentas.h"
#include "caja/IDialogosCaja.h"
#include "mensajes/ServicioMensajes.h"

OfertaAperturaCaja::OfertaAperturaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), cache_(cache) {}

bool OfertaAperturaCaja::Ofrecer(const QString& idCaja, const QString& pregunta, const QString& titulo) {
  if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question, titulo) != vb::Yes) return false;
  // Another station may have opened it while the question was on the
  // screen: the operation goes on with that opening, and no second float
  // is asked for as if this one were the first.
  if (CajaVentas(db_, sesion_, cache_).EstadoCaja(idCaja, false, false)) {
    dialogos_.Avisar(TextoYaAbierta(), titulo);
    return true;
  }
  AperturaCaja apertura(db_, sesion_, dialogos_, cache_);
  // The operation that offered the opening goes on and tells its own end.
  apertura.InformarExito = false;
  // The state is read again: another station may have opened it meanwhile.
  return apertura.Abrir(idCaja, titulo) == AperturaCaja::Resultado::Abierta &&
         CajaVentas(db_, sesion_, cache_).EstadoCaja(idCaja, false, false);
}

QString OfertaAperturaCaja::TextoYaAbierta() {
  return QStringLiteral("Otra estación ya realizó la apertura de esta caja: se continúa con ella.");
}
