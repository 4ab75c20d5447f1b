#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

// What the patient card holds for one patient of a customer, as typed. The
// kind of subject (a person, an appliance or a vehicle) says which fields
// count: a person's name, identity, birth date and sex; an appliance's
// type, model and serial; a vehicle's plates, year, make and colour.
struct DatosPaciente {
  enum Tipo : qint32 { Persona = 0, Equipo = 1, Vehiculo = 2 };

  qint32 TipoActor = Persona;
  // A person.
  QString Nombre;
  QString Identificador;
  QDate FechaNacimiento;
  bool Masculino = true;
  // An appliance.
  QString TipoEquipo;
  QString Modelo;
  QString Serial;
  // A vehicle.
  QString Placas;
  QString Anio;
  QString MarcaModelo;
  QString Color;
};
