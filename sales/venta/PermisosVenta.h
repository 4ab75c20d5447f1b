#pragma once
#include <QtGlobal>

class EntornoVenta;

// The rights of the selling window for one user, read together without
// prompting and without a refusal message. A right that cannot be checked
// stays refused.
struct PermisosVenta {
  // Starting a new sale.
  static constexpr qint32 kPermisoNuevaVenta = 471;

  bool PDesG = false;
  bool PDesP = false;
  bool PDesR = false;
  bool PermisoRenglonNegativo = false;
  bool PermisoCobroAdelantado = false;
  bool PermisoVenderADef = false;
  bool PermitirDevolucion = false;
  // The money of a return goes back through the cash box, or stays on the
  // customer's account as credit.
  bool PermisoDevolverPorCaja = false;
  bool PermisoCreditoCuenta = false;
  bool PermitirCambiarPrecio = false;
  bool PermitirVentaCredito = false;
  bool PermitirValidar = false;
  bool PermitirDobleMoneda = false;
  bool PermitirCambiarBorrador = false;
  bool PermitirNuevaVenta = false;
  bool PermisoValidarVendedorDef = false;
  bool PermisoMostrarCxC = false;
  bool PermitirClonar = false;
  // Depends on the window type: 408 for the back office, 405 for the points
  // of sale.
  bool PermisoRevisarTodo = false;

  bool PermitirAplicarDescuento() const { return PDesR || PDesP || PDesG; }

  // Every right of the window type.
  static PermisosVenta Leer(EntornoVenta& entorno, qint32 tipoVentana);
  static qint32 NumeroRevisarTodo(qint32 tipoVentana) { return tipoVentana == 0 ? 408 : 405; }
};
