#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/IEjecutorComandos.h"

// Runs outside programs with QProcess. A program left running after a wait
// keeps its QProcess alive until it ends, so it is never killed when the
// caller stops waiting.
class ZEL_VUZAZIR_EXPORT EjecutorQProcess : public IEjecutorComandos {
 public:
  QString buscarPrograma(const QString& programa) override;
  ResultadoComando iniciar(const QString& programa, const QStringList& argumentos) override;
  ResultadoComando ejecutar(const QString& programa, const QStringList& argumentos,
                            int esperaMs) override;
  ResultadoComando ejecutarHastaSenal(const QString& programa, const QStringList& argumentos,
                                      const QByteArray& senal, bool esperarFin) override;
};
