#pragma once
#include <QString>

class QObject;

// The clinic's clinical history viewer (services, annotations and files of
// a patient) as the service-order and attention windows open it, modally
// over the window that asks. Until the clinic's windows are installed it
// tells the user it is not available.
class IHistorialClinico {
 public:
  virtual ~IHistorialClinico() = default;
  virtual void Mostrar(const QString& idCliente, const QString& idPaciente, QObject* dueno);
};
