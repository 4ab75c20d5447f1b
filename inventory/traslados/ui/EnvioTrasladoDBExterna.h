#pragma once
#include <QtGlobal>

#include "traslados/ExportacionTraslado.h"

class QWidget;
class clsDB;

// What a transfer window calls to send a posted transfer into its external
// database: nothing happens, and true comes back, when the transfer is not
// waiting for it; otherwise the options dialog is shown first (cancelling
// it gives false and logs nothing; lines that may not go together are told
// without it), then the transfer is sent and a failure is told before
// false comes back, for the window to offer a retry. The
// window calls it right after a posting and, when it opens a transfer still
// waiting (ExportacionTraslado::PendienteDeExportar), only when the user
// asks for it.
class EnvioTrasladoDBExterna {
 public:
  EnvioTrasladoDBExterna() = delete;

  static bool ExportarTrasladoDBExterna(clsDB& db, qint32 idTraslado, QWidget* ventana,
                                        ExportacionTraslado::Opciones opciones = {});
};
