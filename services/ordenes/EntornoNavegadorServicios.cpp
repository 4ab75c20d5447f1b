/*
 * Supplies the order browser with settings and lists taken from the running application, asked for
 * again on each call, and opens an order's card from it.
 */
#include "ordenes/EntornoNavegadorServicios.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "comunes/ConsultasDocumento.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "seguridad/VendedorAsignado.h"

namespace {
constexpr qint32 kFichaOrdenServicio = 63;
}

bool EntornoNavegadorServicios::SrvAplicaActor() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  // With no workstation set, the answer is false.
  return ws && ws->SrvAplicaActor();
}

QString EntornoNavegadorServicios::Inventario() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

QStringList EntornoNavegadorServicios::Visitadores(clsDB& db) {
  // Needed only as an argument of the call; the browser receives the list alone.
  qint32 seleccion = -1;
  return ConsultasDocumento::ListaVendedores(db, VendedorAsignado::codigo(), false, false, true, true, seleccion);
}

void EntornoNavegadorServicios::AbrirOrden(QObject* padre, qint32 idOrden) {
  PeticionFicha p;
  p.numero = kFichaOrdenServicio;
  // The order number travels in extra2, and the outcome of opening the card is not passed on.
  p.extra2 = idOrden;
  p.padre = padre;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}
