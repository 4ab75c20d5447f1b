#pragma once

struct ArgumentosProceso;
struct ContextoProceso;

// Process 6: a stock transfer of this database becomes a goods entry in the
// destination database. The items the lines need are copied there first;
// copies, entry and the mark of where it came from share one transaction
// on the destination, so either all of them stay or none. Nothing is asked;
// a failure is logged with its reason.
class CuerpoTrasladoIngreso {
 public:
  static void Registrar();
  static bool ProcesarTrasladoIngreso(ContextoProceso& contexto, const ArgumentosProceso& argumentos);
};
