/*
 * Collects the running application's settings for the price import. The tax and price-guard
 * callbacks are set first; the rest needs an open database and an application, so an early return
 * leaves those fields at their defaults and TienePermiso unset.
 */
#include "importar/EntornoPreciosExcel.h"

#include <QVariant>

#include "IAplicacion.h"
#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "aplicacion/ConectorModulos.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "precios/PermisoCambioMonto.h"

EntornoPreciosExcel EntornoPreciosExcel::Actual() {
  EntornoPreciosExcel e;
  e.Alicuota = [](qint32 clase, clsDB& db) {
    return RegistroServicios::obtener<ServiciosAlicuotas>()->AlicuotaActualSegunClase(clase, db);
  };
  e.PermisoCambio = [](const QString& item, const Monto& anterior, const Monto& nuevo, qint32 aumentar,
                       qint32 reducir, const QString& concepto) {
    return PermisoCambioMonto::PermisoCambioMontoOK(item, anterior, nuevo, aumentar, reducir, concepto, true);
  };
  // Replaces the default "DEF", so that an early return is recognisable by its empty inventory.
  e.Inventario.clear();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return e;
  // A connector only joins the application the program already started.
  ConectorModulos conector;
  IAplicacion* app = conector.Aplicacion();
  if (!app) return e;
  e.Inventario = app->Compania_Inventario();
  if (IDatosMonedas* m = app->clsDatosMonedas()) {
    e.MonedaLocal = m->MonedaActual();
    e.Minimo = m->Minimo();
  }
  const QString mascara = app->DefaultMascaraMoneda().toString();
  if (!mascara.isEmpty()) e.MascaraMoneda = mascara;
  // Connects again on each call, because the callback outlives this function's own connector.
  // Without an application the right is denied.
  e.TienePermiso = [](qint32 permiso) {
    ConectorModulos c;
    IAplicacion* a = c.Aplicacion();
    return a && a->tienePermiso(permiso, QString(), QStringLiteral("IMPEXP"), false, false, nullptr);
  };
  // The free-zone setting lives in the database variable the tax engine
  // keeps it in.
  qint32 tipo = 0, largo = 0;
  QString texto;
  // The setting is in the numeric output largo, not in the text; if the variable can't be read,
  // ZonaLibre stays false.
  if (db->Get_Variable(QStringLiteral("IVAZL"), tipo, texto, largo)) e.ZonaLibre = largo != 0;
  e.Ajustes = ContextoAjusteSistema::Actual();
  return e;
}
