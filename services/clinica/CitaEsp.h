#pragma once
#include <QDateTime>
#include <QString>

// One appointment of the day as the staff member's appointments window lists
// it: the patient's keys (both empty for a first-time visitor), the start,
// the name shown and the activity's text (empty when the activity is
// missing).
struct CitaEsp {
  QString idCliente;
  QString idPaciente;
  QDateTime FechaHora;
  QString Nombre;
  QString Actividad;

  bool PrimeraVez() const { return idCliente.isEmpty() || idPaciente.isEmpty(); }
};
