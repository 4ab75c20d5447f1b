#pragma once
#include <QString>
#include <QtGlobal>

// What the patient and history windows read of the customer that owns the
// patients: the name, the tax id and whether it is a natural person.
struct ClientePaciente {
  QString idCliente;
  QString Descripcion;
  QString RIF;
  qint32 PersoneriaCliente = 0;

  bool EsPersonaNatural() const { return PersoneriaCliente == 0; }
};
