#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// How the gross profit of a service line is settled with the staff who
// perform it. For now it answers the service settings of an item: its own
// row of ItemServicios, else those of its department when the department
// is a service department.
class clsComisionServicio {
 public:
  explicit clsComisionServicio(clsDB& db);

  // The settlement mode and amount of the item's service settings, with
  // the server and role proposed for its lines (both or neither: empty
  // unless both are set). True when the item or its service department
  // has settings. ExitoDB tells whether the database could be read; with
  // no settings anywhere Modo and MontoServicio keep what the caller put in them.
  // The card-fee rate given is always 0: the staff's own rates are applied
  // when the commission is worked out.
  bool InfoDepartamento(const QString& idItem, qint16& Modo, Monto& MontoServicio, Monto& PorcentajeTDC,
                        QString& PredeterminarServidor, QString& PredeterminarRol, bool& ExitoDB);

 private:
  // The department's settings, when it is a service department.
  bool InfoServicioDepartamento(const QString& idItem, qint16& Modo, Monto& MontoServicio, Monto& PorcentajeTDC,
                                QString& PredeterminarServidor, QString& PredeterminarRol);

  clsDB& db_;
};
