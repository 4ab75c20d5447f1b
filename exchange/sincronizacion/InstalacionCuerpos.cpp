/*
 * Registers the synchronisation process bodies once per program run: the first call of
 * InstalarTodos runs the Registrar() of each class listed, and later calls return at once.
 * ProcesoSincronizacion calls it from its constructor, so the codes are known before Ejecutar
 * looks one up.
 */
#include <mutex>

#include "sincronizacion/AsignacionLotesMovimientos.h"
#include "sincronizacion/CuerpoCambioGarantia.h"
#include "sincronizacion/CuerpoTrasladoIngreso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/ExportacionTablaSimple.h"
#include "sincronizacion/HomologacionCodigos.h"
#include "sincronizacion/RecalculoExistenciasMinimas.h"
#include "sincronizacion/RefrescoSaldosActores.h"
#include "sincronizacion/SincronizacionCantidadesSeriales.h"
#include "sincronizacion/TomaInstantaneaInventario.h"
#include "sincronizacion/TransferenciaGruposPermisos.h"

void CuerposSincronizacion::InstalarTodos() {
  static std::once_flag una;
  // A thread that arrives during the first call waits here until the registrations are done.
  std::call_once(una, [] {
    // One line a body: its own Registrar() puts it under its codes.
    CuerpoCambioGarantia::Registrar();
    CuerpoTrasladoIngreso::Registrar();
    RefrescoSaldosActores::Registrar();
    SincronizacionCantidadesSeriales::Registrar();
    TomaInstantaneaInventario::Registrar();
    RecalculoExistenciasMinimas::Registrar();
    TransferenciaGruposPermisos::Registrar();
    ExportacionTablaSimple::Registrar();
    HomologacionCodigos::Registrar();
    AsignacionLotesMovimientos::Registrar();
  });
}
