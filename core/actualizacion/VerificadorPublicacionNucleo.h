#pragma once
#include "IVerificadorPublicacion.h"

// The connection manager's check of an installer before it publishes it:
// the same signature check, against the same publisher key, that every
// workstation makes before it runs what it finds in BinariosAct.
class VerificadorPublicacionNucleo : public IVerificadorPublicacion {
 public:
  bool Verificar(const QString& rutaInstalador, const QByteArray& firma, QString& motivo) override;
};
