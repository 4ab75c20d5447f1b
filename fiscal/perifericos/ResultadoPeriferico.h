#pragma once
#include <QString>

// What became of one request to a drawer or display, so that the caller
// can tell a drawer that opened from one that is not there.
enum class ResultadoPeriferico {
  Hecho,           // the bytes or the command went out
  SinDispositivo,  // no device is configured: nothing was tried
  NoAplica,        // configured, but this request sends nothing there (a
                   // sale's payment on a fiscal printer's drawer)
  FallaPuerto,     // the port did not open or did not take the bytes
  TiempoAgotado,   // the device did not finish within its time
  FallaImpresora,  // the printer or its queue refused the job
};

// The short text of a result, for the logs and the test window.
QString TextoResultadoPeriferico(ResultadoPeriferico r);
