/*
 * Builds the quick transfer window's environment: the shared part first, because the code hooks
 * copy the e.db it sets, then the hooks for codes, units and quantities.
 */
#include "EntornoTrasladoRapido.h"

#include "DialogoUnidadTraslado.h"
#include "campos/ReglasCampos.h"
#include "codigos/ResolucionCodigoItem.h"
#include "stock/MantenimientoCantidades.h"

EntornoTrasladoRapido EntornoTrasladoRapido::DeLaAplicacion() {
  EntornoTrasladoRapido e;
  LlenarDeLaAplicacion(e);
  e.resolverCodigo = [db = e.db](CodigoItemResuelto& r, const QString& inv) {
    ResolucionCodigoItem::ResolverCodigoItem(r, inv, nullptr, false, false, db);
  };
  e.acomodarCodigo = [db = e.db](const QString& codigo) {
    // The code length is asked for on every call, so a hook kept for long does not work with a
    // stored length.
    return ReglasCampos::acomodarCodigo(codigo, ResolucionCodigoItem::ObtenerLongitudCodigoItem(db));
  };
  e.elegirUnidad = [](QWidget* dueno, const QString& idItem, const QList<PresentacionDisponible>& unidades) {
    return DialogoUnidadTraslado::Elegir(dueno, idItem, unidades);
  };
  e.sincronizarCantidades = [](QWidget* dueno, const QString& usuario) {
    MantenimientoCantidades::SincronizarCantidades(false, dueno, true, usuario);
  };
  return e;
}
