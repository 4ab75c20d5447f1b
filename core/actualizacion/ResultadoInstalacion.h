#pragma once

// How an attempt to install the published program ended.
enum class ResultadoInstalacion {
  NoIntentada,              // started with a command line: batch runs never install
  ReinicioRequerido,        // the previous installation did not finish; the restart request was shown
  Cancelada,                // the user did not want to update now
  SinPaquete,               // the database holds no package for this product
  Fallida,                  // the package could not be extracted, or the updater could not be started (deleted)
  Rechazada,                // the package had no digest, or failed its signature or digest check; deleted
  ActualizadorNoDisponible, // the updater program is not installed; nothing was run
  NoEjecutadaEnDesarrollo,  // development environment: shown, not run
  Iniciada,                 // the updater runs and takes over
  EntregadaAlLlamador,      // silent: the verified package and its signature file were handed back
};
