/*
 * Asks the environment for each right by its number and gathers the answers in one object. Later
 * checks read that snapshot, which does not follow a change of user or rights until it is read
 * again.
 */
#include "venta/PermisosVenta.h"

#include "cobros/DestinoDevolucionVenta.h"
#include "venta/EntornoVenta.h"

PermisosVenta PermisosVenta::Leer(EntornoVenta& e, qint32 tipoVentana) {
  PermisosVenta p;
  p.PDesG = e.Permiso(266);
  p.PDesP = e.Permiso(257);
  p.PDesR = e.Permiso(258);
  // Feeds two members: either 264 or this right is enough for negative lines.
  const bool devolucion = e.Permiso(20059);
  p.PermisoRenglonNegativo = e.Permiso(264) || devolucion;
  p.PermisoCobroAdelantado = e.Permiso(620);
  p.PermisoVenderADef = e.Permiso(168);
  p.PermitirDevolucion = devolucion;
  p.PermisoDevolverPorCaja = e.Permiso(DestinoDevolucionVenta::kPermisoDevolverPorCaja);
  p.PermisoCreditoCuenta = e.Permiso(DestinoDevolucionVenta::kPermisoCreditoCuenta);
  p.PermitirCambiarPrecio = e.Permiso(154);
  p.PermitirVentaCredito = e.Permiso(176);
  // Needs both the user's right and a workstation enabled for sales.
  p.PermitirValidar = e.Permiso(289) && e.VentasHabilitadasEstacion();
  p.PermitirDobleMoneda = e.Permiso(288);
  p.PermitirCambiarBorrador = e.Permiso(290);
  p.PermitirNuevaVenta = e.Permiso(kPermisoNuevaVenta);
  p.PermisoValidarVendedorDef = e.Permiso(173);
  p.PermisoMostrarCxC = e.Permiso(20071);
  // Reads the member set above, so it must stay after that assignment.
  p.PermitirClonar = e.Permiso(617) && p.PermitirNuevaVenta;
  p.PermisoRevisarTodo = e.Permiso(NumeroRevisarTodo(tipoVentana));
  return p;
}
