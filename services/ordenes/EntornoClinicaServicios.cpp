/*
 * Default ways for the service screens to reach the customer pickers, the clinic's windows and the
 * order card. Each method turns its arguments into a call on the touch search or a registered
 * service and hands the outcome back through plain parameters. The pickers answer true only with a
 * customer key that is not empty, so callers need not test it again.
 */
#include "ordenes/EntornoClinicaServicios.h"

#include "ServicioVecino.h"
#include "ServiciosFichas.h"
#include "busqueda/basBusquedaTouch.h"
#include "ordenes/IHistoriaPaciente.h"
#include "ordenes/IHistorialClinico.h"

namespace {
constexpr qint32 kFichaClientes = 0;
constexpr qint32 kFichaServicio = 63;
constexpr qint32 kBusquedaClientes = 2;
}  // namespace

bool EntornoClinicaServicios::BuscarClienteTouch(QString& idCliente, QString& idPaciente, QObject* dueno) {
  // The key is tested after the search has filled it. The patient is not tested, so true can come
  // with an empty idPaciente.
  return basBusquedaTouch::BusquedaTouch(idCliente, kBusquedaClientes, dueno, idPaciente) && !idCliente.isEmpty();
}

bool EntornoClinicaServicios::AbrirFichaClientes(QString& idCliente, QObject* dueno) {
  PeticionFicha p;
  p.numero = kFichaClientes;
  p.clave = idCliente;
  p.padre = dueno;
  // Opened to give the caller one customer: a customer saved in it is the
  // answer, and the card closes with it.
  p.cerrarAlGuardar = true;
  QString devuelta;
  if (!Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &devuelta)) return false;
  // From here idCliente is replaced even by an empty key; a card that answered false leaves it as
  // it was.
  idCliente = devuelta.trimmed();
  return !idCliente.isEmpty();
}

bool EntornoClinicaServicios::SolicitarHistoriaPaciente(QString& idCliente, QString& idPaciente) {
  // The dialog works on a copy, so a refusal leaves the caller's customer and patient unchanged.
  IHistoriaPaciente::Historia h{QString(), idCliente, idPaciente};
  if (!Servicio<IHistoriaPaciente>()->Solicitar(h, true, false)) return false;
  idCliente = h.idCliente;
  idPaciente = h.idPaciente;
  return !idCliente.isEmpty() && !idPaciente.isEmpty();
}

void EntornoClinicaServicios::MostrarHistorialClinico(const QString& idCliente, const QString& idPaciente,
                                                      QObject* dueno) {
  Servicio<IHistorialClinico>()->Mostrar(idCliente, idPaciente, dueno);
}

bool EntornoClinicaServicios::AbrirFichaServicio(qint32 idOrden, QObject* dueno) {
  PeticionFicha p;
  p.numero = kFichaServicio;
  // This card takes the order number in extra2, whereas the customers' card takes its key in
  // clave.
  p.extra2 = idOrden;
  p.fondoTransparente = true;
  p.padre = dueno;
  return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

EntornoClinicaServicios::ResultadoServicioSimplificado EntornoClinicaServicios::AbrirServicioSimplificado(
    const QString&, const QString&, bool, qint32, const QString&, QObject*) {
  // The arguments are not used; the default result, abierto false and all numbers 0, tells the
  // caller that no window was shown.
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ficha de servicio simplificada"));
  return {};
}
