#pragma once
#include "cuentas/IPreguntasEstadoCuenta.h"

// The program's choose-one-option dialog for the statement's questions.
class PreguntasEstadoCuentaQt : public IPreguntasEstadoCuenta {
 public:
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) override;
};
