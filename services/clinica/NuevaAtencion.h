#pragma once
#include <QString>
#include <QtGlobal>

// What the registration of an attention writes: the patient, the activity
// when known, the appointment it comes from, what the service history
// returned, and the activity's prepayment level when the reception picked it.
struct NuevaAtencion {
  QString idCliente;
  QString idPaciente;
  QString idActividad;
  qint32 idCita = 0;
  qint32 idVenta = 0;
  qint32 idMovimientoCuenta = 0;
  qint32 PrepagarNivel = 0;
};
