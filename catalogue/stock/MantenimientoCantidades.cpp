#include "stock/MantenimientoCantidades.h"

#include "ServiciosMantenimientoInventario.h"
#include "ServiciosSeguridad.h"

MantenimientoCantidades::Resultado MantenimientoCantidades::SincronizarCantidades(
    bool chequearSeriales, QObject* propietario, bool trasTraslado, const QString& usuario,
    const Confirmacion& confirmar, bool mostrarNegado) {
  // Security reads an empty user as the session's: the repair always names
  // who runs it, so nobody logged in never gets through.
  if (usuario.trimmed().isEmpty()) return Resultado::SinUsuario;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoRepararCantidades, usuario, QString(), false,
                                                        mostrarNegado))
    return Resultado::SinPermiso;
  using V = ServiciosMantenimientoInventario::ReparacionCantidades;
  V variante = V::Lote;
  bool expreso = true;
  if (trasTraslado) {
    variante = V::TrasTraslado;
  } else if (chequearSeriales) {
    // The full check locks the serial records for a long while.
    if (!confirmar || !confirmar()) return Resultado::NoConfirmada;
    variante = V::ContraSeriales;
    expreso = false;
  }
  return Servicio<ServiciosMantenimientoInventario>()->RepararCantidades(variante, expreso, propietario)
             ? Resultado::Ejecutada
             : Resultado::Fallida;
}
