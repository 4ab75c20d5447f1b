/*
 * Passes the request for a patient's authorisations to basAseguradoras, with no owner when dueno
 * is not a widget.
 */
#include "clinica/ui/HerramientasRecepcionQt.h"

#include <QWidget>

#include "clinica/ui/basAseguradoras.h"

void HerramientasRecepcionQt::MostrarClavesPaciente(const QString& idCliente, const QString& idPaciente,
                                                    QObject* dueno) {
  basAseguradoras::MostrarClavesPaciente(idCliente, idPaciente, qobject_cast<QWidget*>(dueno));
}
