/*
 * Settles the customer and patient of a service, asking through EntornoClinicaServicios for what
 * is missing. The customer step must run first because it clears the patient, and the patient step
 * then completes the pair.
 */
#include "ordenes/SelectoresClientePaciente.h"

#include "ordenes/EntornoClinicaServicios.h"

SelectoresClientePaciente::SelectoresClientePaciente(EntornoClinicaServicios& entorno) : entorno_(entorno) {}

bool SelectoresClientePaciente::ValidarClientePaciente(QString& idCliente, QString& idPaciente, bool touch,
                                                       QObject* dueno) {
  // The customer is asked without an owner, as the reception windows do.
  (void)dueno;
  return SeleccionarClienteServicio(idCliente, idPaciente, touch, nullptr) && SeleccionarPaciente(idCliente, idPaciente);
}

bool SelectoresClientePaciente::SeleccionarClienteServicio(QString& idCliente, QString& idPaciente, bool touch,
                                                           QObject* dueno) {
  // Cleared before the early return, so a patient passed in is dropped even when the customer is
  // already known. Only the touch search can supply one here; otherwise SeleccionarPaciente has to
  // ask.
  idPaciente.clear();
  if (!idCliente.trimmed().isEmpty()) return true;
  QString cliente, paciente;
  const bool elegido =
      touch ? entorno_.BuscarClienteTouch(cliente, paciente, dueno) : entorno_.AbrirFichaClientes(cliente, dueno);
  // A dialog accepted with a blank customer counts as cancelled, and idCliente keeps its value.
  if (!elegido || cliente.trimmed().isEmpty()) return false;
  idCliente = cliente.trimmed();
  if (touch) idPaciente = paciente.trimmed();
  return true;
}

bool SelectoresClientePaciente::SeleccionarPaciente(QString& idCliente, QString& idPaciente) {
  if (!idCliente.trimmed().isEmpty() && !idPaciente.trimmed().isEmpty()) return true;
  // The request works on copies and may change both values; they reach the caller together, and
  // only if it succeeds.
  QString cliente = idCliente, paciente = idPaciente;
  if (!entorno_.SolicitarHistoriaPaciente(cliente, paciente)) return false;
  idCliente = cliente;
  idPaciente = paciente;
  return true;
}

void SelectoresClientePaciente::MostrarHistorialClinico(const QString& idCliente, const QString& idPaciente,
                                                        QObject* dueno) {
  entorno_.MostrarHistorialClinico(idCliente, idPaciente, dueno);
}
