#pragma once
#include <QtGlobal>

#include <functional>

#include "cambios/CambiosGarantia.h"

struct ArgumentosProceso;
struct ContextoProceso;

// Process 11 of the synchronisation frame: one warranty exchange becomes
// its stock movements, the goods exit of the serials that leave and then
// the goods entry of those that arrive. Each side is posted by the
// exchange's own posting (CambiosGarantia), which claims the side on the
// exchange and stamps the goods document's number in the same transaction
// as the document: a side is posted at most once whatever station runs it,
// and a run that died half way leaves it pending for the next one.
class CuerpoCambioGarantia {
 public:
  // The exchange's session on the process's connection; the application's
  // when unset.
  using FabricaEntorno = std::function<CambiosGarantia::Entorno(clsDB& db)>;

  CuerpoCambioGarantia(ContextoProceso& contexto, FabricaEntorno fabrica = {});

  // The exit, then (only when the exit is posted) the entry; the result is
  // that of the last side run.
  bool ProcesarCambioGarantia(qint32 idCambio);
  // One side: Direccion 1 the exit, 0 the entry. True when it was posted
  // now or had been before.
  bool GenerarMovimientoCambioGarantia(qint32 idCambio, qint32 Direccion);

  static void Registrar();

 private:
  ContextoProceso& c_;
  FabricaEntorno fabrica_;
};
