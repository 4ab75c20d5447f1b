#pragma once

// What the start-up does with its command line.
enum class AccionLineaComandos {
  Interactivo,          // nothing recognised: the usual start
  PaqueteTransporte,    // a ".velpak" file: interactive, the path is kept
  ArchivoComandos,      // a ".velcmd" file: an automatic backup run
  Lote,                 // a batch job (see ModoLote)
  ColaFiscal,           // "/colafiscal": only the fiscal print queue
  Shell,                // "/shell": dedicated mode
  ActualizarDB,         // "/actualizardb <script>": ends the program
  MantenimientoDB,      // "/mantenimientodb": maintenance with its window
  MantenimientoDBDesatendido  // "/mantenimientodb2": the scheduled run
};
