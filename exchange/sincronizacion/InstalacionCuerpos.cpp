#include <mutex>

#include "sincronizacion/AsignacionLotesMovimientos.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/ExportacionTablaSimple.h"
#include "sincronizacion/HomologacionCodigos.h"
#include "sincronizacion/TransferenciaGruposPermisos.h"

void CuerposSincronizacion::InstalarTodos() {
  static std::once_flag una;
  std::call_once(una, [] {
    // One line a body: its own Registrar() puts it under its codes.
    TransferenciaGruposPermisos::Registrar();
    ExportacionTablaSimple::Registrar();
    HomologacionCodigos::Registrar();
    AsignacionLotesMovimientos::Registrar();
  });
}
