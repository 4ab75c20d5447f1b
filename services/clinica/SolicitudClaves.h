#pragma once
#include <QString>
#include <QtGlobal>

#include "PlanCobertura.h"
#include "numeros/Monto.h"

// One save of the authorisation entry: how many authorisations of one
// fee-schedule code for one patient, requested or already assigned.
struct SolicitudClaves {
  QString idCliente;
  QString idPaciente;
  PlanCobertura plan;
  QString codigo;
  // Created as authorised by the insurer (assigned) or only requested.
  bool asignada = false;
  // The user who creates them (and assigns them, when assigned).
  QString usuario;
  // The amount confirmed for the code: it becomes the code's amount and,
  // when above zero, each authorisation's.
  Monto monto;
  // The insurer's key, normalised when stored; none when empty.
  QString clave;
  qint32 cantidad = 1;
};
