/*
 * Runs the authorisations window modally, prepared either to browse a patient's authorisations or
 * to bind one to an instalment. The null database makes the form use the application's.
 * Preparation must come before exec, because it sets the patient and fills the lists.
 */
#include "clinica/ui/basAseguradoras.h"

#include "clinica/ui/frmAseguradoraClavesPaciente.h"

void basAseguradoras::MostrarClavesPaciente(const QString& idCliente, const QString& idPaciente, QWidget* dueno) {
  frmAseguradoraClavesPaciente f(nullptr, dueno);
  f.PrepararForm(idCliente, idPaciente);
  f.exec();
}

void basAseguradoras::AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, QWidget* dueno,
                                              qint32 idOrdenServicioDetalle, qint32 numeroCuota,
                                              const Monto& montoCuota) {
  frmAseguradoraClavesPaciente f(nullptr, dueno);
  f.PrepararFormAsignar(idCliente, idPaciente, idOrdenServicioDetalle, numeroCuota, montoCuota);
  f.exec();
}
