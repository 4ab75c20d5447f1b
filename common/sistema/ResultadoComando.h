#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// What became of one outside program that was started.
struct ZEL_VUZAZIR_EXPORT ResultadoComando {
  enum Estado {
    NoIniciado,      // the program could not be started at all
    Terminado,       // it ended within the wait; codigoSalida holds its exit code
    SigueCorriendo,  // started and still running when we stopped waiting
  };

  Estado estado = NoIniciado;
  int codigoSalida = -1;
  // Ended by a signal or crashed rather than exiting.
  bool fallo = false;
  // The program wrote the awaited signal line (ejecutarHastaSenal).
  bool senal = false;
  // The system's reason when it could not be started.
  QString error;

  bool iniciado() const { return estado != NoIniciado; }
  // Started and either still running or ended with exit code 0.
  bool aceptado() const {
    return estado == SigueCorriendo || (estado == Terminado && !fallo && codigoSalida == 0);
  }

  static ResultadoComando noIniciado(const QString& motivo) {
    ResultadoComando r;
    r.error = motivo;
    return r;
  }
  static ResultadoComando terminado(int codigo, bool conSenal = false) {
    ResultadoComando r;
    r.estado = Terminado;
    r.codigoSalida = codigo;
    r.senal = conSenal;
    return r;
  }
  static ResultadoComando corriendo(bool conSenal = false) {
    ResultadoComando r;
    r.estado = SigueCorriendo;
    r.senal = conSenal;
    return r;
  }
};
