#pragma once
#include <QString>
#include <QtGlobal>

// An appointment of the appointments program as the reception reads it.
struct DatosCita {
  qint32 idCita = 0;
  QString idCliente;  // empty: a first-time visitor
  QString idPaciente;
  QString idActividad;
};
