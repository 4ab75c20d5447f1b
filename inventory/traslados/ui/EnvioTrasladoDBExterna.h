#pragma once
#include <QString>
#include <QtGlobal>

#include "ServiciosSincronizacion.h"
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
//
// With the synchronisation window installed the transfer is sent by its
// process 6, shown over the caller's window in express mode with the title
// kTituloProceso and the transfer's external database as its destination;
// without it, it is sent here directly. Either way the options are asked
// before and the failure told after, with the same texts.
class EnvioTrasladoDBExterna {
 public:
  EnvioTrasladoDBExterna() = delete;

  static const QString kTituloProceso;  // "Sincronizando Items a trasladar..."

  static bool ExportarTrasladoDBExterna(clsDB& db, qint32 idTraslado, QWidget* ventana,
                                        ExportacionTraslado::Opciones opciones = {});

  // How the process window's run of transfer idTraslado into dbExterna
  // ended: the outcome its body gave, Fallido with the reason to tell
  // (motivo) when it failed or did not run at all (its destination did
  // not open).
  static ExportacionTraslado::Resultado ResultadoDelProceso(bool hecho,
                                                            const ServiciosSincronizacion::Desenlace& desenlace,
                                                            qint32 idTraslado, const QString& dbExterna,
                                                            QString& motivo);
};
