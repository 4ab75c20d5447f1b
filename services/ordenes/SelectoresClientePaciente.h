#pragma once
#include <QString>

class EntornoClinicaServicios;
class QObject;

// The choice of the customer and the patient a clinic's work is for: the
// customer from the touch search or the customers' card, then the patient
// through the new-history dialog. Nothing is written here.
class SelectoresClientePaciente {
 public:
  explicit SelectoresClientePaciente(EntornoClinicaServicios& entorno);

  // Customer first (the owner only matters to the touch search), then the
  // patient; true when both are chosen.
  bool ValidarClientePaciente(QString& idCliente, QString& idPaciente, bool touch, QObject* dueno);
  // The patient code is cleared; a customer already chosen is kept and
  // true at once; otherwise the touch search (customer mode) or the
  // customers' card chooses one.
  bool SeleccionarClienteServicio(QString& idCliente, QString& idPaciente, bool touch, QObject* dueno);
  // True at once when both codes are set; otherwise the customer and
  // patient of the history the user accepts in the new-history dialog.
  bool SeleccionarPaciente(QString& idCliente, QString& idPaciente);
  void MostrarHistorialClinico(const QString& idCliente, const QString& idPaciente, QObject* dueno);

 private:
  EntornoClinicaServicios& entorno_;
};
