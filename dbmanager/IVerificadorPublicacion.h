#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QByteArray>
#include <QString>

#include <memory>

#include "RegistroServicios.h"

// Checks the publisher's detached signature of an installer before it is
// published into a database: the workstations run only what verifies
// against the publisher key, so an installer that does not verify is never
// handed to them. The program's update engine installs the check with the
// key it uses itself; until it does, nothing is published.
class ZEL_DBCNXMANAGER_EXPORT IVerificadorPublicacion {
 public:
  virtual ~IVerificadorPublicacion();
  // firma: the 64 bytes of the signature.
  virtual bool Verificar(const QString& rutaInstalador, const QByteArray& firma, QString& motivo) = 0;

  static std::shared_ptr<IVerificadorPublicacion> CrearRespaldo();
};
