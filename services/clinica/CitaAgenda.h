#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One appointment of the clinic's calendar: who comes (a customer's patient,
// or a first-time visitor known only by name), when, for what, with whom, and
// how far it has gone.
struct CitaAgenda {
  qint32 idCita = 0;
  QString idCliente;
  QString idPaciente;
  QString NombrePrimeraVez;
  QString idActividad;
  QString Actividad;  // the activity's text; empty when it names none
  QString Servidor;   // staff code of who attends
  QString Notas;
  QDateTime Inicio;
  QDateTime Fin;
  bool Reprogramada = false;
  bool Finiquitada = false;
  // The reception has registered the visit of this appointment.
  bool EnRecepcion = false;

  bool PrimeraVez() const { return idCliente.trimmed().isEmpty() || idPaciente.trimmed().isEmpty(); }
};
