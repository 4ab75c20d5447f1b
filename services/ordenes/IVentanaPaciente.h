#pragma once
#include <QString>

class QObject;

// The clinic's patient card as the service order windows open it from
// their patient field: a new patient of the customer, registered modally
// over the window. Until the clinic is installed there is no card.
class IVentanaPaciente {
 public:
  virtual ~IVentanaPaciente() = default;

  // nombrePropuesto: the customer's own name, proposed as the first
  // patient (empty: nothing proposed). True when a patient was stored; its
  // key is then in idPaciente.
  virtual bool Registrar(const QString& idCliente, const QString& nombrePropuesto, QString& idPaciente,
                         QObject* dueno);
};
