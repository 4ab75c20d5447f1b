/*
 * Gathers the current company's inventory, company and branch codes, the user and a way to get the
 * upload batch into one value.
 */
#include "stock/ContextoAjusteSistema.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"

ContextoAjusteSistema ContextoAjusteSistema::Actual(const QString& usuario) {
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  ContextoAjusteSistema c;
  c.Inventario = d.Inv;
  c.Compania = d.idCompania;
  c.Sede = d.idCompaniaSede;
  c.Usuario = usuario;
  // With no user given and no application either, Usuario stays empty.
  if (c.Usuario.isEmpty()) {
    if (const Aplicacion* app = AplicacionActual::get()) {
      QString grupo, vendedor;
      app->DatosUsuario(c.Usuario, grupo, vendedor);
    }
  }
  // Captures nothing: the service is looked up at each call.
  c.LoteAbierto = [](clsDB& db, const QString& compania, const QString& sede) {
    return Servicio<ServiciosNube>()->ObtenerLoteAbierto(db, compania, sede);
  };
  return c;
}
