/*
 * Places an adapter in the service registry under the interface the order windows use, and
 * forwards each assignment to basAseguradoras.
 */
#include "clinica/ui/CoberturaCuotaQt.h"

#include <memory>

#include "RegistroServicios.h"
#include "clinica/ui/basAseguradoras.h"

void CoberturaCuotaQt::Instalar() {
  RegistroServicios::Instalar<ICoberturaCuotaServicio>(std::make_shared<CoberturaCuotaQt>());
}

void CoberturaCuotaQt::Retirar() {
  // Withdrawn only when the installed service is of this class; another implementation put in its
  // place stays.
  if (std::dynamic_pointer_cast<CoberturaCuotaQt>(RegistroServicios::instalado<ICoberturaCuotaServicio>()))
    RegistroServicios::Retirar<ICoberturaCuotaServicio>();
}

bool CoberturaCuotaQt::AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, QWidget* dueno,
                                               qint32 idOrdenServicioDetalle, qint32 numeroCuota,
                                               const Monto& montoCuota) {
  basAseguradoras::AsignarClaveAseguradora(idCliente, idPaciente, dueno, idOrdenServicioDetalle, numeroCuota,
                                           montoCuota);
  // Returned unconditionally, so it does not tell whether a key was assigned.
  return true;
}
