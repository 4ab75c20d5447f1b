#pragma once

struct ArgumentosProceso;
struct ContextoProceso;

// Process 6: a posted stock transfer of this database becomes a goods entry
// in the destination database, which the window opened for it, and is
// marked delivered here, as ExportacionTraslado sends it: the item copies
// and the entry in one transaction there, then the local claim, so that a
// retry or a second station makes no second entry. Nothing is asked (the
// caller asked for the price options before the window opened). The
// outcome is ExportacionTraslado::Resultado's value (exported, already
// delivered, nothing to export, failed) with the reason of a failure, for
// the caller to tell the user once the window has closed; the log shows
// each step.
class CuerpoTrasladoIngreso {
 public:
  static void Registrar();
  static bool ProcesarTrasladoIngreso(ContextoProceso& contexto, const ArgumentosProceso& argumentos);
};
